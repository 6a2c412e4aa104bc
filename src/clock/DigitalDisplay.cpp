/*
 * Draws the display's text from cached per-character images rather than laying it out as a string.
 * showText compares the old and new text: a change in length or total width repaints everything,
 * otherwise only the span between the first and last differing characters. paintEvent copies each
 * glyph image whose box meets the repaint region. Widths are sums of cached per-character
 * advances. Both caches are dropped on a font change, so setPointSize leads to glyphs drawn anew
 * at the new size.
 */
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
    // The old text is kept to find what changed. Since the text is centred, a change in length or
    // total width moves every character, so all of it is repainted.
    const QString old = std::exchange(m_text, text);
    if (old.size() != text.size() || textWidth(old, old.size()) != textWidth(text, text.size())) {
        update();
        return;
    }
    // The same width: only the characters between the first and the last change move.
    qsizetype first = 0, last = text.size() - 1;
    // The texts differ and have equal length, so both loops stop inside them and first ≤ last. For
    // example, "12:04.59" to "12:05.00" gives first 4 and last 7.
    while (old[first] == text[first])
        ++first;
    while (old[last] == text[last])
        --last;
    const QPoint start = origin(text);
    const int left = start.x() + qRound(textWidth(text, first));
    const int right = start.x() + qRound(textWidth(text, last + 1));
    const QFontMetrics metrics = fontMetrics();
    // Widened by reach() on both sides for glyphs that overhang their advance, and clipped to the
    // contents so the bevel is left alone.
    update(QRect(left - reach(), start.y() - metrics.ascent(), right - left + 2 * reach(), metrics.height())
           & contentsRect());
}

void DigitalDisplay::setPointSize(int points)
{
    setFont(arialFont(points, true));
    update();
}

QPoint DigitalDisplay::origin(const QString &text)
{
    const QFontMetrics metrics = fontMetrics();
    const QRect inside = contentsRect();
    return {inside.x() + (inside.width() - qRound(textWidth(text, text.size()))) / 2,
            inside.y() + (inside.height() - metrics.height()) / 2 + metrics.ascent()};
}

qreal DigitalDisplay::textWidth(const QString &text, qsizetype count)
{
    qreal sum = 0;
    for (qsizetype i = 0; i < count; ++i)
        sum += advance(text[i]);
    return sum;
}

qreal DigitalDisplay::advance(QChar c)
{
    auto found = m_advances.constFind(c);
    if (found == m_advances.cend())
        found = m_advances.insert(c, QFontMetricsF(font()).horizontalAdvance(c));
    return *found;
}

// For example, a font 80 pixels high gives a reach of 12.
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
    // The glyph is drawn reach() from the left edge, so a glyph overhanging its advance by up to
    // reach() on either side still fits in the image.
    const QSize size(metrics.horizontalAdvance(c) + 2 * reach(), metrics.height());
    // Sized in device pixels, so the copy stays sharp on a high-density screen.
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
    // A new second repaints a digit or two inside the bevel, not the bevel.
    if (!contentsRect().contains(event->rect()))
        QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    const QFontMetrics metrics = fontMetrics();
    const QPoint start = origin(m_text);
    qreal x = 0;
    for (const QChar c : m_text) {
        // Each image's left edge lies reach() left of the character's start, matching where
        // glyph() drew it. The box is one pixel wider to cover the rounding of x.
        const QPoint at(start.x() + qRound(x) - reach(), start.y() - metrics.ascent());
        x += advance(c);
        const QRect box(at, QSize(qRound(advance(c)) + 2 * reach() + 1, metrics.height()));
        if (event->region().intersects(box))
            painter.drawImage(at, glyph(c));
    }
}

void DigitalDisplay::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        // Both caches belong to the old font and would give wrong sizes and images under the new
        // one.
        m_glyphs.clear();
        m_advances.clear();
    }
    QFrame::changeEvent(event);
}

void DigitalDisplay::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
