#pragma once

#include "content/SentenceFile.h"
#include "shell/ExerciseWindow.h"
#include "writing/LetterPlaces.h"

#include <QStringList>

#include <optional>

class QFrame;
class AnswerSign;
class PictureBox;
class RadioGroup;
class Timer;

namespace writing {
class LetterRow;
}

// A sentence is shown under its picture and read aloud word by word, each
// word lit while it sounds; then its letters turn into "?" and the pupil
// writes it from memory, the cursor stepping over the blanks. Once the last
// place is written the sentence is judged after every letter: wrong letters
// turn red and are corrected one by one, until the yes sign shows. The
// sentences come from "SkriveSetn.txt" ("enkle") or "Setninger2.txt"
// ("alle"), at random (a sentence may come again at once) or in file order.
class TFSkriveSetn : public ExerciseWindow {
    Q_OBJECT
public:
    explicit TFSkriveSetn(TFMain &main);

    // A sentence has at most this many characters, one place each.
    static constexpr int MaxPlaces = content::MaxWriteSentenceLength;

    QFrame *Shape1;      // the square frame of the picture
    PictureBox *Image1;  // a click on it reads the sentence again
    writing::LetterRow *P2; // the sentence row, a place per character
    AnswerSign *JA;
    AnswerSign *NEI;

    Timer *T_UpdatePage; // 100 ms, one-shot: builds the next sentence
    Timer *T_Lese;       // reads the sentence word by word; its Tag is the next word
    Timer *Timer1;       // 500 ms: waits for the reading to end, then hides the letters

    RadioGroup *RG1;        // "store", "små"
    RadioGroup *Rekkefolge; // "tilfeldig", "fast"
    RadioGroup *rbNivaa;    // "enkle", "alle"; applied when the panel closes

    void LesClick() override;
    void NesteClick() override;
    void EndreClick() override;
    void LukkEndreClick() override;
    bool FormKeyDown(QKeyEvent *event) override;
    // Its key table takes Ctrl+Esc and does nothing with it.
    bool ctrlEscapeIsEscape() const override { return false; }
    // A typed character: a letter, a blank, or Backspace ('\b').
    void FormKeyPress(QChar key);
    void Label1Click(int place);
    void RG1Click(int index);
    void RekkefolgeClick(int index);

    void T_UpdatePageTimer();
    void T_LeseTimer();
    void Timer1Timer();

    // What the window holds, for looking at.
    int nivaa() const { return Nivaa; }
    int pageIndx() const { return PageIndx; }
    const QString &rettSvar() const { return RettSvar; }
    const writing::LetterPlaces &places() const { return m_places; }
    bool checkMode() const { return check_mode; }
    const QStringList &lydList() const { return ThisLydList; }

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void buildControls();
    void buildSettings();
    void layOut();
    void LoadList();
    // Takes the line at PageIndx (or, when it does not fit, the next that
    // does) and builds it: shown in full and read aloud.
    void UpdatePage();
    // Builds m_sentence in the current letter case, shown in full; false when
    // there is none.
    bool buildSentence();
    void showPicture();
    void startReading();
    void stopReading();
    void judge();
    bool fileOrder() const;
    bool hasSentence() const { return m_places.count() > 0; }

    int Nivaa = 0;
    QStringList ComboList;
    QStringList ThisLydList;
    QString OppgText;
    QString FigFil;
    QString RettSvar;
    int PageIndx = 0;
    bool check_mode = false;
    std::optional<content::Sentence> m_sentence;
    writing::LetterPlaces m_places; // the places, and char_indx as their cursor
    bool m_started = false;         // Neste has been pressed once ("Start")
};
