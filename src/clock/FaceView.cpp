/*
 * Keeps the face as an image drawn at m_ratio device pixels per layout pixel and copies parts of
 * it to the screen. setTime turns the face's changed rectangle from device pixels into layout
 * pixels for update, and paintEvent maps the area to paint back into the image.
 */
#include "clock/FaceView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

// m_ratio is declared before m_face, so it already holds the density when the face is built here.
FaceView::FaceView(QSize size, kv::FaceStyle style, QWidget *parent)
    : QWidget(parent), m_face(size * m_ratio, style.scaled(m_ratio))
{
    // The face covers every pixel: nothing behind it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(size);
}

void FaceView::setFace(QSize size, kv::FaceStyle style)
{
    // Read anew, so a face set after the window moves to another screen matches that screen's
    // density.
    m_ratio = devicePixelRatioF();
    m_face = kv::ClockFace(size * m_ratio, style.scaled(m_ratio));
    resize(size);
    update();
}

void FaceView::setTime(int hour, int minute, int second, bool withSeconds)
{
    const QRect changed = m_face.setTime(hour, minute, second, withSeconds);
    if (!changed.isEmpty())
        update(QRectF(QPointF(changed.topLeft()) / m_ratio, QSizeF(changed.size()) / m_ratio).toAlignedRect());
}

void FaceView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(QRectF(area), m_face.image(), QRectF(QPointF(area.topLeft()) * m_ratio, QSizeF(area.size()) * m_ratio));
}

void FaceView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
