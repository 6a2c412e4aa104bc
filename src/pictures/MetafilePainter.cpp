#include "pictures/Metafile.h"

#include "pictures/WmfRecords.h"

#include <QFontMetricsF>
#include <QPaintEngine>

namespace pictures::wmf {

namespace {

constexpr qreal defaultTextHeight = 12; // device pixels, for a font of height 0

// Drawing time grows with a shape's size on the device. A hostile file can ask
// for shapes vastly larger than the picture, or for very many: a step larger
// than maxStepSize picture sizes is left out, and drawing stops once the steps
// drawn add up to maxDrawnSize picture sizes. Real pictures stay far below both.
constexpr qreal maxStepSize = 16;
constexpr qreal maxDrawnSize = 20000;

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
        m_budget = maxDrawnSize * m_pictureSize;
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
        if (!affordable(m_painter.worldTransform().mapRect(shape.path.controlPointRect())))
            return;
        QPen pen = shape.pen;
        // A pen thinner than a pixel still draws one pixel wide, as on the
        // screens metafiles were made for.
        if (pen.style() != Qt::NoPen && pen.widthF() * m_scale < 1)
            pen.setWidth(0);
        QBrush brush = shape.brush;
        if (brush.style() == Qt::TexturePattern) // a pattern keeps its pixel size
            brush.setTransform(QTransform::fromScale(1 / m_scale, 1 / m_scale));
        m_painter.setPen(pen);
        m_painter.setBrush(brush);
        m_painter.drawPath(shape.path);
    }

    void operator()(const Text &text);
    void operator()(const Bitmap &bitmap);

private:
    bool affordable(const QRectF &device)
    {
        const qreal size = device.width() + device.height();
        if (!(size <= maxStepSize * m_pictureSize && size <= m_budget))
            return false;
        m_budget -= size;
        return true;
    }

    QPainter &m_painter;
    QRectF m_frame;
    QTransform m_frameToDevice;
    qreal m_pictureSize = 0; // width plus height on the device
    qreal m_budget = 0;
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
    if (!affordable(QRectF(0, 0, pixels * (text.text.size() + 1), pixels)))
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
    if (!affordable(m_painter.worldTransform().mapRect(bitmap.target)))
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

void paint(const Metafile &metafile, QPainter &painter, const QRectF &target)
{
    if (target.isEmpty() || metafile.frame.isEmpty())
        return;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    Player player(painter, metafile.frame, target);
    for (const Step &step : metafile.steps)
        std::visit(player, step);
    painter.restore();
}

} // namespace pictures::wmf
