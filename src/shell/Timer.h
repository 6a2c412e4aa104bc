#pragma once

#include <QTimer>

// A QTimer with the two things the windows' sequences lean on: a free
// integer `Tag` (a step counter, a tick count) and an enabled switch that
// leaves a running timer running instead of restarting it. Its ticks are
// precise to the millisecond: the sequences pace speech, and a coarse timer
// lets a two-second letter rhythm wander by a tenth of a second.
class Timer : public QTimer {
    Q_OBJECT
public:
    explicit Timer(int intervalMs, QObject *parent = nullptr) : QTimer(parent)
    {
        setTimerType(Qt::PreciseTimer);
        setInterval(intervalMs);
    }

    void setEnabled(bool on)
    {
        if (!on)
            stop();
        else if (!isActive())
            start();
    }
    bool enabled() const { return isActive(); }

    int Tag = 0;
};
