// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// A font of the layout is matched to a face of the family that LayoutFamily names, in the
// weight the layout asks for, and read from an OpenType or TrueType file: the Type 1 copies of
// URW Bookman, which FreeType reads whole when it opens them, are not the ones used.

#include "ui/Toolkit.h"

#include <QFontInfo>
#include <QRawFont>
#include <QTest>

class TestFontFaces : public QObject {
    Q_OBJECT
private slots:
    void layoutFontIsAnSfntFaceOfItsFamily_data();
    void layoutFontIsAnSfntFaceOfItsFamily();
};

void TestFontFaces::layoutFontIsAnSfntFaceOfItsFamily_data()
{
    QTest::addColumn<QString>("layoutName");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("family");
    QTest::newRow("Bookman bold, the fields and read-outs")
        << "Bookman Old Style" << 12.0 << true << "URW Bookman";
    QTest::newRow("Bookman light, the frames and buttons")
        << "Bookman Old Style" << 8.25 << false << "URW Bookman";
    QTest::newRow("Arial bold, the message line") << "Arial" << 9.75 << true << "Liberation Sans";
    QTest::newRow("MS Sans Serif, the canvas")
        << "MS Sans Serif" << 8.25 << false << "Liberation Sans";
}

void TestFontFaces::layoutFontIsAnSfntFaceOfItsFamily()
{
    QFETCH(QString, layoutName);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QString, family);

    const QFont font = LayoutFont(layoutName.toLatin1().constData(), points, bold);
    const QFontInfo matched(font);

    // The family as the font database lists it, perhaps with its foundry: "URW Bookman [UKWN]".
    QCOMPARE(matched.family().section(QLatin1String(" ["), 0, 0), family);
    QCOMPARE(matched.bold(), bold);
    // Every OpenType and TrueType file has a font header table; a Type 1 file has none.
    QVERIFY2(!QRawFont::fromFont(font).fontTable("head").isEmpty(), qPrintable(matched.family()));
}

QTEST_MAIN(TestFontFaces)
#include "tst_fontfaces.moc"
