#include "clock/Sweep.h"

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
    return (kv::round(double(random) / i) + 1) * i;
}

bool Sweep::step(int interval)
{
    const bool last = remaining <= 5;
    if (last) {
        const int i = clockInterval(interval);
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

} // namespace kv
