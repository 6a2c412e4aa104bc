/*
 * Lays out and fills the score box: the score label, a sunken panel holding a blue bar, and the
 * task-count label, stacked downward with every size scaled by s. display changes the texts and
 * the bar's width alone.
 */
#include "shell/ScoreBox.h"

#include "platform/Rounding.h"
#include "shell/Widgets.h"

#include <QLabel>

ScoreBox::ScoreBox(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setBackground(this, palette().color(QPalette::Button));

    Score_P1 = new QFrame(this);
    Score_P1->setFrameShape(QFrame::Panel);
    Score_P1->setFrameShadow(QFrame::Sunken);
    Score_Bar = new QFrame(Score_P1);
    setBackground(Score_Bar, Qt::blue);

    Score_Pct = new QLabel(this);
    setLabelColours(Score_Pct, Qt::blue);
    Score_AntOppg = new QLabel(this);
    setLabelColours(Score_AntOppg, QColor(128, 128, 128));
}

void ScoreBox::layOut(double s)
{
    using kv::round;
    resize(round(150 * s), round(84 * s));
    const int margin = round(6 * s);
    const int inner = width() - 2 * margin;
    Score_Pct->setFont(arialFont(round(11 * s), true));
    Score_AntOppg->setFont(arialFont(round(9 * s), true));
    Score_Pct->setGeometry(margin, margin, inner, round(22 * s));
    Score_P1->setGeometry(margin, bottom(Score_Pct) + round(2 * s), inner, round(18 * s));
    Score_AntOppg->setGeometry(margin, bottom(Score_P1) + round(4 * s), inner, round(20 * s));
    // The bar keeps the width display last set, so a new layout does not reset the score; only its
    // place and height follow the panel, inset by its frame on each side.
    Score_Bar->setGeometry(Score_P1->frameWidth(), Score_P1->frameWidth(), Score_Bar->width(),
                           Score_P1->height() - 2 * Score_P1->frameWidth());
}

void ScoreBox::display(const score::Shown &shown)
{
    Score_Pct->setText(shown.score);
    Score_AntOppg->setText(shown.tasks);
    Score_Bar->resize(shown.barWidth, Score_Bar->height());
}
