#pragma once

#include "Recorders.h"

#include "shell/Timer.h"

#include <functional>
#include <vector>

// Steps a window's timers on a virtual clock that the sound recorder reads
// too: each handler is called at the moment its timer would fire. A timer
// that is started, fired, or given a new interval runs its interval from now,
// as QTimer does.
class VirtualTime {
public:
    explicit VirtualTime(RecordingSound &sound) { sound.clock = [this] { return now; }; }

    void add(Timer *timer, std::function<void()> handler)
    {
        m_timers.push_back({timer, std::move(handler), timer->isActive(), timer->interval(), timer->interval()});
    }

    // Does something at the present moment (a click, a key), noting the
    // timers it starts or stops.
    void act(const std::function<void()> &action)
    {
        action();
        note(nullptr);
    }

    // Fires the timer due first; false when none is running.
    bool step()
    {
        Entry *next = nullptr;
        for (Entry &e : m_timers)
            if (e.timer->isActive() && (!next || e.due < next->due))
                next = &e;
        if (!next)
            return false;
        now = next->due;
        next->handler();
        note(next);
        return true;
    }

    qint64 now = 0;

private:
    struct Entry {
        Timer *timer;
        std::function<void()> handler;
        bool active;
        int interval;
        qint64 due;
    };

    void note(Entry *fired)
    {
        for (Entry &e : m_timers) {
            const bool active = e.timer->isActive();
            if (active && (!e.active || e.interval != e.timer->interval() || &e == fired))
                e.due = now + e.timer->interval();
            e.active = active;
            e.interval = e.timer->interval();
        }
    }

    std::vector<Entry> m_timers;
};
