#pragma once

#include "clock/ClockWindow.h"

class QLabel;
class DigitalDisplay;
class Timer;

// Reading a digital clock. The window opens on a live clock with seconds.
// "Start" stops it and counts forward, five minutes a step over the whole
// day, to a new time on a multiple of the chosen interval, the line below
// reading "VENT LITT"; "Neste" counts on to the next one. "Les" writes the
// time in words below the display and speaks it. The time counted to stays
// from one showing of the window to the next.
class TDigital : public ClockWindow {
    Q_OBJECT
public:
    explicit TDigital(TFMain &main);

    DigitalDisplay *P2; // the digits
    QLabel *P3;         // the start prompt, "VENT LITT", "HVA ER KLOKKA ?" or the time phrase
    QPushButton *NyTid; // "Start" until first pressed, then "Neste"

    Timer *Timer1;     // 200 ms, the live clock; its Tag is 0 until its first tick
    Timer *Timer2;     // 100 ms, one step of the count
    Timer *T_LesTiden; // 100 ms, once: speaks the time written by Les

    // The time counted to: 00:00 when the program starts, never the live time.
    int hour = 0;
    int min = 0;
    int delta_T = 0;       // minutes the count still has to move
    bool show_sec = false; // the live clock shows seconds

    void NyTidClick();
    void NesteClick() override { NyTidClick(); }
    void LesClick() override;
    bool FormKeyDown(QKeyEvent *event) override;

    void Timer1Timer();
    void Timer2Timer();
    void T_LesTidenTimer();

protected:
    void FormShow() override;

private:
    void layOut();
    // Writes a time into the display, with seconds while the clock is live.
    void UpdateClock(double curr_time);
};
