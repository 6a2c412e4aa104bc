#include "TextFile.h"

#include "platform/RegularFile.h"

#include <QFile>
#include <QFileInfo>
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

TextFile decodeText(QByteArrayView bytes, LineLimits limits)
{
    TextFile file;
    qsizetype bomSize = 0;
    file.encoding = encodingOf(bytes, &bomSize);
    const QByteArrayView body = bytes.sliced(bomSize);
    const auto kept = [&] { return limits.lines < 0 || file.lines.size() < limits.lines; };
    const auto longer = [&](qsizetype size) { return limits.lineLength >= 0 && size > limits.lineLength; };

    QStringDecoder first = decoderFor(file.encoding);
    bool textOnly = true;
    const auto add = [&](QString line) {
        textOnly = textOnly && std::all_of(line.cbegin(), line.cend(), isTextCharacter);
        file.lines.append(std::move(line));
    };
    if (file.encoding == TextEncoding::Utf16LE || file.encoding == TextEncoding::Utf16BE) {
        // Rare in the content: decoded whole, then split.
        const QString text = first.decode(body);
        forEachLine(QStringView(text), [&](QStringView line) {
            if (!kept()) {
                ++file.linesLeftOut;
                return;
            }
            if (longer(line.size())) {
                ++file.linesCut;
                line = line.first(limits.lineLength);
            }
            add(line.toString());
        });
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
    file.lines.reserve(limits.lines < 0 ? count : std::min(count, limits.lines));
    QStringDecoder later = decoderFor(file.encoding, QStringConverter::Flag::ConvertInitialBom);
    forEachLine(body, [&](QByteArrayView bytes) {
        if (!kept()) {
            ++file.linesLeftOut;
            return;
        }
        // A character takes at least a byte: the first lineLength bytes hold
        // at most that many, cut back to the start of a UTF-8 sequence.
        if (longer(bytes.size())) {
            ++file.linesCut;
            qsizetype end = limits.lineLength;
            while (file.encoding == TextEncoding::Utf8 && end > 0 && (uchar(bytes[end]) & 0xC0) == 0x80)
                --end;
            bytes = bytes.first(end);
        }
        add((file.lines.isEmpty() ? first : later).decode(bytes));
    });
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

    QFile file;
    switch (files::openRegular(file, path)) {
    case files::Opened::Ok:
        break;
    case files::Opened::Missing:
        return fail(QStringLiteral("Finner ikke filen : %1").arg(path));
    case files::Opened::NotRegular:
        return fail(QStringLiteral("%1 er ikke en vanlig fil").arg(path));
    case files::Opened::Unreadable:
        return fail(QStringLiteral("Kan ikke åpne filen: %1").arg(path));
    }
    if (!start && file.size() > limit)
        return fail(QStringLiteral("%1 er større enn 10 MB").arg(path));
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
    return decodeText(*bytes, ListLimits);
}

std::optional<QStringList> readTextStart(const QString &path, qint64 maxBytes, bool *cut, QString *error)
{
    const std::optional<QByteArray> bytes = readBytes(path, maxBytes, true, error);
    if (!bytes)
        return std::nullopt;
    *cut = bytes->size() == maxBytes && QFileInfo(path).size() > maxBytes;
    return decodeText(*bytes).lines;
}

std::optional<QStringList> readTextLines(const QString &path, QString *error)
{
    std::optional<TextFile> file = readTextFile(path, error);
    if (!file)
        return std::nullopt;
    return std::move(file->lines);
}

} // namespace content
