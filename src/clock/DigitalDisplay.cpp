#include "clock/DigitalDisplay.h"

#include "shell/Widgets.h"

#include <QMouseEvent>
#include <QPainter>

DigitalDisplay::DigitalDisplay(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(3);
    setBackground(this, Qt::black);
    setFont(arialFont(12, true));
}

void DigitalDisplay::showText(const QString &text)
{
    if (text == m_text)
        return;
    const QString old = std::exchange(m_text, text);
    const QFontMetrics metrics = fontMetrics();
    if (old.size() != text.size() || metrics.horizontalAdvance(old) != metrics.horizontalAdvance(text)) {
        update();
        return;
    }
    // The same width: only the characters between the first and the last change move.
    qsizetype first = 0, last = text.size() - 1;
    while (old[first] == text[first])
        ++first;
    while (old[last] == text[last])
        --last;
    const int left = origin(text).x() + metrics.horizontalAdvance(text.left(first));
    const int width = metrics.horizontalAdvance(text.mid(first, last - first + 1));
    // Glyphs may reach a little past their advance.
    const int reach = metrics.height() / 8 + 2;
    update(QRect(left - reach, 0, width + 2 * reach, height()) & contentsRect());
}

void DigitalDisplay::setPointSize(int points)
{
    setFont(arialFont(points, true));
    update();
}

QPoint DigitalDisplay::origin(const QString &text) const
{
    const QFontMetrics metrics = fontMetrics();
    const QRect inside = contentsRect();
    return {inside.x() + (inside.width() - metrics.horizontalAdvance(text)) / 2,
            inside.y() + (inside.height() - metrics.height()) / 2 + metrics.ascent()};
}

void DigitalDisplay::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.setFont(font());
    painter.setPen(Qt::red);
    painter.drawText(origin(m_text), m_text);
}

void DigitalDisplay::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
