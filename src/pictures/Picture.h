#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

#include <memory>
#include <variant>

class QPainter;
class QSvgRenderer;

namespace pictures {

namespace wmf { struct Metafile; }

// A picture from a file: a Windows metafile (placeable or plain), an SVG, or
// a PNG, JPEG or BMP image, recognised by the file's content whatever its
// name. Read once, it draws at any size; copies share the loaded data.
class Picture
{
public:
    // A null picture.
    Picture() = default;

    // Loads the file at path. Gives a null picture when the file is missing,
    // not a regular file, unreadable, over 32 MB, of another kind, malformed,
    // has no area, or would cost more to decode than a screen shows;
    // *problem then says why, in Norwegian ("er ikke en vanlig fil").
    static Picture load(const QString &path, QString *problem = nullptr);
    static Picture fromData(const QByteArray &data, QString *problem = nullptr);

    // The most pixels a raster picture is decoded to: a 4K screen, the
    // largest a window fills. A JPEG over it is read at a half, a quarter or
    // an eighth of its size where that fits; any other is refused from its
    // header, before anything is decoded.
    static constexpr qint64 MaxPixels = 3840 * 2160;

    bool isNull() const;

    // The picture's own width and height, for fitting it: a metafile's frame
    // (at 96 pixels an inch when the file gives its resolution), an SVG's view
    // box, an image's pixels. Both are positive unless the picture is null.
    QSizeF size() const;

    // Draws the picture stretched into target. A metafile is clipped to
    // target, replacing the painter's own clip while it draws. A null picture
    // draws nothing.
    void paint(QPainter &painter, const QRectF &target) const;

    // The picture stretched to size, on a transparent background; a null
    // image for an empty size.
    QImage render(const QSize &size) const;

private:
    using Content = std::variant<std::monostate, std::shared_ptr<const wmf::Metafile>,
                                 std::shared_ptr<QSvgRenderer>, QImage>;
    explicit Picture(Content content) : m_content(std::move(content)) {}

    Content m_content;
};

} // namespace pictures
