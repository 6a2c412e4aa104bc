#pragma once

#include <QImage>

class QPainter;

// Yellow dots without outline in rows of five, as the number windows count
// with them: dot i (from 1) in row (i − 1) div 5 and column (i − 1) mod 5 of
// a grid of five columns and `rows` rows over the area.
namespace beads {

void draw(QPainter &painter, QSize area, int count, int radius, int rows);

// Arithmetic 1's bead picture: up to twenty dots on a transparent ground,
// radius round(16 × s) div 2, four rows.
QImage picture(QSize size, int count, double s);

} // namespace beads
