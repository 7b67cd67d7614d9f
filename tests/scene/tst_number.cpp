// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Number.h"

#include <QTest>

#include <clocale>
#include <cmath>
#include <limits>

class TestNumber : public QObject {
    Q_OBJECT
private slots:
    void toNumber_data();
    void toNumber();
    void toNumberOutOfRange_data();
    void toNumberOutOfRange();
    void formatFixed_data();
    void formatFixed();
    void formatFixedTies_data();
    void formatFixedTies();
    void formatGeneral_data();
    void formatGeneral();
    void periodUnderCommaLocale();
};

void TestNumber::toNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("plain integer") << "45" << 45.0;
    QTest::newRow("decimal") << "24.43" << 24.43;
    QTest::newRow("trailing letters") << "12abc" << 12.0;
    QTest::newRow("letters only") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("exponent") << "4.5e1" << 45.0;
    QTest::newRow("capital exponent") << "4.5E1" << 45.0;
    QTest::newRow("blank inside digits") << "4 5" << 45.0;
    QTest::newRow("tab and line feed removed") << "\t4\n5 " << 45.0;
    QTest::newRow("leading blanks") << "   20" << 20.0;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("minus sign") << "-60" << -60.0;
    QTest::newRow("minus with blank before digits") << "- 60" << -60.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("two signs") << "+-5" << 0.0;
    QTest::newRow("lone period") << "." << 0.0;
    QTest::newRow("leading period") << ".5" << 0.5;
    QTest::newRow("trailing period") << "5." << 5.0;
    QTest::newRow("second period stops") << "1.2.3" << 1.2;
    QTest::newRow("exponent without digits") << "3e" << 3.0;
    QTest::newRow("exponent sign without digits") << "3e+" << 3.0;
    QTest::newRow("negative exponent") << "25e-1" << 2.5;
    QTest::newRow("exponent alone") << "e5" << 0.0;
    QTest::newRow("comma is no decimal mark") << "22,5" << 22.0;
    QTest::newRow("carriage return stops") << "4\r5" << 4.0;
    QTest::newRow("hex is not read") << "0x10" << 0.0;
    QTest::newRow("largest float") << "3.5e38" << 3.5e38;
}

void TestNumber::toNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(ToNumber(text.toStdString()), expected);
}

void TestNumber::toNumberOutOfRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("huge positive") << "1e999" << inf;
    QTest::newRow("huge negative") << "-1e999" << -inf;
    QTest::newRow("huge by digits") << QString(400, '9') << inf;
    QTest::newRow("tiny positive") << "1e-400" << 0.0;
    QTest::newRow("tiny negative") << "-1e-400" << 0.0;
    QTest::newRow("tiny with leading zeros") << "0.0001e-330" << 0.0;
    QTest::newRow("huge exponent digits") << "1e99999999999999" << inf;
}

void TestNumber::toNumberOutOfRange()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(ToNumber(text.toStdString()), expected);
}

void TestNumber::formatFixed_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two decimals") << 60.0 << 2 << "60.00";
    QTest::newRow("rounds up") << 24.4232 << 2 << "24.42";
    QTest::newRow("negative") << -5.0 << 2 << "-5.00";
    QTest::newRow("no negative zero") << -0.001 << 2 << "0.00";
    QTest::newRow("one decimal") << 19.3498 << 1 << "19.3";
    QTest::newRow("one decimal of a float product") << double(6000.0f * 0.01f) << 1 << "60.0";
    QTest::newRow("large") << 1.5e12 << 1 << "1500000000000.0";
}

void TestNumber::formatFixed()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(FormatFixed(value, decimals)), expected);
}

void TestNumber::formatFixedTies_data()
{
    // A tie is judged on the exact binary value that reaches the pattern; the neighbouring
    // doubles on either side of a tie must go the way their distance says.
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    const double below2025 = std::nextafter(20.25, 0.0);
    const double above2025 = std::nextafter(20.25, 100.0);
    QTest::newRow("speed tie, one decimal") << 20.25 << 1 << "20.3";
    QTest::newRow("negative speed tie") << -20.25 << 1 << "-20.3";
    QTest::newRow("dragged target's float product on the tie")
        << double(5925.0f * 0.01f) << 1 << "59.3";
    QTest::newRow("free-fall time tie") << double(3.25f) << 1 << "3.3";
    QTest::newRow("negative tie next to zero") << -0.25 << 1 << "-0.3";
    QTest::newRow("positive tie next to zero") << 0.25 << 1 << "0.3";
    QTest::newRow("tie two decimals") << 0.125 << 2 << "0.13";
    QTest::newRow("negative tie two decimals") << -0.125 << 2 << "-0.13";
    QTest::newRow("tie two decimals, odd digit before") << 20.625 << 2 << "20.63";
    QTest::newRow("large tie") << 1e15 + 0.25 << 1 << "1000000000000000.3";
    QTest::newRow("tie below the next whole number") << 99.75 << 1 << "99.8";
    QTest::newRow("negative tie below the next whole number, two decimals")
        << -9.875 << 2 << "-9.88";
    QTest::newRow("one double below the tie") << below2025 << 1 << "20.2";
    QTest::newRow("one double above the tie") << above2025 << 1 << "20.3";
    QTest::newRow("one double below a negative tie") << std::nextafter(-0.25, 0.0) << 1 << "-0.2";
    QTest::newRow("0.15 is stored below the tie") << 0.15 << 1 << "0.1";
    QTest::newRow("0.45 is stored above the tie") << 0.45 << 1 << "0.5";
    QTest::newRow("0.15 as float is stored above the tie") << double(0.15f) << 1 << "0.2";
    QTest::newRow("2.675 is stored below the tie") << 2.675 << 2 << "2.67";
    QTest::newRow("tie of one decimal is no tie of two") << 20.25 << 2 << "20.25";
    QTest::newRow("half a unit of the first decimal is no tie") << 20.5 << 1 << "20.5";
    QTest::newRow("tie of three decimals is no tie of two") << 0.0625 << 2 << "0.06";
}

void TestNumber::formatFixedTies()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(FormatFixed(value, decimals)), expected);
}

void TestNumber::formatGeneral_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("head x in metres") << 1105.0f * 0.01f << "11.05";
    QTest::newRow("head y in metres") << 1125.0f * 0.01f << "11.25";
    QTest::newRow("whole number without decimals") << 3.0f << "3";
    QTest::newRow("one decimal") << 2.8f << "2.8";
    QTest::newRow("seven significant digits") << 1.23456789f << "1.234568";
    QTest::newRow("negative") << -0.5f << "-0.5";
    QTest::newRow("zero") << 0.0f << "0";
    QTest::newRow("negative zero") << -0.0f << "0";
}

void TestNumber::formatGeneral()
{
    QFETCH(float, value);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(FormatGeneral(value)), expected);
}

void TestNumber::periodUnderCommaLocale()
{
    // A desktop set to a language that writes a decimal comma must not change what is read
    // or shown.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE"))
        QSKIP("no German locale on this machine");
    const std::string fixed = FormatFixed(22.5, 2);
    const std::string general = FormatGeneral(2.8f);
    const double read = ToNumber("22.5");
    std::setlocale(LC_ALL, saved.c_str());
    QCOMPARE(QString::fromStdString(fixed), QStringLiteral("22.50"));
    QCOMPARE(QString::fromStdString(general), QStringLiteral("2.8"));
    QCOMPARE(read, 22.5);
}

QTEST_GUILESS_MAIN(TestNumber)
#include "tst_number.moc"
