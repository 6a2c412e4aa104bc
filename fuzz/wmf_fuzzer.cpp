// Feeds arbitrary bytes to the metafile reader and draws whatever it accepts,
// so that both reading and replaying meet hostile files.

#include "pictures/Metafile.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // fonts for text records, no display
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto metafile = pictures::wmf::read(QByteArrayView(data, qsizetype(size)));
    if (metafile) {
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        pictures::wmf::paint(*metafile, painter, QRectF(0, 0, 64, 64));
    }
    return 0;
}
