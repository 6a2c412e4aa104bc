/*
 * Checks a WAV file against its own size and rebuilds its sound as a minimal RIFF/WAVE buffer in
 * memory. `read` walks the chunks from byte 12, keeping the format chunk, any fact chunk and where
 * the data chunk lies. It then checks channels, rate, length and size before it reads the data.
 * Only after every check passes is the data read, and `chunk` wraps format, fact and data into a
 * new file with no other chunks.
 */
#include "platform/WavFile.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>

namespace {

// More than any minute of sound the program plays (stereo, 96 kHz, 32 bits
// is 46 MB): a larger data chunk is refused before it is read.
constexpr qint64 kLargestData = 64 * 1024 * 1024;
// Format chunks are 16 to 40 bytes, a fact chunk 4.
constexpr qint64 kLargestSmallChunk = 1024;

quint32 le32(const char *p) { return qFromLittleEndian<quint32>(p); }
quint16 le16(const char *p) { return qFromLittleEndian<quint16>(p); }

// Builds one RIFF chunk: the four-byte id, the body's size in little-endian, the body and, for an
// odd size, a pad byte that the size does not count.
QByteArray chunk(const char *id, const QByteArray &body)
{
    QByteArray out(id, 4);
    char size[4];
    qToLittleEndian<quint32>(quint32(body.size()), size);
    out.append(size, 4).append(body);
    if (body.size() % 2)
        out.append('\0'); // chunks start on even offsets
    return out;
}

// Formats whose frames all have the size of the block: their length follows
// from the data's size alone.
bool framesAreBlocks(int format)
{
    return format == 1 || format == 3 || format == 6 || format == 7 || format == 0xFFFE;
}

} // namespace

std::optional<WavFile> WavFile::read(QIODevice &file, QString *error)
{
    // Sets *error and returns no file; `error` is dereferenced unconditionally, so callers must
    // pass a non-null pointer.
    const auto fail = [error](const QString &why) -> std::optional<WavFile> {
        *error = why;
        return std::nullopt;
    };
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return fail(QStringLiteral("Filen er ikke en WAV-fil."));

    QByteArray fmt, fact;
    qint64 dataAt = -1, dataSize = 0;
    const qint64 end = file.size();
    // The walk stops once both a format and a data chunk are found, so chunks after them, a fact
    // chunk included, are not read.
    for (qint64 at = 12; at + 8 <= end && (fmt.isEmpty() || dataAt < 0);) {
        if (!file.seek(at))
            break;
        const QByteArray head = file.read(8);
        if (head.size() < 8)
            break;
        const qint64 declared = le32(head.constData() + 4);
        const qint64 body = std::min(declared, end - at - 8); // never more than the file holds
        const QByteArray id = head.left(4);
        if (id == "fmt " && body <= kLargestSmallChunk)
            fmt = file.read(body);
        else if (id == "fact" && body <= kLargestSmallChunk)
            fact = file.read(body);
        else if (id == "data") {
            dataAt = at + 8;
            dataSize = body;
        }
        // The next chunk follows the declared size, not the clamped one, plus a pad byte for odd
        // sizes; a size past the file's end ends the walk.
        at += 8 + declared + (declared % 2);
    }
    if (fmt.size() < 16)
        return fail(QStringLiteral("WAV-filen har ingen gyldig formatbeskrivelse."));
    if (dataAt < 0 || dataSize <= 0)
        return fail(QStringLiteral("WAV-filen har ingen lyd."));

    WavFile wav;
    wav.format = le16(fmt.constData());
    wav.channels = le16(fmt.constData() + 2);
    wav.rate = int(le32(fmt.constData() + 4));
    const qint64 bytesPerSecond = le32(fmt.constData() + 8);
    const int blockAlign = le16(fmt.constData() + 12);
    if (wav.channels < 1 || wav.channels > 8 || blockAlign == 0
        || (!framesAreBlocks(wav.format) && bytesPerSecond == 0))
        return fail(QStringLiteral("WAV-filens formatbeskrivelse er skadet."));
    if (wav.rate < LowestRate || wav.rate > HighestRate)
        return fail(QStringLiteral("Samplingsfrekvensen er %1 Hz; den må være mellom %2 og %3 Hz.")
                        .arg(wav.rate).arg(LowestRate).arg(HighestRate));
    // Block formats count whole frames: 88200 data bytes with a block of 4 at 44100 Hz give 22050
    // frames, 0.5 s; other formats divide by the byte rate, which was checked to be non-zero
    // above.
    wav.seconds = framesAreBlocks(wav.format) ? double(dataSize / blockAlign) / wav.rate
                                              : double(dataSize) / double(bytesPerSecond);
    if (dataSize > kLargestData)
        return fail(QStringLiteral("WAV-filen er for stor."));
    if (wav.seconds > LongestSeconds)
        return fail(QStringLiteral("Lyden varer %1 sekunder; den kan vare høyst ett minutt.")
                        .arg(qRound(wav.seconds)));

    if (!file.seek(dataAt))
        return fail(QStringLiteral("Kan ikke lese filen."));
    const QByteArray data = file.read(dataSize);
    if (data.size() != dataSize)
        return fail(QStringLiteral("Kan ikke lese filen."));

    QByteArray body = "WAVE" + chunk("fmt ", fmt);
    if (!fact.isEmpty())
        body += chunk("fact", fact);
    body += chunk("data", data);
    wav.wave = chunk("RIFF", body);
    return wav;
}
