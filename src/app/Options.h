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
    bool makeSounds = false;   // --make-sounds [DIR]
    bool version = false;      // --version
    // The folder is the installed, shared content: read-only by design, so
    // the settings live in the user's configuration folder without a word.
    bool installedContent = false;
    QString error;             // non-empty: the command line was wrong

    // `arguments` without the program name. When --dir is not given, the
    // first of `currentDir`, `besideProgram` (a build tree) and `installed`
    // (the package's share folder) that holds content is taken; with none,
    // `currentDir`.
    static Options parse(const QStringList &arguments, const QString &currentDir,
                         const QString &besideProgram, const QString &installed = QString());
};

// True when `dir` looks like a content folder: it holds the sound folder or
// one of the lists.
bool holdsContent(const QString &dir);
