// Start-up as a user has it: the wall time from exec to the main menu
// painted, through the designed waits (the three-second splash and the
// opening sound played to its end on the real sound device), beside the
// processor time the program spent; then the memory after every exercise
// window has been opened and closed once. Run it on the real platform (xcb,
// under Xvfb) with the sound device a user has (a sound server, or SDL's
// dummy driver for none).
//
//   bench_startup CONTENT_DIR [WxH] [--no-waits]
//
// With --no-waits the splash timer fires at once and the sound device plays
// nothing: the program's own part alone.

#include "BenchSupport.h"
#include "ProcessTime.h"
#include "app/Startup.h"
#include "platform/Memory.h"
#include "platform/SdlSound.h"
#include "shell/ExerciseWindow.h"
#include "shell/TFMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScreen>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace {

// A line of /proc/self/status, in MB ("VmRSS", "RssAnon", "RssFile", "RssShmem").
double statusMb(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// The memory in use now (VmRSS), in MB.
double rssMb() { return statusMb("VmRSS"); }

// The memory in use, and what it is: the heap and other private memory, files
// mapped (libraries, fonts), shared memory (drawing surfaces shared with the
// X server, the sound server's buffers).
QString rssParts()
{
    return QStringLiteral("RSS %1 MB (private %2, files %3, shared %4)")
        .arg(rssMb(), 0, 'f', 1)
        .arg(statusMb("RssAnon"), 0, 'f', 1)
        .arg(statusMb("RssFile"), 0, 'f', 1)
        .arg(statusMb("RssShmem"), 0, 'f', 1);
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

// The real device, with the moments its sounds were played and had ended.
class TimedSound : public SoundBackend {
public:
    explicit TimedSound(SoundBackend &device) : m_device(device) {}
    Result play(const QString &path, bool wait) override
    {
        lastPath = path;
        playedAt = msSinceProcessStart();
        const Result result = m_device.play(path, wait);
        returnedAt = msSinceProcessStart();
        return result;
    }
    void waitForEnd() override
    {
        m_device.waitForEnd();
        returnedAt = msSinceProcessStart();
    }
    void stop() override { m_device.stop(); }
    void beep() override { m_device.beep(); }
    void prepare() override
    {
        preparedAt = msSinceProcessStart(); // asked for as the splash is shown, its timer running
        m_device.prepare();
    }
    QString lastPath;
    double preparedAt = 0, playedAt = 0, returnedAt = 0;

private:
    SoundBackend &m_device;
};

// Processor time of this process so far, user and system, in ms.
double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

double peakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Calls `then` once, after `window` has been painted.
void afterFirstPaint(QWidget *window, std::function<void()> then)
{
    struct Watcher : QObject {
        std::function<void()> then;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                // The painted surface reaches the screen when the paint returns.
                QTimer::singleShot(0, this, [this] {
                    then();
                    deleteLater();
                });
            }
            return false;
        }
    };
    auto *watcher = new Watcher;
    watcher->then = std::move(then);
    window->installEventFilter(watcher);
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const bool noWaits = args.removeAll(QStringLiteral("--no-waits")) > 0;
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: %s CONTENT_DIR [WxH] [--no-waits]\n", argv[0]);
        return 2;
    }
    memory::returnLargeBuffersToTheSystem(); // as the program does
    QApplication app(argc, argv);
    setUpApplication(app); // as the program does
    const double appMadeAt = msSinceProcessStart();
    SilentSound silent;
    SdlSound device;
    TimedSound sound(noWaits ? static_cast<SoundBackend &>(silent) : device);
    PrintedMessages messages;
    Environment env{sound, messages, QGuiApplication::primaryScreen()->size()};
    if (args.size() > 1) {
        const QStringList wh = args.at(1).split('x');
        env.screen = QSize(wh.value(0).toInt(), wh.value(1).toInt());
        env.screenGiven = true;
    }

    Startup startup(env, args.at(0));
    double splashTimerMs = 0;
    QElapsedTimer timer;
    QObject::connect(&startup, &Startup::mainMenuShown, &app, [&] {
        splashTimerMs = timer.nsecsElapsed() / 1e6;
        afterFirstPaint(startup.mainWindow(), [&] {
            const double total = msSinceProcessStart();
            const double soundMs = wavMs(sound.lastPath);
            std::printf("platform %s, screen %dx%d, sound %s\n", qPrintable(QGuiApplication::platformName()),
                        env.screen.width(), env.screen.height(),
                        noWaits ? "none (skipped)" : qgetenv("SDL_AUDIODRIVER").constData());
            std::printf("exec to menu painted: %.1f ms wall, %.1f ms processor\n", total, cpuMs());
            std::printf("  QApplication made: %.1f ms; splash shown, its timer started: %.1f ms\n", appMadeAt,
                        sound.preparedAt);
            if (!noWaits) {
                const double designed = 3000 + soundMs;
                std::printf("  designed wait: splash 3000 ms + opening sound %.0f ms = %.0f ms; beyond it: %.1f ms\n",
                            soundMs, designed, total - designed);
                std::printf("  opening sound played at %.1f ms, ended %.1f ms later (%+.1f ms against its length)\n",
                            sound.playedAt, sound.returnedAt - sound.playedAt,
                            sound.returnedAt - sound.playedAt - soundMs);
                std::printf("  after the sound: menu shown and painted in %.1f ms\n",
                            total - sound.returnedAt);
            } else {
                std::printf("  splash timer work (settings, windows, menu): %.1f ms\n", splashTimerMs);
                std::printf("  designed waits skipped: splash 3000 ms, opening sound %.0f ms\n", soundMs);
            }
            std::printf("peak RSS: %.1f MB\n", peakRssMb());
            std::printf("at the menu: %s\n", qPrintable(rssParts()));
            openEveryWindowOnce(*startup.mainWindow());
            std::printf("after every window opened once: %s, peak RSS %.1f MB\n", qPrintable(rssParts()),
                        peakRssMb());
            // BENCH_SMAPS=FILE keeps the memory map there, to see what holds the memory.
            if (const QString smaps = qEnvironmentVariable("BENCH_SMAPS"); !smaps.isEmpty()) {
                QFile in(QStringLiteral("/proc/self/smaps")), out(smaps);
                if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
                    out.write(in.readAll());
            }
            app.quit();
        });
    });
    startup.start();
    if (noWaits)
        QTimer::singleShot(0, &app, [&] {
            timer.start();
            startup.SplashTimer(); // the splash's three seconds are a designed wait
        });
    else
        timer.start();
    return app.exec();
}
