#pragma once

#include <QString>

class MessageSink;
struct Settings;

// Where "SetUp.def" lives and how it is read and written. It belongs in the
// program folder; when that folder is read-only (a shared school install) the
// settings go to the user's configuration folder instead and are read back
// from there.
class SettingsFile {
public:
    // `configDir`: the user's configuration folder for the program
    // (XDG_CONFIG_HOME/kvistum by default).
    explicit SettingsFile(QString appDir, QString configDir = defaultConfigDir());

    static QString defaultConfigDir();

    // Fills `settings` from the file. A missing file gives the message
    // "Kan ikke åpne filen: SetUp.def !" and leaves the defaults.
    void read(Settings &settings, MessageSink &messages) const;

    // Writes all settings atomically (temporary file, then rename), so a crash
    // or a full disk never leaves half a file. Returns false when neither the
    // program folder nor the configuration folder could be written.
    bool write(const Settings &settings, int currentTheme, MessageSink &messages) const;

    QString programFolderPath() const;
    QString configPath() const;

private:
    QString m_appDir;
    QString m_configDir;
};
