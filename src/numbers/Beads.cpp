/*
 * Lays out yellow dots five to a row: picture makes a transparent image at the screen's pixel
 * ratio and draws into it with draw, which centres each dot in its grid cell.
 */
#include "numbers/Beads.h"

#include "platform/Rounding.h"

#include <QPainter>

namespace beads {

void draw(QPainter &painter, const QRect &area, int count, int radius, int rows)
{
    // Integer division: an area 203 wide gives cells 40 wide, and dot 7 (row 1, column 1) is
    // centred at left + 20 + 40 = 60.
    const int cw = area.width() / 5, rh = area.height() / rows;
    for (int i = 1; i <= count; ++i) {
        const int row = (i - 1) / 5, column = (i - 1) % 5;
        const int x = area.left() + cw / 2 + column * cw, y = area.top() + rh / 2 + row * rh;
        painter.drawEllipse(QRect(x - radius, y - radius, 2 * radius, 2 * radius));
    }
}

QImage picture(QSize size, int count, double s, qreal ratio)
{
    QImage image = deviceImage(size, ratio, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are undefined, so it is cleared before any dot is drawn.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::yellow);
    // For s = 1.5, round(24) div 2 gives radius 12.
    draw(painter, QRect(QPoint(), size), count, kv::round(16 * s) / 2, 4);
    return image;
}

QImage deviceImage(QSize size, qreal ratio, QImage::Format format)
{
    QImage image(size * ratio, format);
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace beads
