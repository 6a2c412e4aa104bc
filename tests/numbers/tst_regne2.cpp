/*
 * Drives the arithmetic window opened as exercise 33 through a Program built from a screen size
 * and stored settings. It checks the layout, the delayed first sum and the sums for each of the
 * four operators. It also checks how typed answers are judged and scored, the keyboard map, the
 * largest-number setting and the printed worksheet. Each test builds its own Program, so settings,
 * beeps and print jobs never carry from one test to the next. Most tests open the window through
 * openWindow, so a sum is already on screen when the first check runs.
 */
#include "AnswerKeys.h"
#include "Program.h"
#include "RecordingPrinters.h"
#include "Pdf.h"

#include "shell/CaptionPanel.h"
#include "numbers/LargestBox.h"
#include "numbers/OperatorButtons.h"
#include "numbers/TRegne2.h"
#include "shell/AnswerSign.h"
#include "shell/ScoreBox.h"
#include "shell/Timer.h"
#include "shell/TUtskrift.h"
#include "shell/Widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTest>

// Each private slot is one Qt Test case, and each slot ending in _data supplies the rows for the
// slot of the same name without that suffix.
class TestRegne2 : public QObject {
    Q_OBJECT

private slots:
    void layout();
    void firstSumAfterASecond();
    void sums_data();
    void sums();
    void typedAnswer();
    void rightAnswerAfterThreeWrongTries();
    void digitsOnly();
    void clearingTheFieldIsNoAnswer();
    void score();
    void anAnsweredSumCountsWhateverReplacesIt();
    void rightNeverOutnumbersSums();
    void largestNumber();
    void storedSettingsAreCleaned_data();
    void storedSettingsAreCleaned();
    void keyMap_data();
    void keyMap();
    void worksheet_data();
    void worksheet();
};

namespace {

// Builds the settings text handed to the Program constructor, one CRLF-ended line each for the
// largest number and the operator index. The index is 0 plus, 1 minus, 2 times and 3 divide, as
// sums_data pairs them with their signs; setup(99, 2) asks for multiplication up to 99.
QByteArray setup(int largest, int operatorIndex = 0)
{
    return QStringLiteral("Regne2_NumbrMax = %1\r\nRegne2_Operator = %2\r\n").arg(largest).arg(operatorIndex).toLatin1();
}

// Opens the window and waits out the second before the first sum.
TRegne2 *openWindow(Program &p)
{
    // The window is fetched by its exercise number; keyMap shows other numbers, 30 and 32,
    // belonging to other exercises.
    auto *w = static_cast<TRegne2 *>(p.main->exercise(33));
    w->open();
    // Calling the timer slot directly puts the first sum up without letting the timer run out.
    w->T_UpdatePageTimer();
    return w;
}

using answering::mark;
using answering::next;
using answering::wrongAnswer;

// Types into the answer field as the pupil does.
void type(TRegne2 *w, const QString &keys) { answering::type(w->X, keys); }

} // namespace

// On 1024 × 768 the sum panel is 768 × 486.
void TestRegne2::layout()
{
    Program p(QSize(1024, 768), setup(99));
    TRegne2 *w = openWindow(p);
    QCOMPARE(w->windowTitle(), QString("Kvistum 11 - Regne 2"));
    // The sum panel is centred across the screen: (1024 − 768) / 2 = 128.
    QCOMPARE(w->P1->geometry(), QRect(128, 116, 768, 486));
    // Middle class: font round(50 × 1.28) = 64, figures twice as high.
    QCOMPARE(w->A->geometry(), QRect(8, 170, 179, 128));
    // The five boxes sit in a row with 8 px gaps: 8 + 179 + 8 = 195 for the sign, 195 + 77 + 8 =
    // 280 for the second number, and so on to the answer field at 552.
    QCOMPARE(w->OP->geometry(), QRect(195, 170, 77, 128));
    QCOMPARE(w->B->geometry(), QRect(280, 170, 179, 128));
    QCOMPARE(w->EQ->geometry(), QRect(467, 170, 77, 128));
    QCOMPARE(w->X->geometry(), QRect(552, 170, 179, 128));
    QCOMPARE(w->A->font().pointSize(), 64);
    // JA is centred across the panel, and 298 = 170 + 128 is the bottom edge of the row of boxes.
    QCOMPARE(w->JA->pos(), QPoint((768 - w->JA->width()) / 2, 298 + 97));
    QCOMPARE(w->pnlRettSvar->geometry(), QRect(153, 443, 461, 39));
    // NySide sits in the panel's bottom-right corner, 8 px from the right edge and 5 px from the
    // bottom.
    QCOMPARE(w->NySide->pos(), QPoint(768 - w->NySide->width() - 8, 486 - w->NySide->height() - 5));
    QCOMPARE(w->Lukk->pos(), QPoint(4, 4));
    QCOMPARE(w->Endre->y(), w->Lukk->y() + w->Lukk->height() + 2);
    QCOMPARE(w->Select_OP->pos(), QPoint(4, w->Hjelp->y() + w->Hjelp->height() + 2));
    QCOMPARE(w->Score->y(), 768 - w->Score->height() - 50);
    QCOMPARE(w->Score->x(), 4);

    // Multiplication writes its dot smaller; large numbers take smaller figures.
    QTest::keyClick(w, Qt::Key_F11, Qt::ControlModifier);
    // Ctrl+F11 picks multiplication, whose dot is drawn at 51 points rather than the 64 of the
    // figures.
    QCOMPARE(w->OP->caption(), QString("•"));
    QCOMPARE(w->OP->font().pointSize(), 51);
    // Opening the settings with EndreClick and closing them with LukkEndreClick applies the new
    // largest number; at 9999 the figures drop to 46 points.
    w->EndreClick();
    w->Tallene->cbNumberMax->setEditText("9999");
    w->LukkEndreClick();
    QCOMPARE(w->A->font().pointSize(), 46);
}

void TestRegne2::firstSumAfterASecond()
{
    Program p(QSize(1024, 768), setup(99));
    auto *w = static_cast<TRegne2 *>(p.main->exercise(33));
    w->open();
    // Opening starts the page timer but shows no sum until it fires, and the score starts at zero.
    QVERIFY(w->T_UpdatePage->isActive());
    QVERIFY(!w->A->isVisible() && !w->X->isVisible());
    QCOMPARE(w->Score->Score_Pct->text(), QString("Score: 0"));
    QCOMPARE(w->Score->Score_AntOppg->text(), QString("Oppgaver: 0"));
    QTest::keyClick(w, Qt::Key_PageDown); // nothing to move on from yet
    QCOMPARE(p.sound.beeps, 1);
    // Firing the timer shows the sum and gives the answer field focus, but showing a sum does not
    // add to the count.
    w->T_UpdatePageTimer();
    QVERIFY(!w->T_UpdatePage->isActive());
    QVERIFY(w->A->isVisible() && w->X->isVisible());
    QCOMPARE(w->focusWidget(), w->X);
    QCOMPARE(w->Score->Score_AntOppg->text(), QString("Oppgaver: 0"));
}

void TestRegne2::sums_data()
{
    // Rows pair each stored operator index with the sign the window shows; multiplication shows a
    // dot, not x.
    QTest::addColumn<int>("operatorIndex");
    QTest::addColumn<QString>("sign");
    QTest::newRow("+") << 0 << "+";
    QTest::newRow("-") << 1 << "-";
    QTest::newRow("x") << 2 << "•";
    QTest::newRow(":") << 3 << ":";
}

// The sum shown adds up, and the field takes as many digits as the answer has.
void TestRegne2::sums()
{
    QFETCH(int, operatorIndex);
    QFETCH(QString, sign);
    Program p(QSize(1024, 768), setup(99, operatorIndex));
    TRegne2 *w = openWindow(p);
    QCOMPARE(w->OP->caption(), sign);
    QCOMPARE(w->Select_OP->chosen(), operatorIndex);
    // For fifty sums in a row the operands in Tag must give RettSvar, and maxLength must equal the
    // answer's digit count: an answer of 7 allows one digit, 98 allows two.
    for (int i = 0; i < 50; ++i) {
        const int a = w->A->Tag, b = w->B->Tag, x = w->RettSvar;
        QCOMPARE(w->A->caption(), QString::number(a));
        const int result = operatorIndex == 0 ? a + b : operatorIndex == 1 ? a - b : operatorIndex == 2 ? a * b : a / b;
        QCOMPARE(result, x);
        // Division must come out even: the first number leaves no remainder when divided by the
        // second.
        if (operatorIndex == 3)
            QCOMPARE(a % b, 0);
        QCOMPARE(w->X->maxLength(), int(QString::number(x).size()));
        QCOMPARE(w->X->text(), QString());
        next(w);
    }
}

void TestRegne2::typedAnswer()
{
    Program p(QSize(1024, 768), setup(99));
    TRegne2 *w = openWindow(p);
    const QString right = QString::number(w->RettSvar); // 50 … 98: two digits
    // One digit of a two-digit answer is not judged yet: no mark, no try counted.
    type(w, right.left(1));
    QCOMPARE(mark(w), QString());
    QCOMPARE(w->N_Forsok(), 0);
    type(w, "7");
    // Unless the right answer happens to be its first digit followed by 7, the two digits are
    // wrong. Then NEI shows, the text turns red and one try is counted.
    if (right.left(1) + "7" != right) {
        QCOMPARE(mark(w), QString("NEI"));
        QCOMPARE(w->X->palette().color(QPalette::Text), QColor(Qt::red));
        QCOMPARE(w->N_Forsok(), 1);
        type(w, "9"); // no room for a third digit
        QCOMPARE(w->X->text().size(), 2);
        // Two backspaces empty the field again for the right answer.
        type(w, "\b\b");
    }
    // A right answer shows JA, draws the field yellow on blue without a frame and moves focus to
    // the next-page button.
    type(w, right);
    QCOMPARE(mark(w), QString("JA"));
    QCOMPARE(w->X->palette().color(QPalette::Base), QColor(Qt::blue));
    QCOMPARE(w->X->palette().color(QPalette::Text), QColor(Qt::yellow));
    QVERIFY(!w->X->hasFrame());
    QCOMPARE(w->focusWidget(), w->NySide);
    // Moving on restores the frame and the blue-on-white colours for the new sum.
    next(w);
    QVERIFY(w->X->hasFrame());
    QCOMPARE(w->X->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(w->X->palette().color(QPalette::Text), QColor(Qt::blue));
}

void TestRegne2::rightAnswerAfterThreeWrongTries()
{
    Program p(QSize(1024, 768), setup(99));
    TRegne2 *w = openWindow(p);
    // The same wrong answer is typed and erased twice; two tries count, but the right answer stays
    // hidden and nothing beeps.
    const QString wrong = wrongAnswer(w->RettSvar);
    type(w, wrong + "\b\b" + wrong + "\b\b");
    QVERIFY(!w->pnlRettSvar->isVisible());
    QCOMPARE(p.sound.beeps, 0);
    // The third wrong try reveals the right answer in pnlRettSvar, centres the NEI mark across the
    // panel and beeps once.
    type(w, wrong);
    QCOMPARE(w->N_Forsok(), 3);
    QVERIFY(w->pnlRettSvar->isVisible());
    QCOMPARE(w->pnlRettSvar->caption(), "Rett svar: " + QString::number(w->RettSvar));
    QCOMPARE(w->NEI->x(), (w->P1->width() - w->NEI->width()) / 2);
    QCOMPARE(p.sound.beeps, 1);
}

void TestRegne2::digitsOnly()
{
    Program p(QSize(1024, 768), setup(99));
    TRegne2 *w = openWindow(p);
    // A letter and a minus sign are each refused with one beep, leaving the field empty.
    type(w, "a");
    QTest::keyClicks(w->X, "-");
    QCOMPARE(w->X->text(), QString());
    QCOMPARE(p.sound.beeps, 2);
    QTest::keyClick(w->X, Qt::Key_5, Qt::KeypadModifier); // a digit, not Neste
    QCOMPARE(w->X->text(), QString("5"));
    QVERIFY(!w->T_UpdatePage->isActive());
    // Text inserted from code is filtered as well as keys pressed.
    w->X->insert("x");
    QCOMPARE(w->X->text(), QString("5"));
}

// Emptying the field for a new sum judges nothing: no try, no mark.
void TestRegne2::clearingTheFieldIsNoAnswer()
{
    Program p(QSize(1024, 768), setup(99));
    TRegne2 *w = openWindow(p);
    type(w, wrongAnswer(w->RettSvar));
    QCOMPARE(w->N_Forsok(), 1);
    // Ctrl+F10 picks subtraction, as keyMap shows, which replaces the sum and empties the field;
    // the wrong try on the old sum is dropped with it.
    QTest::keyClick(w, Qt::Key_F10, Qt::ControlModifier);
    QCOMPARE(w->X->text(), QString());
    QCOMPARE(w->N_Forsok(), 0);
    QCOMPARE(mark(w), QString());
}

void TestRegne2::score()
{
    Program p(QSize(1024, 768), setup(99));
    TRegne2 *w = openWindow(p);
    // Full width of the score frame, used to check how much of it the bar fills.
    const int width = w->Score->Score_P1->width();
    type(w, QString::number(w->RettSvar));
    next(w);
    // After one right sum the score shows as a count, and the bar is a tenth of the full width.
    QCOMPARE(w->Score->Score_Pct->text(), QString("Score:1 (ant)"));
    QCOMPARE(w->Score->Score_AntOppg->text(), QString("Oppgaver: 1"));
    QCOMPARE(w->Score->Score_Bar->width(), qRound(width / 10.0));
    // Wrong first, then right: no score.
    type(w, wrongAnswer(w->RettSvar) + "\b\b" + QString::number(w->RettSvar));
    QVERIFY(w->JA->isVisible());
    next(w);
    QCOMPARE(w->Score->Score_Pct->text(), QString("Score:1 (ant)"));
    // Sums 3 to 12 have the odd ones answered right at the first try and the even ones passed
    // over. Together with sum 1 that gives 6 right out of 12.
    for (int sum = 3; sum <= 12; ++sum) {
        if (sum % 2)
            type(w, QString::number(w->RettSvar));
        next(w);
    }
    // 6 of 12: a blank before the percentage here.
    QCOMPARE(w->Score->Score_Pct->text(), QString("Score: 50%"));
    QCOMPARE(w->Score->Score_AntOppg->text(), QString("Oppgaver: 12"));
    // 6 of 12 fills exactly half the bar.
    QCOMPARE(w->Score->Score_Bar->width(), qRound(width / 2.0));
}

void TestRegne2::anAnsweredSumCountsWhateverReplacesIt()
{
    Program p(QSize(1024, 768), setup(99));
    TRegne2 *w = openWindow(p);
    type(w, QString::number(w->RettSvar));
    // Switching to division with Ctrl+F12 after a right answer still counts that sum and its point
    // before the new sum replaces it.
    QTest::keyClick(w, Qt::Key_F12, Qt::ControlModifier);
    QCOMPARE(w->OP->caption(), QString(":"));
    QCOMPARE(p.main->Regne2_Operator, 3);
    QCOMPARE(w->Score->Score_Pct->text(), QString("Score:1 (ant)"));
    QCOMPARE(w->Score->Score_AntOppg->text(), QString("Oppgaver: 1"));
    w->EndreClick();
    w->LukkEndreClick(); // not answered: not counted
    QCOMPARE(w->Score->Score_AntOppg->text(), QString("Oppgaver: 1"));
    // The first PageDown moves on from the unanswered sum, and the four pressed while the timer
    // waits only beep. By the time the timer fires the count is 2.
    QTest::keyClick(w, Qt::Key_PageDown);
    for (int repeat = 0; repeat < 4; ++repeat)
        QTest::keyClick(w, Qt::Key_PageDown);
    QCOMPARE(p.sound.beeps, 4);
    w->T_UpdatePageTimer();
    QCOMPARE(w->Score->Score_AntOppg->text(), QString("Oppgaver: 2"));
}

void TestRegne2::rightNeverOutnumbersSums()
{
    Program p(QSize(1024, 768), setup(50));
    TRegne2 *w = openWindow(p);
    // A fixed seed makes the 600 random steps repeatable: right answers, stray digits, PageDown,
    // firing a waiting timer, Ctrl+F9 to Ctrl+F12 and backspace, in any order.
    QRandomGenerator random(7);
    for (int step = 0; step < 600; ++step) {
        switch (random.bounded(7)) {
        case 0:
        case 1:
            // A right answer is typed only while the field is both shown and enabled.
            if (w->X->isVisible() && w->X->isEnabled()) {
                w->X->setFocus();
                type(w, QString::number(w->RettSvar));
            }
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
            QTest::keyClick(w, Qt::Key(Qt::Key_F9 + random.bounded(4)), Qt::ControlModifier);
            break;
        case 6:
            type(w, "\b");
            break;
        }
        // After every step the right answers stay at most N_Tot() − 1, and the bar never grows
        // wider than its frame.
        QVERIFY(w->N_Rette() <= w->N_Tot() - 1);
        QVERIFY(w->Score->Score_Bar->width() <= w->Score->Score_P1->width());
    }
}

void TestRegne2::largestNumber()
{
    Program p(QSize(1024, 768), setup(99));
    TRegne2 *w = openWindow(p);
    w->EndreClick();
    // The answer field is disabled while the settings are open.
    QVERIFY(!w->X->isEnabled());
    QComboBox *box = w->Tallene->cbNumberMax;
    QCOMPARE(box->currentText(), QString("99"));
    box->lineEdit()->selectAll();
    // 7 is refused, as tst_sums refuses numbers under 10, so closing beeps, keeps 99 and enables
    // the field again.
    QTest::keyClicks(box->lineEdit(), "7");
    w->LukkEndreClick();
    QCOMPARE(p.sound.beeps, 1);
    QCOMPARE(w->NumberMax, 99);
    QVERIFY(w->X->isEnabled());

    w->EndreClick();
    box->lineEdit()->selectAll();
    // The box holds four digits, so the fifth key is dropped and 1234 is applied.
    QTest::keyClicks(box->lineEdit(), "12345"); // four digits at most
    QCOMPARE(box->currentText(), QString("1234"));
    w->LukkEndreClick();
    QCOMPARE(w->NumberMax, 1234);
    // Closing the window writes the new largest number back to Regne2_NumbrMax.
    w->close();
    QCOMPARE(p.main->Regne2_NumbrMax, 1234);
}

void TestRegne2::storedSettingsAreCleaned_data()
{
    QTest::addColumn<int>("largest");
    QTest::addColumn<int>("operatorIndex");
    QTest::addColumn<int>("usedLargest");
    QTest::addColumn<QString>("sign");
    // Each row gives a stored value and what the window uses instead: 2 with division becomes 10,
    // an operator outside 0 … 3 becomes plus, and 100000 is cut to 9999.
    QTest::newRow("2 would hang the divisor") << 2 << 3 << 10 << ":";
    QTest::newRow("an operator past the four") << 99 << 7 << 99 << "+";
    QTest::newRow("a negative operator") << 99 << -1 << 99 << "+";
    QTest::newRow("too large") << 100000 << 2 << 9999 << "•";
}

void TestRegne2::storedSettingsAreCleaned()
{
    QFETCH(int, largest);
    QFETCH(int, operatorIndex);
    Program p(QSize(1024, 768), setup(largest, operatorIndex));
    TRegne2 *w = openWindow(p);
    QTEST(w->NumberMax, "usedLargest");
    QTEST(w->OP->caption(), "sign");
    QVERIFY(w->A->isVisible());
}

void TestRegne2::keyMap_data()
{
    // opens is 0 when the window stays open, −1 when the key closes it, or else the number of the
    // exercise that must then be visible. melding says whether the message window shows, and beeps
    // counts the beeps heard.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("opens");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<bool>("melding");
    QTest::addColumn<int>("beeps");
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("PgDn") << int(Qt::Key_PageDown) << 0 << 0 << "+" << false << 0;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << -1 << "+" << false << 0;
    QTest::newRow("F2") << int(Qt::Key_F2) << 0 << 0 << "+" << true << 0;
    QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << ctrl << 30 << "+" << false << 0;
    QTest::newRow("Ctrl+F3") << int(Qt::Key_F3) << ctrl << 32 << "+" << false << 0;
    // Ctrl+F4 asks for the exercise already open, so it only beeps.
    QTest::newRow("Ctrl+F4: this task") << int(Qt::Key_F4) << ctrl << 0 << "+" << false << 1;
    QTest::newRow("Ctrl+F7") << int(Qt::Key_F7) << ctrl << 0 << "+" << true << 0;
    QTest::newRow("Ctrl+F10") << int(Qt::Key_F10) << ctrl << 0 << "-" << false << 0;
    QTest::newRow("Ctrl+F11") << int(Qt::Key_F11) << ctrl << 0 << "•" << false << 0;
    QTest::newRow("Ctrl+F12") << int(Qt::Key_F12) << ctrl << 0 << ":" << false << 0;
    QTest::newRow("Ctrl+B") << int(Qt::Key_B) << ctrl << 0 << "+" << false << 0;
}

void TestRegne2::keyMap()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, opens);
    Program p(QSize(1024, 768), setup(99));
    TRegne2 *w = openWindow(p);
    QTest::keyClick(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The window stays visible only when opens is 0.
    QCOMPARE(w->isVisible(), opens == 0);
    if (opens > 0)
        QVERIFY(p.main->exercise(opens)->isVisible());
    QTEST(w->OP->caption(), "sign");
    QTEST(p.melding->isVisible(), "melding");
    QTEST(p.sound.beeps, "beeps");
}

void TestRegne2::worksheet_data()
{
    // Each operator index maps to the name sheetName(0) gives the sheet.
    QTest::addColumn<int>("operatorIndex");
    QTest::addColumn<QString>("name");
    QTest::newRow("+") << 0 << "Regne 2 addisjon";
    QTest::newRow("-") << 1 << "Regne 2 subtraksjon";
    QTest::newRow("x") << 2 << "Regne 2 multiplikasjon";
    QTest::newRow(":") << 3 << "Regne 2 divisjon";
}

// The frame offers the operation on screen, and the sheet is of that kind.
void TestRegne2::worksheet()
{
    QFETCH(int, operatorIndex);
    QFETCH(QString, name);
    Program p(QSize(1024, 768), setup(99, operatorIndex));
    TRegne2 *w = openWindow(p);
    // The print frame's operation group lists the four operations with a mixed fifth item at index
    // 4, and it starts on the operator on screen.
    w->Skriv->click();
    QCOMPARE(w->Utskrift1->RG1->title(), "Velg regneart");
    QCOMPARE(w->Utskrift1->RG1->item(4)->text(), "blandet");
    QCOMPARE(w->Utskrift1->RG1->itemIndex(), operatorIndex);
    QCOMPARE(w->sheetName(0), name);
    w->Utskrift1->OK->click();
    // OK prints exactly one portrait job, whose text must run to the item lettered j).
    QCOMPARE(p.printers.jobs.size(), 1);
    QCOMPARE(p.printers.jobs.first().orientation, QPageLayout::Portrait);
    const QString text = pdf::text(p.printers.jobs.first().pdf);
    QVERIFY2(text.contains("j)"), qPrintable(text));
}

QTEST_MAIN(TestRegne2)
#include "tst_regne2.moc"
