/*
 * Draws the printable sheet of one number. layout turns the page size into the border, the font
 * size, the dot box and the dot radius, each a fixed share of a 210 × 300 mm sheet. paint calls
 * layout, then draws the frame, the red number near the top and the blue box that beads::draw
 * fills with dots. Pen widths go through pen, so they scale with the page height.
 */
#include "numbers/NumberSheet.h"

#include "numbers/Beads.h"
#include "platform/Rounding.h"

#include <QFontMetrics>
#include <QPainter>

namespace numbersheet {

namespace {

// Pens are given in pixels of a 600 dpi page; the page's own height turns
// them into its units, so a sheet looks alike on any device.
QPen pen(QColor colour, int width600, QSize page)
{
    // This is about 7087 pixels. A 5-pixel pen on a page 7087 high stays 5; on a page 1000 high it
    // rounds to 1, and the max keeps thinner pens from vanishing.
    constexpr double pixels600 = 300 / 25.4 * 600; // a 300 mm high page at 600 dpi
    return QPen(colour, std::max(1, kv::round(width600 * page.height() / pixels600)));
}

} // namespace

Layout layout(QSize page)
{
    using kv::round;
    const int W = page.width(), H = page.height();
    Layout l;
    l.border = QRect(QPoint(round(0.02 * W), round(0.02 * H)), QPoint(round(0.98 * W), round(0.98 * H)));
    // 340 points are 340 / 72 inches, about 120 mm, and H / 300 is the page's units per mm; on a
    // page 3000 high that gives about 1199 pixels.
    l.fontPixels = round(340.0 / 72 * 25.4 * H / 300);
    const int bw = round(W * 100.0 / 210), bh = round(H * 60.0 / 300);
    // The box is centred across, and its top sits at 85 % of the height it leaves free, so it lies
    // near the bottom edge.
    l.dotBox = QRect((W - bw) / 2, round(0.85 * (H - bh)), bw, bh);
    l.dotRadius = round(bw / 7.0) / 2;
    return l;
}

void paint(QPainter &painter, QSize page, int number)
{
    const Layout l = layout(page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen(Qt::black, 5, page));
    painter.drawRect(l.border);

    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(l.fontPixels);
    painter.setFont(font);
    painter.setPen(Qt::red);
    const QString text = QString::number(number);
    const QFontMetrics metrics(font, painter.device());
    const QSize textSize(metrics.horizontalAdvance(text), metrics.height());
    const QRect textBox(QPoint((page.width() - textSize.width()) / 2,
                               kv::round(0.14 * (page.height() - textSize.height()))), textSize);
    painter.drawText(textBox, Qt::AlignCenter, text);

    painter.setPen(pen(Qt::blue, 14, page));
    painter.drawRect(l.dotBox);
    painter.setPen(pen(Qt::blue, 1, page));
    painter.setBrush(Qt::blue);
    beads::draw(painter, l.dotBox, number, l.dotRadius, 3);
}

} // namespace numbersheet
