/*
 * Tests for the THvorMange counting window, opened as exercise 31 of a test Program. The window
 * shows a number of dots, and the pupil answers by typing or with three tiles. Each test builds a
 * fresh Program, opens the window through openWindow, and drives it with QTest keys and mouse or
 * by calling its slots. It then checks widgets, the beeps and sounds recorded in p.sound, and
 * whether p.melding is shown. counting::nextNumber and counting::tileNumbers are also tested on
 * their own, with seeded generators, so their runs repeat exactly.
 */
#include "AnswerKeys.h"
#include "Program.h"

#include "shell/CaptionPanel.h"
#include "numbers/CountTask.h"
#include "numbers/THvorMange.h"
#include "shell/AnswerSign.h"
#include "shell/TMelding01.h"

#include <QLabel>
#include <QRandomGenerator>
#include <QTest>

#include <set>

// Each private slot is a test. A slot ending in _data supplies the rows for the slot of the same
// name.
class TestHvorMange : public QObject {
    Q_OBJECT

private slots:
    void layout();
    void dots_data();
    void dots();
    void numbersNeverRepeat();
    void tilesOfferTheRightNumber();
    void typedEntry_data();
    void typedEntry();
    void tileClicks();
    void newTaskForgetsTheLastAnswer();
    void ctrlKeysAnswerWithTiles_data();
    void ctrlKeysAnswerWithTiles();
    void tilesSettingStartsANewTask();
    void keyMap_data();
    void keyMap();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void numberSound();
};

namespace {

// Colours read back from the dot picture: navy inside, yellow dots, and grey on the edge pixels.
const QRgb kNavy = qRgb(0, 0, 128);
const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kGrey = qRgb(128, 128, 128);

using answering::type;

// The cast relies on exercise 31 being this window. open() shows it before the test touches its
// widgets.
THvorMange *openWindow(Program &p)
{
    auto *w = static_cast<THvorMange *>(p.main->exercise(31));
    w->open();
    return w;
}

// Moves on with Neste until the task has `dots` dots.
bool taskWith(THvorMange *w, int dots)
{
    // NySideClick draws a new task each time. The cap of 1000 makes a count that is never drawn
    // fail the QVERIFY instead of hanging the test.
    for (int i = 0; i < 1000 && w->RettTall != dots; ++i)
        w->NySideClick();
    return w->RettTall == dots;
}

// Returns the first tile whose caption is the number, or nullptr if none shows it.
CaptionPanel *tileShowing(THvorMange *w, int number)
{
    for (CaptionPanel *tile : w->A)
        if (tile->caption() == QString::number(number))
            return tile;
    return nullptr;
}

// The tiles hold three distinct numbers, one of them right, so this always finds a wrong tile.
CaptionPanel *wrongTile(THvorMange *w)
{
    for (CaptionPanel *tile : w->A)
        if (tile->caption() != QString::number(w->RettTall))
            return tile;
    return nullptr;
}

// Where a mark stands when it is placed under `tile`.
int leftUnder(THvorMange *w, CaptionPanel *tile, AnswerSign *mark)
{
    // Tile positions are relative to Alternativ, so its x is added before centring. Example: A[1]
    // at 143 in Alternativ at 64, width 102, with a 64-wide mark, gives 64 + 143 + 19 = 226. That
    // is also where the layout puts JA.
    return w->Alternativ->x() + tile->x() + (tile->width() - mark->width()) / 2;
}


} // namespace

// On 1024 × 768 the scale is 1.28 and the exercise panel 517 × 630.
void TestHvorMange::layout()
{
    Program p;
    THvorMange *w = openWindow(p);
    QCOMPARE(w->windowTitle(), QString("Kvistum 11 - Hvor mange ?"));
    // 253 is (1024 − 517) / 2 rounded down, so the panel is centred across the screen.
    QCOMPARE(w->P1->geometry(), QRect(253, 44, 517, 630));
    QCOMPARE(w->PX->geometry(), QRect(140, 9, 237, 186));
    QCOMPARE(w->PX->font().pointSize(), 115);
    QCOMPARE(w->P2->geometry(), QRect(64, 208, 388, 179));
    QCOMPARE(w->Bullets->geometry(), QRect(0, 0, 388, 179));
    QCOMPARE(w->Alternativ->geometry(), QRect(64, 400, 388, 52));
    QCOMPARE(w->A[0]->geometry(), QRect(33, 0, 102, 52));
    QCOMPARE(w->A[1]->geometry(), QRect(143, 0, 102, 52));
    QCOMPARE(w->A[2]->geometry(), QRect(253, 0, 102, 52));
    QCOMPARE(w->A[0]->font().pointSize(), 30);
    QCOMPARE(w->JA->geometry(), QRect(226, 465, 64, 64));
    // JA and NEI share one spot; at most one of them is shown.
    QCOMPARE(w->NEI->geometry(), w->JA->geometry());
    // 258 is half of the panel's 517 width. Les ends 4 pixels left of it and Neste starts 8 pixels
    // right of Les, so the pair straddles the middle.
    QCOMPARE(w->Les->y(), 630 - w->Les->height() - 13);
    QCOMPARE(w->Les->x(), 258 - w->Les->width() - 4);
    QCOMPARE(w->Neste->pos(), QPoint(w->Les->x() + w->Les->width() + 8, w->Les->y()));
    QCOMPARE(w->Lukk->pos(), QPoint(5, 5));
    QCOMPARE(w->Endre->pos(), QPoint(5, 5 + w->Lukk->height() + 5));
    QCOMPARE(w->Hjelp->pos(), QPoint(5, w->Endre->y() + w->Endre->height() + 5));
    // The settings panel only exists on screen after EndreClick.
    w->EndreClick();
    QCOMPARE(w->P_Endre->pos(), QPoint(5, 5));
}

void TestHvorMange::dots_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one") << 1;
    QTest::newRow("a row and one") << 6;
    QTest::newRow("fourteen") << 14;
}

// Dots of radius 23 on a 77 × 59 grid, five to a row, in rows from the top.
void TestHvorMange::dots()
{
    QFETCH(int, count);
    Program p;
    THvorMange *w = openWindow(p);
    QVERIFY(taskWith(w, count));
    const QImage image = w->Bullets->pixmap().toImage();
    QCOMPARE(image.size(), QSize(388, 179));
    QCOMPARE(image.pixel(0, 0), kGrey);
    QCOMPARE(image.pixel(1, 100), kGrey);
    QCOMPARE(image.pixel(387, 178), kGrey);
    QCOMPARE(image.pixel(2, 2), kNavy);
    for (int i = 1; i <= 15; ++i) {
        // Centre of dot i, with column (i − 1) mod 5 and row (i − 1) div 5. For i = 7 that is
        // (115, 88). Twenty pixels right is still inside the radius of 23; 26 is outside.
        const int x = 38 + (i - 1) % 5 * 77, y = 29 + (i - 1) / 5 * 59;
        // All 15 places are checked, so the places past the count must stay navy.
        QCOMPARE(image.pixel(x, y), i <= count ? kYellow : kNavy);
        QCOMPARE(image.pixel(x + 20, y), i <= count ? kYellow : kNavy);
        QCOMPARE(image.pixel(x + 26, y), kNavy);
    }
}

// Seeds of the program's one generator.
void TestHvorMange::numbersNeverRepeat()
{
    std::set<int> seen;
    for (quint32 seed = 1; seed <= 200; ++seed) {
        QRandomGenerator generator(seed);
        // Random maps n to a number below n. Here it wraps QRandomGenerator::bounded with a fixed
        // seed.
        const counting::Random random = [&](int n) { return static_cast<int>(generator.bounded(n)); };
        // Starting from 0 means the first draw of each run must differ from 0.
        int previous = 0;
        for (int task = 0; task < 50; ++task) {
            const int number = counting::nextNumber(previous, random);
            QVERIFY(number != previous);
            QVERIFY(number >= 0 && number <= 14);
            seen.insert(number);
            previous = number;
        }
    }
    QCOMPARE(seen.size(), size_t(15)); // 0 too, drawn again after a repeat

    Program p;
    THvorMange *w = openWindow(p);
    // The same rule through the window: each PageDown draws a task unlike the one before.
    for (int task = 0; task < 300; ++task) {
        const int previous = w->RettTall;
        QTest::keyClick(w, Qt::Key_PageDown);
        QVERIFY(w->RettTall != previous);
    }
}

void TestHvorMange::tilesOfferTheRightNumber()
{
    // Counts how often the right number lands on each of the three tile positions.
    std::array<int, 3> rightOn{};
    for (quint32 seed = 1; seed <= 300; ++seed) {
        QRandomGenerator generator(seed);
        const counting::Random random = [&](int n) { return static_cast<int>(generator.bounded(n)); };
        // The right number runs through 0 … 14 as the seed grows.
        const int right = static_cast<int>(seed % 15);
        const auto tiles = counting::tileNumbers(right, random);
        QCOMPARE(std::set<int>(tiles.begin(), tiles.end()).size(), size_t(3));
        for (int tile : tiles)
            QVERIFY(tile >= 0 && tile <= 14);
        const auto at = std::find(tiles.begin(), tiles.end(), right);
        QVERIFY(at != tiles.end());
        ++rightOn[static_cast<size_t>(at - tiles.begin())];
    }
    for (int count : rightOn)
        QVERIFY(count > 60); // each tile is the right one about a third of the time

    Program p;
    THvorMange *w = openWindow(p);
    for (int task = 0; task < 50; ++task) {
        // The window's own tiles must also show three different numbers including RettTall, after
        // each new task.
        w->NySideClick();
        QSet<QString> captions;
        for (CaptionPanel *tile : w->A)
            captions.insert(tile->caption());
        QCOMPARE(captions.size(), 3);
        QVERIFY(captions.contains(QString::number(w->RettTall)));
    }
}

// Each row gives the dot count, the keys typed, the caption and colour expected, the mark shown
// and the beeps. A count of 10 or more waits for a second digit; a smaller count is answered by
// one digit.
void TestHvorMange::typedEntry_data()
{
    QTest::addColumn<int>("dots");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<int>("beeps");
    const QColor yellow(Qt::yellow), white(Qt::white), red(Qt::red);
    QTest::newRow("first of two digits") << 12 << "1" << "1" << white << "" << 0;
    QTest::newRow("two digits right") << 12 << "12" << "12" << yellow << "JA" << 0;
    // "12" is right; then 5 replaces the 2, giving "15": wrong, red, NEI and one beep.
    QTest::newRow("third digit replaces the second") << 12 << "125" << "15" << red << "NEI" << 1;
    QTest::newRow("one digit is a whole answer") << 7 << "3" << "3" << red << "NEI" << 1;
    QTest::newRow("one digit right") << 7 << "7" << "7" << yellow << "JA" << 0;
    QTest::newRow("backspace removes the last digit") << 12 << "12\b" << "1" << white << "" << 0;
    // The wrong "3" beeps once. The backspace then empties the field without another beep.
    QTest::newRow("backspace to empty") << 7 << "3\b" << "" << white << "" << 1;
    // With nothing typed, backspace beeps and leaves the "?" as it was.
    QTest::newRow("backspace on ?") << 7 << "\b" << "?" << yellow << "" << 1;
    QTest::newRow("backspace on empty") << 7 << "3\b\b" << "" << white << "" << 2;
    // A letter is dropped with a beep, and the digit before it stays.
    QTest::newRow("a letter") << 12 << "1a" << "1" << white << "" << 1;
    QTest::newRow("a leading zero") << 5 << "05" << "05" << yellow << "JA" << 1; // "0" alone is wrong
    // With 9 dots, "8" is wrong and beeps. The 9 is then added to it, giving "89", wrong again:
    // two beeps.
    QTest::newRow("wrong twice") << 9 << "89" << "89" << red << "NEI" << 2;
}

void TestHvorMange::typedEntry()
{
    QFETCH(int, dots);
    QFETCH(QString, keys);
    QFETCH(int, beeps);
    Program p;
    THvorMange *w = openWindow(p);
    QVERIFY(taskWith(w, dots));
    type(w, keys);
    QTEST(w->PX->caption(), "shown");
    QTEST(w->PX->textColour(), "colour");
    // Names whichever mark is visible, or "" when neither is.
    const QString mark = w->JA->isVisible() ? "JA" : w->NEI->isVisible() ? "NEI" : "";
    QTEST(mark, "mark");
    QCOMPARE(p.sound.beeps, beeps);
}

// A new task after a wrong answer must clear the red answer and the NEI mark.
void TestHvorMange::newTaskForgetsTheLastAnswer()
{
    Program p;
    THvorMange *w = openWindow(p);
    QVERIFY(taskWith(w, 7));
    type(w, "3");
    QCOMPARE(w->PX->textColour(), QColor(Qt::red));
    QTest::keyClick(w, Qt::Key_PageDown);
    QCOMPARE(w->PX->caption(), QString("?"));
    QCOMPARE(w->PX->textColour(), QColor(Qt::yellow));
    QVERIFY(!w->NEI->isVisible());
}

// A tile goes down on press and up on release. The answer, its mark and its beep come only with
// the release.
void TestHvorMange::tileClicks()
{
    Program p;
    THvorMange *w = openWindow(p);
    CaptionPanel *wrong = wrongTile(w);
    QTest::mousePress(wrong, Qt::LeftButton);
    QCOMPARE(wrong->frameShadow(), QFrame::Sunken);
    QCOMPARE(p.sound.beeps, 0); // the answer comes with the release
    QTest::mouseRelease(wrong, Qt::LeftButton);
    QCOMPARE(wrong->frameShadow(), QFrame::Raised);
    QVERIFY(w->NEI->isVisible());
    QVERIFY(!w->JA->isVisible());
    QCOMPARE(w->NEI->x(), leftUnder(w, wrong, w->NEI));
    QCOMPARE(w->PX->caption(), QString("?"));
    QCOMPARE(p.sound.beeps, 1);

    // The right tile shows JA under itself and puts the number in PX, without a beep.
    const int dots = w->RettTall;
    CaptionPanel *right = tileShowing(w, dots);
    QTest::mouseClick(right, Qt::LeftButton);
    QVERIFY(w->JA->isVisible());
    QVERIFY(!w->NEI->isVisible());
    QCOMPARE(w->JA->x(), leftUnder(w, right, w->JA));
    QCOMPARE(w->PX->caption(), QString::number(dots));
    QCOMPARE(p.sound.beeps, 1);
    QCOMPARE(w->RettTall, dots); // answers do not end the task

    // Typing hides the mark; the next mark appears where the last one stood.
    type(w, QString::number((dots + 1) % 10));
    QVERIFY(!w->JA->isVisible());
    w->NySideClick();
    QVERIFY(!w->JA->isVisible() && !w->NEI->isVisible());
    QCOMPARE(w->PX->caption(), QString("?"));
    type(w, QString::number(w->RettTall));
    QVERIFY(w->JA->isVisible());
    // JA appears where the last mark stood, under the right tile, even though this answer was
    // typed.
    QCOMPARE(w->JA->x(), leftUnder(w, right, w->JA));
}

// Ctrl+F6, F7 and F8 answer with tiles 0, 1 and 2.
void TestHvorMange::ctrlKeysAnswerWithTiles_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("tile");
    QTest::newRow("Ctrl+F6") << int(Qt::Key_F6) << 0;
    QTest::newRow("Ctrl+F7") << int(Qt::Key_F7) << 1;
    QTest::newRow("Ctrl+F8") << int(Qt::Key_F8) << 2;
}

void TestHvorMange::ctrlKeysAnswerWithTiles()
{
    QFETCH(int, key);
    QFETCH(int, tile);
    Program p;
    THvorMange *w = openWindow(p);
    CaptionPanel *pressed = w->A[static_cast<size_t>(tile)];
    // The tiles are random, so which mark to expect is worked out from the tile's caption.
    const bool right = pressed->caption() == QString::number(w->RettTall);
    QTest::keyClick(w, Qt::Key(key), Qt::ControlModifier);
    AnswerSign *mark = right ? w->JA : w->NEI;
    QVERIFY(mark->isVisible());
    QCOMPARE(mark->x(), leftUnder(w, pressed, mark));
    QCOMPARE(p.sound.beeps, right ? 0 : 1);
    // With tiles in use, the keys answer and no message is shown; compare
    // tilesSettingStartsANewTask.
    QVERIFY(!p.melding->isVisible());
}

// The VisAlternativ choice shows or hides the tiles. It is stored in p.main->HvorMange_VisAlt the
// opposite way round: item 1 is stored as 0, item 0 as 1.
void TestHvorMange::tilesSettingStartsANewTask()
{
    Program p;
    THvorMange *w = openWindow(p);
    QVERIFY(w->Alternativ->isVisible());
    // Something is typed first, so the new task's "?" shows the change started one.
    type(w, "1");
    w->EndreClick();
    QCOMPARE(w->VisAlternativ->itemIndex(), 0);
    const int before = w->RettTall;
    w->VisAlternativ->item(1)->click();
    QVERIFY(!w->Alternativ->isVisible());
    QCOMPARE(p.main->HvorMange_VisAlt, 0);
    QVERIFY(w->RettTall != before);
    QCOMPARE(w->PX->caption(), QString("?"));
    const int task = w->RettTall;
    QTest::mouseClick(w->LukkEndre, Qt::LeftButton);
    QVERIFY(!w->P_Endre->isVisible());
    QCOMPARE(w->RettTall, task); // closing the panel keeps the task

    // Typing still answers; the tile keys only tell that they are not in use.
    type(w, QString::number(w->RettTall));
    QVERIFY(w->JA->isVisible());
    // With tiles hidden, Ctrl+F6 only shows p.melding and leaves the earlier JA in place.
    QTest::keyClick(w, Qt::Key_F6, Qt::ControlModifier);
    QVERIFY(p.melding->isVisible());
    QVERIFY(w->JA->isVisible());

    // The setting holds when the window is opened again.
    w->close();
    w->open();
    // The stored setting is read again on open, so the tiles stay hidden and item 1 stays chosen.
    QVERIFY(!w->Alternativ->isVisible());
    w->EndreClick();
    QCOMPARE(w->VisAlternativ->itemIndex(), 1);
    w->VisAlternativ->item(0)->click();
    QVERIFY(w->Alternativ->isVisible());
    QCOMPARE(p.main->HvorMange_VisAlt, 1);
}

void TestHvorMange::keyMap_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // -1 means the window closes and no other is opened.
    QTest::addColumn<int>("opens");     // the window shown afterwards, 0 for this one
    QTest::addColumn<bool>("newTask");
    QTest::addColumn<bool>("melding");
    QTest::addColumn<int>("beeps");
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("PgDn") << int(Qt::Key_PageDown) << 0 << 0 << true << false << 0;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << -1 << false << false << 0;
    QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << ctrl << 30 << false << false << 0;
    // Ctrl+F2 beeps and leaves the window as it is.
    QTest::newRow("Ctrl+F2") << int(Qt::Key_F2) << ctrl << 0 << false << false << 1;
    QTest::newRow("Ctrl+F3") << int(Qt::Key_F3) << ctrl << 32 << false << false << 0;
    QTest::newRow("Ctrl+F4") << int(Qt::Key_F4) << ctrl << 32 << false << false << 0;
    QTest::newRow("Ctrl+F5") << int(Qt::Key_F5) << ctrl << 0 << false << false << 0;
    QTest::newRow("Ctrl+F9") << int(Qt::Key_F9) << ctrl << 0 << false << true << 0;
    QTest::newRow("Ctrl+F12") << int(Qt::Key_F12) << ctrl << 0 << false << true << 0;
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << 0 << false << false << 0;
    QTest::newRow("keypad 3 types") << int(Qt::Key_3) << int(Qt::KeypadModifier) << 0 << false << false << 0;
}

void TestHvorMange::keyMap()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, opens);
    Program p;
    THvorMange *w = openWindow(p);
    const int before = w->RettTall;
    QTest::keyClick(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w->isVisible(), opens == 0);
    if (opens > 0)
        QVERIFY(p.main->exercise(opens)->isVisible());
    QTEST(w->RettTall != before, "newTask");
    QTEST(p.melding->isVisible(), "melding");
    // Whether keypad 3 beeps depends on the random task, so its beeps are worked out here rather
    // than taken from the row.
    if (key == Qt::Key_3) {
        QCOMPARE(w->PX->caption(), QString("3"));
        // A one-digit number other than 3 makes "3" a wrong answer, which beeps.
        QCOMPARE(p.sound.beeps, before != 3 && before < 10 ? 1 : 0);
    } else {
        QTEST(p.sound.beeps, "beeps");
    }
}

void TestHvorMange::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("newTask");
    QTest::addColumn<int>("sounds");
    QTest::addColumn<int>("beeps");
    QTest::newRow("Neste, where Les leaves the focus") << "Neste" << true << 0 << 0;
    QTest::newRow("Les") << "Les" << false << 1 << 0;
    QTest::newRow("no button: a character like any other") << "" << false << 0 << 1;
}

void TestHvorMange::enterPressesTheFocusedButton()
{
    QFETCH(QString, focus);
    Program p;
    THvorMange *w = openWindow(p);
    QCOMPARE(w->focusWidget(), w->Neste); // not Lukk: Enter after an answer must not close the window
    // An empty focus name sends Return to the window itself.
    QWidget *focused = focus == "Neste" ? w->Neste : focus == "Les" ? w->Les : static_cast<QWidget *>(w);
    focused->setFocus();
    const int before = w->RettTall;
    // Writes the sound Les looks for, named with two zero-padded digits: 7 gives "Tall-07.wav".
    p.write(QString("LydFiler/Tall-%1.wav").arg(before, 2, 10, QChar('0')), "RIFF");
    // On Neste, Return draws a new task; on Les, it plays the sound. On the window, it is a typed
    // character that is not a digit, so it beeps.
    QTest::keyClick(focused, Qt::Key_Return);
    QTEST(w->RettTall != before, "newTask");
    QTEST(int(p.sound.played.size()), "sounds");
    QTEST(p.sound.beeps, "beeps");
    // None of the three cases leaves an answer in PX.
    QCOMPARE(w->PX->caption(), QString("?"));
}

// Les, F2 and a click on PX each play the count's sound, without waiting. After Les, the focus
// goes back to Neste.
void TestHvorMange::numberSound()
{
    Program p;
    p.write("LydFiler/Tall-07.wav", "RIFF");
    THvorMange *w = openWindow(p);
    QVERIFY(taskWith(w, 7));
    w->LesClick();
    QCOMPARE(w->focusWidget(), w->Neste);
    QTest::keyClick(w, Qt::Key_F2);
    QTest::mouseClick(w->PX, Qt::LeftButton);
    QCOMPARE(p.sound.played.size(), 3);
    for (const auto &request : p.sound.played) {
        QCOMPARE(request.path, p.path("LydFiler/Tall-07.wav"));
        QVERIFY(!request.wait);
    }

    // A missing sound is reported and the window goes on.
    QVERIFY(taskWith(w, 12));
    w->LesClick();
    QCOMPARE(p.messages.infos, QStringList{"Finner ikke filen : " + p.path("LydFiler/Tall-12.wav")});
    // The window still takes answers after the missing-file report.
    type(w, "12");
    QVERIFY(w->JA->isVisible());
}

QTEST_MAIN(TestHvorMange)
#include "tst_hvormange.moc"
