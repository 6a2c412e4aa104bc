#pragma once

#include "numbers/Draw.h"

#include <array>

// Drawing the numbers of a "how many?" task.
namespace counting {

using Random = draw::Random;

// The largest number of dots a task shows; the answer tiles offer 0 … kMax.
constexpr int kMax = 14;

// A new right number, never the previous one: first 1 … 14, and while that
// repeats the previous number, again from 0 … 14 (so 0 comes only then).
int nextNumber(int previous, const Random &random);

// Three different tile numbers, one of them `right` on a tile picked at
// random; the others, in tile order, random numbers 0 … 14 not on a tile yet.
std::array<int, 3> tileNumbers(int right, const Random &random);

} // namespace counting
