#include "pictures/Picture.h"

#include "pictures/PictureFormat.h"
#include "pictures/Metafile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace pictures {

namespace {

constexpr qint64 maxFileSize = 32 << 20;
// More than any screen shows (64 MB at four bytes a pixel). A larger raster
// is read smaller when its decoder can do that cheaply (a camera's JPEG), and
// is otherwise refused: a small file must not take hundreds of megabytes and
// seconds to decode.
constexpr qint64 maxPixels = 4096 * 4096;

QImage readImage(const QByteArray &data, const char *format)
{
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, format); // the format sniffed, never the name's
    const QSize size = reader.size();     // from the header alone
    if (size.isValid() && qint64(size.width()) * size.height() > maxPixels) {
        // The JPEG decoder reads halves, quarters and eighths directly, with
        // no full-size image in between. Other decoders read every pixel
        // whatever the size asked for (PNG's own scaling takes longer than
        // reading the picture whole): such a picture is refused.
        if (qstrcmp(format, "jpeg") != 0)
            return {};
        QSize scaled = size;
        while (qint64(scaled.width()) * scaled.height() > maxPixels)
            scaled = QSize(std::max(1, scaled.width() / 2), std::max(1, scaled.height() / 2));
        reader.setScaledSize(scaled);
    }
    return reader.read();
}

// QSvgRenderer's own size prefers width and height attributes; the view box
// is what it maps onto the target, so it gives the proportions.
QSizeF svgSize(const QSvgRenderer &svg)
{
    const QSizeF box = svg.viewBoxF().size();
    return box.isEmpty() ? QSizeF(svg.defaultSize()) : box;
}

} // namespace

Picture Picture::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxFileSize)
        return {};
    return fromData(file.read(maxFileSize));
}

Picture Picture::fromData(const QByteArray &data)
{
    switch (sniffFormat(data)) {
    case Format::Metafile:
        if (std::optional<wmf::Metafile> metafile = wmf::read(data))
            return Picture(std::make_shared<const wmf::Metafile>(std::move(*metafile)));
        return {};
    case Format::Svg: {
        auto svg = std::make_shared<QSvgRenderer>(data);
        if (svg->isValid() && !svgSize(*svg).isEmpty())
            return Picture(std::move(svg));
        return {};
    }
    case Format::Png:
        return Picture(readImage(data, "png"));
    case Format::Jpeg:
        return Picture(readImage(data, "jpeg"));
    case Format::Bmp:
        return Picture(readImage(data, "bmp"));
    case Format::Unknown:
        break;
    }
    return {};
}

bool Picture::isNull() const
{
    if (const auto *image = std::get_if<QImage>(&m_content))
        return image->isNull();
    return std::holds_alternative<std::monostate>(m_content);
}

QSizeF Picture::size() const
{
    if (const auto *metafile = std::get_if<std::shared_ptr<const wmf::Metafile>>(&m_content))
        return (*metafile)->size;
    if (const auto *svg = std::get_if<std::shared_ptr<QSvgRenderer>>(&m_content))
        return svgSize(**svg);
    if (const auto *image = std::get_if<QImage>(&m_content))
        return image->size();
    return {};
}

void Picture::paint(QPainter &painter, const QRectF &target) const
{
    if (const auto *metafile = std::get_if<std::shared_ptr<const wmf::Metafile>>(&m_content)) {
        wmf::paint(**metafile, painter, target);
    } else if (const auto *svg = std::get_if<std::shared_ptr<QSvgRenderer>>(&m_content)) {
        (*svg)->render(&painter, target);
    } else if (const auto *image = std::get_if<QImage>(&m_content); image && !image->isNull()) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, *image);
        painter.restore();
    }
}

QImage Picture::render(const QSize &size) const
{
    if (size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(), size));
    return image;
}

} // namespace pictures
