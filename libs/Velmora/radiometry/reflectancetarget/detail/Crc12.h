#pragma once

#include <cstddef>
#include <cstdint>

namespace velmora::reflectancetarget::detail {

// CRC-12/CDMA2000: polynomial 0xF13, initial value 0xFFF, most significant bit first, no
// reflection, no final XOR.
std::uint16_t crc12Cdma2000(const std::uint8_t* data, std::size_t size);

}  // namespace velmora::reflectancetarget::detail
