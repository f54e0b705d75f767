/*
 * Computes a 12-bit checksum bit by bit in a 16-bit register; empty input returns the start value
 * 0xFFF.
 */
#include "Velmora/radiometry/reflectancetarget/detail/Crc12.h"

namespace velmora::reflectancetarget::detail {

std::uint16_t crc12Cdma2000(const std::uint8_t* data, std::size_t size) {
  constexpr std::uint16_t kPolynomial = 0xF13;
  constexpr std::uint16_t kMask = 0xFFF;
  std::uint16_t crc = 0xFFF;
  for (std::size_t i = 0; i < size; ++i) {
    // The shift by 4 puts the byte's top bit on bit 11, which the loop tests.
    crc ^= static_cast<std::uint16_t>(data[i]) << 4;
    for (int bit = 0; bit < 8; ++bit) {
      crc = (crc & 0x800) ? static_cast<std::uint16_t>((crc << 1) ^ kPolynomial)
                          : static_cast<std::uint16_t>(crc << 1);
      crc &= kMask;
    }
  }
  return crc;
}

}  // namespace velmora::reflectancetarget::detail
