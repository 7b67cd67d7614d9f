// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "support/Form1Driver.h"
#include "ui/InputField.h"
#include "ui/Toolkit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace {

// What a control shows: the caption of a button, label, frame or menu item, the text of a
// text field.
QString CaptionOf(QObject* control)
{
    if (auto* button = qobject_cast<QPushButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* frame = qobject_cast<QGroupBox*>(control))
        return frame->title();
    if (qobject_cast<QFrame*>(control))
        return QString(); // a plain frame has no caption
    if (auto* input = qobject_cast<QLineEdit*>(control))
        return input->text();
    if (auto* item = qobject_cast<QAction*>(control))
        return item->text();
    return QStringLiteral("<no caption>");
}

bool EnabledOf(QObject* control)
{
    if (auto* item = qobject_cast<QAction*>(control))
        return item->isEnabled();
    return qobject_cast<QWidget*>(control)->isEnabled();
}

bool ShownOf(QObject* control)
{
    if (auto* item = qobject_cast<QAction*>(control))
        return item->isVisible();
    return !qobject_cast<QWidget*>(control)->isHidden();
}

} // namespace

class TestForm1 : public QObject {
    Q_OBJECT
private slots:
    void controls_data();
    void controls();
    void fonts_data();
    void fonts();
    void layoutFamilies_data();
    void layoutFamilies();
    void readOutsAreRed();
    void canvasReadOutsHaveAHalo();
    void layoutPlaces();
    void rightToLeftMirrorsTheForm();
    void labelsKeepTextWhole();
    void startUpState();
    void windowCoversScreenWithoutFrame();
    void statusLineUnderTheForm_data();
    void statusLineUnderTheForm();
    void menusAndMessageBoxesFollowTheZoom_data();
    void menusAndMessageBoxesFollowTheZoom();
    void fixedZoomTooLargeIsLowered();
    void numbersShowWhole_data();
    void numbersShowWhole();
    void numberTooLongScrolls();
    void fitZoom_data();
    void fitZoom();
    void wholeFormAtOneZoom();
    void fittedToTheScreen();
    void pictureKeepsScreenPixelRatio();
    void labelCaptionBreaksAtCarriageReturn();
    void timer1RunsOnlyWhileWaiting();
};

void TestForm1::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("shown");
    auto row = [](const char* name, const char* caption, bool enabled, bool shown) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(caption) << enabled
                            << shown;
    };
    row("Frame3", "", true, true);
    row("Frame1", "", true, true);
    row("Command1", "RESET", true, true);
    row("Label5", "Angle ", true, true);
    row("Text1(0)", "45", true, true);
    row("Label6", "V [m/s]", true, true);
    row("Text1(1)", "20", true, true);
    row("Command4", "ADJUST", false, true);
    row("Command2", "SHOOT", false, true);
    row("Command3", "QUIT", true, true);
    row("Frame2", "Coordinates [m]", true, true);
    row("Label1", "Arrow-Head", true, true);
    row("Label2", "11.05   11.25", true, true);
    row("Label3", "Target", true, true);
    row("Label4", "", true, true);
    row("Label9", "", true, false);
    for (const char* name : { "Label7(0)", "Label7(1)", "Label7(2)", "Label7(3)", "Label7(4)",
             "Label7(5)", "Label7(6)", "Label7(7)", "Label8", "Label10" })
        row(name, "", true, false);
    row("Problem", "&Problems   ", true, true); // P underlined: Alt+P
    row("Solution", "&Solutions   ", true, true);
    row("Geometry", "Geometry", false, true);
    row("Motion", "Initial Velocity (Problem 1)", false, true);
    row("BestAngle", "Best Angle (Problem 2)", false, true);
    row("Angle", "Possible Angles (Problem 3)", false, true);
    row("VelocityDiagram", "&Velocity Diagram   ", true, true);
}

void TestForm1::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    QFETCH(bool, shown);
    Form1 form(1.0);
    QObject* control = form.findChild<QObject*>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(CaptionOf(control), caption);
    QCOMPARE(EnabledOf(control), enabled);
    QCOMPARE(ShownOf(control), shown);
}

void TestForm1::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    // The layout's "Bookman Old Style", "Arial" and "MS Sans Serif" as the fonts installed here.
    const QString urw = QStringLiteral("URW Bookman [UKWN]");
    const QString liberation = QStringLiteral("Liberation Sans");
    QTest::newRow("window") << "Form1" << urw << 14.25 << true;
    QTest::newRow("frames") << "Frame1" << urw << 8.25 << false;
    QTest::newRow("buttons as their frame") << "Command1" << urw << 8.25 << false;
    QTest::newRow("coordinates frame") << "Frame2" << urw << 9.75 << true;
    QTest::newRow("input") << "Text1(0)" << urw << 12.0 << true;
    QTest::newRow("read-out") << "Label4" << urw << 12.0 << true;
    QTest::newRow("canvas") << "Picture1" << liberation << 8.25 << false;
    QTest::newRow("message line") << "Label9" << liberation << 9.75 << true;
    QTest::newRow("construction label") << "Label7(3)" << liberation << 8.25 << false;
    QTest::newRow("pointer label") << "Label10" << liberation << 8.25 << false;
}

void TestForm1::fonts()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    Form1 form(1.0);
    auto* control = name == "Form1" ? &form : form.findChild<QWidget*>(name);
    QVERIFY(control);
    // One family, so that the font database does not look for a name it lacks first.
    QCOMPARE(control->font().families(), QStringList { family });
    QCOMPARE(control->font().pointSizeF(), points);
    QCOMPARE(control->font().bold(), bold);
    // The family that the font database found, perhaps with its foundry: "URW Bookman [UKWN]".
    const QString found = QFontInfo(control->font()).family();
    QVERIFY2(found.startsWith(family), qPrintable(found));
}

void TestForm1::layoutFamilies_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::newRow("Bookman stands in from its OpenType foundry") << "Bookman Old Style"
                                                                 << "URW Bookman [UKWN]";
    QTest::newRow("Arial stands in") << "Arial"
                                     << "Liberation Sans";
    QTest::newRow("MS Sans Serif stands in") << "MS Sans Serif"
                                             << "Liberation Sans";
    QTest::newRow("an installed name is kept") << "DejaVu Sans"
                                               << "DejaVu Sans";
    QTest::newRow("an unknown name is kept") << "No Such Typeface"
                                             << "No Such Typeface";
}

void TestForm1::layoutFamilies()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QCOMPARE(LayoutFamily(name), family);
    // A second look gives the same answer.
    QCOMPARE(LayoutFamily(name), family);
}

void TestForm1::readOutsAreRed()
{
    Form1 form(1.0);
    // A darker red than the target's, to be read on the window's grey.
    const QColor red(208, 0, 0);
    for (const char* name : { "Label2", "Label4", "Label7(5)", "Label7(6)", "Label7(7)" })
        QCOMPARE(Control<QLabel>(form, name)->palette().color(QPalette::WindowText), red);
    for (const char* name : { "Label1", "Label3", "Label7(0)", "Label8", "Label9" })
        QVERIFY(Control<QLabel>(form, name)->palette().color(QPalette::WindowText) != red);
}

void TestForm1::canvasReadOutsHaveAHalo()
{
    // The velocity diagram's red captions on the meadow, each letter inside a white outline.
    Form1Driver d;
    d.Reset();
    d.Adjust();
    d.Choose("VelocityDiagram");
    QLabel* label = d.Label("Label7(5)");
    QVERIFY(label->isVisible());
    const QImage image
        = d.form.grab(QRect(label->mapTo(&d.form, QPoint(0, 0)), label->size())).toImage();
    int red = 0, white = 0, meadow = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 150 && c.green() < 60 && c.blue() < 60;
            white += c.red() > 245 && c.green() > 245 && c.blue() > 245;
            meadow += c == QColor(0, 255, 155);
        }
    }
    QVERIFY2(red > 0 && meadow > 0, qPrintable(QString("%1 red, %2 meadow").arg(red).arg(meadow)));
    QVERIFY2(white > red / 2, qPrintable(QString("%1 white around %2 red").arg(white).arg(red)));
}

void TestForm1::labelsKeepTextWhole()
{
    Form1 form(1.0);
    // The read-outs' 17-pixel layout height would cut the descenders of 12-point Bookman.
    for (const char* name : { "Label5", "Label6", "Label2", "Label4" }) {
        auto* label = Control<QLabel>(form, name);
        QVERIFY2(label->height() >= QFontMetrics(label->font()).height(), name);
    }
    // A label on the canvas gets its line when it is shown or its height is asked for, not
    // before: a font three times the layout's outgrows its 14 and 17 pixels.
    form.show();
    auto* pointer = Control<QLabel>(form, "Label10");
    pointer->setFont(LayoutFont("Arial", 24, false));
    const int line = QFontMetrics(pointer->font()).height();
    QVERIFY(line > 17);
    QCOMPARE(pointer->height(), 14);
    pointer->show();
    QCOMPARE(pointer->height(), line);

    auto* diagram = Control<QLabel>(form, "Label7(5)");
    diagram->setFont(LayoutFont("Arial", 24, false));
    QCOMPARE(diagram->height(), 17);
    const float height = form.LabelHeight(Label7At(5));
    QCOMPARE(diagram->height(), line);
    QCOMPARE(height,
        static_cast<float>(Control<CanvasWidget>(form, "Picture1")->Scale().FromPixelsH(line)));
}

void TestForm1::layoutPlaces()
{
    Form1 form(1.0);
    // 15 twips per logical pixel.
    QCOMPARE(Control<QWidget>(form, "Frame3")->size(), QSize(785, 569));
    QCOMPARE(Control<QWidget>(form, "Frame1")->geometry(), QRect(8, 8, 125, 257));
    QCOMPARE(Control<QWidget>(form, "Text1(0)")->geometry(), QRect(64, 56, 57, 27));
    QCOMPARE(Control<QWidget>(form, "Command3")->geometry(), QRect(8, 216, 115, 33));
    QCOMPARE(Control<QWidget>(form, "Frame2")->geometry(), QRect(6, 408, 131, 153));
    QCOMPARE(Control<QWidget>(form, "Picture1")->geometry(), QRect(136, 16, 641, 545));
    QCOMPARE(Control<QWidget>(form, "Label9")->geometry(), QRect(8, 8, 617, 41));
    QCOMPARE(Control<QWidget>(form, "Label7(2)")->size(), QSize(33, 17));
    QCOMPARE(Control<QWidget>(form, "Label7(5)")->size(), QSize(73, 17));
    QCOMPARE(Control<QWidget>(form, "Label8")->size(), QSize(89, 17));
    QCOMPARE(Control<QWidget>(form, "Label10")->size(), QSize(81, 14));
}

// Right to left (Arabic), the form is the mirror image of its layout: the controls right of the
// canvas, the menus from the right; the scene, the read-outs and the fields keep left to right.
void TestForm1::rightToLeftMirrorsTheForm()
{
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const auto back = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    Form1 form(1.0);
    QCOMPARE(Control<QWidget>(form, "Frame3")->size(), QSize(785, 569));
    QCOMPARE(Control<QWidget>(form, "Frame1")->geometry(), QRect(785 - 8 - 125, 8, 125, 257));
    QCOMPARE(Control<QWidget>(form, "Picture1")->geometry(), QRect(785 - 136 - 641, 16, 641, 545));
    // Inside Frame1 too: the angle's field at the frame's left, its caption right of it.
    QCOMPARE(Control<QWidget>(form, "Text1(0)")->geometry(), QRect(125 - 64 - 57, 56, 57, 27));
    const QWidget* reset = Control<QWidget>(form, "Command4");
    const QWidget* picture = Control<QWidget>(form, "Picture1");
    QVERIFY(reset->mapTo(&form, QPoint(0, 0)).x()
        > picture->mapTo(&form, QPoint(picture->width(), 0)).x());
    // The canvas's own labels are placed by the scene's x, left to right.
    QCOMPARE(picture->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(Control<QWidget>(form, "Label9")->geometry(), QRect(8, 8, 617, 41));
    QCOMPARE(Control<QWidget>(form, "Label9")->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(Control<QWidget>(form, "Label2")->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(Control<QWidget>(form, "Text1(1)")->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(form.menuBar()->layoutDirection(), Qt::RightToLeft);
}

void TestForm1::startUpState()
{
    Form1 form(1.0);
    const SceneState& s = form.S;
    QCOMPARE(s.MetresPerUnit, 0.01f);
    QCOMPARE(s.CanvasWidth, std::int16_t(9615));
    QCOMPARE(s.CanvasHeight, std::int16_t(8175));
    // The first redraw pulled the tail out to the arrow's length.
    QCOMPARE(s.TailX, 305.0f);
    QCOMPARE(s.TailY, 1125.0f);
    QCOMPARE(s.HeadX, 1105.0f);
    QCOMPARE(s.HeadY, 1125.0f);
    QCOMPARE(s.ArrowLength, 800.0f);
    QCOMPARE(s.TargetX, 6000.0f);
    QCOMPARE(s.TargetY, 2200.0f);
    QCOMPARE(s.TimeStep, 0.0f);
    QVERIFY(!s.Shot && !s.Hit && !s.GeometryOn && !s.Dragging);
    // The canvas maps its user coordinates onto the widget, y up.
    const UserScale& scale = Control<CanvasWidget>(form, "Picture1")->Scale();
    QCOMPARE(scale.ToPixelX(9615), 641.0);
    QCOMPARE(scale.ToPixelY(0), 545.0);
    QCOMPARE(scale.ToPixelY(8175), 0.0);
}

void TestForm1::windowCoversScreenWithoutFrame()
{
    Form1 form(1.0);
    QVERIFY(form.windowState().testFlag(Qt::WindowFullScreen));
    QCOMPARE(form.geometry(), form.screen()->geometry());
    auto* frame3 = Control<QWidget>(form, "Frame3");
    auto* status = Control<QLabel>(form, "StatusLine");
    // The form and the status line under it, centred across and one third of the spare height
    // below the menu bar down.
    const int room = form.height() - form.menuBar()->sizeHint().height();
    const int block = status->geometry().bottom() + 1 - frame3->y();
    QCOMPARE(frame3->x(), (form.width() - 785) / 2);
    QVERIFY(std::abs(frame3->y() - (room - block) / 3) <= 1);
}

// The status line stands under the form, at its left edge, as wide as the form and in its font,
// with room for two lines of it; at every zoom.
void TestForm1::statusLineUnderTheForm_data()
{
    QTest::addColumn<double>("zoom"); // 0: fitted to the screen
    QTest::newRow("designed size") << 1.0;
    QTest::newRow("zoom 2") << 2.0;
    QTest::newRow("fitted to 3840 x 2160") << 0.0;
}

void TestForm1::statusLineUnderTheForm()
{
    QFETCH(double, zoom);
    Form1 form(zoom > 0 ? std::optional<double>(zoom) : std::nullopt);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* frame3 = Control<QWidget>(form, "Frame3");
    auto* status = Control<QLabel>(form, "StatusLine");
    QCOMPARE(status->parentWidget(), frame3->parentWidget());
    QCOMPARE(status->x(), frame3->x());
    QCOMPARE(status->width(), frame3->width());
    QVERIFY(status->y() > frame3->geometry().bottom());
    QVERIFY(status->y() <= frame3->geometry().bottom() + 1 + qCeil(8 * form.Zoom()));
    QCOMPARE(status->font(), frame3->font());
    QVERIFY(status->height() >= 2 * QFontMetrics(status->font()).lineSpacing());
    QVERIFY(status->isVisible());
    // Below the menu bar and on the screen whole.
    const QRect onScreen(status->mapToGlobal(QPoint(0, 0)), status->size());
    QVERIFY(form.screen()->geometry().contains(onScreen));
}

// The menu bar, its menus and the message boxes take the form's zoom in their fonts, and so in
// their sizes.
void TestForm1::menusAndMessageBoxesFollowTheZoom_data()
{
    QTest::addColumn<double>("zoom"); // 0: fitted to the screen
    QTest::newRow("designed size") << 1.0;
    QTest::newRow("zoom 2") << 2.0;
    QTest::newRow("fitted to 3840 x 2160") << 0.0;
}

void TestForm1::menusAndMessageBoxesFollowTheZoom()
{
    QFETCH(double, zoom);
    Form1 form(zoom > 0 ? std::optional<double>(zoom) : std::nullopt);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const double system = QApplication::font("QMenuBar").pointSizeF();
    QMenuBar* bar = form.menuBar();
    QVERIFY(std::abs(bar->font().pointSizeF() - system * form.Zoom()) < 1e-9);
    auto* solutions = Control<QAction>(form, "Solution")->menu();
    QVERIFY(std::abs(solutions->font().pointSizeF()
                - QApplication::font("QMenu").pointSizeF() * form.Zoom())
        < 1e-9);
    // Every item whole: the menu is as wide as its longest item in its font at this zoom.
    solutions->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(solutions));
    for (QAction* item : solutions->actions()) {
        const QRect place = solutions->actionGeometry(item);
        // Beside the text, the item keeps the room of its check mark and its margins.
        const QFontMetrics metrics(solutions->font());
        const int text = metrics.horizontalAdvance(item->text()) + 2 * metrics.height();
        QVERIFY2(place.width() > text,
            qPrintable(
                QStringLiteral("%1: %2 for %3").arg(item->text()).arg(place.width()).arg(text)));
    }
    solutions->hide();
    if (zoom == 0) {
        // Legible from the back of the room: at least 1.5 % of the screen's height.
        QVERIFY2(bar->height() >= 0.015 * form.screen()->geometry().height(),
            qPrintable(QString::number(bar->height())));
    }

    double boxPoints = 0;
    int boxHeight = 0;
    form.ShowInformation("The initial velocity must be at least 24.43 m/s.");
    if (auto* box = form.findChild<QMessageBox*>(); box && box->isVisible()) {
        boxPoints = box->font().pointSizeF();
        boxHeight = box->sizeHint().height();
        box->button(QMessageBox::Ok)->click();
    }
    QVERIFY(
        std::abs(boxPoints - QApplication::font("QMessageBox").pointSizeF() * form.Zoom()) < 1e-9);
    // Its text sets its height above the designed zoom: two lines and the button.
    if (form.Zoom() > 1)
        QVERIFY(boxHeight > 3 * QFontMetrics(SystemFontAt(&form, 1)).height() * form.Zoom());
}

// A fixed zoom larger than the screen allows is lowered to the fitted one: the form is never cut.
void TestForm1::fixedZoomTooLargeIsLowered()
{
    Form1 fitted;
    Form1 form(4.0);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.Zoom() < 4.0);
    QVERIFY2(std::abs(form.Zoom() - fitted.Zoom()) < 0.02 * fitted.Zoom(),
        qPrintable(QStringLiteral("zoom %1, fitted %2").arg(form.Zoom()).arg(fitted.Zoom())));
    const QRect screen = form.screen()->geometry();
    for (const char* name : { "Frame3", "StatusLine" }) {
        auto* control = Control<QWidget>(form, name);
        const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
        QVERIFY2(screen.contains(onScreen), name);
    }
    // A zoom that fits stays as it was asked for.
    Form1 smaller(1.5);
    QCOMPARE(smaller.Zoom(), 1.5);
}

void TestForm1::fitZoom_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("zoom");
    // The designed form is 792 x 572 logical pixels.
    QTest::newRow("1024 x 768, the height decides") << 1024.0 << 718.0 << 718.0 / 572;
    QTest::newRow("1920 x 1080") << 1920.0 << 1030.0 << 1030.0 / 572;
    QTest::newRow("a tall screen, the width decides") << 1080.0 << 1870.0 << 1080.0 / 792;
    QTest::newRow("smaller than the design") << 700.0 << 500.0 << 500.0 / 572;
    QTest::newRow("no room at all") << 0.0 << 0.0 << 0.1;
}

void TestForm1::fitZoom()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, zoom);
    QVERIFY(qFuzzyCompare(FitZoom(width, height, 792, 572), zoom));
}

// At zoom 2 every place, size and font of the form doubles; the scene units stay, mapped onto
// a canvas picture of twice the size, drawn at that size.
void TestForm1::wholeFormAtOneZoom()
{
    Form1 form(2.0);
    QCOMPARE(form.Zoom(), 2.0);
    auto* picture = Control<CanvasWidget>(form, "Picture1");
    QCOMPARE(picture->size(), QSize(1282, 1090));
    QCOMPARE(picture->Image().size(), QSize(1282, 1090) * picture->devicePixelRatioF());
    QCOMPARE(picture->Scale().ToPixelX(9615), 1282.0);
    QCOMPARE(picture->Scale().ToPixelY(0), 1090.0);
    QCOMPARE(Control<QWidget>(form, "Frame3")->size(), QSize(1570, 1138));
    QCOMPARE(Control<QWidget>(form, "Command1")->geometry(), QRect(16, 32, 230, 66));
    QCOMPARE(Control<QWidget>(form, "Text1(0)")->font().pointSizeF(), 24.0);
    QCOMPARE(Control<QWidget>(form, "Label7(5)")->font().pointSizeF(), 16.5);
    QCOMPARE(form.font().pointSizeF(), 28.5);
    // The scene as the designed canvas had it: the target's red at its place.
    const QImage& image = picture->Image();
    const qreal ratio = image.devicePixelRatio();
    QCOMPARE(image.pixelColor(int(picture->Scale().ToPixelX(6000) * ratio),
                 int(picture->Scale().ToPixelY(2200) * ratio)),
        QColor(255, 0, 0));
}

// The columns of a field's picture that hold the ink of its text (dark pixels in the rows about
// its middle); {-1, -1} when there is none.
std::pair<int, int> InkColumns(const QImage& image)
{
    int first = -1, last = -1;
    for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::max({ c.red(), c.green(), c.blue() }) < 110) {
                first = first < 0 ? x : std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return { first, last };
}

// Typed into either field at any zoom, these numbers show whole: clear pixels between their
// ink and the field's inner edges, in the field's font made no smaller than it must be.
void TestForm1::numbersShowWhole_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    for (double zoom : { 0.78, 1.29, 2.7 }) {
        for (const char* field : { "Text1(0)", "Text1(1)" }) {
            for (const char* text : { "-90.00", "24.43", "99.99", "100.00", "45" }) {
                QTest::addRow("%s %s zoom %g", field, text, zoom)
                    << zoom << QString::fromLatin1(field) << QString::fromLatin1(text);
            }
        }
    }
}

void TestForm1::numbersShowWhole()
{
    QFETCH(double, zoom);
    QFETCH(QString, field);
    QFETCH(QString, text);
    Form1 form(zoom);
    QCOMPARE(form.Zoom(), zoom);
    auto* input = Control<InputField>(form, qPrintable(field));
    const QRect box = input->geometry();
    input->clear();
    QTest::keyClicks(input, text);
    QCOMPARE(input->text(), text);
    // The layout's box and font stay; the text is drawn in that font, no smaller than needed.
    QCOMPARE(input->geometry(), box);
    QCOMPARE(input->GivenFont().pointSizeF(), 12 * zoom);
    QCOMPARE(input->font().family(), input->GivenFont().family());
    QCOMPARE(input->font().bold(), true);
    const double drawn = input->font().pointSizeF();
    QVERIFY(drawn <= 12 * zoom && drawn >= 12 * zoom * InputField::LeastShare);
    if (text == u"45")
        QCOMPARE(drawn, 12 * zoom);

    const QImage image = input->grab().toImage();
    const auto [first, last] = InkColumns(image);
    const int frame = input->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, input);
    const qreal ratio = image.devicePixelRatio();
    QVERIFY2(first > frame * ratio && last < image.width() - 1 - frame * ratio,
        qPrintable(QStringLiteral("ink from %1 to %2 of %3 pixels, font %4")
                       .arg(first)
                       .arg(last)
                       .arg(image.width())
                       .arg(drawn)));
}

// A number too long even for two thirds of the font is drawn at two thirds and scrolls.
void TestForm1::numberTooLongScrolls()
{
    Form1 form(1.0);
    auto* input = Control<InputField>(form, "Text1(1)");
    input->clear();
    QTest::keyClicks(input, QStringLiteral("123456789.123456"));
    QCOMPARE(input->font().pointSizeF(), 12 * InputField::LeastShare);
    QTest::keyClick(input, Qt::Key_Backspace);
    QTest::keyClicks(input, QStringLiteral("7"));
    QCOMPARE(input->text(), QStringLiteral("123456789.123457"));
    // Cleared, it is back at its full size.
    input->clear();
    QCOMPARE(input->font().pointSizeF(), 12.0);
}

// Without a fixed zoom the form and the status line under it fit the screen it is on, whole
// and centred.
void TestForm1::fittedToTheScreen()
{
    Form1 form;
    const QRect screen = form.screen()->geometry();
    const int room = screen.height() - form.menuBar()->sizeHint().height();
    auto* frame3 = Control<QWidget>(form, "Frame3");
    auto* status = Control<QWidget>(form, "StatusLine");
    const int block = status->geometry().bottom() + 1 - frame3->y();
    // The largest zoom that fits, but for a hundredth around the form (and a little slack for
    // the menu bar's height before the window is shown).
    const double fitted = form.Zoom()
        * std::min(screen.width() / (792 * form.Zoom()), room / (block + 3 * form.Zoom()));
    QVERIFY2(form.Zoom() <= fitted && form.Zoom() >= 0.96 * fitted,
        qPrintable(QStringLiteral("zoom %1, fitted %2").arg(form.Zoom()).arg(fitted)));
    QVERIFY(frame3->x() >= 0 && frame3->x() + frame3->width() <= screen.width());
    QVERIFY(frame3->y() >= 0 && frame3->y() + block <= room);
}

void TestForm1::pictureKeepsScreenPixelRatio()
{
    Form1 form(1.0);
    auto* picture = Control<CanvasWidget>(form, "Picture1");
    const QImage& image = picture->Image();
    const qreal ratio = form.screen()->devicePixelRatio();
    QCOMPARE(image.devicePixelRatio(), ratio);
    QCOMPARE(image.size(), QSize(qCeil(641 * ratio), qCeil(545 * ratio)));
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    if (!scale.isEmpty())
        QCOMPARE(ratio, scale.toDouble());
    QCOMPARE(picture->cursor().shape(), Qt::CrossCursor);
    QVERIFY(picture->testAttribute(Qt::WA_StaticContents));
}

void TestForm1::labelCaptionBreaksAtCarriageReturn()
{
    Form1 form(1.0);
    form.SetLabel(LessonLabel::Label9, "first\rsecond");
    QCOMPARE(Control<QLabel>(form, "Label9")->text(), QStringLiteral("first\nsecond"));
    form.SetLabel(Label7At(6), "dv = 27.3 m/s");
    QCOMPARE(Control<QLabel>(form, "Label7(6)")->text(), QStringLiteral("dv = 27.3 m/s"));
}

namespace {

Task<void> WaitThenMark(ActionStack& actions, bool& done)
{
    const bool waited = co_await actions.WaitMs(20);
    done = waited;
}

} // namespace

// The one timer runs only while a long action waits for a moment: armed once for the whole
// wait, single-shot, and stopped when nothing is left to resume.
void TestForm1::timer1RunsOnlyWhileWaiting()
{
    Form1 form(1.0);
    auto* timer1 = Control<QTimer>(form, "Timer1");
    QVERIFY(!timer1->isActive());
    bool done = false;
    form.Actions().Start(WaitThenMark(form.Actions(), done), 0);
    QVERIFY(timer1->isActive());
    QVERIFY(timer1->isSingleShot());
    // Two ticks counted past 20 ms: the third, 30 ms on.
    QVERIFY(timer1->interval() >= 29 && timer1->interval() <= 30);
    QTRY_VERIFY(done);
    QVERIFY(!timer1->isActive());
    QCOMPARE(form.Actions().Depth(), std::size_t(0));
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
