#pragma once

#include "clock/FaceStyle.h"

#include <QImage>

class QPainter;

namespace kv {

// An analog clock face drawn off-screen, with hands that move without redrawing the face.
//
// The face is drawn once (drawFace) and kept. setTime wipes each hand that moves by
// copying the bare face back over a thin band of boxes along it, draws it at its new
// place, and mends the hands that stay where a wiped rectangle crossed them. A tick of
// the live clock thus copies one small rectangle and draws one hand and two short
// pieces; a tick in which no hand moves does nothing. The window shows image() and
// repaints only the rectangle setTime returns.
class ClockFace
{
public:
    // Where the hands end, in image pixels. A hand that is not shown ends at the centre.
    struct Hands {
        QPoint hour;
        QPoint minute;
        QPoint second;

        friend bool operator==(const Hands &, const Hands &) = default;
    };

    // Draws the face at once; no hands are shown until the first setTime.
    ClockFace(QSize size, FaceStyle style);

    const QImage &image() const { return m_image; }
    const Hands &hands() const { return m_hands; }

    // Draws the whole face anew, without hands.
    void drawFace();
    // Lets go of the images (a screen-sized face holds several MB); only a
    // new face shows again.
    void release()
    {
        m_face = QImage();
        m_image = QImage();
    }

    // Moves the hands to a time (hour 0-24, minute 0-59, second 0-59) and returns the
    // rectangle of the image that changed. The second hand is drawn only `withSeconds`
    // and only if this face has one.
    QRect setTime(int hour, int minute, int second = 0, bool withSeconds = false);

private:
    Hands handsAt(int hour, int minute, int second, bool withSeconds) const;
    // Copies the bare face back over area of the image.
    void copyFace(const QRect &area);
    void paintFace(QPainter &painter) const;
    void paintNumerals(QPainter &painter) const;
    void paintMarks(QPainter &painter, const MarkStyle &marks, int count) const;

    FaceStyle m_style;
    QImage m_face;  // the face without hands: what wiping copies back
    QImage m_image; // the face with the hands
    QPoint m_centre;
    Hands m_hands;
};

} // namespace kv
