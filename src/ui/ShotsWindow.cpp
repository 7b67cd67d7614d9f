// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/ShotsWindow.h"
#include "ui/Toolkit.h"

#include "scene/InstrumentText.h"
#include "ui/SaveFile.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A Message goes through Said, the shared text lookup that other windows also use.
QString Text(const Message& text)
{
    return Said(text);
}

// The core's strings are read as UTF-8 with their length given, so they need no terminating zero.
QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Only this column is left out of the right alignment that data gives every other cell.
constexpr int OutcomeColumn = 7;

// The table's own Ctrl+C copies the rows, not the cell that has the focus.
class ShotTableView : public QTableView {
public:
    // Set by ShotsWindow to its CopySelected; while it is empty, Ctrl+C goes on to QTableView's
    // own handling.
    std::function<void()> Copy;

protected:
    // Accepting the event and returning keeps QTableView from copying just the current cell.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Copy) && Copy) {
            Copy();
            event->accept();
            return;
        }
        QTableView::keyPressEvent(event);
    }
};

} // namespace

// rows_ refers to the caller's vector, which must outlive the model; shown_ counts the rows the
// view has been told of, so the view sees every row present at construction.
ShotTableModel::ShotTableModel(const std::vector<ShotRow>& rows, QObject* parent)
    : QAbstractTableModel(parent)
    , rows_(rows)
    , shown_(static_cast<int>(rows.size()))
{ }

// Growth from 5 to 8 rows announces an insert of rows 5 to 7, keeping selection and scroll; any
// shrink resets the whole model, as which rows went is not known; an equal count signals nothing.
void ShotTableModel::Refresh()
{
    const int now = static_cast<int>(rows_.size());
    if (now > shown_) {
        // shown_ changes between begin and end, so rowCount already gives the new count when the
        // view asks after endInsertRows.
        beginInsertRows({}, shown_, now - 1);
        shown_ = now;
        endInsertRows();
    } else if (now < shown_) {
        beginResetModel();
        shown_ = now;
        endResetModel();
    }
}

int ShotTableModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : shown_;
}

int ShotTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(ShotColumns().size());
}

QVariant ShotTableModel::data(const QModelIndex& index, int role) const
{
    // The vector may have grown before Refresh told the view, so rows beyond shown_ give an empty
    // value.
    if (!index.isValid() || index.row() >= shown_)
        return {};
    if (role == Qt::DisplayRole) {
        // ShotCells makes every cell of the row on each request, and one column is taken from
        // them.
        const std::vector<std::string> cells
            = ShotCells(rows_.at(static_cast<std::size_t>(index.row())));
        return Text(cells.at(static_cast<std::size_t>(index.column())));
    }
    if (role == Qt::TextAlignmentRole && index.column() != OutcomeColumn)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ShotTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Other roles and the vertical header keep the base class's answers.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    const std::vector<std::string> columns = ShotColumns();
    if (section < 0 || section >= static_cast<int>(columns.size()))
        return {};
    return Text(columns[static_cast<std::size_t>(section)]);
}

ShotsWindow::ShotsWindow(const std::vector<ShotRow>& rows,
    std::function<void(const std::string&)> showError, QWidget* parent)
    // A dialog of the main window: it stays above it, whatever is clicked there.
    : QWidget(parent, Qt::Dialog)
    , rows_(rows)
    , showError_(std::move(showError))
    , model_(new ShotTableModel(rows, this))
    , table_(new ShotTableView)
{
    setObjectName(QStringLiteral("ShotsWindow"));
    setWindowTitle(Text(InstrumentTexts::ShotsTitle));
    table_->setObjectName(QStringLiteral("ShotTable"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->verticalHeader()->hide();
    // Rows of one height, measured once: a long session opens at once.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // resizeColumnsToContents measures at most 50 rows, so a long session does not slow every
    // resize.
    table_->horizontalHeader()->setResizeContentsPrecision(50);
    table_->resizeColumnsToContents();
    table_->setAccessibleName(Text(InstrumentTexts::ShotsTitle));

    auto* hint = new QLabel(Text(InstrumentTexts::NoShots), this);
    hint->setObjectName(QStringLiteral("NoShotsHint"));
    // Only shown while the session has no shots; Refresh updates it.
    hint->setVisible(rows.empty());
    auto* copy = new QPushButton(Text(InstrumentTexts::CopyRows), this);
    copy->setObjectName(QStringLiteral("CopyShots"));
    auto* save = new QPushButton(Text(InstrumentTexts::SaveCsv), this);
    save->setObjectName(QStringLiteral("SaveShotsCsv"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(hint, 1);
    buttons->addWidget(copy);
    buttons->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addLayout(buttons);

    // table_ is declared as QTableView but built as ShotTableView, so this cast holds.
    static_cast<ShotTableView*>(table_)->Copy = [this] { CopySelected(); };
    // Escape closes it, as the Problems window.
    auto* escape = new QShortcut(Qt::Key_Escape, this);
    // Active while the focus is anywhere inside this window, the table included.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    auto* copyKey = new QShortcut(QKeySequence::Copy, this);
    copyKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(copyKey, &QShortcut::activated, this, [this] { CopySelected(); });
    connect(copy, &QPushButton::clicked, this, [this] { CopySelected(); });
    connect(save, &QPushButton::clicked, this, [this] {
        // AskWhereToSave returns at once; SaveCsv runs later, only when a path is chosen.
        AskWhereToSave(this, Text(InstrumentTexts::SaveCsv), QStringLiteral("shots.csv"),
            Text(InstrumentTexts::CsvFiles), QStringLiteral("csv"),
            [this](const QString& path) { SaveCsv(path); });
    });
    FitToColumns();
}

void ShotsWindow::SetZoom(double zoom)
{
    // An equal zoom changes nothing, sparing a remeasure of every column.
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    setFont(SystemFontAt(this, zoom));
    // Rows of the font's height: measured once for all, as a long session opens at once.
    table_->verticalHeader()->setDefaultSectionSize(
        QFontMetrics(table_->font()).height() + qRound(8 * zoom));
    table_->resizeColumnsToContents();
    FitToColumns();
}

// As wide as its columns and a few rows high, at the zoom, where the screen allows.
void ShotsWindow::FitToColumns()
{
    // zoom_ of 0 means none set yet, measured as 1.
    const double zoom = zoom_ > 0 ? zoom_ : 1;
    const int rowHeight = table_->verticalHeader()->defaultSectionSize();
    // At zoom 1 with 700-pixel columns and 30-pixel rows: width max(600, 760) = 760, height
    // max(400, 360) = 400.
    QSize wanted(
        std::max(qRound(600 * zoom), table_->horizontalHeader()->length() + qRound(60 * zoom)),
        std::max(qRound(400 * zoom), rowHeight * 12));
    if (const QScreen* shown = screen())
        wanted = wanted.boundedTo(shown->availableGeometry().size() * 0.9);
    // Expanded to the current size, so it never shrinks a window the user made larger.
    resize(wanted.expandedTo(size()));
}

void ShotsWindow::Refresh()
{
    model_->Refresh();
    // The columns follow what the rows say: an outcome written after the window opened is
    // shown whole.
    const int before = table_->horizontalHeader()->length();
    table_->resizeColumnsToContents();
    if (table_->horizontalHeader()->length() > before)
        FitToColumns();
    // Found by its object name, as the constructor keeps no pointer to it.
    if (auto* hint = findChild<QLabel*>(QStringLiteral("NoShotsHint")))
        hint->setVisible(rows_.empty());
    if (!rows_.empty())
        table_->scrollToBottom();
}

std::string ShotsWindow::SelectedText() const
{
    // selectedRows lists only wholly selected rows, in selection order rather than row order,
    // hence the sort.
    QModelIndexList selected = table_->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return ShotTableText(rows_, TableFormat::Tabs);
    std::sort(selected.begin(), selected.end(),
        [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<ShotRow> rows;
    rows.reserve(static_cast<std::size_t>(selected.size()));
    for (const QModelIndex& index : selected)
        rows.push_back(rows_.at(static_cast<std::size_t>(index.row())));
    return ShotTableText(rows, TableFormat::Tabs);
}

void ShotsWindow::CopySelected()
{
    QApplication::clipboard()->setText(QString::fromStdString(SelectedText()));
}

void ShotsWindow::SaveCsv(const QString& path)
{
    // The CSV holds the whole table, whatever is selected.
    const std::string csv = ShotTableText(rows_, TableFormat::Csv);
    const std::string error
        = WriteWhole(path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
    // WriteWhole gives an empty string on success; an error is shown only when showError_ was
    // given, else it passes silently.
    if (!error.empty() && showError_)
        showError_(error);
}
