#include "clock/Sweep.h"

#include <QTest>

using kv::Sweep;

class SweepTest : public QObject
{
    Q_OBJECT

private slots:
    void interval_data();
    void interval();
    void distance_data();
    void distance();
    void step_data();
    void step();
    void wholeSweep_data();
    void wholeSweep();
};

void SweepTest::interval_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("interval");
    for (int valid : {5, 15, 30, 60})
        QTest::addRow("%d", valid) << valid << valid;
    for (int invalid : {0, -5, 1, 10, 45, 120})
        QTest::addRow("%d", invalid) << invalid << 5;
}

void SweepTest::interval()
{
    QFETCH(int, stored);
    QFETCH(int, interval);
    QCOMPARE(kv::clockInterval(stored), interval);
}

void SweepTest::distance_data()
{
    QTest::addColumn<int>("random");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("distance");

    QTest::newRow("smallest") << 0 << 5 << 5;
    QTest::newRow("largest, 5") << 389 << 5 << 395;
    QTest::newRow("largest, 15") << 389 << 15 << 405;
    QTest::newRow("largest, 30") << 389 << 30 << 420;
    QTest::newRow("largest, 60") << 389 << 60 << 420;
    QTest::newRow("half rounds down to even") << 75 << 30 << 90;
    QTest::newRow("half rounds up to even") << 105 << 30 << 150;
    QTest::newRow("half an hour, 60") << 30 << 60 << 60;
    QTest::newRow("interval 0 counts as 5") << 389 << 0 << 395;
}

void SweepTest::distance()
{
    QFETCH(int, random);
    QFETCH(int, interval);
    QFETCH(int, distance);
    QCOMPARE(kv::sweepDistance(random, interval), distance);
}

// One step from (hour, minute) with `remaining` minutes to go.
void SweepTest::step_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<int>("newHour");
    QTest::addColumn<int>("newMinute");
    QTest::addColumn<bool>("last");

    QTest::newRow("five minutes on") << 5 << 3 << 10 << 30 << 3 << 15 << false;
    QTest::newRow("over the hour") << 5 << 3 << 57 << 10 << 4 << 2 << false;
    QTest::newRow("12:55 goes on at 1:00") << 5 << 12 << 55 << 10 << 1 << 0 << false;
    QTest::newRow("live hour 15 becomes 3") << 15 << 15 << 7 << 20 << 3 << 12 << false;
    QTest::newRow("hour 0 stays") << 5 << 0 << 10 << 10 << 0 << 15 << false;
    QTest::newRow("last step, on the interval") << 5 << 3 << 50 << 5 << 3 << 55 << true;
    QTest::newRow("last step of under five") << 5 << 3 << 50 << 3 << 3 << 55 << true;
    QTest::newRow("30: 45 rounds to the next hour") << 30 << 3 << 40 << 5 << 4 << 0 << true;
    QTest::newRow("60: 30 rounds back to the hour") << 60 << 3 << 25 << 5 << 3 << 0 << true;
    QTest::newRow("15: 23 rounds to 30") << 15 << 10 << 20 << 3 << 10 << 30 << true;
    QTest::newRow("60: 12:55 to 1:00") << 60 << 12 << 55 << 5 << 1 << 0 << true;
    QTest::newRow("interval 0 rounds as 5") << 0 << 3 << 40 << 3 << 3 << 45 << true;
}

void SweepTest::step()
{
    QFETCH(int, interval);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, remaining);
    QFETCH(int, newHour);
    QFETCH(int, newMinute);
    QFETCH(bool, last);

    Sweep sweep{hour, minute, remaining};
    QCOMPARE(sweep.step(interval), last);
    QCOMPARE(sweep.hour, newHour);
    QCOMPARE(sweep.minute, newMinute);
    QCOMPARE(sweep.remaining, last ? 0 : remaining - 5);
}

// A sweep from a live time off the interval ends on the interval, one step per five minutes.
void SweepTest::wholeSweep_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("random");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("newHour");
    QTest::addColumn<int>("newMinute");

    // From 14:37. Interval 15, random 100: distance 120, 2:37 + 115 = 4:32, last step 4:37 -> 4:30.
    QTest::newRow("15") << 15 << 100 << 24 << 4 << 30;
    // Interval 60, random 389: distance 420, 2:37 + 415 = 9:32, last step 9:37 -> 10:00.
    QTest::newRow("60") << 60 << 389 << 84 << 10 << 0;
    // Interval 5, random 0: distance 5, one step to 14:42 rounded to 2:40.
    QTest::newRow("5, one step") << 5 << 0 << 1 << 2 << 40;
}

void SweepTest::wholeSweep()
{
    QFETCH(int, interval);
    QFETCH(int, random);
    QFETCH(int, steps);
    QFETCH(int, newHour);
    QFETCH(int, newMinute);

    Sweep sweep{14, 37, kv::sweepDistance(random, interval)};
    int taken = 1;
    while (!sweep.step(interval)) {
        QVERIFY(sweep.hour >= 1 && sweep.hour <= 12);
        ++taken;
    }
    QCOMPARE(taken, steps);
    QCOMPARE(sweep.hour, newHour);
    QCOMPARE(sweep.minute, newMinute);
}

QTEST_APPLESS_MAIN(SweepTest)
#include "tst_sweep.moc"
