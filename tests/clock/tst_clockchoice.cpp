#include "clock/ClockChoice.h"
#include "clock/Sweep.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

// Tasks of "choose the right clock", drawn over many seeds from times around
// the day, for every interval.
class ClockChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void everyTaskCanBeAnswered_data();
    void everyTaskCanBeAnswered();
};

void ClockChoiceTest::everyTaskCanBeAnswered_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("start");
    for (int interval : {5, 15, 30, 60})
        // Midnight, a whole hour, a half hour where the halves round apart,
        // and a time off the interval (the interval was changed).
        for (int start : {0, 3 * 60, 11 * 60 + 30, 23 * 60 + 55, 10 * 60 + 25})
            QTest::addRow("%d from %02d:%02d", interval, start / 60, start % 60) << interval << start;
}

void ClockChoiceTest::everyTaskCanBeAnswered()
{
    QFETCH(int, interval);
    QFETCH(int, start);
    const int n = qRound(240.0 / interval);
    QSet<int> rights, offsets;
    for (quint32 seed = 1; seed <= 1000; ++seed) {
        QRandomGenerator generator(seed);
        const kv::ChoiceTask task = kv::drawChoiceTask(start, interval, [&](int k) { return int(generator.bounded(k)); });
        const auto where = [&] { return QString("seed %1").arg(seed); };

        const int d0 = task.digitalDistance;
        QVERIFY2(d0 >= 5 && d0 <= 365 && d0 % 5 == 0, qPrintable(where()));
        QVERIFY(task.right >= 0 && task.right <= 2);
        rights.insert(task.right);
        QCOMPARE(task.distances[size_t(task.right)], d0);

        const int digitalEnd = kv::DaySweep{start, d0}.end(interval);
        QVERIFY2(digitalEnd != start, qPrintable(where()));
        for (size_t k = 0; k < 3; ++k)
            QCOMPARE(task.ends[k], (kv::DaySweep{start, task.distances[k]}).end(interval));
        QCOMPARE(task.ends[size_t(task.right)], digitalEnd);
        QVERIFY2(task.ends[0] != task.ends[1] && task.ends[0] != task.ends[2] && task.ends[1] != task.ends[2],
                 qPrintable(where()));

        for (size_t k = 0; k < 3; ++k) {
            if (int(k) == task.right)
                continue;
            const int offset = task.distances[k] - d0;
            QVERIFY2(offset != 0 && offset % interval == 0, qPrintable(where()));
            QVERIFY(offset >= -n / 2 * interval && offset <= (n - 1 - n / 2) * interval);
            offsets.insert(offset);
        }
    }
    QCOMPARE(rights.size(), 3);
    // Every offset the rule allows turns up (at interval 60: -120, -60 and +60).
    QCOMPARE(offsets.size(), n - 1);
}

QTEST_APPLESS_MAIN(ClockChoiceTest)
#include "tst_clockchoice.moc"
