#include "app/MakeSounds.h"

#include "content/ContentCheck.h"
#include "content/Counted.h"
#include "platform/WavHeader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The voice of the default content (tools/build-content.sh).
const QStringList VoiceOptions = {"-v", "nb", "-s", "150"};

// One line of a manifest the content build reads too: its blank-separated fields.
QList<QStringList> manifestLines(const QString &resource)
{
    QList<QStringList> lines;
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith(u'#'))
            lines.append(trimmed.split(blanks));
    }
    return lines;
}

struct LetterVoice {
    QString name;  // what spelling by letter names says
    QString sound; // what sounding out says
    QString amplitude;
};

// What each sound says, from the manifests the default content is spoken from.
class Speech {
public:
    Speech()
    {
        // letter  file  name  sound  [amplitude]
        for (const QStringList &f : manifestLines(QStringLiteral(":/voices/letters.txt")))
            if (f.size() >= 4)
                m_letters.insert(f[0], {f[2], f[3], f.value(4, QStringLiteral("100"))});
        // code  text to speak (may hold blanks)
        for (const QStringList &f : manifestLines(QStringLiteral(":/voices/pronunciation.txt")))
            if (f.size() >= 2)
                m_words.insert(f[0], f.mid(1).join(u' '));
    }

    // The text for espeak-ng and its amplitude; an empty text when the sound
    // says nothing this program knows how to speak.
    std::pair<QString, QString> of(const content::MissingSound &sound) const
    {
        using content::MissingSound;
        if (sound.kind == MissingSound::Word) {
            if (m_words.contains(sound.code))
                return {m_words.value(sound.code), QStringLiteral("100")};
            static const QRegularExpression punctuation(QStringLiteral("[^\\p{L}\\p{N}\\- ]"));
            return {sound.text.toLower().remove(punctuation).trimmed(), QStringLiteral("100")};
        }
        const LetterVoice letter = m_letters.value(sound.text.toUpper());
        if (sound.kind == MissingSound::LetterName)
            return {letter.name, QStringLiteral("100")};
        return {letter.sound, letter.amplitude};
    }

private:
    QHash<QString, LetterVoice> m_letters;
    QHash<QString, QString> m_words;
};

// Whether `folder` (made already) lies in `appDir` once every link is followed.
bool inside(const QString &folder, const QString &appDir)
{
    const QString root = QFileInfo(appDir).canonicalFilePath();
    const QString here = QFileInfo(folder).canonicalFilePath();
    return !root.isEmpty() && (here == root || here.startsWith(root + u'/'));
}

// Moves `from` to `to` only where no name is: not over a file, and not
// through a link, even one that leads nowhere. Never copies. 0 or an errno.
int moveWhereNothingIs(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without that rename (NFS): a hard link too is made only
    // where no name is, and is never followed.
    if (::link(source.constData(), target.constData()) != 0)
        return errno;
    ::unlink(source.constData());
    return 0;
}

bool diskFull(const QString &folder)
{
    const QStorageInfo disk(folder);
    return disk.isValid() && disk.bytesAvailable() < (1 << 20);
}

const QString DiskFull = QStringLiteral("disken er full");

// What espeak-ng said, in Norwegian. It says it in English, and a WAV file it
// could not write is no error to it at all (it ends with status 0), so the
// file itself is what tells.
QString espeakFailure(const QProcess &process, const QByteArray &said, const QString &folder)
{
    if (diskFull(folder))
        return DiskFull;
    if (process.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("espeak-ng stoppet uventet");
    if (said.contains("voice does not exist") || said.contains("Failed to read voice"))
        return QStringLiteral("espeak-ng har ikke den norske stemmen (nb)");
    if (said.contains("Can't write") || said.contains("No space left"))
        return QStringLiteral("espeak-ng kan ikke skrive lydfilen");
    if (process.exitCode() != 0)
        return QStringLiteral("espeak-ng laget ingen lyd (avsluttet med kode %1)").arg(process.exitCode());
    return QStringLiteral("espeak-ng laget ingen lyd");
}

// Speaks `text` into `path`, a file in the folder `appDir` that is not there.
// espeak-ng writes into a folder of its own beside the file (made anew,
// open to this user alone), and the sound is moved into place only where
// no name is: a link planted in the folder is never written through, and
// nothing is ever written outside `appDir`. The text goes on standard
// input, so a word never reads as an option.
QString speak(const QString &espeak, const QString &text, const QString &amplitude, const QString &path,
              const QString &appDir)
{
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder))
        return diskFull(appDir) ? DiskFull : QStringLiteral("kan ikke lage mappen");
    if (!inside(folder, appDir))
        return QStringLiteral("mappen er en lenke ut av %1; der skrives ingenting").arg(appDir);
    const QTemporaryDir work(folder + QStringLiteral("/.kvistum-lyd-XXXXXX"));
    if (!work.isValid())
        return diskFull(folder) ? DiskFull : QStringLiteral("kan ikke skrive i mappen");
    const QString made = work.filePath(QStringLiteral("lyd.wav"));

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(espeak, VoiceOptions + QStringList{"-a", amplitude, "--stdin", "-w", made});
    if (!process.waitForStarted())
        return QStringLiteral("espeak-ng starter ikke");
    process.write(text.toUtf8());
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return QStringLiteral("espeak-ng svarte ikke på ett minutt");
    }
    const QByteArray said = process.readAll();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0
        || !wav::checkFile(made).ok()) // cut short on a full disk
        return espeakFailure(process, said, folder);

    switch (moveWhereNothingIs(made, path)) {
    case 0:
        return {};
    case EEXIST:
        return QFileInfo(path).isSymLink() ? QStringLiteral("der ligger en lenke; den blir ikke skrevet gjennom")
                                           : QStringLiteral("der ligger allerede en fil");
    case ENOSPC:
        return DiskFull;
    default:
        return QStringLiteral("kan ikke skrive filen");
    }
}

QString shown(const QString &appDir, const QString &path)
{
    return QDir(appDir).relativeFilePath(path);
}

} // namespace

QString findEspeak()
{
    return QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
}

int makeSounds(const QString &appDir, const QString &espeak, QTextStream &out)
{
    const QList<content::MissingSound> missing =
        content::checkContent(appDir, content::MissingSoundList::Fill).missingSounds;
    if (missing.isEmpty()) {
        out << "Ingen lyder mangler i " << appDir << ".\n";
        return 0;
    }
    if (espeak.isEmpty()) {
        out << "espeak-ng er ikke installert, så lydene kan ikke lages (sudo apt install espeak-ng); "
            << content::counted(missing.size(), QStringLiteral("lyd"), QStringLiteral("lyder")) << " mangler.\n";
        return 1;
    }

    const Speech speech;
    int made = 0;
    for (const content::MissingSound &sound : missing) {
        const QString name = shown(appDir, sound.path);
        const auto [text, amplitude] = speech.of(sound);
        const QString failure = text.isEmpty()
                                    ? QStringLiteral("vet ikke hva lyden skal si")
                                    : speak(espeak, text, amplitude, sound.path, appDir);
        if (failure.isEmpty()) {
            out << "Laget " << name;
            if (sound.kind == content::MissingSound::Word)
                out << " («" << text << "»)";
            out << '\n';
            ++made;
        } else {
            out << "Kunne ikke lage " << name << ": " << failure << '\n';
        }
    }
    const qsizetype left = content::checkContent(appDir, content::MissingSoundList::Fill).missingSounds.size();
    out << content::counted(made, QStringLiteral("lyd"), QStringLiteral("lyder")) << " laget";
    if (left)
        out << ", " << left << " mangler fortsatt.\n";
    else
        out << "; ingen lyder mangler nå.\n";
    return left ? 1 : 0;
}
