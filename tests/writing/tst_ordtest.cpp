/*
 * Qt Test cases for TFOrdtest, driven through a small Window helper built on
 * WordListFixture<TFOrdtest>. Each case writes a word list of "word;sound" lines, shows the window
 * and steps it with Neste presses, typed keys and direct calls to the timer slots. The first press
 * is Start and counts nothing; every later press hands in the word on the places. The cases then
 * read the window's widgets and the fixture's recorded sounds, beeps and messages. They cover the
 * layout at two screen sizes, showing and then hiding the word, scoring, how the marked place
 * moves, key handling, word lists that are empty, too long or missing, and the settings panel.
 */
#include "WordListFixture.h"

#include "shell/Cursor.h"
#include "shell/HelpWindows.h"
#include "shell/Timer.h"
#include "writing/TFOrdtest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

namespace {

// Text colour of a place that is not marked once the shown word has been hidden.
const QColor Gray(128, 128, 128);

struct Window : WordListFixture<TFOrdtest> {
    // Builds the window with no list written, so a case can write its own list file before
    // opening.
    explicit Window(QSize screen = QSize(1024, 768)) : WordListFixture(23, screen) {}
    // One list, chosen.
    Window(const QStringList &entries, int list = 0) : WordListFixture(23)
    {
        // Writes `entries` under the file name of the chosen entry in writing::ordtestLists(), and
        // stores that index in the settings the window opens with.
        this->list(writing::ordtestLists().at(list).fileName, entries);
        p.main->Ordtest_OrdListeIndx = list;
    }

    // Hands in `words` words, `right` of them written right, after Start.
    void handIn(int words, int right)
    {
        // The loop below hands in exactly `words` words, so nTot() should equal `words` and
        // nRette() should equal `right`.
        next(); // Start
        for (int i = 0; i < words; ++i) {
            // Wrong words are handed in with an "x" typed, not left empty as score() leaves them.
            QTest::keyClicks(w, i < right ? w->places().answer() : QStringLiteral("x"));
            next();
        }
    }
    // The filled part of the score bar, which score() compares against a share of Score_P1's
    // width.
    int barWidth() const { return w->Score_Bar->width(); }
};

} // namespace

class TestOrdtest : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void beforeTheFirstWord();
    void wordShownThenHidden();
    void wordOnlyHeard();
    void score_data();
    void score();
    void typingIsNotJudged();
    void capitalsWhateverIsTyped();
    void backspaceWrapsToTheLastPlace();
    void keys_data();
    void keys();
    void listWithoutWords();
    void tooLongWordsAreToldOnce();
    void missingListFallsBackAndKeepsTheScore();
    void spaceNeverHandsTheWordIn();
    void caseSwitchInTheMiddleOfAWord();
    void settingsPanel();
};

void TestOrdtest::layout_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

void TestOrdtest::layout()
{
    QFETCH(QSize, screen);
    Window win(screen);
    win.list("OrdLst_3bks.txt", {"sol;sol"});
    win.show();
    win.next();
    TFOrdtest *w = win.w;
    // The expected layout depends only on the screen and on the cell size of a bold 'M' in the
    // place font, so it is computed here the same way and compared field by field.
    const QFontMetrics m(arialFont(writing::wordListPlaceFont(screen), true));
    const writing::WordListLayout l = writing::wordListLayout(screen, QSize(m.horizontalAdvance('M'), m.height()));
    QCOMPARE(w->P1->geometry(), l.P1);
    QCOMPARE(w->P2->geometry(), l.P2);
    QCOMPARE(w->P2->place(0)->size(), l.place);
    // The picture keeps its own size.
    QCOMPARE(w->Image1->size(), w->Image1->pixmap().size());
    QCOMPARE(w->Image1->geometry(), writing::wordListPicture(l.P1.size(), w->Image1->size()));
    QCOMPARE(w->Score->x(), w->Lukk->x());
    // The score box sits so that its bottom edge is 50 pixels above the bottom of the screen.
    QCOMPARE(w->Score->y() + w->Score->height(), screen.height() - 50);
    QVERIFY(w->Score_P1->width() > 20);
    const int pw = l.P1.width();
    // Les ends just left of the panel's centre and Neste starts just right of it. For a panel 600
    // wide, Les.x = 300 − width − 3 and Neste starts 6 pixels after Les ends.
    QCOMPARE(w->Les->x(), pw / 2 - w->Les->width() - qRound(0.005 * pw));
    QCOMPARE(w->Neste->x(), w->Les->x() + w->Les->width() + qRound(0.01 * pw));
}

void TestOrdtest::beforeTheFirstWord()
{
    Window win({"sol;sol"});
    win.show();
    TFOrdtest *w = win.w;
    QCOMPARE(w->windowTitle(), QString("Kvistum 11 - Ordtest: Ord med 3 bokstaver"));
    QCOMPARE(w->Neste->text(), QString("Start"));
    // Before Start, Les is disabled because there is no word to read yet.
    QVERIFY(!w->Les->isEnabled());
    QCOMPARE(w->focusWidget(), w->Neste);
    QCOMPARE(w->Score_Pct->text(), QString("Score: 0"));
    QCOMPARE(w->Score_AntOppg->text(), QString("Ant. oppgaver: 0"));
    QCOMPARE(win.barWidth(), 0);
    QCOMPARE(win.places(), QString());

    // The first press counts nothing.
    win.next();
    QCOMPARE(w->Neste->text(), QString("Neste"));
    QVERIFY(w->Les->isEnabled());
    QCOMPARE(w->nTot(), 0);
    // "(ant.)" marks a score given as a count of right words, which is shown while fewer than ten
    // words have been handed in.
    QCOMPARE(w->Score_Pct->text(), QString("Score: 0 (ant.)"));
    QCOMPARE(w->Score_AntOppg->text(), QString("Ant. oppgaver: 0"));

    // Closed, the window lets go of its list until it is read again.
    QCOMPARE(w->comboList().size(), 1);
    w->close();
    QVERIFY(w->comboList().isEmpty());
}

void TestOrdtest::wordShownThenHidden()
{
    Window win({"sol;sol"});
    win.p.main->Ordtest_VisOrd = 1;
    win.p.main->Ordtest_Delay = 8000;
    win.show();
    TFOrdtest *w = win.w;
    // With Ordtest_VisOrd set, a press shows the word in capitals, sets the busy cursor and
    // disables Neste until T_Delay fires 8000 ms later.
    w->NesteClick();
    QVERIFY(cursor::isBusy());
    QVERIFY(!w->Neste->isEnabled());
    QCOMPARE(w->T_Delay->interval(), 8000);
    // T_LeseOrd fires after 100 ms to play the word's sound, which is named "ord" plus the second
    // field of the list line.
    QCOMPARE(w->T_LeseOrd->interval(), 100);
    QCOMPARE(win.places(), QString("SOL"));
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(win.text(k), QColor(Qt::black));
        QCOMPARE(win.background(k), QColor(Qt::white));
    }
    // Keys beep while the word is shown, and Les too.
    QTest::keyClicks(w, "s");
    w->LesClick();
    QCOMPARE(win.p.sound.beeps, 2);
    w->T_LeseOrdTimer();
    QCOMPARE(win.p.sound.names(), QStringList{"ordsol.wav"});
    // The word sound does not wait, so the window stays responsive while it plays.
    QVERIFY(!win.p.sound.played.first().wait);
    QCOMPARE(win.places(), QString("SOL"));

    // Fired by hand here: hiding the word turns the places into '?', marks the first place blue
    // with white text, and gives Neste back its focus and the normal cursor.
    w->T_DelayTimer();
    QCOMPARE(win.places(), QString("???"));
    QCOMPARE(win.text(1), Gray);
    QCOMPARE(win.background(0), QColor(Qt::blue));
    QCOMPARE(win.text(0), QColor(Qt::white));
    QVERIFY(w->Neste->isEnabled());
    QCOMPARE(w->focusWidget(), w->Neste);
    QVERIFY(!cursor::isBusy());
}

void TestOrdtest::wordOnlyHeard()
{
    Window win({"sol;sol"});
    win.p.main->Ordtest_VisOrd = 0;
    win.show();
    win.w->NesteClick();
    // With the word not shown, T_Delay still runs (here at 3000 ms), but the places show '?' at
    // once.
    QCOMPARE(win.w->T_Delay->interval(), 3000);
    QCOMPARE(win.places(), QString("???"));
}

void TestOrdtest::score_data()
{
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("pct");
    QTest::addColumn<QString>("count");
    // Worked rows: with 9 handed in and 6 right, the bar is (W − 4) × 6 / 10; with 12 handed in
    // and 7 right, the score is 700 / 12 = 58 % and the bar is (W − 4) × 7 / 12.
    QTest::addColumn<int>("tenthsOrShare"); // the bar: (W − 4) × this div …
    QTest::addColumn<int>("of");

    QTest::newRow("9 words, 6 right") << 9 << 6 << "Score: 6 (ant.)" << "Ant. oppgaver: 9" << 6 << 10;
    QTest::newRow("10 words, 7 right") << 10 << 7 << "Score: 70 %" << "Ant. oppgaver: 10" << 7 << 10;
    QTest::newRow("12 words, 7 right: 700 div 12") << 12 << 7 << "Score: 58 %" << "Ant. oppgaver: 12" << 7 << 12;
    QTest::newRow("handed in unwritten") << 3 << 0 << "Score: 0 (ant.)" << "Ant. oppgaver: 3" << 0 << 10;
}

void TestOrdtest::score()
{
    QFETCH(int, words);
    QFETCH(int, right);
    QFETCH(int, tenthsOrShare);
    QFETCH(int, of);
    Window win({"sol;sol", "hus;hus"});
    win.show();
    win.next(); // Start
    for (int i = 0; i < words; ++i) {
        if (i < right)
            QTest::keyClicks(win.w, win.w->places().answer());
        // the rest handed in as they are: nothing typed
        win.next();
    }
    QCOMPARE(win.w->nTot(), words);
    QCOMPARE(win.w->nRette(), right);
    QTEST(win.w->Score_Pct->text(), "pct");
    QTEST(win.w->Score_AntOppg->text(), "count");
    // Below ten words the bar fills in tenths of (W − 4), one tenth per right word; from ten on it
    // fills the share right / handed in.
    QCOMPARE(win.barWidth(), (win.w->Score_P1->width() - 4) * tenthsOrShare / of);
}

void TestOrdtest::typingIsNotJudged()
{
    Window win({"sol;sol"});
    win.show();
    win.next();
    win.next();
    TFOrdtest *w = win.w;
    // Letters are written as typed, wrong or not, and all three places show blue text. Judging
    // happens only on hand-in.
    QTest::keyClicks(w, "sxl");
    QCOMPARE(win.places(), QString("SXL"));
    for (int k = 0; k < 3; ++k)
        QCOMPARE(win.text(k), QColor(Qt::blue));
    QCOMPARE(w->places().current(), 3);
    // Typing on starts again at the first place.
    QTest::keyClicks(w, "s");
    QCOMPARE(w->places().current(), 1);
    // A click on a place makes it current, so "o" overwrites the 'X' and "SOL" is handed in as
    // right.
    QTest::mouseClick(w->P2->place(1), Qt::LeftButton);
    QTest::keyClicks(w, "o");
    win.next();
    QCOMPARE(w->nRette(), 1);
}

void TestOrdtest::capitalsWhateverIsTyped()
{
    Window win({"sol;sol"});
    // StoreBokstaver = 1 shows lower-case key presses as capitals and still counts the word as
    // right.
    win.p.main->StoreBokstaver = 1;
    win.show();
    win.next();
    QTest::keyClicks(win.w, "sol");
    QCOMPARE(win.places(), QString("SOL"));
    win.next();
    QCOMPARE(win.w->nRette(), 1);
}

void TestOrdtest::backspaceWrapsToTheLastPlace()
{
    Window win({"sol;sol"});
    win.show();
    win.next();
    TFOrdtest *w = win.w;
    // Backspace on the first place wraps to the last place (index 2), marks it and does not beep.
    QTest::keyClick(w, Qt::Key_Backspace);
    QCOMPARE(w->places().current(), 2);
    QCOMPARE(win.background(2), QColor(Qt::blue));
    QCOMPARE(win.background(0), QColor(Qt::white));
    QTest::keyClicks(w, "l");
    QCOMPARE(w->places().current(), 3);
    QTest::keyClick(w, Qt::Key_Backspace);
    QCOMPARE(w->places().current(), 2);
    // After "l" moves the mark to place 3, Backspace steps back to place 2, whose text turns white
    // as the marked place.
    QCOMPARE(win.text(2), QColor(Qt::white));
    QCOMPARE(win.p.sound.beeps, 0);
}

void TestOrdtest::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("stays");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<int>("handedIn");
    QTest::addColumn<int>("opens");

    // Row columns: whether the window is still visible, beeps, words handed in, and the number of
    // another exercise window expected to open, 0 for none.
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << false << 0 << 0 << 0;
    QTest::newRow("PgDn") << int(Qt::Key_PageDown) << 0 << true << 0 << 1 << 0;
    QTest::newRow("Num 3") << int(Qt::Key_3) << int(Qt::KeypadModifier) << true << 0 << 1 << 0;
    QTest::newRow("Enter on Neste") << int(Qt::Key_Enter) << 0 << true << 0 << 1 << 0;
    QTest::newRow("F2 says the word") << int(Qt::Key_F2) << 0 << true << 0 << 0 << 0;
    QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << ctrl << false << 0 << 0 << 20;
    QTest::newRow("Ctrl+F2") << int(Qt::Key_F2) << ctrl << false << 0 << 0 << 21;
    QTest::newRow("Ctrl+F3") << int(Qt::Key_F3) << ctrl << false << 0 << 0 << 22;
    QTest::newRow("Ctrl+F4: this task") << int(Qt::Key_F4) << ctrl << true << 1 << 0 << 0;
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << true << 0 << 0 << 0;
}

void TestOrdtest::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, opens);
    Window win({"sol;sol"});
    win.show();
    win.next();
    // Start's own sounds are cleared so that only the tested key's beeps are counted.
    win.p.sound.clear();
    // The key goes to the focus widget, which after Start is Neste, so Enter presses it.
    QTest::keyClick(win.w->focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTEST(win.w->isVisible(), "stays");
    QTEST(win.p.sound.beeps, "beeps");
    QTEST(win.w->nTot(), "handedIn");
    // No key may bring up the program's message window.
    QVERIFY(!win.p.main->melding().isVisible());
    if (opens)
        QVERIFY(win.p.main->exercise(opens)->isVisible());
    // F2 without modifiers starts T_LeseOrd to read the word again.
    if (key == Qt::Key_F2 && !modifiers)
        QVERIFY(win.w->T_LeseOrd->isActive());
}

void TestOrdtest::listWithoutWords()
{
    Window win;
    // The file holds one line without a ';' field, so it exists but gives no usable word.
    win.p.write("OrdLst_3bks.txt", "Ord med 3 bokstaver\r\n");
    win.w->open();
    TFOrdtest *w = win.w;
    // The list is there: it is not said to be missing.
    QCOMPARE(win.p.messages.infos, QStringList{"Valgt ordliste har ingen ord som kan brukes !\nIngen ord å skrive i "
                                               "filen : " + win.p.path("OrdLst_3bks.txt")});
    QCOMPARE(w->windowTitle(), QString("Kvistum 11 - Ordtest"));
    // With no word, P1 is disabled and the settings panel opens so another list can be chosen.
    QVERIFY(!w->P1->isEnabled());
    QVERIFY(w->P_Endre->isVisible());

    // The same list chosen again and the panel closed: tried again, no word.
    win.p.messages.clear();
    // Activating the same list again enables P1 and marks the list to be read when the panel
    // closes.
    w->VelgOrdListe->activated(0);
    QVERIFY(w->P1->isEnabled());
    // Closing the panel reads the list again and reports the empty list once more; Neste then
    // beeps, counts nothing and draws no places.
    w->LukkEndreClick();
    QCOMPARE(win.p.messages.infos.size(), 1);
    win.p.sound.clear();
    w->NesteClick();
    QCOMPARE(win.p.sound.beeps, 1);
    QCOMPARE(w->nTot(), 0);
    QCOMPARE(w->places().count(), 0);
}

// A word longer than the twelve places is never drawn, and the list says so
// once when it opens, not at every word.
void TestOrdtest::tooLongWordsAreToldOnce()
{
    // "sommerfuglene" has 13 letters, one more than the twelve places, so only "sol" can be drawn.
    Window win({"sol;sol", "sommerfuglene;lang"});
    win.w->open();
    QCOMPARE(win.p.messages.infos,
             QStringList{"1 ord i " + win.p.path("OrdLst_3bks.txt") + " er for langt og blir hoppet over"});
    win.next(); // Start
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(win.w->places().answer(), QString("SOL"));
        win.next();
    }
    QCOMPARE(win.p.messages.infos.size(), 1);
}

void TestOrdtest::missingListFallsBackAndKeepsTheScore()
{
    Window win({"sol;sol"});
    // Index 2 points to a list file that was never written, so opening falls back to list 0 and
    // stores 0 as the chosen list.
    win.p.main->Ordtest_OrdListeIndx = 2;
    win.w->open();
    TFOrdtest *w = win.w;
    QCOMPARE(win.p.messages.infos, QStringList{"Finner ikke filen : " + win.p.path("OrdLst_IkkeLydr.txt")
                                               + "\nOrdlisten \"Ord med 3 bokstaver\" brukes i stedet."});
    QCOMPARE(w->windowTitle(), QString("Kvistum 11 - Ordtest: Ord med 3 bokstaver"));
    QCOMPARE(w->fileLabel(), QString("Ord med 3 bokstaver"));
    QCOMPARE(win.p.main->Ordtest_OrdListeIndx, 0);

    // Two words are handed in, one right. Opening and closing the panel without a change of list
    // keeps both counts.
    win.handIn(2, 1);
    w->Endre->click();
    QCOMPARE(w->VelgOrdListe->currentIndex(), 0);
    w->LukkEndreClick();
    QVERIFY(!w->P_Endre->isVisible());
    QCOMPARE(w->nTot(), 2);
    QCOMPARE(w->nRette(), 1);
    QCOMPARE(w->Score_AntOppg->text(), QString("Ant. oppgaver: 2"));
}

void TestOrdtest::spaceNeverHandsTheWordIn()
{
    Window win({"is;is"});
    win.show();
    win.next();
    TFOrdtest *w = win.w;
    QCOMPARE(w->focusWidget(), w->Neste);
    // Space on the focused Neste is taken as a typed blank, not as a button press: the blank is
    // written on the first place, the mark moves to place 1, and T_Delay does not start.
    QTest::keyClick(w->Neste, Qt::Key_Space);
    QCOMPARE(w->nTot(), 0);
    QVERIFY(!w->T_Delay->isActive());
    QCOMPARE(w->places().letter(0), QChar(' '));
    QCOMPARE(w->places().current(), 1);
}

void TestOrdtest::caseSwitchInTheMiddleOfAWord()
{
    Window win({"sol;sol"});
    win.p.main->Ordtest_VisOrd = 1;
    win.show();
    TFOrdtest *w = win.w;
    w->NesteClick();
    w->EndreClick();
    // Switching to lower case while the word is shown redraws it in lower case at once.
    w->TxtCase->item(1)->click(); // "små" while the word shows
    QCOMPARE(win.places(), QString("sol"));
    w->LukkEndreClick();
    win.w->T_LeseOrdTimer();
    win.w->T_DelayTimer();
    QTest::keyClicks(w, "so");
    w->EndreClick();
    w->TxtCase->item(0)->click(); // "store"
    // Switching back to capitals mid-word redraws the written letters in capitals and keeps '?' on
    // the unwritten place; the word is then finished and judged right.
    QCOMPARE(win.places(), QString("SO?"));
    w->LukkEndreClick();
    QTest::keyClicks(w, "l");
    win.next();
    QCOMPARE(w->nRette(), 1);
}

void TestOrdtest::settingsPanel()
{
    Window win({"sol;sol"});
    // A second list, written to the file for list 1, for the list choice below.
    win.list("OrdLst_4bks.txt", {"fisk;fisk"});
    win.p.main->Ordtest_VisOrd = 0;
    win.p.main->Ordtest_Delay = 2000;
    win.show();
    TFOrdtest *w = win.w;
    w->EndreClick();
    QVERIFY(w->P_Endre->isVisible());
    QCOMPARE(w->P_Endre->pos(), w->Lukk->pos());
    QVERIFY(!w->VisOrd->isChecked());
    // HvorLenge, the delay choice, is enabled only while VisOrd is checked.
    QVERIFY(!w->HvorLenge->isEnabled());
    QCOMPARE(w->HvorLenge->itemIndex(), 0);
    QCOMPARE(w->VelgOrdListe->count(), 3);

    // Typed letters go to the panel, not to the word.
    QTest::keyClicks(w, "sol");
    QCOMPARE(w->places().count(), 0);

    w->VisOrd->click();
    QCOMPARE(win.p.main->Ordtest_VisOrd, 1);
    QVERIFY(w->HvorLenge->isEnabled());
    // Item 2 of HvorLenge stores an 8000 ms delay.
    w->HvorLenge->item(2)->click();
    QCOMPARE(win.p.main->Ordtest_Delay, 8000);
    w->VelgOrdListe->setCurrentIndex(1);
    w->VelgOrdListe->activated(1);
    // A list picked in VelgOrdListe is stored and loaded only when the panel closes, which also
    // updates the title.
    QCOMPARE(win.p.main->Ordtest_OrdListeIndx, 0); // applied when the panel closes
    w->LukkEndreClick();
    QCOMPARE(win.p.main->Ordtest_OrdListeIndx, 1);
    QCOMPARE(w->windowTitle(), QString("Kvistum 11 - Ordtest: Ord med 4/5 bokstaver"));
    w->NesteClick();
    QCOMPARE(w->T_Delay->interval(), 8000);
    QCOMPARE(win.places(), QString("FISK"));

    QTest::keyClick(w, Qt::Key_F1);
    QVERIFY(win.p.main->helpWindow(1)->isVisible());
    // F1 opens help window 1 at page 4 for this exercise.
    QCOMPARE(win.p.main->helpWindow(1)->Side, 4);
}

QTEST_MAIN(TestOrdtest)
#include "tst_ordtest.moc"
