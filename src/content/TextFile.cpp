#include "TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStringDecoder>

#include <algorithm>

namespace content {

namespace {

struct Bom {
    QByteArrayView bytes;
    TextEncoding encoding;
};

TextEncoding encodingOf(QByteArrayView bytes, qsizetype *bomSize)
{
    static const Bom boms[] = {
        {"\xEF\xBB\xBF", TextEncoding::Utf8},
        {"\xFF\xFE", TextEncoding::Utf16LE},
        {"\xFE\xFF", TextEncoding::Utf16BE},
    };
    for (const Bom &bom : boms) {
        if (bytes.startsWith(bom.bytes)) {
            *bomSize = bom.bytes.size();
            return bom.encoding;
        }
    }
    *bomSize = 0;
    return TextEncoding::Windows1252;
}

// Stateless: what is decoded (a line, or a whole UTF-16 text) is one piece,
// so a sequence cut off at its end is an error and not something to wait for.
constexpr auto OnePiece = QStringConverter::Flag::Stateless;

QStringDecoder decoderFor(TextEncoding encoding, QStringConverter::Flags flags = {})
{
    flags |= OnePiece;
    switch (encoding) {
    case TextEncoding::Utf8: return QStringDecoder(QStringConverter::Utf8, flags);
    case TextEncoding::Utf16LE: return QStringDecoder(QStringConverter::Utf16LE, flags);
    case TextEncoding::Utf16BE: return QStringDecoder(QStringConverter::Utf16BE, flags);
    case TextEncoding::Windows1252: break;
    }
    // Not Latin-1: the Norwegian content uses 0x80-0x9F too (0x80 is the euro sign).
    return QStringDecoder("windows-1252", flags);
}

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

bool isTextCharacter(QChar c)
{
    const char16_t u = c.unicode();
    if (u == u'\t' || u == u'\r' || u == u'\n')
        return true;
    return u >= 0x20 && !(u >= 0x7F && u <= 0x9F) && u != QChar::ReplacementCharacter;
}

} // namespace

TextFile decodeText(QByteArrayView bytes)
{
    TextFile file;
    qsizetype bomSize = 0;
    file.encoding = encodingOf(bytes, &bomSize);
    const QByteArrayView body = bytes.sliced(bomSize);

    QStringDecoder first = decoderFor(file.encoding);
    bool textOnly = true;
    const auto add = [&](QString line) {
        textOnly = textOnly && std::all_of(line.cbegin(), line.cend(), isTextCharacter);
        file.lines.append(std::move(line));
    };
    if (file.encoding == TextEncoding::Utf16LE || file.encoding == TextEncoding::Utf16BE) {
        // Rare in the content: decoded whole, then split.
        const QString text = first.decode(body);
        file.lines.reserve(text.count(u'\n') + text.count(u'\r') + 1);
        forEachLine(QStringView(text), [&](QStringView line) { add(line.toString()); });
        file.invalidBytes = first.hasError() || !textOnly;
        return file;
    }

    // In Windows-1252 and UTF-8 a line break is the same byte as in ASCII and
    // never part of another character, so each line is decoded on its own:
    // only one line's text is made besides the lines, not the whole text as
    // well. A byte-order mark is dropped only at the start of the text, as
    // when it is decoded whole; at the start of a later line it is kept.
    //
    // Counted first, so that the list is made once at its size: for a list of
    // 200 000 lines, growing it costs more than the lines themselves.
    qsizetype count = 0;
    forEachLine(body, [&count](QByteArrayView) { ++count; });
    file.lines.reserve(count);
    QStringDecoder later = decoderFor(file.encoding, QStringConverter::Flag::ConvertInitialBom);
    forEachLine(body, [&](QByteArrayView bytes) { add((file.lines.isEmpty() ? first : later).decode(bytes)); });
    file.invalidBytes = first.hasError() || later.hasError() || !textOnly;
    file.utf8WithoutBom = file.encoding == TextEncoding::Windows1252 && !isAscii(body) && body.isValidUtf8();
    return file;
}

namespace {

// The bytes of a regular file: all of them, refusing a file of more than
// MaxTextFileSize, or (`start`) its first `limit` bytes, whatever its size.
std::optional<QByteArray> readBytes(const QString &path, qint64 limit, bool start, QString *error)
{
    const auto fail = [error](const QString &why) -> std::optional<QByteArray> {
        if (error)
            *error = why;
        return std::nullopt;
    };

    const QFileInfo info(path);
    if (!info.exists())
        return fail(QStringLiteral("Finner ikke filen : %1").arg(path));
    if (!info.isFile())
        return fail(QStringLiteral("%1 er ikke en fil").arg(path));
    if (!start && info.size() > limit)
        return fail(QStringLiteral("%1 er større enn 10 MB").arg(path));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Kan ikke åpne filen: %1").arg(path));
    // The file may have grown since it was measured: never read past the limit.
    const QByteArray bytes = file.read(start ? limit : limit + 1);
    if (bytes.size() > limit)
        return fail(QStringLiteral("%1 er større enn 10 MB").arg(path));
    if (file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("Kan ikke lese filen: %1").arg(path));
    return bytes;
}

} // namespace

std::optional<TextFile> readTextFile(const QString &path, QString *error)
{
    const std::optional<QByteArray> bytes = readBytes(path, MaxTextFileSize, false, error);
    if (!bytes)
        return std::nullopt;
    return decodeText(*bytes);
}

std::optional<QStringList> readTextStart(const QString &path, qint64 maxBytes, bool *cut, QString *error)
{
    const std::optional<QByteArray> bytes = readBytes(path, maxBytes, true, error);
    if (!bytes)
        return std::nullopt;
    *cut = bytes->size() == maxBytes && QFileInfo(path).size() > maxBytes;
    return decodeText(*bytes).lines;
}

namespace {

// A fingerprint of a file's bytes, taken a piece at a time, so that checking
// a 10 MB file costs no more memory than one piece.
constexpr qsizetype PieceSize = 64 * 1024;

size_t addPiece(size_t sum, QByteArrayView piece)
{
    return sum * 1000003u ^ qHash(piece, size_t(0x4b7673)); // any fixed seed
}

size_t fingerprintOf(QByteArrayView bytes)
{
    size_t sum = 0;
    for (qsizetype at = 0; at < bytes.size(); at += PieceSize)
        sum = addPiece(sum, bytes.sliced(at, std::min(PieceSize, bytes.size() - at)));
    return sum;
}

// The fingerprint of the file as it is now, if it is still a regular file (a
// pipe put in its place would never end), can be read and holds `size` bytes.
std::optional<size_t> fingerprintOf(const QString &path, qint64 size)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() != size)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    char piece[PieceSize];
    size_t sum = 0;
    qint64 total = 0;
    for (;;) {
        const qint64 got = file.read(piece, PieceSize);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        total += got;
        if (total > size)
            return std::nullopt;
        sum = addPiece(sum, QByteArrayView(piece, got));
    }
    if (total != size)
        return std::nullopt;
    return sum;
}

// The lines of the lists read last, with their files' size and fingerprint,
// up to a bound on their memory, the least recently read dropped first: every
// ordinary list fits many times over, and a 10 MB list of 200 000 lines
// (about 31 MB) once. A file is read again to see whether
// it changed, but not decoded or split again: the bytes are the only sure
// sign, where times are too coarse to tell two saves apart.
class KeptLines
{
public:
    static constexpr qint64 MaxCost = 32 * 1024 * 1024;

    std::optional<QStringList> find(const QString &path)
    {
        const QMutexLocker lock(&m_mutex);
        const auto kept = m_kept.find(path);
        if (kept == m_kept.end())
            return std::nullopt;
        if (fingerprintOf(path, kept->size) != kept->fingerprint) {
            drop(kept);
            return std::nullopt;
        }
        kept->lastUse = ++m_uses;
        return kept->lines;
    }

    void keep(const QString &path, QByteArrayView bytes, const QStringList &lines)
    {
        // The text in UTF-16, and a string and a list entry per line.
        const qint64 cost = 2 * bytes.size() + 56 * lines.size();
        const QMutexLocker lock(&m_mutex);
        if (const auto old = m_kept.find(path); old != m_kept.end()) // kept by another thread meanwhile
            drop(old);
        if (cost > MaxCost)
            return;
        while (m_cost + cost > MaxCost)
            drop(std::min_element(m_kept.begin(), m_kept.end(),
                                  [](const Entry &a, const Entry &b) { return a.lastUse < b.lastUse; }));
        m_kept.insert(path, {bytes.size(), fingerprintOf(bytes), lines, cost, ++m_uses});
        m_cost += cost;
    }

private:
    struct Entry {
        qint64 size = 0;
        size_t fingerprint = 0;
        QStringList lines;
        qint64 cost = 0;
        quint64 lastUse = 0;
    };

    void drop(QHash<QString, Entry>::iterator kept)
    {
        m_cost -= kept->cost;
        m_kept.erase(kept);
    }

    QMutex m_mutex;
    QHash<QString, Entry> m_kept;
    qint64 m_cost = 0;
    quint64 m_uses = 0;
};

KeptLines &keptLines()
{
    static KeptLines kept;
    return kept;
}

} // namespace

std::optional<QStringList> readTextLines(const QString &path, QString *error)
{
    if (std::optional<QStringList> lines = keptLines().find(path))
        return lines;
    const std::optional<QByteArray> bytes = readBytes(path, MaxTextFileSize, false, error);
    if (!bytes)
        return std::nullopt;
    QStringList lines = decodeText(*bytes).lines;
    keptLines().keep(path, *bytes, lines);
    return lines;
}

} // namespace content
