#include "TextFile.h"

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

// Stateless: the whole file is one piece, so a sequence cut off at its end is
// an error and not something to wait for.
constexpr auto WholeFile = QStringConverter::Flag::Stateless;

QStringDecoder decoderFor(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8: return QStringDecoder(QStringConverter::Utf8, WholeFile);
    case TextEncoding::Utf16LE: return QStringDecoder(QStringConverter::Utf16LE, WholeFile);
    case TextEncoding::Utf16BE: return QStringDecoder(QStringConverter::Utf16BE, WholeFile);
    case TextEncoding::Windows1252: break;
    }
    // Not Latin-1: the Norwegian content uses 0x80-0x9F too (0x80 is the euro sign).
    return QStringDecoder("windows-1252", WholeFile);
}

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

bool isValidUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, WholeFile);
    const QString ignored = utf8.decode(bytes);
    return !utf8.hasError();
}

bool isTextCharacter(QChar c)
{
    const char16_t u = c.unicode();
    if (u == u'\t' || u == u'\r' || u == u'\n')
        return true;
    return u >= 0x20 && !(u >= 0x7F && u <= 0x9F) && u != QChar::ReplacementCharacter;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    forEachLine(QStringView(text), [&lines](QStringView line) { lines.append(line.toString()); });
    return lines;
}

} // namespace

TextFile decodeText(QByteArrayView bytes)
{
    TextFile file;
    qsizetype bomSize = 0;
    file.encoding = encodingOf(bytes, &bomSize);
    const QByteArrayView body = bytes.sliced(bomSize);

    QStringDecoder decoder = decoderFor(file.encoding);
    const QString text = decoder.decode(body);

    file.lines = splitLines(text);
    file.invalidBytes = decoder.hasError()
            || !std::all_of(text.begin(), text.end(), isTextCharacter);
    file.utf8WithoutBom = file.encoding == TextEncoding::Windows1252
            && !isAscii(body) && isValidUtf8(body);
    return file;
}

std::optional<TextFile> readTextFile(const QString &path, QString *error)
{
    const auto fail = [error](const QString &why) -> std::optional<TextFile> {
        if (error)
            *error = why;
        return std::nullopt;
    };

    const QFileInfo info(path);
    if (!info.exists())
        return fail(QStringLiteral("Finner ikke filen : %1").arg(path));
    if (!info.isFile())
        return fail(QStringLiteral("%1 er ikke en fil").arg(path));
    if (info.size() > MaxTextFileSize)
        return fail(QStringLiteral("%1 er større enn 10 MB").arg(path));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Kan ikke åpne filen: %1").arg(path));
    // The file may have grown since it was measured: never read past the limit.
    const QByteArray bytes = file.read(MaxTextFileSize + 1);
    if (bytes.size() > MaxTextFileSize)
        return fail(QStringLiteral("%1 er større enn 10 MB").arg(path));
    if (file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("Kan ikke lese filen: %1").arg(path));

    return decodeText(bytes);
}

std::optional<QStringList> readTextLines(const QString &path, QString *error)
{
    std::optional<TextFile> file = readTextFile(path, error);
    if (!file)
        return std::nullopt;
    return std::move(file->lines);
}

} // namespace content
