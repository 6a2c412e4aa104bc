/*
 * Tests the word-writing window TfrmSkrivOrd_1 through a fixture that writes list files, shows the
 * window and records beeps, played sounds and info messages. Most tests build a Window, show it,
 * move to a word with next(), then type keys, call button handlers or fire timer slots by hand,
 * and check the places, their colours, the JA/NEI signs and the timers. NesteClick starts T_Delay
 * and T_LeseOrd. T_DelayTimer then opens the places and T_LeseOrdTimer speaks the word, and tests
 * that call these directly keep that order. Place colours are read by place index through the
 * fixture's text() and background().
 */
#include "WordListFixture.h"

#include "shell/AnswerSign.h"
#include "shell/Cursor.h"
#include "shell/HelpWindows.h"
#include "shell/Timer.h"
#include "writing/TfrmSkrivOrd_1.h"

#include <QFile>
#include <QFontMetrics>
#include <QTest>

namespace {

// Text colour of a place that is neither written nor current, as seen on place 1 right after a
// word opens.
const QColor Gray(128, 128, 128);

struct Window : WordListFixture<TfrmSkrivOrd_1> {
    // Uses a 1024x768 screen unless one is given, and writes no list, so the caller decides which
    // files exist.
    explicit Window(QSize screen = QSize(1024, 768)) : WordListFixture(21, screen) {}
    // One list, chosen.
    Window(const QStringList &entries, int list = 1) : WordListFixture(21)
    {
        // Writes the entries as "word;sound code" lines into the file of list number `list` in
        // skrivOrdLists(). Storing the same number as the choice makes the window open that file;
        // list 1 is OrdLst_3bks.txt, titled "Ord med tre bokstaver".
        this->list(writing::skrivOrdLists().at(list).fileName, entries);
        p.main->SkrOrd1_OrdListeIndx1 = list;
    }
};

} // namespace

class TestSkrivOrd1 : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void beforeTheFirstWord();
    void aWordIsSpokenAndOpened();
    void wordsAreDrawnWithReplacement();
    void typedLetterTakesTheCase_data();
    void typedLetterTakesTheCase();
    void judgedWhenEveryPlaceIsWritten();
    void rightWordAfterThreeWrongCorrections();
    void backspace();
    void clickMovesTheCursorWithoutJudging();
    void keysWhileTheWordIsOnItsWay();
    void keys_data();
    void keys();
    void listWithoutWords_data();
    void listWithoutWords();
    void missingListFallsBackAndKeepsTheChoice();
    void unusableEntriesAreSkipped();
    void spaceTypesABlankOnly();
    void caseSwitchInTheMiddleOfAWord();
    void onlyPrintableCharactersAreWritten();
    void changingTheListOpensItsWords();
};

void TestSkrivOrd1::layout_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

// Expected geometry comes from wordListLayout with the place font's real 'M' advance and height.
// This test therefore checks that the window applies the layout, while tst_wordlists pins the
// figures themselves.
void TestSkrivOrd1::layout()
{
    QFETCH(QSize, screen);
    Window win(screen);
    win.list("OrdLst_2bks.txt", {"is;is"});
    win.show();
    win.next();
    TfrmSkrivOrd_1 *w = win.w;

    const QFont font = arialFont(writing::wordListPlaceFont(screen), true);
    const QFontMetrics m(font);
    const writing::WordListLayout l = writing::wordListLayout(screen, QSize(m.horizontalAdvance('M'), m.height()));
    QCOMPARE(w->P1->geometry(), l.P1);
    QCOMPARE(w->P2->geometry(), l.P2);
    QCOMPARE(w->P2->place(0)->size(), l.place);
    QCOMPARE(w->P2->place(0)->y(), l.placeTop);
    QCOMPARE(w->P2->place(0)->font().pointSize(), writing::wordListPlaceFont(screen));
    QCOMPARE(w->Image1->geometry(), writing::wordListPicture(l.P1.size(), writing::skrivOrdPictureSize(screen)));
    // The two places side by side, the row centred.
    QCOMPARE(w->P2->place(0)->x(), (l.P2.width() - 2 * l.place.width()) / 2);
    QCOMPARE(w->P2->place(1)->x(), w->P2->place(0)->x() + l.place.width());
    QCOMPARE(w->JA->y(), l.signTop);

    // At 1024x768, P1 is 529 x 645. Les then sits qRound(12.9) = 13 above the bottom and ends
    // qRound(2.645) = 3 left of the centre, and Neste starts qRound(5.29) = 5 right of Les.
    const int pw = l.P1.width(), ph = l.P1.height();
    QCOMPARE(w->Les->y(), ph - w->Les->height() - qRound(0.02 * ph));
    QCOMPARE(w->Les->x(), pw / 2 - w->Les->width() - qRound(0.005 * pw));
    QCOMPARE(w->Neste->x(), w->Les->x() + w->Les->width() + qRound(0.01 * pw));
    QCOMPARE(w->Lukk->pos(), QPoint(4, 4));

    // Twelve places fit the row.
    QVERIFY(12 * l.place.width() <= l.P2.width());

    // The right word: centred in P1, twice its height above the row.
    QTest::keyClicks(w, "xx");  // judged: both wrong
    QTest::keyClicks(w, "xxx"); // three wrong corrections
    // The third bad try shows the right word, in the case of the places, with a blank on each
    // side.
    QVERIFY(w->lbRettOrd->isVisibleTo(w));
    QCOMPARE(w->lbRettOrd->text(), QString(" IS "));
    QCOMPARE(w->lbRettOrd->x(), (pw - w->lbRettOrd->width()) / 2);
    QCOMPARE(w->lbRettOrd->y(), l.P2.y() - 2 * w->lbRettOrd->height());
}

// Before Start nothing is drawn. The title comes from the chosen list's label, there are no places
// yet, and F2 beeps because there is no word to speak.
void TestSkrivOrd1::beforeTheFirstWord()
{
    Window win({"sol;sol", "bil;bil"});
    win.show();
    TfrmSkrivOrd_1 *w = win.w;
    QCOMPARE(w->windowTitle(), QString("Kvistum 11 - Skriv ord: Ord med tre bokstaver"));
    QCOMPARE(w->Neste->text(), QString("Start"));
    QVERIFY(!w->Les->isEnabled());
    QCOMPARE(w->focusWidget(), w->Neste);
    QCOMPARE(win.places(), QString());
    QCOMPARE(w->comboList().size(), 2); // the title is not a word
    QVERIFY(win.p.messages.infos.isEmpty());

    QTest::keyClick(w, Qt::Key_F2); // nothing to say yet
    QCOMPARE(win.p.sound.beeps, 1);
    QVERIFY(!w->T_LeseOrd->isActive());
}

// Neste starts both timers, 30 ms to open the places and 100 ms to speak. In between, the places
// show '?', none is current and the cursor is busy.
void TestSkrivOrd1::aWordIsSpokenAndOpened()
{
    Window win({"sol;s o l"});
    win.show();
    TfrmSkrivOrd_1 *w = win.w;
    w->NesteClick();
    QCOMPARE(w->Neste->text(), QString("Neste"));
    QVERIFY(w->Les->isEnabled());
    QVERIFY(!w->Neste->isEnabled());
    QVERIFY(cursor::isBusy());
    QCOMPARE(w->T_Delay->interval(), 30);
    QCOMPARE(w->T_LeseOrd->interval(), 100);
    QVERIFY(w->T_Delay->isActive() && w->T_LeseOrd->isActive());
    QCOMPARE(win.places(), QString("???"));
    QCOMPARE(w->places().current(), -1);

    // Firing the slot by hand opens the places: place 0 is current (white on blue), and the rest
    // are gray on white.
    w->T_DelayTimer();
    QVERIFY(!w->T_Delay->isActive());
    QVERIFY(w->Neste->isEnabled());
    QVERIFY(!cursor::isBusy());
    QCOMPARE(w->focusWidget(), w->Neste);
    QCOMPARE(w->places().current(), 0);
    QCOMPARE(win.background(0), QColor(Qt::blue));
    QCOMPARE(win.text(0), QColor(Qt::white));
    QCOMPARE(win.text(1), Gray);
    QCOMPARE(win.background(1), QColor(Qt::white));
    QVERIFY(win.p.sound.played.isEmpty());

    // The sound name is "ord" plus the sound code plus ".wav", looked up in OrdListe and played
    // without waiting.
    w->T_LeseOrdTimer();
    QVERIFY(!w->T_LeseOrd->isActive());
    // Blanks in the code are dropped: "s o l" names the sound of "sol".
    QCOMPARE(win.p.sound.names(), QStringList{"ordsol.wav"});
    QVERIFY(win.p.sound.played.first().path.endsWith("/OrdListe/ordsol.wav"));
    QVERIFY(!win.p.sound.played.first().wait);

    // Les says it again 100 ms later and gives Neste the focus.
    w->Les->setFocus();
    w->LesClick();
    QVERIFY(w->T_LeseOrd->isActive());
    QCOMPARE(w->focusWidget(), w->Neste);
}

// With replacement, each draw repeats the last one with chance 1/3. Going 59 draws without a
// repeat therefore has chance (2/3)^59, about 4e-11, so `repeated` fails only if words are never
// drawn twice in a row.
void TestSkrivOrd1::wordsAreDrawnWithReplacement()
{
    Window win({"sol;sol", "bil;bil", "hus;hus"});
    win.show();
    QSet<QString> seen;
    bool repeated = false;
    QString last;
    for (int i = 0; i < 60; ++i) {
        win.next();
        const QString word = win.w->places().answer();
        QVERIFY2(word == "SOL" || word == "BIL" || word == "HUS", qPrintable(word));
        repeated = repeated || word == last;
        seen.insert(word);
        last = word;
    }
    QCOMPARE(seen.size(), 3);
    QVERIFY(repeated);
}

// store 0 (små) writes a typed letter in lower case, and store 1 (store) writes it in upper case.
// A digit is written as typed. The sound code "x" plays no part here.
void TestSkrivOrd1::typedLetterTakesTheCase_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("store");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("små: B writes b") << "bå" << 0 << "B" << "b";
    QTest::newRow("store: ø writes Ø") << "øl" << 1 << "ø" << "Ø";
    QTest::newRow("a digit") << "øl" << 1 << "7" << "7";
}

void TestSkrivOrd1::typedLetterTakesTheCase()
{
    QFETCH(QString, word);
    QFETCH(int, store);
    QFETCH(QString, typed);
    Window win({word + ";x"});
    win.p.main->StoreBokstaver = store;
    win.show();
    win.next();
    QTest::keyClicks(win.w, typed);
    QTEST(win.w->P2->place(0)->text(), "written");
    // A written letter turns blue on white and the next place becomes current.
    QCOMPARE(win.text(0), QColor(Qt::blue));
    QCOMPARE(win.background(0), QColor(Qt::white));
    QCOMPARE(win.w->places().current(), 1);
}

// Nothing is judged until the last place is written. After "sa" and "l", place 1 is wrong: NEI
// shows and place 1 becomes current in red on blue. Writing 'o' there makes the word right, shows
// JA and leaves the cursor in place. A right correction adds no bad try.
void TestSkrivOrd1::judgedWhenEveryPlaceIsWritten()
{
    Window win({"sol;sol"});
    win.show();
    win.next();
    TfrmSkrivOrd_1 *w = win.w;
    QTest::keyClicks(w, "sa");
    QVERIFY(w->firstTime());
    QCOMPARE(win.text(1), QColor(Qt::blue)); // not judged yet
    QVERIFY(!w->NEI->isVisibleTo(w));
    QTest::keyClicks(w, "l");
    QVERIFY(!w->firstTime());
    QVERIFY(w->NEI->isVisibleTo(w));
    QVERIFY(!w->JA->isVisibleTo(w));
    QCOMPARE(w->places().current(), 1);
    QCOMPARE(win.text(0), QColor(Qt::blue));
    QCOMPARE(win.text(1), QColor(Qt::red)); // current, and still red
    QCOMPARE(win.background(1), QColor(Qt::blue));
    QCOMPARE(win.text(2), QColor(Qt::blue));

    QTest::keyClicks(w, "o");
    QCOMPARE(win.places(), QString("SOL"));
    QCOMPARE(win.text(0), QColor(Qt::blue));
    QCOMPARE(win.text(2), QColor(Qt::blue));
    QCOMPARE(w->places().current(), 1); // stays where it was
    QVERIFY(w->JA->isVisibleTo(w));
    QVERIFY(!w->NEI->isVisibleTo(w));
    QCOMPARE(w->badTries(), 0);

    // A new word hides the signs.
    win.next();
    QVERIFY(!w->JA->isVisibleTo(w) && !w->NEI->isVisibleTo(w));
    QVERIFY(w->firstTime());
}

// "sxl" is judged wrong once, and that first judgment is not a bad try. Each later wrong letter at
// the wrong place is one: "ab" makes 2 and "c" makes 3, which brings up lbRettOrd.
void TestSkrivOrd1::rightWordAfterThreeWrongCorrections()
{
    Window win({"sol;sol"});
    win.show();
    win.next();
    TfrmSkrivOrd_1 *w = win.w;
    QTest::keyClicks(w, "sxl");
    QTest::keyClicks(w, "ab");
    QCOMPARE(w->badTries(), 2);
    QVERIFY(!w->lbRettOrd->isVisibleTo(w));
    QTest::keyClicks(w, "c");
    QCOMPARE(w->badTries(), 3);
    QVERIFY(w->lbRettOrd->isVisibleTo(w));
    QCOMPARE(w->lbRettOrd->text(), QString(" SOL "));
    QCOMPARE(w->places().current(), 1);

    QTest::keyClicks(w, "o");
    QVERIFY(w->JA->isVisibleTo(w));
    QVERIFY(w->lbRettOrd->isVisibleTo(w)); // stays until the next word
    win.next();
    QVERIFY(!w->lbRettOrd->isVisibleTo(w));
    QCOMPARE(w->badTries(), 0);
}

// Backspace moves the current place back without clearing its letter, so 'S' remains. From place 0
// it goes to -1, where typing is ignored, and from -1 it goes to the last place. None of these
// moves beep.
void TestSkrivOrd1::backspace()
{
    Window win({"sol;sol"});
    win.show();
    win.next();
    TfrmSkrivOrd_1 *w = win.w;
    QTest::keyClicks(w, "s");
    QTest::keyClick(w, Qt::Key_Backspace);
    QCOMPARE(w->places().current(), 0);
    QCOMPARE(win.text(0), QColor(Qt::white));
    QTest::keyClick(w, Qt::Key_Backspace);
    QCOMPARE(w->places().current(), -1); // no place current
    QCOMPARE(win.background(0), QColor(Qt::white));
    QCOMPARE(win.text(0), QColor(Qt::blue));
    QTest::keyClicks(w, "x"); // ignored
    QCOMPARE(win.places(), QString("S??"));
    QTest::keyClick(w, Qt::Key_Backspace);
    QCOMPARE(w->places().current(), 2); // the last place
    QCOMPARE(win.background(2), QColor(Qt::blue));
    QCOMPARE(win.text(2), QColor(Qt::white));
    QCOMPARE(win.p.sound.beeps, 0);

    // After the word, Backspace marks the last place.
    win.next();
    QTest::keyClicks(w, "sol");
    // After a right word the current place is one past the end, 3 for "sol".
    QCOMPARE(w->places().current(), 3);
    QTest::keyClick(w, Qt::Key_Backspace);
    QCOMPARE(w->places().current(), 2);
    QCOMPARE(win.text(2), QColor(Qt::white));
}

// A click makes a place current but judges nothing. Place 0 stays blue and place 1 stays gray.
void TestSkrivOrd1::clickMovesTheCursorWithoutJudging()
{
    Window win({"sol;sol"});
    win.show();
    win.next();
    TfrmSkrivOrd_1 *w = win.w;
    QTest::keyClicks(w, "x");
    QTest::mouseClick(w->P2->place(2), Qt::LeftButton);
    QCOMPARE(w->places().current(), 2);
    QCOMPARE(win.background(2), QColor(Qt::blue));
    QCOMPARE(win.background(1), QColor(Qt::white));
    QCOMPARE(win.text(1), Gray);
    QCOMPARE(win.text(0), QColor(Qt::blue)); // written, not judged
    QVERIFY(w->firstTime());
    QVERIFY(!w->NEI->isVisibleTo(w));

    // Typing the last place judges the word: the place never written is wrong.
    QTest::keyClicks(w, "l");
    QVERIFY(w->NEI->isVisibleTo(w));
    // Judging moves to the first wrong place. Here that is 0, because 'X' is wrong as well as the
    // empty place 1.
    QCOMPARE(w->places().current(), 0);
    QCOMPARE(win.text(1), QColor(Qt::red));
    QCOMPARE(win.places(), QString("X?L"));
}

// Between NesteClick and T_DelayTimer the word is pending. A letter beeps and writes nothing, Les
// beeps, and Neste neither beeps nor restarts the timers.
void TestSkrivOrd1::keysWhileTheWordIsOnItsWay()
{
    Window win({"sol;sol"});
    win.show();
    TfrmSkrivOrd_1 *w = win.w;
    w->NesteClick();
    QTest::keyClicks(w, "s");
    QCOMPARE(win.p.sound.beeps, 1);
    QCOMPARE(win.places(), QString("???"));
    w->LesClick();
    QCOMPARE(win.p.sound.beeps, 2);
    const QString word = w->places().answer();
    w->NesteClick(); // does nothing while pending
    QVERIFY(w->T_Delay->isActive());
    QCOMPARE(win.p.sound.beeps, 2);

    // Closing the window drops the word on its way.
    w->close();
    QVERIFY(!w->T_Delay->isActive() && !w->T_LeseOrd->isActive());
    QVERIFY(!cursor::isBusy());
}

// stays: the window is still visible. beeps: beeps after the key. next: T_Delay is running, that
// is, a new word was started. opens: the number passed to exercise(). Ctrl+F2 names this same
// task, so the window stays and beeps once.
void TestSkrivOrd1::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("stays");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("next");
    QTest::addColumn<int>("opens"); // the task window shown instead, 0 for none

    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << false << 0 << false << 0;
    QTest::newRow("Ctrl+Esc") << int(Qt::Key_Escape) << ctrl << false << 0 << false << 0;
    QTest::newRow("PgDn") << int(Qt::Key_PageDown) << 0 << true << 0 << true << 0;
    QTest::newRow("Num 3") << int(Qt::Key_3) << int(Qt::KeypadModifier) << true << 0 << true << 0;
    QTest::newRow("Enter on Neste") << int(Qt::Key_Return) << 0 << true << 0 << true << 0;
    QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << ctrl << false << 0 << false << 20;
    QTest::newRow("Ctrl+F2: this task") << int(Qt::Key_F2) << ctrl << true << 1 << false << 0;
    QTest::newRow("Ctrl+F3") << int(Qt::Key_F3) << ctrl << false << 0 << false << 22;
    QTest::newRow("Ctrl+F4") << int(Qt::Key_F4) << ctrl << false << 0 << false << 23;
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << ctrl << true << 0 << false << 0;
    QTest::newRow("F3") << int(Qt::Key_F3) << 0 << true << 0 << false << 0;
}

void TestSkrivOrd1::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, opens);
    Window win({"sol;sol"});
    win.show();
    win.next();
    // Cleared after the word opens, so only beeps caused by the key are counted.
    win.p.sound.clear();
    // The key goes to the focus widget, which is Neste after a word opens, so Enter presses Neste.
    QTest::keyClick(win.w->focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTEST(win.w->isVisible(), "stays");
    QTEST(win.p.sound.beeps, "beeps");
    QTEST(win.w->T_Delay->isActive(), "next");
    if (win.w->isVisible())
        QCOMPARE(win.places(), QString("???"));
    // No key in the table shows the main window's melding.
    QVERIFY(!win.p.main->melding().isVisible());
    if (opens)
        QVERIFY(win.p.main->exercise(opens)->isVisible());
}

// A null array writes no file, and "" writes an empty one. The expected message is the headline,
// the reason with the path, the note on skipped words, and then the missing first list. In the
// last row only "sommerfuglene" (13 characters) is too long; ";x" and "  ;y" are dropped without a
// note.
void TestSkrivOrd1::listWithoutWords_data()
{
    QTest::addColumn<QByteArray>("chosen"); // the chosen list's bytes; null: no file
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("skipped"); // what follows the path
    const QString missing = "Fil for valgt ordliste ikke funnet !";
    const QString noWord = "Valgt ordliste har ingen ord som kan brukes !"; // there, but no use
    QTest::newRow("missing") << QByteArray() << missing << "Finner ikke filen : " << "";
    QTest::newRow("empty file") << QByteArray("") << noWord << "Ingen ord å skrive i filen : " << "";
    QTest::newRow("title only") << QByteArray("Ord med tre bokstaver\r\n") << noWord
                                << "Ingen ord å skrive i filen : " << "";
    QTest::newRow("only unusable entries") << QByteArray("T\r\n;x\r\n  ;y\r\nsommerfuglene;z\r\n") << noWord
                                           << "Ingen ord å skrive i filen : " << "\n1 ord i %1 er for langt og blir hoppet over";
}

// A list without words, and no first list to fall back on: the window says
// so, and no key, button or panel choice can reach a word that is not there.
void TestSkrivOrd1::listWithoutWords()
{
    QFETCH(QByteArray, chosen);
    QFETCH(QString, headline);
    QFETCH(QString, why);
    QFETCH(QString, skipped);
    // No list is written for this Window, so the fallback list OrdLst_2bks.txt is missing as well.
    Window win;
    if (!chosen.isNull())
        win.p.write("OrdLst_3bks.txt", chosen);
    win.p.main->SkrOrd1_OrdListeIndx1 = 1;
    win.w->open();
    TfrmSkrivOrd_1 *w = win.w;
    const QString path = win.p.path("OrdLst_3bks.txt");
    QCOMPARE(win.p.messages.infos,
             QStringList{headline + "\n" + why + path + skipped.arg(path) + "\nFinner ikke filen : "
                         + win.p.path("OrdLst_2bks.txt")});
    QVERIFY(!w->P1->isEnabled());
    QVERIFY(w->P_Endre->isVisible());

    win.p.messages.clear();
    // Closing the panel while no usable list is open is refused with a message, and the panel
    // stays open.
    w->LukkEndreClick();
    QCOMPARE(win.p.messages.infos, QStringList{"Du må velge en ordliste"});
    QVERIFY(w->P_Endre->isVisible());

    // The same list again: tried again, and said again.
    win.p.messages.clear();
    // Clicking a list enables P1 before the panel closes. Closing then reopens the file and
    // disables P1 again when it still has no words.
    w->VelgOrdListe->item(1)->click();
    QVERIFY(w->P1->isEnabled());
    w->LukkEndreClick();
    QCOMPARE(win.p.messages.infos.size(), 1);
    QVERIFY(!w->P1->isEnabled());

    // With no places, Neste beeps and starts no timer.
    win.p.sound.clear();
    w->NesteClick();
    QCOMPARE(win.p.sound.beeps, 1);
    QVERIFY(!w->T_Delay->isActive());
    QCOMPARE(w->places().count(), 0);
}

// The chosen list missing once: the first list stands in for this opening
// and says so, but the choice is the teacher's and stays, also in SetUp.def.
void TestSkrivOrd1::missingListFallsBackAndKeepsTheChoice()
{
    // Choice 3 is OrdLst_DblKons.txt, which is not written. The window opens list 0 instead, but
    // keeps the title and the stored index of choice 3.
    Window win;
    win.list("OrdLst_2bks.txt", {"is;is"});
    win.p.main->SkrOrd1_OrdListeIndx1 = 3;
    TfrmSkrivOrd_1 *w = win.w;
    w->open();
    QCOMPARE(win.p.messages.infos, QStringList{"Finner ikke filen : " + win.p.path("OrdLst_DblKons.txt")
                                               + "\nOrdlisten \"Ord med to bokstaver\" brukes i stedet."});
    QCOMPARE(w->windowTitle(), QString("Kvistum 11 - Skriv ord: Ord med dobbeltkonsonant"));
    QCOMPARE(w->textFileName(), win.p.path("OrdLst_2bks.txt"));
    QCOMPARE(win.p.main->SkrOrd1_OrdListeIndx1, 3);
    w->EndreClick();
    QCOMPARE(w->VelgOrdListe->itemIndex(), 3);
    // The choice is unchanged, so closing the panel neither reopens the list nor repeats the
    // message.
    w->LukkEndreClick(); // the same choice: no new show
    QCOMPARE(win.p.messages.infos.size(), 1);
    win.next();
    QCOMPARE(w->places().answer(), QString("IS"));

    w->close();
    // FormClose writes SetUp.def with the stored index 3, not the index of the list in use.
    win.p.main->FormClose();
    QFile saved(win.p.path("SetUp.def"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().contains("SkrOrd1_OrdListeIndx1 = 3\r\n"));

    // Once the list is back, the next opening takes it.
    win.list("OrdLst_DblKons.txt", {"takk;takk"});
    win.p.messages.clear();
    w->open();
    QVERIFY(win.p.messages.infos.isEmpty());
    QCOMPARE(w->textFileName(), win.p.path("OrdLst_DblKons.txt"));
}

void TestSkrivOrd1::unusableEntriesAreSkipped()
{
    // There are two entries of 13 characters (too long), one blank, one empty, " sol " (trimmed)
    // and one of exactly 12 characters. The message counts 2 in the plural; blank and empty
    // entries are not counted.
    Window win({"sommerfuglene;lang", "   ;tom", "", "  sol  ;sol", "sommerfuglen;tolv", "regnbueskyene;sky"});
    win.w->open();
    // The words too long for the row are told once, when the list opens.
    QCOMPARE(win.p.messages.infos,
             QStringList{"2 ord i " + win.p.path("OrdLst_3bks.txt") + " er for lange og blir hoppet over"});
    win.p.messages.clear();
    QSet<QString> seen;
    // Missing one of the two words in 30 draws has chance 2 x (1/2)^30, about 2e-9.
    for (int i = 0; i < 30; ++i) {
        win.next();
        seen.insert(win.w->places().answer());
    }
    QCOMPARE(seen, (QSet<QString>{"SOL", "SOMMERFUGLEN"}));
    QVERIFY(win.p.messages.infos.isEmpty());

    // Twelve letters fill the twelve places.
    while (win.w->places().count() != 12)
        win.next();
    QCOMPARE(win.places(), QString(12, '?'));
}

// Space on the focused Neste writes a blank in place 1 instead of pressing Neste. The word is not
// judged because place 2 is still empty.
void TestSkrivOrd1::spaceTypesABlankOnly()
{
    Window win({"sol;sol"});
    win.show();
    win.next();
    TfrmSkrivOrd_1 *w = win.w;
    QCOMPARE(w->focusWidget(), w->Neste);
    QTest::keyClicks(w, "s");
    QTest::keyClick(w->Neste, Qt::Key_Space);
    QVERIFY(!w->T_Delay->isActive()); // Neste was not pressed
    QCOMPARE(w->places().letter(1), QChar(' '));
    QCOMPARE(w->places().current(), 2);
    QCOMPARE(w->places().answer(), QString("SOL"));
}

// Picking "små" takes effect at once: the stored setting, the answer, the letters already written
// and the right-word label all turn to lower case while the panel is open.
void TestSkrivOrd1::caseSwitchInTheMiddleOfAWord()
{
    Window win({"sol;sol"});
    win.show();
    win.next();
    TfrmSkrivOrd_1 *w = win.w;
    QTest::keyClicks(w, "so");
    w->EndreClick();
    w->TxtCase->item(1)->click(); // "små"
    QCOMPARE(win.p.main->StoreBokstaver, 0); // stored at once
    QCOMPARE(w->places().answer(), QString("sol"));
    QCOMPARE(win.places(), QString("so?"));
    QCOMPARE(w->lbRettOrd->text(), QString(" sol "));
    w->LukkEndreClick();
    // A typed 'L' is written as 'l' under the new setting, so the word is right and all three
    // places are blue.
    QTest::keyClicks(w, "L");
    QCOMPARE(win.places(), QString("sol"));
    QVERIFY(w->JA->isVisibleTo(w));
    QVERIFY(!w->NEI->isVisibleTo(w));
    for (int k = 0; k < 3; ++k)
        QCOMPARE(win.text(k), QColor(Qt::blue));
}

// Tab, and a key whose text holds only control characters, write nothing, move nothing, beep
// nothing and do not close the window.
void TestSkrivOrd1::onlyPrintableCharactersAreWritten()
{
    Window win({"sol;sol"});
    win.show();
    win.next();
    TfrmSkrivOrd_1 *w = win.w;
    QTest::keyClick(w, Qt::Key_Tab);
    QKeyEvent control(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\x1b\r\t"));
    QApplication::sendEvent(w->Neste, &control);
    QCOMPARE(win.places(), QString("???"));
    QCOMPARE(w->places().current(), 0);
    QCOMPARE(win.p.sound.beeps, 0);
    QVERIFY(w->isVisible());
}

// Panel picks are held until LukkEndreClick. Then the stored choice becomes 5, the title changes,
// Neste goes back to Start and the next word comes from OrdLst_Xbks.txt.
void TestSkrivOrd1::changingTheListOpensItsWords()
{
    Window win({"sol;sol"});
    win.list("OrdLst_Xbks.txt", {"sommerfugl;sommerfugl"});
    win.show();
    win.next();
    TfrmSkrivOrd_1 *w = win.w;
    w->EndreClick();
    QCOMPARE(w->VelgOrdListe->itemIndex(), 1);
    w->VelgOrdListe->item(5)->click();
    QCOMPARE(win.p.main->SkrOrd1_OrdListeIndx1, 1); // applied when the panel closes
    w->LukkEndreClick();
    QCOMPARE(win.p.main->SkrOrd1_OrdListeIndx1, 5);
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), QString("Kvistum 11 - Skriv ord: Blandet"));
    QCOMPARE(w->Neste->text(), QString("Start"));
    QVERIFY(!w->P_Endre->isVisible());
    win.next();
    QCOMPARE(w->places().answer(), QString("SOMMERFUGL"));

    // Help is the writing help at this task's page.
    QTest::keyClick(w, Qt::Key_F1);
    QVERIFY(win.p.main->helpWindow(1)->isVisible());
    QCOMPARE(win.p.main->helpWindow(1)->Side, 2);
    w->close();
    QVERIFY(!win.p.main->helpWindow(1)->isVisible());
}

QTEST_MAIN(TestSkrivOrd1)
#include "tst_skrivord1.moc"
