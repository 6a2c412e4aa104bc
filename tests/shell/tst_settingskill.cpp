// "SetUp.def" when the program is killed or cannot read it: the saving and
// reading run in a process of their own (settings_writer), which the test
// kills at random moments or runs as another user.

#include "SavedRecords.h"

#include "shell/Settings.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QStringList temporaries(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("SetUp.def.*")}, QDir::Files | QDir::Hidden);
}

// Runs `settings_writer read` to its end and gives what it printed.
QByteArray readInProcess(const QString &folder, const QString &config, QProcess &process)
{
    process.start(QStringLiteral(SETTINGS_WRITER), {QStringLiteral("read"), folder, config});
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return "(failed: " + process.readAllStandardError() + ")";
    return process.readAllStandardOutput();
}

} // namespace

class TestSettingsKill : public QObject {
    Q_OBJECT

private slots:
    void killedAnywhereLeavesOneWholeFile();
    void unreadableFileKeepsTheDefaults();
};

// The save loop is killed at 200 moments: half spread over its start
// (reading the settings, removing what an earlier kill left) and the first
// saves, half within 20 ms of the saves beginning. After every
// kill "SetUp.def" is byte for byte one of the two files it saves, never a
// mix, a part or nothing; and once they are old, a start removes the
// temporary files the kills left.
void TestSettingsKill::killedAnywhereLeavesOneWholeFile()
{
    QTemporaryDir dir, config;
    const QString setup = dir.filePath(QStringLiteral("SetUp.def"));
    const QByteArray files[2] = {savedRecord(0).write(savedTheme(0)), savedRecord(1).write(savedTheme(1))};
    {
        QFile file(setup);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(files[0]);
    }

    // How long a start takes in this build.
    QProcess process;
    QElapsedTimer startTime;
    startTime.start();
    QCOMPARE(readInProcess(dir.path(), config.path(), process), files[0]);
    const qint64 spread = std::max<qint64>(3 * startTime.nsecsElapsed() / 2000, 20000); // µs

    QRandomGenerator random(20261214);
    int seen[2] = {0, 0};
    int midSave = 0; // kills that left a new temporary: the save was writing
    for (int run = 0; run < 200; ++run) {
        const qsizetype before = temporaries(dir.path()).size();
        process.start(QStringLiteral(SETTINGS_WRITER), {QStringLiteral("save"), dir.path(), config.path()});
        QVERIFY(process.waitForStarted());
        if (run % 2 == 0) {
            ::usleep(useconds_t(random.bounded(spread)));
        } else {
            QVERIFY(process.waitForReadyRead());
            ::usleep(useconds_t(random.bounded(20000)));
        }
        QVERIFY(::kill(pid_t(process.processId()), SIGKILL) == 0);
        QVERIFY(process.waitForFinished());
        QVERIFY2(process.exitStatus() == QProcess::CrashExit,
                 qPrintable("the save loop ended by itself: " + process.readAllStandardOutput()));

        const QByteArray now = contents(setup);
        const int which = now == files[0] ? 0 : now == files[1] ? 1 : -1;
        QVERIFY2(which >= 0, qPrintable(QStringLiteral("run %1 left:\n%2").arg(run).arg(QString::fromLatin1(now))));
        ++seen[which];
        midSave += temporaries(dir.path()).size() > before;
        QVERIFY(!QFile::exists(config.filePath(QStringLiteral("mapper")))); // every save went to the folder
    }
    qInfo("kills: %d left the first file, %d the second, %d cut a save short", seen[0], seen[1], midSave);
    // The kills did fall into the saves, some while a file was being written,
    // and the file changed under them.
    QVERIFY(midSave > 0);
    QVERIFY(seen[0] >= 20 && seen[1] >= 20);

    const QDateTime old = QDateTime::currentDateTime().addSecs(-60);
    for (const QString &name : temporaries(dir.path())) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    const QByteArray last = contents(setup);
    QCOMPARE(readInProcess(dir.path(), config.path(), process), last);
    QCOMPARE(temporaries(dir.path()), QStringList());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"SetUp.def"});
}

// A "SetUp.def" the user may not read (copied in by another user): the
// start says it cannot open it and goes on with the defaults. Root reads any
// file, so the reader runs as "nobody" when the test runs as root.
void TestSettingsKill::unreadableFileKeepsTheDefaults()
{
    QTemporaryDir dir, config;
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
    QVERIFY(::chmod(QFile::encodeName(config.path()).constData(), 0777) == 0);
    const QString setup = dir.filePath(QStringLiteral("SetUp.def"));
    {
        QFile file(setup);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(savedRecord(1).write(savedTheme(1)));
    }
    QVERIFY(::chmod(QFile::encodeName(setup).constData(), 0) == 0);

    QProcess process;
    if (::geteuid() == 0) {
        process.setChildProcessModifier([] {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(3);
        });
    }
    const QByteArray printed = readInProcess(dir.path(), config.path(), process);
    QCOMPARE(printed, "message: Kan ikke åpne filen: SetUp.def !\n" + Settings().write(1));
}

QTEST_GUILESS_MAIN(TestSettingsKill)
#include "tst_settingskill.moc"
