/*
 * Keeps, for one answer, a same-length string of written letters, a state per place and a cursor
 * position. start() must come first, because count(), the letters and the states all follow the
 * answer it sets. Typing writes into the current place and moves the cursor past blank gaps.
 * Judging turns written places into Right or Wrong.
 */
#include "writing/LetterPlaces.h"

#include "content/Letters.h"

#include <algorithm>

namespace writing {

void LetterPlaces::start(const QString &answer)
{
    m_answer = answer;
    // A null QChar marks an unwritten place, because isWritten() tests for null rather than
    // reading the state.
    m_letter = QString(answer.size(), QChar());
    m_state = QList<PlaceState>(answer.size(), PlaceState::Unwritten);
    m_current = -1;
}

QString LetterPlaces::written() const
{
    QString text = m_letter;
    // Trace: for answer "a b" with only place 0 written as 'x', place 1 takes the answer's blank
    // and place 2 a space, giving "x  ".
    for (int k = 0; k < count(); ++k)
        if (isGap(k))
            text[k] = m_answer.at(k);
        else if (!isWritten(k))
            text[k] = u' ';
    return text;
}

void LetterPlaces::setCurrent(int position)
{
    // After clamping, −1 and count() stay as they are, since isGap() is false outside the places.
    // A gap is moved on to the next non-gap place, or to count().
    position = std::clamp(position, -1, count());
    m_current = isGap(position) ? next(position) : position;
}

int LetterPlaces::next(int position) const
{
    int k = std::max(position + 1, 0);
    while (k < count() && isGap(k))
        ++k;
    return std::min(k, count());
}

int LetterPlaces::previous(int position) const
{
    int k = std::min(position - 1, count() - 1);
    while (k >= 0 && isGap(k))
        --k;
    return std::max(k, -1);
}

int LetterPlaces::write(QChar typed)
{
    if (!isPlace(m_current) || isGap(m_current))
        return -1;
    const QChar right = m_answer.at(m_current);
    // Case-folded comparison: typed 'p' against answer 'P' stores 'P', so the exact comparison in
    // isRight() succeeds. Any other letter is kept as typed.
    m_letter[m_current] = typed.toCaseFolded() == right.toCaseFolded() ? right : typed;
    m_state[m_current] = PlaceState::Written;
    return m_current;
}

int LetterPlaces::type(QChar typed)
{
    const int place = write(typed);
    if (place >= 0)
        m_current = next(place);
    return place;
}

void LetterPlaces::setCase(bool upper)
{
    m_answer = content::inCase(m_answer, upper);
    for (QChar &letter : m_letter)
        if (!letter.isNull())
            letter = content::inCase(letter, upper);
}

bool LetterPlaces::isRight(int place) const
{
    return isGap(place) || (isWritten(place) && m_letter.at(place) == m_answer.at(place));
}

void LetterPlaces::judge(int place)
{
    if (!isGap(place))
        m_state[place] = isRight(place) ? PlaceState::Right : PlaceState::Wrong;
}

int LetterPlaces::judge()
{
    int firstWrong = -1;
    for (int k = 0; k < count(); ++k) {
        // Every place is judged before returning, so the states are all updated even after the
        // first wrong place is found.
        judge(k);
        if (firstWrong < 0 && !isRight(k))
            firstWrong = k;
    }
    return firstWrong;
}

bool LetterPlaces::allRight() const
{
    for (int k = 0; k < count(); ++k)
        if (!isRight(k))
            return false;
    return true;
}

bool LetterPlaces::complete() const
{
    for (int k = 0; k < count(); ++k)
        if (!isGap(k) && !isWritten(k))
            return false;
    return true;
}

} // namespace writing
