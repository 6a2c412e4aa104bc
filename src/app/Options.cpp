/*
 * Turns command-line words into an Options record. It reads the flags, an optional screen size and
 * the content folder. Without a folder it tries the current folder, then the one beside the
 * program, then the installed one, and takes the first that holds content. An unknown word or a
 * bad size stops parsing with a Norwegian message in error.
 */
#include "app/Options.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

// A folder counts as content if any one of these three names exists; nothing inside them is
// checked.
bool holdsContent(const QString &dir)
{
    const QDir d(dir);
    return d.exists(QStringLiteral("LydFiler")) || d.exists(QStringLiteral("LeseBokst.txt"))
           || d.exists(QStringLiteral("LeseOrd1.txt"));
}

Options Options::parse(const QStringList &arguments, const QString &currentDir,
                       const QString &besideProgram, const QString &installed)
{
    Options options;
    QString dir;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        // A next word starting with -- is never a value, so "--dir --version" falls through and
        // fails as "Ukjent valg: --dir".
        const bool hasValue = i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1String("--"));
        if (arg == QLatin1String("--dir") && hasValue) {
            dir = arguments[++i];
        } else if (arg == QLatin1String("--screen") && hasValue) {
            // Two to five digits a side: 1024x768 matches, 9x9 or 1024x768x2 set error.
            static const QRegularExpression size(QStringLiteral("^(\\d{2,5})x(\\d{2,5})$"));
            const auto match = size.match(arguments[++i]);
            if (!match.hasMatch()) {
                options.error = QStringLiteral("--screen venter BREDDExHØYDE, for eksempel 1024x768");
                return options;
            }
            options.screen = QSize(match.captured(1).toInt(), match.captured(2).toInt());
        } else if (arg == QLatin1String("--check-content") || arg == QLatin1String("--make-sounds")) {
            (arg == QLatin1String("--check-content") ? options.checkContent : options.makeSounds) = true;
            // The folder is optional here; "--make-sounds" alone uses the folder found below.
            if (hasValue)
                dir = arguments[++i];
        } else if (arg == QLatin1String("--version")) {
            options.version = true;
        } else {
            options.error = QStringLiteral("Ukjent valg: ") + arg;
            return options;
        }
    }
    if (dir.isEmpty()) {
        dir = currentDir;
        // When none of the three holds content, the current folder stays.
        if (!holdsContent(currentDir)) {
            if (holdsContent(besideProgram)) {
                dir = besideProgram;
            } else if (!installed.isEmpty() && holdsContent(installed)) {
                dir = installed;
            }
        }
    }
    options.appDir = QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
    const QString shared = installed.isEmpty() ? QString() : QFileInfo(installed).canonicalFilePath();
    // Canonical paths follow links, so a link to the installed folder still counts; a missing
    // folder gives an empty path and never matches.
    options.installedContent = !shared.isEmpty() && QFileInfo(dir).canonicalFilePath() == shared;
    return options;
}
