#pragma once

#include "clock/FaceStyle.h"

#include <QImage>
#include <QPen>

#include <optional>

class QPainter;

namespace kv {

// An analog clock face drawn off-screen, with hands that move without redrawing the face.
//
// The face is drawn once (drawFace); each setTime then erases only the hands last drawn,
// by painting over their lines with the face picture itself, and draws the new hands.
// A live clock ticking five times a second thus costs three short lines out and three in,
// and the window repaints only the rectangle setTime returns.
class ClockFace
{
public:
    // Where the hands end, in image pixels. A hand not shown ends at the centre; the
    // second hand is absent unless it was asked for.
    struct Hands {
        QPoint hour;
        QPoint minute;
        std::optional<QPoint> second;

        friend bool operator==(const Hands &, const Hands &) = default;
    };

    // Draws the face at once; no hands are shown until the first setTime.
    ClockFace(QSize size, FaceStyle style);

    const QImage &image() const { return m_image; }
    QSize size() const { return m_image.size(); }
    QPoint centre() const { return m_centre; }
    const Hands &hands() const { return m_hands; }

    // Where the hands of a time end on this face (hour 0-24, minute 0-59, second 0-59).
    Hands handsAt(int hour, int minute, int second = 0, bool withSeconds = false) const;

    // Draws the whole face anew, without hands.
    void drawFace();

    // Moves the hands to a time: erases the old hands, draws the new ones, and returns
    // the rectangle of the image that may have changed. The second hand is drawn only
    // `withSeconds` and only if this face has one.
    QRect setTime(int hour, int minute, int second = 0, bool withSeconds = false);

private:
    void paintFace(QPainter &painter) const;
    void paintNumerals(QPainter &painter) const;
    void paintMarks(QPainter &painter, const MarkStyle &marks, int count) const;
    QRect paintHand(QPainter &painter, const QPen &pen, QPoint end) const;

    FaceStyle m_style;
    QImage m_face;  // the face without hands: what erasing paints back
    QImage m_image; // the face with the hands
    QPoint m_centre;
    Hands m_hands;
};

} // namespace kv
