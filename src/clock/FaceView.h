#pragma once

#include "clock/ClockFace.h"

#include <QWidget>

// A clock face on the screen. It shows the off-screen face and, when the hands
// move, repaints only the rectangle the move changed, so a running clock costs
// a few small copies a second.
class FaceView : public QWidget {
    Q_OBJECT
public:
    // The face is drawn at once, the size of the view, without hands.
    FaceView(QSize size, kv::FaceStyle style, QWidget *parent);

    const kv::ClockFace &face() const { return m_face; }

    // A new face of another size or look, drawn at once without hands.
    void setFace(QSize size, kv::FaceStyle style);

    // While its window is closed: the face's images go; the window's next
    // show sets a new face.
    void release() { m_face.release(); }

    // Moves the hands (see ClockFace::setTime) and repaints what changed.
    void setTime(int hour, int minute, int second = 0, bool withSeconds = false);

    int Tag = 0;

signals:
    // A click with the left button on the face (where the pupil picks a clock).
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The face is drawn at the screen's pixel density: smooth on a
    // high-density screen, where a face of layout pixels would be enlarged.
    qreal m_ratio = devicePixelRatioF();
    kv::ClockFace m_face;
};
