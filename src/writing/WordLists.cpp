/*
 * Names the list files of the two word-list windows, scans a list file into the numbers of its
 * usable lines, and picks the list a window works on. openWordList calls loadWordList once per
 * try. UsableWords keeps the file's lines and indexes into them, so a word is parsed only when a
 * window asks for it.
 */
#include "writing/WordLists.h"

#include "content/ContentPaths.h"
#include "content/TextFile.h"
#include "content/UsableLines.h"

#include <optional>

namespace writing {

const QList<WordListChoice> &skrivOrdLists()
{
    static const QList<WordListChoice> lists = {
        {QStringLiteral("Ord med to bokstaver"), QStringLiteral("OrdLst_2bks.txt")},
        {QStringLiteral("Ord med tre bokstaver"), QStringLiteral("OrdLst_3bks.txt")},
        {QStringLiteral("Ord med fire bokstaver"), QStringLiteral("OrdLst_4bks.txt")},
        {QStringLiteral("Ord med dobbeltkonsonant"), QStringLiteral("OrdLst_DblKons.txt")},
        {QStringLiteral("Ikke lydrette ord"), QStringLiteral("OrdLst_IkkeLydr.txt")},
        {QStringLiteral("Blandet"), QStringLiteral("OrdLst_Xbks.txt")},
    };
    return lists;
}

const QList<WordListChoice> &ordtestLists()
{
    static const QList<WordListChoice> lists = {
        {QStringLiteral("Ord med 3 bokstaver"), QStringLiteral("OrdLst_3bks.txt")},
        {QStringLiteral("Ord med 4/5 bokstaver"), QStringLiteral("OrdLst_4bks.txt")},
        {QStringLiteral("Vanskelige ord"), QStringLiteral("OrdLst_IkkeLydr.txt")},
    };
    return lists;
}

UsableWords::UsableWords(const QStringList &fileLines) : m_lines(fileLines)
{
    m_usable.reserve(fileLines.size());
    // An entry with an empty word is dropped without being counted. One longer than
    // MaxWordListWordLength goes into m_tooLong for the skipped message.
    for (int i = 1; i < fileLines.size(); ++i) { // the first line is the title
        const qsizetype length = content::wordOfEntry(fileLines.at(i)).size();
        if (length > content::MaxWordListWordLength)
            ++m_tooLong;
        else if (length > 0)
            m_usable.append(i);
    }
    // Frees the room reserved for lines that gave no word.
    m_usable.squeeze();
}

WordList loadWordList(const QString &path)
{
    QString error;
    const std::optional<QStringList> lines = content::readTextLines(path, &error);
    // A missing or unreadable file gives no words, read = false, and readTextLines' error as the
    // problem.
    if (!lines)
        return {{}, error};
    WordList list{UsableWords(*lines), {}, {}, true};
    list.skipped = content::skippedMessage(path, list.words.tooLong(), 0);
    // Only a list with no usable word is a problem. A list with some words too long still opens,
    // and its skipped message travels apart.
    if (list.words.isEmpty())
        list.problem = QStringLiteral("Ingen ord å skrive i filen : ") + path;
    return list;
}

ListInUse openWordList(const QList<WordListChoice> &choices, int chosen, const content::ContentPaths &paths)
{
    ListInUse use;
    QList<int> tries;
    // Choice 0 is the fallback and is tried once only. Chosen 3 tries 3, then 0; chosen 0 or out
    // of range tries just 0.
    if (chosen > 0 && chosen < choices.size())
        tries << chosen;
    tries << 0;
    for (int index : tries) {
        const QString path = paths.list(choices.at(index).fileName);
        WordList list = loadWordList(path);
        if (list.problem.isEmpty()) {
            use.index = index;
            use.path = path;
            use.words = std::move(list.words);
            use.skipped = list.skipped;
            return use;
        }
        // Only the first failed try records its path and whether it was read, so the chosen list
        // stays named when the fallback fails too. A later success overwrites the path.
        if (use.path.isEmpty()) {
            use.path = path;
            use.chosenRead = list.read;
        }
        use.problems << list.problem;
        // For a list that gave no word, its skipped message joins the problems.
        if (!list.skipped.isEmpty())
            use.problems << list.skipped;
    }
    // Reached only when every try failed: index is still −1 and words are empty.
    return use;
}

} // namespace writing
