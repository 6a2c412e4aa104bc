/*
 * Holds the arithmetic of the clock tasks' moving times: the interval guard, the random distances,
 * the twelve-hour Sweep, the time-of-day DaySweep and the settable clock's moves. A sweep advances
 * one step per call, so a window's timer can show every step and pass the interval in force at
 * that moment.
 */
#include "clock/Sweep.h"

#include "clock/DayTime.h"
#include "platform/Rounding.h"

namespace kv {

int clockInterval(int storedInterval)
{
    switch (storedInterval) {
    case 5:
    case 15:
    case 30:
    case 60:
        return storedInterval;
    default:
        return 5;
    }
}

int sweepDistance(int random, int interval)
{
    const int i = clockInterval(interval);
    // For example, random 389 with interval 15: 389/15 rounds to 26, plus one is 27, giving 405
    // minutes. Random 0 gives exactly one interval.
    return (kv::round(double(random) / i) + 1) * i;
}

bool Sweep::step(int interval)
{
    const bool last = remaining <= 5;
    if (last) {
        const int i = clockInterval(interval);
        // For example, 12:50 with 3 minutes remaining and interval 15: 53/15 rounds to 4, giving
        // 60 minutes, which the carry below turns into 1:00.
        minute = kv::round(double(minute + remaining) / i) * i;
        remaining = 0;
    } else {
        minute += 5;
        remaining -= 5;
    }
    if (minute >= 60) {
        minute -= 60;
        ++hour;
    }
    if (hour > 12)
        hour -= 12;
    return last;
}

bool DaySweep::step(int interval)
{
    const int i = clockInterval(interval);
    const bool last = remaining <= (rule == LastStep::WithinFive ? 5 : i);
    // The hour stays out of the rounding: it is a whole number of intervals.
    const ClockTime now = clockTime(dayFraction(0, minutes));
    int minute = now.minute;
    if (last) {
        // A negative remainder can round below 0: minute 10 with -20 remaining gives -10, which
        // dayMinutes carries back into the previous hour.
        minute = kv::round(double(minute + remaining) / i) * i;
        remaining = 0;
    } else {
        minute += 5;
        remaining -= 5;
    }
    minutes = dayMinutes(now.hour, minute);
    return last;
}

int DaySweep::end(int interval) const
{
    DaySweep rest = *this;
    // remaining falls by 5 each step, so the copy always reaches its last step.
    while (!rest.step(interval)) {
    }
    return rest.minutes;
}

int movingDistance(int start, int interval, LastStep rule, const std::function<int()> &draw)
{
    for (int tries = 0; tries < 100; ++tries) {
        const int distance = draw();
        // The distance is kept only if the sweep's end differs from the start.
        if (DaySweep{start, distance, rule}.end(interval) != start)
            return distance;
    }
    return clockInterval(interval);
}

int moveHands(int minutes, int change)
{
    // For example, 23:55 plus 5 is 1440, which reads as 0; 0:00 minus 5 is -5, which reads as
    // 1435.
    return dayMinutes(0, kv::round((minutes + change) / 5.0) * 5);
}

} // namespace kv
