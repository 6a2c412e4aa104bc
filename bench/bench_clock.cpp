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

#include "BenchSupport.h"

#include "app/ExerciseWindows.h"
#include "clock/ClockFace.h"
#include "clock/FaceView.h"
#include "clock/TAnalog.h"
#include "shell/TFMain.h"
#include "shell/TMelding01.h"
#include "shell/Timer.h"

#include <QApplication>
#include <QPaintEvent>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

namespace {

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

// Microseconds for one call of `work`, the median of `calls`; each call gets
// its number, so that it can move the hands on.
double microsecondsPer(int calls, const std::function<void(int)> &work)
{
    int i = 0;
    return measure(calls, [&] { work(i++); }).median * 1000;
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
    const double redraw = microsecondsPer(500, [&](int) { face.drawFace(); });
    face.setTime(10, 0, 0, true);
    // Each call moves the second hand; the minute moves once a minute.
    const double second = microsecondsPer(20000, [&](int i) { face.setTime(10, i / 60 % 60, i % 60, true); });
    const double minute = microsecondsPer(20000, [&](int i) { face.setTime(10, i % 60, (i + 30) % 60, true); });
    // A sweep step: five minutes on, no second hand.
    const double sweep = microsecondsPer(20000, [&](int i) { face.setTime(i / 12 % 12, i % 12 * 5); });

    std::printf("face %dx%d\n", size.width(), size.height());
    std::printf("  full face redraw:            %8.1f us\n", redraw);
    std::printf("  tick, second hand:           %8.1f us  (%.0fx cheaper)\n", second, redraw / second);
    std::printf("  tick, second and minute:     %8.1f us  (%.0fx cheaper)\n", minute, redraw / minute);
    std::printf("  sweep step, minute and hour: %8.1f us  (%.0fx cheaper)\n", sweep, redraw / sweep);
}

// One second of the live clock in the window: five ticks of Timer1, of which
// four find the same second and move nothing. The painting they ask for comes
// later, in the event loop, and counts in the live run below.
void measureWindowTicks(TAnalog *window, Environment &env)
{
    const auto realNow = env.now;
    qint64 ms = 10 * 3600 * 1000;
    env.now = [&ms] { return QDateTime(QDate(2026, 3, 2), QTime::fromMSecsSinceStartOfDay(int(ms % 86400000))); };
    const double second = microsecondsPer(4000, [&](int) {
        for (int tick = 0; tick < 5; ++tick) {
            ms += 200;
            window->Timer1Timer();
        }
    });
    env.now = realNow;
    std::printf("  window, a second of ticks:   %8.1f us  (%.1f us a tick)\n", second, second / 5);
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
    writeFile(dir.filePath(QStringLiteral("SetUp.def")), "SisteTema = 3\r\n");

    SilentSound sound;
    PrintedMessages messages;
    Environment env{sound, messages, screen, true};
    TMelding01 melding(screen);
    TFMain main(env, melding, dir.path());
    createExerciseWindows(main);
    auto *window = static_cast<TAnalog *>(main.exercise(40));
    window->open();

    measureTicks(window->UrSkive->size(), screen.height() / 600.0);
    measureWindowTicks(window, env);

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
