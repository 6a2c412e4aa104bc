/*
 * Works out every rectangle, label size and font size of the words-with-picture window from the
 * screen size alone. It builds down from the top of P1: the hint row, the square picture frame,
 * the answer row, the tile row, and then the signs under the tiles. Every row is placed relative
 * to P1. tileWidth and rowStart do the side-by-side arithmetic the window uses to place its
 * labels.
 */
#include "writing/SkriveOrdLayout.h"

#include "shell/PictureBox.h"

#include "platform/Rounding.h"

#include <algorithm>

namespace writing {

using kv::round;

namespace {

// A panel of the given height, 0.98 of P1's width, centred across P1.
QRect row(int p1Width, int top, int height)
{
    const int width = round(0.98 * p1Width);
    return QRect((p1Width - width) / 2, top, width, height);
}

} // namespace

SkriveOrdLayout skriveOrdLayout(QSize screen)
{
    // Fonts scale against a screen 600 tall: on a screen 768 tall, s = 1.28 and placeFont =
    // round(30.72) = 31 points.
    const double s = screen.height() / 600.0;
    SkriveOrdLayout l;

    const int h = round(0.82 * screen.height());
    const int w = round(0.95 * h);
    // Subtracting 50 before halving lifts P1 25 pixels above the vertical centre.
    l.P1 = QRect((screen.width() - w) / 2, (screen.height() - h - 50) / 2, w, h);

    l.HjelpeText = row(w, round(0.01 * h), round(0.095 * h));

    const int shape = round(0.38 * h);
    // Example with h = 600: the frame is 228 square and its top is round(0.17 × 372) = 63, with
    // the rest of the free height below it.
    l.Shape1 = QRect((w - shape) / 2, round(0.17 * (h - shape)), shape, shape);

    // QRect::bottom() is top + height − 1, so bottom() + 1 is the first pixel under the frame.
    l.P2 = row(w, l.Shape1.bottom() + 1 + round(0.05 * h), round(0.12 * h));
    l.P3 = row(w, l.P2.bottom() + 1 + round(0.02 * h), round(0.11 * h));

    const int hintHeight = round(0.88 * l.HjelpeText.height());
    l.hintLabel = QSize(round(0.9 * hintHeight), hintHeight);
    l.placeLabel = QSize(round(0.76 * l.P2.height()), round(0.85 * l.P2.height()));
    const int tile = round(0.84 * l.P3.height());
    l.tileLabel = QSize(tile, tile);
    l.hintLabelTop = (l.HjelpeText.height() - l.hintLabel.height()) / 2;
    l.placeLabelTop = (l.P2.height() - l.placeLabel.height()) / 2;
    l.tileLabelTop = (l.P3.height() - l.tileLabel.height()) / 2;

    l.hintFont = round(22 * s);
    l.placeFont = round(24 * s);
    l.tileFont = round(22 * s);

    l.signTop = l.P3.bottom() + 1 + 2;
    l.signSize = round(0.12 * h);
    return l;
}

int tileWidth(const SkriveOrdLayout &layout, int n)
{
    constexpr int bevel = 2; // the panel's raised edge, each side
    // Example: a P3 500 wide holding 12 tiles leaves 500 − 4 − 22 = 474, so each tile is at most
    // 474 / 12 = 39 wide.
    const int room = layout.P3.width() - 2 * bevel - std::max(n - 1, 0) * TileGap;
    return n > 0 ? std::min(layout.tileLabel.width(), room / n) : layout.tileLabel.width();
}

int rowStart(int panelWidth, int labelWidth, int n, int gap)
{
    // With n = 0 the total is 0, so the start is the panel's centre.
    const int total = n * labelWidth + std::max(n - 1, 0) * gap;
    return (panelWidth - total) / 2;
}

QRect fitPicture(QSizeF picture, const QRect &frame)
{
    return fitCentred(picture, frame, round(0.85 * frame.width()));
}

} // namespace writing
