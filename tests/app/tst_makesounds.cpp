#include "app/MakeSounds.h"
#include "content/ContentPaths.h"
#include "content/ListFormats.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

// --make-sounds on a teacher's folder: made where the window looks, spoken by
// the real espeak-ng, never over a file that is there, honest exit codes.
class TestMakeSounds : public QObject {
    Q_OBJECT

private slots:
    void init();
    void makesWhatIsMissing();
    void neverOverwrites();
    void saysWhenItCannot();
    void countsInTheRightNumber();
    void saysEspeaksErrorsInNorwegian_data();
    void saysEspeaksErrorsInNorwegian();
    void neverWritesThroughLinks();
    void tellsAFullDisk();

private:
    void write(const QString &name, const QByteArray &bytes);
    int run(const QString &espeak);

    QTemporaryDir m_dir;
    QString m_out;
};

void TestMakeSounds::write(const QString &name, const QByteArray &bytes)
{
    QDir(m_dir.path()).mkpath(QFileInfo(name).path());
    QFile file(m_dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

int TestMakeSounds::run(const QString &espeak)
{
    m_out.clear();
    QTextStream out(&m_out);
    return makeSounds(m_dir.path(), espeak, out);
}

void TestMakeSounds::init()
{
    QVERIFY(m_dir.isValid());
    QDir(m_dir.path()).removeRecursively();
    QDir().mkpath(m_dir.path());
    // A new word whose letter G has no sounds yet; "sol" is there already
    // and stays as the teacher recorded it.
    write("LeseOrd1.txt", "ELG;elg.png;elg\r\nSOL;sol.png;sol\r\n");
    write("OrdListe/ordsol.wav", "the teacher's own recording");
    for (const QChar letter : content::LetterBoardAlphabet)
        if (letter != u'G')
            for (int kind : {1, 2})
                write(QStringLiteral("LydFiler/%1%2.wav").arg(content::letterSoundStem(letter)).arg(kind),
                      "RIFF");
}

void TestMakeSounds::makesWhatIsMissing()
{
    const QString espeak = findEspeak();
    if (espeak.isEmpty())
        QFAIL("espeak-ng is not installed (scripts/prerequisites.sh installs it)");
    write("LeseSetn.txt", "\xEF\xBB\xBF" "Elgen går, sola skinner.;skog.png;elgen gaar\r\n");

    QCOMPARE(run(espeak), 0);
    // What the windows look for: word sounds, and the letter sounds of G.
    for (const char *made : {"OrdListe/ordelg.wav", "OrdListe/ordelgen.wav", "OrdListe/ordgaar.wav",
                             "LydFiler/g1.wav", "LydFiler/g2.wav"}) {
        QFile wav(m_dir.filePath(made));
        QVERIFY2(wav.open(QIODevice::ReadOnly), made);
        const QByteArray header = wav.read(44);
        QVERIFY2(header.startsWith("RIFF") && header.mid(8, 4) == "WAVE", made);
        QVERIFY2(wav.size() > 2000, made); // something was said
    }
    QVERIFY(m_out.contains("Laget OrdListe/ordelg.wav («elg»)"));
    QVERIFY(m_out.contains("Laget OrdListe/ordgaar.wav («går»)"));
    QVERIFY(!QFile::exists(m_dir.filePath("OrdListe/ordelg.wav.part")));

    // A second run finds nothing to do.
    QCOMPARE(run(espeak), 0);
    QVERIFY(m_out.startsWith("Ingen lyder mangler"));
}

void TestMakeSounds::neverOverwrites()
{
    QCOMPARE(run(findEspeak()), 0);
    QFile own(m_dir.filePath("OrdListe/ordsol.wav"));
    QVERIFY(own.open(QIODevice::ReadOnly));
    QCOMPARE(own.readAll(), QByteArray("the teacher's own recording"));
    QVERIFY(!m_out.contains("ordsol"));
}

void TestMakeSounds::saysWhenItCannot()
{
    // No espeak-ng: one line, nothing written, failure.
    QCOMPARE(run(QString()), 1);
    QCOMPARE(m_out.count(u'\n'), 1);
    QVERIFY(m_out.startsWith("espeak-ng er ikke installert"));
    QVERIFY(m_out.endsWith("; 3 lyder mangler.\n"));
    QVERIFY(!QFile::exists(m_dir.filePath("OrdListe/ordelg.wav")));

    // A voice that fails: reported per file, still missing, failure.
    QCOMPARE(run(QStringLiteral("/bin/false")), 1);
    QVERIFY(m_out.contains("Kunne ikke lage OrdListe/ordelg.wav"));
    QVERIFY(m_out.contains("3 mangler fortsatt"));
    QVERIFY(!QFile::exists(m_dir.filePath("OrdListe/ordelg.wav")));
    QVERIFY(!QFile::exists(m_dir.filePath("OrdListe/ordelg.wav.part")));
}

void TestMakeSounds::countsInTheRightNumber()
{
    // Only the word's own sound is missing: one sound, "lyd", not "lyder".
    for (int kind : {1, 2})
        write(QStringLiteral("LydFiler/g%1.wav").arg(kind), "RIFF");
    QCOMPARE(run(QString()), 1);
    QVERIFY2(m_out.endsWith("; 1 lyd mangler.\n"), qPrintable(m_out));
    QCOMPARE(run(findEspeak()), 0);
    QVERIFY2(m_out.endsWith("\n1 lyd laget; ingen lyder mangler nå.\n"), qPrintable(m_out));
}

// What espeak-ng prints (or leaves undone) when it fails, played by a script.
void TestMakeSounds::saysEspeaksErrorsInNorwegian_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("told");
    QTest::newRow("no Norwegian voice")
        << QByteArray("echo 'Error: The specified espeak-ng voice does not exist.' >&2; exit 1")
        << "espeak-ng har ikke den norske stemmen (nb)";
    // espeak-ng ends with status 0 when it cannot write its file.
    QTest::newRow("cannot write") << QByteArray("echo \"Can't write to: '$9'\"; exit 0")
                                  << "espeak-ng kan ikke skrive lydfilen";
    QTest::newRow("something else") << QByteArray("echo 'Segmentation fault' >&2; exit 3")
                                    << "espeak-ng laget ingen lyd (avsluttet med kode 3)";
}

void TestMakeSounds::saysEspeaksErrorsInNorwegian()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, told);
    QTemporaryDir bin;
    const QString espeak = bin.filePath("espeak-ng");
    QFile file(espeak);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + script + "\n");
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::ExeOwner));

    QCOMPARE(run(espeak), 1);
    QVERIFY2(m_out.contains("Kunne ikke lage OrdListe/ordelg.wav: " + told), qPrintable(m_out));
    for (const char *english : {"voice", "Can't", "Segmentation"})
        QVERIFY2(!m_out.contains(english), qPrintable(m_out));
    QVERIFY(!QFile::exists(m_dir.filePath("OrdListe/ordelg.wav")));
}

// Links planted in the folder lead outside it: nothing outside is written,
// neither through a link where a temporary file could be nor through a link
// that leads nowhere where the sound goes.
void TestMakeSounds::neverWritesThroughLinks()
{
    QTemporaryDir outside;
    const QString victim = outside.filePath("victim.txt");
    const QString created = outside.filePath("created.wav");
    {
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("outside");
    }
    QVERIFY(QFile::link(victim, m_dir.filePath("OrdListe/ordelg.wav.part")));
    QVERIFY(QFile::link(created, m_dir.filePath("LydFiler/g1.wav")));

    QCOMPARE(run(findEspeak()), 1); // g1.wav can never be made
    QVERIFY2(m_out.contains("Kunne ikke lage LydFiler/g1.wav: der ligger en lenke; den blir ikke skrevet gjennom"),
             qPrintable(m_out));
    QVERIFY(m_out.contains("Laget OrdListe/ordelg.wav"));
    QVERIFY(m_out.contains("Laget LydFiler/g2.wav"));
    QVERIFY(!QFile::exists(created));
    QFile file(victim);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("outside"));
    // No temporary file or folder is left behind.
    QCOMPARE(QDir(m_dir.filePath("OrdListe")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"ordelg.wav", "ordelg.wav.part", "ordsol.wav"}));

    // A sound folder that is a link out of the folder is not written in.
    QVERIFY(QDir(m_dir.filePath("OrdListe")).removeRecursively());
    QVERIFY(QFile::link(outside.path(), m_dir.filePath("OrdListe")));
    QCOMPARE(run(findEspeak()), 1);
    QVERIFY2(m_out.contains("Kunne ikke lage OrdListe/ordelg.wav: mappen er en lenke ut av"), qPrintable(m_out));
    QCOMPARE(QDir(outside.path()).entryList(QDir::Files), QStringList({"victim.txt"}));
}

// A real full disk: a small tmpfs, which only root can mount.
void TestMakeSounds::tellsAFullDisk()
{
    QTemporaryDir disk;
    QProcess mount;
    mount.start("mount", {"-t", "tmpfs", "-o", "size=256k", "tmpfs", disk.path()});
    if (!mount.waitForFinished() || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0)
        QSKIP("cannot mount a small tmpfs here (needs root)");
    const auto unmount = qScopeGuard([&] { QProcess::execute("umount", {disk.path()}); });
    for (const QString &name : QDir(m_dir.path()).entryList(QDir::Files))
        QVERIFY(QFile::copy(m_dir.filePath(name), disk.filePath(name)));
    QVERIFY(QDir(disk.path()).mkpath("LydFiler"));
    {
        QFile filler(disk.filePath("fyll"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    QString out;
    QTextStream stream(&out);
    QCOMPARE(makeSounds(disk.path(), findEspeak(), stream), 1);
    QVERIFY2(out.contains("Kunne ikke lage OrdListe/ordelg.wav: disken er full"), qPrintable(out));
    QVERIFY(!QFile::exists(disk.filePath("OrdListe/ordelg.wav")));
}

QTEST_GUILESS_MAIN(TestMakeSounds)
#include "tst_makesounds.moc"
