// The program's style draws frames as the platform style's frame picture shows them, and reads
// the menu bar's overflow icon only when it is wanted, giving the same picture.

#include "ui/Form1.h"
#include "ui/Style.h"
#include "ui/Toolkit.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPointer>
#include <QStyleFactory>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

// The largest difference of one colour channel between two pictures of the same size.
int LargestDifference(const QImage& a, const QImage& b)
{
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    int largest = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            largest = std::max({ largest, std::abs(qRed(p) - qRed(q)),
                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)) });
        }
    }
    return largest;
}

// The widget as the platform style and as the program's style paint it.
std::pair<QImage, QImage> BothStyles(QWidget& widget)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QImage base = widget.grab().toImage();
    QApplication::setStyle(new Style);
    const QImage ours = widget.grab().toImage();
    return { base, ours };
}

} // namespace

class TestStyle : public QObject {
    Q_OBJECT
private slots:
    void framesAsThePlatformDrawsThem_data();
    void framesAsThePlatformDrawsThem();
    void formFramesAsThePlatformDrawsThem();
    void otherStylesDrawTheirOwnFrames();
    void tinyFrameIsLeftEmpty();
    void overflowIconIsThePlatformsIcon();
    void programStyleIsSetOnce();
};

void TestStyle::framesAsThePlatformDrawsThem_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("checkable");
    QTest::newRow("no title") << QString() << QSize(120, 80) << false;
    QTest::newRow("title") << QStringLiteral("Coordinates [m]") << QSize(150, 90) << false;
    QTest::newRow("checkable, no title") << QString() << QSize(100, 70) << true;
    QTest::newRow("corners meeting") << QString() << QSize(12, 15) << false;
}

void TestStyle::framesAsThePlatformDrawsThem()
{
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(bool, checkable);
    QGroupBox frame(title);
    frame.setFont(LayoutFont("Bookman Old Style", 9.75, true));
    frame.setCheckable(checkable);
    frame.resize(size);
    const auto [base, ours] = BothStyles(frame);
    // The same line, rim and shade in the same places, within rounding of the blend.
    QCOMPARE(ours.size(), base.size());
    QVERIFY(LargestDifference(base, ours) <= 3);
}

void TestStyle::formFramesAsThePlatformDrawsThem()
{
    Form1 form;
    form.resize(800, 600);
    for (const char* name : { "Frame1", "Frame2", "Frame3" }) {
        auto* frame = form.findChild<QGroupBox*>(QString::fromLatin1(name));
        QVERIFY(frame);
        const auto [base, ours] = BothStyles(*frame);
        QVERIFY2(LargestDifference(base, ours) <= 3, name);
    }
}

void TestStyle::otherStylesDrawTheirOwnFrames()
{
    QGroupBox frame;
    frame.resize(120, 80);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    const QImage base = frame.grab().toImage();
    QApplication::setStyle(new Style(QStyleFactory::create(QStringLiteral("Windows"))));
    QCOMPARE(LargestDifference(base, frame.grab().toImage()), 0);
}

void TestStyle::tinyFrameIsLeftEmpty()
{
    // Too small for the line and its corners: nothing is drawn rather than a broken box.
    QWidget back;
    back.resize(5, 9);
    QGroupBox frame(&back);
    frame.resize(5, 9);
    QApplication::setStyle(new Style);
    const QImage withFrame = frame.grab().toImage();
    frame.hide();
    const QImage without = back.grab().toImage();
    QCOMPARE(LargestDifference(withFrame, without), 0);
}

void TestStyle::overflowIconIsThePlatformsIcon()
{
    QStyle* base = QStyleFactory::create(QStringLiteral("Fusion"));
    Style style;
    for (const auto which : { QStyle::SP_ToolBarHorizontalExtensionButton,
             QStyle::SP_ToolBarVerticalExtensionButton }) {
        const QIcon expected = base->standardIcon(which);
        const QIcon deferred = style.standardIcon(which);
        QVERIFY(!deferred.isNull());
        QCOMPARE(deferred.availableSizes(), expected.availableSizes());
        QCOMPARE(deferred.pixmap(16, 16).toImage(), expected.pixmap(16, 16).toImage());
        // A copy reads its own.
        const QIcon copy = deferred;
        QCOMPARE(copy.pixmap(12, 12).toImage(), expected.pixmap(12, 12).toImage());
    }
    delete base;
}

void TestStyle::programStyleIsSetOnce()
{
    UseProgramStyle();
    const QPointer<QStyle> first = QApplication::style();
    QVERIFY(dynamic_cast<Style*>(first.data()));
    UseProgramStyle();
    QCOMPARE(QApplication::style(), first.data());
}

QTEST_MAIN(TestStyle)
#include "tst_style.moc"
