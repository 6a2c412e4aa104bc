#pragma once

#include <QByteArrayView>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QTransform>

#include <optional>
#include <variant>
#include <vector>

// A Windows metafile read once into drawing steps, so that a picture shown
// again and again is parsed once and replayed cheaply.
//
// Steps use the metafile's logical units; a Window step maps them into frame
// coordinates, the space whose rectangle `frame` fills the target when drawn.
namespace pictures::wmf {

struct Window
{
    QTransform toFrame;
};

struct Clip
{
    std::optional<QRectF> rect; // frame coordinates; none: the whole frame
};

struct Background
{
    Qt::BGMode mode;
    QColor color;
};

struct Shape
{
    QPainterPath path;
    QPen pen;
    QBrush brush;
};

struct Text
{
    QPointF position;
    QString text;
    QFont font;              // family, weight and style; the size comes from height
    qreal height = 0;        // < 0: character height, > 0: cell height, 0: default size
    qreal angle = 0;         // degrees counter-clockwise
    QColor color;
    quint16 align = 0;       // the metafile's text alignment flags
    QList<qreal> advances;   // distance from each character to the next; empty: the font's own
    std::optional<QRectF> clip;
};

struct Bitmap
{
    QRectF target;
    QImage image;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    bool smooth = false; // halftone stretching; otherwise whole pixels are repeated or dropped
};

using Step = std::variant<Window, Clip, Background, Shape, Text, Bitmap>;

struct Metafile
{
    QRectF frame;   // frame coordinates of the picture's area
    QSizeF size;    // the picture's own width and height
    std::vector<Step> steps;
};

// Reads a placeable or plain metafile. Gives nothing when the file is
// malformed (a record or a count that runs past its end, a zero-size record,
// too many records) or draws nothing with an area.
std::optional<Metafile> read(QByteArrayView data);

// Draws the metafile stretched into target and clipped to it, within a
// drawing budget that keeps a hostile file from holding the window for more
// than a moment. Returns false when steps were left out to stay within it
// (the picture is then shown as far as it got).
bool paint(const Metafile &metafile, QPainter &painter, const QRectF &target);

} // namespace pictures::wmf
