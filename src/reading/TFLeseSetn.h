#pragma once

#include "content/ListFormats.h"
#include "content/SentenceFile.h"
#include "shell/ExerciseWindow.h"

#include <QStringList>

#include <array>
#include <optional>

class QFrame;
class QLabel;
class Panel;
class PictureBox;
class RadioGroup;
class Timer;

// A sentence under its picture, one word per box, read aloud word by word:
// each box is marked while its word sounds, two seconds apart. The sentences
// come from "LeseSetn.txt" (level "enkle") or "Setninger2.txt" ("alle"), one
// sentence;picture;sound codes per line, at random without repetition within
// a pass through the file, or in file order.
class TFLeseSetn : public ExerciseWindow {
    Q_OBJECT
public:
    explicit TFLeseSetn(TFMain &main);

    // Controls on P1.
    QFrame *Shape1;     // the blue square the picture is fitted in
    PictureBox *Image1; // a click on it reads the sentence
    Panel *P2;          // the white row of word boxes
    std::array<QLabel *, content::MaxSentenceWords> Label{}; // Label[0] is Label1

    // In P_Endre.
    RadioGroup *RG1;        // letter case: "store", "små"
    RadioGroup *Rekkefolge; // "tilfeldig", "fast"
    RadioGroup *rgNivaa;    // "enkle", "alle"; applied when the panel closes

    // Timer1 reads the sentence (its Tag counts the words, 0 at rest);
    // T_UpdatePage shows the next sentence a moment after Neste.
    Timer *Timer1;
    Timer *T_UpdatePage;

    void LesClick() override;
    void NesteClick() override;
    void EndreClick() override;
    void LukkEndreClick() override;
    bool FormKeyDown(QKeyEvent *event) override;
    // A click on word box k (0-based) plays its word.
    void Label1Click(int k);
    void RG1Click(int index);
    void RekkefolgeClick(int index);

    void Timer1Timer();
    void T_UpdatePageTimer();

    // What the window holds, for looking at.
    int nivaa() const { return Nivaa; }
    const QStringList &comboList() const { return ComboList; }
    int wordCount() const { return N_words; }

protected:
    void FormShow() override;
    void FormClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildSettingsPanel();
    void layOut();
    void LoadList();
    // Takes the line at PageIndx (or, when the window does not show it, the
    // next one it does) and shows it.
    void UpdatePage();
    // Shows m_sentence in the current letter case: boxes and picture.
    void showSentence();
    // The sentence in the current letter case: as written, or in capitals.
    QString shownText() const;
    void fitPicture();
    void hideSentence();
    void stopReading();
    void setMarked(int box, bool marked);
    void switchLevel(int level);
    bool randomOrder() const;

    int Nivaa = 0;
    QStringList ComboList;
    QStringList ThisLydList;
    int PageIndx = 0;
    QString OppgText;
    QString FigFil;
    int N_words = 0;
    std::optional<content::Sentence> m_sentence; // the sentence on screen, as the file has it
    bool m_listHasLines = false;                 // the last file read held a sentence
};
