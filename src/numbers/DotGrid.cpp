/*
 * Finds where each dot of a five-column, three-row grid sits.
 */
#include "numbers/DotGrid.h"

#include <QPainter>

namespace dots {

QRect dotBox(int i, const QRect &area, int radius)
{
    // An area 150 by 90 gives cells 30 by 30, and dot 6 (row 1, column 0) is centred at left + 15,
    // top + 45.
    const int cw = area.width() / perRow, rh = area.height() / rows;
    const int row = (i - 1) / perRow, column = (i - 1) % perRow;
    const int x = area.left() + cw / 2 + column * cw, y = area.top() + rh / 2 + row * rh;
    return QRect(x - radius, y - radius, 2 * radius, 2 * radius);
}

void paintDots(QPainter &painter, const QRect &area, int count, int radius)
{
    for (int i = 1; i <= count; ++i)
        painter.drawEllipse(dotBox(i, area, radius));
}

} // namespace dots
