#pragma once

#include <QWidget>

#include "shell/Timer.h"

class QLabel;
class QPlainTextEdit;
class Panel;

// The splash window: the program's title on a yellow panel for three
// seconds while the program starts. It stays the application's first window
// and is hidden, not closed, when the main menu appears.
class TIntro : public QWidget {
    Q_OBJECT
public:
    explicit TIntro(QSize screen);

    Panel *P1;
    QLabel *Image1;
    QLabel *Label1;
    QPlainTextEdit *cxMemo1;
    Timer *Timer1;

    // Shows the splash over the whole screen and starts the timer.
    void open(bool screenGiven);
    // Hides the splash for the rest of the run.
    void putAway();

signals:
    // Timer1 has fired: time to build the main menu.
    void Timer1Timer();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();

    QSize m_screen;
};
