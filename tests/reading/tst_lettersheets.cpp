/*
 * Tests the painting of single-letter sheets and the letter board by drawing them onto a white A4
 * raster at 100 dpi. Each part is found by its exact colour: the red letter, the green picture and
 * the blue word. rowsWith scans rows for a colour, letterA and board build the inputs, and
 * boardCells recomputes the grid from the same proportions the sheet is expected to use. pdfText
 * then writes both sheets through QPdfWriter and checks their page sizes and extracted text with
 * the Pdf helpers.
 */
#include "Pdf.h"
#include "platform/Rounding.h"
#include "reading/LetterSheets.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

using namespace reading;

namespace {

// A4 at 100 dots an inch: enough to find every part of a sheet.
constexpr int Dpi = 100;

QImage page(QPageLayout::Orientation orientation)
{
    // 8.27 × 11.69 inches at 100 dpi. The dots-per-metre values give the painter the same
    // resolution, so point sizes scale as on paper.
    const QSize portrait(827, 1169);
    QImage image(orientation == QPageLayout::Portrait ? portrait : portrait.transposed(), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(Dpi / 0.0254));
    image.setDotsPerMeterY(qRound(Dpi / 0.0254));
    image.fill(Qt::white);
    return image;
}

// A solid pure-green SVG rectangle, so its exact pixels can be found by colour.
pictures::Picture greenPicture(int width, int height)
{
    return pictures::Picture::fromData(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 %1 %2'>"
                                                      "<rect width='%1' height='%2' fill='#00ff00'/></svg>")
                                           .arg(width)
                                           .arg(height)
                                           .toUtf8());
}

// The word's colour is not set here; the tests expect paintLetterPage to draw it blue.
// pictureAspect 2 matches the 40×20 picture.
LetterPage letterA(bool withPicture)
{
    LetterPage sheet;
    sheet.letter = QStringLiteral("A");
    sheet.letterColour = Qt::red;
    sheet.word = QStringLiteral("APE");
    if (withPicture) {
        sheet.picture = greenPicture(40, 20);
        sheet.pictureAspect = 2;
    }
    return sheet;
}

// 29 cells, with the vowels red and every other letter blue.
QList<BoardCell> board()
{
    QList<BoardCell> cells;
    for (QChar c : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÆØÅ"))
        cells.append({QString(c), QStringLiteral("AEIOUYÆØÅ").contains(c) ? Qt::red : Qt::blue});
    return cells;
}

// The rows of the image where some pixel has exactly this colour.
QPair<int, int> rowsWith(const QImage &image, QColor colour, QRect within = QRect())
{
    // A null rectangle means the whole image. The result is (-1, -1) when no pixel matches. The
    // scan breaks after the first match in a row, since only the rows are needed.
    const QRect area = within.isNull() ? image.rect() : within;
    int first = -1, last = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

// Writes a sheet to a one-page A4 PDF at 600 dots an inch, as a print job would.
template <typename Paint>
QString writePdf(const QString &path, QPageLayout::Orientation orientation, Paint paint)
{
    // 600 dpi, A4 and zero margins. The paint callback gets the device size in pixels.
    QPdfWriter writer(path);
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF()));
    QPainter painter(&writer);
    paint(painter, QSize(writer.width(), writer.height()));
    painter.end();
    return path;
}

} // namespace

class TestLetterSheets : public QObject {
    Q_OBJECT

private slots:
    void letterPageParts();
    void letterPageWithoutPicture();
    void smallLettersStandHigher();
    void boardCells();
    void pdfText();
};

void TestLetterSheets::letterPageParts()
{
    QImage image = page(QPageLayout::Portrait);
    QPainter painter(&image);
    paintLetterPage(painter, image.size(), letterA(true));
    painter.end();
    const int W = image.width(), H = image.height();

    // The frame, 2 % in from every edge.
    QVERIFY(qGray(image.pixel(kv::round(0.02 * W), H / 2)) < 64);
    QVERIFY(qGray(image.pixel(W / 2, kv::round(0.98 * H))) < 64);
    QCOMPARE(image.pixelColor(W / 2, H / 100), QColor(Qt::white));

    // The letter in the upper part, the picture under it, the word at the foot.
    const auto letter = rowsWith(image, Qt::red);
    const auto picture = rowsWith(image, QColor(0, 255, 0));
    const auto word = rowsWith(image, Qt::blue);
    QVERIFY(letter.first > 0.05 * H && letter.second < 0.55 * H);
    // The picture is 50/300 of the page height and twice that in width on the 210 scale, matching
    // aspect 2. For 827×1169: h = round(194.8) = 195 and w = round(393.8) = 394.
    const int h = kv::round(H * 50 / 300.0), w = kv::round(W * 2 * 50 / 210.0);
    // Its top is at 75 % of the free height: 0.75 × (1169 − 195) = 730.5, rounded by kv::round.
    QCOMPARE(picture.first, kv::round(0.75 * (H - h)));
    QVERIFY(qAbs(picture.second - (picture.first + h - 1)) <= 1);
    // Two pixels inside the left edge are green and three outside are white, so the picture is
    // centred across the page.
    QCOMPARE(image.pixelColor((W - w) / 2 + 2, picture.first + h / 2), QColor(0, 255, 0));
    QCOMPARE(image.pixelColor((W - w) / 2 - 3, picture.first + h / 2), QColor(Qt::white));
    QVERIFY(word.first > picture.second && word.second < 0.98 * H);
}

void TestLetterSheets::letterPageWithoutPicture()
{
    QImage image = page(QPageLayout::Portrait);
    QPainter painter(&image);
    paintLetterPage(painter, image.size(), letterA(false));
    painter.end();
    QCOMPARE(rowsWith(image, QColor(0, 255, 0)).first, -1);
    QVERIFY(rowsWith(image, Qt::red).first > 0);
    QVERIFY(rowsWith(image, Qt::blue).first > 0);
}

void TestLetterSheets::smallLettersStandHigher()
{
    int tops[2];
    for (bool upper : {true, false}) {
        QImage image = page(QPageLayout::Portrait);
        LetterPage sheet = letterA(false);
        sheet.letter = upper ? "B" : "b";
        sheet.upperCase = upper;
        QPainter painter(&image);
        paintLetterPage(painter, image.size(), sheet);
        painter.end();
        tops[upper] = rowsWith(image, Qt::red).first;
    }
    // tops is indexed by bool, so tops[false] is the lower-case letter, whose ink should start
    // higher on the page.
    QVERIFY(tops[false] < tops[true]);
}

void TestLetterSheets::boardCells()
{
    QImage image = page(QPageLayout::Landscape);
    QPainter painter(&image);
    paintLetterBoard(painter, image.size(), board());
    painter.end();
    const int W = image.width(), H = image.height();
    // r converts a vertical length into the horizontal length of the same size on the landscape
    // page. For 1169×827, r = 1169/827 × 0.7 ≈ 0.989.
    const double r = (double(W) / H) * (210.0 / 300.0);
    // With those numbers: mV = 21, gV = 8, gH = 8, cH = (827 − 42 − 48) / 5 = 147, cW = 145, and
    // L0 = (1169 − 870 − 40) / 2 = 129.
    const int mV = kv::round(0.025 * H), gV = kv::round(0.01 * H), gH = kv::round(gV * r);
    const int cH = (H - 2 * mV - 6 * gV) / 5, cW = kv::round(cH * r);
    const int L0 = (W - 6 * cW - 5 * gH) / 2;
    const QColor yellow(255, 255, 128);
    int cells = 0;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 6; ++column) {
            const int x = L0 + gH + column * (cW + gH), y = mV + gV + row * (cH + gV);
            // Each cell is probed 6 pixels in from its corner. Only the first 29 of the 5×6 slots
            // are filled yellow.
            const bool filled = image.pixelColor(x + 6, y + 6) == yellow;
            cells += filled;
            QCOMPARE(filled, row * 6 + column < 29);
            if (filled) { // the caption in its colour, inside the cell
                const QRect inside(x + 4, y + 4, cW - 8, cH - 8);
                const QColor colour = board().at(row * 6 + column).colour;
                const auto rows = rowsWith(image, colour, inside);
                // Each caption's ink must lie inside its cell, below the top quarter.
                QVERIFY2(rows.first > y + cH / 4 && rows.second < y + cH - 4, qPrintable(QString::number(row * 6 + column)));
            }
        }
    QCOMPARE(cells, 29);
    // The first cell starts at L0 + gH, so column L0 itself lies in the white margin.
    QCOMPARE(image.pixelColor(L0, H / 2), QColor(Qt::white)); // left of the grid
}

void TestLetterSheets::pdfText()
{
    QTemporaryDir dir;
    const QString letter = writePdf(dir.filePath("a.pdf"), QPageLayout::Portrait, [](QPainter &p, QSize size) {
        paintLetterPage(p, size, letterA(true));
    });
    const QString sheet = writePdf(dir.filePath("tavle.pdf"), QPageLayout::Landscape, [](QPainter &p, QSize size) {
        paintLetterBoard(p, size, board());
    });
    const QByteArray letterPdf = pdf::file(letter);
    // Page sizes are in PDF points: A4 is 595×842, with the sides swapped for the landscape board.
    QCOMPARE(pdf::pageSize(letterPdf), QSize(595, 842));
    QCOMPARE(pdf::text(letterPdf).simplified(), "A APE");
    const QByteArray sheetPdf = pdf::file(sheet);
    QCOMPARE(pdf::pageSize(sheetPdf), QSize(842, 595));
    QCOMPARE(pdf::pageCount(sheetPdf), 1);
    const QString text = pdf::text(sheetPdf).simplified();
    // The board prints on one page with all 29 captions in order as text.
    QCOMPARE(text, "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z Æ Ø Å");
}

QTEST_MAIN(TestLetterSheets)
#include "tst_lettersheets.moc"
