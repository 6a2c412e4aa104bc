#include "clock/ClockFace.h"

#include "clock/ClockGeometry.h"

#include "platform/Rounding.h"

#include <QPainter>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

namespace kv {

namespace {

using std::numbers::pi;

// The face's fonts are sized in points at 96 dots per inch, as on the screens the
// program was laid out for.
constexpr int DotsPerMeter = 3780;

// A hand as a line from the centre, with the width of its pen.
struct HandLine {
    QPoint end;
    int width;
};

// The pixels a hand can cover: its line's box widened by the pen's reach past the ends.
QRect bounds(QPoint centre, HandLine hand)
{
    if (hand.end == centre)
        return {};
    const int margin = hand.width / 2 + 1;
    return QRect(centre, hand.end).normalized().adjusted(-margin, -margin, margin, margin);
}

// The same pixels as a list of small boxes along the line: wiping a long slanted hand
// copies a thin band of the face back instead of the whole box around it.
QList<QRect> band(QPoint centre, HandLine hand)
{
    QList<QRect> pieces;
    if (hand.end == centre)
        return pieces;
    const QPoint span = hand.end - centre;
    // A hand close to upright or level is a thin box already; a slanted one is cut
    // into pieces about 16 pixels across.
    const int count = std::clamp(std::min(std::abs(span.x()), std::abs(span.y())) / 16, 1, 16);
    // One pixel more than bounds(): the pieces' ends are rounded points on the line.
    const int margin = hand.width / 2 + 2;
    QPoint from = centre;
    for (int i = 1; i <= count; ++i) {
        const QPoint to = centre + span * i / count;
        pieces.append(QRect(from, to).normalized().adjusted(-margin, -margin, margin, margin));
        from = to;
    }
    return pieces;
}

// Draws a hand as a round-capped pen draws it without antialiasing: the pixels whose
// centres lie within half the width of the line from `from` to `to`. Like the painter,
// the line runs along pixel corners (half a pixel up and left of the points' centres),
// and a pixel centre exactly on the edge counts on the lower and right edges only.
// The shape is convex, so each row of it is one span, found from the two round ends
// and the straight band between them and filled directly: stroking through a painter
// outlined the curved caps anew at every tick, which was most of a sweep's cost.
void fillHand(QImage &image, QPoint from, QPoint to, int width)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double shift = -0.5 + 1e-9;
    const double ax = from.x() + shift, ay = from.y() + shift;
    const double bx = to.x() + shift, by = to.y() + shift;
    const double dx = bx - ax, dy = by - ay;
    const double r = width / 2.0;
    const double length = std::hypot(dx, dy);

    uchar *const pixels = image.bits(); // once: scanLine() checks for sharing at every row
    const int top = std::max(0, int(std::ceil(std::min(ay, by) - r)));
    const int bottom = std::min(image.height() - 1, int(std::floor(std::max(ay, by) + r)));
    for (int y = top; y <= bottom; ++y) {
        double lo = inf, hi = -inf;
        for (const auto &[px, py] : {std::pair{ax, ay}, std::pair{bx, by}}) {
            const double h = r * r - (y - py) * (y - py);
            if (h >= 0) {
                lo = std::min(lo, px - std::sqrt(h));
                hi = std::max(hi, px + std::sqrt(h));
            }
        }
        // The band, in x - ax: within r of the line, and between the two ends.
        const double v = y - ay;
        double bandLo = -inf, bandHi = inf;
        const auto within = [&](double a, double b) {
            bandLo = std::max(bandLo, std::min(a, b));
            bandHi = std::min(bandHi, std::max(a, b));
        };
        if (dy != 0)
            within((dx * v - r * length) / dy, (dx * v + r * length) / dy);
        else if (std::abs(v) > r)
            bandHi = -inf;
        if (dx != 0)
            within(-dy * v / dx, (length * length - dy * v) / dx);
        else if (dy * v < 0 || dy * v > length * length)
            bandHi = -inf;
        if (bandLo <= bandHi) {
            lo = std::min(lo, ax + bandLo);
            hi = std::max(hi, ax + bandHi);
        }

        const int left = std::max(0, int(std::ceil(lo)));
        const int right = std::min(image.width() - 1, int(std::floor(hi)));
        if (left <= right) {
            auto *row = reinterpret_cast<QRgb *>(pixels + y * image.bytesPerLine());
            std::fill(row + left, row + right + 1, qRgb(0, 0, 0));
        }
    }
}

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
    const bool secondShown = withSeconds && m_style.secondHand;
    return {dial::handEnd(m_centre, dial::hourAngle(hour, minute), m_style.hourHand.length * w),
            dial::handEnd(m_centre, dial::minuteAngle(minute), m_style.minuteHand.length * w),
            secondShown ? dial::handEnd(m_centre, dial::secondAngle(second), m_style.secondHand->length * w)
                        : m_centre};
}

void ClockFace::copyFace(const QRect &area)
{
    if (area.isEmpty())
        return;
    const qsizetype line = m_image.bytesPerLine();
    const qsizetype start = area.top() * line + area.left() * 4; // Format_RGB32
    uchar *to = m_image.bits() + start;
    const uchar *from = m_face.constBits() + start;
    for (int y = area.top(); y <= area.bottom(); ++y, to += line, from += line)
        std::memcpy(to, from, size_t(area.width()) * 4);
}

void ClockFace::drawFace()
{
    QPainter painter(&m_face);
    paintFace(painter);
    painter.end();
    m_image = m_face.copy();
    m_hands = {m_centre, m_centre, m_centre};
}

QRect ClockFace::setTime(int hour, int minute, int second, bool withSeconds)
{
    const Hands next = handsAt(hour, minute, second, withSeconds);
    if (next == m_hands)
        return {};

    const int secondWidth = m_style.secondHand ? m_style.secondHand->width : 1;
    const HandLine before[] = {{m_hands.hour, m_style.hourHand.width},
                               {m_hands.minute, m_style.minuteHand.width},
                               {m_hands.second, secondWidth}};
    const HandLine after[] = {{next.hour, m_style.hourHand.width},
                              {next.minute, m_style.minuteHand.width},
                              {next.second, secondWidth}};
    // Wipe first, straight from the kept face: plain row copies, no painter.
    QRect changed;
    for (int i = 0; i < 3; ++i) {
        if (before[i].end == after[i].end)
            continue;
        for (const QRect &piece : band(m_centre, before[i]))
            copyFace(piece & m_image.rect());
        changed |= bounds(m_centre, before[i]) | bounds(m_centre, after[i]);
    }

    // Every hand is drawn: a hand that stayed is drawn over its own pixels, which
    // mends what the wiped bands cut from it near the centre, where all hands start.
    for (const HandLine &hand : after)
        if (hand.end != m_centre)
            fillHand(m_image, m_centre, hand.end, hand.width);
    m_hands = next;
    return changed & m_image.rect();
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
