// What the analog clock costs: one tick of its hands against one full face
// redraw, and the processor time the analog clock window takes while its
// live clock runs with the real timers.
//
//   bench_clock [WxH] [SECONDS]      (defaults 1024x768 and 10)
//
// Prints: microseconds per face redraw and per tick (the second hand, the
// second and minute hands, a sweep step of the minute and hour hands) with
// the ratios, then the live clock's processor time as a share of one core,
// with its ticks and paintings.

#include "app/ExerciseWindows.h"
#include "clock/ClockFace.h"
#include "clock/FaceView.h"
#include "clock/TAnalog.h"
#include "platform/Messages.h"
#include "platform/SoundBackend.h"
#include "shell/TFMain.h"
#include "shell/TMelding01.h"
#include "shell/Timer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

class SilentSound : public SoundBackend {
public:
    Result play(const QString &, bool) override { return {}; }
    void stop() override {}
    void beep() override {}
};

class PrintedMessages : public MessageSink {
public:
    void information(const QString &text) override { std::fprintf(stderr, "info: %s\n", qPrintable(text)); }
    void error(const QString &text) override { std::fprintf(stderr, "error: %s\n", qPrintable(text)); }
};

// Counts the paintings of a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;
    qint64 pixels = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect &r : static_cast<QPaintEvent *>(event)->region())
                pixels += qint64(r.width()) * r.height();
        }
        return false;
    }
};

// Microseconds per call of `work`: the best of five rounds of `calls` calls,
// so that other programs on a shared machine count as little as possible.
double microsecondsPer(int calls, const std::function<void(int)> &work)
{
    for (int i = 0; i < 10; ++i)
        work(i);
    double best = 0;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < calls; ++i)
            work(round * calls + i);
        const double us = timer.nsecsElapsed() / 1e3 / calls;
        best = round == 0 ? us : std::min(best, us);
    }
    return best;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void measureTicks(QSize size, double scale)
{
    kv::ClockFace face(size, kv::FaceStyle::analogClock(scale));
    const double redraw = microsecondsPer(100, [&](int) { face.drawFace(); });
    face.setTime(10, 0, 0, true);
    // Each call moves the second hand; the minute moves once a minute.
    const double second = microsecondsPer(4000, [&](int i) { face.setTime(10, i / 60 % 60, i % 60, true); });
    const double minute = microsecondsPer(4000, [&](int i) { face.setTime(10, i % 60, (i + 30) % 60, true); });
    // A sweep step: five minutes on, no second hand.
    const double sweep = microsecondsPer(4000, [&](int i) { face.setTime(i / 12 % 12, i % 12 * 5); });

    std::printf("face %dx%d\n", size.width(), size.height());
    std::printf("  full face redraw:            %8.1f us\n", redraw);
    std::printf("  tick, second hand:           %8.1f us  (%.0fx cheaper)\n", second, redraw / second);
    std::printf("  tick, second and minute:     %8.1f us  (%.0fx cheaper)\n", minute, redraw / minute);
    std::printf("  sweep step, minute and hour: %8.1f us  (%.0fx cheaper)\n", sweep, redraw / sweep);
}

// The live clock's own tick in the window, five a second: most find the same
// second and move nothing. The painting it asks for comes later, in the loop.
void measureWindowTick(TAnalog *window, Environment &env)
{
    const auto realNow = env.now;
    qint64 ms = 10 * 3600 * 1000;
    env.now = [&ms] { return QDateTime(QDate(2026, 3, 2), QTime::fromMSecsSinceStartOfDay(int(ms % 86400000))); };
    const double tick = microsecondsPer(4000, [&](int) {
        ms += 200;
        window->Timer1Timer();
    });
    env.now = realNow;
    std::printf("  window tick (Timer1, live):  %8.1f us\n", tick);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QSize screen(1024, 768);
    if (argc > 1) {
        const QStringList wh = QString::fromLocal8Bit(argv[1]).split('x');
        screen = QSize(wh.value(0).toInt(), wh.value(1).toInt());
    }
    const int seconds = argc > 2 ? std::max(1, atoi(argv[2])) : 10;

    QTemporaryDir dir;
    QFile setup(dir.filePath(QStringLiteral("SetUp.def")));
    if (setup.open(QIODevice::WriteOnly))
        setup.write("SisteTema = 3\r\n");
    setup.close();

    SilentSound sound;
    PrintedMessages messages;
    Environment env{sound, messages, screen, true};
    TMelding01 melding(screen);
    TFMain main(env, melding, dir.path());
    createExerciseWindows(main);
    auto *window = static_cast<TAnalog *>(main.exercise(40));
    window->open();

    measureTicks(window->UrSkive->size(), screen.height() / 600.0);
    measureWindowTick(window, env);

    // The window was drawn whole when it was shown; count from its first tick on.
    int ticks = 0;
    QObject::connect(window->Timer1, &QTimer::timeout, [&] { ++ticks; });
    PaintCounter counter(window->UrSkive);
    QCoreApplication::processEvents();
    QElapsedTimer wall;
    double cpuStart = 0;
    QTimer::singleShot(0, &app, [&] {
        counter.paints = 0;
        counter.pixels = 0;
        wall.start();
        cpuStart = cpuSeconds();
    });
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &app, [&] {
        const double cpu = cpuSeconds() - cpuStart;
        const double elapsed = wall.nsecsElapsed() / 1e9;
        std::printf("live clock, %.1f s on %dx%d (offscreen): %.3f s processor time = %.2f%% of one core\n",
                    elapsed, screen.width(), screen.height(), cpu, 100 * cpu / elapsed);
        std::printf("  %d ticks, %d paintings of the face, %.0f pixels a painting\n", ticks, counter.paints,
                    counter.paints ? double(counter.pixels) / counter.paints : 0.0);
        app.quit();
    });
    return app.exec();
}
