#include "shell/PictureBox.h"

#include "platform/Rounding.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

bool PictureBox::load(const QString &path)
{
    m_picture = pictures::Picture::load(path);
    update();
    return hasPicture();
}

void PictureBox::clear()
{
    m_picture = pictures::Picture();
    update();
}

bool PictureBox::hasPicture() const { return !m_picture.isNull(); }

QSizeF PictureBox::pictureSize() const { return m_picture.size(); }

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    m_picture.paint(p, rect());
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

QRect fitCentred(QSizeF picture, const QRect &frame, int longerSide)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return {};
    QSize size;
    if (picture.height() > picture.width())
        size = QSize(kv::round(longerSide * picture.width() / picture.height()), longerSide);
    else
        size = QSize(longerSide, kv::round(longerSide * picture.height() / picture.width()));
    const QPoint offset((frame.width() - size.width()) / 2, (frame.height() - size.height()) / 2);
    return QRect(frame.topLeft() + offset, size);
}
