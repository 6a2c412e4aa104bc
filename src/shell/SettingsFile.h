#pragma once

#include <QString>

class MessageSink;
struct Settings;

// Where the settings of one program folder are kept, and how they are read
// and written. They belong in "SetUp.def" in the program folder. When that
// file cannot be written (a read-only shared folder, a full disk, a
// "SetUp.def" that is a folder), they go to the user's own copy for this
// folder, one file per folder in the user's configuration folder, and are
// read back from there while it is the newer of the two. The content folder
// of an installed program is read-only by design: its settings always live in
// the user's copy, without a word, and its "SetUp.def" only gives the values
// of a user's first start.
class SettingsFile {
public:
    enum class Folder { Own, Installed };

    // `configDir`: the user's configuration folder for the program
    // (XDG_CONFIG_HOME/kvistum by default).
    explicit SettingsFile(const QString &appDir, QString configDir = defaultConfigDir(),
                          Folder folder = Folder::Own);

    static QString defaultConfigDir();

    // Fills `settings` from the file the settings were last saved in, read
    // whole. A missing file gives the message "Kan ikke åpne filen:
    // SetUp.def !" and leaves the defaults; so does a "SetUp.def" that is a
    // link, in the folder or out of it, which is never read (the message says
    // why). Temporary files left by a save that was cut off are removed first.
    void read(Settings &settings, MessageSink &messages) const;

    // Saves all settings: the old file stays whole until the new one is
    // complete, and a link is replaced by a plain file, never written
    // through. Any number of programs may save on one folder at once: the
    // file is then one of theirs, whole. When the program folder cannot take them they go to
    // the user's copy; why is told once per folder and cause, not at every
    // exit. Returns false when neither could be written.
    bool write(const Settings &settings, int currentTheme, MessageSink &messages) const;

    QString programFolderPath() const; // "SetUp.def" in the program folder
    QString userCopyPath() const;      // the user's copy for this folder

private:
    // Why the settings could not be saved in the program folder.
    enum class Problem { None, FolderReadOnly, NotAFile, FileReadOnly, DiskFull, WriteError };

    QString linkProblem() const;
    QString readPath(MessageSink &messages) const;
    Problem saveInProgramFolder(const QByteArray &data, QString *reason) const;
    bool saveInUserCopy(const QByteArray &data, Problem problem, const QString &reason,
                        MessageSink &messages) const;

    QString m_appDir;    // as given: the folder the pupil's paths name
    QString m_folder;    // its canonical path, which the user's copy is keyed by
    QString m_configDir;
    Folder m_kind;
};
