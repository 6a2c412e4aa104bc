#include "numbers/AnswerTiles.h"

#include <algorithm>

namespace tiles {

std::array<int, 3> answerTiles(int right, int lo, int hi, const draw::Random &random)
{
    std::array<int, 3> shown{right, right, right};
    const int rightTile = random(3);
    int taken = 1; // numbers in shown[0 … taken) are on a tile
    for (int tile = 0; tile < 3; ++tile) {
        if (tile == rightTile)
            continue;
        // The numbers already on a tile that lie in lo … hi, in order.
        std::array<int, 3> inRange{};
        int count = 0;
        for (int i = 0; i < taken; ++i)
            if (shown[static_cast<size_t>(i)] >= lo && shown[static_cast<size_t>(i)] <= hi)
                inRange[static_cast<size_t>(count++)] = shown[static_cast<size_t>(i)];
        std::sort(inRange.begin(), inRange.begin() + count);
        const int free = hi - lo + 1 - count;
        int number;
        if (free > 0) {
            // The k-th free number: step over every taken one at or below it.
            number = lo + random(free);
            for (int i = 0; i < count; ++i)
                if (inRange[static_cast<size_t>(i)] <= number)
                    ++number;
        } else {
            number = *std::max_element(shown.begin(), shown.begin() + taken) + 1;
        }
        shown[static_cast<size_t>(taken++)] = number;
    }
    // shown holds right first, then the others in tile order.
    std::array<int, 3> out{};
    int next = 1;
    for (int tile = 0; tile < 3; ++tile)
        out[static_cast<size_t>(tile)] = tile == rightTile ? right : shown[static_cast<size_t>(next++)];
    return out;
}

} // namespace tiles
