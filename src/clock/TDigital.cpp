/*
 * Runs the digital reading window with the same three timers as the analog window, but counts over
 * the time of day with DaySweep and shows it on a DigitalDisplay. The live clock writes seconds to
 * the display but never stores hour or min; only the count does. Start empties the display,
 * enlarges its digits and draws a distance with movingDistance, so each new time differs from the
 * one shown. Each Timer2 tick steps from hour and min and stores them back, and the last step
 * replaces kWait with the question.
 */
#include "clock/TDigital.h"

#include "clock/DayTime.h"
#include "clock/DigitalDisplay.h"
#include "clock/Sweep.h"
#include "platform/Rounding.h"
#include "shell/Cursor.h"
#include "shell/TFMain.h"
#include "shell/Timer.h"
#include "shell/Widgets.h"

#include <QLabel>

namespace {

const QColor kWindow(0, 128, 0);
const QColor kPanel(128, 128, 255);
const QColor kLine(0, 0, 160);
const QString kQuestion = QStringLiteral("HVA ER KLOKKA ?");
const QString kWait = QStringLiteral("VENT LITT");
const QString kPrompt = QStringLiteral("Trykk \"Start\"");

} // namespace

TDigital::TDigital(TFMain &main) : ClockWindow(main, 41)
{
    setBackground(this, kWindow);
    P1->setColour(kPanel);

    P2 = new DigitalDisplay(P1);
    // Shown until the live clock's second tick writes the real time.
    P2->showText(QStringLiteral("22:45.06")); // until the live clock first writes

    P3 = addPhraseLine(kPrompt, Qt::white, kLine);

    addReadPair();
    NyTid = Neste;
    NyTid->setDefault(true);

    Timer1 = new Timer(200, this);
    Timer2 = new Timer(100, this);
    T_LesTiden = new Timer(100, this);
    connect(Timer1, &QTimer::timeout, this, &TDigital::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TDigital::Timer2Timer);
    connect(T_LesTiden, &QTimer::timeout, this, &TDigital::T_LesTidenTimer);
}

void TDigital::FormShow()
{
    ClockWindow::FormShow();
    layOut();
    show_sec = true;
    Timer1->Tag = 0;
    Timer1->setEnabled(true);
    NyTid->setText(QStringLiteral("Start"));
    Les->setEnabled(false);
    P3->setText(kPrompt);
    cursor::arrow();
    NyTid->setFocus();
}

void TDigital::layOut()
{
    using kv::round;
    const double s = this->s();
    const int h = round(screen().height() * 0.7);
    // The panel is 70% of the screen height tall and 1.2 times that wide.
    placeP1(round(h * 1.2), h);
    const int w = P1->width();

    const int p2Width = round(w * 0.8);
    P2->setGeometry((w - p2Width) / 2, round(h * 0.1), p2Width, round(h * 0.4));
    // Set at every show, so digits enlarged by an earlier Start return to this size.
    P2->setPointSize(round(s * 55));

    // The phrase line lies below the display, separated by 5% of the panel height and matching the
    // display's width.
    P3->setGeometry(P2->x(), bottom(P2) + round(h * 0.05), P2->width(), round(s * 33));
    P3->setFont(arialFont(round(s * 12), true));

    placeReadPair(NyTid);
    placeColumn();
}

void TDigital::UpdateClock(double curr_time)
{
    const kv::ClockTime t = kv::clockTime(curr_time);
    P2->showText(show_sec ? kv::digitalTime(t.hour, t.minute, t.second) : kv::digitalTime(t.hour, t.minute));
}

void TDigital::Timer1Timer()
{
    // The first tick only marks that the clock has started: the time appears on the second.
    if (firstTick(Timer1))
        return;
    UpdateClock(liveTime());
}

void TDigital::NyTidClick()
{
    if (NyTid->text() == u"Start") {
        NyTid->setText(QStringLiteral("Neste"));
        // An empty text differs in length, so the whole display repaints before the larger digits
        // arrive.
        P2->showText(QString());
        // The count omits seconds, so the shorter text gets larger digits.
        P2->setPointSize(kv::round(s() * 72));
        Les->setEnabled(true);
    }
    P3->setText(kWait);
    Timer1->setEnabled(false);
    show_sec = false;
    Timer2->setEnabled(true); // a count under way goes on from the time shown
    const int i = interval();
    // The start is the time shown by the last count, not the live time. WithinFive matches the
    // rule the DaySweep below uses by default.
    delta_T = kv::movingDistance(kv::dayMinutes(hour, min), i, kv::LastStep::WithinFive,
                                 [&] { return kv::sweepDistance(main.random(390), i); });
}

void TDigital::Timer2Timer()
{
    // If Start comes before the live clock's first tick, this tick counts as that mark and the
    // count moves from the next tick on.
    if (firstTick(Timer1))
        return;
    kv::DaySweep sweep{kv::dayMinutes(hour, min), delta_T};
    // The interval is read at each tick, so changing it during a count changes only how the last
    // step rounds.
    if (sweep.step(interval())) {
        Timer2->setEnabled(false);
        P3->setText(kQuestion);
    }
    delta_T = sweep.remaining;
    // sweep.minutes is 0-1439, so hour is 0-23.
    hour = sweep.minutes / 60;
    min = sweep.minutes % 60;
    UpdateClock(kv::dayFraction(hour, min));
}

void TDigital::LesClick()
{
    // Unlike the analog window, Les also works while the count is under way.
    if (Timer1->isActive()) {
        beep();
        return;
    }
    // Also during the count: the time on the display is written and spoken,
    // and the count's end puts the question back.
    P3->setText(kv::timePhrase(hour, min));
    sayLater(T_LesTiden, hour, min);
    NyTid->setFocus();
}

void TDigital::T_LesTidenTimer() { sayNow(T_LesTiden); }

bool TDigital::FormKeyDown(QKeyEvent *event)
{
    // Enter presses the focused button, or NyTid if none has focus.
    return clockKeys(event, NyTid);
}
