#include "shell/SettingsFile.h"

#include "platform/Messages.h"
#include "shell/ReplaceFile.h"
#include "shell/Settings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

constexpr auto kFileName = "SetUp.def";
constexpr qint64 kPiece = 1 << 20;
// No settings line comes near this; a longer one is dropped whole.
constexpr qsizetype kLongestLine = 1 << 20;

// The program writes ASCII, but an editor may save the file again as UTF-16
// or with a UTF-8 byte-order mark: such a file is read as the text it holds.
// No mark: the bytes are read as they are.
QStringDecoder decoderFor(QByteArrayView start)
{
    if (start.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE);
    if (start.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE);
    if (start.startsWith("\xEF\xBB\xBF"))
        return QStringDecoder(QStringDecoder::Utf8);
    return {};
}

// Reads the whole file a piece at a time, so that a large file costs no more
// memory than a piece and a line is never cut where a piece ends.
bool readWhole(const QString &path, Settings &settings)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    QByteArray pending;
    QStringDecoder decoder;
    bool dropping = false; // inside a line too long to be a setting
    for (QByteArray piece; !(piece = file.read(kPiece)).isEmpty();) {
        if (file.pos() == piece.size())
            decoder = decoderFor(piece);
        if (decoder.isValid()) // keys and values are ASCII: UTF-8 bytes serve
            piece = QString(decoder.decode(piece)).toUtf8();
        pending += piece;
        const qsizetype end = std::max(pending.lastIndexOf('\r'), pending.lastIndexOf('\n'));
        if (end < 0) {
            if (pending.size() > kLongestLine) {
                pending.clear();
                dropping = true;
            }
            continue;
        }
        QByteArrayView lines = QByteArrayView(pending).first(end + 1);
        if (dropping) { // the rest of the long line ends at the first break
            const auto first = std::find_if(lines.begin(), lines.end(), [](char c) { return c == '\r' || c == '\n'; });
            lines = lines.sliced(first - lines.begin() + 1);
            dropping = false;
        }
        settings.readLines(lines);
        pending.remove(0, end + 1);
    }
    if (!dropping)
        settings.readLines(pending);
    settings.clean();
    return true;
}

// The two lines the user's copy begins with: the folder it belongs to, and
// the cause last told about.
struct CopyHeader {
    QString folder;
    int told = -1;
};

QByteArray copyHeader(const QString &folder, int told)
{
    return "Programmappe = " + QFile::encodeName(folder).toPercentEncoding() + "\r\nMelding = "
           + QByteArray::number(told) + "\r\n";
}

CopyHeader readCopyHeader(const QString &path)
{
    CopyHeader header;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return header;
    for (int i = 0; i < 2; ++i) {
        const QByteArray line = file.readLine(64 * 1024).trimmed();
        if (line.startsWith("Programmappe = "))
            header.folder = QFile::decodeName(QByteArray::fromPercentEncoding(line.sliced(15)));
        else if (line.startsWith("Melding = "))
            header.told = line.sliced(10).toInt();
    }
    return header;
}

QString canonicalFolder(const QString &appDir)
{
    const QFileInfo info(appDir);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

SettingsFile::SettingsFile(const QString &appDir, QString configDir, Folder folder)
    : m_appDir(appDir), m_folder(canonicalFolder(appDir)), m_configDir(std::move(configDir)), m_kind(folder)
{
}

QString SettingsFile::defaultConfigDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kvistum";
}

QString SettingsFile::programFolderPath() const { return m_appDir + u'/' + kFileName; }

QString SettingsFile::userCopyPath() const
{
    const QByteArray key = QCryptographicHash::hash(m_folder.toUtf8(), QCryptographicHash::Sha256).toHex();
    return m_configDir + QStringLiteral("/mapper/") + QString::fromLatin1(key.left(32)) + QStringLiteral(".def");
}

// "SetUp.def" as a link is never followed, to a file in the folder (a word
// list read as settings, and overwritten by them at exit) as little as out of
// it: the reason why, or empty when it is no link.
QString SettingsFile::linkProblem() const
{
    const QFileInfo info(programFolderPath());
    if (!info.isSymLink())
        return {};
    const QString resolved = info.canonicalFilePath(); // empty when it points to nothing
    const QString where = resolved.isEmpty()                  ? QStringLiteral("som ikke finnes")
                          : resolved.startsWith(m_folder + u'/') ? QStringLiteral("en annen fil i programmappen")
                                                                 : QStringLiteral("utenfor programmappen");
    return QStringLiteral("SetUp.def i programmappen er en lenke til %1, %2. Innstillingene blir ikke lest "
                          "derfra, og lenken blir erstattet av en vanlig fil når de lagres.")
        .arg(info.symLinkTarget(), where);
}

// The settings are read from the user's copy for this folder while there is
// one and it is newer than "SetUp.def" (the last save could not go to the
// program folder); otherwise from "SetUp.def". Empty when there is nothing to
// read.
QString SettingsFile::readPath(MessageSink &messages) const
{
    const QString link = linkProblem();
    const QFileInfo program(link.isEmpty() ? programFolderPath() : QString());
    const QString copy = userCopyPath();
    // An installed folder's file changes only when the package is upgraded,
    // which must not undo the user's own settings.
    if (readCopyHeader(copy).folder == m_folder
        && (m_kind == Folder::Installed || !program.isFile()
            || QFileInfo(copy).lastModified() >= program.lastModified()))
        return copy;

    if (!link.isEmpty()) {
        messages.information(link);
        return {};
    }
    return program.filePath();
}

void SettingsFile::read(Settings &settings, MessageSink &messages) const
{
    replacing::removeLeftTemporaries(programFolderPath());
    replacing::removeLeftTemporaries(userCopyPath());

    const QString path = readPath(messages);
    if (!path.isEmpty() && !readWhole(path, settings))
        messages.information(QStringLiteral("Kan ikke åpne filen: SetUp.def !"));
}

SettingsFile::Problem SettingsFile::saveInProgramFolder(const QByteArray &data, QString *reason) const
{
    const QString path = programFolderPath();
    const QFileInfo file(path);
    if (!file.isSymLink() && file.exists()) {
        if (!file.isFile()) {
            *reason = file.isDir() ? QStringLiteral("SetUp.def er en mappe, ikke en fil.")
                                   : QStringLiteral("SetUp.def er ikke en vanlig fil.");
            return Problem::NotAFile;
        }
        if (::access(QFile::encodeName(path).constData(), W_OK) != 0) {
            *reason = QStringLiteral("SetUp.def er skrivebeskyttet.");
            return Problem::FileReadOnly;
        }
    }
    switch (const int error = replacing::replaceFile(path, data)) {
    case 0:
        return Problem::None;
    case EACCES:
    case EPERM:
    case EROFS:
        *reason = QStringLiteral("Programmappen er skrivebeskyttet.");
        return Problem::FolderReadOnly;
    case ENOSPC:
    case EDQUOT:
        *reason = QStringLiteral("Disken er full.");
        return Problem::DiskFull;
    default:
        *reason = QStringLiteral("Skrivefeil: ") + QString::fromLocal8Bit(std::strerror(error));
        return Problem::WriteError;
    }
}

bool SettingsFile::saveInUserCopy(const QByteArray &data, Problem problem, const QString &reason,
                                  MessageSink &messages) const
{
    const QString copy = userCopyPath();
    const CopyHeader before = readCopyHeader(copy);
    const bool told = before.folder == m_folder && before.told == int(problem);
    const bool saved = QDir().mkpath(QFileInfo(copy).path())
                       && replacing::replaceFile(copy, copyHeader(m_folder, int(problem)) + data) == 0;
    if (saved && (told || problem == Problem::None))
        return true;
    if (problem == Problem::None) {
        messages.information(QStringLiteral("Kan ikke lagre innstillingene i ") + copy + u'.');
        return false;
    }

    QString text = QStringLiteral("Kan ikke lagre innstillingene i ") + programFolderPath() + QStringLiteral(".\n")
                   + reason;
    if (saved)
        text += QStringLiteral("\nInnstillingene er lagret i %1 i stedet, og leses derfra neste gang.").arg(copy);
    else
        text += QStringLiteral("\nDe kunne heller ikke lagres i %1.").arg(copy);
    messages.information(text);
    return saved;
}

bool SettingsFile::write(const Settings &settings, int currentTheme, MessageSink &messages) const
{
    const QByteArray data = settings.write(currentTheme);
    if (m_kind == Folder::Installed)
        return saveInUserCopy(data, Problem::None, {}, messages);
    QString reason;
    const Problem problem = saveInProgramFolder(data, &reason);
    if (problem == Problem::None) {
        QFile::remove(userCopyPath()); // the program folder holds the settings again
        return true;
    }
    return saveInUserCopy(data, problem, reason, messages);
}
