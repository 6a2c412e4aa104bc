#pragma once

#include <array>
#include <functional>

namespace kv {

// A task of "choose the right clock": the digital display and three small clocks
// sweep from the same time; the display and the right clock go the same distance,
// each wrong clock a whole number of intervals more or less (at most two hours
// back, under two hours on). The three clocks always stop on three different times,
// and the display never stops on the time it started from.
struct ChoiceTask {
    int digitalDistance = 0;
    int right = 0;                 // the clock that shows the digital time: 0, 1 or 2
    std::array<int, 3> distances{}; // of the three clocks; a wrong one may be below 0
    std::array<int, 3> ends{};      // the times they stop on, minutes since midnight
};

// Draws a task from the time shown, `start` (minutes since midnight), for a stored
// interval; `random(n)` gives a uniform integer 0 ... n - 1.
ChoiceTask drawChoiceTask(int start, int interval, const std::function<int(int)> &random);

} // namespace kv
