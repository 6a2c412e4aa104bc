#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

namespace content {

// How a text file's bytes were turned into text.
enum class TextEncoding {
    Windows1252, // no byte-order mark: the Windows code page of the content
    Utf8,        // UTF-8 byte-order mark
    Utf16LE,     // UTF-16 little-endian byte-order mark
    Utf16BE,     // UTF-16 big-endian byte-order mark
};

// A text file read whole, as lines, plus what the content check needs to know
// about its encoding.
struct TextFile {
    QStringList lines;
    TextEncoding encoding = TextEncoding::Windows1252;

    // No byte-order mark, yet the non-ASCII bytes form valid UTF-8: the file was
    // almost certainly saved as UTF-8 by mistake. It is still read as
    // Windows-1252, as every list without a mark is, so the letters look wrong
    // ("blÃ¥") until the file is saved again in the right encoding.
    bool utf8WithoutBom = false;

    // Bytes that are not text in the encoding used: malformed UTF-8 or UTF-16,
    // or control characters other than tab, CR and LF (a binary file).
    bool invalidBytes = false;

    // What the limits below left out: lines past the last one kept, and
    // lines kept only as far as the longest a line may be.
    qsizetype linesLeftOut = 0;
    qsizetype linesCut = 0;
};

// Files larger than this are refused: no list or help text comes near it.
inline constexpr qint64 MaxTextFileSize = 10 * 1024 * 1024;

// What is kept of a list. No window uses a line near this long or a list
// near this long, and a file within the size limit could otherwise cost
// hundreds of megabytes: 10 MB of bare line breaks are ten million strings,
// and one 5 MB line is copied whole at every step that takes it apart.
struct LineLimits {
    qsizetype lines = -1;      // -1: all
    qsizetype lineLength = -1; // characters; -1: whole lines
};
inline constexpr LineLimits ListLimits{50000, 16384};

// The one rule for where lines end, in every text the program reads: at CRLF,
// LF or a lone CR (as the Windows string lists did); a break at the very end
// adds no empty last line. Calls `line` with each line, without its break.
template <typename View, typename Line>
void forEachLine(View text, Line &&line)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        line(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        line(text.sliced(start));
}

// Splits decoded bytes into lines by that rule, keeping what the limits allow.
TextFile decodeText(QByteArrayView bytes, LineLimits limits = {});

// Reads a list: a regular file of at most MaxTextFileSize bytes, within
// ListLimits. Returns nullopt when the file is missing, is not a regular file
// (a folder, a FIFO, a device), cannot be read, or is too large; *error then
// says why, in Norwegian, with the path. Never waits for a writer.
std::optional<TextFile> readTextFile(const QString &path, QString *error = nullptr);

// The lines of the first `maxBytes` bytes of a regular file of any size, for
// a text that is only shown (the last line may be cut where the bytes stop);
// *cut says whether the file holds more.
std::optional<QStringList> readTextStart(const QString &path, qint64 maxBytes, bool *cut, QString *error = nullptr);

// The lines alone: the form every window uses.
std::optional<QStringList> readTextLines(const QString &path, QString *error = nullptr);

} // namespace content
