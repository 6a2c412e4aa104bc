#pragma once

#include "clock/ClockWindow.h"

#include <array>

class AnswerSign;
class DigitalDisplay;
class FaceView;
class QGroupBox;
class Timer;

// Choosing the analog clock that shows a digital time. At each task the
// digital display and three small clocks count forward together from the
// same time; the display and one clock stop on the same new time, the other
// two on other times. A click on the right clock shows the "yes" sign above
// it and speaks its time; a wrong one shows "no" and beeps. "Les" (or a
// click on the display) speaks the digital time. The first task starts as
// the window opens; the time counted to stays from one showing to the next.
class TFAnaDigi : public ClockWindow {
    Q_OBJECT
public:
    explicit TFAnaDigi(TFMain &main);

    DigitalDisplay *P2;           // the digital time; a click reads it
    QGroupBox *VelgKlokke;        // "Velg rett klokke"
    std::array<Panel *, 3> PT{};  // the yellow frames PT1 ... PT3
    std::array<FaceView *, 3> T{}; // the clocks T1 ... T3, Tags 0 ... 2
    AnswerSign *JA;
    AnswerSign *NEI;
    QPushButton *NyTid;

    // Timer0 moves the display, Timer1 ... Timer3 the clocks; 20 ms each.
    std::array<Timer *, 4> Sweep{};
    Timer *T_LesTid; // 50 ms, once: speaks the time asked for

    // Index 0 is the display, 1 ... 3 the clocks.
    std::array<int, 4> delta_T{};     // minutes still to move (a wrong clock's may be below 0)
    std::array<double, 4> PrevTime{}; // the time shown, as a fraction of a day
    int RettIndx = 0;                 // the Tag of the right clock

    void NyTidClick();
    void NesteClick() override { NyTidClick(); }
    void T1Click(int tag);
    void LesClick() override;
    bool FormKeyDown(QKeyEvent *event) override;

    // One step of the display (k = 0) or of clock k.
    void SweepTimer(int k);
    void T_LesTidTimer();

protected:
    void FormShow() override;

private:
    void layOut();
    void UpdateDigi(double new_time);
    void UpdateAna(FaceView *clock, double new_time);

    int m_interval = 5;      // the interval the task was drawn with
};
