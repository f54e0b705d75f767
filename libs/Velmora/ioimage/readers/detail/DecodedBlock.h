#pragma once

#include <cstdint>
#include <initializer_list>

#include "Velmora/ioimage/readers/Buffer.h"

namespace velmora::ioimage::readers::detail {

// An uninitialised block of the product of `factors` bytes, for a decoder to
// write into. Image sizes come from file headers, which are outside input,
// and the system hands out address space it cannot back, so a crafted size
// would otherwise fail only once the decoder touches the pages. Throws
// std::bad_alloc when the product overflows or exceeds the machine's
// physical memory, as well as when the allocation itself fails.
ByteBlock allocateDecodedBlock(std::initializer_list<std::uint64_t> factors);

}  // namespace velmora::ioimage::readers::detail
