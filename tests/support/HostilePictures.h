#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

// Small picture files that would take a decoder far too much memory or time:
// PNG files that decode to very large images, built by hand (with the
// checksums a decoder verifies) so that no test allocates the image itself,
// and an SVG that expands entities without end.
namespace testpictures {

inline quint32 crc32(QByteArrayView bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
    }
    return ~crc;
}

inline QByteArray pngChunk(const char *type, const QByteArray &body)
{
    QByteArray out;
    const auto u32 = [&out](quint32 v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out += char(v >> shift);
    };
    u32(quint32(body.size()));
    const QByteArray typed = QByteArray(type, 4) + body;
    out += typed;
    u32(crc32(typed));
    return out;
}

// A PNG of `width` × `height` black pixels of `bits` bits each (grey, or
// RGBA when `bits` is 32), whose data stops after `rows` rows: small files
// that decode to very large images.
inline QByteArray blackPng(quint32 width, quint32 height, int bits, quint32 rows)
{
    QByteArray header;
    for (const quint32 v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            header += char(v >> shift);
    header += bits == 32 ? QByteArray("\x08\x06\0\0\0", 5) : QByteArray(1, char(bits)) + QByteArray(4, '\0');
    const qsizetype rowBytes = 1 + (qsizetype(width) * bits + 7) / 8; // a filter byte, then the pixels
    const QByteArray data = qCompress(QByteArray(rowBytes * rows, '\0'), 9).mid(4); // the zlib stream alone
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", data)
           + pngChunk("IEND", {});
}

// A JPEG of a few hundred bytes whose header says `width` × `height`: a
// real 8 × 8 JPEG with its frame header's size rewritten. A decoder that
// trusts the header makes a grey picture of that size out of nothing.
inline QByteArray lyingJpeg(quint16 width, quint16 height)
{
    QImage small(8, 8, QImage::Format_Grayscale8);
    small.fill(128);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "jpeg");
    QByteArray jpeg = buffer.data();
    const qsizetype frame = jpeg.indexOf("\xFF\xC0"); // baseline frame: length, precision, height, width
    if (frame < 0)
        return {};
    for (const auto &[at, v] : {std::pair{frame + 5, height}, std::pair{frame + 7, width}}) {
        jpeg[at] = char(v >> 8);
        jpeg[at + 1] = char(v & 0xFF);
    }
    return jpeg;
}

// "Billion laughs": ten levels of ten entities, 10^9 copies of "ha".
inline QByteArray entityExpansionSvg()
{
    QByteArray svg = "<?xml version='1.0'?>\n<!DOCTYPE svg [\n<!ENTITY l0 'ha'>\n";
    for (int level = 1; level <= 9; ++level) {
        svg += "<!ENTITY l" + QByteArray::number(level) + " '";
        for (int i = 0; i < 10; ++i)
            svg += "&l" + QByteArray::number(level - 1) + ";";
        svg += "'>\n";
    }
    return svg + "]>\n<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><text>&l9;</text></svg>\n";
}

} // namespace testpictures
