/*
 * Decodes a packed device-independent bitmap into an RGB32 QImage. readHeader parses either the
 * 12-byte core header or a header of 40 bytes or more, and fills in default or file-given
 * bit-field masks. supported turns away depths and compressions the pixel loop cannot handle, and
 * readColourTable reads or skips the palette. decodeDib then checks the size limits and that every
 * row fits before it converts each pixel. All reads share one ByteReader, so these steps must run
 * in this order, and each one checks ok() or remaining() before it relies on what it read.
 */
#include "pictures/Dib.h"

#include "pictures/ByteReader.h"

#include <QList>

#include <bit>
#include <optional>

namespace pictures {

namespace {

// Only these two compression values are decoded; supported() turns away any other.
enum Compression : quint32 { Rgb = 0, BitFields = 3 };

struct Header
{
    qint64 width = 0;
    qint64 height = 0; // negative: rows run top to bottom
    int bitCount = 0;
    quint32 compression = Rgb;
    qint64 coloursUsed = 0;
    bool core = false; // the old 12-byte header with 3-byte colour entries
    quint32 masks[3] = {};
};

// One colour channel of a bit-field pixel, scaled to 0..255.
class Channel
{
public:
    // The shift is the mask's count of trailing zero bits, and m_max is the mask shifted down by
    // it: a 0x7C00 mask gives shift 10 and maximum 31.
    explicit Channel(quint32 mask)
        : m_mask(mask), m_shift(mask ? std::countr_zero(mask) : 0), m_max(mask >> m_shift) {}
    int value(quint32 pixel) const
    {
        // Scales the field to 0..255. With that mask, a field of 16 gives 16 × 255 / 31 = 131. An
        // empty mask always gives 0.
        return m_max ? int(quint64((pixel & m_mask) >> m_shift) * 255 / m_max) : 0;
    }

private:
    quint32 m_mask;
    int m_shift;
    quint32 m_max;
};

std::optional<Header> readHeader(ByteReader &in)
{
    Header h;
    const quint32 size = in.u32();
    // A 12-byte header stores its sizes as unsigned 16-bit values, so its height is never negative
    // and its rows always run bottom up.
    if (size == 12) {
        h.core = true;
        h.width = in.u16();
        h.height = in.u16();
        in.u16(); // planes
        h.bitCount = in.u16();
        return in.ok() ? std::optional(h) : std::nullopt;
    }
    if (size < 40)
        return std::nullopt;
    h.width = in.i32();
    h.height = in.i32();
    in.u16(); // planes
    h.bitCount = in.u16();
    h.compression = in.u32();
    in.skip(12); // image size, resolution
    h.coloursUsed = in.u32();
    in.skip(4); // important colours

    if (h.bitCount == 16)
        h.masks[0] = 0x7C00, h.masks[1] = 0x03E0, h.masks[2] = 0x001F;
    else
        h.masks[0] = 0xFF0000, h.masks[1] = 0x00FF00, h.masks[2] = 0x0000FF;
    // Bit-field masks follow a short header and sit inside a longer one.
    if (h.compression == BitFields)
        for (quint32 &mask : h.masks)
            mask = in.u32();
    // Masks inside a header of 52 bytes or more count as part of it; otherwise only 40 bytes do. A
    // 108-byte header with bit fields skips 56 more bytes after the masks, while a 40-byte one
    // skips none.
    const qint64 headerRest = qint64(size) - (h.compression == BitFields && size >= 52 ? 52 : 40);
    if (headerRest > 0)
        in.skip(headerRest);
    return in.ok() ? std::optional(h) : std::nullopt;
}

bool supported(const Header &h)
{
    switch (h.bitCount) {
    case 1: case 4: case 8: case 24:
        return h.compression == Rgb;
    case 16: case 32:
        return !h.core && (h.compression == Rgb || h.compression == BitFields);
    default:
        return false;
    }
}

// The colour table of a palette bitmap, padded with black to its full size;
// for deeper bitmaps an optional table is only skipped.
std::optional<QList<QRgb>> readColourTable(ByteReader &in, const Header &h)
{
    const int entrySize = h.core ? 3 : 4;
    if (h.bitCount > 8) {
        in.skip(h.coloursUsed * entrySize);
        return in.ok() ? std::optional(QList<QRgb>()) : std::nullopt;
    }
    const qint64 full = qint64(1) << h.bitCount;
    // A declared count above the full size is still read, but only the first full entries are
    // kept. A smaller count leaves the rest black, so every pixel index the loop can form fits the
    // table.
    const qint64 count = h.coloursUsed > 0 && !h.core ? h.coloursUsed : full;
    if (count * entrySize > in.remaining())
        return std::nullopt;
    QList<QRgb> table(full, qRgb(0, 0, 0));
    for (qint64 i = 0; i < count; ++i) {
        const int b = in.u8(), g = in.u8(), r = in.u8();
        if (!h.core)
            in.u8();
        if (i < full)
            table[i] = qRgb(r, g, b);
    }
    return table;
}

} // namespace

Dib decodeDib(QByteArrayView dib, qint64 maxPixels)
{
    ByteReader in(dib);
    const std::optional<Header> header = readHeader(in);
    if (!header || !supported(*header))
        return {};
    const Header &h = *header;
    const qint64 height = qAbs(h.height);
    if (h.width <= 0 || height == 0 || h.width > 0x7FFF || height > 0x7FFF
        || h.width * height > maxPixels)
        return {};

    const std::optional<QList<QRgb>> table = readColourTable(in, h);
    // Rows are padded to whole 32-bit words: 3 pixels at 24 bits take 72 bits, and (72 + 31) / 32
    // × 4 gives 12 bytes.
    const qint64 stride = (h.width * h.bitCount + 31) / 32 * 4;
    if (!table || stride * height > in.remaining())
        return {};
    const auto *pixels = reinterpret_cast<const uchar *>(in.bytes(stride * height).data());
    const Channel red(h.masks[0]), green(h.masks[1]), blue(h.masks[2]);

    QImage image(int(h.width), int(height), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int row = 0; row < height; ++row) {
        const uchar *src = pixels + row * stride;
        // A positive height stores the bottom row first, so data row 0 goes to the image's last
        // line.
        auto *dst = reinterpret_cast<QRgb *>(image.scanLine(h.height > 0 ? int(height) - 1 - row : row));
        for (int x = 0; x < h.width; ++x) {
            switch (h.bitCount) {
            case 1:
                // The highest bit is the leftmost pixel; 4-bit pixels likewise keep the left pixel
                // in the high nibble.
                dst[x] = (*table)[src[x / 8] >> (7 - x % 8) & 1];
                break;
            case 4:
                dst[x] = (*table)[src[x / 2] >> (x % 2 ? 0 : 4) & 0xF];
                break;
            case 8:
                dst[x] = (*table)[src[x]];
                break;
            case 24:
                dst[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
                break;
            default: {
                const quint32 pixel = h.bitCount == 16
                        ? quint32(src[2 * x] | src[2 * x + 1] << 8)
                        : quint32(src[4 * x]) | quint32(src[4 * x + 1]) << 8
                                | quint32(src[4 * x + 2]) << 16 | quint32(src[4 * x + 3]) << 24;
                dst[x] = qRgb(red.value(pixel), green.value(pixel), blue.value(pixel));
            }
            }
        }
    }
    return { image, h.height > 0 };
}

} // namespace pictures
