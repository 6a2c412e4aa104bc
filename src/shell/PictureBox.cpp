#include "shell/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

PictureBox::~PictureBox() = default;

bool PictureBox::load(const QString &path)
{
    clear();
    auto svg = std::make_unique<QSvgRenderer>(path);
    if (svg->isValid())
        m_svg = std::move(svg);
    else
        m_image.load(path);
    update();
    return hasPicture();
}

void PictureBox::clear()
{
    m_svg.reset();
    m_image = QImage();
    update();
}

bool PictureBox::hasPicture() const { return m_svg || !m_image.isNull(); }

QSizeF PictureBox::pictureSize() const
{
    if (m_svg)
        return m_svg->viewBoxF().size();
    return m_image.size();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_svg)
        m_svg->render(&p, rect());
    else if (!m_image.isNull())
        p.drawImage(rect(), m_image);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
