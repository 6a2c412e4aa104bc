#pragma once

#include <QList>
#include <QString>

namespace content {

// One problem in a content folder, in Norwegian, for the teacher who made it.
struct Finding {
    QString file; // as the program names it in the folder: "LeseOrd1.txt", "Figurer/sol.wmf"
    int line = 0; // 1-based line of a list; 0 when it is about the file as a whole
    QString message;

    QString text() const; // "LeseOrd1.txt, linje 3: ..."
};

// A sound the lists ask for that the folder lacks, with what it should say.
struct MissingSound {
    enum Kind { Word, LetterName, LetterSound };
    QString path; // where the window looks for it
    Kind kind = Word;
    QString text; // the word as the list writes it, or the letter
    QString code; // a word's sound code
};

struct ContentReport {
    QList<Finding> findings;
    // Each path once, in the order first asked for; filled only when asked
    // for (making the sounds), as a list naming 200 000 sounds would cost
    // the check tens of megabytes.
    QList<MissingSound> missingSounds;
    // Findings counted but not listed: each list shows at most
    // MaxFindingsPerList, so a folder of any size gives a report to read.
    qsizetype unlisted = 0;

    static constexpr int MaxFindingsPerList = 100;

    bool ok() const { return findings.isEmpty() && unlisted == 0; }
    // Every finding on a line of its own, then a closing verdict; whatever
    // bytes the files hold, the text holds no control characters but the
    // line breaks.
    QString text() const;
};

// Reads every list of the folder as the windows read it and reports each line
// a window would refuse or cut, each picture, sound or help text the program
// would look for and not find or could not use (a picture it cannot load, a
// WAV file whose header it cannot play), and each text file that is unreadable
// or not in the expected encoding. Every file is looked at once however many
// lines use it, and what is kept per line is capped, so time and memory stay
// bounded for lists of any size. Only reads: nothing in the folder is written.
enum class MissingSoundList { Skip, Fill };
ContentReport checkContent(const QString &appDir, MissingSoundList missing = MissingSoundList::Skip);

} // namespace content
