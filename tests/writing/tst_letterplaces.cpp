/*
 * Tests the letter places of the writing exercises and the row of labels that shows them. The
 * model cases start an answer, put the cursor on the first place, type or write letters and judge
 * them. They then check how the cursor moves over blanks, how case is taken, the state of each
 * place and the look chosen for it. The row cases lay a LetterRow over a LetterPlaces and check
 * where its labels sit and which index its clicked signal reports.
 */
#include "writing/LetterPlaces.h"
#include "writing/LetterRow.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using writing::LetterPlaces;
using writing::LetterRow;
using writing::PlaceLook;
using writing::PlaceState;

namespace {

// Types every character of `text` at the cursor.
void typeAll(LetterPlaces &places, const QString &text)
{
    for (QChar c : text)
        places.type(c);
}

// The first place skips a leading blank, as the " Ja" row shows with its first cursor of 2.
LetterPlaces startedAtFirst(const QString &answer)
{
    LetterPlaces places;
    places.start(answer);
    places.setCurrent(places.first());
    return places;
}

} // namespace

class TestLetterPlaces : public QObject {
    Q_OBJECT

private slots:
    void cursorStepsOverGaps_data();
    void cursorStepsOverGaps();
    void typedLetterTakesTheAnswersCaseOnlyWhenItMatches_data();
    void typedLetterTakesTheAnswersCaseOnlyWhenItMatches();
    void questionMarkInTheAnswerIsJudgedByFlagNotByText();
    void judgingMarksWrongPlacesAndCorrectionsTurnThemRight();
    void noPlaceCurrentWritesNothing();
    void newCaseKeepsStatesAndCursor();
    void placeLook_data();
    void placeLook();
    void rowShowsAtMostItsCapacityCentred();
    void rowReportsClickedPlace();
};

void TestLetterPlaces::cursorStepsOverGaps_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("typed");
    // The place the cursor stands on after each typed letter.
    QTest::addColumn<QList<int>>("cursor");
    // The places are E0 g1 blank2 e3 r4: after g the cursor jumps over 2 to 3, and after r it
    // stands on 5, one past the last place.
    QTest::addRow("one blank") << "Eg er" << "Eger" << QList<int>{1, 3, 4, 5};
    // The blanks at 2, 3 and 4 form one gap, so after the a at 1 the cursor goes straight to 5.
    QTest::addRow("a run of blanks is one gap") << "Ja   nei" << "Janei" << QList<int>{1, 5, 6, 7, 8};
    QTest::addRow("a leading blank is never current") << " Ja" << "Ja" << QList<int>{2, 3};
    // After the a, the cursor stands on 3, the count, even though the answer has a blank there.
    QTest::addRow("a trailing blank is not written") << "Ja " << "Ja" << QList<int>{1, 3};
}

void TestLetterPlaces::cursorStepsOverGaps()
{
    QFETCH(QString, answer);
    QFETCH(QString, typed);
    QFETCH(QList<int>, cursor);
    LetterPlaces places = startedAtFirst(answer);
    for (int k = 0; k < typed.size(); ++k) {
        places.type(typed[k]);
        QCOMPARE(places.current(), cursor[k]);
    }
    // Blanks count as right without being typed, and written() shows them as the answer's own
    // blanks.
    QVERIFY(places.complete());
    QVERIFY(places.allRight());
    QCOMPARE(places.written(), answer);
    // Moving back steps over the same gaps.
    for (int k = typed.size() - 2; k >= 0; --k)
        QCOMPARE(places.previous(cursor[k + 1]), cursor[k]);
    // Nothing comes before the first place, so the answer is -1.
    QCOMPARE(places.previous(places.first()), -1);
}

void TestLetterPlaces::typedLetterTakesTheAnswersCaseOnlyWhenItMatches_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("right");
    QTest::addRow("a name in small letters") << "Mor og Per" << "mor og per" << "Mor og Per" << true;
    QTest::addRow("capitals onto small letters") << "blåbær" << "BLÅBÆR" << "blåbær" << true;
    // p matches P and takes its capital, E matches e and is made small, and x matches nothing and
    // keeps its own case, giving "Pex".
    QTest::addRow("a wrong letter keeps its own case") << "Per" << "pEx" << "Pex" << false;
}

void TestLetterPlaces::typedLetterTakesTheAnswersCaseOnlyWhenItMatches()
{
    QFETCH(QString, answer);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(bool, right);
    LetterPlaces places = startedAtFirst(answer);
    // The typed column has blanks for reading. They are removed because only letters are typed and
    // the cursor steps over gaps by itself.
    typeAll(places, typed.remove(u' '));
    QCOMPARE(places.written(), written);
    QCOMPARE(places.allRight(), right);
}

void TestLetterPlaces::questionMarkInTheAnswerIsJudgedByFlagNotByText()
{
    LetterPlaces places = startedAtFirst(QStringLiteral("Hvem?"));
    typeAll(places, QStringLiteral("Hvem"));
    // The "?" in the answer is a place to type: after "Hvem" place 4 is still unwritten, and
    // judging marks it wrong and returns it.
    QCOMPARE(places.state(4), PlaceState::Unwritten);
    QCOMPARE(places.judge(), 4); // still unwritten, though a label shows "?" there
    QCOMPARE(places.state(4), PlaceState::Wrong);
    QVERIFY(!places.isWritten(4));
    QVERIFY(!places.complete());
    places.setCurrent(4);
    places.type(u'?');
    QCOMPARE(places.judge(), -1);
    QCOMPARE(places.state(4), PlaceState::Right);
}

void TestLetterPlaces::judgingMarksWrongPlacesAndCorrectionsTurnThemRight()
{
    LetterPlaces places = startedAtFirst(QStringLiteral("sol og is"));
    typeAll(places, QStringLiteral("sulogiz"));
    QCOMPARE(places.current(), places.count());
    QCOMPARE(places.judge(), 1);
    // The places are s0 o1 l2 gap3 o4 g5 gap6 i7 s8. "sulogiz" fills the seven letters, so u at 1
    // and z at 8 are wrong and the gaps stay unwritten.
    const QList<PlaceState> judged{PlaceState::Right, PlaceState::Wrong, PlaceState::Right, PlaceState::Unwritten,
                                   PlaceState::Right, PlaceState::Right, PlaceState::Unwritten, PlaceState::Right,
                                   PlaceState::Wrong};
    for (int k = 0; k < places.count(); ++k)
        QCOMPARE(places.state(k), judged[k]);

    places.setCurrent(1);
    places.write(u'o');
    // write changes a place without judging it; judge(1) then judges only that place.
    QCOMPARE(places.state(1), PlaceState::Written); // corrected, not yet judged
    places.judge(1);
    QCOMPARE(places.state(1), PlaceState::Right);
    // The next full judge returns the first wrong place left, which is 8.
    QCOMPARE(places.judge(), 8);
    places.setCurrent(8);
    places.write(u'x');
    QCOMPARE(places.judge(), 8); // still wrong: stays the one to correct
    // The cursor is still on 8 after a write, so this replaces the x and nothing wrong is left.
    places.write(u's');
    QCOMPARE(places.judge(), -1);
}

void TestLetterPlaces::noPlaceCurrentWritesNothing()
{
    LetterPlaces places;
    places.start(QStringLiteral("ja"));
    QCOMPARE(places.current(), -1);
    QCOMPARE(places.type(u'j'), -1);
    places.setCurrent(5); // clamped to the position after the last place
    QCOMPARE(places.current(), 2);
    // Standing after the last place, typing writes nothing and answers -1, just as with no place
    // current.
    QCOMPARE(places.type(u'j'), -1);
    // Each unwritten place shows as a blank.
    QCOMPARE(places.written(), QStringLiteral("  "));
    QVERIFY(!places.complete());

    // An empty answer has nothing to write, so it counts as all right and judging finds nothing.
    places.start(QString());
    QCOMPARE(places.first(), 0);
    QVERIFY(places.allRight());
    QCOMPARE(places.judge(), -1);
}

void TestLetterPlaces::newCaseKeepsStatesAndCursor()
{
    LetterPlaces places = startedAtFirst("ØL OG");
    // ø takes the capital of Ø, and x is wrong at place 1.
    typeAll(places, "øx");
    places.judge();
    places.setCurrent(3);
    places.setCase(false);
    QCOMPARE(places.answer(), QString("øl og"));
    QCOMPARE(places.letter(0), QChar(u'ø'));
    QCOMPARE(places.letter(1), QChar('x'));
    QVERIFY(!places.isWritten(3));
    QCOMPARE(places.state(0), PlaceState::Right);
    QVERIFY(places.isRight(0));
    QCOMPARE(places.state(1), PlaceState::Wrong);
    QCOMPARE(places.current(), 3);
    places.setCase(true);
    // Back in capitals, the wrong x is raised too, and the unwritten places and the gap show as
    // blanks.
    QCOMPARE(places.written(), QString("ØX   "));
    QVERIFY(places.isRight(0));
}

void TestLetterPlaces::placeLook_data()
{
    // The places of "Ja nå?" are J0 a1 gap2 n3 å4 ?5. Each look gives text, then text colour, then
    // background. An unwritten place shows "?" in grey, the current one is white on blue and a
    // written one blue on white. A wrong place is red and stays red when current. A gap shows
    // nothing, in black. A shown answer prints the answer's letter in black, and lime lights the
    // background even over the current place.
    const QColor gray(128, 128, 128), lime(0, 255, 0), white(Qt::white), blue(Qt::blue), red(Qt::red),
        black(Qt::black);
    QTest::addColumn<QString>("typed");  // typed from the first place of "Ja nå?"
    QTest::addColumn<bool>("judged");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("answerShown");
    QTest::addColumn<int>("place");
    QTest::addColumn<bool>("lit");
    QTest::addColumn<PlaceLook>("look");
    QTest::addRow("unwritten") << "" << false << -1 << false << 5 << false << PlaceLook{"?", gray, white};
    QTest::addRow("unwritten current") << "" << false << 0 << false << 0 << false << PlaceLook{"?", white, blue};
    QTest::addRow("written") << "Ja" << false << 3 << false << 1 << false << PlaceLook{"a", blue, white};
    QTest::addRow("written current") << "Ja" << false << 1 << false << 1 << false << PlaceLook{"a", white, blue};
    QTest::addRow("wrong") << "Jx" << true << 0 << false << 1 << false << PlaceLook{"x", red, white};
    QTest::addRow("wrong current stays red") << "Jx" << true << 1 << false << 1 << false << PlaceLook{"x", red, blue};
    QTest::addRow("unwritten judged") << "Ja" << true << -1 << false << 5 << false << PlaceLook{"?", red, white};
    QTest::addRow("gap") << "Ja" << false << -1 << false << 2 << false << PlaceLook{"", black, white};
    QTest::addRow("answer shown") << "Jx" << true << -1 << true << 1 << false << PlaceLook{"a", black, white};
    QTest::addRow("lit word") << "" << false << -1 << true << 4 << true << PlaceLook{"å", black, lime};
    QTest::addRow("lit over current") << "" << false << 0 << false << 0 << true << PlaceLook{"?", gray, lime};
}

void TestLetterPlaces::placeLook()
{
    QFETCH(QString, typed);
    QFETCH(bool, judged);
    QFETCH(int, current);
    QFETCH(bool, answerShown);
    QFETCH(int, place);
    QFETCH(bool, lit);
    QFETCH(PlaceLook, look);
    LetterPlaces places = startedAtFirst(QStringLiteral("Ja nå?"));
    typeAll(places, typed);
    if (judged)
        places.judge();
    places.setCurrent(current);
    QCOMPARE(writing::placeLook(places, place, answerShown, lit), look);
}

void TestLetterPlaces::rowShowsAtMostItsCapacityCentred()
{
    LetterPlaces places;
    LetterRow row(places, 4, nullptr);
    row.resize(100, 30);
    row.setPlaceSize(QSize(10, 20), QFont());
    // The row is 30 high and the places 20, so they sit at (30 − 20) / 2 = 5.
    QCOMPARE(row.place(0)->y(), 5);

    places.start(QStringLiteral("abc"));
    row.refresh();
    QCOMPARE(row.place(0)->x(), 35); // (100 − 3 × 10) div 2
    // 35 + 2 × 10.
    QCOMPARE(row.place(2)->x(), 55);
    QVERIFY(!row.place(2)->isHidden());
    QVERIFY(row.place(3)->isHidden());

    places.start(QStringLiteral("abcdef")); // longer than the row: never a fifth label
    row.refresh();
    // Four labels of 10, centred: (100 − 40) div 2 = 30.
    QCOMPARE(row.place(0)->x(), 30);
    QVERIFY(!row.place(3)->isHidden());

    row.resize(30, 30); // four places of 10 do not fit: each gets 30 div 4
    row.refresh();
    // Each place is 7 wide and the four take 28 of the 30, so the first starts at (30 − 28) div 2
    // = 1 and the last at 1 + 3 × 7 = 22.
    QCOMPARE(row.place(0)->geometry(), QRect(1, 5, 7, 20));
    QCOMPARE(row.place(3)->x(), 22);

    row.hidePlaces();
    QVERIFY(row.place(0)->isHidden());
}

void TestLetterPlaces::rowReportsClickedPlace()
{
    LetterPlaces places;
    places.start(QStringLiteral("ab"));
    LetterRow row(places, 3, nullptr);
    row.resize(100, 30);
    row.setPlaceSize(QSize(10, 20), QFont());
    QSignalSpy spy(&row, &LetterRow::clicked);
    QTest::mouseClick(row.place(1), Qt::LeftButton);
    QCOMPARE(spy.size(), 1);
    // The signal's first argument is the index of the clicked place.
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
}

QTEST_MAIN(TestLetterPlaces)
#include "tst_letterplaces.moc"
