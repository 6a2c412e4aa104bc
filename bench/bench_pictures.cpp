// How long one paint of each test metafile takes at a window's picture sizes,
// hostile ones included: none may hold the window for more than about 100 ms.
// Usage: bench_pictures [FILE...] (default: every metafile of the picture tests)

#include "BenchSupport.h"

#include "pictures/Picture.h"

#include <QImage>
#include <QPainter>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QStringList files;
    for (int i = 1; i < argc; ++i)
        files.append(QString::fromLocal8Bit(argv[i]));
    if (files.isEmpty()) {
        const QDir fixtures(QStringLiteral(KVISTUM_SOURCE_DIR "/tests/pictures/fixtures"));
        for (const QString &name : fixtures.entryList({QStringLiteral("*.wmf")}, QDir::Files, QDir::Name))
            files.append(fixtures.filePath(name));
    }
    std::printf("one paint (median / 95th percentile / worst of 20), ms\n");
    for (const QString &file : files) {
        const pictures::Picture picture = pictures::Picture::load(file);
        if (picture.isNull())
            continue;
        for (int side : {300, 600, 1080}) {
            QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
            const Figures f = measure(20, [&] {
                image.fill(Qt::white);
                QPainter painter(&image);
                picture.paint(painter, QRectF(0, 0, side, side));
            });
            std::printf("%-30s %5d px  %8.2f %8.2f %8.2f\n", qPrintable(QFileInfo(file).fileName()), side,
                        f.median, f.p95, f.worst);
        }
    }
    return 0;
}
