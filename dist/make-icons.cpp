// Writes the program's icon files from the twig the program itself draws:
// a scalable SVG and PNGs of the sizes given, all square.
//
// Usage: make-icons OUT_DIR NAME SIZE...

#include "shell/Glyphs.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: make-icons OUT_DIR NAME SIZE...\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);

    QSvgGenerator svg;
    svg.setFileName(out.filePath(name + QStringLiteral(".svg")));
    svg.setSize(QSize(220, 220));
    svg.setViewBox(QRect(0, 0, 220, 220));
    svg.setTitle(QStringLiteral("Kvistum"));
    {
        QPainter painter(&svg);
        paintTwigIcon(painter, 220);
    }

    for (int i = 3; i < argc; ++i) {
        const int side = QString::fromLocal8Bit(argv[i]).toInt();
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            paintTwigIcon(painter, side);
        }
        if (!image.save(out.filePath(QStringLiteral("%1-%2.png").arg(name).arg(side)))) {
            std::fprintf(stderr, "make-icons: cannot write %s\n", argv[1]);
            return 1;
        }
    }
    return 0;
}
