#pragma once

#include <functional>

namespace kv {

// The minute interval of the clock tasks, read from the stored setting: 5, 15, 30 or 60
// pass unchanged, anything else counts as 5, so no arithmetic ever divides by 0.
int clockInterval(int storedInterval);

// Minutes from the time shown to a new time: at least one interval, a multiple of it.
// `random` is drawn uniformly from 0 ... 389 by the caller; the largest distances are
// 395, 405, 420 and 420 minutes for the intervals 5, 15, 30 and 60.
int sweepDistance(int random, int interval);

// The hands of the analog clock moving forward to a new time, five minutes per step.
// The last step lands on the nearest multiple of the interval (halves to even), so the
// new time is always on the interval even when the sweep started off it. After a step
// the hour is 0-12: an hour past 12 (a live hour 13-23, or 12:55 moving on) drops by 12.
struct Sweep {
    int hour = 0;
    int minute = 0;
    int remaining = 0; // minutes still to move

    // Takes one step; returns true when it was the last one. `interval` is the one in
    // force at this step, so changing it during a sweep changes the last step's rounding.
    bool step(int interval);
};

// When a sweep over the time of day takes its last step.
enum class LastStep {
    WithinFive,     // five minutes or less remain (or a distance below 0, at once)
    WithinInterval, // one interval or less remains
};

// A time of day counting forward, five minutes a step, as the digital displays and
// the small analog clocks do. The last step adds what remains and lands on the
// nearest multiple of the interval (halves to even); a distance below 0 (a small
// clock that ends behind the display) is all taken in that one step. The time runs
// on past midnight, 23:55 to 0:00, and back from 0:00 to 23:xx.
struct DaySweep {
    int minutes = 0;   // the time shown, minutes since midnight (0-1439)
    int remaining = 0; // minutes still to move
    LastStep rule = LastStep::WithinFive;

    // Takes one step with the interval in force; returns true when it was the last.
    bool step(int interval);
    // The time the sweep would stop on with this interval, without moving it.
    int end(int interval) const;
};

// Draws sweep distances until one ends on another time than `start`, so that the
// time always changes when the pupil asks for the next one. After 100 draws that
// all stay, one interval is taken: it always moves.
int movingDistance(int start, int interval, LastStep rule, const std::function<int()> &draw);

// The settable clock's buttons: the time (minutes since midnight) moved by `change`
// minutes (-60, -5, 5 or 60), on a multiple of five, the hour running round the day.
int moveHands(int minutes, int change);

} // namespace kv
