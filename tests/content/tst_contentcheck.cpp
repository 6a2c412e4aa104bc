/*
 * Tests content::checkContent, which reads a program folder of lists, help texts, pictures and
 * sounds and reports findings, each with a file, a line and a message. Before each test, init
 * builds a fresh temporary folder with everything the check asks for. Each test then breaks or
 * inflates one part of that folder. It checks the findings, their count, the closing summary line
 * of the report text, and the limits the report keeps on very large or non-text input.
 */
#include "content/ContentCheck.h"
#include "content/ContentPaths.h"
#include "content/ListFormats.h"
#include "support/HostilePictures.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>

using content::ContentReport;
using content::Finding;

namespace {

// The lists are written in windows-1252, so letters such as Å take one byte each.
QByteArray ansi(const QString &text)
{
    QStringEncoder encoder("windows-1252");
    return encoder.encode(text);
}

// A WAV file the sound device plays: 22 050 Hz, mono, 16 bits, 0.1 s.
QByteArray wav()
{
    // A 44-byte RIFF/WAVE header followed by 2205 silent 16-bit samples, which is 0.1 s at 22 050
    // Hz.
    QByteArray header(44, 0);
    char *h = header.data();
    const int samples = 2205;
    memcpy(h, "RIFF", 4);
    // The RIFF size counts everything after this field: the 36 header bytes that follow plus 4410
    // data bytes.
    qToLittleEndian<quint32>(36 + 2 * samples, h + 4);
    memcpy(h + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, h + 16);
    qToLittleEndian<quint16>(1, h + 20);
    qToLittleEndian<quint16>(1, h + 22);
    qToLittleEndian<quint32>(22050, h + 24);
    // Byte rate is 22 050 samples times 2 bytes each.
    qToLittleEndian<quint32>(44100, h + 28);
    qToLittleEndian<quint16>(2, h + 32);
    qToLittleEndian<quint16>(16, h + 34);
    memcpy(h + 36, "data", 4);
    qToLittleEndian<quint32>(2 * samples, h + 40);
    return header + QByteArray(2 * samples, '\0');
}

const QByteArray Picture =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 36 36"><circle cx="18" cy="18" r="16"/></svg>)";

QByteArray noise(int size)
{
    QByteArray bytes(size, 0);
    // The fixed seed gives the same bytes on every run, so failures can be repeated.
    QRandomGenerator generator(11);
    for (char &c : bytes)
        c = char(generator.bounded(256));
    return bytes;
}

bool write(const QString &path, const QByteArray &bytes)
{
    // Parent folders are made first. The result is false if the file cannot be opened or takes
    // fewer bytes than given.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A small folder with everything the program looks for: one picture and a few
// word sounds serve every line.
void makeCompleteFolder(const QString &dir)
{
    QStringList letterPages;
    // One line per letter, in alphabet order. The "letters out of order" row shows the order is
    // checked.
    for (const QChar letter : content::LetterPageAlphabet)
        letterPages << QString(letter) + ";ORD;sol.wmf;1";
    write(dir + "/LeseBokst.txt", ansi(letterPages.join("\r\n") + "\r\n"));

    for (const QString list : {"LeseOrd1.txt", "LeseOrd2.txt"})
        write(dir + '/' + list, ansi("SOL;sol.wmf;1\r\nBÅT; sol.wmf ; 2\r\n"));
    for (const QString list : {"SkriveOrd1.txt", "SkriveOrd2.txt"})
        write(dir + '/' + list, ansi("sol;sol.wmf;1\r\nbåt;sol.wmf;2\r\n"));
    for (const QString list : {"LeseSetn.txt", "Setninger2.txt", "SkriveSetn.txt"})
        write(dir + '/' + list, ansi("Sola er gul.;sol.wmf;1 2  3\r\n"));
    for (const QString list : {"OrdLst_2bks.txt", "OrdLst_3bks.txt", "OrdLst_4bks.txt",
                               "OrdLst_DblKons.txt", "OrdLst_IkkeLydr.txt", "OrdLst_Xbks.txt"})
        write(dir + '/' + list, ansi("Ord\r\nsol;1\r\nbåt;2\r\n"));

    for (const QString theme : {"Lese", "Skrive", "Tallbehandling", "Klokka"})
        for (int page = 1; page <= 4; ++page)
            write(QString("%1/Hjelp/%2%3.hlp").arg(dir, theme).arg(page), ansi("Hjelp på bokmål.\r\n"));
    for (const QString info : {"Info1", "Info2", "Info4"})
        write(dir + "/Hjelp/" + info + ".hlp", ansi("Om programmet.\r\n"));

    write(dir + "/Figurer/sol.wmf", Picture); // known by its content, whatever its name
    // Word sounds 1 to 3 cover every code used in the lists above.
    for (int code = 1; code <= 3; ++code)
        write(QString("%1/OrdListe/ord%2.wav").arg(dir).arg(code), wav());
    // The other sound paths come from ContentPaths, so their names are the ones the check looks
    // for.
    const content::ContentPaths paths(dir);
    for (const QChar letter : content::LetterBoardAlphabet) {
        write(paths.letterSound(letter, 1), wav());
        write(paths.letterSound(letter, 0), wav());
    }
    for (int n = 0; n <= 15; ++n)
        write(paths.numberSound(n), wav());
    for (int minutes = 0; minutes < 60; minutes += 5)
        write(paths.minuteSound(minutes), wav());
    for (int hour = 1; hour <= 12; ++hour)
        write(paths.hourSound(hour), wav());
    write(paths.openingSound(), wav());
}

// Records every entry, hidden ones included, with its size and modification time. Sorting makes
// the result independent of iteration order, so equal snapshots show the check changed none of
// these.
QStringList snapshot(const QString &dir)
{
    QStringList entries;
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        entries << QString("%1 %2 %3").arg(info.filePath()).arg(info.size())
                           .arg(info.lastModified().toMSecsSinceEpoch());
    }
    entries.sort();
    return entries;
}

} // namespace

class TestContentCheck : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void completeFolderPasses();
    void findsNamesInAnyLetterCase();
    void reportsDamage_data();
    void reportsDamage();
    void reportsMissingFolderOnce();
    void reportsMissingProgramFolder();
    void printsWhateverTheBytes();
    void largeListsGiveABoundedReport();
    void boundsWhatAListKeeps();
    void refusesWhatIsNotARegularFile();

private:
    // Reassigning this in init destroys the previous temporary folder along with its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_app;
};

void TestContentCheck::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_app = m_dir->path();
    makeCompleteFolder(m_app);
}

void TestContentCheck::completeFolderPasses()
{
    const QStringList before = snapshot(m_app);
    // The trailing slash is accepted as part of the folder path.
    const ContentReport report = content::checkContent(m_app + '/');
    QVERIFY2(report.ok(), qPrintable(report.text()));
    QCOMPARE(report.text(), "Innholdet er komplett.\n");
    QCOMPARE(snapshot(m_app), before); // only read
}

void TestContentCheck::findsNamesInAnyLetterCase()
{
    // The folder, a picture and a list are renamed in other letter cases, and the check still has
    // to find them.
    QVERIFY(QDir(m_app).rename("Figurer", "FIGURER"));
    QVERIFY(QFile::rename(m_app + "/FIGURER/sol.wmf", m_app + "/FIGURER/Sol.WMF"));
    QVERIFY(QFile::rename(m_app + "/LeseOrd1.txt", m_app + "/leseord1.TXT"));
    const ContentReport report = content::checkContent(m_app);
    QVERIFY2(report.ok(), qPrintable(report.text()));
}

void TestContentCheck::reportsDamage_data()
{
    // A null QByteArray removes the file. The empty but non-null QByteArray("") in "word sound of
    // 0 bytes" writes an empty file instead.
    QTest::addColumn<QString>("file");     // written, or removed when bytes is null
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("where");    // the finding expected
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("says");
    QTest::addColumn<int>("count");        // all findings

    QStringList pages;
    for (const QChar letter : content::LetterPageAlphabet)
        pages << QString(letter) + ";ORD;sol.wmf;1";
    QStringList swapped = pages;
    swapped.swapItemsAt(0, 1);

    QTest::newRow("list missing") << "LeseOrd2.txt" << QByteArray()
            << "LeseOrd2.txt" << 0 << "finnes ikke" << 1;
    QTest::newRow("letters out of order") << "LeseBokst.txt" << ansi(swapped.join('\n'))
            << "LeseBokst.txt" << 1 << "\"B\" står der \"A\" skal stå" << 2;
    QTest::newRow("a letter short") << "LeseBokst.txt" << ansi(pages.mid(0, 27).join('\n'))
            << "LeseBokst.txt" << 0 << "har 27 linjer" << 1;
    QTest::newRow("word too long") << "LeseOrd1.txt" << ansi("BLÅBÆRSYLTETØY;sol.wmf;1")
            << "LeseOrd1.txt" << 1 << "har 14 tegn; Lese ord har plass til 10" << 1;
    QTest::newRow("word not in capitals") << "LeseOrd1.txt" << ansi("Sol;sol.wmf;1")
            << "LeseOrd1.txt" << 1 << "store bokstaver" << 1;
    // É has no letter sound, so the finding names the missing sound file and the list line that
    // uses it.
    QTest::newRow("letter without sound") << "LeseOrd1.txt" << ansi("KAFÉ;sol.wmf;1")
            << "LydFiler/é1.wav" << 0 << "finnes ikke (brukt i LeseOrd1.txt, linje 1)" << 2;
    QTest::newRow("blank in a word") << "LeseOrd1.txt" << ansi("SOL ;sol.wmf;1")
            << "LeseOrd1.txt" << 1 << "har mellomrom" << 1;
    QTest::newRow("extra field") << "LeseOrd1.txt" << ansi("SOL;sol.wmf;1;2")
            << "LeseOrd1.txt" << 1 << "har 4 felt" << 1;
    QTest::newRow("empty line") << "LeseOrd1.txt" << ansi("SOL;sol.wmf;1\r\n  \r\nSOL;sol.wmf;1")
            << "LeseOrd1.txt" << 2 << "tom linje" << 1;
    QTest::newRow("picture missing") << "LeseOrd1.txt" << ansi("SOL;s ky.wmf;1\nSOL;sky.wmf;1")
            << "Figurer/sky.wmf" << 0 << "finnes ikke (brukt i LeseOrd1.txt, linje 1)" << 1;
    QTest::newRow("no picture name") << "LeseOrd1.txt" << ansi("SOL;;1")
            << "LeseOrd1.txt" << 1 << "mangler bildenavn" << 1;
    QTest::newRow("picture outside its folder") << "LeseOrd1.txt" << ansi("SOL;../LeseOrd2.txt;1")
            << "LeseOrd1.txt" << 1 << "\"../LeseOrd2.txt\" er ikke et filnavn" << 1;
    QTest::newRow("word sound missing") << "SkriveOrd1.txt" << ansi("sol;sol.wmf;7")
            << "OrdListe/ord7.wav" << 0 << "finnes ikke (brukt i SkriveOrd1.txt, linje 1)" << 1;
    QTest::newRow("no sound code") << "SkriveOrd1.txt" << ansi("sol;sol.wmf")
            << "SkriveOrd1.txt" << 1 << "mangler lydkode" << 1;
    QTest::newRow("too short for tiles") << "SkriveOrd2.txt" << ansi("s;sol.wmf;1")
            << "SkriveOrd2.txt" << 1 << "trenger 2 til 10" << 1;
    QTest::newRow("too many words") << "LeseSetn.txt"
            << ansi("a b c d e f g h i j k;sol.wmf;1 1 1 1 1 1 1 1 1 1 1")
            << "LeseSetn.txt" << 1 << "har 11 ord; Lese setninger viser bare de 10" << 1;
    QTest::newRow("fewer codes than words") << "LeseSetn.txt" << ansi("Sola  er gul.;sol.wmf;1 2 3")
            << "LeseSetn.txt" << 1 << "har 4 ord, men 3 lydkoder" << 1;
    QTest::newRow("one code for two words") << "LeseSetn.txt" << ansi("Sola skinner.;sol.wmf;1")
            << "LeseSetn.txt" << 1 << "har 2 ord, men 1 lydkode" << 1;
    QTest::newRow("too long to write") << "SkriveSetn.txt"
            << ansi("Bestemor baker boller til barnebarna sine;sol.wmf;1 1 1 1 1 1")
            << "SkriveSetn.txt" << 1 << "har 41 tegn; Skrive setninger har plass til 40" << 1;
    // The same 41-character sentence passes in LeseSetn.txt, because the 40-character limit
    // belongs to SkriveSetn.txt.
    QTest::newRow("long only where not written") << "LeseSetn.txt"
            << ansi("Bestemor baker boller til barnebarna sine;sol.wmf;1 1 1 1 1 1")
            << "" << 0 << "" << 0;
    QTest::newRow("codes past 100 characters") << "Setninger2.txt"
            << ansi("Sola er gul.;sol.wmf;1 2" + QString(100, ' ') + "3")
            << "Setninger2.txt" << 1 << "lengre enn 100 tegn" << 1;
    QTest::newRow("word list without title") << "OrdLst_2bks.txt" << ansi("is;1\nku;2")
            << "OrdLst_2bks.txt" << 1 << "ser ut som et ord" << 1;
    QTest::newRow("word list with title only") << "OrdLst_3bks.txt" << ansi("Ord med tre bokstaver")
            << "OrdLst_3bks.txt" << 0 << "har ingen ord" << 1;
    // The extra semicolon gives two findings, and one quotes the sound code as "12".
    QTest::newRow("word list further ;") << "OrdLst_Xbks.txt" << ansi("Blandet\nsol;1;2")
            << "OrdLst_Xbks.txt" << 2 << "lydkoden \"12\"" << 2;
    QTest::newRow("word list word too long") << "OrdLst_Xbks.txt" << ansi("Blandet\nsommerfuglene;1")
            << "OrdLst_Xbks.txt" << 2 << "har 13 tegn; vinduet har plass til 12" << 1;
    QTest::newRow("help missing") << "Hjelp/Info4.hlp" << QByteArray()
            << "Hjelp/Info4.hlp" << 0 << "finnes ikke" << 1;
    QTest::newRow("number sound missing") << "LydFiler/Tall-07.wav" << QByteArray()
            << "LydFiler/Tall-07.wav" << 0 << "finnes ikke" << 1;
    QTest::newRow("letter sound missing") << "LydFiler/oe2.wav" << QByteArray()
            << "LydFiler/oe2.wav" << 0 << "finnes ikke (brukt i LeseBokst.txt, linje 27)" << 1;
    QTest::newRow("UTF-8 without BOM") << "LeseOrd1.txt" << QByteArray("B\xC3\x85T;sol.wmf;1")
            << "LeseOrd1.txt" << 0 << "UTF-8 uten BOM" << 5; // and the misread letters
    QTest::newRow("UTF-8 with BOM") << "LeseOrd1.txt" << QByteArray("\xEF\xBB\xBF" "B\xC3\x85T;sol.wmf;1")
            << "" << 0 << "" << 0;
    // One finding in all, though both lines use the picture.
    QTest::newRow("picture of random bytes") << "Figurer/sol.wmf" << noise(3000)
            << "Figurer/sol.wmf" << 0 << "bildet kan ikke vises" << 1; // once, for every line
    QTest::newRow("picture claiming 30000 x 30000") << "Figurer/sol.wmf" << testpictures::lyingJpeg(30000, 30000)
            << "Figurer/sol.wmf" << 0
            << "bildet kan ikke vises: bildet er 30000 × 30000 punkter, for stort til å vises" << 1;
    QTest::newRow("picture of one byte") << "Figurer/sol.wmf" << QByteArray("<")
            << "Figurer/sol.wmf" << 0 << "bildet kan ikke vises" << 1;
    QTest::newRow("word sound of 0 bytes") << "OrdListe/ord2.wav" << QByteArray("")
            << "OrdListe/ord2.wav" << 0 << "lyden kan ikke spilles av: filen er tom (brukt i LeseOrd1.txt, linje 2)" << 1;
    QTest::newRow("letter sound of random bytes") << "LydFiler/s1.wav" << noise(3000)
            << "LydFiler/s1.wav" << 0 << "filen er ikke en WAV-fil" << 1;
    QTest::newRow("opening sound too long") << "LydFiler/Open1.wav"
            << wav().replace(40, 4, QByteArray("\x00\x00\x00\x7F", 4))
            << "LydFiler/Open1.wav" << 0 << "filen oppgir" << 1;
    QTest::newRow("binary help text") << "Hjelp/Lese2.hlp" << QByteArray("\x00\x01\x02\x03", 4)
            << "Hjelp/Lese2.hlp" << 0 << "ikke er tekst" << 1;
}

void TestContentCheck::reportsDamage()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, where);
    QFETCH(int, line);
    QFETCH(QString, says);
    QFETCH(int, count);

    const QString path = m_app + '/' + file;
    // The file is removed or written before the check, so each row changes only its own file.
    if (bytes.isNull())
        QVERIFY(QFile::remove(path));
    else
        QVERIFY(write(path, bytes));

    const ContentReport report = content::checkContent(m_app);
    QCOMPARE(report.ok(), count == 0);
    // The count is compared first, and the full report is printed if it is wrong.
    QVERIFY2(report.findings.size() == count, qPrintable(report.text()));
    if (count == 0)
        return;
    const bool found = std::any_of(report.findings.begin(), report.findings.end(), [&](const Finding &f) {
        return f.file == where && f.line == line && f.message.contains(says);
    });
    QVERIFY2(found, qPrintable(report.text()));
    // Every failing report ends with a summary line that gives the total count.
    QVERIFY(report.text().endsWith(QString("Innholdet er ikke komplett: %1 funn.\n").arg(count)));
}

void TestContentCheck::reportsMissingFolderOnce()
{
    // Deleting the whole sound folder gives a single finding, not one for each missing sound.
    QVERIFY(QDir(m_app + "/LydFiler").removeRecursively());
    const ContentReport report = content::checkContent(m_app);
    QCOMPARE(report.findings.size(), 1);
    QCOMPARE(report.findings.first().text(), "LydFiler: mappen finnes ikke");
    // The sounds to make are listed only for making them: a list naming
    // 200 000 of them must not cost the check their names.
    QVERIFY(report.missingSounds.isEmpty());
    // The names of missing sounds are collected only when MissingSoundList::Fill is asked for.
    QVERIFY(!content::checkContent(m_app, content::MissingSoundList::Fill).missingSounds.isEmpty());
}

void TestContentCheck::reportsMissingProgramFolder()
{
    // A program folder that does not exist still yields one finding and a report that is not ok.
    const ContentReport report = content::checkContent(m_app + "/finnes-ikke");
    QVERIFY(!report.ok());
    QCOMPARE(report.findings.size(), 1);
}

void TestContentCheck::printsWhateverTheBytes()
{
    // A list saved as UTF-16 without a byte-order mark: every other byte NUL.
    const QString lines = "SOL;sol.wmf;1\r\nBÅT;sol.wmf;2\r\n";
    // The raw UTF-16 code units are copied in host byte order. Each ASCII character then carries a
    // NUL byte.
    QByteArray utf16(reinterpret_cast<const char *>(lines.utf16()), lines.size() * 2);
    QVERIFY(write(m_app + "/LeseOrd1.txt", utf16));
    write(m_app + "/LeseOrd2.txt", "ORD\x1B[2J;sol.wmf;1\r\n"); // an escape that would clear a terminal
    const ContentReport report = content::checkContent(m_app);
    QVERIFY(!report.ok());
    const QString text = report.text();
    // Apart from newline, no control character may reach the report text, so neither the NULs nor
    // the ESC from the files is passed through.
    for (const QChar c : text)
        QVERIFY2(c == u'\n' || c.category() != QChar::Other_Control, qPrintable(text));
    QVERIFY(text.contains("LeseOrd1.txt: inneholder tegn som ikke er tekst"));
    QVERIFY(text.endsWith(QString("Innholdet er ikke komplett: %1 funn.\n").arg(report.findings.size())));
}

void TestContentCheck::largeListsGiveABoundedReport()
{
    // 20 000 lines, each naming a sound that is missing, and 50 words of
    // 10 000 letters: every finding is counted, a hundred per list are listed.
    QByteArray lines;
    // The codes x0, x1 and so on are all different, so each of the 20 000 lines gives its own
    // finding.
    for (int i = 0; i < 20000; ++i)
        lines += "SOL;sol.wmf;x" + QByteArray::number(i) + "\r\n";
    QVERIFY(write(m_app + "/LeseOrd2.txt", lines));
    QByteArray longWords;
    for (int i = 0; i < 50; ++i)
        longWords += QByteArray(10000, 'A' + i % 26) + ";sol.wmf;1\r\n";
    QVERIFY(write(m_app + "/SkriveOrd2.txt", longWords));

    const ContentReport report = content::checkContent(m_app);
    const auto listed = [&](const QString &list) {
        return std::count_if(report.findings.begin(), report.findings.end(), [&](const Finding &f) {
            return f.file == list || f.message.contains("brukt i " + list + ",");
        });
    };
    // LeseOrd2.txt gets one more listed finding than MaxFindingsPerList, while the 50 long words
    // stay under that bound and are all listed.
    QCOMPARE(listed("LeseOrd2.txt"), ContentReport::MaxFindingsPerList + 1);
    QCOMPARE(listed("SkriveOrd2.txt"), 50);
    // Listed and unlisted findings together still count every problem: 20 000 + 50.
    QCOMPARE(report.findings.size() + report.unlisted, 20000 + 50);
    QVERIFY(report.text().endsWith("Innholdet er ikke komplett: 20050 funn.\n"));
    // Messages stay under 200 characters even for a word of 10 000 letters.
    for (const Finding &f : report.findings)
        QVERIFY2(f.message.size() < 200, qPrintable(f.message));
}

// As much of a list as the windows keep is checked, and what is left out is told.
void TestContentCheck::boundsWhatAListKeeps()
{
    // 5 << 20 is 5 242 880 bytes with no line break, so it is a single line longer than the 16 384
    // characters read.
    QVERIFY(write(m_app + "/LeseOrd1.txt", QByteArray(5 << 20, 'A')));
    // 10 << 20 newlines is 10 485 760 lines. After the 50 000 that are read, 10 435 760 are left,
    // the number the finding must give.
    QVERIFY(write(m_app + "/LeseOrd2.txt", QByteArray(10 << 20, '\n')));
    const ContentReport report = content::checkContent(m_app);
    const auto told = [&](const QString &file, const QString &text) {
        return std::any_of(report.findings.begin(), report.findings.end(), [&](const Finding &f) {
            return f.file == file && f.line == 0 && f.message == text;
        });
    };
    QVERIFY2(told("LeseOrd1.txt", "har en linje lengre enn 16384 tegn; bare begynnelsen av den blir lest"),
             qPrintable(report.text()));
    QVERIFY2(told("LeseOrd2.txt", "har 10435760 linjer til etter linje 50000; de blir ikke lest"),
             qPrintable(report.text()));
}

// Opening any of these would wait for a writer for ever: each is named for
// what it is, not as missing.
void TestContentCheck::refusesWhatIsNotARegularFile()
{
    // Each file is replaced by a named pipe with mode 0600. The four files are a list, a picture,
    // a word sound and a help text.
    const QStringList fifos = {"LeseOrd2.txt", "Figurer/sol.wmf", "OrdListe/ord2.wav", "Hjelp/Lese1.hlp"};
    for (const QString &name : fifos) {
        const QString path = m_app + '/' + name;
        QVERIFY(QFile::remove(path));
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    const ContentReport report = content::checkContent(m_app);
    for (const QString &name : fifos) {
        const bool found = std::any_of(report.findings.begin(), report.findings.end(), [&](const Finding &f) {
            return f.file == name && f.message.startsWith("er ikke en vanlig fil");
        });
        QVERIFY2(found, qPrintable(name + '\n' + report.text()));
    }
    // None of the pipes may also be reported as missing.
    QVERIFY2(!report.text().contains("finnes ikke"), qPrintable(report.text()));
}

// Builds a main with a core application but no GUI, which runs each private slot in turn.
QTEST_GUILESS_MAIN(TestContentCheck)
#include "tst_contentcheck.moc"
