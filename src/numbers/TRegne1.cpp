/*
 * Runs a one-operation arithmetic exercise. NewSum draws a plus or minus sum within NumberMax and
 * shows it in large figures, with optional beads and three answer tiles; it keeps the right answer
 * in RettSvar and the numbers in the figures' Tags. The pupil answers by tile through A1Click,
 * which is not scored, or by typing through FormKeyDown and FormKeyPress, where each complete try
 * goes into m_score. Neste hides the sum and starts the one-second T_UpdatePage timer, whose tick
 * brings the next sum; while it runs, answers and a second Neste only beep.
 */
#include "numbers/TRegne1.h"

#include "numbers/AnswerTiles.h"
#include "numbers/Beads.h"
#include "shell/CaptionPanel.h"
#include "numbers/CountEntry.h"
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

namespace {

const QColor kGreen(0, 128, 0);
const QColor kNavy(0, 0, 128);

// Counts the characters of the decimal form: 7 gives 1, 12 gives 2 and 100 gives 3; a minus sign
// would count as well.
int digits(int number) { return static_cast<int>(QString::number(number).size()); }

} // namespace

const score::Style TRegne1::kScoreStyle{
    QStringLiteral("Score: 0 (ant)"), QStringLiteral("Ant. oppg.: 0"),
    QStringLiteral("Score:"),         QStringLiteral(" (ant)"),
    QStringLiteral("Score:"),         QStringLiteral("%"),
    QStringLiteral("Ant. oppg.: "),   score::Style::Division::Round,
    0,
};

TRegne1::TRegne1(TFMain &main) : ExerciseWindow(main, 32)
{
    setBackground(this, kGreen);
    P1->setColour(Qt::blue);
    P1->setRaised(false);

    sumparts::addFigures(P1, A, OP, B, EQ);
    // X is made apart from the other four figures because only it reacts to clicks.
    X = sumparts::figure(P1);
    connect(X, &Panel::clicked, this, [this] { XClick(); });
    for (QLabel *&beads : Bullets) {
        beads = new QLabel(P1);
        // The bead pictures let mouse clicks pass through to whatever lies beneath them.
        beads->setAttribute(Qt::WA_TransparentForMouseEvents);
        beads->hide();
    }

    Alternativ = new Panel(P1, Qt::blue);
    Alternativ->setFrameShape(QFrame::NoFrame);
    for (CaptionPanel **tile : {&A1, &A2, &A3}) {
        CaptionPanel *t = *tile = new CaptionPanel(Alternativ, palette().color(QPalette::Button));
        t->setFrameShadow(QFrame::Raised);
        t->setTextColour(Qt::blue);
        t->sinkWhilePressed();
        connect(t, &Panel::clicked, this, [this, t] { A1Click(t); });
    }

    AnswerSign::addPair(JA, NEI, P1);

    P3 = sumparts::rightAnswerPanel(P1);

    addReadButtons(false, false, true);
    // NySide is only another name for Neste.
    NySide = Neste;

    addPrintFrame(*this);
    Utskrift1->RG1->setTitle(QStringLiteral("Velg regneart"));
    // Item order matters: Utskrift1OKClick reads 0 as plus, 1 as minus and any other index as
    // mixed.
    Utskrift1->RG1->setItems({QStringLiteral("pluss"), QStringLiteral("minus"), QStringLiteral("blandet")});
    P2 = new OperatorButtons({QStringLiteral("+"), QStringLiteral("-")}, this);
    connect(P2, &OperatorButtons::clicked, this, [this](int index) { OP1Click(index); });
    Score = new ScoreBox(this);

    VisKuler = new RadioGroup(QStringLiteral("Vis kuler:"), {QStringLiteral("nei"), QStringLiteral("ja")}, P_Endre);
    // VisAlternativ has no click handler: its choice takes effect only in LukkEndreClick, whereas
    // VisKuler is stored at once.
    VisAlternativ =
        new RadioGroup(QStringLiteral("Vis svaralternativ"), {QStringLiteral("nei"), QStringLiteral("ja")}, P_Endre);
    Tallene = new LargestBox({QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("99"), QStringLiteral("999")},
                             sums::kLargest1, P_Endre);
    addSetting(VisKuler);
    addSetting(VisAlternativ);
    addSetting(Tallene);
    connect(VisKuler, &RadioGroup::clicked, this, [this](int index) { VisKulerClick(index); });
    connect(Tallene, &LargestBox::chosen, this, [this] { cbNumberMaxChange(); });

    // The one-second pause between sums runs from NySideClick until T_UpdatePageTimer, and
    // replaceSum and FormClose stop it.
    T_UpdatePage = new Timer(1000, this);
    connect(T_UpdatePage, &QTimer::timeout, this, [this] { T_UpdatePageTimer(); });
}

// The operator is read back from OP's caption, so OP must be captioned through sums::sign before
// op() is used, as FormShow and OP1Click do.
sums::Op TRegne1::op() const { return OP->caption() == QStringLiteral("-") ? sums::Op::Minus : sums::Op::Plus; }

// Beads need the setting on and NumberMax at most 20; of the box's choices only 10 and 20 qualify.
bool TRegne1::beadsShown() const { return main.Regne1_VisKuler == 1 && NumberMax < 21; }

void TRegne1::FormShow()
{
    ExerciseWindow::FormShow();
    T_UpdatePage->setEnabled(false);
    ScreenCorr = s();
    NumberMax = sums::cleanLargest(main.Regne1_NumbrMax, sums::kLargest1);
    layOut();

    RettSvar = 0;
    m_score.reset();
    // The score box and the tiles take turns: the score shows only while the tiles are off.
    const bool tilesOn = main.Regne1_VisAlt != 0;
    Alternativ->setVisible(tilesOn);
    Score->setVisible(!tilesOn);
    // Any nonzero stored operator becomes 1, minus, and the cleaned value is written back.
    const int index = main.Regne1_Operator != 0 ? 1 : 0;
    main.Regne1_Operator = index;
    P2->setChosen(index);
    OP->setCaption(sums::sign(index == 1 ? sums::Op::Minus : sums::Op::Plus));
    Score->display(score::start(kScoreStyle));
    NewSum();
    cursor::arrow();
}

void TRegne1::FormClose()
{
    // Stopped first, so a pending tick cannot call NewSum on a closed window.
    T_UpdatePage->setEnabled(false);
    ExerciseWindow::FormClose();
}

void TRegne1::layOut()
{
    using kv::round;
    const double s = ScreenCorr;
    placeP1(round(540 * s), round(380 * s));
    const int w = P1->width(), h = P1->height();
    // The sum row and tiles are placed before the marks, whose height is taken from
    // bottom(Alternativ).
    layOutSum(); // the sum row and the tiles, which the marks go under

    sumparts::layOutBottom(P3, NySide, buttonSize(NySide), s);

    const int markSize = round(50 * s);
    for (AnswerSign *mark : {JA, NEI})
        mark->setGeometry((w - markSize) / 2, bottom(Alternativ) + round(0.02 * h), markSize, markSize);

    P2->layOut(Hjelp->width(), s);
    P2->move(Hjelp->x(), bottom(Hjelp) + 4);
    Score->layOut(s);
    Score->move(Lukk->x(), screen().height() - Score->height() - 50);
}

void TRegne1::layOutSum()
{
    using kv::round;
    const double s = ScreenCorr;
    const int w = P1->width(), h = P1->height();
    const int d = round(0.01 * w);
    // Larger numbers get smaller figures: up to 50 the size is 68 * s, up to 500 it is 58 * s,
    // above that 44 * s. The row height keeps the ratio 110 to 68, so at s = 1 it is 110 for 68
    // and 71 for 44.
    const int f = NumberMax < 51 ? round(68 * s) : NumberMax < 501 ? round(58 * s) : round(44 * s);
    const int height = round(f * 110.0 / 68), top = round(0.3 * h);
    const int widths[] = {round(120 * s), round(60 * s), round(120 * s), round(60 * s), round(120 * s)};
    // At s = 1 P1 is 540 wide and d is 5, so the row starts at 10 and the figures span 10–130,
    // 135–195, 200–320, 325–385 and 390–510.
    int left = 2 * d;
    int i = 0;
    for (CaptionPanel *label : {A, OP, B, EQ, X}) {
        label->setGeometry(left, top, widths[i++], height);
        label->setFont(arialFont(f, true));
        left += label->width() + d;
    }

    const int altWidth = round(0.7 * w);
    Alternativ->setGeometry((w - altWidth) / 2, bottom(A) + round(0.05 * h), altWidth, round(40 * s));
    const int tileWidth = round(80 * s), gap = round(0.02 * altWidth);
    const int middle = (altWidth - tileWidth) / 2;
    const int lefts[] = {middle - gap - tileWidth, middle, middle + tileWidth + gap};
    i = 0;
    for (CaptionPanel *tile : tiles()) {
        tile->setGeometry(lefts[i++], 0, tileWidth, Alternativ->height());
        tile->setFont(arialFont(2 * round(11 * s), true));
    }

    const QRect beads(0, round(0.01 * h), round(100 * s), round(80 * s));
    // Each bead picture takes the x of the figure it counts (A, B or X) and sits near the top of
    // P1, above the row.
    const CaptionPanel *under[] = {A, B, X};
    for (size_t k = 0; k < Bullets.size(); ++k)
        Bullets[k]->setGeometry(beads.translated(under[k]->x(), 0));
}

void TRegne1::NewSum()
{
    NEI->hide();
    JA->hide();
    P3->hide();
    X->setTextColour(Qt::white);
    X->setCaption(QStringLiteral("?"));
    for (CaptionPanel *tile : tiles()) {
        tile->setCaption(QStringLiteral("?"));
        tile->setColour(palette().color(QPalette::Button));
    }
    // Laid out again for every sum, so a NumberMax changed in the settings also changes the figure
    // size.
    layOutSum();

    const auto random = [this](int n) { return main.random(n); };
    // The Tags keep the numbers for drawBeads, and RettSvar is what tiles and typed answers are
    // judged against.
    const sums::Sum sum = sums::screenSum1(op(), NumberMax, random);
    A->setCaption(QString::number(sum.first));
    B->setCaption(QString::number(sum.second));
    A->Tag = sum.first;
    B->Tag = sum.second;
    X->Tag = sum.answer;
    RettSvar = sum.answer;

    drawBeads();

    const auto numbers = tiles::answerTiles(RettSvar, 1, NumberMax, random);
    const auto shown = tiles();
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->setCaption(QString::number(numbers[i]));

    // Shown again because NySideClick hid them for the pause.
    for (CaptionPanel *label : {A, OP, B, EQ, X})
        label->show();
    NySide->setFocus();
}

void TRegne1::drawBeads()
{
    const int counts[] = {A->Tag, B->Tag, X->Tag};
    for (size_t i = 0; i < Bullets.size(); ++i) {
        Bullets[i]->hide();
        Bullets[i]->clear();
        // With beads off, each label stays cleared and hidden.
        if (!beadsShown())
            continue;
        Bullets[i]->setPixmap(QPixmap::fromImage(beads::picture(Bullets[i]->size(), counts[i], ScreenCorr, devicePixelRatioF())));
        // Only A's and B's beads show at once; the answer's beads wait for a right answer or a
        // click on X.
        if (i < 2)
            Bullets[i]->show();
    }
}

void TRegne1::markUnder(CaptionPanel *tile, AnswerSign *mark)
{
    // The tile's x is within Alternativ, so Alternativ->x() brings it to P1's coordinates. The
    // other mark is not hidden here, so each caller hides both first.
    mark->move(Alternativ->x() + tile->x() + (tile->width() - mark->width()) / 2, mark->y());
    mark->show();
}

void TRegne1::A1Click(CaptionPanel *tile)
{
    if (T_UpdatePage->enabled()) {
        beep(); // the next sum is on its way
        return;
    }
    // Tile clicks leave m_score untouched, unlike typed answers.
    for (CaptionPanel *t : tiles())
        t->setColour(palette().color(QPalette::Button));
    JA->hide();
    NEI->hide();
    // X shows the chosen tile's number either way, yellow when right and red when wrong.
    X->setCaption(tile->caption());
    if (tile->caption() == QString::number(RettSvar)) {
        markUnder(tile, JA);
        X->setTextColour(Qt::yellow);
        if (beadsShown())
            Bullets[2]->show();
    } else {
        markUnder(tile, NEI);
        X->setTextColour(Qt::red);
    }
}

void TRegne1::XClick()
{
    // X is hidden during the pause, which keeps the answer's beads hidden until the next sum.
    if (beadsShown() && X->isVisible())
        Bullets[2]->show();
}

void TRegne1::FormKeyPress(QChar key)
{
    // The next sum is on its way: there is no sum to answer.
    if (T_UpdatePage->enabled()) {
        beep();
        return;
    }
    JA->hide();
    NEI->hide();
    // The entry is capped at as many characters as the right answer has, for example 2 for 15.
    const int length = digits(RettSvar);
    counting::Typed typed{QString(), true};
    if (key == QChar('\b') && X->caption() == QStringLiteral("?"))
        typed.entry.clear(); // Backspace on the "?" empties the field
    else
        typed = counting::type(X->caption(), key, length);
    if (!typed.accepted) {
        beep();
        return;
    }
    X->setCaption(typed.entry);
    const counting::Verdict verdict = counting::judge(typed.entry, RettSvar);
    int tries = m_score.tries();
    // A try counts only when a key other than Backspace brings the entry to full length. For
    // RettSvar 15, typing "1" counts nothing and "16" counts one wrong try; erasing never counts.
    if (key != QChar('\b') && typed.entry.size() >= length)
        tries = m_score.tried(verdict == counting::Verdict::Right);
    switch (verdict) {
    case counting::Verdict::Right:
        JA->show();
        X->setTextColour(Qt::yellow);
        if (beadsShown())
            Bullets[2]->show();
        break;
    case counting::Verdict::Unfinished:
        X->setTextColour(Qt::white);
        break;
    case counting::Verdict::Wrong:
        NEI->show();
        X->setTextColour(Qt::red);
        // Once m_score reports more than two tries on this sum, the right answer appears in P3
        // with a beep.
        if (tries > 2) {
            sumparts::showRightAnswer(P3, NEI, RettSvar);
            beep();
        }
        break;
    }
}

void TRegne1::showScore() { Score->display(m_score.shown(kScoreStyle, Score->Score_P1->width())); }

void TRegne1::replaceSum()
{
    T_UpdatePage->setEnabled(false);
    // The box is redrawn only when replaced reports true.
    if (m_score.replaced(false))
        showScore();
    cursor::arrow();
}

void TRegne1::NySideClick()
{
    // A held PgDn repeats: one sum at a time.
    if (T_UpdatePage->enabled()) {
        beep();
        return;
    }
    // A Neste that passes the guard redraws the score whatever replaced returns.
    m_score.replaced(true);
    showScore();
    P3->hide();
    cursor::busy();
    // Everything about the sum hides for the one-second pause; T_UpdatePageTimer then brings the
    // next sum.
    for (QWidget *w : {static_cast<QWidget *>(A), static_cast<QWidget *>(OP), static_cast<QWidget *>(B),
                       static_cast<QWidget *>(EQ), static_cast<QWidget *>(X), static_cast<QWidget *>(JA),
                       static_cast<QWidget *>(NEI)})
        w->hide();
    for (QLabel *beads : Bullets)
        beads->hide();
    T_UpdatePage->setEnabled(true);
}

void TRegne1::T_UpdatePageTimer()
{
    // Disabled first, so the timer acts once for each Neste.
    T_UpdatePage->setEnabled(false);
    JA->hide();
    NEI->hide();
    NewSum();
    cursor::arrow();
}

void TRegne1::OP1Click(int index)
{
    // Cancels a pending page turn and settles the score for the sum being replaced before the
    // operator changes.
    replaceSum();
    P2->setChosen(index);
    main.Regne1_Operator = index;
    // OP is captioned before NewSum because op() reads the sign from it.
    OP->setCaption(sums::sign(index == 1 ? sums::Op::Minus : sums::Op::Plus));
    NewSum();
    NySide->setFocus();
}

void TRegne1::EndreClick()
{
    // The radio groups are loaded from the stored settings each time the panel opens.
    VisKuler->setItemIndex(main.Regne1_VisKuler != 0 ? 1 : 0);
    VisAlternativ->setItemIndex(main.Regne1_VisAlt != 0 ? 1 : 0);
    Tallene->setNumber(NumberMax);
    ExerciseWindow::EndreClick();
    Tallene->cbNumberMax->setFocus();
}

// Stored at once; the beads change with the next drawBeads.
void TRegne1::VisKulerClick(int index) { main.Regne1_VisKuler = index == 1 ? 1 : 0; }

void TRegne1::cbNumberMaxChange()
{
    if (!Tallene->take(NumberMax))
        beep();
}

void TRegne1::LukkEndreClick()
{
    cbNumberMaxChange();
    const bool tilesOn = VisAlternativ->itemIndex() == 1;
    Alternativ->setVisible(tilesOn);
    Score->setVisible(!tilesOn);
    main.Regne1_VisAlt = tilesOn ? 1 : 0;
    // The tiles setting and NumberMax are stored here, then the sum is replaced so that it fits
    // them.
    main.Regne1_NumbrMax = NumberMax;
    P_Endre->hide();
    replaceSum();
    NewSum();
    NySide->setFocus();
}

bool TRegne1::FormKeyDown(QKeyEvent *event)
{
    const int key = event->key();
    if (event->modifiers() & Qt::ControlModifier) {
        // Ctrl+F6 to F8 click the three tiles while they show, and Ctrl+F9 and F10 choose plus and
        // minus. Other Ctrl keys up to F12 are reported unused, and the rest go to commonKeys.
        if (key >= Qt::Key_F6 && key <= Qt::Key_F8 && !Alternativ->isHidden())
            A1Click(tiles()[static_cast<size_t>(key - Qt::Key_F6)]);
        else if (key == Qt::Key_F9 || key == Qt::Key_F10)
            OP1Click(key - Qt::Key_F9);
        else if (key >= Qt::Key_F6 && key <= Qt::Key_F12)
            showKeyNotUsed();
        else
            return commonKeys(event);
        return true;
    }
    const QString text = event->text();
    const bool typing = key == Qt::Key_Backspace || (!text.isEmpty() && text.front().isPrint());
    // While the settings panel is open, what is typed goes to its box.
    if (!P_Endre->isHidden()) {
        // Returning false leaves the key unhandled here, so the settings box gets it.
        if (typing)
            return false;
        return commonKeys(event);
    }
    // Keypad digits type digits here rather than moving on.
    const bool keypadDigit = (event->modifiers() & Qt::KeypadModifier) && typing;
    if (!keypadDigit && commonKeys(event))
        return true;
    return typeAnswer(event, [this](QChar c) { FormKeyPress(c); });
}

void TRegne1::SkrivClick()
{
    Utskrift1->Display(2);
    // Preselects the kind that matches the sum on screen; "blandet" is never preselected this way.
    Utskrift1->RG1->setItemIndex(op() == sums::Op::Minus ? 1 : 0);
    Utskrift1->OK->setFocus();
}

void TRegne1::Utskrift1OKClick()
{
    const int chosen = Utskrift1->RG1->itemIndex();
    const sums::SheetKind kind = chosen == 0 ? sums::SheetKind(sums::Op::Plus)
                                 : chosen == 1 ? sums::SheetKind(sums::Op::Minus)
                                               : std::nullopt;
    // The sheet is drawn once here, so each later paintSheet call prints the same sums.
    m_sheet = sums::worksheet1(kind, NumberMax, [this](int k) { return main.random(k); });
    ExerciseWindow::Utskrift1OKClick();
}

QString TRegne1::sheetName(int) const
{
    const QAbstractButton *kind = Utskrift1->RG1->item(Utskrift1->RG1->itemIndex());
    // Falls back to a bare name when no item is chosen.
    return kind ? QStringLiteral("Regne 1 ") + kind->text() : QStringLiteral("Regne 1");
}

void TRegne1::paintSheet(QPainter &painter, QSize page, int) { sumsheet::paint1(painter, page, m_sheet, NumberMax); }
