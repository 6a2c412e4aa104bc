/*
 * Turns a screen size into the pixel rectangles and sizes of the word-list windows, all scaled to
 * the screen height and rounded with kv::round. The place size comes from a letter the caller
 * measures in the place font.
 */
#include "writing/WordListLayout.h"

#include "platform/Rounding.h"

namespace writing {

using kv::round;

int wordListPlaceFont(QSize screen) { return round(24 * screen.height() / 600.0); }

WordListLayout wordListLayout(QSize screen, QSize letterM)
{
    WordListLayout l;
    // On a 1024×768 screen: h = round(645.12) = 645 and w = round(528.9) = 529. P1 then sits at x
    // = (1024 − 529) / 2 = 247 and y = (768 − 645 − 50) / 2 = 36, so the 50 raises it by 25
    // pixels.
    const int h = round(0.84 * screen.height());
    const int w = round(0.82 * h);
    l.P1 = QRect((screen.width() - w) / 2, (screen.height() - h - 50) / 2, w, h);

    const int rowWidth = round(0.98 * w);
    l.P2 = QRect((w - rowWidth) / 2, round(0.65 * h), rowWidth, round(0.12 * h));
    // bottom() is top + height − 1, so the +1 starts just under the row, and a gap of 2% of P1's
    // height follows.
    l.signTop = l.P2.bottom() + 1 + round(0.02 * h);
    l.signSize = round(0.1 * h);

    l.place = QSize(round(1.12 * letterM.width()), round(1.1 * letterM.height()));
    // Centres the place in the row; integer division puts an odd leftover pixel below the place.
    l.placeTop = (l.P2.height() - l.place.height()) / 2;
    return l;
}

QRect wordListPicture(QSize p1, QSize size)
{
    return QRect((p1.width() - size.width()) / 2, round(0.15 * (p1.height() - size.height())), size.width(),
                 size.height());
}

QSize skrivOrdPictureSize(QSize screen)
{
    const int height = round(140 * screen.height() / 600.0);
    return QSize(round(0.6 * height), height);
}

} // namespace writing
