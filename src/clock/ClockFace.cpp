#include "clock/ClockFace.h"

#include "clock/ClockGeometry.h"

#include "platform/Rounding.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace kv {

namespace {

using std::numbers::pi;

// The face's fonts are sized in points at 96 dots per inch, as on the screens the
// program was laid out for.
constexpr int DotsPerMeter = 3780;

QPen handPen(const QBrush &brush, int width)
{
    return QPen(brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Erasing strokes wider than the hand so that no edge pixel of the old hand survives;
// since it paints the face picture back, the extra width changes nothing else.
constexpr int EraseExtra = 2;

} // namespace

ClockFace::ClockFace(QSize size, FaceStyle style)
    : m_style(std::move(style))
    , m_face(size, QImage::Format_RGB32)
    , m_centre(dial::centre(size))
{
    m_face.setDotsPerMeterX(DotsPerMeter);
    m_face.setDotsPerMeterY(DotsPerMeter);
    drawFace();
}

ClockFace::Hands ClockFace::handsAt(int hour, int minute, int second, bool withSeconds) const
{
    const double w = m_image.width();
    Hands hands{dial::handEnd(m_centre, dial::hourAngle(hour, minute), m_style.hourHand.length * w),
                dial::handEnd(m_centre, dial::minuteAngle(minute), m_style.minuteHand.length * w),
                std::nullopt};
    if (withSeconds && m_style.secondHand)
        hands.second = dial::handEnd(m_centre, dial::secondAngle(second), m_style.secondHand->length * w);
    return hands;
}

void ClockFace::drawFace()
{
    QPainter painter(&m_face);
    paintFace(painter);
    painter.end();
    m_image = m_face.copy();
    m_hands = {m_centre, m_centre, std::nullopt};
}

QRect ClockFace::setTime(int hour, int minute, int second, bool withSeconds)
{
    const Hands next = handsAt(hour, minute, second, withSeconds);
    const QBrush facePicture(m_face);
    const QBrush black(Qt::black);

    QPainter painter(&m_image);
    QRect changed;
    // All old hands go before any new one is drawn: they cross at the centre.
    changed |= paintHand(painter, handPen(facePicture, m_style.hourHand.width + EraseExtra), m_hands.hour);
    changed |= paintHand(painter, handPen(facePicture, m_style.minuteHand.width + EraseExtra), m_hands.minute);
    if (m_hands.second)
        changed |= paintHand(painter, handPen(facePicture, m_style.secondHand->width + EraseExtra), *m_hands.second);

    changed |= paintHand(painter, handPen(black, m_style.hourHand.width), next.hour);
    changed |= paintHand(painter, handPen(black, m_style.minuteHand.width), next.minute);
    if (next.second)
        changed |= paintHand(painter, handPen(black, m_style.secondHand->width), *next.second);

    m_hands = next;
    return changed & m_image.rect();
}

QRect ClockFace::paintHand(QPainter &painter, const QPen &pen, QPoint end) const
{
    if (end == m_centre)
        return {};
    painter.setPen(pen);
    painter.drawLine(m_centre, end);
    const int margin = pen.width() / 2 + 1;
    return QRect(m_centre, end).normalized().adjusted(-margin, -margin, margin, margin);
}

void ClockFace::paintFace(QPainter &painter) const
{
    const int w = m_face.width();
    const int h = m_face.height();
    painter.fillRect(m_face.rect(), Qt::yellow);

    const int inset = m_style.rimInset;
    painter.setPen(QPen(Qt::blue, m_style.rimWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRect(inset, inset, w - 2 * inset - 1, h - 2 * inset - 1));

    paintNumerals(painter);
    if (m_style.minuteMarks)
        paintMarks(painter, *m_style.minuteMarks, 60);
    paintMarks(painter, m_style.hourMarks, 12);
}

void ClockFace::paintNumerals(QPainter &painter) const
{
    painter.setPen(Qt::black);
    painter.setFont(m_style.numeralFont);
    const QFontMetrics metrics = painter.fontMetrics();
    const double r = m_style.numeralRadius * m_face.width();
    const int cx = m_face.width() / 2;
    const int cy = m_face.height() / 2;
    for (int i = m_style.numeralStep; i <= 12; i += m_style.numeralStep) {
        const double theta = i * pi / 6;
        const QString text = QString::number(i);
        // Centred on its point: each coordinate is rounded once, after the half size is taken off.
        const int x = kv::round(std::sin(theta) * r + cx - metrics.horizontalAdvance(text) / 2);
        const int y = kv::round(cy - std::cos(theta) * r - metrics.height() / 2);
        painter.drawText(x, y + metrics.ascent(), text);
    }
}

void ClockFace::paintMarks(QPainter &painter, const MarkStyle &marks, int count) const
{
    painter.setPen(QPen(Qt::black, marks.penWidth));
    painter.setBrush(Qt::NoBrush);
    const double r = marks.radius * m_face.width();
    for (int i = 1; i <= count; ++i) {
        const QPoint p = dial::point(m_face.size(), i * pi / (count / 2), r);
        // Outlined like a rectangle whose right and bottom edges are exclusive.
        painter.drawRect(marks.box.translated(p).adjusted(0, 0, -1, -1));
    }
}

} // namespace kv
