// Every exercise window on content a teacher should never have, but may:
// lists of 200 000 lines, lines of 10 000 characters, lists of random bytes,
// and pictures that are huge or hostile. Each window is opened through the
// main menu on such a folder and driven by a short seeded monkey run: under
// the sanitizers it must neither crash nor hang, and what it tells the
// teacher must fit in a message box. (How long each event takes is measured
// by bench/bench_hostile, never here.)

#include "Monkey.h"

#include "app/ExerciseWindows.h"
#include "platform/Memory.h"
#include "shell/ExerciseWindow.h"
#include "shell/Tasks.h"

#include "HostileContent.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>

class TestHostile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { memory::returnLargeBuffersToTheSystem(); } // as the program does: the same times
    void everyWindowTakesHostileContent_data();
    void everyWindowTakesHostileContent();
};

void TestHostile::everyWindowTakesHostileContent_data()
{
    QTest::addColumn<QString>("kind");
    // Lying sound headers are the sound device's to refuse (tst_sdlsound,
    // tst_wavheader): here the sound goes to the recording seam, which reads
    // no file, so the windows would meet nothing new.
    for (const QString &kind : hostile::kinds())
        if (kind != QLatin1String("sounds"))
            QTest::newRow(qPrintable(kind)) << kind;
}

void TestHostile::everyWindowTakesHostileContent()
{
    QFETCH(QString, kind);
    const QString content = QStringLiteral(DEFAULT_CONTENT);
    if (!QFileInfo(content).isDir())
        QSKIP("the default content folder is not built");

    Program program(QSize(1024, 768), QByteArray("SisteTema = 1\r\n"), false);
    copyContent(content, program);
    QVERIFY(hostile::spoil(program.dir.path(), kind));
    // KVISTUM_HOSTILE_TIMES=1 prints how long the windows take to be made
    // and each window's slowest event (bench/hostile.sh).
    const bool print = qEnvironmentVariableIntValue("KVISTUM_HOSTILE_TIMES") != 0;
    QElapsedTimer made;
    made.start();
    createExerciseWindows(*program.main); // the letters window reads its list when made
    if (print)
        qInfo("%s: the windows made in %.1f ms", qPrintable(kind), made.nsecsElapsed() / 1e6);

    Monkey monkey(program, 20261214u);
    qint64 slowest = 0;
    QString slowestWhat;
    if (print)
        monkey.timed = [&](qint64 ns, const QString &what) {
            if (ns > slowest) {
                slowest = ns;
                slowestWhat = what;
            }
        };
    for (int theme = 0; theme < tasks::themeCount; ++theme)
        for (int index = 0; index < tasks::tasksPerTheme; ++index) {
            slowest = 0;
            const int tag = tasks::tag(theme, index);
            const QString failure = monkey.drive(tag, 20);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            if (!print)
                continue;
            const qint64 slowestOfRun = slowest;
            const QString slowestWhatOfRun = slowestWhat;
            slowest = 0;
            QVERIFY(monkey.drive(tag, 0).isEmpty()); // opened once more, and closed
            qInfo("%s, task %d (%s): slowest event %.1f ms (%s), opened again in %.1f ms", qPrintable(kind), tag,
                  program.main->exercise(tag)->metaObject()->className(), slowestOfRun / 1e6,
                  qPrintable(slowestWhatOfRun), slowest / 1e6);
        }

    // A box the teacher can read: a few lines, not one per bad line.
    const QStringList told = program.messages.infos + program.messages.errors;
    qInfo("%lld messages", static_cast<long long>(told.size()));
    for (const QString &text : told)
        QVERIFY2(text.size() < 2000 && text.count(u'\n') < 30, qPrintable(text.left(300)));
}

QTEST_MAIN(TestHostile)
#include "tst_hostile.moc"
