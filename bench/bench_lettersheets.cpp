// Printed sheets of the letters window and the letter board: the cost of one
// print job's drawing on an A4 page at 600 dots an inch, written as a PDF
// into memory (begin, draw, end), and the size of that PDF. The letter page
// carries a picture read from its file for every sheet, as printing does.
//
//   bench_lettersheets [METAFILE] [SVG]
//
// Defaults: a real Inkscape metafile of the picture tests and the Twemoji sun
// of the default content. Prints median, 95th percentile and worst of 100
// sheets in ms.

#include "BenchSupport.h"
#include "reading/LetterSheets.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>

namespace {

// One sheet as one job: A4 at 600 dots an inch, into a PDF in memory.
qint64 printSheet(QPageLayout::Orientation orientation, const std::function<void(QPainter &, QSize)> &paint)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF()));
    QPainter painter(&writer);
    paint(painter, QSize(writer.width(), writer.height()));
    painter.end();
    return pdf.size();
}

void report(const char *what, const Figures &figures, qint64 bytes)
{
    std::printf("%-34s %.2f / %.2f / %.2f ms   PDF %lld bytes\n", what, figures.median, figures.p95, figures.worst,
                static_cast<long long>(bytes));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString source = QStringLiteral(KVISTUM_SOURCE_DIR);
    const QString metafile = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                      : source + QStringLiteral("/tests/pictures/fixtures/inkscape-evenodd.wmf");
    const QString svg = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                 : source + QStringLiteral("/node_modules/@twemoji/svg/2600.svg");
    std::printf("one printed sheet, A4 at 600 dpi (median / 95th percentile / worst of 100)\n");

    for (const QString &file : {metafile, svg}) {
        if (pictures::Picture::load(file).isNull()) {
            std::fprintf(stderr, "no picture in %s\n", qPrintable(file));
            return 2;
        }
        qint64 bytes = 0;
        const auto letterPage = [&] {
            reading::LetterPage sheet;
            sheet.letter = QStringLiteral("S");
            sheet.letterColour = Qt::blue;
            sheet.word = QStringLiteral("SOL");
            sheet.picture = pictures::Picture::load(file);
            sheet.pictureAspect = sheet.picture.size().width() / sheet.picture.size().height();
            bytes = printSheet(QPageLayout::Portrait,
                               [&](QPainter &p, QSize page) { reading::paintLetterPage(p, page, sheet); });
        };
        const Figures figures = measure(100, letterPage);
        report(qPrintable(QStringLiteral("letter page, ") + QFileInfo(file).fileName()), figures, bytes);
    }

    QList<reading::BoardCell> cells;
    for (QChar c : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÆØÅ"))
        cells.append({QString(c), QStringLiteral("AEIOUYÆØÅ").contains(c) ? Qt::red : Qt::blue});
    qint64 bytes = 0;
    const Figures figures = measure(100, [&] {
        bytes = printSheet(QPageLayout::Landscape,
                           [&](QPainter &p, QSize page) { reading::paintLetterBoard(p, page, cells); });
    });
    report("letter board", figures, bytes);
    return 0;
}
