// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "support/Form1Driver.h"

#include <QFile>
#include <QtTest>

#include <algorithm>

namespace {

// The resident memory of this process, in kB.
long ResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Rounds of ten flights and ten drags; BOWSHOT_NOGROWTH_ROUNDS asks for a longer run.
int Rounds()
{
    bool ok = false;
    const int rounds = qEnvironmentVariableIntValue("BOWSHOT_NOGROWTH_ROUNDS", &ok);
#if defined(__SANITIZE_ADDRESS__)
    // Under the sanitizer a short run: its leak check needs no thousand flights.
    constexpr int usual = 11;
#else
    constexpr int usual = 100;
#endif
    return ok ? rounds : usual;
}

constexpr int WarmUpRounds = 10;
// Generous: a picture of the canvas leaked per flight would come to 1.4 MB each.
constexpr long AllowedGrowthKb = 8 * 1024;

} // namespace

// A thousand flights and a thousand drags (by default) in one window leave the resident memory
// flat. The flights are of every ending: most leave the field within a few steps, one in ten falls
// short after some two hundred, one in ten hits and the archer celebrates.
class TestNoGrowth : public QObject {
    Q_OBJECT
private slots:
    void flightsAndDragsLeaveMemoryFlat();

private:
    void Shoot(const char* angle, const char* speed);
    void Round();

    Form1Driver* d_ = nullptr;
    int flights_ = 0, hits_ = 0, drags_ = 0;
};

void TestNoGrowth::Shoot(const char* angle, const char* speed)
{
    Form1Driver& d = *d_;
    if (d.Input("Text1(0)")->text() != QLatin1String(angle)
        || d.Input("Text1(1)")->text() != QLatin1String(speed)) {
        d.Aim(QString::fromLatin1(angle), QString::fromLatin1(speed));
    }
    d.Reset();
    d.Adjust();
    d.Shoot();
    ++flights_;
    hits_ += d.form.S.Hit ? 1 : 0;
}

void TestNoGrowth::Round()
{
    Form1Driver& d = *d_;
    d.DragTargetTo(StartTargetX, StartTargetY);
    for (int i = 0; i < 8; ++i)
        Shoot("0", "1000"); // leaves the field in thirteen steps
    Shoot("45", "20"); // the default shot falls short of the start-up target
    // The target in the way of a level shot: hit in the fourth step.
    d.DragTargetTo(1300, 1125);
    Shoot("0", "20");
    // Eight more drags, each with a few moves, ending where they began.
    for (int i = 0; i < 8; ++i) {
        d.Press(d.form.S.TargetX, d.form.S.TargetY);
        d.MoveHeld(3000 + 500 * i, 4000);
        d.MoveHeld(7000, 6000 - 300 * i);
        d.MoveHeld(1300, 1125);
        d.Release(1300, 1125);
    }
    drags_ += 10;
}

void TestNoGrowth::flightsAndDragsLeaveMemoryFlat()
{
    const int rounds = std::max(Rounds(), WarmUpRounds + 1);
    Form1Driver d;
    d_ = &d;
    for (int round = 0; round < WarmUpRounds; ++round)
        Round();
    const long warm = ResidentKb();
    for (int round = WarmUpRounds; round < rounds; ++round)
        Round();
    const long end = ResidentKb();
    qInfo("resident memory: %ld kB after %d flights and %d drags, %ld kB after %d and %d "
          "(%+ld kB)",
        warm, WarmUpRounds * 10, WarmUpRounds * 10, end, flights_, drags_, end - warm);
    QCOMPARE(flights_, 10 * rounds);
    QCOMPARE(hits_, rounds);
    QCOMPARE(drags_, 10 * rounds);
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer keeps freed memory in quarantine, so the resident memory tells "
          "nothing here; its leak check at exit does");
#endif
    QVERIFY(warm > 0);
    QVERIFY2(end - warm < AllowedGrowthKb, qPrintable(QString::number(end - warm) + " kB more"));
}

QTEST_MAIN(TestNoGrowth)
#include "tst_nogrowth.moc"
