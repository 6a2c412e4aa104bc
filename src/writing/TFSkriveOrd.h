#pragma once

#include "shell/ExerciseWindow.h"
#include "writing/WordTiles.h"

#include <QStringList>

#include <array>

class QFrame;
class QLabel;
class AnswerSign;
class PictureBox;
class RadioGroup;
class Timer;

// Writing the word for a picture, letter by letter, by typing or by clicking
// letter tiles that hold the word's letters in scrambled order. Each right
// letter fills the next place and is heard as a letter sound; a wrong one only
// beeps. A hint row above the picture can show the word with the letter to
// write next in red. The words come from "SkriveOrd1.txt" ("enkle") or
// "SkriveOrd2.txt" ("alle"), one word;picture;sound code per line, in random
// order without repetition within a pass, or in file order.
class TFSkriveOrd : public ExerciseWindow {
    Q_OBJECT
public:
    explicit TFSkriveOrd(TFMain &main);

    // A word fills at most this many places, and there are as many tiles.
    static constexpr int MaxLetters = 10;

    Panel *HjelpeText;                       // the hint row
    std::array<QLabel *, MaxLetters> Hint{}; // its labels, Label13 … Label22
    QFrame *Shape1;                          // the frame the picture is fitted in
    PictureBox *Image1;                      // a click on it reads the word
    Panel *P2;                               // the answer row
    std::array<QLabel *, MaxLetters> Label{}; // its places, Label1 … Label10
    Panel *P3;                               // the tiles
    std::array<QLabel *, MaxLetters> Tile{};  // L1 … L8, Label11, Label12
    AnswerSign *JA;
    AnswerSign *NEI; // placed with JA, never shown in this window
    Timer *T_UpdatePage; // 25 ms, one-shot: builds the next word's page

    RadioGroup *RG1;           // "store", "små"
    RadioGroup *Uttale;        // "bokstavering", "lydering"
    RadioGroup *Rekkefolge;    // "tilfeldig", "alfabetisk"
    RadioGroup *RG_HjelpeText; // "nei", "ja"
    RadioGroup *rgUtvalg;      // "enkle", "alle"

    // Reads the word aloud and gives Neste the focus.
    void LesClick() override;
    // Takes the next line (reloading the list with a beep when a random pass
    // has used every line) and builds its page 25 ms later.
    void NesteClick() override;
    void EndreClick() override;
    // A new "Utvalg av ord" loads its list; the word on screen stays.
    void LukkEndreClick() override;
    bool FormKeyDown(QKeyEvent *event) override;
    // A typed character, judged in the window's letter case.
    void FormKeyPress(QChar key);
    // A click on tile `k` (0-based).
    void L1Click(int k);
    void Image1Click() { LesClick(); }
    void T_UpdatePageTimer();
    void RG1Click();
    void UttaleClick();
    void RekkefolgeClick();
    void RG_HjelpeTextClick();

    // What the window holds, for looking at.
    int nivaa() const { return Nivaa; }
    int pageIndx() const { return PageIndx; }
    const QStringList &comboList() const { return ComboList; }
    const writing::WordTiles &word() const { return m_word; }

protected:
    void FormShow() override;
    void FormClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildSettings();
    void layOut();
    // Loads the list of the level, keeping the lines whose word fits the
    // rows; the words it skips are told of once, unless `tellSkipped` is off
    // (a new pass through a list already told of).
    void LoadList(bool tellSkipped = true);
    // Takes the line at PageIndx and builds its page.
    void UpdatePage();
    // Takes the line at PageIndx (out of the list in random order) into
    // OppgText, FigFil and LydFil; with no line OppgText stays empty.
    void takeLine();
    // Builds the page of OppgText in the current letter case: rows, freshly
    // scrambled tiles, picture, the first place marked.
    void buildWord();
    void centreRow(const std::array<QLabel *, MaxLetters> &labels, const Panel *panel, int gap);
    void showPicture();
    void markPlace(int place);
    void writeLetter(QChar candidate, int clickedTile);
    // Steps PageIndx to the next line: the following one in file order, any in
    // random order.
    void nextPageIndx();
    bool fileOrder() const;

    int Nivaa = 0;
    QStringList ComboList;
    QString OppgText;
    QString FigFil;
    QString LydFil;
    int PageIndx = 0;
    writing::WordTiles m_word; // RettOrd, N_words, char_indx and the tiles
    bool m_listHasLines = false; // the last list read held lines
};
