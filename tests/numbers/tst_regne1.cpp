/*
 * Tests for the TRegne1 sums window, opened as exercise 32. It shows a + b or a − b, and the pupil
 * answers by typing or with three tiles. Each test starts a Program at 1024 × 768 with a settings
 * file from setup(), which fixes the largest number, the tiles and the operator. The tests cover
 * layout, how sums are drawn, beads, typed answers and tries, scoring, the pause before the next
 * sum, the largest-number setting, keys and the printed worksheet. sumWith draws sums until a
 * wanted answer comes up, and the answering helpers type and check marks.
 */
#include "AnswerKeys.h"
#include "Program.h"
#include "RecordingPrinters.h"
#include "Pdf.h"

#include "shell/CaptionPanel.h"
#include "numbers/LargestBox.h"
#include "numbers/OperatorButtons.h"
#include "numbers/TRegne1.h"
#include "shell/AnswerSign.h"
#include "shell/ScoreBox.h"
#include "shell/Timer.h"
#include "shell/TUtskrift.h"
#include "shell/Widgets.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTest>

// Each private slot is a test. A slot ending in _data supplies its rows.
class TestRegne1 : public QObject {
    Q_OBJECT

private slots:
    void layout();
    void sumsAndTiles_data();
    void sumsAndTiles();
    void beads();
    void typedEntry_data();
    void typedEntry();
    void rightAnswerAfterThreeWrongTries();
    void tiles();
    void scoreCountsFirstTries();
    void anAnsweredSumCountsWhateverReplacesIt();
    void nothingToAnswerWhileTheNextSumIsPending();
    void rightNeverOutnumbersSums();
    void largestNumber();
    void storedLargestNumberIsCleaned_data();
    void storedLargestNumberIsCleaned();
    void keyMap_data();
    void keyMap();
    void worksheet_data();
    void worksheet();
};

namespace {

// Builds the settings text the Program reads, in Latin-1 with CRLF. For example, setup(20) gives
// "Regne1_NumbrMax = 20", "Regne1_VisAlt = 1" and "Regne1_Operator = 0". tiles = 0 hides the
// tiles, and operatorIndex 1 picks minus.
QByteArray setup(int largest, int tiles = 1, int operatorIndex = 0)
{
    return QStringLiteral("Regne1_NumbrMax = %1\r\nRegne1_VisAlt = %2\r\nRegne1_Operator = %3\r\n")
        .arg(largest)
        .arg(tiles)
        .arg(operatorIndex)
        .toLatin1();
}

TRegne1 *openWindow(Program &p)
{
    auto *w = static_cast<TRegne1 *>(p.main->exercise(32));
    w->open();
    return w;
}

// Draws new sums (without answering) until the right answer is `answer`.
bool sumWith(TRegne1 *w, int answer)
{
    // OP1Click with the operator already chosen in P2 draws a new sum without answering. The cap
    // of 2000 turns an answer never drawn into a failed QVERIFY instead of a hang.
    for (int i = 0; i < 2000 && w->RettSvar != answer; ++i)
        w->OP1Click(w->P2->chosen());
    return w->RettSvar == answer;
}

using answering::mark;
using answering::next;
using answering::type;
using answering::wrongAnswer;

} // namespace

// On 1024 × 768 the scale is 1.28: the sum panel is 691 × 486.
void TestRegne1::layout()
{
    Program p(QSize(1024, 768), setup(10));
    TRegne1 *w = openWindow(p);
    QCOMPARE(w->windowTitle(), QString("Kvistum 11 - Regne 1"));
    // 166 is (1024 − 691) / 2 rounded down, so the panel is centred across the screen.
    QCOMPARE(w->P1->geometry(), QRect(166, 116, 691, 486));
    QCOMPARE(w->A->geometry(), QRect(14, 146, 154, 141));
    QCOMPARE(w->OP->geometry(), QRect(175, 146, 77, 141));
    QCOMPARE(w->B->geometry(), QRect(259, 146, 154, 141));
    QCOMPARE(w->EQ->geometry(), QRect(420, 146, 77, 141));
    QCOMPARE(w->X->geometry(), QRect(504, 146, 154, 141));
    QCOMPARE(w->A->font().pointSize(), 87);
    QCOMPARE(w->Alternativ->geometry(), QRect(103, 311, 484, 51));
    QCOMPARE(w->A1->geometry(), QRect(79, 0, 102, 51));
    QCOMPARE(w->A2->geometry(), QRect(191, 0, 102, 51));
    QCOMPARE(w->A3->geometry(), QRect(303, 0, 102, 51));
    QCOMPARE(w->A1->font().pointSize(), 28);
    QCOMPARE(w->JA->pos(), QPoint(313, 372));
    QCOMPARE(w->P3->geometry(), QRect(138, 443, 415, 39));
    QCOMPARE(w->P3->font().pointSize(), 15);
    // NySide sits 7 pixels from the panel's right edge and 5 from its bottom.
    QCOMPARE(w->NySide->pos(), QPoint(691 - w->NySide->width() - 7, 486 - w->NySide->height() - 5));
    QCOMPARE(w->Bullets[0]->geometry(), QRect(14, 5, 128, 102));
    QCOMPARE(w->Bullets[2]->geometry(), QRect(504, 5, 128, 102));
    QCOMPARE(w->Skriv->y(), w->Endre->y() + w->Endre->height() + 4);
    QCOMPARE(w->P2->pos(), QPoint(w->Hjelp->x(), w->Hjelp->y() + w->Hjelp->height() + 4));
    QCOMPARE(w->Score->pos(), QPoint(w->Lukk->x(), 768 - w->Score->height() - 50));

    // Three-digit numbers take a smaller font.
    w->EndreClick();
    // The new largest number takes effect when the panel closes, which also resizes the number
    // fields.
    w->Tallene->cbNumberMax->setEditText("999");
    w->LukkEndreClick();
    QCOMPARE(w->A->font().pointSize(), 56);
    QCOMPARE(w->A->height(), 91);
}

void TestRegne1::sumsAndTiles_data()
{
    QTest::addColumn<int>("largest");
    QTest::addColumn<int>("operatorIndex");
    QTest::newRow("+ 10") << 10 << 0;
    QTest::newRow("- 10") << 10 << 1;
    QTest::newRow("+ 999") << 999 << 0;
    QTest::newRow("- 99") << 99 << 1;
}

// Every sum shown adds up, within the largest number; the tiles offer it.
void TestRegne1::sumsAndTiles()
{
    QFETCH(int, largest);
    QFETCH(int, operatorIndex);
    Program p(QSize(1024, 768), setup(largest, 1, operatorIndex));
    TRegne1 *w = openWindow(p);
    QCOMPARE(w->OP->caption(), QString(operatorIndex ? "-" : "+"));
    for (int i = 0; i < 100; ++i) {
        // Tag holds each operand as a number, and the caption must match it.
        const int a = w->A->Tag, b = w->B->Tag;
        QCOMPARE(w->A->caption(), QString::number(a));
        QCOMPARE(w->B->caption(), QString::number(b));
        QCOMPARE(w->X->caption(), QString("?"));
        // While the answer shows "?", its Tag already holds the right answer.
        QCOMPARE(w->X->Tag, w->RettSvar);
        QCOMPARE(operatorIndex ? a - b : a + b, w->RettSvar);
        // With minus, a can equal b, so the answer may be 0. The operands and the answer stay
        // within the largest number.
        QVERIFY(a <= largest && b >= 1 && w->RettSvar >= 0 && w->RettSvar <= largest);
        QSet<QString> offered;
        for (CaptionPanel *tile : {w->A1, w->A2, w->A3}) {
            offered.insert(tile->caption());
            const int number = tile->caption().toInt();
            // Wrong tiles lie in 1 … largest; only the right one may be 0.
            QVERIFY(number == w->RettSvar || (number >= 1 && number <= largest));
        }
        QCOMPARE(offered.size(), 3);
        QVERIFY(offered.contains(QString::number(w->RettSvar)));
        next(w);
    }
}

// Beads only while the numbers are at most 20: yellow dots in rows of five.
void TestRegne1::beads()
{
    Program p(QSize(1024, 768), setup(20));
    TRegne1 *w = openWindow(p);
    // 17 only comes up as a sum whose operands are at most 20, so both operands get beads.
    QVERIFY(sumWith(w, 17));
    QVERIFY(w->Bullets[0]->isVisible() && w->Bullets[1]->isVisible());
    QVERIFY(!w->Bullets[2]->isVisible()); // the answer's beads come with the answer
    const QImage image = w->Bullets[0]->pixmap().toImage();
    QCOMPARE(image.size(), QSize(128, 102));
    // Cells of 25 × 25, dot i centred in row (i − 1) div 5, column (i − 1) mod 5.
    for (int i = 1; i <= 20; ++i) {
        // Dot i sits at (12 + col × 25, 12 + row × 25), with row (i − 1) div 5 and column (i − 1)
        // mod 5. The 7th is at (37, 37).
        const QColor pixel = image.pixelColor(12 + (i - 1) % 5 * 25, 12 + (i - 1) / 5 * 25);
        QCOMPARE(pixel == QColor(Qt::yellow), i <= w->A->Tag);
    }
    // Outside the dots the picture is transparent.
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    // Clicking the answer field brings up the answer's beads.
    QTest::mouseClick(w->X, Qt::LeftButton);
    QVERIFY(w->Bullets[2]->isVisible());
    const QImage answer = w->Bullets[2]->pixmap().toImage();
    QCOMPARE(answer.pixelColor(12 + 1 * 25, 12 + 3 * 25), QColor(Qt::yellow)); // the 17th
    QCOMPARE(answer.pixelColor(12 + 2 * 25, 12 + 3 * 25).alpha(), 0);          // no 18th

    // Switched off, or with numbers up to 99, there are none.
    w->EndreClick();
    // Item 0 of VisKuler switches the beads off, and the choice is stored as Regne1_VisKuler.
    w->VisKuler->item(0)->click();
    QCOMPARE(p.main->Regne1_VisKuler, 0);
    w->LukkEndreClick();
    QVERIFY(!w->Bullets[0]->isVisible());
    w->EndreClick();
    w->VisKuler->item(1)->click();
    // With beads switched back on but numbers up to 99, there are still none, even for a right
    // answer.
    w->Tallene->cbNumberMax->setEditText("99");
    w->LukkEndreClick();
    QVERIFY(!w->Bullets[0]->isVisible());
    type(w, QString::number(w->RettSvar));
    QVERIFY(w->JA->isVisible());
    QVERIFY(!w->Bullets[2]->isVisible());
}

void TestRegne1::typedEntry_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("mark");
    // tries is N_Forsok: the number of complete answers given to this sum.
    QTest::addColumn<int>("tries");
    QTest::addColumn<int>("beeps");
    const QColor yellow(Qt::yellow), white(Qt::white), red(Qt::red);
    QTest::newRow("first of two digits") << 14 << "1" << "1" << white << "" << 0 << 0;
    QTest::newRow("right") << 14 << "14" << "14" << yellow << "JA" << 1 << 0;
    // "14" is right on try 1. The 6 replaces the 4, giving "16": wrong on try 2. Wrong tries do
    // not beep here until the third.
    QTest::newRow("a third digit replaces the last") << 14 << "146" << "16" << red << "NEI" << 2 << 0;
    QTest::newRow("one digit is whole") << 7 << "3" << "3" << red << "NEI" << 1 << 0;
    QTest::newRow("backspace") << 14 << "14\b" << "1" << white << "" << 1 << 0;
    // Unlike the counting window, a backspace on "?" empties the field without a beep.
    QTest::newRow("backspace empties ?") << 14 << "\b" << "" << white << "" << 0 << 0;
    QTest::newRow("backspace on empty") << 14 << "\b\b" << "" << white << "" << 0 << 1;
    QTest::newRow("a letter") << 14 << "1x" << "1" << white << "" << 0 << 1;
    // "105" is right on try 1. The 9 replaces the 5, giving "109" on try 2.
    QTest::newRow("three digits") << 105 << "1059" << "109" << red << "NEI" << 2 << 0;
}

void TestRegne1::typedEntry()
{
    QFETCH(int, answer);
    QFETCH(QString, keys);
    QFETCH(int, beeps);
    // Answers above 20 need the larger setting, or sumWith could never reach them.
    Program p(QSize(1024, 768), setup(answer > 20 ? 150 : 20));
    TRegne1 *w = openWindow(p);
    QVERIFY(sumWith(w, answer));
    type(w, keys);
    QTEST(w->X->caption(), "shown");
    QTEST(w->X->textColour(), "colour");
    QTEST(mark(w), "mark");
    QTEST(w->N_Forsok(), "tries");
    QCOMPARE(p.sound.beeps, beeps);
}

// "13", then "15" (5 replaces 3), then "12" (2 replaces 5) are three wrong tries. Only the third
// shows the right answer in P3, centres NEI and beeps.
void TestRegne1::rightAnswerAfterThreeWrongTries()
{
    Program p(QSize(1024, 768), setup(20));
    TRegne1 *w = openWindow(p);
    QVERIFY(sumWith(w, 14));
    type(w, "13");
    type(w, "5");
    QVERIFY(!w->P3->isVisible());
    QCOMPARE(p.sound.beeps, 0);
    type(w, "2");
    QVERIFY(w->P3->isVisible());
    QCOMPARE(w->P3->caption(), QString("Rett svar: 14"));
    QCOMPARE(w->NEI->x(), (w->P1->width() - w->NEI->width()) / 2);
    QCOMPARE(p.sound.beeps, 1);
    next(w);
    QVERIFY(!w->P3->isVisible());
}

// A tile shows its number in the answer field, marked under the tile; tile
// answers are not scored.
void TestRegne1::tiles()
{
    Program p(QSize(1024, 768), setup(10));
    TRegne1 *w = openWindow(p);
    QVERIFY(w->Alternativ->isVisible());
    QVERIFY(!w->Score->isVisible());
    CaptionPanel *right = nullptr, *wrong = nullptr;
    for (CaptionPanel *tile : {w->A1, w->A2, w->A3})
        (tile->caption() == QString::number(w->RettSvar) ? right : wrong) = tile;
    QTest::mouseClick(wrong, Qt::LeftButton);
    QCOMPARE(w->X->caption(), wrong->caption());
    QCOMPARE(w->X->textColour(), QColor(Qt::red));
    QCOMPARE(w->NEI->x(), w->Alternativ->x() + wrong->x() + (wrong->width() - w->NEI->width()) / 2);
    // Ctrl+F6 plus the right tile's index answers with that tile by key.
    QTest::keyClick(w, Qt::Key(Qt::Key_F6 + (right == w->A1 ? 0 : right == w->A2 ? 1 : 2)), Qt::ControlModifier);
    QCOMPARE(w->X->caption(), QString::number(w->RettSvar));
    QCOMPARE(w->X->textColour(), QColor(Qt::yellow));
    QVERIFY(w->JA->isVisible() && !w->NEI->isVisible());
    QCOMPARE(w->JA->x(), w->Alternativ->x() + right->x() + (right->width() - w->JA->width()) / 2);
    QCOMPARE(p.sound.beeps, 0);
    next(w);
    // N_Tot also counts the sum on screen, so one sum done gives 2, and tile answers add nothing
    // to N_Rette.
    QCOMPARE(w->N_Rette(), 0);
    QCOMPARE(w->N_Tot(), 2);
}

// Right at the first complete try counts; the count shows for nine sums,
// then a percentage.
void TestRegne1::scoreCountsFirstTries()
{
    Program p(QSize(1024, 768), setup(20, 0));
    TRegne1 *w = openWindow(p);
    QVERIFY(w->Score->isVisible());
    QVERIFY(!w->Alternativ->isVisible());
    QCOMPARE(w->Score->Score_Pct->text(), QString("Score: 0 (ant)"));
    QCOMPARE(w->Score->Score_AntOppg->text(), QString("Ant. oppg.: 0"));
    const int width = w->Score->Score_P1->width();

    type(w, QString::number(w->RettSvar));
    next(w);
    // One right out of one: while fewer than ten sums are done the score is a count, and the bar
    // is a tenth of Score_P1 per right answer.
    QCOMPARE(w->Score->Score_Pct->text(), QString("Score:1 (ant)"));
    QCOMPARE(w->Score->Score_AntOppg->text(), QString("Ant. oppg.: 1"));
    QCOMPARE(w->Score->Score_Bar->width(), qRound(width / 10.0));

    // A wrong first try, then a corrected right answer: JA shows, but the sum is not counted as
    // right.
    type(w, wrongAnswer(w->RettSvar));
    type(w, "\b\b\b" + QString::number(w->RettSvar));
    QVERIFY(w->JA->isVisible());
    next(w);
    QCOMPARE(w->Score->Score_Pct->text(), QString("Score:1 (ant)"));
    QCOMPARE(w->Score->Score_AntOppg->text(), QString("Ant. oppg.: 2"));

    // Sums 3 … 10 are all right, giving 9 right of 10, so the score becomes 90% with the bar at
    // 0.9 of the width.
    for (int sum = 3; sum <= 10; ++sum) {
        type(w, QString::number(w->RettSvar));
        next(w);
    }
    QCOMPARE(w->Score->Score_Pct->text(), QString("Score:90%"));
    QCOMPARE(w->Score->Score_AntOppg->text(), QString("Ant. oppg.: 10"));
    QCOMPARE(w->Score->Score_Bar->width(), qRound(width * 0.9));
    QCOMPARE(w->N_Tot(), 11);
}

void TestRegne1::anAnsweredSumCountsWhateverReplacesIt()
{
    Program p(QSize(1024, 768), setup(20, 0));
    TRegne1 *w = openWindow(p);
    type(w, QString::number(w->RettSvar));
    // Switching the operator replaces the sum, and an answered sum is counted when it goes.
    QTest::keyClick(w, Qt::Key_F10, Qt::ControlModifier); // minus
    QCOMPARE(w->OP->caption(), QString("-"));
    QCOMPARE(p.main->Regne1_Operator, 1);
    QCOMPARE(w->Score->Score_Pct->text(), QString("Score:1 (ant)"));
    QCOMPARE(w->Score->Score_AntOppg->text(), QString("Ant. oppg.: 1"));

    // A sum not answered is not counted when the operator changes.
    QTest::keyClick(w, Qt::Key_F9, Qt::ControlModifier);
    QCOMPARE(w->Score->Score_AntOppg->text(), QString("Ant. oppg.: 1"));

    // Closing the settings panel replaces the sum too.
    type(w, wrongAnswer(w->RettSvar));
    w->EndreClick();
    w->LukkEndreClick();
    QCOMPARE(w->Score->Score_Pct->text(), QString("Score:1 (ant)"));
    QCOMPARE(w->Score->Score_AntOppg->text(), QString("Ant. oppg.: 2"));

    // Neste counts the sum shown, answered or not.
    next(w);
    QCOMPARE(w->Score->Score_AntOppg->text(), QString("Ant. oppg.: 3"));
}

// During the second before the next sum, Neste and typing only beep.
void TestRegne1::nothingToAnswerWhileTheNextSumIsPending()
{
    Program p(QSize(1024, 768), setup(20, 0));
    TRegne1 *w = openWindow(p);
    type(w, QString::number(w->RettSvar));
    // After an answer, PageDown starts T_UpdatePage and hides the sum until the timer fires.
    QTest::keyClick(w, Qt::Key_PageDown);
    QVERIFY(w->T_UpdatePage->isActive());
    QVERIFY(!w->A->isVisible() && !w->X->isVisible());
    // Five more PageDowns and one digit make 6 beeps, and none of them counts a sum.
    for (int repeat = 0; repeat < 5; ++repeat)
        QTest::keyClick(w, Qt::Key_PageDown);
    type(w, "4");
    QCOMPARE(p.sound.beeps, 6);
    // Calls the timer's slot directly instead of waiting for it.
    w->T_UpdatePageTimer();
    QVERIFY(w->A->isVisible());
    QCOMPARE(w->X->caption(), QString("?"));
    QCOMPARE(w->Score->Score_AntOppg->text(), QString("Ant. oppg.: 1"));
    QCOMPARE(w->Score->Score_Pct->text(), QString("Score:1 (ant)"));
}

// Whatever the pupil does, the right answers never outnumber the sums.
void TestRegne1::rightNeverOutnumbersSums()
{
    Program p(QSize(1024, 768), setup(20, 0));
    TRegne1 *w = openWindow(p);
    // The fixed seed makes the 600 random actions the same on every run.
    QRandomGenerator random(99);
    for (int step = 0; step < 600; ++step) {
        switch (random.bounded(8)) {
        case 0:
        case 1:
            type(w, QString::number(w->RettSvar));
            break;
        case 2:
            type(w, QString::number(random.bounded(10)));
            break;
        case 3:
            QTest::keyClick(w, Qt::Key_PageDown);
            break;
        case 4:
            if (w->T_UpdatePage->isActive())
                w->T_UpdatePageTimer();
            break;
        case 5:
            // Ctrl+F9 or Ctrl+F10, picked at random.
            QTest::keyClick(w, Qt::Key(Qt::Key_F9 + random.bounded(2)), Qt::ControlModifier);
            break;
        case 6:
            w->EndreClick();
            w->LukkEndreClick();
            break;
        case 7:
            type(w, "\b");
            break;
        }
        // N_Tot includes the sum on screen, hence the − 1.
        QVERIFY(w->N_Rette() <= w->N_Tot() - 1);
        QVERIFY(w->Score->Score_Bar->width() <= w->Score->Score_P1->width());
        const QString pct = w->Score->Score_Pct->text();
        // "Score:" is 6 characters, so "Score:90%" gives "90%", chopped to 90.
        if (pct.endsWith('%'))
            QVERIFY(pct.mid(6).chopped(1).toInt() <= 100);
    }
}

// The largest number takes whole numbers 10 … 999; anything else keeps the
// number in use, with a beep. What is typed goes to the box.
void TestRegne1::largestNumber()
{
    Program p(QSize(1024, 768), setup(20));
    TRegne1 *w = openWindow(p);
    w->EndreClick();
    QCOMPARE(w->Tallene->cbNumberMax->currentText(), QString("20"));
    const QString answer = w->X->caption();
    QComboBox *box = w->Tallene->cbNumberMax;
    box->lineEdit()->selectAll();
    // The typed value only reaches the window when the panel closes, so the sum and its answer
    // stay as they were.
    QTest::keyClicks(box->lineEdit(), "2");
    QCOMPARE(box->currentText(), QString("2"));
    QCOMPARE(w->X->caption(), answer);
    w->LukkEndreClick();
    // 2 is outside 10 … 999, so it is refused with a beep and 20 is kept, in both the window and
    // the stored setting.
    QCOMPARE(p.sound.beeps, 1);
    QCOMPARE(w->NumberMax, 20);
    QCOMPARE(p.main->Regne1_NumbrMax, 20);

    w->EndreClick();
    // An empty box is refused in the same way.
    box->lineEdit()->clear();
    w->LukkEndreClick();
    QCOMPARE(p.sound.beeps, 2);
    QCOMPARE(w->NumberMax, 20);

    w->EndreClick();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), "5x0"); // no letters
    QCOMPARE(box->currentText(), QString("50"));
    // Keypad digits are accepted like the main row.
    QTest::keyClick(box->lineEdit(), Qt::Key_3, Qt::KeypadModifier);
    QCOMPARE(box->currentText(), QString("503"));
    QVERIFY(w->P_Endre->isVisible());
    w->LukkEndreClick();
    QCOMPARE(w->NumberMax, 503);
    QCOMPARE(p.main->Regne1_NumbrMax, 503);
    // An accepted value makes no beep.
    QCOMPARE(p.sound.beeps, 2);

    w->EndreClick();
    // Picking an entry from the list applies it at once, without closing the panel.
    box->setCurrentIndex(box->findText("10"));
    emit box->activated(box->currentIndex());
    QCOMPARE(w->NumberMax, 10);
}

void TestRegne1::storedLargestNumberIsCleaned_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("used");
    // Stored values are clamped on load: anything below 10 becomes 10, and anything above 999
    // becomes 999.
    QTest::newRow("2 would hang the tiles") << 2 << 10;
    QTest::newRow("0") << 0 << 10;
    QTest::newRow("negative") << -5 << 10;
    QTest::newRow("too large") << 5000 << 999;
    QTest::newRow("allowed") << 37 << 37;
}

void TestRegne1::storedLargestNumberIsCleaned()
{
    QFETCH(int, stored);
    QFETCH(int, used);
    Program p(QSize(1024, 768), setup(stored));
    TRegne1 *w = openWindow(p);
    QCOMPARE(w->NumberMax, used);
    for (int i = 0; i < 20; ++i) {
        // Twenty sums check that the first operand never exceeds the clamped value.
        QVERIFY(w->A->Tag <= used);
        next(w);
    }
    // What the window used is what is saved, not the hand-edited value.
    p.main->FormClose();
    QFile saved(p.path("SetUp.def"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().contains("Regne1_NumbrMax = " + QByteArray::number(used) + "\r\n"));
}

void TestRegne1::keyMap_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("opens"); // the window shown afterwards, 0 for this one, -1 none
    QTest::addColumn<bool>("pending");
    QTest::addColumn<bool>("melding");
    QTest::addColumn<int>("beeps");
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("PgDn") << int(Qt::Key_PageDown) << 0 << 0 << true << false << 0;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << -1 << false << false << 0;
    // F2 with no sound to read shows p.melding.
    QTest::newRow("F2: nothing to read") << int(Qt::Key_F2) << 0 << 0 << false << true << 0;
    QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << ctrl << 30 << false << false << 0;
    QTest::newRow("Ctrl+F2") << int(Qt::Key_F2) << ctrl << 31 << false << false << 0;
    // Ctrl+F3 names this same exercise, so it beeps and stays.
    QTest::newRow("Ctrl+F3: this task") << int(Qt::Key_F3) << ctrl << 0 << false << false << 1;
    QTest::newRow("Ctrl+F4") << int(Qt::Key_F4) << ctrl << 33 << false << false << 0;
    QTest::newRow("Ctrl+F11") << int(Qt::Key_F11) << ctrl << 0 << false << true << 0;
    QTest::newRow("Ctrl+F12") << int(Qt::Key_F12) << ctrl << 0 << false << true << 0;
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << 0 << false << false << 0;
    QTest::newRow("keypad 3 types") << int(Qt::Key_3) << int(Qt::KeypadModifier) << 0 << false << false << 0;
}

void TestRegne1::keyMap()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, opens);
    Program p(QSize(1024, 768), setup(10));
    TRegne1 *w = openWindow(p);
    QTest::keyClick(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w->isVisible(), opens == 0);
    if (opens > 0)
        QVERIFY(p.main->exercise(opens)->isVisible());
    // PgDn starts the pause before the next sum even though nothing was answered.
    QTEST(w->T_UpdatePage->isActive(), "pending");
    QTEST(p.melding->isVisible(), "melding");
    QTEST(p.sound.beeps, "beeps");
    if (key == Qt::Key_3)
        QCOMPARE(w->X->caption(), QString("3"));
}

void TestRegne1::worksheet_data()
{
    QTest::addColumn<int>("operatorIndex");
    QTest::addColumn<int>("kind"); // what the frame offers first, and is printed
    QTest::addColumn<QString>("signs");
    QTest::newRow("plus shown") << 0 << 0 << "+";
    QTest::newRow("minus shown") << 1 << 1 << "-";
    QTest::newRow("mixed chosen") << 0 << 2 << "+-";
}

// The frame offers the kind on screen; the sheet holds ten sums of the kind
// chosen, the same on every copy.
void TestRegne1::worksheet()
{
    QFETCH(int, operatorIndex);
    QFETCH(int, kind);
    QFETCH(QString, signs);
    Program p(QSize(1024, 768), setup(20, 1, operatorIndex));
    // With makesCopies off, the copies must come out as pages of a single job: 2 copies give 2
    // pages.
    p.printers.makesCopies = false;
    TRegne1 *w = openWindow(p);
    w->Skriv->click();
    QCOMPARE(w->Utskrift1->RG1->title(), "Velg regneart");
    QCOMPARE(w->Utskrift1->RG1->item(2)->text(), "blandet");
    // The frame first offers the operator shown on screen.
    QCOMPARE(w->Utskrift1->RG1->itemIndex(), operatorIndex);
    // OK has the focus, so Return prints.
    QCOMPARE(w->focusWidget(), w->Utskrift1->OK);
    w->Utskrift1->RG1->setItemIndex(kind);
    w->Utskrift1->AntallKopier->setValue(2);
    w->Utskrift1->OK->click();
    QCOMPARE(p.printers.jobs.size(), 1);
    QCOMPARE(p.printers.jobs.first().pages, 2);
    const QByteArray sheet = p.printers.jobs.first().pdf;
    const QString first = pdf::text(sheet, 1);
    // Both pages must hold the same sums.
    QCOMPARE(pdf::text(sheet, 2), first);
    // The labels a) … j) mark the ten sums.
    for (QChar letter : QStringLiteral("abcdefghij"))
        QVERIFY2(first.contains(letter + QStringLiteral(")")), qPrintable(first));
    for (QChar sign : QStringLiteral("+-"))
        QCOMPARE(first.contains(sign), signs.contains(sign));
    QCOMPARE(first.count('='), sums::kSheetSums);
    // The frame is hidden once the sheet is printed.
    QVERIFY(w->Utskrift1->isHidden());
}

QTEST_MAIN(TestRegne1)
#include "tst_regne1.moc"
