#pragma once

#include "clock/ClockWindow.h"

class QLabel;
class FaceView;
class Timer;

// Reading an analog clock. The window opens on a live clock with a second
// hand. "Start" stops it and sweeps the hands forward, five minutes a step,
// to a new time on a multiple of the chosen interval; "Neste" sweeps on to
// the next one. "Les" writes the time above the clock and speaks it: the
// minute recording, then the hour.
class TAnalog : public ClockWindow {
    Q_OBJECT
public:
    explicit TAnalog(TFMain &main);

    QLabel *P3;                 // "HVA ER KLOKKA ?", or the time phrase after Les
    Panel *P2;                  // the square holder of the face
    FaceView *UrSkive = nullptr; // the face, drawn anew at every show
    QPushButton *NyTid;         // "Start" until first pressed, then "Neste"

    Timer *Timer1;     // 200 ms, the live clock; its Tag is 0 until its first tick
    Timer *Timer2;     // 10 ms, one step of a sweep
    Timer *T_LesTiden; // 100 ms, once: speaks the time written by Les

    // The time shown: hour 0-23 while the clock is live, 0-12 once a sweep has
    // stepped. They outlive a close until the live clock ticks again.
    int hour = 0;
    int min = 0;
    int sec = 0;
    int delta_T = 0;       // minutes the sweep still has to move
    bool show_sec = false; // the live clock draws a second hand
    double curr_time = 0;  // the time shown, as a fraction of a day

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
    // Takes the time apart into hour, minute and second and moves the hands.
    void UpdateClock(double time);
};
