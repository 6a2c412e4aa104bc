#pragma once

#include "shell/ExerciseWindow.h"

#include <array>

class AnswerSign;
class QLabel;
class CaptionPanel;
class RadioGroup;

// How many? The pupil counts the yellow dots and answers by clicking one of
// three tiles or by typing the number; the answer field PX shows the number
// when it is right. A task lasts until Neste or a change of the tiles
// setting; answers are not counted.
class THvorMange : public ExerciseWindow {
    Q_OBJECT
public:
    explicit THvorMange(TFMain &main);

    CaptionPanel *PX;          // "?", the typed entry or the right number
    Panel *P2;                 // holds the dots
    QLabel *Bullets;           // the dot picture, drawn anew on every task
    Panel *Alternativ;         // holds the tiles; hidden when they are off
    std::array<CaptionPanel *, 3> A{}; // the answer tiles: A[0] is A1
    AnswerSign *JA;            // the "right" mark
    AnswerSign *NEI;           // the "wrong" mark
    RadioGroup *VisAlternativ; // "ja" (0) or "nei" (1)

    int RettTall = 0; // the number of dots

    void NySideClick();
    void A1Click(CaptionPanel *tile);
    void PXClick();
    void LesClick() override;
    void NesteClick() override { NySideClick(); }
    void FormKeyPress(QChar key);
    bool FormKeyDown(QKeyEvent *event) override;
    void EndreClick() override;
    void VisAlternativClick(int index);
    void LukkEndreClick() override;

protected:
    void FormShow() override;

private:
    void layOut();
    void UpdateBullets(int N);
    void NewTask();
    // Shows `mark` under `tile` and hides the other mark.
    void markUnder(CaptionPanel *tile, AnswerSign *mark);
};
