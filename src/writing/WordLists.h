#pragma once

#include "content/ListFormats.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace content {
class ContentPaths;
}

// The word lists of "Skrive ord" and "Ordtest", read once by one rule for both
// windows.
namespace writing {

// One choice of a window's list box and the file it reads.
struct WordListChoice {
    QString text;     // shown in the choice and the caption
    QString fileName; // in the program folder
};

// "Skrive ord": the six lists, in the order of the choices.
const QList<WordListChoice> &skrivOrdLists();
// "Ordtest": three lists. The second and third read the four-letter words and
// the words not written as they sound, the lists their labels describe.
const QList<WordListChoice> &ordtestLists();

// The words a window can use from the lines of a list file: the title line
// dropped, each entry read by the word-list format (word trimmed), and every
// entry without a word or with a word longer than the row has places skipped
// (the content check names those lines to the teacher).
//
// The words stay in their lines: a word and its sound code are taken out of
// a line when it is asked for, so that a list of many thousand lines makes
// no string per word (on a list of 200 000 lines that was most of a window's
// opening).
class UsableWords {
public:
    UsableWords() = default;
    explicit UsableWords(const QStringList &fileLines);

    qsizetype size() const { return m_usable.size(); }
    bool isEmpty() const { return m_usable.isEmpty(); }
    content::WordListEntry at(qsizetype i) const { return content::parseWordListEntry(m_lines.at(m_usable.at(i))); }
    // Entries skipped because their word is longer than the row has places.
    int tooLong() const { return m_tooLong; }

private:
    QStringList m_lines;   // the file's lines, title included
    QList<int> m_usable;   // the numbers of the lines that give a word
    int m_tooLong = 0;
};

// A list read for a window. `problem` is empty when the list gave words;
// otherwise it says, in Norwegian and with the path, why it gave none (missing,
// unreadable, or no usable word), and `words` is empty. `skipped` tells of
// the words too long for the row ("… er for lange og blir hoppet over").
struct WordList {
    UsableWords words;
    QString problem;
    QString skipped;
    bool read = false; // the file was there and could be read
};
WordList loadWordList(const QString &path);

// The list a window works on: the chosen one when it gives words, else the
// first of the choices. `index` is the choice really in use, -1 when neither
// gave words; `problems` holds one line per list that gave none (and one for
// what it skipped), `skipped` what the list in use skipped.
struct ListInUse {
    int index = -1;
    QString path; // of the list in use, or of the chosen list when none is
    UsableWords words;
    QStringList problems;
    QString skipped;
    bool chosenRead = false; // the chosen list's file was there: it has no usable word
};
ListInUse openWordList(const QList<WordListChoice> &choices, int chosen, const content::ContentPaths &paths);

} // namespace writing
