#pragma once

#include <QList>
#include <QString>

// A row of letter places the pupil writes an answer into, free of widgets:
// the writing windows (words from word lists, sentences, the word test) keep
// what each place holds here, and draw it with LetterRow.
//
// Contract:
// - A place's state is kept as a flag here and never read back from the text
//   a label shows, so an answer holding "?" (the mark of an unwritten place)
//   is judged like any other.
// - Places holding a blank of the answer are gaps: they are never written,
//   never judged wrong, and the cursor steps over a whole run of them.
// - The cursor (`current()`) is a position: −1 (no place), a place
//   0 … count() − 1, or count() (after the last place, where nothing is
//   written). Writing with no place current changes nothing, so a row that
//   fills its widget can never grow a place beyond it.
// - A typed letter that equals the answer's letter apart from case takes the
//   answer's case: a pupil writing "per" where the answer has "Per" has it
//   right, whatever case the window converts typing to.
namespace writing {

enum class PlaceState {
    Unwritten, // nothing written yet
    Written,   // a letter written, not judged
    Right,     // judged: the answer's letter
    Wrong,     // judged: another letter, or nothing
};

class LetterPlaces {
public:
    // Starts a new answer: every place unwritten, no place current.
    void start(const QString &answer);

    int count() const { return int(m_answer.size()); }
    const QString &answer() const { return m_answer; }
    bool isPlace(int position) const { return position >= 0 && position < count(); }
    bool isGap(int place) const { return isPlace(place) && m_answer.at(place).isSpace(); }

    PlaceState state(int place) const { return m_state.at(place); }
    // Whether a letter was written into the place (judging keeps this: an
    // unwritten place judged Wrong is still unwritten).
    bool isWritten(int place) const { return !m_letter.at(place).isNull(); }
    // The letter written into the place; null while it is unwritten.
    QChar letter(int place) const { return m_letter.at(place); }
    // What the pupil has written so far, a blank for every unwritten place.
    QString written() const;

    int current() const { return m_current; }
    // Makes `position` current. A gap moves on to the next place; anything
    // outside −1 … count() is clamped into it.
    void setCurrent(int position);
    // The first place after `position` that is not a gap; count() when none.
    int next(int position) const;
    // The last place before `position` that is not a gap; −1 when none.
    int previous(int position) const;
    // The first place to write; count() when the answer has none.
    int first() const { return next(-1); }

    // Writes `typed` into the current place, which becomes Written, and
    // returns the place; returns −1 and changes nothing when no place is
    // current. The cursor stays.
    int write(QChar typed);
    // Writes, then moves the cursor to the next place (count() after the
    // last).
    int type(QChar typed);

    // Converts the answer and every letter written to upper case (or lower),
    // letter by letter, keeping every place's state and the cursor: a letter
    // that was right stays right when the window's letter case changes.
    void setCase(bool upper);

    // Whether the place holds the answer's letter (a gap always does).
    bool isRight(int place) const;
    // Judges one place: Right or Wrong.
    void judge(int place);
    // Judges every place; returns the first wrong one, or −1 when all are
    // right.
    int judge();
    // Every place holds the answer's letter.
    bool allRight() const;
    // Every place that is not a gap has been written.
    bool complete() const;

private:
    QString m_answer;
    QString m_letter;
    QList<PlaceState> m_state;
    int m_current = -1;
};

} // namespace writing
