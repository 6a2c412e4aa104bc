#pragma once

#include <QWidget>

#include "shell/Timer.h"

class QLabel;

// The one small window that tells the pupil a key has no use in this task.
// It stays on top for two seconds; showing it again while it is up does not
// lengthen those two seconds.
class TMelding01 : public QWidget {
    Q_OBJECT
public:
    explicit TMelding01(QSize screen);

    void Timer1Timer();

    QLabel *Label1;
    Timer *Timer1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();

    QSize m_screen;
};
