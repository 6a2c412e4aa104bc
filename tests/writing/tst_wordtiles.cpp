/*
 * Tests writing::scramble and WordTiles. scramble must return a permutation of a word's positions
 * whose first entry is never 0. start lays the word out on tiles in that order. write takes a
 * typed letter or a clicked tile, checks it against the next place, hides the matching visible
 * tile and advances char_indx. Randomness comes either from a QRandomGenerator seeded in a loop,
 * so a failing seed can be rerun, or from a scripted list of draws that fixes the layout exactly.
 * Each test builds its own WordTiles, so no state passes between tests.
 */
#include "writing/WordTiles.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

using writing::WordTiles;

namespace {

// Draws from a script instead of chance, to lay the tiles out exactly.
writing::Random scripted(QList<int> draws)
{
    // Each call returns the next scripted value in turn and ignores the requested bound. The
    // counter i survives between calls because the lambda is mutable.
    return [draws, i = 0](int) mutable { return draws.at(i++); };
}

writing::Random seeded(quint32 seed)
{
    // bounded(n) yields a value in [0, n), and the same seed always gives the same sequence.
    return [g = QRandomGenerator(seed)](int n) mutable { return int(g.bounded(n)); };
}

} // namespace

class TestWordTiles : public QObject {
    Q_OBJECT

private slots:
    void scrambleIsAPermutationNeverStartingAtTheFirstPosition_data();
    void scrambleIsAPermutationNeverStartingAtTheFirstPosition();
    void twoLettersAlwaysReversed();
    void everyOtherPositionCanLeadAndNoneIsLeftOut();
    void tooShortGivesNoTiles();
    void questionMarkInTheWordDoesNotHang();
    void write_data();
    void write();
    void completeWordStartsAgainAtTheFirstPlace();
};

void TestWordTiles::scrambleIsAPermutationNeverStartingAtTheFirstPosition_data()
{
    QTest::addColumn<int>("length");
    for (int length : {2, 3, 4, 7, 10})
        QTest::addRow("%d letters", length) << length;
}

void TestWordTiles::scrambleIsAPermutationNeverStartingAtTheFirstPosition()
{
    QFETCH(int, length);
    for (quint32 seed = 1; seed <= 300; ++seed) {
        const QList<int> order = writing::scramble(length, seeded(seed));
        QCOMPARE(order.size(), length);
        // The seed goes into the failure message, so the exact case can be reproduced.
        QVERIFY2(order.first() != 0, qPrintable(QString("seed %1").arg(seed)));
        // Sorting and comparing against 0 to length-1 proves that each position appears exactly
        // once.
        QList<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < length; ++i)
            QCOMPARE(sorted[i], i);
    }
}

void TestWordTiles::twoLettersAlwaysReversed()
{
    // With two letters, {1, 0} is the only permutation that does not start at 0, so every seed
    // must show "ku" as u then k.
    for (quint32 seed = 1; seed <= 100; ++seed) {
        WordTiles word;
        word.start("ku", seeded(seed));
        QCOMPARE(word.tileCount(), 2);
        QCOMPARE(word.tile(0), QChar(u'u'));
        QCOMPARE(word.tile(1), QChar(u'k'));
    }
}

void TestWordTiles::everyOtherPositionCanLeadAndNoneIsLeftOut()
{
    // A scramble that merely rotated the word would pass the permutation test.
    QSet<int> leaders;
    QSet<QList<int>> orders;
    for (quint32 seed = 1; seed <= 400; ++seed) {
        const QList<int> order = writing::scramble(4, seeded(seed));
        leaders.insert(order.first());
        orders.insert(order);
    }
    // Across 400 seeds, each of positions 1, 2 and 3 must lead at least once.
    QCOMPARE(leaders, (QSet<int>{1, 2, 3}));
    QCOMPARE(orders.size(), 18); // 3 × 3! orders keep position 0 off the first tile
}

void TestWordTiles::tooShortGivesNoTiles()
{
    // No order of zero or one position can avoid starting at 0, so both give an empty list.
    QVERIFY(writing::scramble(0, seeded(1)).isEmpty());
    QVERIFY(writing::scramble(1, seeded(1)).isEmpty());
    WordTiles word;
    word.start("a", seeded(1));
    QCOMPARE(word.tileCount(), 0);
    // A one-letter word gets no tiles, yet N_words still reports 1.
    QCOMPARE(word.N_words(), 1);
}

void TestWordTiles::questionMarkInTheWordDoesNotHang()
{
    WordTiles word;
    word.start("hæ?", seeded(7));
    QCOMPARE(word.tileCount(), 3);
    QString tiles;
    for (int k = 0; k < 3; ++k)
        tiles += word.tile(k);
    // Sorting both strings compares the multiset of characters whatever order the tiles were laid
    // in.
    std::sort(tiles.begin(), tiles.end());
    QString letters = "hæ?";
    std::sort(letters.begin(), letters.end());
    QCOMPARE(tiles, letters);
}

void TestWordTiles::write_data()
{
    // "anna" with draws 3, 1, 0, 2 gives the tiles a n a n.
    QTest::addColumn<QString>("letters"); // typed, or a digit k for a click on tile k
    QTest::addColumn<QList<bool>>("right");
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<QList<int>>("places");

    QTest::newRow("typed in order: first visible tile of each letter")
        << "anna" << QList<bool>{true, true, true, true} << QList<int>{0, 1, 3, 2} << QList<int>{1, 2, 3, 4};
    // Clicking tile 2 hides tile 2, even though tile 0 also shows an a.
    QTest::newRow("clicks hide the clicked tile, not the first match")
        << "2310" << QList<bool>{true, true, true, true} << QList<int>{2, 3, 1, 0} << QList<int>{1, 2, 3, 4};
    // A is rejected, so letters are compared case-sensitively; space is wrong too.
    QTest::newRow("wrong letters change nothing")
        << "nAa n" << QList<bool>{false, false, true, false, true} << QList<int>{-1, -1, 0, -1, 1}
        << QList<int>{0, 0, 1, 1, 2};
    // Tile 1 holds n while place 0 needs a, so the click neither hides the tile nor advances.
    QTest::newRow("wrong tile changes nothing")
        << "1a" << QList<bool>{false, true} << QList<int>{-1, 0} << QList<int>{0, 1};
}

void TestWordTiles::write()
{
    QFETCH(QString, letters);
    QFETCH(QList<bool>, right);
    QFETCH(QList<int>, hidden);
    QFETCH(QList<int>, places);

    WordTiles word;
    word.start("anna", scripted({3, 1, 0, 2}));
    QString tiles;
    for (int k = 0; k < word.tileCount(); ++k)
        tiles += word.tile(k);
    QCOMPARE(tiles, QString("anan"));
    QList<bool> visible(4, true);
    for (int i = 0; i < letters.size(); ++i) {
        // The letter passed for a click is the one on that tile. A tile of -1 marks a typed
        // letter.
        const bool click = letters[i].isDigit();
        const int tile = click ? letters[i].digitValue() : -1;
        const WordTiles::Written w = word.write(click ? word.tile(tile) : letters[i], tile);
        QCOMPARE(w.right, right[i]);
        QCOMPARE(w.hiddenTile, hidden[i]);
        // The expected visibility of all four tiles is checked after every step, so hiding the
        // wrong tile fails at once.
        if (w.hiddenTile >= 0)
            visible[w.hiddenTile] = false;
        for (int k = 0; k < 4; ++k)
            QCOMPARE(word.tileVisible(k), visible[k]);
        QCOMPARE(word.char_indx(), places[i]);
        // complete is expected only on a right letter that fills the fourth place.
        QCOMPARE(w.complete, places[i] == 4 && right[i]);
    }
}

void TestWordTiles::completeWordStartsAgainAtTheFirstPlace()
{
    WordTiles word;
    word.start("ku", seeded(3));
    QVERIFY(word.write(u'k').right);
    QVERIFY(word.write(u'u').complete);
    QVERIFY(word.complete());

    // Every tile is gone: the first place is written again without one.
    const WordTiles::Written again = word.write(u'k');
    QVERIFY(again.right);
    QCOMPARE(again.place, 0);
    QCOMPARE(again.hiddenTile, -1);
    QVERIFY(!again.complete);
    QCOMPARE(word.char_indx(), 1);

    // A wrong letter after a complete word still moves back to the first place.
    word.write(u'u');
    QVERIFY(word.complete());
    QVERIFY(!word.write(u'x').right);
    QCOMPARE(word.char_indx(), 0);
    QVERIFY(!word.complete());

    WordTiles empty;
    // A WordTiles that was never started rejects any letter.
    QVERIFY(!empty.write(u'a').right);
}

// The moc include is needed because this .cpp declares a Q_OBJECT class; the macro runs the slots
// without a GUI application.
QTEST_GUILESS_MAIN(TestWordTiles)
#include "tst_wordtiles.moc"
