#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace velmora {

// Sink of the typed values of binary camera and rig records. The byte encoding and the format
// version belong to the implementation; writers always produce the newest layout.
class CameraBinWriter {
 public:
  virtual ~CameraBinWriter() = default;
  virtual void writeInt(std::int32_t value) = 0;
  virtual void writeUInt(std::uint32_t value) = 0;
  virtual void writeUInt64(std::uint64_t value) = 0;
  virtual void writeDouble(double value) = 0;
  virtual void writeString(const std::string& value) = 0;
  virtual void writeDoubles(const double* values, std::size_t count) = 0;
};

}  // namespace velmora
