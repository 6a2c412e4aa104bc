/*
 * Draws the button glyphs and the program's twig picture with QPainter, each on a fixed design
 * grid (32 × 32 for glyphs, 220 × 160 for the twig). At paint time the grid is scaled to whatever
 * size is needed. GlyphEngine redraws a glyph at every size the icon is asked for instead of
 * scaling a bitmap. programIcon prefers the desktop theme's icon and falls back to twig pixmaps
 * drawn at four sizes.
 */
#include "shell/Glyphs.h"

#include <QIconEngine>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int kSize = 32;

void arrow(QPainter &p, bool right)
{
    QPainterPath path;
    // Both arrows are the same shape mirrored about x = 16: a shaft from y 12 to 20, with a head
    // from y 5 to 27 whose point is at x1, y 16.
    const qreal x0 = right ? 6 : 26, x1 = right ? 26 : 6, xm = right ? 16 : 16;
    path.moveTo(x0, 12);
    path.lineTo(xm, 12);
    path.lineTo(xm, 5);
    path.lineTo(x1, 16);
    path.lineTo(xm, 27);
    path.lineTo(xm, 20);
    path.lineTo(x0, 20);
    path.closeSubpath();
    p.setBrush(QColor(0, 128, 0));
    p.setPen(QPen(QColor(0, 80, 0), 1.5));
    p.drawPath(path);
}

void cross(QPainter &p, QColor colour)
{
    p.setPen(QPen(colour, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(8, 8, 24, 24);
    p.drawLine(24, 8, 8, 24);
}

void letter(QPainter &p, const QString &text, QColor colour)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(24);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, text);
}

// Draws a glyph on a kSize × kSize grid.
void paintGlyph(QPainter &p, Glyph which)
{
    p.setRenderHint(QPainter::Antialiasing);
    switch (which) {
    case Glyph::Close:
        p.setPen(QPen(Qt::darkGray, 2));
        p.setBrush(QColor(160, 110, 60));
        p.drawRect(9, 4, 14, 24); // a door
        p.setBrush(Qt::yellow);
        p.drawEllipse(QPointF(19, 17), 1.5, 1.5);
        break;
    case Glyph::Change:
        p.setPen(QPen(QColor(40, 40, 160), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(8, 25, 24, 9); // a pencil
        p.setPen(QPen(QColor(230, 170, 40), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(11, 22, 22, 11);
        break;
    case Glyph::Help:
        letter(p, QStringLiteral("?"), Qt::blue);
        break;
    case Glyph::Read: {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::darkBlue); // a loudspeaker
        p.drawRect(5, 12, 6, 8);
        QPolygonF cone({{11, 12}, {18, 6}, {18, 26}, {11, 20}});
        p.drawPolygon(cone);
        p.setPen(QPen(Qt::darkBlue, 2));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(14, 9, 12, 14), -60 * 16, 120 * 16);
        break;
    }
    case Glyph::Next:
        arrow(p, true);
        break;
    case Glyph::Previous:
        arrow(p, false);
        break;
    case Glyph::Print:
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::white);
        p.drawRect(10, 4, 12, 10);
        p.setBrush(Qt::lightGray);
        p.drawRoundedRect(4, 13, 24, 11, 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(10, 20, 12, 8);
        break;
    case Glyph::Quit:
        cross(p, Qt::red);
        break;
    case Glyph::Ok:
        p.setPen(QPen(QColor(0, 150, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({{6, 17}, {13, 24}, {26, 8}}));
        break;
    case Glyph::Cancel:
        cross(p, QColor(200, 0, 0));
        break;
    }
}

// Draws the glyph afresh at every size and pixel density the button asks
// for, so it stays sharp when the buttons grow and on high-density screens.
class GlyphEngine : public QIconEngine {
public:
    explicit GlyphEngine(Glyph which) : m_which(which) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        painter->translate(rect.topLeft());
        // The 32 grid fills the target rect: a 48-pixel rect gives a scale of 1.5 and a 16-pixel
        // one 0.5.
        painter->scale(rect.width() / double(kSize), rect.height() / double(kSize));
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.4);
        paintGlyph(*painter, m_which);
        // save and restore leave the caller's painter as it was, transform and opacity included.
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        // Filled transparent first, so everything outside the glyph's strokes stays see-through.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }

    // QIcon calls clone when a copied icon has to detach, so each copy keeps the same glyph.
    QIconEngine *clone() const override { return new GlyphEngine(m_which); }

private:
    Glyph m_which;
};

} // namespace

// The new QIcon takes ownership of the engine.
QIcon glyph(Glyph which) { return QIcon(new GlyphEngine(which)); }

QPixmap twigPicture(QSize size)
{
    const qreal ratio = qGuiApp->devicePixelRatio(); // sharp on a high-density screen
    // The pixmap has size × ratio device pixels and keeps `size` as its logical size. At ratio 2,
    // a 100 × 50 request becomes 200 × 100 pixels.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    paintTwig(p, size);
    return pixmap;
}

QIcon programIcon(const QString &themeName)
{
    if (QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    QIcon drawn;
    for (int side : {16, 32, 64, 128}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        paintTwigIcon(p, side);
        p.end();
        // Each side is added as its own pixmap, so QIcon can pick the nearest size.
        drawn.addPixmap(pixmap);
    }
    return drawn;
}

void paintTwigIcon(QPainter &p, int side)
{
    // The twig is drawn 220 × 160; an icon is square, so it sits in the middle.
    const QSizeF twig(side, side * 160.0 / 220.0);
    p.save();
    // At side 64 the twig is 64 × 46.5, moved down 8.75 to centre it vertically.
    p.translate(0, (side - twig.height()) / 2);
    paintTwig(p, twig);
    p.restore();
}

void paintTwig(QPainter &p, QSizeF size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling each axis on its own stretches the twig to any size, so callers keep the 220:160
    // ratio themselves.
    p.scale(size.width() / 220.0, size.height() / 160.0); // drawn on a 220 × 160 grid
    p.setPen(QPen(QColor(110, 70, 30), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(20, 140, 200, 60);
    p.drawLine(110, 100, 140, 30);
    p.setPen(Qt::NoPen);
    const QColor greens[] = {QColor(40, 160, 40), QColor(90, 190, 60), QColor(30, 130, 50)};
    const QRectF leaves[] = {{185, 35, 34, 46}, {125, 5, 30, 40}, {60, 80, 40, 30}, {150, 75, 36, 28}};
    for (int i = 0; i < 4; ++i) {
        // There are three greens for four leaves, so the fourth leaf reuses the first colour.
        p.setBrush(greens[i % 3]);
        p.drawEllipse(leaves[i]);
    }
    p.restore();
}
