#include "pictures/Picture.h"

#include "pictures/PictureFormat.h"
#include "pictures/Metafile.h"
#include "platform/RegularFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace pictures {

namespace {

constexpr qint64 maxFileSize = 32 << 20;

// Qt's own bound on what a decoder may allocate, in MB, for what the header
// check cannot see: the largest picture at eight bytes a pixel (16-bit
// channels).
constexpr int allocationLimitMB = int(Picture::MaxPixels * 8 / (1 << 20)) + 1;

const QString unreadable = QStringLiteral("filen er tom, ødelagt eller ikke et bilde");

QImage readImage(const QByteArray &data, const char *format, QString *problem)
{
    static const bool limited = (QImageReader::setAllocationLimit(allocationLimitMB), true);
    Q_UNUSED(limited);
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, format); // the format sniffed, never the name's
    const QSize size = reader.size();     // from the header alone
    if (size.isValid() && qint64(size.width()) * size.height() > Picture::MaxPixels) {
        // The JPEG decoder reads halves, quarters and eighths directly, with
        // no full-size image in between. Other decoders read every pixel
        // whatever the size asked for (PNG's own scaling takes longer than
        // reading the picture whole): such a picture is refused, as is a JPEG
        // too large even at an eighth (a few hundred bytes can claim
        // 30 000 × 30 000 pixels).
        QSize scaled = size;
        for (int halved = 0; halved < 3 && qint64(scaled.width()) * scaled.height() > Picture::MaxPixels; ++halved)
            scaled = QSize(std::max(1, scaled.width() / 2), std::max(1, scaled.height() / 2));
        if (qstrcmp(format, "jpeg") != 0 || qint64(scaled.width()) * scaled.height() > Picture::MaxPixels) {
            if (problem)
                *problem = QStringLiteral("bildet er %1 × %2 punkter, for stort til å vises")
                                   .arg(size.width()).arg(size.height());
            return {};
        }
        reader.setScaledSize(scaled);
    }
    QImage image = reader.read();
    if (image.isNull() && problem)
        *problem = unreadable;
    return image;
}

// QSvgRenderer's own size prefers width and height attributes; the view box
// is what it maps onto the target, so it gives the proportions.
QSizeF svgSize(const QSvgRenderer &svg)
{
    const QSizeF box = svg.viewBoxF().size();
    return box.isEmpty() ? QSizeF(svg.defaultSize()) : box;
}

} // namespace

Picture Picture::load(const QString &path, QString *problem)
{
    QFile file;
    if (const files::Opened opened = files::openRegular(file, path); opened != files::Opened::Ok) {
        if (problem)
            *problem = files::refusal(opened);
        return {};
    }
    if (file.size() > maxFileSize) {
        if (problem)
            *problem = QStringLiteral("filen er større enn 32 MB");
        return {};
    }
    return fromData(file.read(maxFileSize), problem);
}

Picture Picture::fromData(const QByteArray &data, QString *problem)
{
    Picture picture;
    switch (sniffFormat(data)) {
    case Format::Metafile:
        if (std::optional<wmf::Metafile> metafile = wmf::read(data))
            picture = Picture(std::make_shared<const wmf::Metafile>(std::move(*metafile)));
        break;
    case Format::Svg: {
        auto svg = std::make_shared<QSvgRenderer>(data);
        if (svg->isValid() && !svgSize(*svg).isEmpty())
            picture = Picture(std::move(svg));
        break;
    }
    case Format::Png:
        return Picture(readImage(data, "png", problem));
    case Format::Jpeg:
        return Picture(readImage(data, "jpeg", problem));
    case Format::Bmp:
        return Picture(readImage(data, "bmp", problem));
    case Format::Unknown:
        break;
    }
    if (picture.isNull() && problem)
        *problem = unreadable;
    return picture;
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
