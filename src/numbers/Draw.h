#pragma once

#include <functional>

// Random draws of the number windows. The generator comes in as a parameter
// so that tests can seed it or rig it.
namespace draw {

// random(n) gives a uniform integer 0 … n − 1 (and 0 for n ≤ 0).
using Random = std::function<int(int)>;

// A uniform integer lo … hi; lo when the range is empty.
inline int between(const Random &random, int lo, int hi)
{
    return hi <= lo ? lo : lo + random(hi - lo + 1);
}

} // namespace draw
