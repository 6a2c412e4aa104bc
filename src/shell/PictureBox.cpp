/*
 * Draws a loaded picture stretched over the widget and keeps the rendering. load and clear replace
 * the picture, drop the kept image and ask for a repaint. paintEvent renders again only when the
 * widget's size in device pixels differs from the kept image. A left-button release inside the
 * widget emits clicked. fitCentred places a picture of given proportions in a frame.
 */
#include "shell/PictureBox.h"

#include "platform/Rounding.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

bool PictureBox::load(const QString &path)
{
    m_picture = pictures::Picture::load(path);
    m_rendered = QImage();
    update();
    return hasPicture();
}

void PictureBox::clear()
{
    m_picture = pictures::Picture();
    m_rendered = QImage();
    update();
}

bool PictureBox::hasPicture() const { return !m_picture.isNull(); }

QSizeF PictureBox::pictureSize() const { return m_picture.size(); }

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    // A metafile can take a while to draw: draw it once per size, not at
    // every repaint (a window moved over it, a tile pressed beside it).
    const qreal ratio = devicePixelRatioF();
    // The kept image is matched in device pixels, so a change of screen scale also renders anew.
    // For example, a 200x100 box at ratio 1.5 renders 300x150.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_rendered.size() != pixels) {
        m_rendered = m_picture.render(pixels);
        m_rendered.setDevicePixelRatio(ratio);
    }
    QPainter(this).drawImage(0, 0, m_rendered);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The click counts only if the release is still over the box, so dragging off the box after
    // pressing cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

QRect fitCentred(QSizeF picture, const QRect &frame, int longerSide)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return {};
    QSize size;
    // The longer side gets longerSide and the other side is scaled; a square takes the else
    // branch. For example, a 4x3 picture with longerSide 200 becomes 200x150, and in a 300x300
    // frame at (10,10) it goes to (60,85).
    if (picture.height() > picture.width())
        size = QSize(kv::round(longerSide * picture.width() / picture.height()), longerSide);
    else
        size = QSize(longerSide, kv::round(longerSide * picture.height() / picture.width()));
    const QPoint offset((frame.width() - size.width()) / 2, (frame.height() - size.height()) / 2);
    return QRect(frame.topLeft() + offset, size);
}
