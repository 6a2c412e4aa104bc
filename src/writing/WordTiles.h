#pragma once

#include <QList>
#include <QString>

#include <functional>

// The logic of writing a word with letter tiles, free of widgets: the word in
// the window's letter case, its tiles in scrambled order, and the place the
// next letter goes to.
namespace writing {

// A uniform integer 0 … n − 1 (the program's one generator).
using Random = std::function<int(int)>;

// The order of a word's positions on its tiles, left to right: tile k shows
// position order[k]. Every position appears once, and the first tile never
// holds position 0, so a two-letter word always shows reversed. Positions are
// drawn uniformly and drawn again while taken (or, for the first tile, while 0).
// Needs length ≥ 2; gives an empty order otherwise.
QList<int> scramble(int length, const Random &random);

// One word being written.
class WordTiles {
public:
    // Starts writing `word` (already in the window's case) from the first
    // place, with freshly scrambled tiles, all visible. A word of fewer than
    // two letters gives no tiles.
    void start(const QString &word, const Random &random);

    const QString &RettOrd() const { return m_word; }
    int N_words() const { return static_cast<int>(m_word.size()); }
    // The next place to write; N_words() once the word is complete.
    int char_indx() const { return m_place; }
    // Sets the next place back to the first (a new word is on its way).
    void restart() { m_place = 0; }
    bool complete() const { return !m_word.isEmpty() && m_place >= N_words(); }

    int tileCount() const { return static_cast<int>(m_tiles.size()); }
    QChar tile(int k) const { return m_tiles.at(k); }
    bool tileVisible(int k) const { return m_visible.at(k); }

    struct Written {
        bool right = false;
        int place = -1;       // the place written
        int hiddenTile = -1;  // the tile taken away, -1 when none was left
        bool complete = false; // that was the last place
    };
    // Judges `candidate` (in the word's case) against the next place. After a
    // complete word, writing starts again at the first place. A right letter
    // fills the place and takes away one tile: `clickedTile` when the pupil
    // clicked one, else the first visible tile with that letter. A wrong
    // letter changes nothing.
    Written write(QChar candidate, int clickedTile = -1);

private:
    int firstVisibleTile(QChar letter) const;

    QString m_word;
    QString m_tiles;
    QList<bool> m_visible;
    int m_place = 0;
};

} // namespace writing
