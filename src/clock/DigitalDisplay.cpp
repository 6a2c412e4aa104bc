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
    update(QRect(left - reach(), 0, width + 2 * reach(), height()) & contentsRect());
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

int DigitalDisplay::reach() const { return fontMetrics().height() / 8 + 2; }

// Qt keeps glyphs for reuse only up to 64 pixels; the display's digits are
// larger, so drawing them as text would fill their outlines anew at every
// paint. Each character is drawn once per font and copied from then on.
const QImage &DigitalDisplay::glyph(QChar c)
{
    auto found = m_glyphs.find(c);
    if (found != m_glyphs.end())
        return *found;
    const QFontMetrics metrics = fontMetrics();
    const qreal ratio = devicePixelRatioF();
    const QSize size(metrics.horizontalAdvance(c) + 2 * reach(), metrics.height());
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font());
    painter.setPen(Qt::red);
    painter.drawText(reach(), metrics.ascent(), QString(c));
    painter.end();
    return *m_glyphs.insert(c, image);
}

void DigitalDisplay::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    const QFontMetrics metrics = fontMetrics();
    const QPoint start = origin(m_text);
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        const QChar c = m_text[i];
        const QPoint at(start.x() + metrics.horizontalAdvance(m_text.left(i)) - reach(), start.y() - metrics.ascent());
        const QRect box(at, QSize(metrics.horizontalAdvance(c) + 2 * reach(), metrics.height()));
        if (event->region().intersects(box))
            painter.drawImage(at, glyph(c));
    }
}

void DigitalDisplay::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_glyphs.clear();
    QFrame::changeEvent(event);
}

void DigitalDisplay::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
