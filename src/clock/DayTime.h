#pragma once

namespace kv {

// A time of day as the clock windows take it apart: hour 0-23, minute 0-59, second 0-59.
struct ClockTime {
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const ClockTime &, const ClockTime &) = default;
};

// The clock windows hold a time as a fraction of a day: (hour * 60 + minute) / 1440,
// so 0.5 is 12:00. Any hour and minute are accepted; 24:05 gives a value above 1.
double dayFraction(int hour, int minute);

// Takes a fraction of a day apart again. Only the time of day counts: a value of 1 or
// more reads as its time of day (24:05 reads as 0:05) and a value below 0 counts back
// from 24:00. The value is rounded to whole milliseconds first, so a time built from
// whole minutes never comes back a minute short.
ClockTime clockTime(double dayFraction);

// Minutes since midnight, 0-1439, of a time of day read as clockTime reads it: seconds
// are dropped, 24:05 gives 5 and 0:-5 gives 1435.
int dayMinutes(double dayFraction);
int dayMinutes(int hour, int minute);

// True when two times (minutes since midnight) show the same on a twelve-hour dial:
// 15:20 and 3:20, or 0:00 and 12:00.
bool sameOnDial(int minutesA, int minutesB);

} // namespace kv
