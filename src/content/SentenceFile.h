#pragma once

#include "content/ListFormats.h"

#include <QList>

#include <functional>
#include <optional>

// How the two sentence windows take their sentences from a sentence file
// ("LeseSetn.txt", "Setninger2.txt", "SkriveSetn.txt"): which lines they
// show, how a sentence splits into words and sounds, and the walk over the
// file that never tries a line twice for one sentence.
namespace content {

// The window that shows the sentence, each with its own room.
enum class SentenceWindow {
    Read,  // one word box per word, MaxSentenceWords boxes
    Write, // one place per character, MaxWriteSentenceLength places; the
           // sound codes are read from their first MaxWriteSentenceCodeChars
};

// A sentence as its file line holds it.
struct Sentence {
    QString text;           // as written, blanks included
    QString picture;        // the picture's file name
    QStringList words;      // split at every blank (sentenceWords)
    QStringList soundCodes; // as the window reads them; the k-th belongs to the k-th word

    // The sound code of word k, or empty when the word has none: the word is
    // marked in a reading but nothing is heard.
    QString soundCodeOf(int word) const { return soundCodes.value(word); }
};

// The sentence of a line as `window` reads it (the writing window reads the
// codes from their first MaxWriteSentenceCodeChars characters, and drops a
// code that limit cuts).
Sentence readSentence(const QString &line, SentenceWindow window);

enum class SentenceFit {
    Fits,
    Empty,   // blanks only: nothing to read or write, passed over in silence
    TooLong, // more words than boxes, or more characters than places
};
SentenceFit fit(const Sentence &sentence, SentenceWindow window);

// What the pupil is told about the sentences passed over as too long while
// one sentence was looked for: for one, "Setningen er for lang: " and the
// sentence; for more, one message that counts them, never a box for each.
QString tooLongMessage(const QStringList &sentences);

// Whether a sentence file holds a sentence at all: an empty file, or one of
// blank lines only, holds none.
bool holdsSentence(const QStringList &lines);
// What the pupil is told about such a file, naming it.
QString noSentenceMessage(const QString &path, SentenceWindow window);

// The characters of each word in the text: [first, last] positions, split at
// every blank as sentenceWords() splits (an empty word gives last < first).
struct Span {
    int first = 0;
    int last = -1;
    bool operator==(const Span &) const = default;
};
QList<Span> wordSpans(const QString &text);

// Looks for a line to show, starting at `index` of `lines`: `accept` says
// whether a line is shown; after a refused one, `next(index, count)` gives
// the index to try next. Every line is tried at most once, so a file of
// refused lines ends the walk instead of going round for ever. When
// `consume` is set (random order without repetition) every tried line is
// taken out of `lines`, and at the first refused one every line that would
// be refused. Returns the line shown and leaves `index` on it (or
// on where the walk ended), or nothing when no line was accepted.
std::optional<QString> takeLine(QStringList &lines, int &index, bool consume,
                                const std::function<bool(const QString &)> &accept,
                                const std::function<int(int index, int count)> &next);

} // namespace content
