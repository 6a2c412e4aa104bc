#pragma once

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>

namespace content {

// The file-name stem of a letter's sound, from the caption of the letter's
// label or tile: lower-cased, at most four characters, and a lone "æ", "ø" or
// "å" written "ae", "oe" or "aa". letterSoundStem("Ø") == "oe",
// letterSoundStem("B") == "b".
QString letterSoundStem(const QString &caption);

// True when name, taken from a list, names a file directly inside its folder:
// not empty, not "." or "..", and free of "/", "\", ":" (a drive) and control
// characters. ".." inside a longer name ("a..b.wmf") is an ordinary name.
bool isPlainName(const QString &name);

// Every path to the program's content, built from the program folder with "/".
//
// Names that come from lists (pictures, sound codes, letter captions) must name
// a file inside their folder. A name that does not (see isPlainName) gives a
// path that names no file yet still reads well after "Finner ikke filen : ":
// the name stays in its folder with each "/" and "\" written as "∕" (U+2215,
// the division slash), followed by " (ugyldig navn)". So a picture named
// "../SetUp.def" gives "AppDir/Figurer/..∕SetUp.def (ugyldig navn)", and the
// caller reports it as it reports any missing file.
//
// Content is often made on Windows, where letter case does not matter. When
// the exact path does not exist, the folder is searched for a name that differs
// only in case (the folder names too), and the real path is returned; with no
// such file, the plain joined path. Folder listings are cached and read again
// only when the folder has changed since.
class ContentPaths
{
public:
    // How a folder's files are looked up.
    enum class Lookup {
        // Each look-up asks the file system, so files added, removed or
        // renamed while the program runs are seen at once.
        Live,
        // Each folder is listed once, at its first use, and that listing
        // answers every later look-up in it without a call to the file
        // system: for one pass over a folder that does not change meanwhile
        // (checking the content), where a list of 200 000 names would
        // otherwise cost several look-ups each.
        Snapshot,
    };

    explicit ContentPaths(QString appDir, Lookup lookup = Lookup::Live);

    QString appDir() const { return m_appDir; }

    // A data list in the program folder: list("LeseOrd1.txt").
    QString list(const QString &fileName) const;
    QString setupFile() const;

    // LydFiler/<stem>1.wav when bokstavering is 1 (the letter's name), else
    // LydFiler/<stem>2.wav (the letter's sound).
    QString letterSound(const QString &caption, int bokstavering) const;
    // OrdListe/ord<code>.wav
    QString wordSound(const QString &code) const;
    // Figurer/<name>, the extension being part of the name.
    QString picture(const QString &name) const;
    // LydFiler/Tall-07.wav, Min05.wav, Time12.wav: at least two digits.
    QString numberSound(int n) const;
    QString minuteSound(int minutes) const;
    QString hourSound(int hour) const;
    // LydFiler/Open1.wav
    QString openingSound() const;
    // Hjelp/<name>.hlp
    QString help(const QString &name) const;

    // Whether a path given above names an existing file or folder
    // (QFileInfo::exists); with Lookup::Snapshot, as its folder was listed.
    bool exists(const QString &path) const;

private:
    struct Listing {
        QDateTime modified;
        QHash<QString, QString> byFoldedName; // case-folded name -> real name
        // Snapshot only: the names QFileInfo::exists() is true for (every
        // entry but a link to nothing).
        QSet<QString> existing;
    };

    QString inFolder(const QString &folder, const QString &name) const;
    QString resolve(const QString &dir, const QString &name) const;
    const Listing &listing(const QString &dir) const;

    QString m_appDir;
    Lookup m_lookup;
    mutable QHash<QString, Listing> m_listings;
};

} // namespace content
