#include "pictures/Metafile.h"

#include "pictures/WmfRecords.h"

#include <QFontMetricsF>
#include <QPaintEngine>

namespace pictures::wmf {

namespace {

constexpr qreal defaultTextHeight = 12; // device pixels, for a font of height 0

// A hostile file can ask for shapes vastly larger than the picture, or for
// shapes that are slow to fill: a step larger than maxStepSize picture sizes
// is left out, and every step is charged what it costs the rasteriser (see
// shapeCost); a step the rest of the budget cannot pay for is left out. The
// budget is about 0.1 s of drawing on a school laptop; real pictures use a
// small part of it at any size.
constexpr qreal maxStepSize = 16;
constexpr qreal drawingBudget = 1e7;

// What filling and stroking a path costs, in the units of drawingBudget.
// Antialiased filling works along every row of the shape's box: a row crossed
// by the two edges of a simple outline is little more than a copy of its
// pixels (area / 16 pays for that), but every further edge crossing a row
// costs about the whole box width again. A polygon whose edges zig-zag across
// the frame therefore costs its edge count times the frame's area, while a
// circle costs a sixteenth of its area. A stroke is filled as an outline of
// two edges per segment, each as tall as the segment plus the pen's width; a
// simple stroked outline crosses a row four times.
qreal shapeCost(const QPainterPath &path, const QTransform &toDevice, qreal penWidth,
                bool filled, bool stroked)
{
    qreal fillRows = 0, strokeRows = 0;
    QPointF start, last;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QPointF point = toDevice.map(QPointF(element.x, element.y));
        if (element.isMoveTo()) {
            fillRows += qAbs(last.y() - start.y()); // a fill closes each subpath
            start = point;
        } else {
            const qreal rows = qAbs(point.y() - last.y());
            fillRows += rows;
            strokeRows += 2 * (rows + penWidth);
        }
        last = point;
    }
    fillRows += qAbs(last.y() - start.y());

    const QRectF box = toDevice.mapRect(path.controlPointRect())
                               .adjusted(-penWidth / 2, -penWidth / 2, penWidth / 2, penWidth / 2);
    auto rasterise = [&box](qreal rowsCrossed, int simpleCrossings) {
        const qreal beyondSimple = qMax<qreal>(0, rowsCrossed - simpleCrossings * box.height());
        return beyondSimple * box.width() + box.width() * box.height() / 16;
    };
    return (filled ? rasterise(fillRows, 2) : 0) + (stroked ? rasterise(strokeRows, 4) : 0);
}

// Replays steps onto a painter whose world maps frame coordinates onto the target.
class Player
{
public:
    Player(QPainter &painter, const QRectF &frame, const QRectF &target)
        : m_painter(painter),
          m_frame(frame),
          m_frameToDevice(QTransform::fromTranslate(-frame.left(), -frame.top())
                          * QTransform::fromScale(target.width() / frame.width(),
                                                  target.height() / frame.height())
                          * QTransform::fromTranslate(target.left(), target.top())
                          * painter.worldTransform())
    {
        const QRectF device = m_frameToDevice.mapRect(frame);
        m_pictureSize = device.width() + device.height();
        (*this)(Window {});
        (*this)(Clip {});
    }

    void operator()(const Window &window)
    {
        m_painter.setWorldTransform(window.toFrame * m_frameToDevice);
        m_scale = std::sqrt(qAbs(m_painter.worldTransform().determinant()));
    }

    void operator()(const Clip &clip)
    {
        const QTransform world = m_painter.worldTransform();
        m_painter.setWorldTransform(m_frameToDevice);
        m_painter.setClipRect(clip.rect ? clip.rect->intersected(m_frame) : m_frame);
        m_painter.setWorldTransform(world);
    }

    void operator()(const Background &background)
    {
        m_painter.setBackgroundMode(background.mode);
        m_painter.setBackground(background.color);
    }

    void operator()(const Shape &shape)
    {
        const QTransform &world = m_painter.worldTransform();
        QPen pen = shape.pen;
        // A pen thinner than a pixel still draws one pixel wide, as on the
        // screens metafiles were made for.
        if (pen.style() != Qt::NoPen && pen.widthF() * m_scale < 1)
            pen.setWidth(0);
        const bool stroked = pen.style() != Qt::NoPen;
        const qreal penPixels = stroked ? qMax<qreal>(1, pen.widthF() * m_scale) : 0;
        if (!fits(world.mapRect(shape.path.controlPointRect()))
            || !affordable(shapeCost(shape.path, world, penPixels,
                                     shape.brush.style() != Qt::NoBrush, stroked)))
            return;
        QBrush brush = shape.brush;
        if (brush.style() == Qt::TexturePattern) // a pattern keeps its pixel size
            brush.setTransform(QTransform::fromScale(1 / m_scale, 1 / m_scale));
        m_painter.setPen(pen);
        m_painter.setBrush(brush);
        m_painter.drawPath(shape.path);
    }

    void operator()(const Text &text);
    void operator()(const Bitmap &bitmap);

    bool complete() const { return m_complete; }

private:
    bool fits(const QRectF &device)
    {
        const bool fits = device.width() + device.height() <= maxStepSize * m_pictureSize;
        m_complete = m_complete && fits;
        return fits;
    }
    bool affordable(qreal cost)
    {
        if (!(cost <= m_budget)) { // NaN too
            m_complete = false;
            return false;
        }
        m_budget -= cost;
        return true;
    }

    QPainter &m_painter;
    QRectF m_frame;
    QTransform m_frameToDevice;
    qreal m_pictureSize = 0; // width plus height on the device
    qreal m_budget = drawingBudget;
    bool m_complete = true;
    qreal m_scale = 1; // how many device pixels a logical unit spans
};

void Player::operator()(const Text &text)
{
    // Text is laid out in device pixels at the reference point, so that it
    // stands upright whichever way the window's axes point.
    const QTransform world = m_painter.worldTransform();
    const QPointF origin = world.map(text.position);
    const qreal xScale = QLineF(origin, world.map(text.position + QPointF(1, 0))).length();
    const qreal yScale = QLineF(origin, world.map(text.position + QPointF(0, 1))).length();

    const qreal pixels = text.height != 0 ? qAbs(text.height) * yScale : defaultTextHeight;
    const QRectF box(0, 0, pixels * (text.text.size() + 1), pixels);
    if (!fits(box) || !affordable(box.width() * box.height() / 16))
        return;
    QFont font = text.font;
    font.setPixelSize(qMax(1, qRound(pixels)));
    if (text.height > 0) { // a cell height: take the internal leading off
        if (const qreal cell = QFontMetricsF(font).height(); cell > 0)
            font.setPixelSize(qMax(1, qRound(pixels * pixels / cell)));
    }
    const QFontMetricsF metrics(font);

    qreal width = 0;
    for (const qreal advance : text.advances)
        width += advance * xScale;
    if (text.advances.isEmpty())
        width = metrics.horizontalAdvance(text.text);
    qreal x = 0;
    if ((text.align & TA_CENTER) == TA_CENTER)
        x = -width / 2;
    else if (text.align & TA_RIGHT)
        x = -width;
    qreal y = metrics.ascent();
    if ((text.align & TA_BASELINE) == TA_BASELINE)
        y = 0;
    else if (text.align & TA_BOTTOM)
        y = -metrics.descent();

    m_painter.save();
    if (text.clip)
        m_painter.setClipRect(*text.clip, Qt::IntersectClip);
    m_painter.setWorldTransform(QTransform::fromTranslate(origin.x(), origin.y()));
    m_painter.rotate(-text.angle);
    m_painter.setFont(font);
    m_painter.setPen(text.color);
    if (text.advances.isEmpty()) {
        m_painter.drawText(QPointF(x, y), text.text);
    } else {
        for (qsizetype i = 0; i < text.text.size(); ++i) {
            m_painter.drawText(QPointF(x, y), QString(text.text[i]));
            x += text.advances.value(i) * xScale;
        }
    }
    m_painter.restore();
}

void Player::operator()(const Bitmap &bitmap)
{
    const QRectF box = m_painter.worldTransform().mapRect(bitmap.target);
    if (!fits(box) || !affordable(box.width() * box.height() / 16))
        return;
    // Raster operations combine with what is already drawn; devices without
    // them (printers, PDF) get the bitmap copied.
    const bool supported = bitmap.mode == QPainter::CompositionMode_SourceOver
            || m_painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    if (supported)
        m_painter.setCompositionMode(bitmap.mode);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, bitmap.smooth);
    m_painter.drawImage(bitmap.target, bitmap.image);
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

} // namespace

bool paint(const Metafile &metafile, QPainter &painter, const QRectF &target)
{
    if (target.isEmpty() || metafile.frame.isEmpty())
        return true;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    Player player(painter, metafile.frame, target);
    for (const Step &step : metafile.steps)
        std::visit(player, step);
    painter.restore();
    return player.complete();
}

} // namespace pictures::wmf
