#pragma once

#include <QRect>
#include <QSize>

class QPainter;

// The worksheet of one number: a frame round the page, the number large in
// red at the top and its dots in a blue box below. The page is laid out as
// a sheet 210 mm wide and 300 mm high, whatever its size in device units,
// so the same sheet comes out on paper, in a PDF and in an image.
namespace numbersheet {

struct Layout {
    QRect border;
    int fontPixels;   // the number's font: 340 points on the sheet
    QRect dotBox;     // 100 × 60 mm
    int dotRadius;
};

Layout layout(QSize page);
void paint(QPainter &painter, QSize page, int number);

} // namespace numbersheet
