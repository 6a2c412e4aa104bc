/*
 * Checks kv::timePhrase, which builds the clock text for an hour and minute, and kv::spokenTime,
 * which picks the minute and hour recordings. The tables fix the phrase for every five-minute
 * step, the hour word for hours 0 to 24, and the rule that the hour moves on from minute 16. One
 * loop checks that, for every hour and step, the text and the recording name the same hour. Hours
 * outside 0 to 24 are checked to give a placeholder word.
 */
#include "clock/TimePhrase.h"

#include <QTest>

using kv::SpokenTime;

class TimePhraseTest : public QObject
{
    Q_OBJECT

private slots:
    void minutePart_data();
    void minutePart();
    void hourNamed_data();
    void hourNamed();
    void phraseAndSoundAgree();
    void unknownHour();
};

// Every minute step at 3 o'clock: the minute part, and the hour that changes at minute 16.
void TimePhraseTest::minutePart_data()
{
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<int>("hourFile");

    // From minute 20 the phrase counts toward half past the next hour, so the hour file changes
    // along with the word.
    const struct { int minute; const char *phrase; int hourFile; } rows[] = {
        {0, "KLOKKA ER TRE", 3},
        {5, "KLOKKA ER FEM OVER TRE", 3},
        {10, "KLOKKA ER TI OVER TRE", 3},
        {15, "KLOKKA ER KVART OVER TRE", 3},
        {20, "KLOKKA ER TI PÅ HALV FIRE", 4},
        {25, "KLOKKA ER FEM PÅ HALV FIRE", 4},
        {30, "KLOKKA ER HALV FIRE", 4},
        {35, "KLOKKA ER FEM OVER HALV FIRE", 4},
        {40, "KLOKKA ER TI OVER HALV FIRE", 4},
        {45, "KLOKKA ER KVART PÅ FIRE", 4},
        {50, "KLOKKA ER TI PÅ FIRE", 4},
        {55, "KLOKKA ER FEM PÅ FIRE", 4},
        // Off the five-minute steps there is no minute part; the hour still moves on at 16.
        {7, "KLOKKA ER TRE", 3},
        {16, "KLOKKA ER FIRE", 4},
        {59, "KLOKKA ER FIRE", 4},
    };
    for (const auto &row : rows)
        QTest::addRow("3:%02d", row.minute) << row.minute << QString::fromUtf8(row.phrase) << row.hourFile;
}

void TimePhraseTest::minutePart()
{
    QFETCH(int, minute);
    QFETCH(QString, phrase);
    QFETCH(int, hourFile);
    QCOMPARE(kv::timePhrase(3, minute), phrase);
    // The expected minute file is the minute as given, even off the five-minute grid, such as 7.
    QCOMPARE(kv::spokenTime(3, minute), (SpokenTime{minute, hourFile}));
}

// The hour word and the hour file for every hour the clock windows hold, 0-24.
void TimePhraseTest::hourNamed_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<int>("hourFile");

    // Hours 0, 12 and 24 all name TOLV with hour file 12, and 13 and 15 fold onto 1 and 3.
    const struct { int hour; int minute; const char *phrase; int hourFile; } rows[] = {
        {0, 0, "KLOKKA ER TOLV", 12},
        {0, 10, "KLOKKA ER TI OVER TOLV", 12},
        {0, 20, "KLOKKA ER TI PÅ HALV ETT", 1},
        {1, 0, "KLOKKA ER ETT", 1},
        {2, 15, "KLOKKA ER KVART OVER TO", 2},
        {3, 20, "KLOKKA ER TI PÅ HALV FIRE", 4},
        {4, 50, "KLOKKA ER TI PÅ FEM", 5},
        {5, 55, "KLOKKA ER FEM PÅ SEKS", 6},
        {6, 30, "KLOKKA ER HALV SYV", 7},
        {7, 45, "KLOKKA ER KVART PÅ ÅTTE", 8},
        {8, 40, "KLOKKA ER TI OVER HALV NI", 9},
        {9, 25, "KLOKKA ER FEM PÅ HALV TI", 10},
        {10, 35, "KLOKKA ER FEM OVER HALV ELLEVE", 11},
        {11, 0, "KLOKKA ER ELLEVE", 11},
        {11, 45, "KLOKKA ER KVART PÅ TOLV", 12},
        {12, 0, "KLOKKA ER TOLV", 12},
        {12, 15, "KLOKKA ER KVART OVER TOLV", 12},
        {12, 20, "KLOKKA ER TI PÅ HALV ETT", 1},
        {12, 45, "KLOKKA ER KVART PÅ ETT", 1},
        {13, 5, "KLOKKA ER FEM OVER ETT", 1},
        {15, 20, "KLOKKA ER TI PÅ HALV FIRE", 4},
        {18, 0, "KLOKKA ER SEKS", 6},
        {23, 10, "KLOKKA ER TI OVER ELLEVE", 11},
        {23, 20, "KLOKKA ER TI PÅ HALV TOLV", 12},
        {24, 0, "KLOKKA ER TOLV", 12},
        {24, 20, "KLOKKA ER TI PÅ HALV ETT", 1},
    };
    for (const auto &row : rows)
        QTest::addRow("%d:%02d", row.hour, row.minute)
            << row.hour << row.minute << QString::fromUtf8(row.phrase) << row.hourFile;
}

void TimePhraseTest::hourNamed()
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(QString, phrase);
    QFETCH(int, hourFile);
    QCOMPARE(kv::timePhrase(hour, minute), phrase);
    QCOMPARE(kv::spokenTime(hour, minute), (SpokenTime{minute, hourFile}));
}

// Whatever the hour 0-24 and the minute step, the recording says the hour the text names.
void TimePhraseTest::phraseAndSoundAgree()
{
    // Index hourFile - 1 gives the word for hour files 1 to 12.
    const QStringList words = {"ETT", "TO", "TRE", "FIRE", "FEM", "SEKS",
                               "SYV", "ÅTTE", "NI", "TI", "ELLEVE", "TOLV"};
    for (int hour = 0; hour <= 24; ++hour) {
        for (int minute = 0; minute < 60; minute += 5) {
            const SpokenTime spoken = kv::spokenTime(hour, minute);
            // This bound is checked first so the index into words below stays in range.
            QVERIFY2(spoken.hourFile >= 1 && spoken.hourFile <= 12, qPrintable(QString::number(hour)));
            QCOMPARE(spoken.minuteFile, minute);
            const QString phrase = kv::timePhrase(hour, minute);
            // The leading blank stops a match on the end of a longer word, such as TO at the end
            // of a word ending in TO.
            QVERIFY2(phrase.endsWith(u' ' + words[spoken.hourFile - 1]),
                     qPrintable(QStringLiteral("%1:%2 %3").arg(hour).arg(minute).arg(phrase)));
        }
    }
}

void TimePhraseTest::unknownHour()
{
    QCOMPARE(kv::timePhrase(-1, 0), QStringLiteral("KLOKKA ER ???"));
    QCOMPARE(kv::timePhrase(25, 30), QStringLiteral("KLOKKA ER HALV ???"));
}

QTEST_APPLESS_MAIN(TimePhraseTest)
#include "tst_timephrase.moc"
