/*
 * Runs the window where the pupil picks which of three analog clocks shows the digital time. Each
 * task (NyTidClick) copies the display's time into the three clocks, draws their distances and the
 * right clock with drawChoiceTask, and starts four 20 ms timers. SweepTimer(k) steps index k until
 * its step reports done, keeping PrevTime and delta_T in step (index 0 is the display, 1–3 the
 * clocks). A clock click compares its Tag with RettIndx and shows JA or NEI. FormShow never resets
 * PrevTime[0], so each task starts from where the last count ended.
 */
#include "clock/TFAnaDigi.h"

#include "clock/ClockChoice.h"
#include "clock/DayTime.h"
#include "clock/DigitalDisplay.h"
#include "clock/FaceStyle.h"
#include "clock/FaceView.h"
#include "clock/Sweep.h"
#include "platform/Rounding.h"
#include "shell/AnswerSign.h"
#include "shell/Cursor.h"
#include "shell/TFMain.h"
#include "shell/Timer.h"
#include "shell/Widgets.h"

#include <QGroupBox>
#include <QKeyEvent>

namespace {

const QColor kWindow(64, 0, 128);
const QColor kSilver(192, 192, 192);
constexpr int kSign = 32;

} // namespace

TFAnaDigi::TFAnaDigi(TFMain &main) : ClockWindow(main, 42)
{
    // The window names both clocks in full, unlike its menu entry.
    setWindowTitle(QStringLiteral("Kvistum 11 - Analog og digital klokke 1"));
    setBackground(this, kWindow);
    P1->setColour(kSilver);

    P2 = new DigitalDisplay(P1);
    P2->showText(QStringLiteral("Trykk 'Start'"));
    connect(P2, &DigitalDisplay::clicked, this, [this] { LesClick(); });

    VelgKlokke = new QGroupBox(QStringLiteral("Velg rett klokke"), P1);
    QPalette grey = VelgKlokke->palette();
    grey.setColor(QPalette::WindowText, Qt::gray);
    VelgKlokke->setPalette(grey);
    for (int k = 0; k < 3; ++k) {
        PT[k] = new Panel(VelgKlokke, Qt::yellow);
        // Drawn at 1×1 here; FormShow draws each face again at its laid-out size. The lambda
        // captures k, so T1Click gets the same 0–2 index as the Tag and RettIndx.
        T[k] = new FaceView(QSize(1, 1), kv::FaceStyle::choiceClock(), PT[k]);
        T[k]->Tag = k;
        connect(T[k], &FaceView::clicked, this, [this, k] { T1Click(k); });
    }
    JA = new AnswerSign(AnswerSign::Kind::Yes, VelgKlokke);
    NEI = new AnswerSign(AnswerSign::Kind::No, VelgKlokke);
    // Both signs stay hidden until an answer; T1Click moves the one it shows over the clicked
    // frame.
    for (AnswerSign *sign : {JA, NEI}) {
        sign->resize(kSign, kSign);
        sign->hide();
    }

    addReadPair();
    // NyTid is the Neste button from addReadPair under another name, so its text switches between
    // Start and Neste and NesteClick runs NyTidClick.
    NyTid = Neste;

    // One timer per index of PrevTime and delta_T; each lambda passes its own k to SweepTimer.
    for (int k = 0; k < 4; ++k) {
        Sweep[k] = new Timer(20, this);
        connect(Sweep[k], &QTimer::timeout, this, [this, k] { SweepTimer(k); });
    }
    T_LesTid = new Timer(50, this);
    connect(T_LesTid, &QTimer::timeout, this, &TFAnaDigi::T_LesTidTimer);
}

void TFAnaDigi::FormShow()
{
    ClockWindow::FormShow();
    layOut();
    // Fresh faces at every show: the screen may have another size.
    for (int k = 0; k < 3; ++k)
        T[k]->setFace(T[k]->size(), kv::FaceStyle::choiceClock());
    // Setting "Start" makes NyTidClick take its first-press branch: the text becomes "Neste", the
    // display is blanked and its size goes from layOut's 28·s to 72·s.
    NyTid->setText(QStringLiteral("Start"));
    NyTidClick(); // the first task starts at once
    NyTid->setFocus();
    cursor::arrow();
}

void TFAnaDigi::layOut()
{
    using kv::round;
    const double s = this->s();
    const int h = round(screen().height() * 0.8);
    placeP1(round(h * 1.1), h);
    const int w = P1->width();

    const int p2Width = round(w * 0.8);
    P2->setGeometry((w - p2Width) / 2, round(h * 0.05), p2Width, round(h * 0.35));
    P2->setPointSize(round(s * 28));

    VelgKlokke->setGeometry(P2->x(), bottom(P2) + round(h * 0.05), P2->width(), round(h * 0.4));
    VelgKlokke->setFont(arialFont(2 * round(s * 8 / 2), true));

    const int g = round(w * 0.02);
    // Three squares and four gaps share P2's width. Example (rounding to nearest): w = 880 gives g
    // = 18, P2 width 704, side = round(632 / 3) = 211, middle = 246, so lefts are 17, 246 and 475.
    const int side = round((P2->width() - 4 * g) / 3.0);
    const int top = VelgKlokke->height() - side - round(VelgKlokke->height() * 0.04);
    const int middle = (VelgKlokke->width() - side) / 2;
    const int lefts[] = {middle - side - g, middle, middle + side + g};
    for (int k = 0; k < 3; ++k) {
        PT[k]->setGeometry(lefts[k], top, side, side);
        const int face = round(side * 0.95);
        T[k]->setGeometry((side - face) / 2, (side - face) / 2, face, face);
    }
    // The signs keep the x that T1Click gave them and sit at 80 % of the space above the squares.
    for (AnswerSign *sign : {JA, NEI})
        sign->move(sign->x(), round((top - kSign) * 0.8));

    placeReadPair(NyTid);
    placeColumn();
}

void TFAnaDigi::UpdateDigi(double new_time)
{
    const kv::ClockTime t = kv::clockTime(new_time);
    P2->showText(kv::digitalTime(t.hour, t.minute));
}

void TFAnaDigi::UpdateAna(FaceView *clock, double new_time)
{
    const kv::ClockTime t = kv::clockTime(new_time);
    clock->setTime(t.hour, t.minute);
}

void TFAnaDigi::NyTidClick()
{
    JA->hide();
    NEI->hide();
    if (NyTid->text() == u"Start") {
        NyTid->setText(QStringLiteral("Neste"));
        P2->showText(QStringLiteral(" "));
        P2->setPointSize(kv::round(s() * 72));
    }
    // All three clocks start from the digital time shown, also when Neste
    // comes in the middle of a count.
    for (int k = 1; k <= 3; ++k) {
        PrevTime[k] = PrevTime[0];
        UpdateAna(T[k - 1], PrevTime[k]);
    }

    // The task keeps its interval: its clocks were drawn to stop apart with it.
    m_interval = interval();
    const kv::ChoiceTask task = kv::drawChoiceTask(kv::dayMinutes(PrevTime[0]), m_interval,
                                                   [this](int n) { return main.random(n); });
    delta_T[0] = task.digitalDistance;
    RettIndx = task.right;
    for (int k = 1; k <= 3; ++k)
        delta_T[k] = task.distances[size_t(k - 1)];
    // All four are enabled again, also those still running from the last task.
    for (Timer *timer : Sweep)
        timer->setEnabled(true);
}

void TFAnaDigi::SweepTimer(int k)
{
    // The sweep is rebuilt from the stored minute and distance on every tick, and both are written
    // back so the next tick goes on from there. When step reports done the timer stops, but this
    // last position is still drawn.
    kv::DaySweep sweep{kv::dayMinutes(PrevTime[k]), delta_T[k]};
    if (sweep.step(m_interval))
        Sweep[k]->setEnabled(false);
    delta_T[k] = sweep.remaining;
    PrevTime[k] = kv::dayFraction(0, sweep.minutes);
    if (k == 0)
        UpdateDigi(PrevTime[0]);
    else
        UpdateAna(T[k - 1], PrevTime[k]);
}

void TFAnaDigi::T1Click(int tag)
{
    const bool right = tag == RettIndx;
    AnswerSign *sign = right ? JA : NEI;
    (right ? NEI : JA)->hide();
    // Centred over the clicked frame; both are children of VelgKlokke. Example: frame x 246, width
    // 211 and sign width 32 give x = 335.
    sign->move(PT[tag]->x() + (PT[tag]->width() - sign->width()) / 2, sign->y());
    sign->show();
    sign->raise();
    // A wrong clock only beeps; nothing is spoken.
    if (!right) {
        beep();
        return;
    }
    // The time on the clock picked, as it stands at the click.
    const kv::ClockTime t = kv::clockTime(PrevTime[tag + 1]);
    sayLater(T_LesTid, t.hour, t.minute);
}

void TFAnaDigi::LesClick()
{
    const kv::ClockTime t = kv::clockTime(PrevTime[0]);
    sayLater(T_LesTid, t.hour, t.minute);
}

void TFAnaDigi::T_LesTidTimer() { sayNow(T_LesTid); }

bool TFAnaDigi::FormKeyDown(QKeyEvent *event)
{
    const int key = event->key();
    // Ctrl+F6, F7 and F8 are consecutive key codes, so they give tags 0, 1 and 2.
    if ((event->modifiers() & Qt::ControlModifier) && key >= Qt::Key_F6 && key <= Qt::Key_F8) {
        T1Click(key - Qt::Key_F6);
        return true;
    }
    return clockKeys(event);
}
