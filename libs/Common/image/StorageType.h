#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace quarn::image {

// The pixel type of an image. The values are stable: they are stored and compared as numbers.
enum class StorageType : std::int32_t {
  UINT8 = 0,    // unsigned char
  UINT16 = 1,   // unsigned short
  FLOAT32 = 2,  // float
  INT32 = 3,    // int
};

// "uint8", "uint16", "float32" or "int32"; "unknown" for any other value.
std::string storageTypeToString(StorageType type);

// What the image model knows about a pixel type. Only the four pixel types of StorageType have
// traits, so a template instantiated for any other type fails to compile.
template <typename T>
struct PixelTraits;

template <>
struct PixelTraits<unsigned char> {
  static constexpr StorageType kStorageType = StorageType::UINT8;
  static constexpr unsigned char kOpaqueAlpha = 255;
};

template <>
struct PixelTraits<unsigned short> {
  static constexpr StorageType kStorageType = StorageType::UINT16;
  static constexpr unsigned short kOpaqueAlpha = 65535;
};

template <>
struct PixelTraits<float> {
  static constexpr StorageType kStorageType = StorageType::FLOAT32;
  // Float alpha is on the 8-bit scale, so display code treats it like an 8-bit alpha.
  static constexpr float kOpaqueAlpha = 255.0f;
};

template <>
struct PixelTraits<int> {
  static constexpr StorageType kStorageType = StorageType::INT32;
  static constexpr int kOpaqueAlpha = std::numeric_limits<int>::max();
};

}  // namespace quarn::image
