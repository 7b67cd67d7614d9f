#include "PostedTicks.h"
#include "ui/EventPump.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdint>

// Queues a handler, as if an event arrived while a wait pumps.
template <typename F> void Queue(QObject* context, F handler)
{
    QMetaObject::invokeMethod(context, handler, Qt::QueuedConnection);
}

class TestEventPump : public QObject {
    Q_OBJECT
private slots:
    void waitEndsAtItsTick_data();
    void waitEndsAtItsTick();
    void innerWaitInsideOuterEndsAfterEachOwnTime();
    void outerWaitShorterThanInnerEndsWithIt();
    void eventsAreHandledDuringWait();
    void waitUntilNeverEndsEarly();
};

void TestEventPump::waitEndsAtItsTick_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("ticks");
    QTest::newRow("no time ends at the first tick") << 0 << 1;
    QTest::newRow("20 ms end at the third tick") << 20 << 3;
    QTest::newRow("100 ms end at the eleventh tick") << 100 << 11;
    QTest::newRow("2000 ms end at the 201st tick") << 2000 << 201;
    QTest::newRow("4000 ms end at the 401st tick") << 4000 << 401;
    QTest::newRow("a negative time ends at the first tick") << -30 << 1;
    QTest::newRow("the longest time counts past the 16-bit range") << 32767 << 3277;
}

void TestEventPump::waitEndsAtItsTick()
{
    QFETCH(int, ms);
    QFETCH(int, ticks);
    bool tick = false;
    EventPump pump(tick, {});
    PostedTicks clock(pump);
    pump.SetTickSwitch(clock.Switch());

    pump.WaitMs(static_cast<std::int16_t>(ms));

    QCOMPARE(clock.Fired(), ticks);
    QCOMPARE(pump.TickCount(), ticks);
    QCOMPARE(clock.Switches, (std::vector<bool> { true, false }));
    QCOMPARE(pump.PendingWaits(), 0);
    QVERIFY(!tick);
}

void TestEventPump::innerWaitInsideOuterEndsAfterEachOwnTime()
{
    bool tick = false;
    EventPump pump(tick, {});
    PostedTicks clock(pump);
    pump.SetTickSwitch(clock.Switch());
    QObject context;
    std::int64_t innerStart = -1, innerEnd = -1;
    clock.OnTick = [&](int fired) {
        if (fired == 5) {
            Queue(&context, [&] {
                innerStart = pump.TickCount();
                pump.WaitMs(20);
                innerEnd = pump.TickCount();
            });
        }
    };

    pump.WaitMs(100);

    QVERIFY(innerStart >= 5);
    QCOMPARE(innerEnd - innerStart, 3);
    QCOMPARE(pump.TickCount(), 11);
    // The clock ran on through the inner wait's end and stopped once, with the outer wait.
    QCOMPARE(clock.Switches, (std::vector<bool> { true, false }));
}

void TestEventPump::outerWaitShorterThanInnerEndsWithIt()
{
    bool tick = false;
    EventPump pump(tick, {});
    PostedTicks clock(pump);
    pump.SetTickSwitch(clock.Switch());
    QObject context;
    std::int64_t innerStart = -1, innerEnd = -1;
    clock.OnTick = [&](int fired) {
        if (fired == 1) {
            Queue(&context, [&] {
                innerStart = pump.TickCount();
                pump.WaitMs(100);
                innerEnd = pump.TickCount();
            });
        }
    };

    pump.WaitMs(20);

    QCOMPARE(innerEnd - innerStart, 11);
    // Its own time was up while the inner wait ran: it returns without another tick.
    QCOMPARE(pump.TickCount(), innerEnd);
    QCOMPARE(clock.Switches, (std::vector<bool> { true, false }));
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
    QVERIFY(handledAtTick < 6);
}

void TestEventPump::waitUntilNeverEndsEarly()
{
    bool tick = false;
    EventPump pump(tick, {});
    QObject context;
    bool handled = false;
    Queue(&context, [&] { handled = true; });
    const auto moment = EventPump::Clock::now() + std::chrono::milliseconds(30);

    pump.WaitUntil(moment);

    QVERIFY(EventPump::Clock::now() >= moment);
    QVERIFY(handled);
    // A moment that has passed returns at once, without handling anything.
    bool late = false;
    Queue(&context, [&] { late = true; });
    pump.WaitUntil(moment);
    QVERIFY(!late);
    QCoreApplication::processEvents();
    QVERIFY(late);
}

QTEST_GUILESS_MAIN(TestEventPump)
#include "tst_eventpump.moc"
