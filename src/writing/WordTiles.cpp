/*
 * Follows one word being written with tiles. start draws a tile order with scramble through the
 * given Random. write moves the next place on for each right letter and hides one tile. The shared
 * state is the word, its tile letters, their visibility and the next place.
 */
#include "writing/WordTiles.h"

namespace writing {

QList<int> scramble(int length, const Random &random)
{
    if (length < 2)
        return {};
    // Taken positions are marked apart from the word, so that a word holding
    // the marker character itself ("?") cannot leave a tile without a position.
    QList<bool> taken(length, false);
    QList<int> order;
    order.reserve(length);
    for (int k = 0; k < length; ++k) {
        int r;
        do
            r = random(length);
        while (taken[r] || (k == 0 && r == 0));
        taken[r] = true;
        order.append(r);
    }
    return order;
}

void WordTiles::start(const QString &word, const Random &random)
{
    m_word = word;
    m_place = 0;
    m_tiles.clear();
    for (int position : scramble(N_words(), random))
        m_tiles.append(m_word.at(position));
    // One visibility flag per tile; a word of under two letters has none.
    m_visible = QList<bool>(m_tiles.size(), true);
}

WordTiles::Written WordTiles::write(QChar candidate, int clickedTile)
{
    if (m_word.isEmpty())
        return {};
    // A place past the end is reset, so a letter after a complete word is judged against the first
    // place.
    if (m_place >= N_words())
        m_place = 0;
    if (candidate != m_word.at(m_place))
        return {};

    Written written;
    written.right = true;
    written.place = m_place++;
    written.complete = m_place == N_words();
    const bool clicked = clickedTile >= 0 && clickedTile < tileCount();
    // A clicked tile in range is hidden whatever letter it shows. Otherwise the first visible
    // match is hidden, or none when no such tile is left.
    written.hiddenTile = clicked ? clickedTile : firstVisibleTile(candidate);
    if (written.hiddenTile >= 0)
        m_visible[written.hiddenTile] = false;
    return written;
}

int WordTiles::firstVisibleTile(QChar letter) const
{
    for (int k = 0; k < tileCount(); ++k)
        if (m_visible[k] && m_tiles[k] == letter)
            return k;
    return -1;
}

} // namespace writing
