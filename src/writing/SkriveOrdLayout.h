#pragma once

#include <QRect>
#include <QSizeF>

// The figures of the words-with-picture window for a screen size, as pure
// arithmetic: s = screen height / 600, sizes rounded halves to even.
namespace writing {

struct SkriveOrdLayout {
    QRect P1; // on the screen
    // In P1:
    QRect HjelpeText; // the hint row
    QRect Shape1;     // the square frame of the picture
    QRect P2;         // the answer row
    QRect P3;         // the tiles
    // The labels of each row, and their tops inside their panel.
    QSize hintLabel, placeLabel, tileLabel;
    int hintLabelTop = 0, placeLabelTop = 0, tileLabelTop = 0;
    int hintFont = 0, placeFont = 0, tileFont = 0; // points
    int signTop = 0;  // the "yes" and "no" signs, under the tiles
    int signSize = 0;
};

SkriveOrdLayout skriveOrdLayout(QSize screen);

// Gap between two tiles; the answer and hint rows have none.
inline constexpr int TileGap = 2;

// The width of each of n tiles: the layout's tile up to the panel's room, and
// narrower for a word whose tiles would not fit inside the panel's bevel
// (ten letters on most screens).
int tileWidth(const SkriveOrdLayout &layout, int n);

// The Left of the first of n labels of labelWidth placed side by side with
// gap between them, the row centred in panelWidth.
int rowStart(int panelWidth, int labelWidth, int n, int gap);

// The picture fitted into its square frame: its longer side 0.85 of the
// frame's width, its proportions kept, centred in the frame.
QRect fitPicture(QSizeF picture, const QRect &frame);

} // namespace writing
