#include "clock/FaceView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

FaceView::FaceView(QSize size, kv::FaceStyle style, QWidget *parent)
    : QWidget(parent), m_face(size, std::move(style))
{
    // The face covers every pixel: nothing behind it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(size);
}

void FaceView::setFace(QSize size, kv::FaceStyle style)
{
    m_face = kv::ClockFace(size, std::move(style));
    resize(size);
    update();
}

void FaceView::setTime(int hour, int minute, int second, bool withSeconds)
{
    const QRect changed = m_face.setTime(hour, minute, second, withSeconds);
    if (!changed.isEmpty())
        update(changed);
}

void FaceView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_face.image(), event->rect());
}

void FaceView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
