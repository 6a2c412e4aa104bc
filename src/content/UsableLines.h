#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Keeps the lines of a list that a window can show and counts those it must
// skip, so that the teacher hears of them once per list build instead of in
// one box per line. Empty lines are skipped without a word.
namespace content {

enum class LineFit { Usable, Empty, TooShort, TooLong };

struct UsableLines {
    QStringList lines; // the usable lines, in file order
    int tooLong = 0;
    int tooShort = 0;

    // One line per kind of skipped word, for example
    // "3 ord i /sti/SkriveOrd1.txt er for lange og blir hoppet over" ("1 ord …
    // er for langt"); empty when nothing worth telling was skipped.
    QString message(const QString &file) const;
};

// The same message for counts kept elsewhere (a list that keeps no copy of
// its usable lines).
QString skippedMessage(const QString &file, int tooLong, int tooShort);

UsableLines usableLines(const QStringList &lines, const std::function<LineFit(const QString &line)> &fit);

} // namespace content
