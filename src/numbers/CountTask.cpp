#include "numbers/CountTask.h"

#include <algorithm>

namespace counting {

int nextNumber(int previous, const Random &random)
{
    int number = random(kMax) + 1;
    while (number == previous)
        number = random(kMax + 1);
    return number;
}

std::array<int, 3> tileNumbers(int right, const Random &random)
{
    constexpr int kNone = -1;
    std::array<int, 3> tiles{kNone, kNone, kNone};
    const int rightTile = random(3);
    tiles[static_cast<size_t>(rightTile)] = right;
    for (int &tile : tiles) {
        if (tile != kNone)
            continue;
        int number;
        do
            number = random(kMax + 1);
        while (std::find(tiles.begin(), tiles.end(), number) != tiles.end());
        tile = number;
    }
    return tiles;
}

} // namespace counting
