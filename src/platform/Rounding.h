#pragma once

#include <cmath>

namespace kv {

// Rounds to the nearest integer, halves to even (2.5 -> 2, 3.5 -> 4), as every
// layout rule of the program expects. std::nearbyint follows the default
// rounding mode, which is round-half-even.
inline int round(double x) { return static_cast<int>(std::nearbyint(x)); }

} // namespace kv
