#pragma once

#include "numbers/Sums.h"
#include "numbers/SumScore.h"
#include "numbers/Sums.h"
#include "shell/ExerciseWindow.h"
#include "shell/TUtskrift.h"

#include <array>

class AnswerSign;
class CaptionPanel;
class LargestBox;
class OperatorButtons;
class QLabel;
class RadioGroup;
class ScoreBox;
class Timer;

// Arithmetic 1: one sum with plus or minus at a time, in large figures, with
// beads under the numbers when they are small. The pupil answers with one of
// three tiles, or by typing the answer, which is scored; the score shows
// while the tiles are off. A worksheet of ten sums can be printed.
class TRegne1 : public ExerciseWindow, public SheetSource {
    Q_OBJECT
public:
    explicit TRegne1(TFMain &main);

    // The sum: first number, sign, second number, "=" and the answer field,
    // "?" until answered. Their Tags hold the first, second and right number.
    CaptionPanel *A;
    CaptionPanel *OP;
    CaptionPanel *B;
    CaptionPanel *EQ;
    CaptionPanel *X;
    std::array<QLabel *, 3> Bullets{}; // beads for A, B and the answer
    Panel *Alternativ;
    CaptionPanel *A1; // the answer tiles
    CaptionPanel *A2;
    CaptionPanel *A3;
    AnswerSign *JA;
    AnswerSign *NEI;
    CaptionPanel *P3; // "Rett svar: " after three wrong tries
    QPushButton *NySide; // "Neste"
    OperatorButtons *P2; // OP1 "+", OP2 "-"
    ScoreBox *Score;
    RadioGroup *VisKuler;
    RadioGroup *VisAlternativ;
    LargestBox *Tallene;
    Timer *T_UpdatePage;

    int NumberMax = 10;
    double ScreenCorr = 1.0;
    int RettSvar = 0;
    // The number of the sum shown (1-based), the sums right at the first
    // complete try, and the complete tries on the sum shown.
    int N_Tot() const { return m_score.sums() + 1; }
    int N_Rette() const { return m_score.right(); }
    int N_Forsok() const { return m_score.tries(); }

    void NySideClick();
    void T_UpdatePageTimer();
    void A1Click(CaptionPanel *tile);
    void XClick();
    void OP1Click(int index);
    void FormKeyPress(QChar key);
    bool FormKeyDown(QKeyEvent *event) override;
    void EndreClick() override;
    void VisKulerClick(int index);
    void cbNumberMaxChange();
    void LukkEndreClick() override;
    void NesteClick() override { NySideClick(); }
    void SkrivClick() override;
    void Utskrift1OKClick() override;

    // The worksheet: ten sums of the kind chosen in the print frame
    // ("pluss", "minus", "blandet"), drawn when OK is pressed, so
    // that every copy of a job is the same sheet.
    QString sheetName(int sheet) const override;
    void paintSheet(QPainter &painter, QSize page, int sheet) override;

    // How the window words its score box.
    static const score::Style kScoreStyle;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void layOut();
    void layOutSum();
    void NewSum();
    void drawBeads();
    // The sum shown gives way to another, not by Neste: it counts if answered.
    void replaceSum();
    void showScore();
    void markUnder(CaptionPanel *tile, AnswerSign *mark);
    bool beadsShown() const;
    std::array<CaptionPanel *, 3> tiles() const { return {A1, A2, A3}; }
    sums::Op op() const;

    SumScore m_score;
    sums::Sheet m_sheet{};
};
