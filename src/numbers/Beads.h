#pragma once

#include <QImage>

class QPainter;

// Dots in rows of five, as the number windows count with them on screen and
// on paper: dot i (from 1) is centred in row (i − 1) div 5 and column
// (i − 1) mod 5 of a grid of five columns and `rows` rows over the area.
namespace beads {

// Draws dots 1 … count with the painter's pen and brush.
void draw(QPainter &painter, const QRect &area, int count, int radius, int rows);

// Arithmetic 1's bead picture: up to twenty yellow dots on a transparent ground,
// radius round(16 × s) div 2, four rows; `size` in pixels of the layout, drawn
// at `ratio` device pixels to one, so that the dots are smooth on any screen.
QImage picture(QSize size, int count, double s, qreal ratio);

// An image to draw a picture of `size` layout pixels into, at `ratio`
// device pixels to one: the painter draws in layout pixels.
QImage deviceImage(QSize size, qreal ratio, QImage::Format format);

} // namespace beads
