#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The line formats of the data lists. Every list holds one item per line with
// fields separated by ";": the item's text first, kept exactly as written,
// then names and sound codes, from which every blank is removed. Fields beyond
// those a list uses are ignored; missing fields read as empty.
namespace content {

// Sizes of the rows the windows fill from the lists.
inline constexpr int MaxReadWordLength = 10;    // letter boxes of the read-words window
inline constexpr int MaxSentenceWords = 10;     // word boxes of the read-sentences window
inline constexpr int MaxWriteSentenceLength = 40; // places of the write-sentences window
inline constexpr int MaxWriteSentenceCodeChars = 100; // sound-code text it reads
inline constexpr int MinPictureWordLength = 2;  // the tiles of words with picture need two
inline constexpr int MaxPictureWordLength = 10;
inline constexpr int MaxWordListWordLength = 12; // places of the word-list windows

// The letters of the letter pages, in page order (no Q), and of the letter
// board (with Q).
inline constexpr QStringView LetterPageAlphabet = u"ABCDEFGHIJKLMNOPRSTUVWXYZÆØÅ";
inline constexpr QStringView LetterBoardAlphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZÆØÅ";

// The text with every blank (U+0020) removed.
QString withoutBlanks(QString text);

// "LeseBokst.txt": letter;word;picture;code
struct LetterLine {
    QString letter; // as written, blanks included
    QString word;
    QString picture;
    QString soundCode;
    int fieldCount = 1;
};
LetterLine parseLetterLine(const QString &line);

// "LeseOrd1.txt", "LeseOrd2.txt", "SkriveOrd1.txt", "SkriveOrd2.txt":
// word;picture;code
struct WordLine {
    QString word; // as written, blanks included
    QString picture;
    QString soundCode;
    int fieldCount = 1;
};
WordLine parseWordLine(const QString &line);
// The word of a word line as parseWordLine gives it, without copying it out:
// for a pass over every line of a list.
QStringView wordOfLine(QStringView line);

// "LeseSetn.txt", "Setninger2.txt", "SkriveSetn.txt":
// sentence;picture;code code code
// The codes are separated by runs of blanks, one code per word. A window that
// reads only the first codeCharLimit characters of the codes passes that limit;
// a code the limit cuts in two is dropped.
struct SentenceLine {
    QString sentence; // as written, blanks included
    QString picture;
    QStringList soundCodes;
    int fieldCount = 1;
};
SentenceLine parseSentenceLine(const QString &line, qsizetype codeCharLimit = -1);

// The words of a sentence: split at every single blank, so two blanks in a row
// give an empty word between them; a blank at the very end adds nothing.
QStringList sentenceWords(const QString &sentence);

// "OrdLst_*.txt": a title line, then one entry per line: word;code
// The word is what comes before the first ";", without the blanks at its two
// ends (a blank inside stays a place to write). Every character after the
// first ";" that is neither a blank nor ";" belongs to the code, so a further
// ";" starts no field of its own.
struct WordListEntry {
    QString word;
    QString soundCode;
};
WordListEntry parseWordListEntry(const QString &line);
// The word of an entry as parseWordListEntry gives it, without copying it out.
QStringView wordOfEntry(QStringView line);

// The entry lines of a word-list file: every line but the title.
QStringList wordListEntries(const QStringList &fileLines);

} // namespace content
