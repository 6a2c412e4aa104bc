/*
 * Checks the day-time conversions: dayFraction turns an hour and minute into a fraction of a day,
 * and clockTime takes a fraction apart into hour, minute and second. dayMinutes gives minutes
 * since midnight from either form, and sameOnDial tells whether two minute counts read the same on
 * a 12-hour dial. Hours and minutes out of range wrap into one day in both directions.
 */
#include "clock/DayTime.h"

#include <QTest>

#include <cmath>

using kv::ClockTime;

class DayTimeTest : public QObject
{
    Q_OBJECT

private slots:
    void everyMinuteRoundTrips();
    void takenApart_data();
    void takenApart();
    void dayMinutes_data();
    void dayMinutes();
    void sameOnDial_data();
    void sameOnDial();
};

// All 1440 minutes must come back with second 0, so floating-point error in the fraction may not
// turn a minute into the previous one's 59th second.
void DayTimeTest::everyMinuteRoundTrips()
{
    for (int hour = 0; hour < 24; ++hour)
        for (int minute = 0; minute < 60; ++minute)
            QCOMPARE(kv::clockTime(kv::dayFraction(hour, minute)), (ClockTime{hour, minute, 0}));
}

void DayTimeTest::takenApart_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");

    QTest::newRow("noon") << 0.5 << 12 << 0 << 0;
    QTest::newRow("12:15") << kv::dayFraction(12, 15) << 12 << 15 << 0;
    QTest::newRow("24:00 reads as 0:00") << kv::dayFraction(24, 0) << 0 << 0 << 0;
    QTest::newRow("24:05 reads as 0:05") << kv::dayFraction(24, 5) << 0 << 5 << 0;
    QTest::newRow("minute 65 is the next hour") << kv::dayFraction(3, 65) << 4 << 5 << 0;
    QTest::newRow("below 0 counts back from 24:00") << kv::dayFraction(0, -5) << 23 << 55 << 0;
    QTest::newRow("3:00 minus 15 minutes") << kv::dayFraction(3, -15) << 2 << 45 << 0;
    QTest::newRow("live time with seconds") << (13 * 3600 + 59 * 60 + 58) / 86400.0 << 13 << 59 << 58;
    // One step below the fraction for 23:00 must still read 23:00:00, so clockTime cannot simply
    // truncate to whole seconds.
    QTest::newRow("a hair before 23:00") << std::nextafter(kv::dayFraction(23, 0), 0.0) << 23 << 0 << 0;
}

void DayTimeTest::takenApart()
{
    QFETCH(double, fraction);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    QCOMPARE(kv::clockTime(fraction), (ClockTime{hour, minute, second}));
}

void DayTimeTest::dayMinutes_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("minutes");
    QTest::newRow("0:00") << 0 << 0 << 0;
    QTest::newRow("23:59") << 23 << 59 << 1439;
    QTest::newRow("24:05 is 0:05") << 24 << 5 << 5;
    QTest::newRow("0:-5 is 23:55") << 0 << -5 << 1435;
    QTest::newRow("hour -1 is 23") << -1 << 15 << 1395;
    QTest::newRow("25:00 is 1:00") << 25 << 0 << 60;
}

// Both overloads must give the same count, the integer one and the one reading dayFraction's
// result; hour -1 and minute 15 wrap to 23:15, 1395.
void DayTimeTest::dayMinutes()
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    QTEST(kv::dayMinutes(hour, minute), "minutes");
    QTEST(kv::dayMinutes(kv::dayFraction(hour, minute)), "minutes");
}

void DayTimeTest::sameOnDial_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("15:20 and 3:20") << 15 * 60 + 20 << 3 * 60 + 20 << true;
    QTest::newRow("0:00 and 12:00") << 0 << 720 << true;
    QTest::newRow("23:55 and 11:55") << 1435 << 715 << true;
    QTest::newRow("0:00 and 0:05") << 0 << 5 << false;
    QTest::newRow("13:00 and 2:00") << 780 << 120 << false;
    QTest::newRow("12:15 and 12:15") << 735 << 735 << true;
}

// Called both ways round to require symmetry; 0 and 720 lie 12 hours apart and match, 780 and 120
// lie 11 hours apart and do not.
void DayTimeTest::sameOnDial()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QTEST(kv::sameOnDial(a, b), "same");
    QTEST(kv::sameOnDial(b, a), "same");
}

QTEST_APPLESS_MAIN(DayTimeTest)
#include "tst_daytime.moc"
