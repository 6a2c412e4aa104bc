#pragma once

class AnswerSign;
class CaptionPanel;
class QPushButton;
class QWidget;

// The pieces both arithmetic windows show their sum with, on the blue of P1.
namespace sumparts {

// The figures of the sum: the first number, the sign, the second number and
// "=", in white bold text on blue, without a frame.
struct Figures {
    CaptionPanel *first;
    CaptionPanel *sign;
    CaptionPanel *second;
    CaptionPanel *equals;
};
Figures figures(QWidget *parent);
CaptionPanel *figure(QWidget *parent);

// The yellow panel that shows the right answer after the third wrong try,
// hidden until then.
CaptionPanel *rightAnswerPanel(QWidget *parent);
// Lays out the bottom of P1 at scale `s`: the right-answer panel centred
// near the bottom edge, Neste in the lower right corner.
void layOutBottom(CaptionPanel *rightAnswer, QPushButton *neste, double s);
// Shows `right` in the panel and moves the No mark to the middle of P1,
// clear of where the answer was.
void showRightAnswer(CaptionPanel *panel, AnswerSign *no, int right);

} // namespace sumparts
