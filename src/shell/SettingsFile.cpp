#include "shell/SettingsFile.h"

#include "platform/Messages.h"
#include "shell/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

constexpr auto kFileName = "SetUp.def";
constexpr qint64 kMaxSize = 1 << 20; // far above 30 short lines; guards against a stray huge file

bool writeAtomically(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}

} // namespace

SettingsFile::SettingsFile(QString appDir, QString configDir)
    : m_appDir(std::move(appDir)), m_configDir(std::move(configDir))
{
}

QString SettingsFile::defaultConfigDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kvistum";
}

QString SettingsFile::programFolderPath() const { return m_appDir + '/' + kFileName; }
QString SettingsFile::configPath() const { return m_configDir + '/' + kFileName; }

void SettingsFile::read(Settings &settings, MessageSink &messages) const
{
    // The configuration folder's copy exists only when the program folder
    // could not be written; it wins while it is the newer of the two.
    const QFileInfo program(programFolderPath()), config(configPath());
    QString path = program.filePath();
    if (config.isFile() && (!program.isFile() || config.lastModified() > program.lastModified()))
        path = config.filePath();

    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        messages.information(QStringLiteral("Kan ikke åpne filen: SetUp.def !"));
        return;
    }
    settings.read(file.read(kMaxSize));
}

bool SettingsFile::write(const Settings &settings, int currentTheme, MessageSink &messages) const
{
    const QByteArray data = settings.write(currentTheme);
    if (writeAtomically(programFolderPath(), data)) {
        QFile::remove(configPath()); // the program folder holds the settings again
        return true;
    }

    if (QDir().mkpath(m_configDir) && writeAtomically(configPath(), data)) {
        messages.information(QStringLiteral("Programmappen er skrivebeskyttet. Innstillingene er lagret i ")
                             + configPath());
        return true;
    }
    messages.information(QStringLiteral("Kan ikke lagre innstillingene i ") + programFolderPath());
    return false;
}
