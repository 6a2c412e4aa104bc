// The metafile reader record by record, on small files written by WmfBuilder.

#include "Probes.h"
#include "WmfBuilder.h"

#include "pictures/Metafile.h"
#include "pictures/Picture.h"

#include <QFile>
#include <QPainter>
#include <QTest>

using pictures::Picture;

namespace {

// Record numbers written out here rather than taken from the reader, so that
// a wrong number in the reader shows.
enum : quint16 {
    // Parameters here are listed as they sit in the file, which for coordinate records is the
    // reverse of reading order: y before x, and bottom and right before top and left. The rows
    // below show this.
    SaveDc = 0x001E, RestoreDc = 0x0127, SetBkMode = 0x0102, SetMapMode = 0x0103,
    SetPolyFillMode = 0x0106, SetStretchBltMode = 0x0107, SetTextAlign = 0x012E, DeleteObject = 0x01F0,
    CreatePalette = 0x00F7, SetBkColor = 0x0201, SetTextColor = 0x0209, LineTo = 0x0213,
    MoveTo = 0x0214, Polygon = 0x0324, Polyline = 0x0325, IntersectClipRect = 0x0416,
    Ellipse = 0x0418, TextOut = 0x0521, PolyPolygon = 0x0538, RoundRect = 0x061C,
    PatBlt = 0x061D, Escape = 0x0626, Arc = 0x0817, Pie = 0x081A, Chord = 0x0830,
    ExtTextOut = 0x0A32, DibStretchBlt = 0x0B41, StretchDib = 0x0F43,
    CreateFontIndirect = 0x02FB,
};

// Raster operations are 32-bit. stretchDib writes them whole, low word first. The PatBlt row
// splits PatCopy into its low and high words by hand, because record() takes 16-bit words.
constexpr quint32 SrcCopy = 0x00CC0020, SrcAnd = 0x008800C6, PatCopy = 0x00F00021;

// none has zero alpha, which matches() reads as nothing drawn: a probe with it passes only where
// alpha stays below 20.
const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), yellow(255, 255, 0),
        none(Qt::transparent);

// The image starts transparent, so any pixel the picture leaves alone reads as none. With the
// defaults the target is the whole image, so a 100 × 100 frame maps one unit to one pixel.
QImage render(const QByteArray &data, QSize size = { 100, 100 }, QRect target = { 0, 0, 100, 100 })
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Picture::fromData(data).paint(painter, target);
    return image;
}

// A 100 × 100 placeable frame whose logical units are pixels at render size.
WmfBuilder square() { return WmfBuilder(QRect(0, 0, 100, 100)); }

// Writes the 32-bit operation, one zero word, then source and target, each as height, width, y, x.
// For target (0, 0, 100, 100) and source (0, 0, 2, 2), the words after the operation are 0, 2, 2,
// 0, 0, 100, 100, 0, 0, then the bitmap.
QByteArray stretchDib(QRect target, QRect source, const QByteArray &dib, quint32 operation = SrcCopy)
{
    return WmfBuilder::u32(operation) + WmfBuilder::u16(0) + WmfBuilder::u16(source.height())
            + WmfBuilder::u16(source.width()) + WmfBuilder::u16(source.y())
            + WmfBuilder::u16(source.x()) + WmfBuilder::u16(target.height())
            + WmfBuilder::u16(target.width()) + WmfBuilder::u16(target.y())
            + WmfBuilder::u16(target.x()) + dib;
}

// Top row red, green; bottom row blue, yellow, as a bottom-up 24-bit bitmap.
QByteArray fourColours()
{
    // Pixels are blue, green, red bytes, and each six-byte row gets two zero bytes to reach a
    // multiple of four. The height is positive, so the first stored row, ff0000 and 00ffff (blue
    // and yellow), is the bottom one.
    return dibHeader(2, 2, 24) + QByteArray::fromHex("ff0000 00ffff 0000" "0000ff 00ff00 0000");
}

QByteArray textRecord(const QByteArray &text, int x, int y)
{
    // Writes the count and the bytes, one zero byte when the count is odd so the words stay
    // aligned, then y before x. "abc" at (10, 20) gives 3, a b c 0, 20, 10.
    return WmfBuilder::u16(text.size()) + text + (text.size() % 2 ? QByteArray(1, '\0') : QByteArray())
            + WmfBuilder::u16(y) + WmfBuilder::u16(x);
}

QByteArray fontRecord(int height, const QByteArray &face = "Liberation Sans")
{
    // Writes height, three zero words, weight 700 and eight zero bytes, then the face name ended
    // by a zero byte.
    return WmfBuilder::u16(height) + WmfBuilder::u16(0) + WmfBuilder::u16(0) + WmfBuilder::u16(0)
            + WmfBuilder::u16(700) + QByteArray(8, '\0') + face + '\0';
}

// The smallest rectangle holding every inked pixel.
QRect inkBounds(const QImage &image)
{
    // The first |= replaces the null start with the pixel itself. With no ink the result stays
    // empty. The alpha threshold of 128 leaves out faint antialiased edges.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace


class TestMetafile : public QObject
{
    Q_OBJECT

private slots:
    void drawsRecords_data();
    void drawsRecords();
    void malformedGivesNoPicture_data();
    void malformedGivesNoPicture();
    void textIsWindows1252();
    void extTextOutKeepsAdvancesAndClip();
    void textAlignment_data();
    void textAlignment();
    void fontHeightIsCharacterOrCell();
    void sizeOfFrame_data();
    void sizeOfFrame();
    void drawingStaysWithinBudget_data();
    void drawingStaysWithinBudget();
};

// Each row is a whole metafile plus the probes to check in a 100 × 100 rendering. With square(),
// probe coordinates equal logical units.
void TestMetafile::drawsRecords_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QList<Probe>>("probes");

    // The palette is not drawn but still fills slot 0, so red lands in slot 1. If it took no slot,
    // select(1) would find nothing.
    QTest::newRow("unsupported object takes a slot")
            << square().record(CreatePalette, { 0x300, 0 }).brush(red).select(1).rectangle(0, 0, 100, 100).data()
            << QList<Probe> { { { 50, 50 }, red } };
    // Blue takes slot 0 and green slot 1. Deleting 0 frees it, so red must take 0 rather than 2
    // for select(0) to give red.
    QTest::newRow("deleted slot is reused lowest first")
            << square().brush(blue).brush(green).record(DeleteObject, { 0 }).brush(red).select(0)
                       .rectangle(0, 0, 100, 100).data()
            << QList<Probe> { { { 50, 50 }, red } };
    // SaveDc keeps red as the current brush. After blue is selected, −1 goes back one level, so
    // the rectangle is red.
    QTest::newRow("restore brings back the saved brush")
            << square().brush(red).brush(blue).select(0).record(SaveDc).select(1)
                       .record(RestoreDc, { -1 }).rectangle(0, 0, 100, 100).data()
            << QList<Probe> { { { 50, 50 }, red } };
    // Red is current at the first save and blue at the second. A positive argument names a level,
    // so 1 returns to red, not blue.
    QTest::newRow("restore to an absolute level")
            << square().brush(red).brush(blue).brush(green).select(0).record(SaveDc).select(1)
                       .record(SaveDc).select(2).record(RestoreDc, { 1 }).rectangle(0, 0, 100, 100).data()
            << QList<Probe> { { { 50, 50 }, red } };
    // Only one level exists, so going back two is refused outright, and blue, selected after the
    // save, stays current.
    QTest::newRow("restore past the first level is refused")
            << square().brush(red).brush(blue).select(0).record(SaveDc).select(1)
                       .record(RestoreDc, { -2 }).rectangle(0, 0, 100, 100).data()
            << QList<Probe> { { { 50, 50 }, blue } };
    // Both records must be stepped over by their size alone. The escape carries six raw bytes
    // after its two words.
    QTest::newRow("unknown records and escapes are skipped")
            << square().record(0x0999, { 1, 2, 3 }).record(Escape, { 15, 6 }, "EMF+..").brush(red).select(0)
                       .rectangle(0, 0, 100, 100).data()
            << QList<Probe> { { { 50, 50 }, red } };

    // Without a frame, the window 1000..1200 becomes the frame. The image shows it at half scale,
    // so the rectangle 1000..1100 covers pixels 0..50.
    QTest::newRow("window maps onto the frame")
            << WmfBuilder().window(1000, 1000, 200, 200).brush(blue).select(0)
                       .rectangle(1000, 1000, 1100, 1100).data()
            << QList<Probe> { { { 25, 25 }, blue }, { { 75, 75 }, none }, { { 75, 25 }, none } };
    // Origin y 100 with height −100 puts logical 100 at the top and 0 at the bottom. The rectangle
    // over y 0..50 therefore fills the lower half: row 75 is red and row 25 empty.
    QTest::newRow("negative extent turns y upward")
            << WmfBuilder().window(0, 100, 100, -100).brush(red).select(0).rectangle(0, 0, 100, 50).data()
            << QList<Probe> { { { 50, 75 }, red }, { { 50, 25 }, none } };
    // The drawing's own bounds, 500..600 × 500..550, are stretched over the whole image, so points
    // near opposite corners are both red.
    QTest::newRow("without a window the drawing is the frame")
            << WmfBuilder().brush(red).select(0).rectangle(500, 500, 600, 550).data()
            << QList<Probe> { { { 3, 3 }, red }, { { 97, 97 }, red } };
    // Red in slot 0 covers 0..100. Blue in slot 1 covers y 0..50 and lands in the lower half only
    // if y grows upward.
    QTest::newRow("metric mode turns y upward")
            << WmfBuilder().record(SetMapMode, { 2 }).brush(red).brush(blue).select(0)
                       .rectangle(0, 0, 100, 100).select(1).rectangle(0, 0, 100, 50).data()
            << QList<Probe> { { { 50, 75 }, blue }, { { 50, 25 }, red } };
    // The square window is fitted into a 200 × 100 frame without stretching, so it cannot span the
    // frame's width, and the right side stays empty.
    QTest::newRow("isotropic mode keeps the proportions")
            << WmfBuilder(QRect(0, 0, 200, 100)).record(SetMapMode, { 7 }).window(0, 0, 100, 100)
                       .brush(red).select(0).rectangle(0, 0, 100, 100).data()
            << QList<Probe> { { { 25, 50 }, red }, { { 75, 50 }, none } };

    // Two polygons of five points each, both closed and traced in the same direction: squares
    // 10..90 and 30..70. The inner square's winding number is 2, so winding fill covers it and
    // alternate fill leaves a hole.
    const QList<int> twoSquares { 2, 5, 5, 10, 10, 90, 10, 90, 90, 10, 90, 10, 10,
                                  30, 30, 70, 30, 70, 70, 30, 70, 30, 30 };
    auto polyPolygon = [&](int fillMode) {
        WmfBuilder b = square().brush(red).select(0).record(SetPolyFillMode, { fillMode });
        QByteArray raw;
        for (const int word : twoSquares)
            raw += WmfBuilder::u16(word);
        // The polygon count and point counts go into the raw bytes ahead of the points, so
        // record() gets no words.
        return b.record(PolyPolygon, {}, raw).data();
    };
    QTest::newRow("alternate fill leaves the overlap empty")
            << polyPolygon(1) << QList<Probe> { { { 50, 50 }, none }, { { 20, 50 }, red } };
    QTest::newRow("winding fill fills the overlap")
            << polyPolygon(2) << QList<Probe> { { { 50, 50 }, red }, { { 20, 50 }, red } };
    // Points (0, 0), (100, 0), (0, 100) form the upper left triangle, which holds (20, 20) but not
    // (80, 80).
    QTest::newRow("polygon")
            << square().brush(red).select(0).record(Polygon, { 3, 0, 0, 100, 0, 0, 100 }).data()
            << QList<Probe> { { { 20, 20 }, red }, { { 80, 80 }, none } };
    // The brush in slot 0 and the pen in slot 1 are both selected. The line runs (0, 50) → (50,
    // 50) → (50, 100). Red at (25, 75) would mean the polyline was closed and filled.
    QTest::newRow("polyline is not filled")
            << square().brush(red).pen(blue, 6).select(0).select(1)
                       .record(Polyline, { 3, 0, 50, 50, 50, 50, 100 }).data()
            << QList<Probe> { { { 25, 50 }, blue }, { { 50, 75 }, blue }, { { 25, 75 }, none } };
    // Points are written y then x, so this is a horizontal line at y 50. (50, 20), which a
    // vertical line would cover, stays empty.
    QTest::newRow("move and line")
            << square().pen(blue, 6).select(0).record(MoveTo, { 50, 0 }).record(LineTo, { 50, 100 }).data()
            << QList<Probe> { { { 50, 50 }, blue }, { { 50, 20 }, none } };

    // Bounds run bottom, right, top, left. (4, 4) lies in a corner outside the circle.
    QTest::newRow("ellipse")
            << square().brush(red).select(0).record(Ellipse, { 100, 100, 0, 0 }).data()
            << QList<Probe> { { { 50, 50 }, red }, { { 4, 4 }, none } };
    // The first two words, corner height and width, are 60. The edge midpoint (50, 2) is filled,
    // while the rounded corner leaves (3, 3) empty.
    QTest::newRow("rounded rectangle")
            << square().brush(red).select(0).record(RoundRect, { 60, 60, 100, 100, 0, 0 }).data()
            << QList<Probe> { { { 50, 50 }, red }, { { 50, 2 }, red }, { { 3, 3 }, none } };
    // From 3 o'clock counter-clockwise to 12 o'clock: the top right quarter.
    QTest::newRow("pie")
            << square().brush(red).select(0).record(Pie, { 0, 50, 50, 100, 100, 100, 0, 0 }).data()
            << QList<Probe> { { { 75, 25 }, red }, { { 25, 25 }, none }, { { 75, 75 }, none } };
    // The chord runs straight from (100, 50) to (50, 0). (80, 20) lies beyond it and is filled;
    // (60, 40) lies on the centre's side and is not.
    QTest::newRow("chord")
            << square().brush(red).select(0).record(Chord, { 0, 50, 50, 100, 100, 100, 0, 0 }).data()
            << QList<Probe> { { { 80, 20 }, red }, { { 60, 40 }, none } };
    // (85, 15) is on the radius-50 circle within the quarter. The centre side (75, 25) must stay
    // unfilled and the far quarter (15, 85) undrawn.
    QTest::newRow("arc is not filled")
            << square().brush(red).pen(blue, 6).select(0).select(1)
                       .record(Arc, { 0, 50, 50, 100, 100, 100, 0, 0 }).data()
            << QList<Probe> { { { 85, 15 }, blue }, { { 75, 25 }, none }, { { 15, 85 }, none } };

    // Bottom 100, right 50, top 0, left 0: the clip is the left half.
    QTest::newRow("clip rectangle")
            << square().brush(red).select(0).record(IntersectClipRect, { 100, 50, 0, 0 })
                       .rectangle(0, 0, 100, 100).data()
            << QList<Probe> { { { 25, 50 }, red }, { { 75, 50 }, none } };
    // The clip is set after SaveDc, so restoring removes it and the right half is drawn.
    QTest::newRow("restore lifts the clip")
            << square().brush(red).select(0).record(SaveDc).record(IntersectClipRect, { 100, 50, 0, 0 })
                       .record(RestoreDc, { -1 }).rectangle(0, 0, 100, 100).data()
            << QList<Probe> { { { 75, 50 }, red } };
    // After the operation's two words come height 100, width 50, y 0, x 0: the left half in the
    // current brush.
    QTest::newRow("pattern fill with the brush")
            << square().brush(red).select(0).record(PatBlt, { PatCopy & 0xFFFF, PatCopy >> 16, 100, 50, 0, 0 }).data()
            << QList<Probe> { { { 25, 50 }, red }, { { 75, 50 }, none } };
    // y 0, x 0, no characters, option 2, box 0, 0, 100, 100. Even with no text, the box is filled
    // with the background colour.
    QTest::newRow("opaque text box in the background colour")
            << square().record(SetBkColor, {}, WmfBuilder::colour(green))
                       .record(ExtTextOut, { 0, 0, 0, 2, 0, 0, 100, 100 }).data()
            << QList<Probe> { { { 50, 50 }, green } };
    // 10000 units over 100 pixels make a 1-unit pen a hundredth of a pixel wide. The line at y
    // 5050 lands on row 50 and must still show.
    QTest::newRow("pen thinner than a pixel still shows")
            << WmfBuilder().window(0, 0, 10000, 10000).pen(red, 1).select(0)
                       .record(MoveTo, { 5050, 0 }).record(LineTo, { 5050, 10000 }).data()
            << QList<Probe> { { { 20, 50 }, red } };

    // The ellipse spans ±32767 in a 10-unit window and is dropped, while the rectangle over x 0..5
    // still fills the left half.
    QTest::newRow("shape far larger than the picture is left out")
            << WmfBuilder().window(0, 0, 10, 10).record(Ellipse, { 32767, 32767, -32767, -32767 })
                       .brush(red).select(0).rectangle(0, 0, 5, 10).data()
            << QList<Probe> { { { 25, 50 }, red }, { { 75, 50 }, none } };
    // Blue in slot 0 draws count rectangles, then red in slot 1 draws the last one. The final
    // colour tells whether drawing reached the end.
    auto manyRectangles = [](int count) {
        WmfBuilder b = square().brush(blue).brush(red).select(0);
        for (int i = 0; i < count; ++i)
            b.rectangle(0, 0, 100, 100);
        return b.select(1).rectangle(0, 0, 100, 100).data();
    };
    QTest::newRow("a thousand steps are all drawn")
            << manyRectangles(1000) << QList<Probe> { { { 50, 50 }, red } };
    // With 100 000 steps, drawing stops before the red rectangle, leaving blue.
    QTest::newRow("drawing stops after very many steps")
            << manyRectangles(100'000) << QList<Probe> { { { 50, 50 }, blue } };

    QTest::newRow("bitmap, bottom row stored first")
            << square().record(StretchDib, {}, stretchDib({ 0, 0, 100, 100 }, { 0, 0, 2, 2 }, fourColours())).data()
            << QList<Probe> { { { 25, 25 }, red }, { { 75, 25 }, green }, { { 25, 75 }, blue },
                              { { 75, 75 }, yellow } };
    // Target x 100 with width −100 draws right to left, so the top row reads green, red.
    QTest::newRow("bitmap mirrored by a negative width")
            << square().record(StretchDib, {}, stretchDib({ 100, 0, -100, 100 }, { 0, 0, 2, 2 }, fourColours())).data()
            << QList<Probe> { { { 25, 25 }, green }, { { 75, 75 }, blue } };
    // In this record the 1 × 1 source at (0, 0) counts rows from the bottom, so it takes the blue
    // pixel and stretches it over everything.
    QTest::newRow("bitmap source measured from the bottom")
            << square().record(StretchDib, {}, stretchDib({ 0, 0, 100, 100 }, { 0, 0, 1, 1 }, fourColours())).data()
            << QList<Probe> { { { 50, 50 }, blue } };
    // remove(4, 2) drops the zero word after the operation, since this record lacks it. Source (1,
    // 0) counts from the top, so it picks green.
    QTest::newRow("blit source measured from the top")
            << square().record(DibStretchBlt, {}, stretchDib({ 0, 0, 100, 100 }, { 1, 0, 1, 1 }, fourColours()).remove(4, 2)).data()
            << QList<Probe> { { { 50, 50 }, green } };
    // One row with 0000ff red and ff0000 blue, padded to eight bytes.
    const QByteArray redBlue = stretchDib({ 0, 0, 100, 100 }, { 0, 0, 2, 1 },
                                          dibHeader(2, 1, 24) + QByteArray::fromHex("0000ff ff0000 0000"));
    // Each source pixel becomes a solid 50-pixel block, so three pixels either side of the middle
    // are still pure red and pure blue.
    QTest::newRow("bitmap stretched by whole pixels")
            << square().record(StretchDib, {}, redBlue).data()
            << QList<Probe> { { { 47, 50 }, red }, { { 53, 50 }, blue } };
    // Mode 4 blends neighbours, so the middle is near an even mix. matches() allows 40 either way
    // per channel.
    QTest::newRow("halftone stretching blends")
            << square().record(SetStretchBltMode, { 4 }).record(StretchDib, {}, redBlue).data()
            << QList<Probe> { { { 50, 50 }, QColor(128, 0, 128) } };
    // The bitmap is ANDed with the red beneath: white keeps red, and black gives black.
    QTest::newRow("bitmap combined by raster operation")
            << square().brush(red).select(0).rectangle(0, 0, 100, 100)
                       .record(StretchDib, {}, stretchDib({ 0, 0, 100, 100 }, { 0, 0, 2, 1 },
                                   dibHeader(2, 1, 24) + QByteArray::fromHex("ffffff 000000 0000"), SrcAnd)).data()
            << QList<Probe> { { { 25, 50 }, red }, { { 75, 50 }, Qt::black } };

    // Entries are blue, green, red and a zero byte each.
    const QByteArray palette = QByteArray::fromHex("0000ff00 00ff0000 ff000000 00ffff00"); // red green blue yellow
    // Height −2 stores the top row first. Each row holds two indices and two padding bytes, so 00
    // 01 puts red and green on top.
    QTest::newRow("8-bit bitmap, top row first")
            << square().record(StretchDib, {}, stretchDib({ 0, 0, 100, 100 }, { 0, 0, 2, 2 },
                                   dibHeader(2, -2, 8, 0, 4) + palette + QByteArray::fromHex("0001 0000 0203 0000"))).data()
            << QList<Probe> { { { 25, 25 }, red }, { { 75, 25 }, green }, { { 25, 75 }, blue },
                              { { 75, 75 }, yellow } };
    // Two indices share a byte, high nibble first, and rows are padded to four bytes. The bottom
    // row, 23, is blue and yellow.
    QTest::newRow("4-bit bitmap")
            << square().record(StretchDib, {}, stretchDib({ 0, 0, 100, 100 }, { 0, 0, 2, 2 },
                                   dibHeader(2, 2, 4, 0, 4) + palette + QByteArray::fromHex("23000000 01000000"))).data()
            << QList<Probe> { { { 25, 25 }, red }, { { 75, 25 }, green }, { { 25, 75 }, blue },
                              { { 75, 75 }, yellow } };
    // Only red (0) and green (1) are kept. Bits are read from the top of the byte, so 0x40 gives
    // red, green on the bottom row and 0x80 gives green, red on top.
    QTest::newRow("1-bit bitmap")
            << square().record(StretchDib, {}, stretchDib({ 0, 0, 100, 100 }, { 0, 0, 2, 2 },
                                   dibHeader(2, 2, 1, 0, 2) + palette.first(8) + QByteArray::fromHex("40000000 80000000"))).data()
            << QList<Probe> { { { 25, 25 }, green }, { { 75, 25 }, red }, { { 25, 75 }, red },
                              { { 75, 75 }, green } };
    // The little-endian words 0x7C00 and 0x001F set all five red bits and all five blue bits.
    QTest::newRow("16-bit bitmap, 5-5-5")
            << square().record(StretchDib, {}, stretchDib({ 0, 0, 100, 100 }, { 0, 0, 2, 1 },
                                   dibHeader(2, 1, 16) + QByteArray::fromHex("007c 1f00"))).data()
            << QList<Probe> { { { 25, 50 }, red }, { { 75, 50 }, blue } };
    // Compression 3 adds three masks: red 0xFF000000, green 0x00FF0000 and blue 0x0000FF00. The
    // pixels read as red and green only if these unusual masks are honoured.
    QTest::newRow("32-bit bitmap with bit fields")
            << square().record(StretchDib, {}, stretchDib({ 0, 0, 100, 100 }, { 0, 0, 2, 1 },
                                   dibHeader(2, 1, 32, 3) + QByteArray::fromHex("000000ff 0000ff00 00ff0000")
                                           + QByteArray::fromHex("000000ff 0000ff00"))).data()
            << QList<Probe> { { { 25, 50 }, red }, { { 75, 50 }, green } };
    // With compression 1 the bitmap is dropped, and the red rectangle drawn before it stays.
    QTest::newRow("compressed bitmap is left out")
            << square().brush(red).select(0).rectangle(0, 0, 100, 100)
                       .record(StretchDib, {}, stretchDib({ 0, 0, 100, 100 }, { 0, 0, 2, 2 },
                                   dibHeader(2, 2, 8, 1) + QByteArray(64, '\1'))).data()
            << QList<Probe> { { { 50, 50 }, red } };
}

void TestMetafile::drawsRecords()
{
    QFETCH(QByteArray, data);
    QFETCH(QList<Probe>, probes);
    const QImage image = render(data);
    VERIFY_PROBES(image, probes);
}

// Each row must be refused whole: broken structure, and also files that parse but draw nothing
// with area.
void TestMetafile::malformedGivesNoPicture_data()
{
    QTest::addColumn<QByteArray>("data");

    // good is used only through withoutEnd(), so each broken record follows valid ones and stands
    // where the end record would be.
    const WmfBuilder good = square().brush(red).select(0);
    QTest::newRow("zero-size record") << good.withoutEnd() + WmfBuilder::u32(0) + WmfBuilder::u16(0x041B);
    // 100 words claims 200 bytes, but only eight follow.
    QTest::newRow("record past the end")
            << good.withoutEnd() + WmfBuilder::u32(100) + WmfBuilder::u16(0x041B) + QByteArray(8, '\0');
    // Three points need six words after the count, but only four are present.
    QTest::newRow("polygon count past its record") << square().record(Polygon, { 3, 0, 0, 10, 10 }).data();
    QTest::newRow("polyline count past its record") << square().record(Polyline, { 0xFFFF, 0, 0 }).data();
    // Two polygons claim 3 and 65535 points, with four points' worth of words.
    QTest::newRow("poly-polygon counts past their record")
            << square().record(PolyPolygon, { 2, 3, 0xFFFF, 0, 0, 10, 10, 0, 10 }).data();
    QTest::newRow("text count past its record") << square().record(TextOut, { 200 }, "abc").data();
    QTest::newRow("extended text count past its record")
            << square().record(ExtTextOut, { 0, 0, 300, 0 }, "abc").data();
    // A rectangle needs four words and gets two.
    QTest::newRow("record too short for its fields") << square().record(0x041B, { 10, 10 }).data();
    QTest::newRow("font record too short") << square().record(CreateFontIndirect, { 10 }).data();
    QTest::newRow("header of another type") << WmfBuilder().data().replace(0, 2, WmfBuilder::u16(7));
    // Ten bytes stop inside the plain header.
    QTest::newRow("header cut short") << WmfBuilder().data().first(10);
    // The frame has height 100 but width zero, so no area.
    QTest::newRow("placeable frame without area") << WmfBuilder(QRect(0, 0, 0, 100)).data();
    QTest::newRow("nothing drawn") << WmfBuilder().data();
    QTest::newRow("placeable header only") << WmfBuilder(QRect(0, 0, 300, 150)).data();
    QTest::newRow("window and settings, nothing drawn")
            << WmfBuilder().window(0, 0, 400, 100).brush(red).select(0).data();
    // y is written first, so this is a horizontal line at y 5: it has length but no area.
    QTest::newRow("a line has no area")
            << WmfBuilder().pen(red, 1).select(0).record(MoveTo, { 5, 0 }).record(LineTo, { 5, 100 }).data();

    WmfBuilder many = square();
    // One record more than 200 000, each a harmless setting.
    for (int i = 0; i < 200'001; ++i)
        many.record(SetBkMode, { 1 });
    QTest::newRow("too many records") << many.data();
}

// The reader and Picture::fromData must refuse the same bytes.
void TestMetafile::malformedGivesNoPicture()
{
    QFETCH(QByteArray, data);
    QVERIFY(!pictures::wmf::read(data));
    QVERIFY(Picture::fromData(data).isNull());
}

// Bytes 0xE5, 0xE6 and 0x80 must read as å, æ and €. A Latin-1 reading would make 0x80 a control
// character.
void TestMetafile::textIsWindows1252()
{
    const auto metafile = pictures::wmf::read(
            square().record(SetTextColor, {}, WmfBuilder::colour(blue))
                    .record(TextOut, {}, textRecord("Bl\xE5" "b\xE6r \x80", 10, 20)).data());
    QVERIFY(metafile);
    const auto *text = std::get_if<pictures::wmf::Text>(&metafile->steps.back());
    QVERIFY(text);
    QCOMPARE(text->text, QStringLiteral("Blåbær €"));
    // textRecord writes y before x, so this checks the order.
    QCOMPARE(text->position, QPointF(10, 20));
    QCOMPARE(text->color, blue);
}

void TestMetafile::extTextOutKeepsAdvancesAndClip()
{
    // In file order: y 20, x 10, count 3, options 4, clip box left 5, top 6, right 50, bottom 40,
    // the characters padded to a word, then one advance word per character.
    const QByteArray record = WmfBuilder::u16(20) + WmfBuilder::u16(10) + WmfBuilder::u16(3)
            + WmfBuilder::u16(4) // clipped
            + WmfBuilder::u16(5) + WmfBuilder::u16(6) + WmfBuilder::u16(50) + WmfBuilder::u16(40)
            + "abc" + '\0' + WmfBuilder::u16(7) + WmfBuilder::u16(8) + WmfBuilder::u16(9);
    const auto metafile = pictures::wmf::read(square().record(ExtTextOut, {}, record).data());
    QVERIFY(metafile);
    const auto *text = std::get_if<pictures::wmf::Text>(&metafile->steps.back());
    QVERIFY(text);
    QCOMPARE(text->text, QStringLiteral("abc"));
    QCOMPARE(text->position, QPointF(10, 20));
    QCOMPARE(text->advances, (QList<qreal> { 7, 8, 9 }));
    QCOMPARE(text->clip, std::optional(QRectF(QPointF(5, 6), QPointF(50, 40))));
}

void TestMetafile::textAlignment_data()
{
    QTest::addColumn<int>("align");
    QTest::addColumn<QRect>("inkWithin"); // where the ink of "HH" drawn at (50, 50) may lie

    // Top alignment puts the ink right of and below (50, 50), with one pixel of slack.
    QTest::newRow("left, top") << 0 << QRect(QPoint(49, 49), QPoint(99, 99));
    // Right alignment ends the text at x 50.
    QTest::newRow("right, top") << 2 << QRect(QPoint(0, 49), QPoint(51, 99));
    QTest::newRow("centre, top") << 6 << QRect(QPoint(25, 49), QPoint(75, 99));
    QTest::newRow("left, bottom") << 8 << QRect(QPoint(49, 0), QPoint(99, 51));
    QTest::newRow("left, baseline") << 24 << QRect(QPoint(49, 0), QPoint(99, 51));
}

void TestMetafile::textAlignment()
{
    QFETCH(int, align);
    QFETCH(QRect, inkWithin);
    // Background mode 1 stops a box being painted behind the text, so only glyph ink counts. The
    // font sits in slot 0 and is selected before TextOut.
    const QImage image = render(square().record(SetBkMode, { 1 }).record(CreateFontIndirect, {}, fontRecord(-20))
                                        .select(0).record(SetTextAlign, { align })
                                        .record(TextOut, {}, textRecord("HH", 50, 50)).data());
    const QRect ink = inkBounds(image);
    QVERIFY2(!ink.isEmpty(), "no text drawn");
    QVERIFY2(inkWithin.contains(ink), qPrintable(QStringLiteral("ink at %1,%2 %3x%4")
                                                         .arg(ink.x()).arg(ink.y())
                                                         .arg(ink.width()).arg(ink.height())));
    // Two capitals at 20 pixels are wider than 15, which fails if only a fragment or a tiny font
    // is drawn.
    QVERIFY(ink.width() > 15);
}

void TestMetafile::fontHeightIsCharacterOrCell()
{
    // A negative height is the character height, a positive one the cell
    // with its internal leading: the same number draws smaller.
    auto capitalHeight = [](int fontHeight) {
        return inkBounds(render(square().record(SetBkMode, { 1 })
                                        .record(CreateFontIndirect, {}, fontRecord(fontHeight))
                                        .select(0).record(TextOut, {}, textRecord("H", 10, 10)).data()))
                .height();
    };
    const int character = capitalHeight(-60);
    const int cell = capitalHeight(60);
    // A capital is about 65 to 80 percent of the character height, so −60 must give 40 to 47
    // pixels.
    QVERIFY2(character > 0.65 * 60 && character < 0.8 * 60, qPrintable(QString::number(character)));
    // The cell includes leading, so +60 gives smaller letters. The margin of more than three
    // pixels absorbs rounding.
    QVERIFY2(cell < character - 3, qPrintable(QStringLiteral("%1 vs %2").arg(cell).arg(character)));
}

void TestMetafile::sizeOfFrame_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QSizeF>("size");

    QTest::newRow("placeable: frame at 96 units an inch")
            << WmfBuilder(QRect(0, 0, 300, 150)).rectangle(0, 0, 10, 10).data() << QSizeF(300, 150);
    // Only the extent's size counts, so height −100 gives 100.
    QTest::newRow("plain: window extent")
            << WmfBuilder().window(0, 0, 400, -100).rectangle(0, 0, 10, 10).data() << QSizeF(400, 100);
    // The rectangle's own bounds, 10..60 × 20..40, give 50 × 20.
    QTest::newRow("plain without window: the drawing")
            << WmfBuilder().rectangle(10, 20, 60, 40).data() << QSizeF(50, 20);
}

void TestMetafile::sizeOfFrame()
{
    QFETCH(QByteArray, data);
    QFETCH(QSizeF, size);
    QCOMPARE(Picture::fromData(data).size(), size);
}

// The two slots defined below are declared in the class, so the runner built here still reaches
// them.
QTEST_MAIN(TestMetafile)
void TestMetafile::drawingStaysWithinBudget_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("side");
    // complete is the value paint() must return for the row.
    QTest::addColumn<bool>("complete");

    // Real pictures are drawn whole, even on a large screen.
    for (const char *real : { "inkscape-evenodd.wmf", "inkscape-tall.wmf", "libreoffice-text.wmf",
                              "libreoffice-bitmap.wmf", "deep-save-restore.wmf" })
        for (int side : { 600, 2000 })
            QTest::addRow("%s at %d", real, side) << real << side << true;
    // A few kilobytes asking for seconds of filling: 1000 edges zig-zagging
    // over the whole frame, a polyline under a pen as wide as the frame.
    QTest::newRow("zig-zag polygon at 600") << "hostile-zigzag-polygon.wmf" << 600 << false;
    // The same file that stops at 600 pixels completes at 40, so the outcome depends on output
    // size, not on the records alone.
    QTest::newRow("zig-zag polygon at 40") << "hostile-zigzag-polygon.wmf" << 40 << true;
    QTest::newRow("wide pen at 600") << "hostile-wide-pen.wmf" << 600 << false;
}

void TestMetafile::drawingStaysWithinBudget()
{
    QFETCH(QString, file);
    QFETCH(int, side);
    // FIXTURES is a string literal, joined with "/" at compile time.
    QFile in(QStringLiteral(FIXTURES "/") + file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const auto metafile = pictures::wmf::read(in.readAll());
    QVERIFY(metafile);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // QTEST compares paint()'s result with the row's complete column.
    QTEST(pictures::wmf::paint(*metafile, painter, QRectF(0, 0, side, side)), "complete");
}

#include "tst_metafile.moc"
