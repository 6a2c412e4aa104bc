// A pupil hammering every window: each of the sixteen exercise windows is
// opened through the main menu and driven by a seeded stream of random
// clicks, keys and timer ticks, settings panel and print frame included.
// Under the sanitizers, any memory error or undefined behaviour ends the run;
// besides that, no modal box may be left open and the windows must take
// every event.
//
//   KVISTUM_MONKEY_SEED=N      replay a run (the seed is printed at the start
//                              and in every failure)
//   KVISTUM_MONKEY_SECONDS=S   run S seconds in all instead of a fixed number
//                              of events per window (bench/monkey-long.sh)

#include "Monkey.h"

#include "shell/Tasks.h"

#include <QFileInfo>
#include <QTest>

class TestMonkey : public QObject {
    Q_OBJECT

private slots:
    void everyWindowSurvivesAPupil();
};

void TestMonkey::everyWindowSurvivesAPupil()
{
    const quint32 seed = qEnvironmentVariableIsSet("KVISTUM_MONKEY_SEED")
                             ? quint32(qEnvironmentVariableIntValue("KVISTUM_MONKEY_SEED"))
                             : 20261214u;
    const int seconds = qEnvironmentVariableIntValue("KVISTUM_MONKEY_SECONDS");
    qInfo("monkey seed %u%s", seed, seconds ? qPrintable(QStringLiteral(", %1 s").arg(seconds)) : "");

    Program program;
    const QString content = QStringLiteral(DEFAULT_CONTENT);
    if (!content.isEmpty() && QFileInfo(content).isDir())
        copyContent(content, program);

    Monkey monkey(program, seed);
    monkey.startClock();
    QList<int> tags;
    for (int theme = 0; theme < tasks::themeCount; ++theme)
        for (int index = 0; index < tasks::tasksPerTheme; ++index)
            tags.append(tasks::tag(theme, index));
    // A fixed number of events per window in the test run; for a long run,
    // five seconds a window, round after round, until the time is up.
    const qint64 total = qint64(seconds) * 1000;
    do {
        for (int tag : tags) {
            const qint64 deadline = seconds ? std::min(total, monkey.elapsed() + 5000) : 0;
            const QString failure = monkey.drive(tag, seconds ? 0 : 150, deadline);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
    } while (monkey.elapsed() < total);
    qInfo("monkey: %lld events", monkey.events());
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
