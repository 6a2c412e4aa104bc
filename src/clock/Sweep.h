#pragma once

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

} // namespace kv
