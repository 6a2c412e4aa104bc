/*
 * Turns a Windows metafile into the drawing steps of a Metafile by replaying its records against a
 * simulated device context rather than drawing them. Reader::read checks an optional placeable
 * header and the metafile header, then passes each record's parameters, bounded by the record's
 * own size, to readRecord. State records change m_dc, object records fill a slot table, and
 * drawing records go through prepareDrawing. prepareDrawing fixes the frame at the first drawing
 * and adds Window, Clip and Background steps only when they differ from the last ones added.
 * finish picks the frame and size, or rejects a file that drew nothing, while caps on records,
 * saved contexts, objects and bitmap pixels bound the work a file can demand.
 */
#include "pictures/Metafile.h"

#include "pictures/ByteReader.h"
#include "pictures/Dib.h"
#include "pictures/WmfRecords.h"

#include <QStringDecoder>
#include <QtMath>

#include <limits>
#include <set>

namespace pictures::wmf {

namespace {

// These are the first four bytes of a placeable header. read() only peeks at them, so
// readPlaceableHeader skips them itself.
constexpr quint32 placeableKey = 0x9AC6CDD7;
constexpr qsizetype maxRecords = 200'000;
constexpr qsizetype maxSavedContexts = 1024;
constexpr qsizetype maxObjects = 0x10000; // object indices are 16 bits
// 16 << 20 is 16,777,216 pixels. readPatternBrush and drawBitmap subtract each decoded image from
// m_pixelBudget, and decodeDib refuses any bitmap larger than what is left.
constexpr qint64 maxBitmapPixels = 16 << 20; // for all bitmaps of one file together

// Height and angle are kept apart from the QFont because the painter sizes text in device pixels
// from height, whose sign chooses between character height and cell height.
struct Font
{
    QFont font;
    qreal height = 0;
    qreal angle = 0;
};

// An object table entry; monostate stands for the kinds not drawn with here
// (palettes, regions, old-style pattern brushes), which still take a slot.
using Object = std::variant<std::monostate, QPen, QBrush, Font>;

struct DeviceContext
{
    // Width 0 is Qt's cosmetic pen, one device pixel wide at any scale.
    QPen pen { QBrush(Qt::black), 0 };
    QBrush brush { Qt::white };
    Font font;
    QColor textColor { Qt::black };
    QColor backgroundColor { Qt::white };
    Qt::BGMode backgroundMode = Qt::OpaqueMode;
    Qt::FillRule fillRule = Qt::OddEvenFill;
    quint16 textAlign = 0;
    quint16 mapMode = MM_TEXT;
    quint16 stretchMode = 0;
    QPointF position;
    QPointF windowOrg;
    // hasWindowExt records whether a window extent was ever accepted; prepareDrawing uses it to
    // take the window as the frame.
    QSizeF windowExt;
    bool hasWindowExt = false;
    std::optional<QRectF> clip;
};

// Where the frame, the area that fills the target, comes from: the placeable
// header, the window in force at the first drawing, or else the drawing itself.
enum class FrameSource { Undecided, Placeable, Window, Drawing };

QPointF readPoint(ByteReader &in)
{
    const qint16 y = in.i16(); // the format stores y before x
    const qint16 x = in.i16();
    return { qreal(x), qreal(y) };
}

// The rectangle is stored as bottom, right, top, left. Normalizing it gives positive size even
// when the corners come swapped.
QRectF readRect(ByteReader &in)
{
    const QPointF bottomRight = readPoint(in);
    const QPointF topLeft = readPoint(in);
    return QRectF(topLeft, bottomRight).normalized();
}

// Unlike readPoint, these points store x before y. When the count would run past the data, the
// skip marks the reader failed before anything is reserved, so a huge count costs no memory.
QPolygonF readPoints(ByteReader &in, qsizetype count)
{
    QPolygonF points;
    if (count * 4 > in.remaining()) {
        in.skip(count * 4); // fails the reader
        return points;
    }
    points.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const qint16 x = in.i16();
        const qint16 y = in.i16();
        points.append(QPointF(x, y));
    }
    return points;
}

QColor readColour(ByteReader &in)
{
    const int r = in.u8(), g = in.u8(), b = in.u8();
    in.u8(); // palette flags
    return QColor(r, g, b);
}

// Negative widths are taken as positive. Only kinds below PS_NULL with a width of at most one keep
// a dash style; every other kind draws solid.
QPen makePen(quint16 style, int width, const QColor &colour)
{
    // Dashes are cosmetic in the format: a wider pen draws solid.
    static constexpr Qt::PenStyle styles[] = { Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                               Qt::DashDotLine, Qt::DashDotDotLine };
    const int kind = style & PS_STYLE_MASK;
    if (kind == PS_NULL)
        return QPen(Qt::NoPen);
    QPen pen(colour, qAbs(width));
    pen.setStyle(kind < PS_NULL && qAbs(width) <= 1 ? styles[kind] : Qt::SolidLine);
    switch (style & PS_ENDCAP_MASK) {
    case PS_ENDCAP_SQUARE: pen.setCapStyle(Qt::SquareCap); break;
    case PS_ENDCAP_FLAT: pen.setCapStyle(Qt::FlatCap); break;
    default: pen.setCapStyle(Qt::RoundCap);
    }
    switch (style & PS_JOIN_MASK) {
    case PS_JOIN_BEVEL: pen.setJoinStyle(Qt::BevelJoin); break;
    case PS_JOIN_MITER: pen.setJoinStyle(Qt::MiterJoin); break;
    default: pen.setJoinStyle(Qt::RoundJoin);
    }
    pen.setMiterLimit(5); // the format's limit of 10 measures the whole miter, Qt half of it
    return pen;
}

// Hatch indices 0 to 5 pick a Qt pattern. A larger index, and every style other than null and
// hatched, gives a solid brush of the colour.
QBrush makeBrush(quint16 style, const QColor &colour, quint16 hatch)
{
    static constexpr Qt::BrushStyle hatches[] = { Qt::HorPattern, Qt::VerPattern,
                                                  Qt::FDiagPattern, Qt::BDiagPattern,
                                                  Qt::CrossPattern, Qt::DiagCrossPattern };
    switch (style) {
    case BS_NULL:
        return QBrush();
    case BS_HATCHED:
        return QBrush(colour, hatch < 6 ? hatches[hatch] : Qt::SolidPattern);
    default:
        return QBrush(colour);
    }
}

// Only these four raster operations map to Qt raster modes; every other operation draws with
// SourceOver.
QPainter::CompositionMode compositionFor(quint32 rasterOperation)
{
    switch (rasterOperation) {
    case SRCAND: return QPainter::RasterOp_SourceAndDestination;
    case SRCPAINT: return QPainter::RasterOp_SourceOrDestination;
    case SRCINVERT: return QPainter::RasterOp_SourceXorDestination;
    case NOTSRCCOPY: return QPainter::RasterOp_NotSource;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

// The angle, in degrees counter-clockwise, at which the ray from the centre
// of rect through p meets the ellipse inscribed in rect.
qreal ellipseAngle(const QRectF &rect, const QPointF &p)
{
    // y is negated because it grows downward, and each axis is divided by the rect's size so that
    // the angle is measured on the ellipse. For a 200×100 rect, a point 50 right of and 50 above
    // the centre gives atan2(0.5, 0.25) ≈ 63.4°, not 45°.
    const QPointF d = p - rect.center();
    return qRadiansToDegrees(std::atan2(-d.y() / rect.height(), d.x() / rect.width()));
}

bool isMetric(quint16 mapMode)
{
    return mapMode >= MM_LOMETRIC && mapMode <= MM_TWIPS;
}

// Unlike QRectF::united, this keeps a rectangle of zero width or height, such as the point a text
// step adds, so a drawing made only of text or straight lines still has bounds.
QRectF united(const std::optional<QRectF> &a, const QRectF &b)
{
    if (!a)
        return b;
    return QRectF(QPointF(qMin(a->left(), b.left()), qMin(a->top(), b.top())),
                  QPointF(qMax(a->right(), b.right()), qMax(a->bottom(), b.bottom())));
}

class Reader
{
public:
    std::optional<Metafile> read(QByteArrayView data);

private:
    enum class ArcKind { Arc, Chord, Pie };

    void readPlaceableHeader(ByteReader &in);
    bool readHeader(ByteReader &in);
    void readRecord(quint16 function, ByteReader &in);
    std::optional<Metafile> finish();

    void createObject(Object object);
    void selectObject(quint16 index);
    void deleteObject(quint16 index);
    Font readFont(ByteReader &in);
    void readPatternBrush(ByteReader &in);
    void saveContext();
    void restoreContext(qint16 level);
    void setWindowExt(QSizeF ext);
    void intersectClip(const QRectF &rect);

    QTransform toFrame() const;
    void prepareDrawing(const QRectF &logicalBounds);
    void draw(QPainterPath path, bool filled);
    void drawArc(ByteReader &in, ArcKind kind);
    void drawPolyPolygon(ByteReader &in);
    void drawText(const QPointF &position, QByteArrayView bytes, QList<qreal> advances,
                  std::optional<QRectF> clip);
    void drawExtText(ByteReader &in);
    void drawBitmap(quint32 rasterOperation, QRect source, QRectF target, QByteArrayView dib,
                    bool sourceFromBottom);
    QString decode(QByteArrayView bytes);

    DeviceContext m_dc;
    std::vector<DeviceContext> m_saved;
    qsizetype m_unsavedLevels = 0; // saves beyond maxSavedContexts, not kept
    std::vector<std::optional<Object>> m_objects;
    std::set<qsizetype> m_freeSlots; // free indices below m_objects.size()

    FrameSource m_frameSource = FrameSource::Undecided;
    QRectF m_frame;
    QSizeF m_size;
    std::optional<QRectF> m_drawn; // frame coordinates covered by the drawing
    qint64 m_pixelBudget = maxBitmapPixels;

    std::vector<Step> m_steps;
    std::optional<QTransform> m_stepWindow; // the state the steps so far leave
    // An empty outer optional means no Clip step has been added yet; an empty inner one means the
    // last step clips to the whole frame.
    std::optional<std::optional<QRectF>> m_stepClip;
    std::optional<std::pair<Qt::BGMode, QColor>> m_stepBackground;

    // Text bytes are decoded as Windows-1252; decode falls back to Latin-1 when that codec is
    // unavailable.
    QStringDecoder m_windows1252 { "windows-1252" };
};

std::optional<Metafile> Reader::read(QByteArrayView data)
{
    ByteReader in(data);
    // A separate reader peeks at the key, so that without a placeable header `in` still starts at
    // the metafile header.
    if (ByteReader(data).u32() == placeableKey)
        readPlaceableHeader(in);
    if (!readHeader(in) || (m_frameSource == FrameSource::Placeable && m_frame.isEmpty()))
        return std::nullopt;
    // Each record is a 32-bit size in 16-bit words followed by a function number. Fewer than six
    // bytes left ends the loop as EOF would.
    for (qsizetype count = 0; in.remaining() >= 6; ++count) {
        const qint64 words = in.u32();
        const quint16 function = in.u16();
        // words = 5 means 10 bytes, 6 of them the size and function just read, which leaves 4
        // parameter bytes. Fewer than 3 words cannot hold the record's own header. The 200,001st
        // record rejects the file.
        if (count == maxRecords || words < 3 || words * 2 - 6 > in.remaining())
            return std::nullopt;
        if (function == META_EOF)
            break;
        // Parameters get their own reader, so unread parameters are skipped and the next record
        // always starts in the right place. A record that reads too far fails only params, and
        // read() then rejects the file.
        ByteReader params(in.bytes(words * 2 - 6));
        readRecord(function, params);
        if (!params.ok())
            return std::nullopt;
    }
    return finish();
}

void Reader::readPlaceableHeader(ByteReader &in)
{
    in.skip(6); // key, handle
    const qint16 left = in.i16();
    const qint16 top = in.i16();
    const qint16 right = in.i16();
    const qint16 bottom = in.i16();
    const quint16 unitsPerInch = in.u16();
    in.skip(6); // reserved, checksum
    const QRectF box = QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
    m_frameSource = FrameSource::Placeable;
    m_frame = box;
    // The size is taken at 96 units per inch: a 2880-unit-wide box at 1440 units per inch is 192
    // wide. With a zero unitsPerInch the box size is used as it is. The window is preset to the
    // box, so a file that never sets its window maps the box straight onto the frame.
    m_size = box.size() * (unitsPerInch ? 96.0 / unitsPerInch : 1.0);
    m_dc.windowOrg = box.topLeft();
    m_dc.windowExt = box.size();
}

bool Reader::readHeader(ByteReader &in)
{
    // The size and maximum record fields are not trusted: writers disagree on
    // whether the size counts the placeable header, and each record is checked.
    const quint16 type = in.u16();
    // The header length is counted in words, and any words beyond the first two are skipped. A
    // length below 2 makes the skip negative, which fails the reader, and fewer than 9 words are
    // rejected.
    const quint16 headerWords = in.u16();
    in.skip(qint64(headerWords) * 2 - 4);
    return in.ok() && (type == 1 || type == 2) && headerWords >= 9;
}

void Reader::readRecord(quint16 function, ByteReader &in)
{
    switch (function) {
    case META_SAVEDC:
        saveContext();
        break;
    case META_RESTOREDC:
        restoreContext(in.i16());
        break;
    case META_SETBKMODE:
        if (const quint16 mode = in.u16(); mode == TRANSPARENT || mode == OPAQUE)
            m_dc.backgroundMode = mode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode;
        break;
    case META_SETMAPMODE:
        m_dc.mapMode = in.u16();
        break;
    case META_SETPOLYFILLMODE:
        m_dc.fillRule = in.u16() == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
        break;
    case META_SETSTRETCHBLTMODE:
        m_dc.stretchMode = in.u16();
        break;
    case META_SETTEXTALIGN:
        m_dc.textAlign = in.u16();
        break;
    case META_SETBKCOLOR:
        m_dc.backgroundColor = readColour(in);
        break;
    case META_SETTEXTCOLOR:
        m_dc.textColor = readColour(in);
        break;
    case META_SETWINDOWORG:
        m_dc.windowOrg = readPoint(in);
        break;
    case META_OFFSETWINDOWORG:
        m_dc.windowOrg += readPoint(in);
        break;
    case META_SETWINDOWEXT: {
        // The extent is stored height first, the same order in which readPoint reads y and x, so
        // ext.x() is the width.
        const QPointF ext = readPoint(in);
        setWindowExt(QSizeF(ext.x(), ext.y()));
        break;
    }
    case META_SCALEWINDOWEXT: {
        // Each denominator is read before its numerator. For example, an extent of 1000×500 scaled
        // by x 1/2 and y 3/1 becomes 500×1500; a zero denominator leaves the extent unchanged.
        const qint16 yDenominator = in.i16(), yNumerator = in.i16();
        const qint16 xDenominator = in.i16(), xNumerator = in.i16();
        if (yDenominator && xDenominator)
            setWindowExt(QSizeF(m_dc.windowExt.width() * xNumerator / xDenominator,
                                m_dc.windowExt.height() * yNumerator / yDenominator));
        break;
    }
    case META_INTERSECTCLIPRECT:
        // The clip is mapped to frame coordinates by the window in force now, so later window
        // changes do not move it.
        intersectClip(readRect(in));
        break;

    case META_CREATEPENINDIRECT: {
        const quint16 style = in.u16();
        const qint16 width = in.i16();
        in.i16(); // the width's unused y
        createObject(makePen(style, width, readColour(in)));
        break;
    }
    case META_CREATEBRUSHINDIRECT: {
        const quint16 style = in.u16();
        const QColor colour = readColour(in);
        createObject(makeBrush(style, colour, in.u16()));
        break;
    }
    case META_CREATEFONTINDIRECT:
        createObject(readFont(in));
        break;
    case META_DIBCREATEPATTERNBRUSH:
        readPatternBrush(in);
        break;
    // Kinds that are not drawn with still take a slot, so later object indices match the file's
    // numbering.
    case META_CREATEPALETTE:
    case META_CREATEPATTERNBRUSH:
    case META_CREATEREGION:
        createObject(std::monostate());
        break;
    case META_SELECTOBJECT:
        selectObject(in.u16());
        break;
    case META_DELETEOBJECT:
        deleteObject(in.u16());
        break;

    case META_MOVETO:
        m_dc.position = readPoint(in);
        break;
    case META_LINETO: {
        QPainterPath path(m_dc.position);
        m_dc.position = readPoint(in);
        path.lineTo(m_dc.position);
        draw(path, false);
        break;
    }
    case META_RECTANGLE:
    case META_ELLIPSE: {
        const QRectF rect = readRect(in);
        QPainterPath path;
        if (function == META_RECTANGLE)
            path.addRect(rect);
        else
            path.addEllipse(rect);
        draw(path, true);
        break;
    }
    case META_ROUNDRECT: {
        const int cornerHeight = in.i16();
        const int cornerWidth = in.i16();
        QPainterPath path;
        // The file gives the corners as full widths and heights; Qt takes radii, hence the
        // halving.
        path.addRoundedRect(readRect(in), qAbs(cornerWidth) / 2.0, qAbs(cornerHeight) / 2.0);
        draw(path, true);
        break;
    }
    case META_ARC:
        drawArc(in, ArcKind::Arc);
        break;
    case META_CHORD:
        drawArc(in, ArcKind::Chord);
        break;
    case META_PIE:
        drawArc(in, ArcKind::Pie);
        break;
    case META_POLYGON:
    case META_POLYLINE: {
        const QPolygonF points = readPoints(in, in.u16());
        if (points.size() < 2)
            break;
        QPainterPath path;
        path.addPolygon(points);
        if (function == META_POLYGON)
            path.closeSubpath();
        draw(path, function == META_POLYGON);
        break;
    }
    case META_POLYPOLYGON:
        drawPolyPolygon(in);
        break;
    case META_PATBLT: {
        const quint32 operation = in.u32();
        const qint16 height = in.i16(), width = in.i16();
        const QPointF corner = readPoint(in);
        // Any operation other than these three draws nothing.
        const QBrush brush = operation == PATCOPY ? m_dc.brush
                : operation == WHITENESS ? QBrush(Qt::white)
                : operation == BLACKNESS ? QBrush(Qt::black) : QBrush();
        if (brush.style() == Qt::NoBrush)
            break;
        QPainterPath path;
        path.addRect(QRectF(corner, QSizeF(width, height)).normalized());
        // The pen and brush are swapped only for this one draw, so the rectangle gets no outline;
        // the current ones are then put back.
        const QPen pen = std::exchange(m_dc.pen, QPen(Qt::NoPen));
        const QBrush current = std::exchange(m_dc.brush, brush);
        draw(path, true);
        m_dc.pen = pen;
        m_dc.brush = current;
        break;
    }

    case META_TEXTOUT: {
        const quint16 count = in.u16();
        const QByteArrayView bytes = in.bytes(count);
        // The string is padded to an even length, so an odd count skips one byte before the
        // position.
        in.skip(count % 2);
        drawText(readPoint(in), bytes, {}, std::nullopt);
        break;
    }
    case META_EXTTEXTOUT:
        drawExtText(in);
        break;

    case META_STRETCHDIB: {
        const quint32 operation = in.u32();
        const quint16 usage = in.u16();
        const qint16 srcHeight = in.i16(), srcWidth = in.i16();
        const QPointF srcCorner = readPoint(in);
        const qint16 height = in.i16(), width = in.i16();
        const QPointF corner = readPoint(in);
        // Any usage other than DIB_RGB_COLORS draws nothing.
        if (usage == DIB_RGB_COLORS)
            drawBitmap(operation, QRect(srcCorner.toPoint(), QSize(srcWidth, srcHeight)),
                       QRectF(corner, QSizeF(width, height)), in.bytes(in.remaining()), true);
        break;
    }
    case META_DIBSTRETCHBLT: {
        const quint32 operation = in.u32();
        const qint16 srcHeight = in.i16(), srcWidth = in.i16();
        const QPointF srcCorner = readPoint(in);
        const qint16 height = in.i16(), width = in.i16();
        const QPointF corner = readPoint(in);
        drawBitmap(operation, QRect(srcCorner.toPoint(), QSize(srcWidth, srcHeight)),
                   QRectF(corner, QSizeF(width, height)), in.bytes(in.remaining()), false);
        break;
    }
    case META_DIBBITBLT: {
        const quint32 operation = in.u32();
        const QPointF srcCorner = readPoint(in);
        const qint16 height = in.i16(), width = in.i16();
        const QPointF corner = readPoint(in);
        // This record has no source size, so the source is the same size as the target and nothing
        // is stretched.
        drawBitmap(operation, QRect(srcCorner.toPoint(), QSize(width, height)),
                   QRectF(corner, QSizeF(width, height)), in.bytes(in.remaining()), false);
        break;
    }
    default:
        break; // escapes and comments (where writers put an EMF copy), and records clip-art does not use
    }
}

std::optional<Metafile> Reader::finish()
{
    if (!m_drawn) // headers and settings only: a frame with nothing in it
        return std::nullopt;
    // Without a placeable header or a window, the union of everything drawn becomes the frame, in
    // the logical units toFrame leaves as they are.
    if (m_frameSource != FrameSource::Placeable && m_frameSource != FrameSource::Window) {
        m_frame = m_drawn.value_or(QRectF());
        m_size = m_frame.size();
    }
    // Written as a negated comparison, the check also turns away NaN sizes.
    if (!(m_frame.width() > 0 && m_frame.height() > 0 && m_size.width() > 0 && m_size.height() > 0))
        return std::nullopt;
    return Metafile { m_frame, m_size, std::move(m_steps) };
}

void Reader::createObject(Object object)
{
    qsizetype slot;
    if (!m_freeSlots.empty()) {
        // A new object takes the lowest free index: with objects in slots 0, 1 and 2, deleting 1
        // and creating another puts it in slot 1.
        slot = *m_freeSlots.begin();
        m_freeSlots.erase(m_freeSlots.begin());
    } else if (qsizetype(m_objects.size()) < maxObjects) {
        slot = m_objects.size();
        m_objects.emplace_back();
    } else {
        return; // the table is full, as it would be in the program that played it
    }
    m_objects[slot] = std::move(object);
}

void Reader::selectObject(quint16 index)
{
    if (index >= m_objects.size() || !m_objects[index])
        return;
    if (const auto *pen = std::get_if<QPen>(&*m_objects[index]))
        m_dc.pen = *pen;
    else if (const auto *brush = std::get_if<QBrush>(&*m_objects[index]))
        m_dc.brush = *brush;
    else if (const auto *font = std::get_if<Font>(&*m_objects[index]))
        m_dc.font = *font;
}

void Reader::deleteObject(quint16 index)
{
    if (index >= m_objects.size() || !m_objects[index])
        return;
    // The pen, brush or font already selected stays in force, because m_dc holds copies.
    m_objects[index].reset();
    m_freeSlots.insert(index);
}

Font Reader::readFont(ByteReader &in)
{
    const qint16 height = in.i16();
    in.i16(); // width
    const qint16 escapement = in.i16();
    in.i16(); // orientation
    const qint16 weight = in.i16();
    const bool italic = in.u8(), underline = in.u8(), strikeOut = in.u8();
    in.skip(5); // character set, precisions, quality, pitch
    // The face name takes at most 32 bytes and is cut at the first NUL; a shorter record gives
    // whatever bytes remain.
    QByteArrayView face = in.bytes(qMin<qsizetype>(in.remaining(), 32));
    face = face.first(face.contains('\0') ? face.indexOf('\0') : face.size());

    Font font;
    if (!face.isEmpty())
        font.font.setFamily(decode(face));
    // A weight of zero or below means the default of 400; other weights are clamped to Qt's range
    // of 1 to 1000.
    font.font.setWeight(QFont::Weight(qBound(1, weight > 0 ? int(weight) : 400, 1000)));
    font.font.setItalic(italic);
    font.font.setUnderline(underline);
    font.font.setStrikeOut(strikeOut);
    font.height = height;
    // The escapement is in tenths of a degree: 900 becomes 90°.
    font.angle = escapement / 10.0;
    return font;
}

void Reader::readPatternBrush(ByteReader &in)
{
    in.u16(); // style: the bitmap is packed in the record either way
    const quint16 usage = in.u16();
    const QImage pattern = usage == DIB_RGB_COLORS
            ? decodeDib(in.bytes(in.remaining()), m_pixelBudget).image : QImage();
    m_pixelBudget -= qint64(pattern.width()) * pattern.height();
    // A pattern that fails to decode still takes a slot, and since its pixel count is zero the
    // budget is unchanged.
    if (pattern.isNull())
        createObject(std::monostate());
    else
        createObject(QBrush(pattern));
}

void Reader::saveContext()
{
    // Saves past the cap are only counted, so that the depth restore levels are measured against
    // still matches the file.
    if (qsizetype(m_saved.size()) < maxSavedContexts)
        m_saved.push_back(m_dc);
    else
        ++m_unsavedLevels;
}

void Reader::restoreContext(qint16 level)
{
    // A negative level counts back from the newest save, a positive one is
    // absolute; either way the context saved at that level comes back.
    const qsizetype depth = qsizetype(m_saved.size()) + m_unsavedLevels;
    // With 3 stored saves and none unsaved, level -1 gives index 2: that context comes back and
    // the stack shrinks to 2. Level 1 gives index 0 and empties the stack. An index among the
    // unsaved levels only lowers the count and leaves m_dc as it is, because that context was
    // never stored.
    const qsizetype index = level < 0 ? depth + level : level - 1;
    if (level == 0 || index < 0 || index >= depth)
        return;
    if (index >= qsizetype(m_saved.size())) {
        m_unsavedLevels = index - m_saved.size();
        return;
    }
    m_dc = m_saved[index];
    m_saved.resize(index);
    m_unsavedLevels = 0;
}

void Reader::setWindowExt(QSizeF ext)
{
    // Extents are 32-bit integers where metafiles are played; scaling cannot
    // take them beyond that, nor to nothing.
    constexpr qreal limit = std::numeric_limits<qint32>::max();
    // A zero extent is ignored because toFrame divides by it; the negated comparisons also turn
    // away NaN.
    if (ext.width() == 0 || ext.height() == 0 || !(qAbs(ext.width()) <= limit)
        || !(qAbs(ext.height()) <= limit))
        return;
    m_dc.windowExt = ext;
    m_dc.hasWindowExt = true;
}

void Reader::intersectClip(const QRectF &rect)
{
    const QRectF area = toFrame().mapRect(rect);
    m_dc.clip = m_dc.clip ? m_dc.clip->intersected(area) : area;
}

QTransform Reader::toFrame() const
{
    switch (m_frameSource) {
    case FrameSource::Undecided:
        return {};
    case FrameSource::Drawing: // logical units as they are; y grows upward in the metric modes
        return isMetric(m_dc.mapMode) ? QTransform::fromScale(1, -1) : QTransform();
    case FrameSource::Placeable:
    case FrameSource::Window:
        break;
    }
    // Maps the window onto the frame. A window at (0,0) with extent 1000×-1000 onto a frame at
    // (0,0) of 500×500 gives sx 0.5 and sy -0.5, which flips y. In MM_ISOTROPIC both scales take
    // the smaller magnitude and keep their signs.
    qreal sx = m_frame.width() / m_dc.windowExt.width();
    qreal sy = m_frame.height() / m_dc.windowExt.height();
    if (m_dc.mapMode == MM_ISOTROPIC) {
        const qreal s = qMin(qAbs(sx), qAbs(sy));
        sx = std::copysign(s, sx);
        sy = std::copysign(s, sy);
    }
    return QTransform(sx, 0, 0, sy, m_frame.left() - m_dc.windowOrg.x() * sx,
                      m_frame.top() - m_dc.windowOrg.y() * sy);
}

// Fixes the frame at the first drawing, and brings the state the steps leave
// up to date with the device context before a drawing step is added.
void Reader::prepareDrawing(const QRectF &logicalBounds)
{
    if (m_frameSource == FrameSource::Undecided) {
        if (m_dc.hasWindowExt) {
            m_frame = QRectF(m_dc.windowOrg, m_dc.windowExt).normalized();
            m_size = m_frame.size();
            m_frameSource = FrameSource::Window;
        } else {
            m_frameSource = FrameSource::Drawing;
        }
    }
    // Steps are added only on a change, so a run of shapes under one state replays with no
    // repeated state steps. The optionals start empty, so the first drawing always adds all three.
    const QTransform window = toFrame();
    if (m_stepWindow != window) {
        m_steps.push_back(Window { window });
        m_stepWindow = window;
    }
    if (m_stepClip != m_dc.clip) {
        m_steps.push_back(Clip { m_dc.clip });
        m_stepClip = m_dc.clip;
    }
    const std::pair background(m_dc.backgroundMode, m_dc.backgroundColor);
    if (m_stepBackground != background) {
        m_steps.push_back(Background { background.first, background.second });
        m_stepBackground = background;
    }
    m_drawn = united(m_drawn, window.mapRect(logicalBounds));
}

void Reader::draw(QPainterPath path, bool filled)
{
    path.setFillRule(m_dc.fillRule);
    prepareDrawing(path.controlPointRect());
    m_steps.push_back(Shape { std::move(path), m_dc.pen, filled ? m_dc.brush : QBrush() });
}

void Reader::drawArc(ByteReader &in, ArcKind kind)
{
    const QPointF end = readPoint(in);
    const QPointF start = readPoint(in);
    const QRectF rect = readRect(in);
    if (rect.isEmpty())
        return;
    const qreal from = ellipseAngle(rect, start);
    qreal sweep = ellipseAngle(rect, end) - from; // counter-clockwise, a whole turn when the ends meet
    // A start at the right of the ellipse and an end at its top give a sweep of 90°; an end equal
    // to the start gives 0, which becomes a full 360°.
    if (sweep <= 0)
        sweep += 360;

    QPainterPath path;
    // A pie starts at the centre, so closing the path draws both radii; a chord starts on the arc,
    // so closing draws the chord.
    if (kind == ArcKind::Pie)
        path.moveTo(rect.center());
    else
        path.arcMoveTo(rect, from);
    path.arcTo(rect, from, sweep);
    if (kind != ArcKind::Arc)
        path.closeSubpath();
    draw(path, kind != ArcKind::Arc);
}

void Reader::drawPolyPolygon(ByteReader &in)
{
    const quint16 polygons = in.u16();
    QList<quint16> counts;
    qsizetype total = 0;
    for (int i = 0; i < polygons && in.ok(); ++i)
        total += counts.emplaceBack(in.u16());
    const QPolygonF points = readPoints(in, total);
    if (!in.ok())
        return;
    QPainterPath path;
    qsizetype first = 0;
    for (const quint16 count : counts) {
        // Polygons with fewer than two points are left out, but their points are still passed over
        // so that later slices stay aligned.
        if (count >= 2) {
            path.addPolygon(points.sliced(first, count));
            path.closeSubpath();
        }
        first += count;
    }
    draw(path, true);
}

void Reader::drawText(const QPointF &position, QByteArrayView bytes, QList<qreal> advances,
                      std::optional<QRectF> clip)
{
    if (bytes.contains('\0'))
        bytes = bytes.first(bytes.indexOf('\0'));
    Text text;
    text.position = position;
    // With TA_UPDATECP the text starts at the current position instead of the record's. The
    // position then moves by the sum of the advances, and does not move when there are none.
    if (m_dc.textAlign & TA_UPDATECP) {
        text.position = m_dc.position;
        for (const qreal advance : std::as_const(advances))
            m_dc.position.rx() += advance;
    }
    text.text = decode(bytes);
    text.font = m_dc.font.font;
    text.height = m_dc.font.height;
    text.angle = m_dc.font.angle;
    text.color = m_dc.textColor;
    text.align = m_dc.textAlign;
    text.advances = std::move(advances);
    text.clip = clip;
    prepareDrawing(QRectF(text.position, QSizeF()));
    m_steps.push_back(std::move(text));
}

void Reader::drawExtText(ByteReader &in)
{
    const QPointF position = readPoint(in);
    const quint16 count = in.u16();
    const quint16 options = in.u16();
    std::optional<QRectF> rect;
    if (options & (ETO_OPAQUE | ETO_CLIPPED)) {
        // Unlike readRect, this rectangle is stored as left, top, right, bottom.
        const qint16 left = in.i16(), top = in.i16(), right = in.i16(), bottom = in.i16();
        rect = QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
    }
    const QByteArrayView bytes = in.bytes(count);
    in.skip(count % 2);
    QList<qreal> advances;
    // Advances are read only when enough bytes remain for one 16-bit value per character.
    if (in.remaining() >= count * 2) { // the advances are optional
        advances.reserve(count);
        for (int i = 0; i < count; ++i)
            advances.append(in.i16());
    }
    // The opaque rectangle is filled with the background colour as its own Shape step, before the
    // text.
    if (rect && (options & ETO_OPAQUE)) {
        QPainterPath path;
        path.addRect(*rect);
        prepareDrawing(*rect);
        m_steps.push_back(Shape { path, QPen(Qt::NoPen), QBrush(m_dc.backgroundColor) });
    }
    drawText(position, bytes, std::move(advances),
             options & ETO_CLIPPED ? rect : std::nullopt);
}

void Reader::drawBitmap(quint32 rasterOperation, QRect source, QRectF target, QByteArrayView dib,
                        bool sourceFromBottom)
{
    Dib bitmap = decodeDib(dib, m_pixelBudget);
    if (bitmap.image.isNull())
        return; // compressed or broken: drawn as nothing
    m_pixelBudget -= qint64(bitmap.image.width()) * bitmap.image.height();

    // A bottom-up bitmap given to StretchDIBits measures its source from the bottom.
    source = source.normalized();
    // For an image 100 rows high, source rows 0 to 9 counted from the bottom move to rows 90 to 99
    // of the top-first image.
    if (sourceFromBottom && bitmap.bottomUp)
        source.moveTop(bitmap.image.height() - source.bottom() - 1);
    source = source.intersected(bitmap.image.rect());
    if (source.isEmpty())
        return;
    QImage image = source == bitmap.image.rect() ? bitmap.image : bitmap.image.copy(source);
    if (target.width() < 0 || target.height() < 0) // a negative extent mirrors
        image = image.mirrored(target.width() < 0, target.height() < 0);
    target = target.normalized();

    prepareDrawing(target);
    // Only the HALFTONE stretch mode asks for smooth scaling.
    m_steps.push_back(Bitmap { target, image, compositionFor(rasterOperation),
                               m_dc.stretchMode == HALFTONE });
}

QString Reader::decode(QByteArrayView bytes)
{
    return m_windows1252.isValid() ? QString(m_windows1252.decode(bytes)) : QString::fromLatin1(bytes);
}

} // namespace

// A fresh Reader for each call keeps no state from one file to the next.
std::optional<Metafile> read(QByteArrayView data)
{
    return Reader().read(data);
}

} // namespace pictures::wmf
