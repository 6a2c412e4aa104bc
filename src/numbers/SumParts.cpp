/*
 * Builds and places the blue figures of a sum, the hidden yellow right-answer panel and the Neste
 * button, each measured against the parent it sits on. showRightAnswer fills the panel and
 * re-centres the No sign.
 */
#include "numbers/SumParts.h"

#include "platform/Rounding.h"
#include "shell/AnswerSign.h"
#include "shell/CaptionPanel.h"
#include "shell/Widgets.h"

namespace sumparts {

CaptionPanel *figure(QWidget *parent)
{
    auto *label = new CaptionPanel(parent, Qt::blue);
    label->setFrameShape(QFrame::NoFrame);
    label->setTextColour(Qt::white);
    return label;
}

void addFigures(QWidget *parent, CaptionPanel *&first, CaptionPanel *&sign, CaptionPanel *&second,
                CaptionPanel *&equals)
{
    // Each pass writes through a pointer to one of the caller's references, so the caller's four
    // variables receive the new panels.
    for (CaptionPanel **panel : {&first, &sign, &second, &equals})
        *panel = figure(parent);
    equals->setCaption(QStringLiteral("="));
}

CaptionPanel *rightAnswerPanel(QWidget *parent)
{
    auto *panel = new CaptionPanel(parent, Qt::yellow);
    panel->setRaised(false);
    panel->setTextColour(Qt::blue);
    panel->hide();
    return panel;
}

void layOutBottom(CaptionPanel *rightAnswer, QPushButton *neste, QSize nesteSize, double s)
{
    using kv::round;
    const QWidget *p1 = rightAnswer->parentWidget();
    const int w = p1->width(), h = p1->height();
    rightAnswer->resize(round(0.6 * w), round(0.08 * h));
    // The panel is centred across, with its bottom a tenth of its own height above the parent's
    // lower edge.
    rightAnswer->move((w - rightAnswer->width()) / 2, h - rightAnswer->height() - round(0.1 * rightAnswer->height()));
    rightAnswer->setFont(arialFont(round(12 * s), true));

    neste->resize(nesteSize);
    neste->move(w - neste->width() - round(0.01 * w), h - neste->height() - round(0.01 * h));
}

void showRightAnswer(CaptionPanel *panel, AnswerSign *no, int right)
{
    panel->setCaption(QStringLiteral("Rett svar: ") + QString::number(right));
    panel->show();
    // Only x changes; the sign keeps its height.
    no->move((panel->parentWidget()->width() - no->width()) / 2, no->y());
}

} // namespace sumparts
