// What the clock windows cost: ticks that move hands or digits against full
// redraws, and the processor time of a live clock running with the real timers.
//
//   bench_clock [WxH] [SECONDS]      (defaults 1024x768 and 10)
//
// Prints, for the analog clock: microseconds per face redraw and per tick
// (the second hand, the second and minute hands, a sweep step of the minute
// and hour hands) with the ratios; for the three small clocks of "Analog and
// digital 1": one sweep tick of the three against redrawing the three, each
// with its painting; for the digital clock: a second of live ticks against a
// redraw of the display. For both, what painting a single pixel costs: the
// least any tick that changes the screen can cost. Then the analog and the digital live clock each run
// for SECONDS, with their processor time as a share of one core.

#include "BenchSupport.h"

#include "app/ExerciseWindows.h"
#include "clock/ClockFace.h"
#include "clock/DigitalDisplay.h"
#include "clock/FaceView.h"
#include "clock/TAnalog.h"
#include "clock/TDigital.h"
#include "clock/TFAnaDigi.h"
#include "shell/TFMain.h"
#include "shell/TMelding01.h"
#include "shell/Timer.h"

#include <QApplication>
#include <QEventLoop>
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

// A time of day the benchmark moves on by hand.
struct SteppedClock {
    explicit SteppedClock(Environment &env) : env(env), real(env.now)
    {
        env.now = [this] { return QDateTime(QDate(2026, 3, 2), QTime::fromMSecsSinceStartOfDay(int(ms % 86400000))); };
    }
    ~SteppedClock() { env.now = real; }
    Environment &env;
    std::function<QDateTime()> real;
    qint64 ms = 10 * 3600 * 1000;
};

// One second of the live clock in the window: five ticks of Timer1, of which
// four find the same second and move nothing. The painting they ask for comes
// later, in the event loop, and counts in the live run below.
void measureWindowTicks(TAnalog *window, Environment &env)
{
    SteppedClock clock(env);
    const double second = microsecondsPer(4000, [&](int) {
        for (int tick = 0; tick < 5; ++tick) {
            clock.ms += 200;
            window->Timer1Timer();
        }
    });
    std::printf("  window, a second of ticks:   %8.1f us  (%.1f us a tick)\n", second, second / 5);
}

// The three small clocks: a sweep tick moves each clock's hands five minutes
// and paints what changed; a redraw draws the three faces anew and paints them.
void measureChoiceClocks(TFAnaDigi *window)
{
    const auto paint = [] { QCoreApplication::processEvents(); };
    window->delta_T = {0, 1 << 30, 1 << 30, 1 << 30}; // sweeps that never end
    const double tick = microsecondsPer(5000, [&](int) {
        for (int k = 1; k <= 3; ++k)
            window->SweepTimer(k);
        paint();
    });
    const double redraw = microsecondsPer(300, [&](int) {
        for (FaceView *clock : window->T) {
            clock->setFace(clock->size(), kv::FaceStyle::choiceClock());
            clock->setTime(10, 10);
        }
        paint();
    });
    // What any tick costs at least: the toolkit painting one pixel of each clock.
    const double floor = microsecondsPer(5000, [&](int) {
        for (FaceView *clock : window->T)
            clock->update(0, 0, 1, 1);
        paint();
    });
    const QSize face = window->T[0]->size();
    std::printf("three small clocks %dx%d (Analog and digital 1)\n", face.width(), face.height());
    std::printf("  redraw of the three, painted: %8.1f us\n", redraw);
    std::printf("  sweep tick of the three:      %8.1f us  (%.0fx cheaper)\n", tick, redraw / tick);
    std::printf("  a pixel of each painted:      %8.1f us  (%.0fx cheaper)\n", floor, redraw / floor);
}

// The digital clock: a second of live ticks (five, one of which writes a new
// second and paints its digits) against painting the whole display.
void measureDigitalTicks(TDigital *window, Environment &env)
{
    SteppedClock clock(env);
    const double second = microsecondsPer(4000, [&](int) {
        for (int tick = 0; tick < 5; ++tick) {
            clock.ms += 200;
            window->Timer1Timer();
        }
        QCoreApplication::processEvents();
    });
    const double redraw = microsecondsPer(1000, [&](int) {
        window->P2->update();
        QCoreApplication::processEvents();
    });
    const double floor = microsecondsPer(1000, [&](int) {
        window->P2->update(window->P2->contentsRect().center().x(), window->P2->contentsRect().center().y(), 1, 1);
        QCoreApplication::processEvents();
    });
    const QSize size = window->P2->size();
    std::printf("digital display %dx%d, %d pt\n", size.width(), size.height(), window->P2->font().pointSize());
    std::printf("  redraw of the display:        %8.1f us\n", redraw);
    std::printf("  a second of live ticks:       %8.1f us  (%.0fx cheaper; %.1f us a tick, %.0fx)\n", second,
                redraw / second, second / 5, redraw * 5 / second);
    std::printf("  a pixel of it painted:        %8.1f us  (%.0fx cheaper)\n", floor, redraw / floor);
}

// Runs the event loop for `seconds` with a live clock and prints the processor
// time of the whole process, its ticks and the paintings of `painted`.
void liveRun(const char *what, Timer *ticker, QWidget *painted, int seconds, QSize screen)
{
    int ticks = 0;
    const auto counting = QObject::connect(ticker, &QTimer::timeout, [&] { ++ticks; });
    PaintCounter counter(painted);
    QCoreApplication::processEvents(); // the whole window, drawn when shown
    counter.paints = 0;
    counter.pixels = 0;
    QElapsedTimer wall;
    wall.start();
    const double cpuStart = cpuSeconds();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    const double cpu = cpuSeconds() - cpuStart;
    const double elapsed = wall.nsecsElapsed() / 1e9;
    std::printf("%s, %.1f s on %dx%d (offscreen): %.3f s processor time = %.3f%% of one core\n", what, elapsed,
                screen.width(), screen.height(), cpu, 100 * cpu / elapsed);
    std::printf("  %d ticks, %d paintings, %.0f pixels a painting\n", ticks, counter.paints,
                counter.paints ? double(counter.pixels) / counter.paints : 0.0);
    QObject::disconnect(counting);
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

    liveRun("live analog clock", window->Timer1, window->UrSkive, seconds, screen);
    window->close();

    auto *digital = static_cast<TDigital *>(main.exercise(41));
    digital->open();
    measureDigitalTicks(digital, env);
    liveRun("live digital clock", digital->Timer1, digital->P2, seconds, screen);
    digital->close();

    auto *choice = static_cast<TFAnaDigi *>(main.exercise(42));
    choice->open();
    measureChoiceClocks(choice);
    choice->close();
    return 0;
}
