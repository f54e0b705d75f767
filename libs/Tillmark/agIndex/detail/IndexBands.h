#pragma once

#include <unordered_map>
#include <vector>

#include "Common/image/Band.h"
#include "Tillmark/agIndex/agIndex.h"

namespace quarn::agIndex::detail {

// The band types any one of which satisfies an operand, most preferred first.
using BandGroup = std::vector<image::BandType>;

// The operands of every built-in index in the order its formula binds them (SIPI2: NIR, red,
// green). A fresh copy on every call.
std::unordered_map<BuiltinIndex, std::vector<BandGroup>> builtinIndexBands();

// The operands of one index, from the same table without copying it. Throws std::out_of_range
// "unordered_map::at: key not found" for a value outside 0 to 14.
const std::vector<BandGroup>& indexOperands(BuiltinIndex index);

}  // namespace quarn::agIndex::detail
