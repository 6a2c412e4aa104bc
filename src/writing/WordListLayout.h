#pragma once

#include <QRect>

// The figures of the two word-list windows ("Skrive ord", "Ordtest") for a
// screen size, as pure arithmetic: s = screen height / 600, sizes rounded
// halves to even, "div" truncating.
namespace writing {

struct WordListLayout {
    QRect P1; // on the screen: 0.84 of its height, 0.82 of that wide
    // In P1:
    QRect P2;       // the row of places
    int signTop = 0; // the "yes" and "no" signs, under the row
    int signSize = 0;
    // The places of P2: their size and their top inside P2.
    QSize place;
    int placeTop = 0;
};

// The font of the places, in points: [24 × s]. The places are sized from the
// letter "M" measured in it.
int wordListPlaceFont(QSize screen);

// letterM: the width and height of "M" in the places' font.
WordListLayout wordListLayout(QSize screen, QSize letterM);

// A picture of `size` centred across P1, a sixth of the way down the room
// left above and below it ([0.15 × (P1 height − picture height)]).
QRect wordListPicture(QSize p1, QSize size);

// The picture of "Skrive ord": [140 × s] high, [0.6 × that] wide.
QSize skrivOrdPictureSize(QSize screen);

} // namespace writing
