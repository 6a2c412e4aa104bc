#include "app/MakeSounds.h"

#include "content/ContentCheck.h"
#include "content/Counted.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextStream>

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

// Speaks `text` into `path` through a file beside it, renamed only when no
// file has appeared there meanwhile. The text goes on standard input, so a
// word never reads as an option.
QString speak(const QString &espeak, const QString &text, const QString &amplitude,
              const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return QStringLiteral("kan ikke lage mappen");
    const QString part = path + QStringLiteral(".part");
    QProcess process;
    process.start(espeak, VoiceOptions + QStringList{"-a", amplitude, "--stdin", "-w", part});
    if (!process.waitForStarted())
        return QStringLiteral("espeak-ng starter ikke");
    process.write(text.toUtf8());
    process.closeWriteChannel();
    process.waitForFinished(60000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0
        || QFileInfo(part).size() <= 44) {
        QFile::remove(part);
        const QString reason = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        return reason.isEmpty() ? QStringLiteral("espeak-ng laget ingen lyd") : reason;
    }
    if (!QFile::rename(part, path)) { // never over a file that is there
        QFile::remove(part);
        return QStringLiteral("kan ikke skrive filen");
    }
    return {};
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
                                    : speak(espeak, text, amplitude, sound.path);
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
