#include "clock/ClockChoice.h"

#include "clock/Sweep.h"
#include "platform/Rounding.h"

namespace kv {

namespace {

int endOf(int start, int distance, int interval)
{
    return DaySweep{start, distance}.end(interval);
}

} // namespace

ChoiceTask drawChoiceTask(int start, int interval, const std::function<int(int)> &random)
{
    const int i = clockInterval(interval);
    const int n = kv::round(240.0 / i); // wrong offsets: (0 ... n - 1) - n div 2 intervals
    const auto offset = [&] { return (random(n) - n / 2) * i; };

    // Rounding at the last step can bring two distances onto one time (15 and -15
    // minutes from a whole hour at interval 30 both stop on it); a wrong clock on
    // the right time would mark a right answer wrong. So the end times are compared,
    // and after a few tries that cannot part them, the whole task is drawn anew.
    for (;;) {
        ChoiceTask task;
        task.digitalDistance = movingDistance(start, i, LastStep::WithinFive,
                                              [&] { return sweepDistance(random(360), 5); });
        task.right = random(3);
        task.distances.fill(task.digitalDistance);
        for (int tries = 0; tries < 16; ++tries) {
            // The wrong clocks in order, each drawn until its distance is new.
            std::array<int, 3> distances = task.distances;
            std::array<bool, 3> drawn{};
            drawn[size_t(task.right)] = true;
            for (size_t k = 0; k < 3; ++k) {
                if (drawn[k])
                    continue;
                const auto taken = [&](int d) {
                    for (size_t j = 0; j < 3; ++j)
                        if (j != k && drawn[j] && distances[j] == d)
                            return true;
                    return false;
                };
                do
                    distances[k] = offset() + task.digitalDistance;
                while (taken(distances[k]));
                drawn[k] = true;
            }
            std::array<int, 3> ends{};
            for (size_t k = 0; k < 3; ++k)
                ends[k] = endOf(start, distances[k], i);
            if (ends[0] != ends[1] && ends[0] != ends[2] && ends[1] != ends[2]) {
                task.distances = distances;
                task.ends = ends;
                return task;
            }
        }
    }
}

} // namespace kv
