/*
 * Checks a WAV file's header against the file's size without reading its sound, and builds a
 * playable copy of files that pass. `checkHeader` walks the chunks from byte 12. It parses each
 * format chunk through `readFormat` and stops at the first data chunk, which must come after a
 * format chunk. `checkFile` first opens the path only as a regular file. `playable` runs the same
 * check, then seeks back to the recorded offsets to read the format and data and wraps them in a
 * new RIFF buffer.
 */
#include "platform/WavHeader.h"

#include "platform/RegularFile.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>

namespace wav {

namespace {

// A file of many chunks before its data is not a sound file of ours.
constexpr int MaxChunks = 1000;
// More than any minute of sound the program plays (stereo, 96 kHz, 32 bits
// is 46 MB): a larger data chunk is refused before it is read.
constexpr qint64 MaxDataBytes = 64 * 1024 * 1024;
// Format chunks are 16 to 40 bytes.
constexpr qint64 MaxFormatBytes = 1024;

quint32 u32(const char *p) { return qFromLittleEndian<quint32>(p); }
quint16 u16(const char *p) { return qFromLittleEndian<quint16>(p); }

bool knownFormat(int tag)
{
    switch (tag) {
    case 1: case 2: case 3: case 6: case 7: case 0x11: case 0xFFFE:
        return true;
    default:
        return false;
    }
}

Check failed(const QString &problem, std::optional<Format> format = std::nullopt)
{
    return {std::move(format), problem};
}

// The format chunk's content; `size` is the chunk's declared size.
std::optional<QString> readFormat(QIODevice &device, quint32 size, Format &format)
{
    // A format chunk needs at least 16 bytes for the fields below; only those 16 are read, and any
    // extension is skipped by the caller's seek to the next chunk.
    if (size < 16)
        return QStringLiteral("formatdelen er for kort");
    const QByteArray bytes = device.read(16);
    if (bytes.size() != 16)
        return QStringLiteral("filen slutter inne i formatdelen");
    const char *p = bytes.constData();
    format.formatTag = u16(p);
    format.channels = u16(p + 2);
    // The rate is capped at 2^30 before the conversion to int, so a huge declared value stays
    // positive and fails the range check instead of wrapping.
    format.sampleRate = int(std::min<quint32>(u32(p + 4), 1u << 30));
    format.bytesPerSecond = u32(p + 8);
    format.blockAlign = u16(p + 12);
    format.bitsPerSample = u16(p + 14);
    if (!knownFormat(format.formatTag))
        return QStringLiteral("lydformatet %1 kan ikke spilles av").arg(format.formatTag);
    if (format.channels < 1 || format.channels > 8)
        return QStringLiteral("filen oppgir %1 lydkanaler").arg(format.channels);
    if (format.sampleRate < MinSampleRate || format.sampleRate > MaxSampleRate)
        return QStringLiteral("samplingsfrekvensen %1 Hz er utenfor %2–%3 Hz")
            .arg(format.sampleRate).arg(MinSampleRate).arg(MaxSampleRate);
    // Both are used as divisors later; bytesPerSecond gives the length in seconds.
    if (format.blockAlign < 1 || format.bytesPerSecond < 1)
        return QStringLiteral("formatdelen oppgir ingen blokkstørrelse eller datamengde");
    return std::nullopt;
}

} // namespace

Check checkHeader(QIODevice &device)
{
    const qint64 fileSize = device.size();
    if (!device.seek(0))
        return failed(QStringLiteral("filen kan ikke leses"));
    const QByteArray riff = device.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return failed(fileSize == 0 ? QStringLiteral("filen er tom") : QStringLiteral("filen er ikke en WAV-fil"));

    Format format;
    bool haveFormat = false;
    qint64 at = 12;
    // At most MaxChunks chunk heads are read, and each must fit wholly in the file.
    for (int chunk = 0; chunk < MaxChunks && at + 8 <= fileSize; ++chunk) {
        if (!device.seek(at))
            break;
        const QByteArray head = device.read(8);
        if (head.size() != 8)
            break;
        const quint32 size = u32(head.constData() + 4);
        const qint64 body = at + 8;
        if (head.startsWith("fmt ")) {
            if (const std::optional<QString> problem = readFormat(device, size, format))
                return failed(*problem);
            format.formatOffset = body;
            format.formatSize = size;
            haveFormat = true;
        } else if (head.startsWith("data")) {
            if (!haveFormat)
                return failed(QStringLiteral("lyddataene kommer før formatdelen"));
            format.dataOffset = body;
            format.dataSize = size;
            // The length comes from the byte rate: 88200 bytes at 176400 bytes a second give 0.5
            // s.
            format.seconds = double(size) / double(format.bytesPerSecond);
            // The format read so far is returned with these refusals, so the Check still carries
            // the rate and length.
            if (size > fileSize - body)
                return failed(QStringLiteral("filen oppgir %1 byte lyd, men har bare %2")
                                  .arg(size).arg(fileSize - body),
                              format);
            if (size > MaxDataBytes)
                return failed(QStringLiteral("filen er for stor"), format);
            if (format.seconds > MaxSeconds)
                return failed(QStringLiteral("lyden varer %1 sekunder; lengre enn ett minutt spilles ikke av")
                                  .arg(qRound(format.seconds)),
                              format);
            return {format, {}};
        }
        // An odd size of 7 at body offset 20 puts the next chunk at 28.
        at = body + size + (size & 1); // chunks are padded to an even length
    }
    return failed(haveFormat ? QStringLiteral("filen har ingen lyddata") : QStringLiteral("filen har ingen formatdel"));
}

Check checkFile(const QString &path)
{
    QFile file;
    if (const files::Opened opened = files::openRegular(file, path); opened != files::Opened::Ok)
        return failed(QStringLiteral("filen ") + files::refusal(opened));
    return checkHeader(file);
}

QByteArray playable(QIODevice &device, QString *problem)
{
    const Check check = checkHeader(device);
    if (!check.ok()) {
        *problem = check.problem;
        return {};
    }
    const Format &f = *check.format;
    QByteArray format, data;
    // A format chunk above MaxFormatBytes is not read, so its empty result fails the size
    // comparison below and the file is refused as unreadable.
    if (f.formatSize <= MaxFormatBytes && device.seek(f.formatOffset))
        format = device.read(f.formatSize);
    if (device.seek(f.dataOffset))
        data = device.read(f.dataSize);
    if (format.size() != f.formatSize || data.size() != f.dataSize) {
        *problem = QStringLiteral("filen kan ikke leses");
        return {};
    }
    const auto chunk = [](const char *id, const QByteArray &body) {
        QByteArray out(id, 4);
        char size[4];
        qToLittleEndian<quint32>(quint32(body.size()), size);
        out.append(size, 4).append(body);
        if (body.size() % 2)
            out.append('\0'); // chunks start on even offsets
        return out;
    };
    // Only the format and data chunks are kept; any other chunks of the source are dropped.
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

} // namespace wav
