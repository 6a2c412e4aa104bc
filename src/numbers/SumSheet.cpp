/*
 * Draws the arithmetic worksheets. frame splits the page into margins and ten cells, draws the
 * border and rules, and returns the Grid that everything else is measured by. In each cell the
 * rows sit on lines at 2, 3 and 4 fifths of a row, with text placed one font height above its
 * line. paint1 and paint2 save and restore the painter, so its pen, brush and font come back
 * unchanged.
 */
#include "numbers/SumSheet.h"

#include "platform/Rounding.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

namespace sumsheet {

namespace {

using kv::round;

// The page's frame: margins, ten cells and the unit a cell is measured in.
struct Grid {
    int mv, mh; // vertical and horizontal margins
    int rh, cw; // row height and column width
    int u;      // a fifth of a row

    // Cells run left to right, then down: cell 3 is the right column of the second row, at (mh +
    // cw, mv + rh).
    QPoint cell(int i) const { return {mh + i % 2 * cw, mv + i / 2 * rh}; }
};

// The pen widths and the gap of the double line are dots of a 600 dpi
// printer; on other devices they keep their size on paper.
double dot(const QPainter &painter) { return painter.device()->logicalDpiY() / 600.0; }

QFont arial(int points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(points);
    font.setBold(true);
    return font;
}

// Text with its top-left corner at (x, y).
void textOut(QPainter &painter, int x, int y, const QString &text)
{
    // drawText takes a baseline, so adding the ascent turns the wanted top into that baseline.
    painter.drawText(x, y + painter.fontMetrics().ascent(), text);
}

// Text that ends at x.
void textEndingAt(QPainter &painter, int x, int y, const QString &text)
{
    textOut(painter, x - painter.fontMetrics().horizontalAdvance(text), y, text);
}

// A number right-aligned digit by digit: the k-th digit from the right ends
// at xr − k × pitch.
void digitsEndingAt(QPainter &painter, int xr, int y, int pitch, int number)
{
    // Each digit is placed on its own, so columns line up whatever the glyph widths: 305 at xr 600
    // with pitch 30 puts the 5 ending at 600, the 0 at 570 and the 3 at 540.
    const QString text = QString::number(number);
    for (int k = 0; k < text.size(); ++k)
        textEndingAt(painter, xr - k * pitch, y, text.at(text.size() - 1 - k));
}

void line(QPainter &painter, int x1, int y1, int x2, int y2) { painter.drawLine(x1, y1, x2, y2); }

Grid frame(QPainter &painter, QSize page)
{
    const int W = page.width(), H = page.height();
    Grid g{};
    g.mv = round(0.02 * H);
    // The margin is scaled by the page's shape against 210 × 300, so on a page of exactly that
    // shape mh equals mv and the margins match on paper.
    g.mh = round(g.mv * (static_cast<double>(W) / H) * (300.0 / 210.0));
    g.rh = (H - 2 * g.mv) / 5;
    g.cw = (W - 2 * g.mh) / 2;
    g.u = g.rh / 5;

    const double d = dot(painter);
    painter.setPen(QPen(Qt::black, 5 * d));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(g.mh, g.mv), QPoint(W - g.mh, H - g.mv)));
    for (int j = 1; j <= 4; ++j)
        line(painter, g.mh, g.mv + j * g.rh, W - g.mh, g.mv + j * g.rh);
    line(painter, W / 2, g.mv, W / 2, H - g.mv);
    return g;
}

void label(QPainter &painter, const Grid &g, int i)
{
    const QPoint o = g.cell(i);
    painter.setFont(arial(14));
    textOut(painter, o.x() + g.cw / 30, o.y() + round(0.2 * g.u), QString(QChar('a' + i)) + QLatin1Char(')'));
}

// The double line the answer is written on.
void answerLines(QPainter &painter, int x1, int x2, int y)
{
    line(painter, x1, y, x2, y);
    // The second line lies 10 printer dots below the first, about 0.4 mm at any resolution.
    const int gap = round(10 * dot(painter));
    line(painter, x1, y + gap, x2, y + gap);
}

} // namespace

void paint1(QPainter &painter, QSize page, const sums::Sheet &sheet, int largest)
{
    painter.save();
    const Grid g = frame(painter, page);
    painter.setFont(arial(20));
    // The digit pitch is 1.4 times the width of an 8 at 20 points, measured once for the whole
    // sheet.
    const int pitch = round(1.4 * painter.fontMetrics().horizontalAdvance(QLatin1Char('8')));
    const int dh = painter.fontMetrics().height();
    for (int i = 0; i < sums::kSheetSums; ++i) {
        const sums::Sum &sum = sheet[static_cast<size_t>(i)];
        label(painter, g, i);
        // label leaves its 14-point font set, so the digits' font is set again in every cell.
        painter.setFont(arial(20));
        const QPoint o = g.cell(i);
        const int xr = o.x() + round(0.6 * g.cw);
        // Text tops sit one font height above the 2u and 3u lines, so the numbers stand on those
        // lines.
        digitsEndingAt(painter, xr, o.y() + 2 * g.u - dh, pitch, sum.first);
        digitsEndingAt(painter, xr, o.y() + 3 * g.u - dh, pitch, sum.second);
        // The sign column is three pitches left of the right edge for numbers of up to two digits,
        // and four when the largest number can have three.
        const int xs = xr - (largest > 99 ? 4 : 3) * pitch;
        textOut(painter, xs, o.y() + 3 * g.u - dh, sums::sign(sum.op));
        textOut(painter, xs, o.y() + 4 * g.u - dh, QStringLiteral("="));
        line(painter, xs, o.y() + 3 * g.u, xr, o.y() + 3 * g.u);
        answerLines(painter, xs, xr, o.y() + 4 * g.u);
    }
    painter.restore();
}

void paint2(QPainter &painter, QSize page, const sums::Sheet &sheet)
{
    painter.save();
    const Grid g = frame(painter, page);
    painter.setFont(arial(20));
    // Pitch and dh are measured with the 20-point font before the loop, while the sums themselves
    // are drawn at 18 points.
    const int pitch = round(1.5 * painter.fontMetrics().horizontalAdvance(QLatin1Char('8')));
    const int dh = painter.fontMetrics().height();
    for (int i = 0; i < sums::kSheetSums; ++i) {
        const sums::Sum &sum = sheet[static_cast<size_t>(i)];
        label(painter, g, i);
        painter.setFont(arial(18));
        const QPoint o = g.cell(i);
        if (sum.op == sums::Op::Times || sum.op == sums::Op::Divide) {
            // One line: first number, sign, second number and "=" in slots.
            const int y = o.y() + 2 * g.u - dh;
            const int xs = o.x() + round(0.25 * g.cw);
            const QString first = QString::number(sum.first), second = QString::number(sum.second);
            int k = 0;
            for (QChar c : first)
                textEndingAt(painter, xs + k++ * pitch, y, c);
            if (sum.op == sums::Op::Divide) {
                textEndingAt(painter, xs + k * pitch, y, QStringLiteral(":"));
            } else {
                const int r = round(0.13 * painter.fontMetrics().height());
                // The times dot is a filled disc with a radius of 13 % of the font height, a third
                // of a pitch left of its slot's end, raised 15 % of dh above the middle of the
                // text line.
                const QPoint centre(xs + k * pitch - pitch / 3, o.y() + 2 * g.u - dh / 2 - round(0.15 * dh));
                painter.save();
                painter.setPen(QPen(Qt::black, 1));
                painter.setBrush(Qt::black);
                painter.drawEllipse(centre, r, r);
                painter.restore();
            }
            ++k;
            for (QChar c : second)
                textEndingAt(painter, xs + k++ * pitch, y, c);
            textEndingAt(painter, xs + k * pitch, y, QStringLiteral("="));
            // The "=" ends at xs + k · pitch; the answer lines start half a pitch after it and run
            // for three pitches.
            const int x1 = xs + (k + 1) * pitch - pitch / 2;
            answerLines(painter, x1, x1 + 3 * pitch, o.y() + 2 * g.u);
        } else {
            // In columns, right-aligned under each other.
            const int xr = o.x() + round(0.6 * g.cw);
            // The digit count of the larger number sets where the sign goes: 47 over 8 gives v =
            // 2, so the sign and "=" end two pitches left of xr.
            const int v = static_cast<int>(QString::number(std::max(sum.first, sum.second)).size());
            const int xl = xr - v * pitch;
            digitsEndingAt(painter, xr, o.y() + 2 * g.u - dh, pitch, sum.first);
            digitsEndingAt(painter, xr, o.y() + 3 * g.u - dh, pitch, sum.second);
            textEndingAt(painter, xl, o.y() + 3 * g.u - dh, sums::sign(sum.op));
            line(painter, xr, o.y() + 3 * g.u, xl, o.y() + 3 * g.u);
            textEndingAt(painter, xl, o.y() + 4 * g.u - dh, QStringLiteral("="));
            answerLines(painter, xr, xl, o.y() + 4 * g.u);
        }
    }
    painter.restore();
}

} // namespace sumsheet
