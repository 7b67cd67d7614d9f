// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "support/PostedTicks.h"
#include "ui/EventPump.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdint>

// Queues a handler, as if an event arrived while a wait pumps.
template <typename F> void Queue(QObject* context, F handler)
{
    // A queued call runs only when the event loop processes events, so the handler runs from
    // inside whichever wait is pumping at the time.
    QMetaObject::invokeMethod(context, handler, Qt::QueuedConnection);
}

class TestEventPump : public QObject {
    Q_OBJECT
private slots:
    void waitEndsAtItsTick_data();
    void waitEndsAtItsTick();
    void nestedWaitsEndAfterEachOwnTime_data();
    void nestedWaitsEndAfterEachOwnTime();
    void eventsAreHandledDuringWait();
    void waitUntilNeverEndsEarly();
};

void TestEventPump::waitEndsAtItsTick_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("ticks");
    // Ticks come every 10 ms and a wait ends at tick ms / 10 + 1: 0 gives 1 tick, 20 gives 3, 100
    // gives 11.
    QTest::newRow("no time ends at the first tick") << 0 << 1;
    QTest::newRow("20 ms end at the third tick") << 20 << 3;
    QTest::newRow("100 ms end at the eleventh tick") << 100 << 11;
    QTest::newRow("2000 ms end at the 201st tick") << 2000 << 201;
    QTest::newRow("4000 ms end at the 401st tick") << 4000 << 401;
    // A negative time is treated like zero and still takes one tick.
    QTest::newRow("a negative time ends at the first tick") << -30 << 1;
    // 32767 is the largest value std::int16_t holds; 32767 / 10 + 1 gives 3277 ticks.
    QTest::newRow("the longest time counts past the 16-bit range") << 32767 << 3277;
}

void TestEventPump::waitEndsAtItsTick()
{
    QFETCH(int, ms);
    QFETCH(int, ticks);
    bool tick = false;
    // The pump writes the tick flag through the reference it is given; it must be clear again once
    // the wait returns.
    EventPump pump(tick, {});
    // PostedTicks supplies the ticks in place of a real timer, and the switch lets the pump start
    // and stop it; Switches records each start and stop.
    PostedTicks clock(pump);
    pump.SetTickSwitch(clock.Switch());

    pump.WaitMs(static_cast<std::int16_t>(ms));

    QCOMPARE(clock.Fired(), ticks);
    QCOMPARE(pump.TickCount(), ticks);
    // A single true then false means the clock was started once for the wait and stopped once when
    // it ended.
    QCOMPARE(clock.Switches, (std::vector<bool> { true, false }));
    QCOMPARE(pump.PendingWaits(), 0);
    QVERIFY(!tick);
}

void TestEventPump::nestedWaitsEndAfterEachOwnTime_data()
{
    // The inner wait is queued at a tick of the outer one, as a click handled during a wait.
    QTest::addColumn<int>("outerMs");
    QTest::addColumn<int>("innerMs");
    QTest::addColumn<int>("queuedAtTick");
    QTest::addColumn<int>("innerTicks");
    QTest::addColumn<bool>("outerOutlastsInner");
    // The outer 100 ms wait ends at tick 11; the inner 20 ms wait, queued at tick 5, takes 3 ticks
    // of its own.
    QTest::newRow("a short inner wait ends first, the outer one at its own tick")
        << 100 << 20 << 5 << 3 << true;
    QTest::newRow("an inner wait of no time ends at its first tick inside a longer one")
        << 100 << 0 << 5 << 1 << true;
    // The outer wait's 3 ticks run out during the inner wait's 11, so it returns as soon as the
    // inner wait does.
    QTest::newRow("a shorter outer wait is up meanwhile and returns with the inner one")
        << 20 << 100 << 1 << 11 << false;
}

void TestEventPump::nestedWaitsEndAfterEachOwnTime()
{
    QFETCH(int, outerMs);
    QFETCH(int, innerMs);
    QFETCH(int, queuedAtTick);
    QFETCH(int, innerTicks);
    QFETCH(bool, outerOutlastsInner);
    bool tick = false;
    EventPump pump(tick, {});
    PostedTicks clock(pump);
    pump.SetTickSwitch(clock.Switch());
    QObject context;
    std::int64_t innerStart = -1, innerEnd = -1;
    // OnTick receives the number of ticks fired so far; queuing at the chosen tick makes the inner
    // wait run nested inside the outer wait's pumping.
    clock.OnTick = [&](int fired) {
        if (fired == queuedAtTick) {
            Queue(&context, [&] {
                innerStart = pump.TickCount();
                pump.WaitMs(static_cast<std::int16_t>(innerMs));
                innerEnd = pump.TickCount();
            });
        }
    };

    pump.WaitMs(static_cast<std::int16_t>(outerMs));

    // The queued handler can run only after the tick that queued it.
    QVERIFY(innerStart >= queuedAtTick);
    QCOMPARE(innerEnd - innerStart, innerTicks);
    if (outerOutlastsInner) {
        // Same rule as single waits: 100 ms ends at 100 / 10 + 1 = 11 ticks.
        QCOMPARE(pump.TickCount(), outerMs / 10 + 1);
    } else {
        // Its own time was up while the inner wait ran: it returns without another tick.
        QCOMPARE(pump.TickCount(), innerEnd);
    }
    // The clock ran on through the inner wait's end and stopped once, with the outer wait.
    QCOMPARE(clock.Switches, (std::vector<bool> { true, false }));
    QCOMPARE(pump.PendingWaits(), 0);
}

void TestEventPump::eventsAreHandledDuringWait()
{
    bool tick = false;
    EventPump pump(tick, {});
    PostedTicks clock(pump);
    pump.SetTickSwitch(clock.Switch());
    QObject context;
    int handledAtTick = -1;
    Queue(&context, [&] { handledAtTick = clock.Fired(); });

    pump.WaitMs(50);

    QVERIFY(handledAtTick >= 0);
    // Tick 6 is the last one of a 50 ms wait, so a value below 6 shows that the queued event was
    // handled while the wait was still running.
    QVERIFY(handledAtTick < 6);
}

void TestEventPump::waitUntilNeverEndsEarly()
{
    bool tick = false;
    EventPump pump(tick, {});
    QObject context;
    bool handled = false;
    Queue(&context, [&] { handled = true; });
    // No PostedTicks is used here; WaitUntil is checked against the real clock.
    const auto moment = EventPump::Clock::now() + std::chrono::milliseconds(30);

    pump.WaitUntil(moment);

    QVERIFY(EventPump::Clock::now() >= moment);
    QVERIFY(handled);
    // A moment that has passed returns at once, without handling anything.
    bool late = false;
    Queue(&context, [&] { late = true; });
    pump.WaitUntil(moment);
    QVERIFY(!late);
    // The handler skipped by the late WaitUntil is still queued and runs on the next event
    // processing.
    QCoreApplication::processEvents();
    QVERIFY(late);
}

QTEST_GUILESS_MAIN(TestEventPump)
#include "tst_eventpump.moc"
