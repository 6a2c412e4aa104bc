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
};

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

QTEST_APPLESS_MAIN(DayTimeTest)
#include "tst_daytime.moc"
