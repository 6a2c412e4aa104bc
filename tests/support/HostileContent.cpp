/*
 * Carries out the spoilings that hostile::kinds names. spoil matches the kind by its exact name
 * and gathers the files it touches: the lists and help texts, or every file below Figurer,
 * LydFiler and OrdListe. It then rewrites each file in place, hands out hostile pictures or sounds
 * to the files in turn, or swaps each file for a FIFO. Work stops at the first file that cannot be
 * changed, and spoil returns false, as it does for an unknown kind; files changed before that stay
 * changed.
 */
#include "HostileContent.h"

#include "HostilePictures.h"
#include "WavBytes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <functional>

#include <sys/stat.h>

namespace hostile {

namespace {

// The lists in the folder, and its help texts when `help`.
QStringList textFiles(const QString &folder, bool help = true)
{
    // Only the *.txt files directly in the folder count as lists. The Hjelp folder is read without
    // its subfolders, and a missing Hjelp adds nothing. When `help` is false the iterator is built
    // but never read.
    QStringList files;
    for (const QString &name : QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files))
        files << folder + u'/' + name;
    QDirIterator texts(folder + QStringLiteral("/Hjelp"), QDir::Files);
    while (help && texts.hasNext())
        files << texts.next();
    return files;
}

QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// Reads the whole file first, then truncates it and writes the change. The seek is needed because
// readAll left the position at the old end. A failure after the resize can leave the file empty or
// cut.
bool rewrite(const QString &path, const std::function<QByteArray(const QByteArray &)> &change)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray spoiled = change(file.readAll());
    return file.resize(0) && file.seek(0) && file.write(spoiled) == spoiled.size();
}

// Splits on '\n' alone; trimming then drops the '\r' of CRLF lines, and lines of only blanks are
// left out.
QList<QByteArray> nonEmptyLines(const QByteArray &text)
{
    QList<QByteArray> lines;
    for (const QByteArray &line : text.split('\n'))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    return lines;
}

// Cycles through the lines until it has exactly 200 000 of them, each ended by CRLF. For example,
// 3 lines give 66 667, 66 667 and 66 666 copies. A file without a non-empty line becomes empty.
// The reserve assumes about 40 bytes a line.
QByteArray manyLines(const QByteArray &text)
{
    const QList<QByteArray> lines = nonEmptyLines(text);
    QByteArray out;
    out.reserve(200000 * 40);
    for (int i = 0; i < 200000 && !lines.isEmpty(); ++i)
        out.append(lines[i % lines.size()]).append("\r\n");
    return out;
}

// Because i is incremented in the condition, the 1st, 3rd, 5th, … lines get the prefix, and their
// letters are 'B', 'D', 'F', … (i is 1, 3, 5 when the letter is taken).
QByteArray longLines(const QByteArray &text)
{
    QByteArray out;
    int i = 0;
    for (const QByteArray &line : nonEmptyLines(text))
        out += (i++ % 2 ? QByteArray() : QByteArray(10000, char('A' + i % 26))) + line + "\r\n";
    return out;
}

// The fixed seed gives the same 5 MiB every run. The size divides by 4, so filling whole 32-bit
// words covers every byte.
QByteArray randomBytes()
{
    QByteArray bytes(5 * 1024 * 1024, '\0');
    QRandomGenerator random(5);
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    return bytes;
}

// Five pictures, which replaceEach deals out in turn to the files under Figurer.
QList<QByteArray> hostilePictures()
{
    return {testpictures::blackPng(20000, 20000, 32, 10), testpictures::blackPng(20000, 20000, 1, 20000),
            testpictures::blackPng(5000, 5000, 8, 5000), testpictures::lyingJpeg(30000, 30000),
            testpictures::entityExpansionSvg()};
}

// Each file is removed and a FIFO with mode 0600 is made under the same name. Nothing opens the
// FIFOs here, so this cannot block.
bool replaceByFifos(const QStringList &files)
{
    return std::all_of(files.begin(), files.end(), [](const QString &path) {
        return QFile::remove(path) && mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    });
}

QList<QByteArray> lyingSounds()
{
    using namespace testwav;
    const QByteArray second(44100, '\0');
    return {
        riff(fmt(22050) + chunk("data", QByteArray(2000, 0), 0xFFFFFFF0)), // 4 GB declared
        riff(fmt(22050, 0) + chunk("data", second)),                       // no channels
        riff(chunk("data", second) + fmt(22050)),                          // data before format
        riff(fmt(22050) + chunk("LIST", {}, 0x7FFFFFF0) + chunk("data", second)), // a chunk past the end
        riff(fmt(0x7FFFFFFF, 1, 8) + chunk("data", second)),               // a rate no device has
        "RIFF" + le32(0xFFFFFFFF) + "WAVE",                                // a header and nothing
    };
}

// The counter runs on across files, so the contents cycle: with the five pictures, the sixth file
// gets the first picture again. What a file held before is ignored.
bool replaceEach(const QStringList &files, const QList<QByteArray> &contents)
{
    int i = 0;
    for (const QString &path : files)
        if (!rewrite(path, [&](const QByteArray &) { return contents[i++ % contents.size()]; }))
            return false;
    return true;
}

} // namespace

// The same eight strings spoil compares against.
QStringList kinds()
{
    return {QStringLiteral("many-lines"), QStringLiteral("long-lines"), QStringLiteral("huge-line"),
            QStringLiteral("line-breaks"), QStringLiteral("random-bytes"), QStringLiteral("pictures"),
            QStringLiteral("sounds"), QStringLiteral("fifos")};
}

// `each` applies one change to every file and stops at the first that rewrite cannot change.
bool spoil(const QString &folder, const QString &kind)
{
    const auto each = [](const QStringList &files, const std::function<QByteArray(const QByteArray &)> &change) {
        return std::all_of(files.begin(), files.end(), [&](const QString &f) { return rewrite(f, change); });
    };
    if (kind == QLatin1String("many-lines"))
        return each(textFiles(folder, false), manyLines); // a long help text: tst_exerciseframe
    if (kind == QLatin1String("long-lines"))
        return each(textFiles(folder), longLines);
    // 5 << 20 is 5 242 880 'A' bytes with no line break.
    if (kind == QLatin1String("huge-line"))
        return each(textFiles(folder, false), [](const QByteArray &) { return QByteArray(5 << 20, 'A'); });
    // 10 << 20 is 10 485 760 bare '\n' bytes.
    if (kind == QLatin1String("line-breaks"))
        return each(textFiles(folder, false), [](const QByteArray &) { return QByteArray(10 << 20, '\n'); });
    // The random bytes are made once, and every list and help text gets the same ones.
    if (kind == QLatin1String("random-bytes")) {
        const QByteArray bytes = randomBytes();
        return each(textFiles(folder), [&](const QByteArray &) { return bytes; });
    }
    if (kind == QLatin1String("pictures"))
        return replaceEach(filesUnder(folder + QStringLiteral("/Figurer")), hostilePictures());
    if (kind == QLatin1String("sounds"))
        return replaceEach(filesUnder(folder + QStringLiteral("/LydFiler")) + filesUnder(folder + QStringLiteral("/OrdListe")),
                           lyingSounds());
    if (kind == QLatin1String("fifos"))
        return replaceByFifos(textFiles(folder) + filesUnder(folder + QStringLiteral("/Figurer"))
                              + filesUnder(folder + QStringLiteral("/LydFiler"))
                              + filesUnder(folder + QStringLiteral("/OrdListe")));
    // An unknown kind touches no file.
    return false;
}

} // namespace hostile
