#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks for.
struct Options {
    QString appDir;            // the content folder the program runs on
    std::optional<QSize> screen; // --screen WxH
    bool checkContent = false; // --check-content [DIR]
    QString error;             // non-empty: the command line was wrong

    // `arguments` without the program name. `currentDir` and `besideProgram`
    // are the two folders tried, in that order, when --dir is not given.
    static Options parse(const QStringList &arguments, const QString &currentDir,
                         const QString &besideProgram);
};

// True when `dir` looks like a content folder: it holds the sound folder or
// one of the lists.
bool holdsContent(const QString &dir);
