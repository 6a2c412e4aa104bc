/*
 * Runs a four-operation arithmetic exercise in which the answer is typed into the line edit X.
 * Select_OP picks the operator, whose index maps through kOps. NewSum draws a sum within NumberMax
 * and limits X to the answer's digit count, and XChange judges each edit the pupil makes, scoring
 * through m_score. Neste and the first showing hide the sum and run the one-second T_UpdatePage
 * timer, whose tick calls NewSum. FormKeyDown decides which keys reach X, the settings box or
 * commonKeys.
 */
#include "numbers/TRegne2.h"

#include "shell/CaptionPanel.h"
#include "numbers/LargestBox.h"
#include "numbers/OperatorButtons.h"
#include "numbers/SumParts.h"
#include "numbers/SumSheet.h"
#include "platform/Rounding.h"
#include "shell/AnswerSign.h"
#include "shell/Cursor.h"
#include "shell/ScoreBox.h"
#include "shell/TFMain.h"
#include "shell/Timer.h"
#include "shell/Widgets.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

const QColor kGreen(0, 128, 0);

// The operators in button order; the button "x" shows its sum with "•".
constexpr sums::Op kOps[] = {sums::Op::Plus, sums::Op::Minus, sums::Op::Times, sums::Op::Divide};

} // namespace

const score::Style TRegne2::kScoreStyle{
    QStringLiteral("Score: 0"),    QStringLiteral("Oppgaver: 0"),
    QStringLiteral("Score:"),      QStringLiteral(" (ant)"),
    QStringLiteral("Score: "),     QStringLiteral("%"),
    QStringLiteral("Oppgaver: "),  score::Style::Division::Round,
    0,
};

TRegne2::TRegne2(TFMain &main) : ExerciseWindow(main, 33)
{
    setBackground(this, kGreen);
    P1->setColour(Qt::blue);
    P1->setRaised(false);

    sumparts::addFigures(P1, A, OP, B, EQ);
    X = new QLineEdit(P1);
    X->setAlignment(Qt::AlignCenter);
    // Accepts only strings of digits, the empty string included, so X cannot hold a sign or a
    // letter.
    X->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), X));
    // Only what the pupil types is judged, never the field being emptied for a new sum.
    connect(X, &QLineEdit::textEdited, this, [this](const QString &text) { XChange(text); });

    AnswerSign::addPair(JA, NEI, P1);

    pnlRettSvar = sumparts::rightAnswerPanel(P1);

    addReadButtons(false, false, true);
    NySide = Neste;

    addPrintFrame(*this);
    Utskrift1->RG1->setTitle(QStringLiteral("Velg regneart"));
    Utskrift1->RG1->setItems({QStringLiteral("addisjon"), QStringLiteral("subtraksjon"), QStringLiteral("multiplikasjon"), QStringLiteral("divisjon"), QStringLiteral("blandet")});
    Select_OP = new OperatorButtons({QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("x"), QStringLiteral(":")},
                                    this);
    connect(Select_OP, &OperatorButtons::clicked, this, [this](int index) { OP1Click(index); });
    Score = new ScoreBox(this);

    Tallene = new LargestBox({QStringLiteral("50"), QStringLiteral("99"), QStringLiteral("999"), QStringLiteral("9999")},
                             sums::kLargest2, P_Endre);
    addSetting(Tallene);
    connect(Tallene, &LargestBox::chosen, this, [this] { cbNumberMaxChange(); });

    T_UpdatePage = new Timer(1000, this);
    connect(T_UpdatePage, &QTimer::timeout, this, [this] { T_UpdatePageTimer(); });
}

sums::Op TRegne2::op() const
{
    const int index = Select_OP->chosen();
    // An index outside 0 to 3, such as when no button is chosen, falls back to plus.
    return index >= 0 && index < 4 ? kOps[index] : sums::Op::Plus;
}

void TRegne2::FormShow()
{
    ExerciseWindow::FormShow();
    NumberMax = sums::cleanLargest(main.Regne2_NumbrMax, sums::kLargest2);
    ScreenCorr = s();
    layOut();
    RettSvar = 0;
    // A stored operator outside 0 to 3 becomes 0, plus, without being written back.
    const int index = main.Regne2_Operator >= 0 && main.Regne2_Operator <= 3 ? main.Regne2_Operator : 0;
    Select_OP->setChosen(index);
    OP->setCaption(sums::sign(kOps[index]));
    m_score.reset();
    Score->display(score::start(kScoreStyle));
    // The first sum comes after a second; until then there is none to answer.
    for (QWidget *w : std::initializer_list<QWidget *>{A, OP, B, EQ, X, JA, NEI, pnlRettSvar})
        w->hide();
    T_UpdatePage->setEnabled(true);
    X->setFocus();
    cursor::arrow();
}

void TRegne2::FormClose()
{
    T_UpdatePage->setEnabled(false);
    // NumberMax is stored only here; LukkEndreClick changes it for the session alone.
    main.Regne2_NumbrMax = NumberMax;
    ExerciseWindow::FormClose();
}

void TRegne2::layOut()
{
    using kv::round;
    const double s = ScreenCorr;
    placeP1(round(600 * s), round(380 * s));
    sumparts::layOutBottom(pnlRettSvar, NySide, buttonSize(NySide), s);

    // The button column 2 pixels apart, the operators below it.
    Lukk->move(4, 4);
    int top = bottom(Lukk) + 2;
    for (QPushButton *b : {Endre, Skriv, Hjelp}) {
        b->move(Lukk->x(), top);
        top = bottom(b) + 2;
    }
    // The settings panel opens over the button column.
    P_Endre->move(Lukk->pos());
    Select_OP->layOut(Hjelp->width(), s);
    Select_OP->move(Lukk->x(), bottom(Hjelp) + 2);
    // Score is sized before layOutSum, which places it using its height.
    Score->layOut(s);
    layOutSum();
}

void TRegne2::layOutSum()
{
    using kv::round;
    const double s = ScreenCorr;
    const int w = P1->width(), h = P1->height();
    const int d = round(0.01 * w);
    // Sizes fall as numbers grow: 60, 50, 44 or 36 times s for largest numbers up to 50, 500, 5000
    // or beyond. The row is twice as tall as the font, 120 at s = 1 for numbers up to 50.
    const int f = NumberMax <= 50    ? round(60 * s)
                  : NumberMax <= 500  ? round(50 * s)
                  : NumberMax <= 5000 ? round(44 * s)
                                      : round(36 * s);
    const int height = round(f * 120.0 / 60), top = round(0.35 * h);
    const int widths[] = {round(140 * s), round(60 * s), round(140 * s), round(60 * s), round(140 * s)};
    // At s = 1 P1 is 600 wide and d is 6, so the figures span 6–146, 152–212, 218–358, 364–424 and
    // 430–570.
    int left = d, i = 0;
    for (QWidget *label : std::initializer_list<QWidget *>{A, OP, B, EQ, X}) {
        label->setGeometry(left, top, widths[i++], height);
        label->setFont(arialFont(f, true));
        left += label->width() + d;
    }
    // The times sign gets a font 80% the size of the others.
    if (op() == sums::Op::Times)
        OP->setFont(arialFont(round(0.8 * f), true));

    const int markSize = round(50 * s);
    for (AnswerSign *mark : {JA, NEI}) {
        mark->setGeometry((w - markSize) / 2, bottom(X) + round(0.2 * h), markSize, markSize);
        // Raised so the marks stay above P1's other children.
        mark->raise();
    }

    // The score box stays clear of the operator buttons.
    const int scoreTop = screen().height() - Score->height() - 50;
    // When the operator buttons reach down past scoreTop, the score moves right by their width.
    const int scoreLeft = bottom(Select_OP) < scoreTop ? Lukk->x() : Lukk->x() + Select_OP->width();
    Score->move(scoreLeft, scoreTop);
}

void TRegne2::setAnswerLook(bool right)
{
    // Blue on white with a border while typing; yellow on blue once right.
    QPalette pal = X->palette();
    pal.setColor(QPalette::Base, right ? QColor(Qt::blue) : QColor(Qt::white));
    pal.setColor(QPalette::Text, right ? QColor(Qt::yellow) : QColor(Qt::blue));
    X->setPalette(pal);
    X->setFrame(!right);
}

void TRegne2::NewSum()
{
    cursor::arrow();
    JA->hide();
    NEI->hide();
    pnlRettSvar->hide();
    layOutSum();

    const sums::Sum sum = sums::screenSum2(op(), NumberMax, [this](int n) { return main.random(n); });
    A->setCaption(QString::number(sum.first));
    B->setCaption(QString::number(sum.second));
    A->Tag = sum.first;
    B->Tag = sum.second;
    XTag = sum.answer;
    RettSvar = sum.answer;

    // The length limit is the answer's digit count, which XChange uses to tell a finished entry: 3
    // characters for 144.
    X->setMaxLength(static_cast<int>(QString::number(RettSvar).size()));
    X->clear();
    setAnswerLook(false);
    for (QWidget *w : std::initializer_list<QWidget *>{A, OP, B, EQ, X})
        w->show();
    // While the settings panel is open, X stays disabled so typing goes to the box.
    X->setEnabled(P_Endre->isHidden());
    Score->show();
}

void TRegne2::XChange(const QString &text)
{
    JA->hide();
    NEI->hide();
    bool ok = false;
    const int value = text.toInt(&ok);
    // A match counts a right try and moves focus to Neste, so Enter goes on.
    if (ok && value == RettSvar) {
        m_score.tried(true);
        JA->show();
        setAnswerLook(true);
        NySide->setFocus();
        return;
    }
    setAnswerLook(false);
    // For RettSvar 45, "4" waits and "44" counts a wrong try; an entry erased below two characters
    // counts nothing.
    if (text.size() < X->maxLength())
        return; // not finished yet
    const int tries = m_score.tried(false);
    NEI->show();
    QPalette pal = X->palette();
    // A wrong full entry turns red over the normal typing look.
    pal.setColor(QPalette::Text, Qt::red);
    X->setPalette(pal);
    // Once m_score reports more than two tries, the right answer shows in pnlRettSvar with a beep.
    if (tries > 2) {
        sumparts::showRightAnswer(pnlRettSvar, NEI, RettSvar);
        beep();
    }
}

void TRegne2::showScore() { Score->display(m_score.shown(kScoreStyle, Score->Score_P1->width())); }

void TRegne2::replaceSum()
{
    T_UpdatePage->setEnabled(false);
    // The box is redrawn only when replaced reports true.
    if (m_score.replaced(false))
        showScore();
}

void TRegne2::NySideClick()
{
    // The next sum is on its way already (a held PgDn repeats).
    if (T_UpdatePage->enabled()) {
        beep();
        return;
    }
    // A Neste that passes the guard redraws the score whatever replaced returns.
    m_score.replaced(true);
    showScore();
    pnlRettSvar->hide();
    cursor::busy();
    for (QWidget *w : std::initializer_list<QWidget *>{A, OP, B, EQ, X, JA, NEI})
        w->hide();
    T_UpdatePage->setEnabled(true);
}

void TRegne2::T_UpdatePageTimer()
{
    T_UpdatePage->setEnabled(false);
    NewSum();
    // Focus goes to X so the pupil can type at once.
    X->setFocus();
}

void TRegne2::OP1Click(int index)
{
    // Stops a pending page turn and settles the score for the sum being replaced.
    replaceSum();
    // The button is chosen before NewSum, since op() reads it.
    Select_OP->setChosen(index);
    OP->setCaption(sums::sign(kOps[index]));
    main.Regne2_Operator = index;
    NewSum();
    NySide->setFocus();
}

void TRegne2::EndreClick()
{
    Tallene->setNumber(NumberMax);
    ExerciseWindow::EndreClick();
    X->setEnabled(false); // what is typed now goes to the box
    Tallene->cbNumberMax->setFocus();
}

void TRegne2::cbNumberMaxChange()
{
    if (!Tallene->take(NumberMax))
        beep();
}

void TRegne2::LukkEndreClick()
{
    cbNumberMaxChange();
    P_Endre->hide();
    // The sum is replaced so that it uses the NumberMax just taken from the box.
    replaceSum();
    NewSum();
    X->setFocus();
}

bool TRegne2::FormKeyDown(QKeyEvent *event)
{
    const int key = event->key();
    if (event->modifiers() & Qt::ControlModifier) {
        // Ctrl+F9 to F12 choose the four operators in kOps order; Ctrl+F6 to F8 are reported
        // unused, and other Ctrl keys go to commonKeys.
        if (key >= Qt::Key_F9 && key <= Qt::Key_F12)
            OP1Click(key - Qt::Key_F9);
        else if (key >= Qt::Key_F6 && key <= Qt::Key_F8)
            showKeyNotUsed();
        else
            return commonKeys(event);
        return true;
    }
    const QString text = event->text();
    const bool erase = key == Qt::Key_Backspace || key == Qt::Key_Delete;
    const bool typing = erase || (!text.isEmpty() && text.front().isPrint());
    // Keys that type nothing go to commonKeys.
    if (!typing)
        return commonKeys(event);
    // Typed characters belong to the settings box while it is open.
    if (!P_Endre->isHidden())
        return false;
    // Nothing to answer while the next sum is on its way.
    if (T_UpdatePage->enabled()) {
        beep();
        return true;
    }
    const bool digit = text.size() == 1 && text.front() >= QChar('0') && text.front() <= QChar('9');
    // A digit is never Neste here, not even the keypad's 3; away from the
    // answer field it does nothing.
    if (focusWidget() != X)
        return digit || erase ? true : commonKeys(event);
    if (!digit && !erase) {
        beep(); // the answer takes digits only
        return true;
    }
    // Returning false leaves digits and erasing keys to the line edit, where the validator and the
    // length limit apply.
    return false;
}

void TRegne2::SkrivClick()
{
    Utskrift1->Display(2);
    Utskrift1->RG1->setItemIndex(int(op())); // the order of sums::Op
    Utskrift1->OK->setFocus();
}

void TRegne2::Utskrift1OKClick()
{
    const int chosen = Utskrift1->RG1->itemIndex();
    // Index 4, "blandet", or no choice gives no single operator.
    const sums::SheetKind kind = chosen >= 0 && chosen < 4 ? sums::SheetKind(kOps[chosen]) : std::nullopt;
    // Drawn once here, so each copy prints the same sheet.
    m_sheet = sums::worksheet2(kind, NumberMax, [this](int k) { return main.random(k); });
    ExerciseWindow::Utskrift1OKClick();
}

QString TRegne2::sheetName(int) const
{
    const QAbstractButton *kind = Utskrift1->RG1->item(Utskrift1->RG1->itemIndex());
    // Without a chosen item the name is just "Regne 2".
    return kind ? QStringLiteral("Regne 2 ") + kind->text() : QStringLiteral("Regne 2");
}

void TRegne2::paintSheet(QPainter &painter, QSize page, int) { sumsheet::paint2(painter, page, m_sheet); }
