#pragma once

#include "Program.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTimer>

#include <functional>

class ExerciseWindow;

// A pupil hammering the exercise windows: a seeded stream of random clicks on
// a window's buttons and anywhere, keys (letters with æ ø å, digits, the keys
// the windows use and the ones they do not) and timer ticks. A watchdog closes
// any modal dialog that opens and fails the run on a message box shown on
// screen (those belong to the recorded seam).
class Monkey {
public:
    Monkey(Program &program, quint32 seed);

    // Drives the window of `tag` for `events` events or until `deadline`
    // (ms of the clock started by startClock). Returns an empty string, or
    // what went wrong.
    QString drive(int tag, int events, qint64 deadline = 0);

    void startClock() { m_clock.start(); }
    qint64 elapsed() const { return m_clock.elapsed(); }
    qint64 events() const { return m_events; }

    // Called after every event with the time the window took to handle it
    // and what the event was ("click Neste", "key a", "timer"...).
    std::function<void(qint64 nanoseconds, const QString &what)> timed;

private:
    ExerciseWindow *visibleWindow() const;
    QString act(ExerciseWindow &window);
    QString clickButton(ExerciseWindow &window);
    QString clickSomewhere(ExerciseWindow &window);
    QString pressKey(ExerciseWindow &window);
    QString tickTimer(ExerciseWindow &window);

    Program &m_program;
    QRandomGenerator m_random;
    quint32 m_seed;
    QTimer m_watchdog;
    QElapsedTimer m_clock;
    QString m_failure;
    qint64 m_events = 0;
};

// Copies a content folder into the program's own, all but its "SetUp.def".
void copyContent(const QString &from, Program &program);
