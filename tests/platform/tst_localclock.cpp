/*
 * Checks that LocalClock's reading is the wall time Qt itself reports for the current instant,
 * under zones given as POSIX TZ rule strings. Each row sets TZ and calls tzset() so the C library
 * and Qt both use that zone. The clock is then read between two UTC timestamps. TZ is restored
 * before any check runs, so a failing row leaves the process zone as it was.
 */
#include "platform/LocalClock.h"

#include <QTest>

#include <ctime>

class TestLocalClock : public QObject {
    Q_OBJECT
private slots:
    void wallTimeAsQtHasIt_data();
    void wallTimeAsQtHasIt();
};

void TestLocalClock::wallTimeAsQtHasIt_data()
{
    // Zones written out as rules, so that the test needs no time-zone files.
    QTest::addColumn<QByteArray>("zone");
    // Offsets are fixed for the first three rows; the summer-time row can be either one, depending
    // on the date the test runs.
    QTest::addColumn<int>("offset"); // seconds ahead of UTC; -1: summer or winter, whichever it is
    QTest::newRow("UTC") << QByteArray("UTC0") << 0;
    // In POSIX rules the sign is inverted, so "-5:30" means 5 h 30 min ahead: 5 × 3600 + 1800 =
    // 19800 seconds.
    QTest::newRow("half an hour ahead") << QByteArray("IST-5:30") << 5 * 3600 + 1800;
    QTest::newRow("behind UTC") << QByteArray("NST3:30") << -(3 * 3600 + 1800);
    // CET is one hour ahead in winter and CEST two in summer, which is why the check accepts 3600
    // or 7200.
    QTest::newRow("with summer time") << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3") << -1;
}

void TestLocalClock::wallTimeAsQtHasIt()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, offset);
    const QByteArray before = qgetenv("TZ");
    qputenv("TZ", zone);
    // tzset() makes the C library reread TZ, so local time follows the new zone at once.
    tzset();

    LocalClock clock;
    // The two UTC readings bracket the clock's reading, so it must fall between them.
    const qint64 from = QDateTime::currentMSecsSinceEpoch();
    const QDateTime now = clock();
    const qint64 to = QDateTime::currentMSecsSinceEpoch();
    // This is the same instant converted by Qt's own local-time rules, used as the reference wall
    // time.
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(now.toMSecsSinceEpoch(), Qt::LocalTime);

    // Restoring here, before the checks, matters because a failing QCOMPARE returns at once and
    // would skip any restore placed after it.
    qputenv("TZ", before);
    tzset();
    QVERIFY(now.toMSecsSinceEpoch() >= from && now.toMSecsSinceEpoch() <= to);
    QCOMPARE(now.date(), local.date());
    QCOMPARE(now.time(), local.time());
    if (offset != -1)
        QCOMPARE(now.offsetFromUtc(), offset);
    else
        QVERIFY(now.offsetFromUtc() == 3600 || now.offsetFromUtc() == 7200);
}

QTEST_GUILESS_MAIN(TestLocalClock)
#include "tst_localclock.moc"
