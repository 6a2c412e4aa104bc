/*
 * Qt tests for sentence lists read for two windows. They check whether a sentence fits each
 * window, how many code characters each window reads, and the message for sentences that are too
 * long. They also check the character spans of words, and takeLine, which walks a list of lines
 * from an index until one is accepted.
 */
#include "content/SentenceFile.h"

#include <QTest>

using namespace content;

Q_DECLARE_METATYPE(content::SentenceFit)

class TestSentenceFile : public QObject {
    Q_OBJECT

private slots:
    void fit_data();
    void fit();
    void codesOfTheWritingWindow();
    void tooLongMessage();
    void wordSpans_data();
    void wordSpans();
    void takeLineTriesEachLineOnce_data();
    void takeLineTriesEachLineOnce();
};

// The reading window allows ten words and the writing window 40 characters. So eleven short words
// fit only the writing window, and 41 letters fit only the reading one. A sentence of blanks is
// Empty in both.
void TestSentenceFile::fit_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<SentenceFit>("read");
    QTest::addColumn<SentenceFit>("write");
    const QString ten = QStringLiteral("a b c d e f g h i j");
    QTest::newRow("ten words") << ten + ";x.svg;a" << SentenceFit::Fits << SentenceFit::Fits;
    QTest::newRow("eleven words") << ten + " k;x.svg;a" << SentenceFit::TooLong << SentenceFit::Fits;
    QTest::newRow("40 characters") << QString(40, u'a') + ";x.svg;a" << SentenceFit::Fits << SentenceFit::Fits;
    QTest::newRow("41 characters") << QString(41, u'a') + ";x.svg;a" << SentenceFit::Fits << SentenceFit::TooLong;
    QTest::newRow("blanks only") << "   ;x.svg;a" << SentenceFit::Empty << SentenceFit::Empty;
    QTest::newRow("empty line") << "" << SentenceFit::Empty << SentenceFit::Empty;
}

void TestSentenceFile::fit()
{
    QFETCH(QString, line);
    QTEST(content::fit(readSentence(line, SentenceWindow::Read), SentenceWindow::Read), "read");
    QTEST(content::fit(readSentence(line, SentenceWindow::Write), SentenceWindow::Write), "write");
}

void TestSentenceFile::codesOfTheWritingWindow()
{
    // Only the first 100 characters of codes are read; the code they cut is dropped.
    const QString codes = QString(98, u'a') + " bbbb";
    // The codes are 103 characters long. The first 100 end with the b that starts bbbb, so the
    // writing window cuts that code and drops it, while the reading window keeps both.
    const Sentence read = readSentence("To ord;x.svg;" + codes, SentenceWindow::Read);
    const Sentence written = readSentence("To ord;x.svg;" + codes, SentenceWindow::Write);
    QCOMPARE(read.soundCodes.size(), 2);
    QCOMPARE(written.soundCodes, QStringList{QString(98, u'a')});
    QCOMPARE(written.soundCodeOf(0), QString(98, u'a'));
    QCOMPARE(written.soundCodeOf(1), QString()); // the second word is silent
}

// One sentence is quoted in full, while several are counted.
void TestSentenceFile::tooLongMessage()
{
    QCOMPARE(content::tooLongMessage({"Det var en gang"}), QStringLiteral("Setningen er for lang: Det var en gang"));
    QCOMPARE(content::tooLongMessage({"a", "b", "c"}), QStringLiteral("3 setninger er for lange og blir hoppet over"));
    // A line of 10 000 letters fits no message box: its beginning is named.
    const QString huge = QString(40, u'b') + QString(10000, u'a');
    QCOMPARE(content::tooLongMessage({huge}), "Setningen er for lang: " + huge.left(100) + u'…');
}

// Spans hold a word's first and last character index, so an empty word between two blanks has its
// end one before its start, as in {3, 2}.
void TestSentenceFile::wordSpans_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<Span>>("spans");
    QTest::newRow("words") << "Sola er gul." << QList<Span>{{0, 3}, {5, 6}, {8, 11}};
    QTest::newRow("two blanks: an empty word") << "Ja  nei" << QList<Span>{{0, 1}, {3, 2}, {4, 6}};
    QTest::newRow("trailing blank") << "Ja " << QList<Span>{{0, 1}};
}

void TestSentenceFile::wordSpans()
{
    QFETCH(QString, text);
    QTEST(content::wordSpans(text), "spans");
}

void TestSentenceFile::takeLineTriesEachLineOnce_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("consume");
    QTest::addColumn<QString>("taken"); // empty: none
    QTest::addColumn<QStringList>("tried");
    QTest::addColumn<int>("left");
    const QStringList lines{"bad1", "good", "bad2"};
    // Without consume, the lines are tried in turn from start, wrapping to the first, and the list
    // keeps all three.
    QTest::newRow("the line itself") << lines << 1 << false << "good" << QStringList{"good"} << 3;
    QTest::newRow("on to the next") << lines << 0 << false << "good" << QStringList{"bad1", "good"} << 3;
    QTest::newRow("round the end") << lines << 2 << false << "good" << QStringList{"bad2", "bad1", "good"} << 3;
    QTest::newRow("past the end starts at the first") << lines << 7 << false << "bad1" << QStringList{"bad1"} << 3;
    // At the first refused line every refused line goes: the rest are looked
    // at once more.
    QTest::newRow("taken out as tried") << lines << 2 << true << "good"
                                        << QStringList{"bad2", "bad1", "good", "good"} << 0;
    QTest::newRow("none fits") << QStringList{"bad1", "bad2"} << 1 << false << "" << QStringList{"bad2", "bad1"} << 2;
    QTest::newRow("none fits, taken out") << QStringList{"bad1", "bad2"} << 0 << true << "" << QStringList{"bad1", "bad2"}
                                          << 0;
    // An empty list gives nothing and calls the accept function for no line.
    QTest::newRow("empty list") << QStringList{} << 0 << true << "" << QStringList{} << 0;
}

void TestSentenceFile::takeLineTriesEachLineOnce()
{
    QFETCH(QStringList, lines);
    QFETCH(int, start);
    QFETCH(bool, consume);
    QFETCH(QString, taken);
    QFETCH(QStringList, tried);
    QFETCH(int, left);
    QStringList seen;
    int index = start;
    const std::optional<QString> line = takeLine(
        lines, index, consume,
        [&](const QString &l) {
            seen << l;
            // This accepts good, and bad1 only in the row that starts at 7, so that row shows the
            // search began at the first line.
            return l == "good" || (l == "bad1" && start == 7);
        },
        [](int i, int count) { return i + 1 < count ? i + 1 : 0; });
    QCOMPARE(line.value_or(QString()), taken);
    QCOMPARE(seen, tried);
    QCOMPARE(lines.size(), left);
}

QTEST_MAIN(TestSentenceFile)
#include "tst_sentencefile.moc"
