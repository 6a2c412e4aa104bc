#pragma once

#include "shell/Score.h"

#include <QFrame>

class QLabel;

// The score box of the windows that count answers: the score text, the bar
// that grows with the share of right answers, and the number of tasks.
class ScoreBox : public QFrame {
    Q_OBJECT
public:
    explicit ScoreBox(QWidget *parent = nullptr);

    // Sizes the box and its fonts for the layout scale s (screen height / 600).
    void layOut(double s);
    void display(const score::Shown &shown);

    QFrame *Score_P1;     // the lowered panel the bar grows in
    QFrame *Score_Bar;    // blue, as wide as the score
    QLabel *Score_Pct;    // "Score: …"
    QLabel *Score_AntOppg; // the number of tasks
};
