// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/Toolkit.h"

#include "commands/ControlTable.h"
#include "commands/FormRules.h"
#include "scene/SceneState.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QVariant>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <optional>

int Px(int twips)
{
    return qRound(static_cast<double>(twips) / TwipsPerPixel);
}

QRect PxRect(int left, int top, int width, int height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

namespace {

// The metric-compatible families that stand in for a layout font the system lacks, best first.
// URW Bookman is installed twice with the same outlines: as OpenType, whose foundry fontconfig
// does not know ("UKWN"), and as Type 1 from "urw". FreeType reads a Type 1 font whole when it
// opens it, about fifteen times as long as the OpenType one, so the OpenType foundry is named
// where the font database lists the family by foundry.
QStringList StandIns(const QString& family)
{
    if (family == QLatin1String(BookmanFamily))
        return { QStringLiteral("URW Bookman [UKWN]"), QStringLiteral("URW Bookman") };
    if (family == QLatin1String(ArialFamily) || family == QLatin1String(SansSerifFamily))
        return { QStringLiteral("Liberation Sans") };
    return {};
}

} // namespace

QString LayoutFamily(const QString& family)
{
    // Each name is looked up once: the installed fonts do not change while the program runs.
    static QHash<QString, QString> resolved;
    const auto known = resolved.constFind(family);
    if (known != resolved.constEnd())
        return *known;
    // A family that several foundries make is listed once for each, "URW Bookman [urw]"; a
    // family is installed if it is listed with or without a foundry, a family with a foundry
    // only as written.
    const QStringList listed = QFontDatabase::families();
    const auto installed = [&listed](const QString& name) {
        return std::any_of(listed.begin(), listed.end(), [&name](const QString& entry) {
            return entry.compare(name, Qt::CaseInsensitive) == 0
                || entry.section(QLatin1String(" ["), 0, 0).compare(name, Qt::CaseInsensitive) == 0;
        });
    };
    QString found = family;
    if (!installed(family)) {
        for (const QString& standIn : StandIns(family)) {
            if (installed(standIn)) {
                found = standIn;
                break;
            }
        }
    }
    resolved.insert(family, found);
    return found;
}

QFont LayoutFont(const char* family, double points, bool bold)
{
    // One family only: the font database then finds it at once, where a substitution would
    // first look for the missing name and sort every installed font as its fallbacks.
    QFont font(LayoutFamily(QString::fromLatin1(family)));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString Said(const Message& message, std::initializer_list<std::string_view> args)
{
    return QString::fromStdString(Say(message, args));
}

QFont SystemFontAt(const QWidget* widget, double zoom)
{
    const QFont system = QApplication::font(widget);
    QFont font(system.family());
    font.setPointSizeF(system.pointSizeF() * zoom);
    font.setWeight(system.weight());
    font.setItalic(system.italic());
    return font;
}

QString CaptionText(const std::string& caption)
{
    QString text = QString::fromStdString(caption);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void SetCaption(QLabel* label, const std::string& caption)
{
    const QString text = CaptionText(caption);
    label->setText(text);
    // A one-line label is measured again only for a text longer than any it had: the read-outs
    // change at every move of a drag.
    constexpr const char* Longest = "bowshotLongestText";
    if (label->wordWrap() || text.size() > label->property(Longest).toInt()) {
        label->setProperty(Longest, static_cast<int>(text.size()));
        KeepTextWhole(label);
    }
}

void KeepTextWhole(QLabel* label)
{
    const int line = QFontMetrics(label->font()).height();
    int width = label->width();
    int height = std::max(label->height(), line);
    if (label->wordWrap())
        height = std::max(height, label->heightForWidth(width));
    else if (!label->text().isEmpty())
        width = std::max(width, label->sizeHint().width());
    if (width == label->width() && height == label->height())
        return;
    // In a mirrored form a label stands by its right edge: a longer text widens it to the left.
    const QWidget* parent = label->parentWidget();
    if (parent && parent->layoutDirection() == Qt::RightToLeft)
        label->setGeometry(label->x() + label->width() - width, label->y(), width, height);
    else
        label->resize(width, height);
}

namespace {

constexpr const char* WholeWhenShown = "bowshotWholeWhenShown";

// Keeps a label's text whole each time it is shown.
class WholeOnShow : public QObject {
public:
    explicit WholeOnShow(QLabel* label)
        : QObject(label)
        , label_(label)
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == label_ && event->type() == QEvent::Show)
            KeepTextWhole(label_);
        return false;
    }

private:
    QLabel* label_;
};

} // namespace

void KeepTextWholeWhenShown(QLabel* label)
{
    if (label->property(WholeWhenShown).toBool())
        return;
    label->setProperty(WholeWhenShown, true);
    new WholeOnShow(label);
}

namespace {

constexpr const char* DesignGeometry = "bowshotDesignGeometry";
constexpr const char* DesignPoints = "bowshotDesignPoints";
constexpr const char* FittedCaption = "bowshotFittedCaption";
constexpr const char* FittedZoom = "bowshotZoom";

// The design of a widget, taken the first time it is zoomed.
QRect DesignRectOf(QWidget* widget)
{
    QVariant kept = widget->property(DesignGeometry);
    if (!kept.isValid()) {
        kept = widget->geometry();
        widget->setProperty(DesignGeometry, kept);
    }
    return kept.toRect();
}

double DesignPointsOf(QWidget* widget)
{
    QVariant kept = widget->property(DesignPoints);
    if (!kept.isValid()) {
        kept = widget->testAttribute(Qt::WA_SetFont) ? widget->font().pointSizeF() : 0.0;
        widget->setProperty(DesignPoints, kept);
    }
    return kept.toDouble();
}

int Zoomed(int pixels, double zoom)
{
    return qRound(pixels * zoom);
}

// A widget's own font at a zoom: its designed size zoomed; none where it has its parent's.
std::optional<QFont> OwnFontAtZoom(QWidget* widget, double zoom)
{
    const double points = DesignPointsOf(widget);
    if (points <= 0)
        return std::nullopt;
    QFont font = widget->font();
    font.setPointSizeF(points * zoom);
    return font;
}

} // namespace

QFont ZoomedFont(const QFont& font, double zoom)
{
    QFont zoomed = font;
    zoomed.setPointSizeF(font.pointSizeF() * zoom);
    return zoomed;
}

void SetDesignFont(QWidget* widget, const QFont& design, double zoom)
{
    widget->setProperty(DesignPoints, design.pointSizeF());
    widget->setFont(ZoomedFont(design, zoom));
}

void ApplyZoom(QWidget* root, double zoom)
{
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    // Fonts first: a label's least height follows its font.
    for (QWidget* widget : widgets) {
        widget->setProperty(FittedZoom, zoom);
        if (const std::optional<QFont> font = OwnFontAtZoom(widget, zoom))
            widget->setFont(*font);
    }
    for (QWidget* widget : widgets) {
        const QRect design = DesignRectOf(widget);
        QRect place(Zoomed(design.x(), zoom), Zoomed(design.y(), zoom),
            Zoomed(design.width(), zoom), Zoomed(design.height(), zoom));
        // Right to left, the form is its mirror image: a control stands as far from its
        // parent's right edge as the layout puts it from the left one. The canvas keeps its
        // own left to right, so its labels stay where the scene's x says.
        QWidget* parent = widget->parentWidget();
        if (widget != root && parent && parent->layoutDirection() == Qt::RightToLeft)
            place.moveLeft(Zoomed(DesignRectOf(parent).width(), zoom) - place.right() - 1);
        if (widget->minimumSize() == widget->maximumSize())
            widget->setFixedSize(place.size());
        widget->setGeometry(place);
        // A hidden label without a text that is measured when shown (the canvas's, before they
        // are used) waits for that: its font is not loaded before it is needed.
        auto* label = qobject_cast<QLabel*>(widget);
        const bool waits = label && label->isHidden() && label->text().isEmpty()
            && label->property(WholeWhenShown).toBool();
        if (label && !widget->property(FittedCaption).toBool() && !waits)
            KeepTextWhole(label);
    }
    // Captions last, once every control beside them has its place.
    for (QWidget* widget : widgets) {
        if (widget->property(FittedCaption).toBool()) {
            FitCaption(widget);
            if (auto* label = qobject_cast<QLabel*>(widget))
                KeepTextWhole(label);
        }
    }
}

void MarkCaptionFitted(QWidget* widget)
{
    widget->setProperty(FittedCaption, true);
}

void FitCaption(QWidget* widget)
{
    QString text;
    int room = widget->width();
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        text = button->text();
        room -= 2 * (button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) + 2);
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        text = box->title();
        room -= 2 * QFontMetrics(box->font()).averageCharWidth() + 4;
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        text = label->text();
        room = label->contentsRect().width() - 2 * label->margin();
        // The layout lets a label's box run under the field beside it: the text stops short
        // of any control that stands to its right on the same line, and of its frame's edge.
        if (QWidget* parent = label->parentWidget()) {
            const QVariant zoom = widget->property(FittedZoom);
            const int gap = std::max(2,
                qRound(CaptionGapTwips / double(TwipsPerPixel)
                    * (zoom.isValid() ? zoom.toDouble() : 1.0)));
            room = std::min(room, parent->contentsRect().right() - label->x() - 2);
            for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const QRect o = other->geometry(), g = label->geometry();
                if (other != label && o.left() > g.left() && o.top() < g.bottom()
                    && o.bottom() > g.top())
                    room = std::min(room, o.left() - g.left() - gap);
            }
        }
    }
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    // The full size: the widget's own design, or its parent's font as it stands.
    const double design = DesignPointsOf(widget);
    QFont full
        = widget->parentWidget() && design <= 0 ? widget->parentWidget()->font() : widget->font();
    const QVariant zoom = widget->property(FittedZoom);
    if (design > 0)
        full.setPointSizeF(design * (zoom.isValid() ? zoom.toDouble() : 1.0));
    const double fullPoints = full.pointSizeF();
    double points = fullPoints;
    const qreal width = QFontMetricsF(full).horizontalAdvance(text);
    if (!text.isEmpty() && room > 0 && width > room) {
        // Widths grow about in step with the size, hinting aside: from the estimate down in
        // quarter points until the text fits.
        points = std::floor(fullPoints * room / width * 4) / 4;
        QFont trial = full;
        for (; points > 1; points -= 0.25) {
            trial.setPointSizeF(points);
            if (QFontMetricsF(trial).horizontalAdvance(text) <= room)
                break;
        }
    }
    QFont drawn = full;
    drawn.setPointSizeF(points);
    if (drawn != widget->font())
        widget->setFont(drawn);
}

double FitZoom(
    double availableWidth, double availableHeight, double designWidth, double designHeight)
{
    if (!(designWidth > 0) || !(designHeight > 0))
        return 1;
    const double zoom = std::min(availableWidth / designWidth, availableHeight / designHeight);
    return std::isfinite(zoom) ? std::max(zoom, 0.1) : 1;
}
