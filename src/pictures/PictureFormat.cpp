/*
 * Decides a picture's kind from its opening bytes, trying the metafile, PNG, JPEG and BMP
 * signatures in turn and the SVG tag last, since that test is the loosest.
 */
#include "pictures/PictureFormat.h"

#include "pictures/ByteReader.h"

namespace pictures {

namespace {

bool isMetafile(QByteArrayView head)
{
    ByteReader in(head);
    const quint32 key = in.u32();
    if (in.ok() && key == 0x9AC6CDD7u)
        return true; // placeable metafile

    // A plain metafile has no key, so a fresh reader reads its header again from byte 0.
    ByteReader header(head);
    const quint16 type = header.u16();
    const quint16 headerWords = header.u16();
    const quint16 version = header.u16();
    return header.ok() && (type == 1 || type == 2) && headerWords == 9
            && (version == 0x0100 || version == 0x0300);
}

bool isSvg(QByteArrayView head)
{
    // Only the first 4096 bytes are searched, once a UTF-8 byte-order mark and surrounding blanks
    // are removed.
    QByteArrayView text = head.first(qMin<qsizetype>(head.size(), 4096));
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    text = text.trimmed();
    return text.startsWith('<') && text.indexOf("<svg") >= 0;
}

} // namespace

Format sniffFormat(QByteArrayView head)
{
    if (isMetafile(head))
        return Format::Metafile;
    if (head.startsWith("\x89PNG\r\n\x1A\n"))
        return Format::Png;
    if (head.startsWith("\xFF\xD8\xFF"))
        return Format::Jpeg;
    if (head.startsWith("BM"))
        return Format::Bmp;
    if (isSvg(head))
        return Format::Svg;
    return Format::Unknown;
}

} // namespace pictures
