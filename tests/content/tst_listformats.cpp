/*
 * Qt tests for the parsers of semicolon-separated list lines in the letter, word, sentence and
 * word-list formats. They also cover the word splitter for sentences, the title drop of word
 * lists, and the filter that keeps usable lines and builds a message about skipped ones. The parse
 * functions take only a string, so each row needs just its line.
 */
#include "content/ListFormats.h"
#include "content/UsableLines.h"

#include <QTest>

using namespace content;

class TestListFormats : public QObject
{
    Q_OBJECT

private slots:
    void letterLine();
    void wordLine_data();
    void wordLine();
    void sentenceLine_data();
    void sentenceLine();
    void sentenceWords_data();
    void sentenceWords();
    void wordListEntry_data();
    void wordListEntry();
    void wordListDropsTitle();
    void usableLinesTellOncePerKind();
};

void TestListFormats::letterLine()
{
    // Fields are split on ';'. The letter keeps its blank, while word, picture and code lose their
    // blanks. fieldCount counts the extra fields too.
    const LetterLine line = parseLetterLine("Ø ; ø l;øl .wmf; 2 7;ekstra;mer");
    QCOMPARE(line.letter, "Ø ");
    QCOMPARE(line.word, "øl");
    QCOMPARE(line.picture, "øl.wmf");
    QCOMPARE(line.soundCode, "27");
    QCOMPARE(line.fieldCount, 6);
}

// Only the word keeps its blanks; picture and code lose theirs. fieldCount counts every field, so
// an empty line still has one.
void TestListFormats::wordLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("fieldCount");

    QTest::newRow("plain") << "SOL;sol.wmf;12" << "SOL" << "sol.wmf" << "12" << 3;
    QTest::newRow("blanks") << " IS KREM ; is krem.wmf ; 1 2 " << " IS KREM " << "iskrem.wmf" << "12" << 3;
    QTest::newRow("fourth field ignored") << "BIL;bil.wmf;3;x" << "BIL" << "bil.wmf" << "3" << 4;
    QTest::newRow("no code") << "BIL;bil.wmf" << "BIL" << "bil.wmf" << "" << 2;
    QTest::newRow("word only") << "BIL" << "BIL" << "" << "" << 1;
    QTest::newRow("empty line") << "" << "" << "" << "" << 1;
    QTest::newRow("empty word") << ";bil.wmf;3" << "" << "bil.wmf" << "3" << 3;
}

void TestListFormats::wordLine()
{
    QFETCH(QString, line);
    const WordLine parsed = parseWordLine(line);
    QTEST(parsed.word, "word");
    // wordOfLine must give the same word as the full parse.
    QTEST(content::wordOfLine(line).toString(), "word");
    QTEST(parsed.picture, "picture");
    QTEST(parsed.soundCode, "code");
    QTEST(parsed.fieldCount, "fieldCount");
}

// A codeCharLimit of -1 reads the whole code field. Otherwise only the first characters are read,
// and a code cut by the limit is dropped. With limit 5, 11 22 33 reads as 11 22, with both codes
// whole. 11 223 reads as 11 22, where 22 is part of 223, so only 11 stays. 11 22 3 keeps 22
// because a blank follows it.
void TestListFormats::sentenceLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("codeCharLimit");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("codes");

    QTest::newRow("six words")
            << "Mannen går tur med hunden sin.;hund .wmf;10 11 12 13 14 15" << -1
            << "Mannen går tur med hunden sin." << "hund.wmf"
            << QStringList{"10", "11", "12", "13", "14", "15"};
    QTest::newRow("runs of blanks separate codes")
            << "Jeg  ser;sol.wmf;  1   2 ;9" << -1 << "Jeg  ser" << "sol.wmf" << QStringList{"1", "2"};
    QTest::newRow("no codes") << "Hei;sol.wmf" << -1 << "Hei" << "sol.wmf" << QStringList{};
    QTest::newRow("codes cut to the limit")
            << "A B C;x.wmf;11 22 33" << 5 << "A B C" << "x.wmf" << QStringList{"11", "22"};
    QTest::newRow("a code cut in two is dropped")
            << "A B;x.wmf;11 223" << 5 << "A B" << "x.wmf" << QStringList{"11"};
    QTest::newRow("a code ending at the limit stays")
            << "A B;x.wmf;11 22 3" << 5 << "A B" << "x.wmf" << QStringList{"11", "22"};
    QTest::newRow("one code cut") << "A;x.wmf;123456" << 5 << "A" << "x.wmf" << QStringList{};
}

void TestListFormats::sentenceLine()
{
    QFETCH(QString, line);
    QFETCH(int, codeCharLimit);
    const SentenceLine parsed = parseSentenceLine(line, codeCharLimit);
    QTEST(parsed.sentence, "sentence");
    QTEST(parsed.picture, "picture");
    QTEST(parsed.soundCodes, "codes");
}

// Each single blank ends a word, so two blanks leave an empty word between them, while one blank
// at the end adds nothing.
void TestListFormats::sentenceWords_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("words") << "Per er her." << QStringList{"Per", "er", "her."};
    QTest::newRow("two blanks make an empty word") << "Per  er" << QStringList{"Per", "", "er"};
    QTest::newRow("leading blank") << " Per" << QStringList{"", "Per"};
    QTest::newRow("trailing blank adds nothing") << "Per er " << QStringList{"Per", "er"};
    QTest::newRow("two trailing blanks") << "Per  " << QStringList{"Per", ""};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("one blank") << " " << QStringList{""};
}

void TestListFormats::sentenceWords()
{
    QFETCH(QString, sentence);
    QTEST(content::sentenceWords(sentence), "words");
}

// The word is trimmed of outer blanks and tabs. Everything after the first ';' is the code, with
// blanks and later ';' removed, so 30;4;x y gives 304xy.
void TestListFormats::wordListEntry_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("code");

    QTest::newRow("plain") << "katt;301" << "katt" << "301";
    QTest::newRow("blanks in the code dropped") << "is krem; 30 2 " << "is krem" << "302";
    QTest::newRow("word trimmed, inner blank kept") << "  is krem \t;3" << "is krem" << "3";
    QTest::newRow("no code, trimmed") << " hatt  " << "hatt" << "";
    QTest::newRow("blank word") << "   ;7" << "" << "7";
    QTest::newRow("further ; swallowed") << "hatt;30;4;x y" << "hatt" << "304xy";
    QTest::newRow("no code") << "hatt" << "hatt" << "";
    QTest::newRow("empty word") << ";7" << "" << "7";
}

void TestListFormats::wordListEntry()
{
    QFETCH(QString, line);
    const WordListEntry entry = parseWordListEntry(line);
    QTEST(entry.word, "word");
    QTEST(entry.soundCode, "code");
    QTEST(content::wordOfEntry(line).toString(), "word");
}

// The first line is a title and is dropped, so a title alone or no lines give no entries.
void TestListFormats::wordListDropsTitle()
{
    QCOMPARE(wordListEntries({"Ord med to bokstaver", "is;1", "ku;2"}), (QStringList{"is;1", "ku;2"}));
    QCOMPARE(wordListEntries({"Bare tittel"}), QStringList{});
    QCOMPARE(wordListEntries({}), QStringList{});
}

// The lambda marks lines under 2 characters as too short and over 4 as too long. The message gives
// one line per kind, too long first, with the count and a singular or plural word. Here krokodille
// and elefant give 2 too long, and x gives 1 too short.
void TestListFormats::usableLinesTellOncePerKind()
{
    const auto fit = [](const QString &line) {
        if (line.isEmpty())
            return LineFit::Empty;
        if (line.size() < 2)
            return LineFit::TooShort;
        return line.size() > 4 ? LineFit::TooLong : LineFit::Usable;
    };
    const UsableLines some = usableLines({"sol", "", "x", "krokodille", "hus", "elefant"}, fit);
    QCOMPARE(some.lines, (QStringList{"sol", "hus"}));
    QCOMPARE(some.message("/k/SkriveOrd1.txt"), QString("2 ord i /k/SkriveOrd1.txt er for lange og blir hoppet over\n"
                                                        "1 ord i /k/SkriveOrd1.txt er for kort og blir hoppet over"));
    QCOMPARE(usableLines({"x", "y", "elefant"}, fit).message("/k/x.txt"),
             QString("1 ord i /k/x.txt er for langt og blir hoppet over\n"
                     "2 ord i /k/x.txt er for korte og blir hoppet over"));
    // Empty lines are skipped without a word.
    const UsableLines quiet = usableLines({"", "sol", ""}, fit);
    QCOMPARE(quiet.lines, QStringList{"sol"});
    QVERIFY(quiet.message("/k/x.txt").isEmpty());
}

QTEST_APPLESS_MAIN(TestListFormats)
#include "tst_listformats.moc"
