// A class starting the program on one folder at once: each pupil's program
// (classroom_pupil, the program's own start-up and exit) reads the settings,
// changes one and ends, some are killed on the way. The settings file must
// stay one whole file of one of them, every start must read a whole file,
// and no temporary file may stay.

#include "shell/SavedRecords.h"

#include "shell/Settings.h"
#include "shell/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What one pupil's program said, by the lines it prints.
struct Pupil {
    std::unique_ptr<QProcess> process;
    bool killed = false;
    QByteArray output;

    QByteArray line(const QByteArray &what) const
    {
        for (const QByteArray &l : output.split('\n'))
            if (l.startsWith(what + ' '))
                return l.sliced(what.size() + 1).replace('|', "\r\n");
        return {};
    }
};

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void save(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The file as the program reads it and would save it again.
QByteArray asRead(const QByteArray &file)
{
    Settings s;
    s.read(file);
    return s.write(s.SisteTema);
}

QStringList leftFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("SetUp.def.*"), QStringLiteral("*.def.tmp*")},
                                  QDir::Files | QDir::Hidden);
}

// Starts `count` pupils at once on `folder`, each with the configuration
// folder `configOf(i)`; kills `kills` of them, half at a random moment of
// their start, half the moment their save begins. As "nobody" when
// `asNobody`.
std::vector<Pupil> runClass(const QString &folder, int count, int kills, const std::function<QString(int)> &configOf,
                      bool asNobody = false, const QStringList &extra = {})
{
    QRandomGenerator random(20261214 + count);
    std::vector<Pupil> pupils(count);
    for (int i = 0; i < count; ++i) {
        Pupil &p = pupils[i];
        p.process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configOf(i));
        env.insert(QStringLiteral("HOME"), configOf(i));
        p.process->setProcessEnvironment(env);
        if (asNobody)
            p.process->setChildProcessModifier([] {
                if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(3);
            });
        p.process->start(QStringLiteral(CLASSROOM_PUPIL), QStringList{folder, QString::number(i)} + extra);
    }
    for (int i = 0; i < kills; ++i) {
        Pupil &p = pupils[i];
        p.killed = true;
        if (i % 2 == 0) {
            ::usleep(useconds_t(random.bounded(300000)));
        } else {
            while (!p.output.contains("saving") && p.process->waitForReadyRead(30000))
                p.output += p.process->readAllStandardOutput();
            ::usleep(useconds_t(random.bounded(2000)));
        }
        ::kill(pid_t(p.process->processId()), SIGKILL);
    }
    for (Pupil &p : pupils) {
        p.process->waitForFinished(60000);
        p.output += p.process->readAllStandardOutput();
    }
    return pupils;
}

} // namespace

class TestClassroom : public QObject {
    Q_OBJECT

private slots:
    void oneFolderManyPrograms();
    void readOnlyShareKeepsEachPupilsOwnCopy();
};

// Two lessons of eight programs on one writable folder, three killed in
// each, then one more start.
void TestClassroom::oneFolderManyPrograms()
{
    QTemporaryDir folder, config;
    const QString setup = folder.filePath(QStringLiteral("SetUp.def"));
    const QByteArray first = savedRecord(1).write(savedTheme(1));
    save(setup, first);

    QList<QByteArray> written = {first}; // every file a save may have left
    for (int lesson = 0; lesson < 2; ++lesson) {
        const std::vector<Pupil> pupils = runClass(folder.path(), 8, 3, [&](int) { return config.path(); });
        for (const Pupil &p : pupils)
            if (!p.line("saving").isEmpty())
                written << p.line("saving");
        for (const Pupil &p : pupils) {
            if (p.killed)
                continue;
            QVERIFY2(p.process->exitStatus() == QProcess::NormalExit && p.process->exitCode() == 0,
                     p.output.constData());
            // It started from a whole file: the first one or one saved by
            // another pupil, never a mix or a part.
            const QByteArray read = p.line("read");
            QVERIFY2(std::any_of(written.begin(), written.end(),
                                 [&](const QByteArray &file) { return asRead(file) == read; }),
                     read.constData());
            QVERIFY2(!p.line("saved").isEmpty(), p.output.constData());
            QVERIFY2(!p.output.contains("message Kan ikke lagre"), p.output.constData());
        }
        // The folder holds one pupil's file, byte for byte.
        QVERIFY2(written.contains(contents(setup)), contents(setup).constData());
        // Only a killed save can have left its temporary file, and no more
        // than one each.
        QVERIFY(leftFiles(folder.path()).size() <= 3);
        QVERIFY(!QFile::exists(config.filePath(QStringLiteral("mapper"))));
    }

    // The next start removes what killed saves left, old or not.
    const std::vector<Pupil> next = runClass(folder.path(), 1, 0, [&](int) { return config.path(); });
    QCOMPARE(next[0].process->exitCode(), 0);
    QCOMPARE(leftFiles(folder.path()), QStringList());
    QCOMPARE(contents(setup), next[0].line("saving"));
}

// A read-only share: the folder's file is never touched; each pupil's
// settings go to the pupil's own copy, which stays one whole file of that
// pupil's programs, and the pupil's next start reads it.
void TestClassroom::readOnlyShareKeepsEachPupilsOwnCopy()
{
    QTemporaryDir share, homes;
    const QString setup = share.filePath(QStringLiteral("SetUp.def"));
    const QByteArray shared = savedRecord(1).write(savedTheme(1));
    save(setup, shared);
    // Root writes anywhere: the pupils run as "nobody" then.
    const bool asNobody = ::geteuid() == 0;
    QVERIFY(::chmod(QFile::encodeName(share.path()).constData(), 0555) == 0);
    QVERIFY(::chmod(QFile::encodeName(homes.path()).constData(), 0777) == 0);
    constexpr int pupils = 4, programsEach = 2;
    const auto home = [&](int i) { return homes.filePath(QStringLiteral("elev%1").arg(i % pupils)); };
    for (int i = 0; i < pupils; ++i) {
        QVERIFY(QDir().mkpath(home(i)));
        QVERIFY(::chmod(QFile::encodeName(home(i)).constData(), 0777) == 0);
    }

    const std::vector<Pupil> first = runClass(share.path(), pupils * programsEach, 2, home, asNobody);
    QCOMPARE(contents(setup), shared);
    QCOMPARE(leftFiles(share.path()), QStringList());
    QList<QByteArray> copies;
    for (int pupil = 0; pupil < pupils; ++pupil) {
        const SettingsFile file(share.path(), home(pupil) + QStringLiteral("/kvistum"));
        const QByteArray copy = contents(file.userCopyPath());
        copies << copy;
        QList<QByteArray> theirs;
        for (int i = pupil; i < int(first.size()); i += pupils)
            if (!first[i].line("saving").isEmpty())
                theirs << first[i].line("saving");
        if (theirs.isEmpty())
            continue; // both programs killed before saving
        QVERIFY2(std::any_of(theirs.begin(), theirs.end(),
                             [&](const QByteArray &saved) {
                                 return copy.startsWith("Programmappe = ") && copy.endsWith(saved)
                                        && copy.count('\n') == 32;
                             }),
                 copy.constData());
    }

    // Each pupil's next start reads the pupil's own copy, and leaves nothing
    // of the killed saves.
    const std::vector<Pupil> next = runClass(share.path(), pupils, 0, home, asNobody);
    for (int pupil = 0; pupil < pupils; ++pupil) {
        const SettingsFile file(share.path(), home(pupil) + QStringLiteral("/kvistum"));
        QVERIFY2(next[pupil].process->exitCode() == 0, next[pupil].output.constData());
        QCOMPARE(next[pupil].line("read"), asRead(copies[pupil]));
        QCOMPARE(QDir(QFileInfo(file.userCopyPath()).path()).entryList(QDir::Files).size(), 1);
    }
    QVERIFY(::chmod(QFile::encodeName(share.path()).constData(), 0755) == 0);
}

QTEST_GUILESS_MAIN(TestClassroom)
#include "tst_classroom.moc"
