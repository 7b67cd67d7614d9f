// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/GraphsWindow.h"

#include "draw/GraphDrawing.h"
#include "qtcanvas/ImageCanvas.h"
#include "scene/Graphs.h"
#include "scene/InstrumentText.h"
#include "ui/SaveFile.h"
#include "ui/Toolkit.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A shorthand for Said, used here for the titles, labels, hint and file filters.
QString Text(const Message& text)
{
    return Said(text);
}

} // namespace

// in_ is kept by reference, so the Instrument must outlive the sheet.
GraphsSheet::GraphsSheet(const Instrument& in, QWidget* parent)
    : QWidget(parent)
    , in_(in)
{
    setObjectName(QStringLiteral("GraphsSheet"));
    setAccessibleName(Text(Msg::GraphsTitle));
    setAccessibleDescription(Text(Msg::GraphsDescription));
    // Qt need not clear the background first, since paintEvent covers the widget with a picture of
    // its own size.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, 240);
}

GraphsSheet::~GraphsSheet() = default;

// Draws again at once, shown or not; GraphsWindow::SetZoom passes the pixel size of the window's
// font.
void GraphsSheet::SetTextSize(double pixels)
{
    textSize_ = pixels;
    Redraw();
}

void GraphsSheet::Redraw()
{
    const QSize size = this->size();
    const qreal ratio = devicePixelRatioF();
    // A new picture at a new size or ratio; the same one drawn over otherwise.
    if (!canvas_ || canvas_->LogicalSize() != size || canvas_->DevicePixelRatio() != ratio) {
        canvas_ = std::make_unique<ImageCanvas>(size.width(), size.height(), ratio);
        canvas_->SetFontFamilies(LayoutFamily);
        // drawn_ records what canvas_ holds, so it is cleared with a new canvas; UpdateGraphs then
        // assumes nothing is drawn on it yet.
        drawn_ = {};
    }
    // Width, height and text size go in logical pixels; drawn_ goes along so UpdateGraphs knows
    // what is already on this canvas.
    UpdateGraphs(*canvas_, in_,
        { static_cast<float>(size.width()), static_cast<float>(size.height()),
            static_cast<float>(textSize_) },
        drawn_);
    // Only schedules a paint, and paintEvent then just copies the picture.
    update();
}

const QImage& GraphsSheet::Image() const
{
    // Before the first Redraw there is no canvas, so a static empty image gives callers a
    // reference that stays valid.
    static const QImage none;
    return canvas_ ? canvas_->Image() : none;
}

void GraphsSheet::paintEvent(QPaintEvent*)
{
    // A paint can come before any resize or after a size change not yet drawn; redrawing here
    // means canvas_ is never null below.
    if (!canvas_ || canvas_->LogicalSize() != size())
        Redraw();
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), canvas_->Image());
}

void GraphsSheet::resizeEvent(QResizeEvent*)
{
    // A new size always differs from the canvas's LogicalSize, so Redraw builds a new canvas.
    Redraw();
}

// sheet_ and hint_ are children of the window, so Qt deletes them with it.
GraphsWindow::GraphsWindow(
    const Instrument& in, std::function<void(const std::string&)> showError, QWidget* parent)
    // A dialog of the main window: it stays above it, whatever is clicked there.
    : QWidget(parent, Qt::Dialog)
    , in_(in)
    , showError_(std::move(showError))
    , sheet_(new GraphsSheet(in, this))
    , hint_(new QLabel(Text(Msg::GraphsNone), this))
{
    setObjectName(QStringLiteral("GraphsWindow"));
    setWindowTitle(Text(Msg::GraphsTitle));
    hint_->setObjectName(QStringLiteral("NoGraphsHint"));
    hint_->setWordWrap(true);
    auto* copy = new QPushButton(Text(Msg::GraphsCopy), this);
    copy->setObjectName(QStringLiteral("CopySteps"));
    auto* saveCsv = new QPushButton(Text(Msg::GraphsSaveCsv), this);
    saveCsv->setObjectName(QStringLiteral("SaveStepsCsv"));
    auto* savePng = new QPushButton(Text(Msg::GraphsSavePng), this);
    savePng->setObjectName(QStringLiteral("SaveGraphsPng"));
    auto* buttons = new QHBoxLayout;
    // The hint takes the room left of the buttons; Refresh shows it only while there are no
    // curves.
    buttons->addWidget(hint_, 1);
    buttons->addWidget(copy);
    buttons->addWidget(saveCsv);
    buttons->addWidget(savePng);
    auto* layout = new QVBoxLayout(this);
    // The sheet takes all the height the buttons leave.
    layout->addWidget(sheet_, 1);
    layout->addLayout(buttons);

    // Escape closes it, as the Problems window.
    auto* escape = new QShortcut(Qt::Key_Escape, this);
    // Both keys act only while focus is in this window or its children, not in the main window.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    auto* copyKey = new QShortcut(QKeySequence::Copy, this);
    copyKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(copyKey, &QShortcut::activated, this, [this] { CopySteps(); });
    connect(copy, &QPushButton::clicked, this, [this] { CopySteps(); });
    connect(saveCsv, &QPushButton::clicked, this, [this] {
        AskWhereToSave(this, Text(Msg::GraphsSaveCsv), QStringLiteral("steps.csv"),
            Text(InstrumentTexts::CsvFiles), QStringLiteral("csv"),
            [this](const QString& path) { SaveCsv(path); });
    });
    connect(savePng, &QPushButton::clicked, this, [this] {
        AskWhereToSave(this, Text(Msg::GraphsSavePng), QStringLiteral("graphs.png"),
            Text(InstrumentTexts::PngFiles), QStringLiteral("png"),
            [this](const QString& path) { SavePng(path); });
    });
    // The size at no zoom; SetZoom scales it.
    resize(800, 600);
}

void GraphsWindow::SetZoom(double zoom)
{
    // zoom_ starts at 0, so the first call applies unless it passes 0.
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    setFont(SystemFontAt(this, zoom));
    // The graphs' text as large as the window's own.
    sheet_->SetTextSize(QFontInfo(font()).pixelSize());
    QSize wanted(qRound(800 * zoom), qRound(600 * zoom));
    if (const QScreen* shown = screen())
        wanted = wanted.boundedTo(shown->availableGeometry().size() * 0.9);
    // The window only grows here: a size the user made larger is kept.
    resize(wanted.expandedTo(size()));
}

void GraphsWindow::Refresh()
{
    // The hint is updated even while hidden, since it costs no drawing.
    hint_->setVisible(GraphCurves(in_).empty());
    // A window out of sight draws when it is shown.
    if (isVisible())
        sheet_->Redraw();
}

void GraphsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // By now isVisible() is true, so Refresh draws what changed while the window was hidden.
    Refresh();
}

std::string GraphsWindow::StepsTextToCopy() const
{
    // No flight yet gives a null trail and an empty text.
    const FlightTrail* latest = LatestFlight(in_);
    return latest ? StepsText(*latest, TableFormat::Tabs) : std::string();
}

void GraphsWindow::CopySteps()
{
    const std::string text = StepsTextToCopy();
    // An empty text leaves the clipboard as it was.
    if (!text.empty())
        QApplication::clipboard()->setText(QString::fromStdString(text));
}

void GraphsWindow::SaveCsv(const QString& path)
{
    // Before the first flight, the header alone.
    static const FlightTrail none;
    const FlightTrail* latest = LatestFlight(in_);
    const std::string csv = StepsText(latest ? *latest : none, TableFormat::Csv);
    // WriteWhole returns an error sentence, empty on success; it is shown only if a callback was
    // given.
    const std::string error
        = WriteWhole(path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
    if (!error.empty() && showError_)
        showError_(error);
}

void GraphsWindow::SavePng(const QString& path)
{
    // The PNG is encoded in memory first, so that a failed write is reported through WriteWhole as
    // for the CSV.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    sheet_->Image().save(&buffer, "PNG");
    const std::string error = WriteWhole(path, png);
    if (!error.empty() && showError_)
        showError_(error);
}
