/*
 * A proxy style that changes two things and passes everything else to its base style. Over Fusion,
 * drawComplexControl handles a group box that has no title and no check box by drawing only its
 * frame, through drawPrimitive. drawPrimitive in turn draws the PE_FrameGroupBox frame with
 * DrawFrameBox, using the fixed Tint values, after leaving room for a title. standardIcon wraps
 * the two toolbar extension icons in DeferredIcon, which asks the base style for the real icon on
 * its first query and keeps it. UseProgramStyle installs the style once.
 */
#include "ui/Style.h"

#include <QApplication>
#include <QGroupBox>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

#include <algorithm>

namespace {

// An icon of the base style, read at its first use.
class DeferredIcon : public QIconEngine {
public:
    // The base style is held through a QPointer: if that style is deleted before the icon's first
    // use, Icon() leaves icon_ null instead of calling into the deleted style.
    DeferredIcon(QStyle* base, QStyle::StandardPixmap which)
        : base_(base)
        , which_(which)
    { }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(
        const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The scale goes to QIcon's device-pixel-ratio overload, so the base icon picks its own
        // pixmap for that ratio.
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return Icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredIcon"); }
    // A clone copies read_ and icon_. A copy made after the first use does not ask again; a copy
    // made before it asks on its own.
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    // Every query comes through here. read_ is set even when base_ is gone, so each engine asks
    // the base style at most once.
    const QIcon& Icon()
    {
        if (!read_) {
            read_ = true;
            if (base_)
                icon_ = base_->standardIcon(which_);
        }
        return icon_;
    }

    QPointer<QStyle> base_;
    QStyle::StandardPixmap which_;
    bool read_ = false;
    QIcon icon_;
};

// The style's frame picture, drawn: a line with rounded corners one pixel in from the top and
// the left edge, a faint rim inside it and a fainter shade within. Colours and coverage are the
// picture's own.
struct Tint {
    int Grey;
    int Alpha;
};

constexpr Tint Line { 0x75, 0x32 };
constexpr Tint Rim { 0x00, 0x07 };
constexpr Tint Shade { 0x00, 0x03 };
// The top left corner, three pixels square; the other corners mirror it.
constexpr Tint Corner[3][3] = {
    { { 0x27, 0x0d }, { 0x5d, 0x34 }, { 0x6c, 0x34 } },
    { { 0x62, 0x39 }, { 0x5a, 0x1f }, { 0x00, 0x0a } },
    { { 0x6c, 0x34 }, { 0x00, 0x09 }, Shade },
};

void Fill(QPainter& painter, int left, int top, int right, int bottom, Tint tint)
{
    painter.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)),
        QColor(tint.Grey, tint.Grey, tint.Grey, tint.Alpha));
}

// l and t lie one pixel in from the frame's edges, while r and b are its last pixels. At least six
// pixels are needed each way so that opposite three-pixel corners do not overlap; a smaller frame
// is left blank. For a frame from x 0 to 99: l=1 and r=99, the lines run from 4 to 96, and the
// corners cover 1–3 and 97–99.
void DrawFrameBox(QPainter& painter, const QRect& frame)
{
    const int l = frame.left() + 1;
    const int t = frame.top() + 1;
    const int r = frame.right();
    const int b = frame.bottom();
    if (r - l < 5 || b - t < 5)
        return;
    // The shade covers everything from two pixels in, corner cell (2,2) included, so the loop
    // below skips that cell.
    Fill(painter, l + 2, t + 2, r - 2, b - 2, Shade);
    Fill(painter, l + 3, t, r - 3, t, Line);
    Fill(painter, l + 3, b, r - 3, b, Line);
    Fill(painter, l, t + 3, l, b - 3, Line);
    Fill(painter, r, t + 3, r, b - 3, Line);
    Fill(painter, l + 3, t + 1, r - 3, t + 1, Rim);
    Fill(painter, l + 3, b - 1, r - 3, b - 1, Rim);
    Fill(painter, l + 1, t + 3, l + 1, b - 3, Rim);
    Fill(painter, r - 1, t + 3, r - 1, b - 3, Rim);
    // Each Corner entry is painted at four mirrored places: x counts in from the left or right
    // edge, y from the top or bottom edge.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 2 && y == 2)
                continue; // the shade, laid already
            const Tint tint = Corner[y][x];
            Fill(painter, l + x, t + y, l + x, t + y, tint);
            Fill(painter, r - x, t + y, r - x, t + y, tint);
            Fill(painter, l + x, b - y, l + x, b - y, tint);
            Fill(painter, r - x, b - y, r - x, b - y, tint);
        }
    }
}

} // namespace

Style::Style(QStyle* base)
    : QProxyStyle(base)
{ }

bool Style::DrawsFrames() const
{
    // The base style's name is compared case-insensitively. Over any other style, both draw
    // methods pass the call on unchanged.
    return baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

void Style::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
    QPainter* painter, const QWidget* widget) const
{
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    // For an untitled, uncheckable box, only the frame subcontrol is drawn and nothing else of the
    // base style's group box.
    if (control != CC_GroupBox || !box || !painter || !box->text.isEmpty()
        || (box->subControls & SC_GroupBoxCheckBox) || !DrawsFrames()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    if (box->subControls & SC_GroupBoxFrame) {
        QStyleOptionFrame frame;
        // The base-class assignment copies the common fields (rect, state, palette, fontMetrics);
        // the frame's own fields follow one by one.
        frame.QStyleOption::operator=(*box);
        frame.features = box->features;
        frame.lineWidth = box->lineWidth;
        frame.midLineWidth = box->midLineWidth;
        drawPrimitive(PE_FrameGroupBox, &frame, painter, widget);
    }
}

void Style::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
    const QWidget* widget) const
{
    if (element != PE_FrameGroupBox || !option || !painter || !DrawsFrames()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Below the title, if there is one, as the base style places it.
    constexpr int Gap = 3;
    int titleSpace = 0;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    // Without a QGroupBox, or for a checkable or titled box, the space is the larger of the
    // indicator height and the font height. For example, font height 15 and indicator 13 put the
    // box at rect.top + 18. An untitled box starts at rect.top + 3.
    if (!box || box->isCheckable() || !box->title().isEmpty())
        titleSpace = std::max(
            pixelMetric(PM_ExclusiveIndicatorHeight, option, widget), option->fontMetrics.height());
    painter->save();
    // With antialiasing off, each one-pixel fill lands on whole pixels.
    painter->setRenderHint(QPainter::Antialiasing, false);
    DrawFrameBox(*painter, option->rect.adjusted(0, titleSpace + Gap, 0, 0));
    painter->restore();
}

QIcon Style::standardIcon(
    StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new DeferredIcon(baseStyle(), icon));
    return QProxyStyle::standardIcon(icon, option, widget);
}

void UseProgramStyle()
{
    // The check stops a second call from replacing the installed style. setStyle takes ownership,
    // and a Style without a base runs over the default style.
    if (!dynamic_cast<Style*>(QApplication::style()))
        QApplication::setStyle(new Style);
}
