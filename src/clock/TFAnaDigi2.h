#pragma once

#include "clock/ClockWindow.h"

class AnswerSign;
class DigitalDisplay;
class FaceView;
class QGroupBox;
class Timer;

// Setting an analog clock to a digital time. The digital display counts
// forward to a new time; the pupil sets the clock below it with four buttons
// (an hour back, five minutes back, five minutes on, an hour on) and presses
// "Sjekk": when the clock shows the digital time on its twelve-hour dial the
// "yes" sign is shown and the time spoken, otherwise the "no" sign. "Les" (or
// a click on the display) speaks the digital time, a click on the clock the
// time it shows. The clock stands at 12:15 whenever the window opens.
class TFAnaDigi2 : public ClockWindow {
    Q_OBJECT
public:
    explicit TFAnaDigi2(TFMain &main);

    DigitalDisplay *P2; // the digital time; a click reads it
    Panel *PT1;         // the clock's yellow frame
    FaceView *T1;       // the clock; a click reads it
    QGroupBox *VelgKlokke; // "Still klokka"
    QPushButton *MinusTime;
    QPushButton *MinusStep;
    QPushButton *PlusStep;
    QPushButton *PlusTime;
    AnswerSign *JA;
    AnswerSign *NEI;
    QPushButton *SjekkTid;
    QPushButton *NyTid;

    Timer *Timer0;   // 20 ms, one step of the digital count
    Timer *T_LesTid; // 10 ms, once: speaks the time asked for

    int delta_T0 = 0;      // minutes the display still has to move
    double PrevTime0 = 0;  // the digital time shown, as a fraction of a day
    double PrevTime1 = 0;  // the time on the clock

    void NyTidClick();
    void NesteClick() override { NyTidClick(); }
    void MinusTimeClick();
    void MinusStepClick();
    void PlusStepClick();
    void PlusTimeClick();
    void SjekkTidClick();
    void T1Click();
    void LesClick() override;
    bool FormKeyDown(QKeyEvent *event) override;

    void Timer0Timer();
    void T_LesTidTimer();

protected:
    void FormShow() override;

private:
    void layOut();
    void UpdateDigi(double new_time);
    // Moves the clock's hands by `change` minutes.
    void moveClock(int change);
    // Speaks a time 10 ms from now.
    void read(double time);

    int m_interval = 5;      // the interval the digital time was drawn with
};
