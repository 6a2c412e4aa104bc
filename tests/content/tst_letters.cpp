/*
 * Data-driven Qt tests for three letter helpers: the colour a letter is drawn in, upper- or
 * lower-casing of text, and the index of a typed letter in the page and board alphabets. Each data
 * slot fills rows that the slot of the same name fetches and checks with QTEST against the named
 * column.
 */
#include "content/Letters.h"
#include "content/ListFormats.h"

#include <QTest>

using namespace content;

class TestLetters : public QObject
{
    Q_OBJECT

private slots:
    void colour_data();
    void colour();
    void inCase_data();
    void inCase();
    void alphabetIndex_data();
    void alphabetIndex();
};

// With konsonantBlaa 0 every letter is red. With 1, only a single vowel is red, counting Y, Æ, Ø
// and Å and ignoring blanks around it. Anything else is blue, including two vowels or an empty
// string.
void TestLetters::colour_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<int>("konsonantBlaa");
    QTest::addColumn<int>("colour");
    QTest::newRow("all red: consonant") << "B" << 0 << int(Qt::red);
    QTest::newRow("all red: vowel") << "A" << 0 << int(Qt::red);
    QTest::newRow("B blue") << "B" << 1 << int(Qt::blue);
    QTest::newRow("Q blue") << "Q" << 1 << int(Qt::blue);
    QTest::newRow("W blue") << "w" << 1 << int(Qt::blue);
    QTest::newRow("Y red") << "Y" << 1 << int(Qt::red);
    QTest::newRow("æ red") << "æ" << 1 << int(Qt::red);
    QTest::newRow("Ø red") << "Ø" << 1 << int(Qt::red);
    QTest::newRow("å red") << "å" << 1 << int(Qt::red);
    QTest::newRow("blanks around a vowel") << " E " << 1 << int(Qt::red);
    QTest::newRow("two vowels are no vowel") << "AE" << 1 << int(Qt::blue);
    QTest::newRow("empty") << "" << 1 << int(Qt::blue);
}

void TestLetters::colour()
{
    QFETCH(QString, letter);
    QFETCH(int, konsonantBlaa);
    QTEST(int(letterColour(letter, konsonantBlaa)), "colour");
}

// Casing handles æ, ø and å and leaves digits and signs alone. It also keeps the text's length, so
// ß and İ stay as they are.
void TestLetters::inCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QString>("expected");
    QTest::newRow("upper æøå") << "blåbær øl" << true << "BLÅBÆR ØL";
    QTest::newRow("lower æøå") << "ÆRE ÅS Ø" << false << "ære ås ø";
    QTest::newRow("ß keeps its length") << "Straße" << true << "STRAßE";
    QTest::newRow("dotted İ keeps its length") << "İS" << false << "İs";
    QTest::newRow("digits and signs") << "K-2 a?" << false << "k-2 a?";
}

void TestLetters::inCase()
{
    QFETCH(QString, text);
    QFETCH(bool, upper);
    QTEST(content::inCase(text, upper), "expected");
}

// The page alphabet has no q, so r follows p and takes index 16, the place q holds in the board
// alphabet. Case is ignored, and a sign with no place gives -1.
void TestLetters::alphabetIndex_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("board");
    QTest::addColumn<int>("index");
    QTest::newRow("a") << "a" << false << 0;
    QTest::newRow("r is page 16") << "r" << false << 16;
    QTest::newRow("R is page 16") << "R" << false << 16;
    QTest::newRow("ø") << "ø" << false << 26;
    QTest::newRow("Å last") << "Å" << false << 27;
    QTest::newRow("q has no page") << "q" << false << -1;
    QTest::newRow("q on the board") << "q" << true << 16;
    QTest::newRow("digit") << "5" << false << -1;
    QTest::newRow("blank") << " " << true << -1;
}

void TestLetters::alphabetIndex()
{
    QFETCH(QString, typed);
    QFETCH(bool, board);
    QTEST(content::alphabetIndex(board ? LetterBoardAlphabet : LetterPageAlphabet, typed.front()), "index");
}

QTEST_APPLESS_MAIN(TestLetters)
#include "tst_letters.moc"
