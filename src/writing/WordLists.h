#pragma once

#include "content/ListFormats.h"

#include <QList>
#include <QString>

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
QList<content::WordListEntry> usableWords(const QStringList &fileLines);

// A list read for a window. `problem` is empty when the list gave words;
// otherwise it says, in Norwegian and with the path, why it gave none (missing,
// unreadable, or no usable word), and `words` is empty.
struct WordList {
    QList<content::WordListEntry> words;
    QString problem;
};
WordList loadWordList(const QString &path);

// The list a window works on: the chosen one when it gives words, else the
// first of the choices. `index` is the choice really in use, -1 when neither
// gave words; `problems` holds one line per list that gave none.
struct ListInUse {
    int index = -1;
    QString path; // of the list in use, or of the chosen list when none is
    QList<content::WordListEntry> words;
    QStringList problems;
};
ListInUse openWordList(const QList<WordListChoice> &choices, int chosen, const content::ContentPaths &paths);

} // namespace writing
