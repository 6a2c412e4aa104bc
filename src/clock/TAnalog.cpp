/*
 * Runs the analog reading window. Timer1 drives the live clock from liveTime, Timer2 steps a Sweep
 * from the hour and minute last shown, and T_LesTiden speaks what Les wrote. NyTidClick stops the
 * live clock, draws a distance and starts Timer2. Each Timer2 tick rebuilds the Sweep from hour,
 * min and delta_T, stores the result back and moves the hands through UpdateClock. Les beeps and
 * does nothing while either Timer1 or Timer2 runs.
 */
#include "clock/TAnalog.h"

#include "clock/DayTime.h"
#include "clock/FaceStyle.h"
#include "clock/FaceView.h"
#include "clock/Sweep.h"
#include "platform/Rounding.h"
#include "shell/Cursor.h"
#include "shell/TFMain.h"
#include "shell/Timer.h"
#include "shell/Widgets.h"

#include <QKeyEvent>

namespace {

const QColor kWindow(64, 0, 128);
const QColor kCream(255, 255, 128);
const QColor kNavy(0, 0, 128);
const QString kQuestion = QStringLiteral("HVA ER KLOKKA ?");

} // namespace

TAnalog::TAnalog(TFMain &main) : ClockWindow(main, 40)
{
    setBackground(this, kWindow);
    P1->setColour(Qt::yellow);
    P1->setRaised(false);

    P3 = addPhraseLine(kQuestion, kNavy, kCream);

    P2 = new Panel(P1, Qt::yellow);
    P2->setFrameShape(QFrame::NoFrame);

    addReadPair();
    // NyTid is the Neste button made by addReadPair; as the default button it is pressed by Enter.
    NyTid = Neste;
    NyTid->setDefault(true);

    Timer1 = new Timer(200, this);
    Timer2 = new Timer(10, this);
    T_LesTiden = new Timer(100, this);
    connect(Timer1, &QTimer::timeout, this, &TAnalog::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TAnalog::Timer2Timer);
    connect(T_LesTiden, &QTimer::timeout, this, &TAnalog::T_LesTidenTimer);
}

void TAnalog::FormShow()
{
    ClockWindow::FormShow();
    // layOut comes first because the face takes P2's size.
    layOut();
    Les->setEnabled(false);
    NyTid->setText(QStringLiteral("Start"));

    // A fresh face at every show: the screen may have another size.
    if (UrSkive) {
        UrSkive->setFace(P2->size(), kv::FaceStyle::analogClock(s()));
    } else {
        UrSkive = new FaceView(P2->size(), kv::FaceStyle::analogClock(s()), P2);
        UrSkive->show();
    }

    show_sec = true;
    // Resetting the Tag makes the first tick after this show the start mark again.
    Timer1->Tag = 0;
    Timer1->setEnabled(true);
    cursor::arrow();
    NyTid->setFocus();
}

void TAnalog::layOut()
{
    using kv::round;
    const double s = this->s();
    // The panel is 80% of the screen height tall and 82% of that wide.
    const int h = round(screen().height() * 0.8);
    placeP1(round(h * 0.82), h);
    const int w = P1->width();

    const int p3Width = round(w * 0.9);
    P3->setGeometry((w - p3Width) / 2, round(h * 0.01), p3Width, round(s * 33));
    P3->setFont(arialFont(round(s * 12), true));

    const int side = round(w * 0.8);
    // The face's holder is a square of 80% of the panel width, centred.
    P2->setGeometry((w - side) / 2, round(h * 0.15), side, side);

    placeReadPair(NyTid);
    placeColumn();
}

void TAnalog::UpdateClock(double time)
{
    const kv::ClockTime t = kv::clockTime(time);
    hour = t.hour;
    min = t.minute;
    sec = t.second;
    // After NyTid, show_sec is false, so the second hand is no longer drawn.
    UrSkive->setTime(hour, min, sec, show_sec);
}

void TAnalog::Timer1Timer()
{
    // The first tick only marks that the clock has started: the hands appear on the second.
    if (firstTick(Timer1))
        return;
    curr_time = liveTime();
    UpdateClock(curr_time);
}

void TAnalog::NyTidClick()
{
    if (NyTid->text() == u"Start") {
        Les->setEnabled(true);
        NyTid->setText(QStringLiteral("Neste"));
    }
    P3->setText(kQuestion);
    Timer1->setEnabled(false);
    show_sec = false;
    // The stored interval is passed as it stands; clockInterval inside sweepDistance turns an
    // invalid value into 5.
    delta_T = kv::sweepDistance(main.random(390), main.Klokke_Interval);
    Timer2->setEnabled(true); // a sweep under way goes on from where the hands are
}

void TAnalog::Timer2Timer()
{
    // If Start comes before the live clock's first tick, this tick counts as that first tick and
    // the sweep moves from the next tick on.
    if (firstTick(Timer1))
        return;
    // A live hour of 13-23 comes back as 1-11 after this step, so the sweep runs on a twelve-hour
    // dial.
    kv::Sweep sweep{hour, min, delta_T};
    if (sweep.step(main.Klokke_Interval))
        Timer2->setEnabled(false);
    delta_T = sweep.remaining;
    // The step's hour and minute are stored through the fraction, so UpdateClock reads them back
    // as they were set.
    curr_time = kv::dayFraction(sweep.hour, sweep.minute);
    UpdateClock(curr_time);
}

void TAnalog::LesClick()
{
    // Only a time that stands still can be read: not the live clock, nor
    // hands on their way (the first sweep passes minutes off the five-minute grid).
    if (Timer1->isActive() || Timer2->isActive()) {
        beep();
        return;
    }
    P3->setText(kv::timePhrase(hour, min));
    sayLater(T_LesTiden, hour, min);
    NyTid->setFocus();
}

void TAnalog::T_LesTidenTimer() { sayNow(T_LesTiden); }

bool TAnalog::FormKeyDown(QKeyEvent *event)
{
    return clockKeys(event, NyTid);
}
