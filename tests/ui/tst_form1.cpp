// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "support/Form1Driver.h"
#include "ui/Toolkit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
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
    void layoutPlaces();
    void labelsKeepTextWhole();
    void startUpState();
    void windowCoversScreenWithoutFrame();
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
    const QColor red(255, 0, 0);
    for (const char* name : { "Label2", "Label4", "Label7(5)", "Label7(6)", "Label7(7)" })
        QCOMPARE(Control<QLabel>(form, name)->palette().color(QPalette::WindowText), red);
    for (const char* name : { "Label1", "Label3", "Label7(0)", "Label8", "Label9" })
        QVERIFY(Control<QLabel>(form, name)->palette().color(QPalette::WindowText) != red);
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
    const float height = form.Label7Height(5);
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
    QVERIFY(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(form.geometry(), form.screen()->geometry());
    auto* frame3 = Control<QWidget>(form, "Frame3");
    const int bars = form.menuBar()->sizeHint().height() + form.statusBar()->sizeHint().height();
    QCOMPARE(frame3->x(), (form.width() - 785) / 2);
    QCOMPARE(frame3->y(), (form.height() - bars - 569) / 3);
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

// Without a fixed zoom the form fits the screen it is on (the offscreen screen, smaller than
// the design), whole and centred.
void TestForm1::fittedToTheScreen()
{
    Form1 form;
    const QRect screen = form.screen()->geometry();
    const int bars = form.menuBar()->sizeHint().height() + form.statusBar()->sizeHint().height();
    // The largest zoom that fits, but for a hundredth around the form (and a little slack for
    // the status line's height before the window is shown).
    const double fitted = FitZoom(screen.width(), screen.height() - bars, 792, 572);
    QVERIFY2(form.Zoom() <= fitted && form.Zoom() >= 0.96 * fitted,
        qPrintable(QStringLiteral("zoom %1, fitted %2").arg(form.Zoom()).arg(fitted)));
    auto* frame3 = Control<QWidget>(form, "Frame3");
    QVERIFY(frame3->x() >= 0 && frame3->x() + frame3->width() <= screen.width());
    QVERIFY(frame3->y() >= 0 && frame3->y() + frame3->height() <= screen.height() - bars);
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
    form.SetMessage("first\rsecond");
    QCOMPARE(Control<QLabel>(form, "Label9")->text(), QStringLiteral("first\nsecond"));
    form.SetLabel7(6, "dv = 27.3 m/s");
    QCOMPARE(Control<QLabel>(form, "Label7(6)")->text(), QStringLiteral("dv = 27.3 m/s"));
}

void TestForm1::timer1RunsOnlyWhileWaiting()
{
    Form1 form(1.0);
    auto* timer1 = Control<QTimer>(form, "Timer1");
    QVERIFY(!timer1->isActive());
    QCOMPARE(timer1->interval(), 0);
    bool activeDuring = false;
    int intervalDuring = 0;
    QTimer::singleShot(0, &form, [&] {
        activeDuring = timer1->isActive();
        intervalDuring = timer1->interval();
    });
    form.WaitMs(20);
    QVERIFY(activeDuring);
    QCOMPARE(intervalDuring, 10);
    QCOMPARE(form.Pump.TickCount(), 3);
    QVERIFY(!timer1->isActive());
    QCOMPARE(timer1->interval(), 0);
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
