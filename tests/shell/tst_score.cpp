#include "shell/Score.h"

#include <QTest>

// The score box of the counting windows, with each window's own wording.
class TestScore : public QObject {
    Q_OBJECT

private slots:
    void start_data();
    void start();
    void shown_data();
    void shown();
    void barStaysInItsPanel();
};

namespace {

// The wording each window passes in, exactly as the window writes it.
score::Style arithmetic1()
{
    return {QStringLiteral("Score: 0 (ant)"), QStringLiteral("Ant. oppg.: 0"),
            QStringLiteral("Score:"), QStringLiteral(" (ant)"),
            QStringLiteral("Score:"), QStringLiteral("%"),
            QStringLiteral("Ant. oppg.: "), score::Style::Division::Round, 0};
}

score::Style arithmetic2()
{
    return {QStringLiteral("Score: 0"), QStringLiteral("Oppgaver: 0"),
            QStringLiteral("Score:"), QStringLiteral(" (ant)"),
            QStringLiteral("Score: "), QStringLiteral("%"),
            QStringLiteral("Oppgaver: "), score::Style::Division::Round, 0};
}

score::Style wordTest()
{
    return {QStringLiteral("Score: 0"), QStringLiteral("Ant. oppgaver: 0"),
            QStringLiteral("Score: "), QStringLiteral(" (ant.)"),
            QStringLiteral("Score: "), QStringLiteral(" %"),
            QStringLiteral("Ant. oppgaver: "), score::Style::Division::Truncate, 4};
}

} // namespace

Q_DECLARE_METATYPE(score::Style)

void TestScore::start_data()
{
    QTest::addColumn<score::Style>("style");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("tasks");
    QTest::newRow("arithmetic 1") << arithmetic1() << "Score: 0 (ant)" << "Ant. oppg.: 0";
    QTest::newRow("arithmetic 2") << arithmetic2() << "Score: 0" << "Oppgaver: 0";
    QTest::newRow("word test") << wordTest() << "Score: 0" << "Ant. oppgaver: 0";
}

void TestScore::start()
{
    QFETCH(score::Style, style);
    QFETCH(QString, score);
    QFETCH(QString, tasks);
    QCOMPARE(score::start(style), (score::Shown{score, tasks, 0}));
}

void TestScore::shown_data()
{
    QTest::addColumn<score::Style>("style");
    QTest::addColumn<int>("tasks");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("taskText");
    QTest::addColumn<int>("bar");

    // A count up to nine tasks, the bar in tenths of the panel.
    QTest::newRow("1: first sum right") << arithmetic1() << 1 << 1 << 200 << "Score:1 (ant)" << "Ant. oppg.: 1" << 20;
    QTest::newRow("1: nine sums") << arithmetic1() << 9 << 6 << 200 << "Score:6 (ant)" << "Ant. oppg.: 9" << 120;
    // round(101 × 5 / 10) = round(50.5) = 50: halves go to even.
    QTest::newRow("1: bar half to even") << arithmetic1() << 7 << 5 << 101 << "Score:5 (ant)" << "Ant. oppg.: 7" << 50;
    // A percentage from the tenth on, with no blank after the colon.
    QTest::newRow("1: tenth sum") << arithmetic1() << 10 << 7 << 200 << "Score:70%" << "Ant. oppg.: 10" << 140;
    QTest::newRow("1: 2.5 % to 2") << arithmetic1() << 40 << 1 << 200 << "Score:2%" << "Ant. oppg.: 40" << 5;
    QTest::newRow("1: 7.5 % to 8") << arithmetic1() << 40 << 3 << 200 << "Score:8%" << "Ant. oppg.: 40" << 15;
    QTest::newRow("1: 7 of 12 rounds up") << arithmetic1() << 12 << 7 << 120 << "Score:58%" << "Ant. oppg.: 12" << 70;

    QTest::newRow("2: count") << arithmetic2() << 3 << 2 << 150 << "Score:2 (ant)" << "Oppgaver: 3" << 30;
    // Arithmetic 2 puts a blank before the percentage, not before the count.
    QTest::newRow("2: percentage") << arithmetic2() << 12 << 7 << 120 << "Score: 58%" << "Oppgaver: 12" << 70;
    QTest::newRow("2: all right") << arithmetic2() << 25 << 25 << 173 << "Score: 100%" << "Oppgaver: 25" << 173;
    QTest::newRow("2: none right") << arithmetic2() << 11 << 0 << 173 << "Score: 0%" << "Oppgaver: 11" << 0;

    // The word test divides by truncating and keeps 4 pixels of its panel free.
    QTest::newRow("word: nine, six right") << wordTest() << 9 << 6 << 204 << "Score: 6 (ant.)" << "Ant. oppgaver: 9" << 120;
    QTest::newRow("word: ten, seven right") << wordTest() << 10 << 7 << 204 << "Score: 70 %" << "Ant. oppgaver: 10" << 140;
    QTest::newRow("word: 700 div 12") << wordTest() << 12 << 7 << 104 << "Score: 58 %" << "Ant. oppgaver: 12" << 58;
    QTest::newRow("word: panel under the inset") << wordTest() << 3 << 1 << 2 << "Score: 1 (ant.)" << "Ant. oppgaver: 3" << 0;
}

void TestScore::shown()
{
    QFETCH(score::Style, style);
    QFETCH(int, tasks);
    QFETCH(int, right);
    QFETCH(int, panel);
    QFETCH(QString, score);
    QFETCH(QString, taskText);
    QFETCH(int, bar);
    QCOMPARE(score::shown(style, tasks, right, panel), (score::Shown{score, taskText, bar}));
}

// For every count of tasks and right answers the bar stays inside its panel
// and grows with every right answer; the counter counts each task once.
void TestScore::barStaysInItsPanel()
{
    for (const score::Style &style : {arithmetic1(), arithmetic2(), wordTest()}) {
        for (int tasks = 0; tasks <= 60; ++tasks) {
            int last = -1;
            for (int right = 0; right <= tasks; ++right) {
                const int bar = score::shown(style, tasks, right, 173).barWidth;
                QVERIFY2(bar >= 0 && bar <= 173 - style.barInset,
                         qPrintable(QStringLiteral("%1 of %2: %3").arg(right).arg(tasks).arg(bar)));
                QVERIFY(bar >= last);
                last = bar;
            }
        }
    }
    score::Counter counter;
    for (bool right : {true, false, true})
        counter.count(right);
    QCOMPARE(counter.tasks(), 3);
    QCOMPARE(counter.right(), 2);
    counter.reset();
    QCOMPARE(counter.tasks() + counter.right(), 0);
}

QTEST_APPLESS_MAIN(TestScore)
#include "tst_score.moc"
