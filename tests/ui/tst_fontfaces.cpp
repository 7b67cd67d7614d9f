// The program leaves the Type 1 copies of URW Bookman out before Qt reads the fonts, on a
// second thread while the application connects: only its OpenType faces remain, and the other
// fonts are untouched.

#include "ui/Toolkit.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The font formats ("CFF", "Type 1", ...) of every face of a family that fontconfig offers.
std::vector<std::string> FormatsOf(const char* family)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcObjectSet* objects = FcObjectSetBuild(FC_FONTFORMAT, FC_FILE, nullptr);
    FcFontSet* faces = FcFontList(nullptr, pattern, objects);
    std::vector<std::string> formats;
    for (int i = 0; faces && i < faces->nfont; ++i) {
        FcChar8* format = nullptr;
        if (FcPatternGetString(faces->fonts[i], FC_FONTFORMAT, 0, &format) == FcResultMatch)
            formats.emplace_back(reinterpret_cast<const char*>(format));
    }
    if (faces)
        FcFontSetDestroy(faces);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return formats;
}

int Count(const std::vector<std::string>& formats, const std::string& format)
{
    return static_cast<int>(std::count(formats.begin(), formats.end(), format));
}

} // namespace

class TestFontFaces : public QObject {
    Q_OBJECT
private slots:
    void bookmanOnlyAsOpenType();
    void otherType1FontsStay();
    void qtSeesOneBookman();
};

void TestFontFaces::bookmanOnlyAsOpenType()
{
    const auto formats = FormatsOf("URW Bookman");
    // Light, Light Italic, Demi, Demi Italic.
    QCOMPARE(Count(formats, "CFF"), 4);
    QCOMPARE(Count(formats, "Type 1"), 0);
}

void TestFontFaces::otherType1FontsStay()
{
    // The package ships every family in both forms; only Bookman loses its Type 1 copies.
    QVERIFY(Count(FormatsOf("Nimbus Roman"), "Type 1") > 0);
}

void TestFontFaces::qtSeesOneBookman()
{
    // With a single foundry left, Qt lists the family without a foundry mark.
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("URW Bookman")));
    const QFont font = LayoutFont("Bookman Old Style", 12, true);
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("URW Bookman"));
    QVERIFY(QFontInfo(font).bold());
}

int main(int argc, char* argv[])
{
    // As the program starts: the fonts are prepared while the application connects.
    FontPreparation fonts;
    QApplication app(argc, argv);
    fonts.Wait();
    TestFontFaces test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontfaces.moc"
