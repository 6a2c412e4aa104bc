/*
 * Runs the "how many" counting exercise: each task draws a number of yellow dots and asks the
 * pupil for that number. NewTask picks the number into RettTall, captions the three tiles and has
 * UpdateBullets paint the dots. Answers come in two ways: A1Click handles a tile, and FormKeyDown
 * passes typed characters to FormKeyPress. Both answer paths compare against RettTall and show JA
 * or NEI, and each new task hides both marks again. Whether the tiles show is stored in
 * main.HvorMange_VisAlt as 1 or 0, while the radio group lists "ja" first, so index 0 means shown.
 */
#include "numbers/THvorMange.h"

#include "numbers/Beads.h"
#include "shell/CaptionPanel.h"
#include "numbers/CountEntry.h"
#include "numbers/CountTask.h"
#include "platform/Rounding.h"
#include "shell/AnswerSign.h"
#include "shell/Cursor.h"
#include "shell/TFMain.h"
#include "shell/Widgets.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

const QColor kNavy(0, 0, 128);
const QColor kGreen(0, 128, 0);
const QColor kGrey(128, 128, 128);
const QColor kSilver(192, 192, 192);

} // namespace

THvorMange::THvorMange(TFMain &main) : ExerciseWindow(main, 31)
{
    // The window writes its question with a blank before "?", unlike its menu entry.
    setWindowTitle(QStringLiteral("Kvistum 11 - Hvor mange ?"));
    setBackground(this, kGreen);
    P1->setColour(Qt::blue);

    PX = new CaptionPanel(P1, Qt::blue);
    PX->setFrameShape(QFrame::NoFrame);
    PX->setTextColour(Qt::yellow);
    PX->setCaption(QStringLiteral("?"));
    connect(PX, &Panel::clicked, this, [this] { PXClick(); });

    P2 = new Panel(P1, kNavy);
    Bullets = new QLabel(P2);

    Alternativ = new Panel(P1, Qt::blue);
    Alternativ->setFrameShape(QFrame::NoFrame);
    // Each tile's click hands its own pointer to A1Click, so one handler serves all three tiles.
    for (CaptionPanel *&tile : A) {
        tile = new CaptionPanel(Alternativ, kSilver);
        tile->setTextColour(Qt::black);
        tile->sinkWhilePressed();
        connect(tile, &Panel::clicked, this, [this, tile] { A1Click(tile); });
    }

    AnswerSign::addPair(JA, NEI, P1);

    addReadButtons(false, true, true);

    // Index 0 is "ja" and index 1 "nei", the reverse of the stored HvorMange_VisAlt value;
    // EndreClick and VisAlternativClick translate between the two.
    VisAlternativ = new RadioGroup(QStringLiteral("Vis svaralternativ"),
                                   {QStringLiteral("ja"), QStringLiteral("nei")}, P_Endre);
    addSetting(VisAlternativ);
    connect(VisAlternativ, &RadioGroup::clicked, this, [this](int index) { VisAlternativClick(index); });
}

void THvorMange::FormShow()
{
    ExerciseWindow::FormShow();
    layOut();
    // RettTall is passed to counting::nextNumber as the previous number, so the first task is
    // picked against 0 rather than the number left from an earlier showing.
    RettTall = 0;
    PX->setCaption(QStringLiteral("?"));
    // Read from the stored setting, where 1 means the tiles are shown.
    Alternativ->setVisible(main.HvorMange_VisAlt == 1);
    NewTask();
    cursor::arrow();
    Neste->setFocus(); // Enter then moves on, and never presses Lukk
}

void THvorMange::layOut()
{
    using kv::round;
    const double s = this->s();
    // P1 is made 82% of the screen height tall and 82% of that wide: for a 1000-pixel screen at s
    // = 1, h is 820, the width 672 and gap 16.
    const int h = round(0.82 * screen().height());
    placeP1(round(0.82 * h), h);
    const int w = P1->width();
    const int gap = round(0.02 * h);

    const int pxHeight = round(145 * s), pxWidth = round(185 * s);
    // Centred across P1; the top is 2% of the height left over below PX, which keeps it near the
    // top edge.
    PX->setGeometry((w - pxWidth) / 2, round(0.02 * (h - pxHeight)), pxWidth, pxHeight);
    PX->setFont(arialFont(round(90 * s), true));

    const int p2Width = round(0.75 * w);
    P2->setGeometry((w - p2Width) / 2, bottom(PX) + gap, p2Width, round(140 * s));
    Alternativ->setGeometry(P2->x(), bottom(P2) + gap, p2Width, round(41 * s));

    // The middle tile is centred in Alternativ and the other two sit one tile width plus tileGap
    // to either side.
    const int tileWidth = round(80 * s), tileGap = round(0.02 * Alternativ->width());
    const int middle = (Alternativ->width() - tileWidth) / 2;
    const int lefts[] = {middle - tileGap - tileWidth, middle, middle + tileWidth + tileGap};
    for (size_t i = 0; i < A.size(); ++i) {
        A[i]->setGeometry(lefts[i], 0, tileWidth, Alternativ->height());
        // Doubling a rounded value keeps the font size even.
        A[i]->setFont(arialFont(2 * round(12 * s), true));
    }

    const int markSize = round(50 * s);
    // Both marks share one centred spot under the tiles; markUnder later shifts the shown one
    // sideways under the chosen tile but keeps this height.
    for (AnswerSign *m : {JA, NEI})
        m->setGeometry((w - markSize) / 2, bottom(Alternativ) + gap, markSize, markSize);

    for (QPushButton *b : {Les, Neste})
        b->resize(buttonSize(b));
    // Les ends 4 pixels left of the centre and Neste starts 4 pixels right of it, so the pair
    // straddles the middle with 8 pixels between.
    Les->move(w / 2 - Les->width() - 4, h - Les->height() - gap);
    Neste->move(Les->x() + Les->width() + 8, Les->y());

    Lukk->move(5, 5);
    Endre->move(5, bottom(Lukk) + 5);
    Hjelp->move(5, bottom(Endre) + 5);
}

void THvorMange::UpdateBullets(int N)
{
    using kv::round;
    // A new picture each time, the size of P2 as it is now.
    QImage picture = beads::deviceImage(P2->size(), devicePixelRatioF(), QImage::Format_RGB32);
    picture.fill(kGrey);
    QPainter p(&picture);
    p.fillRect(P2->rect().adjusted(2, 2, -2, -2), kNavy); // in a grey frame 2 pixels wide

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::yellow);
    // The dots are drawn over P2's whole rectangle with round(36 * s) / 2, in integer division, as
    // the size argument; at s = 1 that is 18.
    beads::draw(p, P2->rect(), N, round(36 * s()) / 2, 3);
    p.end();

    // The label covers P2 exactly, so the picture fills it.
    Bullets->setGeometry(P2->rect());
    Bullets->setPixmap(QPixmap::fromImage(picture));
}

void THvorMange::NewTask()
{
    const auto random = [this](int n) { return main.random(n); };
    RettTall = counting::nextNumber(RettTall, random);
    JA->hide();
    NEI->hide();
    PX->setCaption(QStringLiteral("?"));
    PX->setTextColour(Qt::yellow); // a new question never wears the last answer's red
    // The tiles read tileNumbers' result by index, so it must hold at least three numbers.
    const auto numbers = counting::tileNumbers(RettTall, random);
    for (size_t i = 0; i < A.size(); ++i)
        A[i]->setCaption(QString::number(numbers[i]));
    UpdateBullets(RettTall);
    cursor::arrow();
}

void THvorMange::NySideClick()
{
    JA->hide();
    NEI->hide();
    NewTask();
}

void THvorMange::markUnder(CaptionPanel *tile, AnswerSign *mark)
{
    (mark == JA ? NEI : JA)->hide();
    // tile->x() is relative to Alternativ, so Alternativ->x() is added to reach P1's coordinates,
    // where the marks live; the mark is then centred under the tile.
    mark->move(Alternativ->x() + tile->x() + (tile->width() - mark->width()) / 2, mark->y());
    mark->show();
}

void THvorMange::A1Click(CaptionPanel *tile)
{
    // A match is exact text equality with the decimal form of RettTall.
    if (tile->caption() == QString::number(RettTall)) {
        markUnder(tile, JA);
        PX->setCaption(QString::number(RettTall));
    } else {
        markUnder(tile, NEI);
        // A wrong tile puts "?" back in PX, clearing any right number or typed entry shown there.
        PX->setCaption(QStringLiteral("?"));
        beep();
    }
}

void THvorMange::FormKeyPress(QChar key)
{
    JA->hide();
    NEI->hide();
    // counting::type builds the new entry from PX's caption and the key and reports whether the
    // key was accepted; a refused key beeps and leaves PX as it was.
    const counting::Typed typed = counting::type(PX->caption(), key);
    if (!typed.accepted) {
        beep();
        return;
    }
    PX->setCaption(typed.entry);
    // judge looks at the whole entry: Right shows JA, Unfinished leaves the entry white with no
    // mark, Wrong shows NEI in red.
    switch (counting::judge(typed.entry, RettTall)) {
    case counting::Verdict::Right:
        JA->show();
        PX->setTextColour(Qt::yellow);
        break;
    case counting::Verdict::Unfinished:
        PX->setTextColour(Qt::white);
        break;
    case counting::Verdict::Wrong:
        NEI->show();
        PX->setTextColour(Qt::red);
        beep(); // as a wrong tile does, and as the help text says
        break;
    }
}

void THvorMange::LesClick()
{
    // Focus goes back to Neste, so Enter after listening moves on.
    main.Play(main.paths().numberSound(RettTall));
    Neste->setFocus();
}

void THvorMange::PXClick() { LesClick(); }

void THvorMange::EndreClick()
{
    // A stored nonzero value selects index 0, "ja".
    VisAlternativ->setItemIndex(main.HvorMange_VisAlt != 0 ? 0 : 1);
    ExerciseWindow::EndreClick();
}

void THvorMange::VisAlternativClick(int index)
{
    const bool show = index == 0;
    Alternativ->setVisible(show);
    main.HvorMange_VisAlt = show ? 1 : 0;
    // Changing the setting starts a fresh task, so the tiles appear with captions for the task
    // shown.
    NewTask();
}

void THvorMange::LukkEndreClick() { P_Endre->hide(); }

bool THvorMange::FormKeyDown(QKeyEvent *event)
{
    const int key = event->key();
    // Every key with Ctrl held is consumed here, even one with no action such as Ctrl+F5; Ctrl+F6
    // to F8 click tiles 0 to 2 only while the tiles show, and otherwise fall through to
    // showKeyNotUsed.
    if (event->modifiers() & Qt::ControlModifier) {
        // Qt's function-key codes are consecutive, so Ctrl+F1 to Ctrl+F3 go to tasks 0 to 2.
        if (key >= Qt::Key_F1 && key <= Qt::Key_F3)
            goToTask(key - Qt::Key_F1);
        else if (key == Qt::Key_F4)
            goToTask(2); // the arithmetic window that comes first
        else if (key >= Qt::Key_F6 && key <= Qt::Key_F8 && !Alternativ->isHidden())
            A1Click(A[static_cast<size_t>(key - Qt::Key_F6)]);
        else if (key >= Qt::Key_F6 && key <= Qt::Key_F12)
            showKeyNotUsed();
        return true;
    }
    // The keypad's 3 types a digit here rather than moving on.
    const bool keypadDigit = (event->modifiers() & Qt::KeypadModifier) && key == Qt::Key_3;
    if (!keypadDigit && commonKeys(event))
        return true;
    // Enter presses the focused button: Les leaves the focus on Neste.
    return typeAnswer(event, [this](QChar c) { FormKeyPress(c); });
}
