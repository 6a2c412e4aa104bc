/*
 * Draws the right numbers and tile numbers of a counting task.
 */
#include "numbers/CountTask.h"

#include "numbers/AnswerTiles.h"

namespace counting {

int nextNumber(int previous, const Random &random)
{
    int number = random(kMax) + 1;
    // Redraws from 0 … kMax, so 0 is possible only here.
    while (number == previous)
        number = random(kMax + 1);
    return number;
}

std::array<int, 3> tileNumbers(int right, const Random &random)
{
    return tiles::answerTiles(right, 0, kMax, random);
}

} // namespace counting
