/*
 * Assembles little-endian RIFF pieces: chunk puts an id and a size before a body, fmt builds the
 * format chunk from its numbers, and riff wraps chunks in the WAVE header.
 */
#pragma once

#include <QByteArray>
#include <QtEndian>

// WAV files built chunk by chunk, with sizes that may lie.
namespace testwav {

inline QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray le16(quint16 v)
{
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray chunk(const QByteArray &id, const QByteArray &body, qint64 declared = -1)
{
    // A non-negative `declared` replaces the real size. The pad byte after an odd body is not
    // counted, as RIFF asks.
    QByteArray c = id + le32(quint32(declared >= 0 ? declared : body.size())) + body;
    if (body.size() % 2)
        c += '\0';
    return c;
}

inline QByteArray fmt(int rate, int channels = 1, int bits = 16, int tag = 1)
{
    // Two channels of 16 bits give a block of 4 bytes, and at 44100 Hz a byte rate of 176400.
    const int align = channels * bits / 8;
    return chunk("fmt ", le16(quint16(tag)) + le16(quint16(channels)) + le32(quint32(rate))
                             + le32(quint32(rate * align)) + le16(quint16(align)) + le16(quint16(bits)));
}

// The size counts "WAVE" and the chunks, but not the eight bytes of "RIFF" and the size itself.
inline QByteArray riff(const QByteArray &chunks) { return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks; }


} // namespace testwav
