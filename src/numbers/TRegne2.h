#pragma once

#include "numbers/Sums.h"
#include "numbers/SumScore.h"
#include "numbers/Sums.h"
#include "shell/ExerciseWindow.h"
#include "shell/TUtskrift.h"

class AnswerSign;
class CaptionPanel;
class LargestBox;
class OperatorButtons;
class QLineEdit;
class ScoreBox;
class Timer;

// Arithmetic 2: one sum at a time with any of the four operations and
// larger numbers. The pupil types the answer into the field X, which is
// judged as it is typed and scored. A worksheet of ten sums can be printed.
class TRegne2 : public ExerciseWindow, public SheetSource {
    Q_OBJECT
public:
    explicit TRegne2(TFMain &main);

    // The sum: first number, sign, second number and "="; their Tags and
    // X's hold the numbers.
    CaptionPanel *A;
    CaptionPanel *OP;
    CaptionPanel *B;
    CaptionPanel *EQ;
    QLineEdit *X; // the answer, digits only, as many as the right answer has
    int XTag = 0;
    AnswerSign *JA;
    AnswerSign *NEI;
    CaptionPanel *pnlRettSvar; // "Rett svar: " after three wrong tries
    QPushButton *NySide;       // "Neste"
    OperatorButtons *Select_OP; // "+", "-", "x", ":"
    ScoreBox *Score;
    LargestBox *Tallene;
    Timer *T_UpdatePage;

    int NumberMax = 99;
    double ScreenCorr = 1.0;
    int RettSvar = 0;
    int N_Tot() const { return m_score.sums() + 1; }
    int N_Rette() const { return m_score.right(); }
    int N_Forsok() const { return m_score.tries(); }

    void T_UpdatePageTimer();
    void NySideClick();
    void XChange(const QString &text);
    void OP1Click(int index);
    void EndreClick() override;
    void cbNumberMaxChange();
    void LukkEndreClick() override;
    bool FormKeyDown(QKeyEvent *event) override;
    void NesteClick() override { NySideClick(); }
    void SkrivClick() override;
    void Utskrift1OKClick() override;

    // The worksheet: ten sums of the kind chosen in the print frame
    // ("addisjon", "subtraksjon", "multiplikasjon", "divisjon", "blandet"), drawn when OK is pressed, so
    // that every copy of a job is the same sheet.
    QString sheetName(int sheet) const override;
    void paintSheet(QPainter &painter, QSize page, int sheet) override;

    static const score::Style kScoreStyle;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void layOut();
    void layOutSum();
    void NewSum();
    void showScore();
    void replaceSum();
    void setAnswerLook(bool right);
    sums::Op op() const;

    SumScore m_score;
    sums::Sheet m_sheet{};
};
