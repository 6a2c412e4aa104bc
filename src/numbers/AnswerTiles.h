#pragma once

#include "numbers/Draw.h"

#include <array>

// The three answer tiles of the counting and arithmetic windows: three
// different numbers, one of them the right answer.
namespace tiles {

// `right` on a tile picked at random; each other tile, in tile order, a
// number lo … hi that no tile shows yet, every such number equally likely.
// The free numbers are counted rather than drawn again until one is free,
// so no range can make the draw run on: should lo … hi hold too few free
// numbers, the tile takes the next number above every other tile.
std::array<int, 3> answerTiles(int right, int lo, int hi, const draw::Random &random);

} // namespace tiles
