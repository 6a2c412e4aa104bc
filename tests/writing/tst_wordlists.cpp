/*
 * Tests the word-list functions the window relies on. UsableWords filters the lines, loadWordList
 * reads a file and reports a problem, and openWordList picks the chosen list or falls back to the
 * first. The shipped default lists are checked against the word lengths their labels promise, and
 * wordListLayout is checked for exact figures on two screens. File tests write into a
 * QTemporaryDir and compare message paths against that directory.
 */
#include "content/ContentPaths.h"
#include "writing/WordListLayout.h"
#include "writing/WordLists.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using writing::ListInUse;
using writing::WordList;

namespace {

// Flattens each entry to "word|soundCode" so that a whole result compares as one QStringList.
QStringList words(const writing::UsableWords &entries)
{
    QStringList out;
    for (qsizetype i = 0; i < entries.size(); ++i)
        out << entries.at(i).word + '|' + entries.at(i).soundCode;
    return out;
}

// Writes raw bytes, so a test sets the BOM, CRLF endings and empty lines exactly.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestWordLists : public QObject {
    Q_OBJECT

private slots:
    void usableWords_data();
    void usableWords();
    void loading();
    void listInUse_data();
    void listInUse();
    void defaultListsHoldWhatTheirLabelsSay_data();
    void defaultListsHoldWhatTheirLabelsSay();
    void layoutFigures_data();
    void layoutFigures();
};

// The first line is always taken as the title and dropped, even one shaped like an entry
// ("Ord;1"). Word and code are trimmed at both ends. Entries with an empty or blank word are
// skipped, and 12 characters is the longest word kept.
void TestWordLists::usableWords_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("title dropped") << QStringList{"Ord;1", "sol;1", "bil;2"} << QStringList{"sol|1", "bil|2"};
    QTest::newRow("trimmed at both ends") << QStringList{"T", "  sol ;1", "\tis krem\t; 3 "}
                                          << QStringList{"sol|1", "is krem|3"};
    QTest::newRow("empty and blank entries skipped") << QStringList{"T", "", "   ", ";4", "  ;5", "ku;6"}
                                                     << QStringList{"ku|6"};
    QTest::newRow("12 characters fit, 13 do not")
            << QStringList{"T", "sommerfuglen;1", "sommerfuglene;2"} << QStringList{"sommerfuglen|1"};
    QTest::newRow("title only") << QStringList{"Ord med tre bokstaver"} << QStringList{};
    QTest::newRow("empty file") << QStringList{} << QStringList{};
}

void TestWordLists::usableWords()
{
    QFETCH(QStringList, lines);
    QTEST(words(writing::UsableWords(lines)), "expected");
}

// The BOM and CRLF are stripped, and the word keeps its case ("SØL") while the code is left as
// written. A file with no usable entry and a missing file each give words empty plus a message
// with the path.
void TestWordLists::loading()
{
    QTemporaryDir dir;
    const QString good = dir.filePath("good.txt"), empty = dir.filePath("empty.txt");
    writeFile(good, "\xEF\xBB\xBFTittel\r\nSØL;sol\r\n");
    writeFile(empty, "Tittel\r\n\r\n;1\r\n");

    const WordList ok = writing::loadWordList(good);
    QCOMPARE(words(ok.words), QStringList{"SØL|sol"});
    QVERIFY(ok.problem.isEmpty());

    const WordList none = writing::loadWordList(empty);
    QVERIFY(none.words.isEmpty());
    QCOMPARE(none.problem, "Ingen ord å skrive i filen : " + empty);

    const WordList missing = writing::loadWordList(dir.filePath("borte.txt"));
    QVERIFY(missing.words.isEmpty());
    QCOMPARE(missing.problem, "Finner ikke filen : " + dir.filePath("borte.txt"));
}

// "%" in an expected problem stands for the temporary directory. An index of -1 means no list is
// usable; path is then the last file tried. A choice of 0 that is missing is tried only once, and
// a choice out of range (9) silently falls to list 0.
void TestWordLists::listInUse_data()
{
    QTest::addColumn<QStringList>("present"); // files with words; "-" prefix: title only
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("problems");

    const QString two = "OrdLst_2bks.txt", four = "OrdLst_4bks.txt";
    QTest::newRow("chosen list") << QStringList{two, four} << 2 << 2 << four << QStringList{};
    QTest::newRow("chosen missing: the first")
            << QStringList{two} << 2 << 0 << two << QStringList{"Finner ikke filen : %/" + four};
    QTest::newRow("chosen empty: the first")
            << QStringList{two, "-" + four} << 2 << 0 << two << QStringList{"Ingen ord å skrive i filen : %/" + four};
    QTest::newRow("neither") << QStringList{"-" + two} << 2 << -1 << four
                             << QStringList{"Finner ikke filen : %/" + four, "Ingen ord å skrive i filen : %/" + two};
    QTest::newRow("the first missing is tried once")
            << QStringList{four} << 0 << -1 << two << QStringList{"Finner ikke filen : %/" + two};
    QTest::newRow("a choice beyond the list: the first") << QStringList{two} << 9 << 0 << two << QStringList{};
}

void TestWordLists::listInUse()
{
    QFETCH(QStringList, present);
    QFETCH(int, chosen);
    QFETCH(QString, path);
    QFETCH(QStringList, problems);
    QTemporaryDir dir;
    for (const QString &file : present) {
        const bool titleOnly = file.startsWith('-');
        writeFile(dir.filePath(titleOnly ? file.mid(1) : file), titleOnly ? "Tittel\r\n" : "Tittel\r\nord;1\r\n");
    }
    const content::ContentPaths paths(dir.path());
    const ListInUse use = writing::openWordList(writing::skrivOrdLists(), chosen, paths);
    QTEST(use.index, "index");
    QCOMPARE(use.path, dir.filePath(path));
    QCOMPARE(use.problems, problems.replaceInStrings("%", dir.path()));
    // Each written file holds one entry, "ord;1", so a list in use has exactly one word.
    QCOMPARE(use.words.size(), use.index >= 0 ? 1 : 0);
}

// Reads the shipped files from CONTENT_SOURCE. Each word's length, counted in QChar units, must
// lie within the bounds of its label.
void TestWordLists::defaultListsHoldWhatTheirLabelsSay_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("shortest");
    QTest::addColumn<int>("longest");

    // Each window's labels promise a word length; the default lists keep it.
    const QList<writing::WordListChoice> &skriv = writing::skrivOrdLists(), &test = writing::ordtestLists();
    QTest::newRow("Ord med to bokstaver") << skriv[0].fileName << 2 << 2;
    QTest::newRow("Ord med tre bokstaver") << skriv[1].fileName << 3 << 3;
    QTest::newRow("Ord med fire bokstaver") << skriv[2].fileName << 4 << 4;
    QTest::newRow("Ord med 3 bokstaver") << test[0].fileName << 3 << 3;
    QTest::newRow("Ord med 4/5 bokstaver") << test[1].fileName << 4 << 5;
}

void TestWordLists::defaultListsHoldWhatTheirLabelsSay()
{
    QFETCH(QString, file);
    QFETCH(int, shortest);
    QFETCH(int, longest);
    const WordList list = writing::loadWordList(QStringLiteral(CONTENT_SOURCE "/") + file);
    QVERIFY2(list.problem.isEmpty(), qPrintable(list.problem));
    for (qsizetype i = 0; i < list.words.size(); ++i) {
        const QString word = list.words.at(i).word;
        QVERIFY2(word.size() >= shortest && word.size() <= longest, qPrintable(word));
    }
}

void TestWordLists::layoutFigures_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("letterM");
    QTest::addColumn<QRect>("P1");
    QTest::addColumn<QRect>("P2");
    QTest::addColumn<int>("font");
    QTest::addColumn<QSize>("place");
    QTest::addColumn<int>("placeTop");
    QTest::addColumn<int>("signTop");
    QTest::addColumn<QRect>("picture"); // of "Skrive ord"

    // 1024×768: P1 [645.12] = 645 high, [528.9] = 529 wide; P2 [0.98 × 529] = 518
    // wide at [419.25] = 419; the font [30.72] = 31; M 33 × 47 gives places of
    // [36.96] = 37 × [51.7] = 52; the picture [179.2] = 179 high, [107.4] = 107
    // wide at [0.15 × 466] = [69.9] = 70.
    QTest::newRow("1024x768") << QSize(1024, 768) << QSize(33, 47) << QRect(247, 36, 529, 645)
                              << QRect(5, 419, 518, 77) << 31 << QSize(37, 52) << 12 << 509
                              << QRect(211, 70, 107, 179);
    // 1920×1080: [907.2] = 907, [743.74] = 744; halves to even: [0.65 × 907] =
    // [589.55] = 590, M 45 × 65 → [50.4] = 50 × [71.5] = 72.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(45, 65) << QRect(588, 61, 744, 907)
                               << QRect(7, 590, 729, 109) << 43 << QSize(50, 72) << 18 << 717
                               << QRect(296, 98, 151, 252);
}

// The M size is given rather than measured, so the figures do not depend on installed fonts.
void TestWordLists::layoutFigures()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, letterM);
    const writing::WordListLayout l = writing::wordListLayout(screen, letterM);
    QTEST(l.P1, "P1");
    QTEST(l.P2, "P2");
    QTEST(writing::wordListPlaceFont(screen), "font");
    QTEST(l.place, "place");
    QTEST(l.placeTop, "placeTop");
    QTEST(l.signTop, "signTop");
    QTEST(writing::wordListPicture(l.P1.size(), writing::skrivOrdPictureSize(screen)), "picture");
}

QTEST_MAIN(TestWordLists)
#include "tst_wordlists.moc"
