#pragma once

#include "writing/WordListWindow.h"

class AnswerSign;
class RadioGroup;

// Dictation of single words from one of six word lists. Each word is spoken
// and shown as one "?" place per letter; the pupil types it. The word is
// judged when every place has been written: wrong letters turn red and are
// corrected one by one, and from the third wrong correction on the right word
// is shown above the row.
class TfrmSkrivOrd_1 : public WordListWindow {
    Q_OBJECT
public:
    explicit TfrmSkrivOrd_1(TFMain &main);

    QLabel *lbRettOrd; // the right word, after three wrong corrections
    AnswerSign *JA;
    AnswerSign *NEI;
    RadioGroup *VelgOrdListe; // "Velg ordliste": the six lists
    RadioGroup *TxtCase;      // "Bokstaver:": "store", "små"

    // Draws the next word and builds its row; the first press starts.
    void NesteClick() override;
    void T_DelayTimer();
    void EndreClick() override;
    // A new list (or no list yet) opens the window again on it.
    void LukkEndreClick() override;
    void TxtCaseClick();
    void VelgOrdListeClick();

    bool firstTime() const { return FirstTime; }
    int badTries() const { return BadTries; }

protected:
    void FormShow() override;
    void typed(QChar c) override;
    void moveBack() override;

private:
    void layOut();
    // Judges every place: the yes sign when all are right, else the no sign
    // and the first wrong place current.
    void judgeWord();
    void centreRightWord();

    bool FirstTime = true;
    int BadTries = 0;
};
