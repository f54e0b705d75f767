/*
 * Lets tests write a camera and read it back without touching a file. One object is both writer
 * and reader: writes append to the byte buffer, and reads advance a separate position from the
 * start. No type tags are stored, so values must be read in the order and with the types they were
 * written.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "Velmora/camera/model/CameraBinReader.h"
#include "Velmora/camera/model/CameraBinWriter.h"

namespace velmora::test {

// A binary camera stream in memory: values are stored as their bytes, strings with a 32-bit
// length, and reading past the end throws, as a file-backed reader reports truncated data.
class MemoryCameraStream final : public CameraBinWriter, public CameraBinReader {
 public:
  // The version is only reported to the code reading from the stream; it does not alter how values
  // are stored here.
  explicit MemoryCameraStream(int version = 33) : m_version(version) {}

  void writeInt(std::int32_t value) override { put(&value, sizeof(value)); }
  void writeUInt(std::uint32_t value) override { put(&value, sizeof(value)); }
  void writeUInt64(std::uint64_t value) override { put(&value, sizeof(value)); }
  void writeDouble(double value) override { put(&value, sizeof(value)); }
  void writeString(const std::string& value) override {
    writeUInt(static_cast<std::uint32_t>(value.size()));
    put(value.data(), value.size());
  }
  void writeDoubles(const double* values, std::size_t count) override {
    put(values, count * sizeof(double));
  }

  std::int32_t readInt() override { return get<std::int32_t>(); }
  std::uint32_t readUInt() override { return get<std::uint32_t>(); }
  std::uint64_t readUInt64() override { return get<std::uint64_t>(); }
  double readDouble() override { return get<double>(); }
  std::string readString() override {
    const std::uint32_t size = readUInt();
    // A length beyond the remaining data is not allocated; readBytes then throws before it copies.
    std::string s(size <= remaining() ? size : 0, '\0');
    readBytes(s.data(), size);
    return s;
  }
  void readDoubles(double* values, std::size_t count) override {
    readBytes(values, count * sizeof(double));
  }
  void readBytes(void* buffer, std::size_t size) override {
    // Checked before copying, so a failed read leaves buffer and position unchanged.
    if (size > remaining()) throw std::runtime_error("truncated camera stream");
    std::memcpy(buffer, m_bytes.data() + m_position, size);
    m_position += size;
  }
  int version() const override { return m_version; }

  // A stream holding only the first `bytes` bytes, as a truncated file would.
  MemoryCameraStream prefix(std::size_t bytes) const {
    // Requires bytes <= size(). The copy reads from its own start, wherever this stream stands.
    MemoryCameraStream cut(m_version);
    cut.put(m_bytes.data(), bytes);
    return cut;
  }
  void rewind() { m_position = 0; }
  std::size_t remaining() const { return m_bytes.size() - m_position; }
  std::size_t size() const { return m_bytes.size(); }

 private:
  void put(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    m_bytes.insert(m_bytes.end(), bytes, bytes + size);
  }

  template <typename T>
  T get() {
    T value;
    readBytes(&value, sizeof(value));
    return value;
  }

  int m_version;
  std::vector<unsigned char> m_bytes;
  // Never exceeds the buffer size, so the unsigned subtraction in remaining() cannot wrap.
  std::size_t m_position = 0;
};

}  // namespace velmora::test
