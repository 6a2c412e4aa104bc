#include "Recorders.h"

#include "shell/Settings.h"
#include "shell/SettingsFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/file.h>
#include <sys/resource.h>

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void readsLines_data();
    void readsLines();
    void writesAllKeysInOrder();
    void cleansEveryValueToItsRange_data();
    void cleansEveryValueToItsRange();
    void defaultsLieInTheirRanges();
    void missingFileKeepsDefaultsWithMessage();
    void roundTripsThroughTheFile();
    void readOnlyFolderUsesConfigFolder();
    void writableFolderTakesTheSettingsBack();
    void failedWriteKeepsTheOldFile();
    void userCopyBelongsToItsFolder();
    void installedFolderKeepsSettingsInTheUserCopy();
    void readsTheWholeFile();
    void oddFiles_data();
    void oddFiles();
    void removesStaleTemporaryFiles();
    void linkIsReplacedNotFollowed_data();
    void linkIsReplacedNotFollowed();
    void namesTheRealCauseOnce();
};

// field read back after `text`; every row names one field to look at.
void TestSettings::readsLines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("expected");

    QTest::newRow("plain") << QByteArray("Regne1_NumbrMax = 20\r\n") << "Regne1_NumbrMax" << 20;
    QTest::newRow("negative") << QByteArray("OppgIndx3 = -1\r\n") << "OppgIndx3" << -1;
    QTest::newRow("lone CR, as every text file")
        << QByteArray("Regne1_NumbrMax = 20\rRegne2_NumbrMax = 50\r") << "Regne2_NumbrMax" << 50;
    QTest::newRow("LF only") << QByteArray("Ordtest_Delay = 8000\n") << "Ordtest_Delay" << 8000;
    QTest::newRow("no blank before =: whole line is the key")
        << QByteArray("Regne1_NumbrMax=20\r\n") << "Regne1_NumbrMax" << 10;
    QTest::newRow("text between key and = skipped")
        << QByteArray("Regne1_NumbrMax   :=   20\r\n") << "Regne1_NumbrMax" << 20;
    QTest::newRow("blanks inside the value vanish") << QByteArray("Regne1_NumbrMax = 1 2\r\n") << "Regne1_NumbrMax" << 12;
    QTest::newRow("keys are case-sensitive") << QByteArray("regne1_numbrmax = 20\r\n") << "Regne1_NumbrMax" << 10;
    QTest::newRow("leading blank: empty key") << QByteArray(" Regne1_NumbrMax = 20\r\n") << "Regne1_NumbrMax" << 10;
    QTest::newRow("tab after key") << QByteArray("Regne1_NumbrMax\t= 20\r\n") << "Regne1_NumbrMax" << 10;
    QTest::newRow("last line wins")
        << QByteArray("Regne2_NumbrMax = 50\r\nRegne2_NumbrMax = 70\r\n") << "Regne2_NumbrMax" << 70;
    QTest::newRow("not a number: ignored, later lines still read")
        << QByteArray("Regne2_NumbrMax = abc\r\nRegne1_NumbrMax = 17\r\n") << "Regne2_NumbrMax" << 99;
    QTest::newRow("...and the line after it is read")
        << QByteArray("Regne2_NumbrMax = abc\r\nRegne1_NumbrMax = 17\r\n") << "Regne1_NumbrMax" << 17;
    QTest::newRow("empty value ignored") << QByteArray("Ordtest_Delay =\r\n") << "Ordtest_Delay" << 4000;
    QTest::newRow("OppgIndx above 4 becomes 0") << QByteArray("OppgIndx2 = 9\r\n") << "OppgIndx2" << 0;
    QTest::newRow("OppgIndx 4 stays") << QByteArray("OppgIndx2 = 4\r\n") << "OppgIndx2" << 4;
    QTest::newRow("OppgIndx -1 stays") << QByteArray("OppgIndx2 = -1\r\n") << "OppgIndx2" << -1;
    QTest::newRow("OppgIndx below -1 means none") << QByteArray("OppgIndx2 = -3\r\n") << "OppgIndx2" << -1;
    QTest::newRow("SisteTema alone") << QByteArray("SisteTema = 3\r\n") << "SisteTema" << 3;
}

static int field(const Settings &s, const QString &key)
{
    for (const Settings::Key &k : Settings::keys)
        if (key == QLatin1String(k.name))
            return s.*k.field;
    qFatal("no such key");
}

void TestSettings::readsLines()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, key);
    QFETCH(int, expected);
    Settings settings;
    settings.read(text);
    QCOMPARE(field(settings, key), expected);
}

void TestSettings::writesAllKeysInOrder()
{
    Settings settings;
    settings.OppgIndx1 = 4;
    settings.SisteTema = 0;
    const QList<QByteArray> lines = settings.write(2).split('\n');
    QCOMPARE(lines.size(), 31); // 30 lines and the empty rest after the last CRLF
    QVERIFY(lines.last().isEmpty());
    QCOMPARE(lines[0], QByteArray("Bokstavering = 1\r"));
    QCOMPARE(lines[7], QByteArray("Ordtest_Delay = 4000\r"));
    QCOMPARE(lines[17], QByteArray("SisteTema = 2\r")); // the current theme, not the field
    QCOMPARE(lines[25], QByteArray("OppgIndx1 = 4\r"));
    QCOMPARE(lines[26], QByteArray("OppgIndx2 = -1\r"));
    QCOMPARE(lines[29], QByteArray("KonsonantBlaa = 0\r"));
    for (int i = 0; i < 30; ++i)
        QVERIFY2(lines[i].startsWith(QByteArray(Settings::keys[i].name) + " = "), lines[i].constData());
}

void TestSettings::cleansEveryValueToItsRange_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("expected");

    const auto row = [](const char *name, const char *line, const char *key, int expected) {
        QTest::newRow(name) << QByteArray(line) << QString::fromLatin1(key) << expected;
    };
    row("interval kept", "Klokke_Interval = 30", "Klokke_Interval", 30);
    row("interval 0", "Klokke_Interval = 0", "Klokke_Interval", 5);
    row("interval between steps", "Klokke_Interval = 7", "Klokke_Interval", 5);
    row("theme 4", "SisteTema = 4", "SisteTema", 1);
    row("theme -2", "SisteTema = -2", "SisteTema", 1);
    row("huge level is still the second level", "LeseOrd_Nivaa = 2147483647", "LeseOrd_Nivaa", 1);
    row("negative level: non-zero", "SkriveOrd_Nivaa = -5", "SkriveOrd_Nivaa", 1);
    row("1-means-on flag: other is off", "Bokstavering = 2", "Bokstavering", 0);
    row("non-zero-means-on flag: other is on", "KonsonantBlaa = 7", "KonsonantBlaa", 1);
    row("delay between steps", "Ordtest_Delay = 3000", "Ordtest_Delay", 4000);
    row("delay kept", "Ordtest_Delay = 8000", "Ordtest_Delay", 8000);
    row("delay 0", "Ordtest_Delay = 0", "Ordtest_Delay", 4000);
    row("word test list past the last", "Ordtest_OrdListeIndx = 3", "Ordtest_OrdListeIndx", 0);
    row("write words list kept", "SkrOrd1_OrdListeIndx1 = 5", "SkrOrd1_OrdListeIndx1", 5);
    row("write words list past the last", "SkrOrd1_OrdListeIndx1 = 6", "SkrOrd1_OrdListeIndx1", 0);
    row("operator 2 kept", "Regne2_Operator = 3", "Regne2_Operator", 3);
    row("unknown operator is +", "Regne2_Operator = 4", "Regne2_Operator", 0);
    row("largest number too large", "Regne1_NumbrMax = 100000", "Regne1_NumbrMax", 999);
    row("largest number too small", "Regne2_NumbrMax = 1", "Regne2_NumbrMax", 10);
    row("largest number below the window's smallest", "Regne1_NumbrMax = 5", "Regne1_NumbrMax", 10);
    row("largest number typed", "Regne2_NumbrMax = 250", "Regne2_NumbrMax", 250);
}

void TestSettings::cleansEveryValueToItsRange()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, key);
    Settings settings;
    settings.read(line + "\r\n");
    QTEST(field(settings, key), "expected");
}

void TestSettings::defaultsLieInTheirRanges()
{
    Settings cleaned;
    cleaned.clean();
    const Settings defaults;
    for (const Settings::Key &k : Settings::keys)
        QVERIFY2(cleaned.*k.field == defaults.*k.field, k.name);
}

void TestSettings::missingFileKeepsDefaultsWithMessage()
{
    QTemporaryDir dir, config;
    RecordingMessages messages;
    Settings settings;
    SettingsFile(dir.path(), config.path()).read(settings, messages);
    QCOMPARE(messages.infos, QStringList{"Kan ikke åpne filen: SetUp.def !"});
    QCOMPARE(settings.SisteTema, 1);
    QCOMPARE(settings.OppgIndx1, -1);
}

void TestSettings::roundTripsThroughTheFile()
{
    QTemporaryDir dir, config;
    RecordingMessages messages;
    Settings out;
    out.Regne2_NumbrMax = 55;
    out.OppgIndx3 = 2;
    QVERIFY(SettingsFile(dir.path(), config.path()).write(out, 3, messages));

    QFile file(dir.filePath("SetUp.def"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), out.write(3));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files) == QStringList{"SetUp.def"}); // no temporary left

    Settings in;
    SettingsFile(dir.path(), config.path()).read(in, messages);
    QCOMPARE(in.Regne2_NumbrMax, 55);
    QCOMPARE(in.OppgIndx3, 2);
    QCOMPARE(in.SisteTema, 3);
    QVERIFY(messages.infos.isEmpty());
}

void TestSettings::readOnlyFolderUsesConfigFolder()
{
    // Nobody, not even root, can create a file in /proc: a read-only folder.
    const QString readOnly = QStringLiteral("/proc");
    QTemporaryDir config;
    RecordingMessages messages;
    Settings out;
    out.Regne1_NumbrMax = 15;
    QVERIFY(SettingsFile(readOnly, config.path()).write(out, 2, messages));
    QCOMPARE(messages.infos.size(), 1);
    QVERIFY(messages.infos[0].contains(config.path()));

    Settings in;
    messages.clear();
    SettingsFile(readOnly, config.path()).read(in, messages);
    QVERIFY(messages.infos.isEmpty());
    QCOMPARE(in.Regne1_NumbrMax, 15);
    QCOMPARE(in.SisteTema, 2);
}

void TestSettings::writableFolderTakesTheSettingsBack()
{
    QTemporaryDir dir, config;
    RecordingMessages messages;
    Settings stale;
    stale.Regne1_NumbrMax = 15;
    const SettingsFile readOnly(QStringLiteral("/proc"), config.path());
    QVERIFY(readOnly.write(stale, 2, messages));
    QVERIFY(QFile::exists(readOnly.userCopyPath()));

    // The writable folder never takes the read-only folder's copy...
    const SettingsFile writable(dir.path(), config.path());
    Settings fresh;
    fresh.Regne1_NumbrMax = 20;
    QVERIFY(writable.write(fresh, 0, messages));
    Settings in;
    writable.read(in, messages);
    QCOMPARE(in.Regne1_NumbrMax, 20);
    // ...and leaves it for its own folder.
    QVERIFY(QFile::exists(readOnly.userCopyPath()));
}

static QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

static void save(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// A write that cannot finish (here the file size limit, as a full disk would)
// leaves the old file whole and says so.
void TestSettings::failedWriteKeepsTheOldFile()
{
    QTemporaryDir dir, config;
    RecordingMessages messages;
    const SettingsFile file(dir.path(), config.path());
    Settings old;
    old.Regne1_NumbrMax = 20;
    QVERIFY(file.write(old, 1, messages));
    const QByteArray before = contents(file.programFolderPath());

    Settings changed;
    changed.Regne1_NumbrMax = 50;
    rlimit limit{};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &limit) == 0);
    const rlimit small{100, limit.rlim_max}; // the soft limit alone: it can be raised again
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
    const bool written = file.write(changed, 1, messages);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!written);
    QCOMPARE(contents(file.programFolderPath()), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"SetUp.def"});
    QCOMPARE(messages.infos.size(), 1);
    QVERIFY2(messages.infos[0].startsWith("Kan ikke lagre innstillingene i " + file.programFolderPath()),
             qPrintable(messages.infos[0]));
}

void TestSettings::userCopyBelongsToItsFolder()
{
    QTemporaryDir a, b, config;
    RecordingMessages messages;
    const SettingsFile folderA(a.path(), config.path()), folderB(b.path(), config.path());
    QVERIFY(folderA.userCopyPath() != folderB.userCopyPath());
    // A's copy, written when A could not be, names A inside...
    const QString copyA = SettingsFile(QStringLiteral("/proc"), config.path()).userCopyPath();
    Settings s;
    s.Regne1_NumbrMax = 15;
    QVERIFY(SettingsFile(QStringLiteral("/proc"), config.path()).write(s, 1, messages));
    QVERIFY(contents(copyA).startsWith("Programmappe = %2Fproc\r\n"));

    // ...so even when it stands under B's name it is not read for B.
    QDir().mkpath(QFileInfo(folderB.userCopyPath()).path());
    QVERIFY(QFile::copy(copyA, folderB.userCopyPath()));
    Settings in;
    messages.clear();
    folderB.read(in, messages);
    QCOMPARE(in.Regne1_NumbrMax, 10);
    QCOMPARE(messages.infos, QStringList{"Kan ikke åpne filen: SetUp.def !"});
}

void TestSettings::readsTheWholeFile()
{
    QTemporaryDir dir, config;
    // A value across the first MiB, one near the end of 8 MB, and a line of
    // 3 MB without a break that is no setting and is dropped whole.
    QByteArray text(1024 * 1024 - 20, '#');
    text += "\r\nRegne2_NumbrMax = 1234\r\n";
    text += QByteArray(3 * 1024 * 1024, ' ') + "Regne1_NumbrMax = 15";
    text += "\r\n" + QByteArray(4 * 1024 * 1024, '\n') + "Klokke_Interval = 30\r\n";
    save(dir.filePath("SetUp.def"), text);

    RecordingMessages messages;
    Settings in;
    SettingsFile(dir.path(), config.path()).read(in, messages);
    QCOMPARE(in.Regne2_NumbrMax, 1234);
    QCOMPARE(in.Regne1_NumbrMax, 10);
    QCOMPARE(in.Klokke_Interval, 30);
    QVERIFY(messages.infos.isEmpty());
}

// What a teacher may find in the place of "SetUp.def". `bytes` null: a folder.
void TestSettings::oddFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("numbrMax"); // Regne1_NumbrMax read
    QTest::addColumn<QStringList>("told");

    const QByteArray line = "Bokstavering = 0\r\nRegne1_NumbrMax = 20\r\n";
    const QStringList none;
    QTest::newRow("empty") << QByteArray("") << 10 << none;
    QByteArray binary(64 * 1024, 0);
    QRandomGenerator random(14);
    for (char &c : binary)
        c = char(random.bounded(256));
    QTest::newRow("binary, a line after it still read") << binary + "\r\n" + line << 20 << none;
    QTest::newRow("only NUL bytes") << QByteArray(4096, '\0') << 10 << none;
    // Saved again by an editor in another encoding: read as the ASCII it holds.
    QTest::newRow("UTF-8 with byte-order mark") << "\xEF\xBB\xBF" + line << 20 << none;
    const auto utf16 = [&](bool little) {
        QByteArray out = little ? "\xFF\xFE" : "\xFE\xFF";
        for (const char c : line) {
            const char pair[2] = {little ? c : '\0', little ? '\0' : c};
            out.append(pair, 2);
        }
        return out;
    };
    QTest::newRow("UTF-16 LE") << utf16(true) << 20 << none;
    QTest::newRow("UTF-16 BE") << utf16(false) << 20 << none;
    QTest::newRow("a folder") << QByteArray() << 10 << QStringList{"Kan ikke åpne filen: SetUp.def !"};
}

void TestSettings::oddFiles()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir, config;
    if (bytes.isNull())
        QVERIFY(QDir(dir.path()).mkdir("SetUp.def"));
    else
        save(dir.filePath("SetUp.def"), bytes);

    RecordingMessages messages;
    Settings in;
    SettingsFile(dir.path(), config.path()).read(in, messages);
    QTEST(in.Regne1_NumbrMax, "numbrMax");
    QCOMPARE(in.Bokstavering, in.Regne1_NumbrMax == 20 ? 0 : 1); // the first line too
    QTEST(messages.infos, "told");
    QVERIFY(messages.errors.isEmpty());
}

// What saves cut off left beside the file: our own temporary files go as
// soon as no save holds them, whatever their age; the earlier way's empty
// files once they are old.
void TestSettings::removesStaleTemporaryFiles()
{
    QTemporaryDir dir, config;
    const QDateTime old = QDateTime::currentDateTime().addSecs(-60);
    const auto make = [&](const QString &name, const QByteArray &data, bool stale) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
        file.flush(); // written before its time is set
        if (stale)
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    };
    make("SetUp.def", "Regne1_NumbrMax = 20\r\n", true);
    make("SetUp.def.tmpAb12Cd", "Bokstav", true);    // our own, cut off
    make("SetUp.def.Xy34Zw", "", true);              // the earlier way of saving, cut off
    make("SetUp.def.backup", "Bokstavering = 0", true); // the teacher's
    make("SetUp.def.tmpKil123", "Bok", false);      // a save killed a moment ago
    make("SetUp.def.Now456", "", false);            // the earlier way, maybe still saving
    make("SetUp.def.tmpNow123", "", false);         // a save in progress, which holds its lock
    QFile inProgress(dir.filePath("SetUp.def.tmpNow123"));
    QVERIFY(inProgress.open(QIODevice::WriteOnly | QIODevice::Append));
    QVERIFY(::flock(inProgress.handle(), LOCK_EX) == 0);

    RecordingMessages messages;
    Settings in;
    SettingsFile(dir.path(), config.path()).read(in, messages);
    QCOMPARE(in.Regne1_NumbrMax, 20);
    QStringList left = QDir(dir.path()).entryList(QDir::Files);
    left.sort();
    QCOMPARE(left, (QStringList{"SetUp.def", "SetUp.def.Now456", "SetUp.def.backup", "SetUp.def.tmpNow123"}));

    // Its save done, the next start finds it left and removes it.
    inProgress.close();
    SettingsFile(dir.path(), config.path()).read(in, messages);
    QVERIFY(!QFile::exists(dir.filePath("SetUp.def.tmpNow123")));
}

// "SetUp.def" as a link is never followed, wherever it points: a link to a
// word list in the folder would read the list as settings and overwrite it
// with them at exit.
void TestSettings::linkIsReplacedNotFollowed_data()
{
    QTest::addColumn<QString>("to"); // where the link points: "elsewhere", "nothing", "inside"
    QTest::addColumn<QString>("told");
    QTest::newRow("to a file elsewhere") << "elsewhere" << "utenfor programmappen";
    QTest::newRow("to nothing") << "nothing" << "som ikke finnes";
    QTest::newRow("to a word list in the folder") << "inside" << "en annen fil i programmappen";
}

void TestSettings::linkIsReplacedNotFollowed()
{
    QFETCH(QString, to);
    QTemporaryDir dir, elsewhere, config;
    const QString target = to == "inside" ? dir.filePath("LeseOrd2.txt") : elsewhere.filePath("passwd");
    // Lines that would be read as settings if the link were followed.
    const QByteArray theirs = "Regne1_NumbrMax = 20\r\nroot:x:0:0\r\n";
    if (to != "nothing")
        save(target, theirs);
    QVERIFY(QFile::link(to == "inside" ? QString("LeseOrd2.txt") : target, dir.filePath("SetUp.def")));

    RecordingMessages messages;
    const SettingsFile file(dir.path(), config.path());
    Settings in;
    file.read(in, messages);
    QCOMPARE(in.Regne1_NumbrMax, 10); // not read
    QCOMPARE(messages.infos.size(), 1);
    QVERIFY(messages.infos[0].contains(to == "inside" ? QString("LeseOrd2.txt") : target));
    QFETCH(QString, told);
    QVERIFY2(messages.infos[0].contains(told), qPrintable(messages.infos[0]));

    QVERIFY(file.write(in, 1, messages));
    QCOMPARE(messages.infos.size(), 1); // said once, at start
    const QFileInfo written(file.programFolderPath());
    QVERIFY(!written.isSymLink());
    QCOMPARE(contents(file.programFolderPath()), in.write(1));
    if (to == "nothing")
        QVERIFY(!QFile::exists(target));
    else
        QCOMPARE(contents(target), theirs);

    // The next start reads the plain file, without a word.
    messages.clear();
    Settings next;
    file.read(next, messages);
    QCOMPARE(messages.infos, QStringList());
}

// "SetUp.def" is a folder, in a folder that can be written: the message says
// so (not that the folder is read-only), and only at the first exit.
void TestSettings::namesTheRealCauseOnce()
{
    QTemporaryDir dir, config;
    QVERIFY(QDir(dir.path()).mkdir("SetUp.def"));
    RecordingMessages messages;
    const SettingsFile file(dir.path(), config.path());
    Settings out;
    out.Regne1_NumbrMax = 20;
    QVERIFY(file.write(out, 1, messages));
    QCOMPARE(messages.infos.size(), 1);
    QVERIFY2(messages.infos[0].contains("SetUp.def er en mappe"), qPrintable(messages.infos[0]));
    QVERIFY(!messages.infos[0].contains("skrivebeskyttet"));
    QVERIFY(messages.infos[0].contains(file.userCopyPath()));

    Settings in;
    file.read(in, messages);
    QCOMPARE(in.Regne1_NumbrMax, 20);
    QVERIFY(file.write(in, 1, messages));
    QCOMPARE(messages.infos.size(), 1);
}

// The installed content folder is read-only by design: its "SetUp.def" gives
// the first start's values, and from then on the user's copy holds the
// settings, without a word, even when the folder could be written (run as
// root) or its file is newer (an upgraded package).
void TestSettings::installedFolderKeepsSettingsInTheUserCopy()
{
    QTemporaryDir installed, config;
    Settings shipped;
    shipped.Regne1_NumbrMax = 12;
    save(installed.filePath("SetUp.def"), shipped.write(1));
    const SettingsFile file(installed.path(), config.path(), SettingsFile::Folder::Installed);
    RecordingMessages messages;

    Settings first;
    file.read(first, messages);
    QCOMPARE(first.Regne1_NumbrMax, 12);

    first.Regne1_NumbrMax = 17;
    QVERIFY(file.write(first, 3, messages));
    QCOMPARE(contents(installed.filePath("SetUp.def")), shipped.write(1));
    QVERIFY(QFile::exists(file.userCopyPath()));

    QFile upgraded(installed.filePath("SetUp.def"));
    QVERIFY(upgraded.open(QIODevice::ReadWrite));
    upgraded.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime);
    upgraded.close();
    Settings next;
    file.read(next, messages);
    QCOMPARE(next.Regne1_NumbrMax, 17);
    QCOMPARE(next.SisteTema, 3);
    QCOMPARE(messages.infos, QStringList());

    // Only when the user's own folder cannot take them is there anything to say.
    const SettingsFile nowhere(installed.path(), QStringLiteral("/proc/kvistum"), SettingsFile::Folder::Installed);
    QVERIFY(!nowhere.write(first, 3, messages));
    QCOMPARE(messages.infos.size(), 1);
    QVERIFY(messages.infos[0].startsWith("Kan ikke lagre innstillingene i /proc/kvistum/"));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
