/*
 * Data-driven tests for the clock's sweep arithmetic. clockInterval checks a stored interval,
 * sweepDistance turns a random draw into a sweep length, Sweep and DaySweep move the hands five
 * minutes per step until a last step lands on the interval, movingDistance redraws until a sweep
 * would really move, and moveHands shifts a time of day. Each _data slot fills a table, and its
 * partner slot runs once per row, fetching that row and comparing. Times of day are minutes since
 * midnight, built with at() and printed with hhmm().
 */
#include "clock/Sweep.h"

#include <QTest>

using kv::Sweep;

// Needed so LastStep can be a QTest column type in addColumn and QFETCH.
Q_DECLARE_METATYPE(kv::LastStep)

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
    void dayStep_data();
    void dayStep();
    void daySweepCrossesMidnight_data();
    void daySweepCrossesMidnight();
    void movingDistance_data();
    void movingDistance();
    void moveHands_data();
    void moveHands();
};

namespace {

using kv::DaySweep;
using kv::LastStep;

// Minutes since midnight, for example at(23, 55) is 1435.
int at(int hour, int minute) { return hour * 60 + minute; }

// Prints minutes as zero-padded HH:MM without wrapping. Rows that expect "00:00" or "23:10"
// therefore also check that DaySweep keeps its minutes inside one day.
QString hhmm(int minutes) { return QString::asprintf("%02d:%02d", minutes / 60, minutes % 60); }

} // namespace

// Only 5, 15, 30 and 60 come back unchanged. Every other stored value falls back to 5, including
// 0, negatives, values between the valid ones and values past 60.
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
    // A step is the last one when remaining is five or less. It moves by remaining and then rounds
    // the minute to the interval, with ties to even. Any other step moves five minutes.
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<int>("newHour");
    QTest::addColumn<int>("newMinute");
    QTest::addColumn<bool>("last");

    // The hour runs on a 12-hour face: 12:55 moves on to 1:00, and a live hour of 15 becomes 3. A
    // starting hour of 0 is left as 0.
    QTest::newRow("five minutes on") << 5 << 3 << 10 << 30 << 3 << 15 << false;
    QTest::newRow("over the hour") << 5 << 3 << 57 << 10 << 4 << 2 << false;
    QTest::newRow("12:55 goes on at 1:00") << 5 << 12 << 55 << 10 << 1 << 0 << false;
    QTest::newRow("live hour 15 becomes 3") << 15 << 15 << 7 << 20 << 3 << 12 << false;
    QTest::newRow("hour 0 stays") << 5 << 0 << 10 << 10 << 0 << 15 << false;
    QTest::newRow("last step, on the interval") << 5 << 3 << 50 << 5 << 3 << 55 << true;
    QTest::newRow("last step of under five") << 5 << 3 << 50 << 3 << 3 << 55 << true;
    // 3:40 plus 5 is 3:45, which is 1.5 half-hours. That rounds to 2, giving 4:00.
    QTest::newRow("30: 45 rounds to the next hour") << 30 << 3 << 40 << 5 << 4 << 0 << true;
    QTest::newRow("60: 30 rounds back to the hour") << 60 << 3 << 25 << 5 << 3 << 0 << true;
    // 10:20 plus 3 is 10:23, which is 7 from 10:30 and 8 from 10:15, so it rounds to 10:30.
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

    // The aggregate order is hour, minute, remaining.
    Sweep sweep{hour, minute, remaining};
    QCOMPARE(sweep.step(interval), last);
    QCOMPARE(sweep.hour, newHour);
    QCOMPARE(sweep.minute, newMinute);
    // A step that is not the last takes five off remaining, and the last step leaves it at 0.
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

    // The count starts at 1 because the call that returns true is a step as well. With distance
    // 120 there are 23 steps of five, then a last one: 24 in all.
    Sweep sweep{14, 37, kv::sweepDistance(random, interval)};
    int taken = 1;
    while (!sweep.step(interval)) {
        // Even from the live hour 14, every shown hour stays on the face from 1 to 12.
        QVERIFY(sweep.hour >= 1 && sweep.hour <= 12);
        ++taken;
    }
    QCOMPARE(taken, steps);
    QCOMPARE(sweep.hour, newHour);
    QCOMPARE(sweep.minute, newMinute);
}

// One step over the time of day, for the digital display and the small clocks
// (last step at five minutes or less) and the settable clock's display (at one
// interval or less).
void SweepTest::dayStep_data()
{
    // WithinFive ends a sweep at five minutes or less remaining, and WithinInterval ends it at one
    // interval or less. A negative remaining is applied at once as the last step, wrapping the day
    // as needed.
    QTest::addColumn<LastStep>("rule");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("last");

    const LastStep five = LastStep::WithinFive, within = LastStep::WithinInterval;
    QTest::newRow("five on") << five << 15 << at(10, 0) << 30 << "10:05" << 25 << false;
    QTest::newRow("23:55 on to midnight") << five << 5 << at(23, 55) << 10 << "00:00" << 5 << false;
    QTest::newRow("last at midnight, 60") << five << 60 << at(23, 55) << 5 << "00:00" << 0 << true;
    QTest::newRow("30: 15 back to the hour") << five << 30 << at(3, 10) << 5 << "03:00" << 0 << true;
    QTest::newRow("30: 45 on to the hour") << five << 30 << at(3, 40) << 5 << "04:00" << 0 << true;
    QTest::newRow("60: under half back") << five << 60 << at(3, 15) << 5 << "03:00" << 0 << true;
    QTest::newRow("below 0, at once") << five << 5 << at(0, 10) << -60 << "23:10" << 0 << true;
    // 3:00 minus 15 is 2:45, which is 5.5 half-hours. That rounds to 6, giving 3:00.
    QTest::newRow("below 0 to a half, 30") << five << 30 << at(3, 0) << -15 << "03:00" << 0 << true;
    QTest::newRow("below 0 across midnight, 60") << five << 60 << at(0, 0) << -120 << "22:00" << 0 << true;
    QTest::newRow("interval 0 as 5") << five << 0 << at(7, 30) << 3 << "07:35" << 0 << true;
    QTest::newRow("within 15: 37 to the half") << within << 15 << at(10, 25) << 12 << "10:30" << 0 << true;
    // 17 is more than 15, so this step still moves five and leaves 12.
    QTest::newRow("within 15: still five on") << within << 15 << at(10, 20) << 17 << "10:25" << 12 << false;
    QTest::newRow("within 60 over midnight") << within << 60 << at(23, 45) << 40 << "00:00" << 0 << true;
    // 10:00 plus 30 is half an hour, which rounds to the even count of 0 hours, so the hands stay
    // at 10:00.
    QTest::newRow("within 60: a half stays") << within << 60 << at(10, 0) << 30 << "10:00" << 0 << true;
    QTest::newRow("within 5: distance 0") << within << 5 << at(12, 0) << 0 << "12:00" << 0 << true;
    // 7 is more than 5, so this is only a five-minute step into the next day, and 2 minutes are
    // left.
    QTest::newRow("within 5: 7 over midnight") << within << 5 << at(23, 55) << 7 << "00:00" << 2 << false;
}

void SweepTest::dayStep()
{
    QFETCH(LastStep, rule);
    QFETCH(int, interval);
    QFETCH(int, start);
    QFETCH(int, remaining);
    QFETCH(int, left);
    QFETCH(bool, last);

    DaySweep sweep{start, remaining, rule};
    // end() is read before stepping. The comparison on the last step checks that it predicts where
    // the sweep lands.
    const int end = sweep.end(interval);
    QCOMPARE(sweep.step(interval), last);
    QTEST(hhmm(sweep.minutes), "shown");
    QCOMPARE(sweep.remaining, left);
    if (last)
        QCOMPARE(sweep.minutes, end);
}

// Whole sweeps: every time shown on the way, midnight passed as 00:00.
void SweepTest::daySweepCrossesMidnight_data()
{
    QTest::addColumn<LastStep>("rule");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("distance");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("digital, 5") << LastStep::WithinFive << 5 << at(23, 50) << 25
                                << QStringList{"23:55", "00:00", "00:05", "00:10", "00:15"};
    // 120 minutes at 60 makes 23 steps of five to 00:55, then a last step of five to 01:00.
    QTest::newRow("digital, 60 ends on 1:00") << LastStep::WithinFive << 60 << at(23, 0) << 120
                                              << QStringList{"23:05", "23:10", "23:15", "23:20", "23:25",
                                                             "23:30", "23:35", "23:40", "23:45", "23:50",
                                                             "23:55", "00:00", "00:05", "00:10", "00:15",
                                                             "00:20", "00:25", "00:30", "00:35", "00:40",
                                                             "00:45", "00:50", "00:55", "01:00"};
    QTest::newRow("digital, 60 back to the hour") << LastStep::WithinFive << 60 << at(3, 0) << 20
                                                  << QStringList{"03:05", "03:10", "03:15", "03:00"};
    // Steps continue while more than 15 remain: 37, 32, 27, 22, 17 and 12 are left after each.
    // From 00:15 the last 12 minutes reach 00:27, which rounds to 00:30.
    QTest::newRow("settable, 15 from 23:50") << LastStep::WithinInterval << 15 << at(23, 50) << 37
                                             << QStringList{"23:55", "00:00", "00:05", "00:10", "00:15", "00:30"};
    QTest::newRow("settable, 30 over midnight") << LastStep::WithinInterval << 30 << at(23, 40) << 29
                                                << QStringList{"00:00"};
}

void SweepTest::daySweepCrossesMidnight()
{
    QFETCH(LastStep, rule);
    QFETCH(int, interval);
    QFETCH(int, start);
    QFETCH(int, distance);

    DaySweep sweep{start, distance, rule};
    QStringList shown;
    bool last = false;
    // The 200 cap stops a sweep that never reports its last step. Such a sweep then fails on the
    // comparison instead of looping for ever.
    while (!last && shown.size() < 200) {
        last = sweep.step(interval);
        shown.append(hhmm(sweep.minutes));
    }
    QTEST(shown, "shown");
}

void SweepTest::movingDistance_data()
{
    QTest::addColumn<LastStep>("rule");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("drawn");

    // The rows show each draw used as the distance as it is. A new draw is made whenever the sweep
    // would end where it started, and after 100 draws that all stay, the result is one interval.
    QTest::newRow("first moves") << LastStep::WithinFive << 5 << at(3, 0) << QList<int>{5} << 5 << 1;
    // From 3:00 at 60, 20 ends at 3:20 and 25 at 3:25, and both round back to 3:00. 40 ends at
    // 3:40, which rounds to 4:00.
    QTest::newRow("60: 20 and 25 stay") << LastStep::WithinFive << 60 << at(3, 0) << QList<int>{20, 25, 40} << 40
                                        << 3;
    QTest::newRow("settable: 0 and 30 stay") << LastStep::WithinInterval << 60 << at(23, 0) << QList<int>{0, 30, 31}
                                             << 31 << 3;
    QTest::newRow("all stay: one interval") << LastStep::WithinInterval << 15 << at(9, 45) << QList<int>{0} << 15
                                            << 100;
}

void SweepTest::movingDistance()
{
    QFETCH(LastStep, rule);
    QFETCH(int, interval);
    QFETCH(int, start);
    QFETCH(QList<int>, draws);
    QFETCH(int, distance);

    int drawn = 0;
    // The lambda hands out the draws in order and keeps repeating the last one once they run out.
    // drawn counts every call.
    const int got = kv::movingDistance(start, interval, rule, [&] { return draws[std::min<qsizetype>(drawn++, draws.size() - 1)]; });
    QCOMPARE(got, distance);
    QTEST(drawn, "drawn");
    // Whatever distance comes back must end the sweep away from the start.
    QVERIFY((DaySweep{start, got, rule}.end(interval)) != start);
}

void SweepTest::moveHands_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("shown");
    // Changes wrap across midnight both ways.
    QTest::newRow("- - at 0:15") << at(0, 15) << -60 << "23:15";
    QTest::newRow("- at 0:00") << at(0, 0) << -5 << "23:55";
    QTest::newRow("+ + at 23:45") << at(23, 45) << 60 << "00:45";
    QTest::newRow("+ at 23:55") << at(23, 55) << 5 << "00:00";
    QTest::newRow("+ at 12:15") << at(12, 15) << 5 << "12:20";
    QTest::newRow("- - at 12:15") << at(12, 15) << -60 << "11:15";
    // A start off the five-minute grid still ends on it: 10:32 plus 5 is expected as 10:35.
    QTest::newRow("off the grid rounds to five") << at(10, 32) << 5 << "10:35";
}

void SweepTest::moveHands()
{
    QFETCH(int, start);
    QFETCH(int, change);
    QTEST(hhmm(kv::moveHands(start, change)), "shown");
}

// Builds a main without an application object, which runs every private slot in turn.
QTEST_APPLESS_MAIN(SweepTest)
#include "tst_sweep.moc"
