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

#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// One window on a content folder holding one word with the given picture, in
// file order so that every build takes the same line.
void benchPicture(const QString &picture, QSize screen)
{
    QTemporaryDir dir;
    const QString name = copyPicture(picture, dir.path());
    writeFile(dir.filePath(QStringLiteral("SkriveOrd1.txt")),
              QByteArray("\xEF\xBB\xBF" "BLÅBÆRSKOG;") + name.toUtf8() + ";blaabaer\r\n");
    writeFile(dir.filePath(QStringLiteral("SetUp.def")), "SkriveOrd_Rekkefolge = 1\r\nSkriveOrd_HjelpeText = 1\r\n");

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
    printPage(picture, screen, build, painted);
    w->close();
}

} // namespace

int main(int argc, char *argv[])
{
    return benchPages(argc, argv, "one page of words with picture", benchPicture);
}
