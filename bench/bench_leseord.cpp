// Read words: the cost of building one page, the work of Neste and of the
// page timer when it fires (the word in its letter boxes, the picture loaded
// from its file and fitted into its square, the running number), without the
// designed 100 ms delay. Also the same build followed by painting the
// exercise panel, picture included.
//
//   bench_leseord [METAFILE] [SVG]
//
// Defaults: a real Inkscape metafile of the picture tests and the Twemoji sun
// of the default content. Each picture is measured at 1024×768 and
// 1920×1080. Prints median, 95th percentile and worst of 300 pages in ms.

#include "BenchSupport.h"
#include "platform/Environment.h"
#include "reading/TFLeseOrd.h"
#include "shell/PictureBox.h"
#include "shell/TFMain.h"
#include "shell/TMelding01.h"
#include "shell/Widgets.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// A window on a content folder of one word with the given picture, in file
// order, so that every page takes the same line and loads the picture anew.
void benchPicture(const QString &picture, QSize screen)
{
    QTemporaryDir dir;
    const QString name = copyPicture(picture, dir.path());
    const QByteArray utf8Mark = "\xEF\xBB\xBF";
    writeFile(dir.filePath(QStringLiteral("LeseOrd1.txt")), utf8Mark + "BLÅBÆR;" + name.toLatin1() + ";blaabaer\r\n");
    writeFile(dir.filePath(QStringLiteral("SetUp.def")), "LeseOrd_Rekkefolge = 1\r\n");

    SilentSound sound;
    PrintedMessages messages;
    Environment env{sound, messages, screen, true};
    TMelding01 melding(screen);
    TFMain main(env, melding, dir.path());
    auto *w = new TFLeseOrd(main);
    main.addExercise(w);
    w->open();
    if (w->Image1->isHidden()) {
        std::fprintf(stderr, "no picture shown from %s\n", qPrintable(picture));
        return;
    }

    const auto page = [w] {
        w->NesteClick();
        w->T_UpdatePageTimer();
    };
    const Figures build = measure(300, page);
    const Figures painted = measure(300, [w, &page] {
        page();
        w->P1->grab();
    });
    printPage(picture, screen, build, painted);
    w->close();
}

} // namespace

int main(int argc, char *argv[])
{
    return benchPages(argc, argv, "one page of read words", benchPicture);
}
