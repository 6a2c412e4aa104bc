#pragma once

#include "content/ListFormats.h"
#include "shell/ExerciseWindow.h"
#include "writing/LetterPlaces.h"
#include "writing/WordListLayout.h"
#include "writing/WordLists.h"

#include <QStringList>

class QLabel;
class Timer;

namespace writing {
class LetterRow;
}

// What the two word-list windows ("Skrive ord", "Ordtest") share: a word drawn
// from the chosen list (with replacement), spoken 100 ms after it is built, a
// row of one place per letter the pupil types into, the list opened with its
// fallback, the letter case switched in the middle of a word, and the keys.
// Each window adds how a word is judged and what its settings panel holds.
//
// The description's fields map onto the row: RettText is places().answer(),
// N_chars places().count(), char_indx places().current() (−1 for no place).
class WordListWindow : public ExerciseWindow {
    Q_OBJECT
public:
    // The row has as many places as a word list's word may have letters.
    static constexpr int MaxLetters = content::MaxWordListWordLength;

    QLabel *Image1;          // the window's own picture
    writing::LetterRow *P2;  // the places, Label1 … Label12
    Timer *T_Delay;          // one-shot: opens the row for typing
    Timer *T_LeseOrd;        // one-shot, 100 ms: speaks the word

    // Speaks the word again 100 ms later; beeps while a word is on its way or
    // before the first.
    void LesClick() override;
    void T_LeseOrdTimer();
    bool FormKeyDown(QKeyEvent *event) override;
    // A character that reaches the window: Backspace ("\b") moves back, any
    // other is written. Ignored with a beep while the word is on its way.
    void FormKeyPress(QChar key);
    // A click on place `place`: it becomes the current one.
    void Label1Click(int place);

    // What the window holds, for looking at.
    const writing::LetterPlaces &places() const { return m_places; }
    const writing::UsableWords &comboList() const { return ComboList; }
    const QString &textFileName() const { return TextFileName; }
    const QString &lydFil() const { return LydFil; }
    int pageIndx() const { return PageIndx; }

protected:
    WordListWindow(TFMain &main, int tag, QColor p1Colour, int delayMs);

    void FormClose() override;

    // Lays out P1, the row and the bottom buttons; the window places the rest.
    writing::WordListLayout layOutWordRow();

    // Opens the chosen list of `choices`, or the first when the chosen one
    // gives no words, and says once which file failed and how many words too
    // long for the row are skipped. Returns the choice in use, −1 when none
    // gave words: then `noList` is said (or, when the chosen list is there,
    // that it has no usable word), P1 is disabled and the settings panel
    // opens.
    int openList(const QList<writing::WordListChoice> &choices, int chosen, const QString &noList);
    bool hasWords() const { return !ComboList.isEmpty(); }
    // LukkEndre of the list windows: closes the settings panel once a list
    // is chosen ("Du må velge en ordliste" before). A list other than
    // `stored`, or any while none gave words, is stored and starts afresh.
    void closeListSettings(int chosen, int &stored);

    // Draws a word (any of the list, the same one may come again) and builds
    // its row: every place unwritten, none current, spoken 100 ms later.
    void UpdatePage();
    // A word is on its way: built, not yet open for typing.
    bool pending() const;
    // Opens the row for typing at the first place.
    void openRow();
    // Converts the word and every letter written to the letter case now set.
    void applyCase();
    bool upperCase() const;

    // The windows' own picture, a pencil writing a line, drawn to fill `size`.
    static QPixmap pencilPicture(QSize size);

    // Writes a typed character, already in the window's case, into the row.
    virtual void typed(QChar c) = 0;
    // Backspace.
    virtual void moveBack() = 0;

    writing::LetterPlaces m_places;

private:
    writing::UsableWords ComboList;
    QString TextFileName;
    QString LydFil;
    int PageIndx = 0;
};
