#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace velmora {

// Source of the typed values of binary camera and rig records. It knows the format version of
// the data it holds, and readers of records branch on it to accept older layouts. How truncated
// or unreadable data is reported (typically an exception) is the implementation's choice and
// passes through the record readers unchanged.
class CameraBinReader {
 public:
  virtual ~CameraBinReader() = default;
  virtual std::int32_t readInt() = 0;
  virtual std::uint32_t readUInt() = 0;
  virtual std::uint64_t readUInt64() = 0;
  virtual double readDouble() = 0;
  virtual std::string readString() = 0;
  virtual void readDoubles(double* values, std::size_t count) = 0;
  virtual void readBytes(void* buffer, std::size_t size) = 0;
  // Format version of the data.
  virtual int version() const = 0;
};

}  // namespace velmora
