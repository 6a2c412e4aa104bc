/*
 * Converts between an hour and minute, a fraction of a day, and minutes since midnight. Every
 * reading goes through clockTime, which rounds to whole milliseconds and wraps the value into a
 * single day.
 */
#include "clock/DayTime.h"

#include <cmath>

namespace kv {

namespace {
constexpr long long MsPerDay = 24LL * 60 * 60 * 1000;
}

double dayFraction(int hour, int minute)
{
    return (hour * 60 + minute) / 1440.0;
}

ClockTime clockTime(double dayFraction)
{
    // C++ keeps the sign of a negative remainder, hence the add: -5 minutes gives -300000 ms, then
    // 86100000 ms, which reads as 23:55.
    long long ms = std::llround(dayFraction * MsPerDay) % MsPerDay;
    if (ms < 0)
        ms += MsPerDay;
    const int seconds = static_cast<int>(ms / 1000);
    return {seconds / 3600, seconds / 60 % 60, seconds % 60};
}

int dayMinutes(double dayFraction)
{
    const ClockTime t = clockTime(dayFraction);
    return t.hour * 60 + t.minute;
}

int dayMinutes(int hour, int minute)
{
    return dayMinutes(dayFraction(hour, minute));
}

bool sameOnDial(int minutesA, int minutesB)
{
    // Both lie in 0-1439, so the remainders are the dial positions.
    return minutesA % 720 == minutesB % 720;
}

} // namespace kv
