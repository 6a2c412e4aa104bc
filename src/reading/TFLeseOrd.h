#pragma once

#include "content/ListFormats.h"
#include "shell/ExerciseWindow.h"

#include <QStringList>

#include <array>

class QLabel;
class Panel;
class PictureBox;
class RadioGroup;
class Timer;

// A word spelled out in letter boxes under its picture, sounded out letter by
// letter. The words come from "LeseOrd1.txt" (level "enkle") or
// "LeseOrd2.txt" ("alle"), one word;picture;sound code per line, at random
// without repetition within a pass through the file, or in file order.
class TFLeseOrd : public ExerciseWindow {
    Q_OBJECT
public:
    explicit TFLeseOrd(TFMain &main);

    // Controls on P1.
    QWidget *Shape1;        // the blue square the picture is fitted in
    PictureBox *Image1;     // a click on it sounds out the word
    Panel *P2;              // the white row of letter boxes
    std::array<QLabel *, content::MaxReadWordLength> Label{}; // the letter boxes: Label[0] is Label1
    QLabel *PageNr;         // the running number of the word

    // In P_Endre.
    RadioGroup *RG1;        // letter case: "store", "små"
    RadioGroup *Uttale;     // "bokstavering", "lydering"
    RadioGroup *Rekkefolge; // "tilfeldig", "alfabetisk"
    RadioGroup *rgNivaa;    // "enkle", "alle"; applied when the panel closes

    // The sounding out: Timer1 steps through the letters (its Tag counts the
    // steps, 0 at rest), SoundDelay sounds the letter just marked, and
    // T_UpdatePage shows the next word a moment after Neste.
    Timer *Timer1;
    Timer *SoundDelay;
    Timer *T_UpdatePage;

    void LesClick() override;
    void NesteClick() override;
    void LukkClick() override;
    void EndreClick() override;
    void LukkEndreClick() override;
    bool FormKeyDown(QKeyEvent *event) override;
    void RG1Click(int index);
    void UttaleClick(int index);
    void RekkefolgeClick(int index);

    void Timer1Timer();
    void SoundDelayTimer();
    void T_UpdatePageTimer();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void buildControls();
    void buildSettingsPanel();
    void layOut();
    // Loads the word file of the level, keeping the words that fit the letter
    // boxes; the words it skips are told of once, unless `tellSkipped` is off
    // (a new pass through a list already told of).
    void LoadList(bool tellSkipped = true);
    void SplitLine();
    void UpdatePage();
    void fitPicture();
    void showPageNr();
    void hideWord();
    // Forgets the word on screen: the window is empty until a word is shown.
    void clearWord();
    bool hasWord() const { return !LydFil.isEmpty(); }
    void stopSoundingOut();
    void setMarked(int label, bool marked);

    int Nivaa = 0;
    QStringList ComboList;
    int PageIndx = 0;
    QString OppgText;
    QString RettOrd;
    QString FigFil;
    QString LydFil;
    int N_words = 0; // letters of the word on screen
    int N_Oppg = 0;
    int m_pageNrRight = 0; // PageNr is right-aligned: its right edge stays put
};
