#pragma once

class AnswerSign;
class CaptionPanel;
class QPushButton;
class QSize;
class QWidget;

// The pieces both arithmetic windows show their sum with, on the blue of P1.
namespace sumparts {

// A figure of the sum: white bold text on blue, without a frame.
CaptionPanel *figure(QWidget *parent);
// The figures of the sum before the answer: the first number, the sign, the
// second number and "=".
void addFigures(QWidget *parent, CaptionPanel *&first, CaptionPanel *&sign, CaptionPanel *&second,
                CaptionPanel *&equals);

// The yellow panel that shows the right answer after the third wrong try,
// hidden until then.
CaptionPanel *rightAnswerPanel(QWidget *parent);
// Lays out the bottom of P1 at scale `s`: the right-answer panel centred
// near the bottom edge, Neste at `nesteSize` in the lower right corner.
void layOutBottom(CaptionPanel *rightAnswer, QPushButton *neste, QSize nesteSize, double s);
// Shows `right` in the panel and moves the No mark to the middle of P1,
// clear of where the answer was.
void showRightAnswer(CaptionPanel *panel, AnswerSign *no, int right);

} // namespace sumparts
