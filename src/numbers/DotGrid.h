#pragma once

#include <QRect>

class QPainter;

// Dots in rows of five, three rows to an area: dot i (from 1) sits in row
// (i − 1) div 5 and column (i − 1) mod 5 of a grid whose cells are the
// area's width div 5 by its height div 3, centred in its cell. The number
// windows draw their dots on screen and on paper by this one rule.
namespace dots {

constexpr int perRow = 5;
constexpr int rows = 3;

// The bounding box of dot `i` of radius `radius` in `area`.
QRect dotBox(int i, const QRect &area, int radius);

// Draws dots 1 … count with the painter's pen and brush.
void paintDots(QPainter &painter, const QRect &area, int count, int radius);

} // namespace dots
