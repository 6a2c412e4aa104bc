// Words with picture: the cost of building one page, the work the window does
// when its 25 ms build timer fires (rows, scrambled tiles, the picture loaded
// from its file and fitted into its frame), without the designed delay. Also
// the same build followed by painting the exercise panel, picture included.
//
//   bench_skriveord [METAFILE] [SVG]
//
// Defaults: a real Inkscape metafile of the picture tests (poly-polygons and
// text as outlines) and the Twemoji sun of the default content. Each picture
// is measured at 1024×768 and 1920×1080. Prints median, 95th percentile and
// worst of 300 pages in ms.

#include "BenchSupport.h"
#include "platform/Environment.h"
#include "shell/PictureBox.h"
#include "shell/TFMain.h"
#include "shell/TMelding01.h"
#include "shell/Widgets.h"
#include "writing/TFSkriveOrd.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// One window on a content folder holding one word with the given picture, in
// file order so that every build takes the same line.
void benchPicture(const QString &picture, QSize screen)
{
    QTemporaryDir dir;
    const QString name = QStringLiteral("bilde.") + QFileInfo(picture).suffix();
    QDir(dir.path()).mkpath(QStringLiteral("Figurer"));
    QFile::copy(picture, dir.filePath(QStringLiteral("Figurer/") + name));
    QFile list(dir.filePath(QStringLiteral("SkriveOrd1.txt")));
    list.open(QIODevice::WriteOnly);
    list.write(QByteArray("\xEF\xBB\xBF" "BLÅBÆRSKOG;") + name.toUtf8() + ";blaabaer\r\n");
    list.close();
    QFile setup(dir.filePath(QStringLiteral("SetUp.def")));
    setup.open(QIODevice::WriteOnly);
    setup.write("SkriveOrd_Rekkefolge = 1\r\nSkriveOrd_HjelpeText = 1\r\n");
    setup.close();

    SilentSound sound;
    PrintedMessages messages;
    Environment env{sound, messages, screen, true};
    TMelding01 melding(screen);
    TFMain main(env, melding, dir.path());
    auto *w = new TFSkriveOrd(main);
    main.addExercise(w);
    w->open();
    w->T_UpdatePageTimer();
    if (!w->Image1->isVisible()) {
        std::fprintf(stderr, "no picture shown from %s\n", qPrintable(picture));
        return;
    }

    const Figures build = measure(300, [w] { w->T_UpdatePageTimer(); });
    const Figures painted = measure(300, [w] {
        w->T_UpdatePageTimer();
        w->P1->grab();
    });
    std::printf("%-28s %4dx%-4d  build %.3f / %.3f / %.3f ms   build+paint %.3f / %.3f / %.3f ms\n",
                qPrintable(QFileInfo(picture).fileName()), screen.width(), screen.height(), build.median,
                build.p95, build.worst, painted.median, painted.p95, painted.worst);
    w->close();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QString source = QStringLiteral(KVISTUM_SOURCE_DIR);
    const QString metafile = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                      : source + QStringLiteral("/tests/pictures/fixtures/inkscape-evenodd.wmf");
    const QString svg = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                 : source + QStringLiteral("/node_modules/@twemoji/svg/2600.svg");
    std::printf("one page of words with picture (median / 95th percentile / worst of 300)\n");
    for (const QString &picture : {metafile, svg}) {
        if (!QFileInfo::exists(picture)) {
            std::fprintf(stderr, "missing picture %s\n", qPrintable(picture));
            return 2;
        }
        for (QSize screen : {QSize(1024, 768), QSize(1920, 1080)})
            benchPicture(picture, screen);
    }
    return 0;
}
