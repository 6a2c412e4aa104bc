#pragma once

#include <QByteArrayView>
#include <QImage>

namespace pictures {

struct Dib
{
    QImage image;          // top row first
    bool bottomUp = false; // whether the data stored the bottom row first
};

// Decodes a packed device-independent bitmap (header, colour table, pixels),
// as metafile bitmap records carry it: uncompressed 1, 4, 8, 16, 24 and
// 32 bits per pixel, with bit-field masks for 16 and 32; compressed bitmaps
// are not decoded. Gives a null image when the bitmap is malformed, does not
// fit in the data, or has more than maxPixels pixels.
Dib decodeDib(QByteArrayView dib, qint64 maxPixels);

} // namespace pictures
