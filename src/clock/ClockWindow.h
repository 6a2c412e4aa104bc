#pragma once

#include "clock/TimePhrase.h"
#include "shell/ExerciseWindow.h"

class QLabel;
class RadioGroup;
class Timer;

// What the four clock windows share: the interval panel, the spoken time, the
// button column two pixels apart, the bottom pair Les and NyTid, the Ctrl keys
// that have no use in a clock task, and timers that stop when the window closes.
class ClockWindow : public ExerciseWindow {
    Q_OBJECT
public:
    ClockWindow(TFMain &main, int tag);

    RadioGroup *Interval; // 5, 15, 30 or 60 minutes

    void EndreClick() override;
    void IntervalClick(int index);

protected:
    // Makes the stored interval a real one: the settings file may hold any number.
    void FormShow() override;
    // A hidden clock has nothing to show: every timer of the window stops.
    void FormClose() override;

    // The interval in force, 5, 15, 30 or 60.
    int interval() const;
    // The time of day now, as a fraction of a day.
    double liveTime() const;

    // Les and NyTid (captioned "Start" until first pressed), both bold, in P1.
    void addReadPair();
    static void setBold(QWidget *widget);

    // Lukk at (4, 4), Endre and Hjelp two pixels apart below it, P_Endre over Lukk.
    void placeColumn();
    // Les just left of P1's middle, `next` a hundredth of P1's width right of it,
    // both a hundredth of P1's height above its bottom.
    void placeReadPair(QPushButton *next);

    // The line in P1 that asks for the time or says it: sunken and centred.
    QLabel *addPhraseLine(const QString &text, QColor textColour, QColor background);

    // Timer1's Tag is 0 until the first tick of the window's clock, which
    // only marks that it has started: true for that tick.
    static bool firstTick(Timer *timer1);

    // A time asked for is spoken a moment later, by the window's speaking
    // timer (T_LesTiden, T_LesTid), so that the click is heard first:
    // sayLater keeps the time and starts the timer; sayNow, on its tick,
    // stops it and plays the minute recording to its end, then the hour.
    void sayLater(Timer *timer, int hour, int minute);
    void sayNow(Timer *timer);

    // Ctrl+F6, F7, F8, F11 and Ctrl+1 ... 4 show the key-not-used window (a
    // window that binds some of them handles those first); with `defaultButton`,
    // Enter presses the focused button or else that one; then the common keys.
    bool clockKeys(QKeyEvent *event, QPushButton *defaultButton = nullptr);

private:
    kv::SpokenTime m_spoken; // what the speaking timer plays
};
