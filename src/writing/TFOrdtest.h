#pragma once

#include "shell/Score.h"
#include "writing/WordListWindow.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class Panel;
class RadioGroup;

// A writing test over a word list: each word is spoken and, if chosen, shown
// for a few seconds; then its letters are hidden and the pupil types it from
// memory. Nothing is judged while typing; Neste hands the word in, counts it
// right or wrong and shows the running score with a bar.
class TFOrdtest : public WordListWindow {
    Q_OBJECT
public:
    explicit TFOrdtest(TFMain &main);

    // The score box: the share of right words over the count of words.
    Panel *Score;
    QGroupBox *ScoreBox;
    QLabel *Score_Pct;
    QLabel *Score_AntOppg;
    Panel *Score_P1;
    QWidget *Score_Bar;

    QComboBox *VelgOrdListe; // "Ordliste:"
    RadioGroup *TxtCase;     // "Bokstaver:": "store", "små"
    QCheckBox *VisOrd;       // "Vis ord :"
    RadioGroup *HvorLenge;   // "2 sek.", "4 sek.", "8 sek."

    // The box's wording, exactly as the window writes it.
    static const score::Style ScoreStyle;

    // Hands the word in (after the first press), shows the score and builds
    // the next word.
    void NesteClick() override;
    void T_DelayTimer();
    void EndreClick() override;
    // A new list (or no list yet) opens the window again on it.
    void LukkEndreClick() override;
    void TxtCaseClick();
    void VelgOrdListeChange();
    void VisOrdClick();
    void HvorLengeClick();

    int nTot() const { return N_score.tasks(); }
    int nRette() const { return N_score.right(); }
    const QString &fileLabel() const { return FileLabel; }

protected:
    void FormShow() override;
    void typed(QChar c) override;
    void moveBack() override;

private:
    void buildScore();
    void buildSettings();
    void layOut();
    void showScore(const score::Shown &shown);
    // How long the word is shown (with "Vis ord"); without it, how long
    // typing waits while the word is heard.
    int delay() const;

    QString FileLabel;
    score::Counter N_score; // N_tot and N_rette
};
