// Worksheets: the cost of one sheet as a print job makes it, painted on a
// 600 dpi A4 page through Qt's PDF engine (what a CUPS job and a PDF file
// both go through), and the size of the PDF one sheet makes.
//
//   bench_sheets
//
// Prints median, 95th percentile and worst of 200 sheets in ms, and bytes.

#include "BenchSupport.h"
#include "numbers/NumberSheet.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>

namespace {

using Paint = std::function<void(QPainter &, QSize)>;

// One sheet as one job: a PDF writer at 600 dpi, painted and ended.
qint64 printSheet(QPageLayout::Orientation orientation, const Paint &paint)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(orientation);
    QPainter painter(&writer);
    paint(painter, QSize(writer.width(), writer.height()));
    painter.end();
    return buffer.size();
}

void bench(const char *name, QPageLayout::Orientation orientation, const Paint &paint)
{
    const qint64 bytes = printSheet(orientation, paint);
    const Figures f = measure(200, [&] { printSheet(orientation, paint); });
    std::printf("%-22s %.2f / %.2f / %.2f ms   PDF %lld bytes\n", name, f.median, f.p95, f.worst,
                static_cast<long long>(bytes));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    std::printf("one sheet on a 600 dpi A4 page (median / 95th percentile / worst of 200)\n");
    bench("number sheet 0", QPageLayout::Portrait, [](QPainter &p, QSize page) { numbersheet::paint(p, page, 0); });
    bench("number sheet 15", QPageLayout::Portrait, [](QPainter &p, QSize page) { numbersheet::paint(p, page, 15); });
    return 0;
}
