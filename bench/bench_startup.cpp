// Start-up cost: from process start to the main menu on screen, without the
// designed waits (the three-second splash and the opening sound), and the
// peak memory of a started program. It runs the program's own start-up on a
// content folder, with a sound device that plays nothing, fires the splash
// timer at once and quits as soon as the main menu is shown.
//
//   bench_startup CONTENT_DIR [WxH]
//
// Prints: own start-up ms (process start → menu shown), of it: before the
// event loop, the splash timer's work; the opening sound's length (the
// designed wait it skips); peak RSS. Then it opens every exercise window once
// (each shown, painted and closed, as a pupil going through all sixteen
// tasks) and prints the memory in use and the peak after that.

#include "BenchSupport.h"
#include "ProcessTime.h"
#include "app/Startup.h"
#include "platform/Memory.h"
#include "shell/ExerciseWindow.h"
#include "shell/TFMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

namespace {

// The memory in use now (VmRSS), in MB.
double rssMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// Opens every exercise window once: shown, painted, closed.
void openEveryWindowOnce(TFMain &main)
{
    for (int theme = 1; theme <= 4; ++theme)
        for (int task = 0; task < 4; ++task) {
            ExerciseWindow *window = main.exercise(theme * 10 + task);
            if (!window)
                continue;
            window->open();
            QCoreApplication::processEvents();
            window->grab(); // painted once, pictures and fonts included
            QCoreApplication::processEvents();
            window->close();
            QCoreApplication::processEvents();
            if (qEnvironmentVariableIsSet("BENCH_EACH_WINDOW"))
                std::printf("  after %s: RSS %.1f MB\n", window->metaObject()->className(), rssMb());
        }
}

// Length of a PCM WAV file in ms, from its header.
double wavMs(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray h = f.read(44);
    if (h.size() < 44)
        return 0;
    auto u32 = [&](int at) { return quint32(uchar(h[at])) | quint32(uchar(h[at + 1])) << 8
                                    | quint32(uchar(h[at + 2])) << 16 | quint32(uchar(h[at + 3])) << 24; };
    const quint32 byteRate = u32(28);
    return byteRate ? (f.size() - 44) * 1000.0 / byteRate : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CONTENT_DIR [WxH]\n", argv[0]);
        return 2;
    }
    memory::returnLargeBuffersToTheSystem(); // as the program does
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    SilentSound sound;
    PrintedMessages messages;
    Environment env{sound, messages, QGuiApplication::primaryScreen()->size()};
    if (argc > 2) {
        const QStringList wh = QString::fromLocal8Bit(argv[2]).split('x');
        env.screen = QSize(wh.value(0).toInt(), wh.value(1).toInt());
        env.screenGiven = true;
    }

    Startup startup(env, QString::fromLocal8Bit(argv[1]));
    double splashTimerMs = 0;
    QElapsedTimer timer;
    QObject::connect(&startup, &Startup::mainMenuShown, &app, [&] {
        splashTimerMs = timer.nsecsElapsed() / 1e6;
        // Let the menu be painted before the clock stops.
        QTimer::singleShot(0, &app, [&] {
            const double total = msSinceProcessStart();
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::printf("own start-up (process start to menu painted): %.1f ms\n", total);
            std::printf("  splash timer work (settings, windows, menu): %.1f ms\n", splashTimerMs);
            std::printf("designed waits skipped: splash 3000 ms, opening sound %.0f ms\n",
                        wavMs(sound.lastPath));
            std::printf("peak RSS: %.1f MB\n", usage.ru_maxrss / 1024.0);
            std::printf("RSS at the menu: %.1f MB\n", rssMb());
            openEveryWindowOnce(*startup.mainWindow());
            getrusage(RUSAGE_SELF, &usage);
            std::printf("after every window opened once: RSS %.1f MB, peak RSS %.1f MB\n", rssMb(),
                        usage.ru_maxrss / 1024.0);
            app.quit();
        });
    });
    startup.start();
    QTimer::singleShot(0, &app, [&] {
        timer.start();
        startup.SplashTimer(); // the splash's three seconds are a designed wait
    });
    return app.exec();
}
