/*
 * Formats numbers, addresses and UTC times into a buffer held inside the object, and writes bytes
 * to a descriptor. Every append ends in put, the one place that enforces the capacity, and returns
 * the object so that calls chain. Dates come from integer arithmetic alone, because the C
 * library's calendar functions are not async-signal-safe.
 */
#pragma once

// Text building and writing for a signal handler: fixed buffers, no
// allocation, no locale, only async-signal-safe system calls.

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>

namespace vlm::sentry::detail {

// Characters beyond the capacity are dropped; the text stays terminated.
template <std::size_t Capacity>
class FixedText {
 public:
  // A null text appends nothing.
  FixedText& append(const char* text) {
    while (text && *text) put(*text++);
    return *this;
  }
  FixedText& append(const char* text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) put(text[i]);
    return *this;
  }
  FixedText& appendDecimal(std::uint64_t value, int minimumDigits = 1) {
    // The largest 64-bit value has 20 digits. They are produced lowest first and put in reverse.
    char digits[20];
    int n = 0;
    do {
      digits[n++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value != 0);
    for (int i = n; i < minimumDigits; ++i) put('0');
    while (n > 0) put(digits[--n]);
    return *this;
  }
  FixedText& appendSigned(std::int64_t value) {
    if (value < 0) {
      put('-');
      // Negating the lowest value directly would overflow, so one is added before the negation and
      // one more afterwards, unsigned.
      return appendDecimal(static_cast<std::uint64_t>(-(value + 1)) + 1);
    }
    return appendDecimal(static_cast<std::uint64_t>(value));
  }
  FixedText& appendHex(std::uintptr_t value) {
    append("0x");
    bool leading = true;
    for (int shift = static_cast<int>(sizeof value * 8) - 4; shift >= 0; shift -= 4) {
      const unsigned digit = (value >> shift) & 0xf;
      // The last digit is exempt from the skipping of leading zeros, so 0 gives 0x0.
      if (leading && digit == 0 && shift != 0) continue;
      leading = false;
      put("0123456789abcdef"[digit]);
    }
    return *this;
  }
  // The UTC time of `seconds` after the epoch as 2024-04-05T13:07:09Z.
  FixedText& appendUtc(std::int64_t seconds) {
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    // Division truncates toward zero, so a time before 1970 borrows a day: -1 becomes day -1,
    // second 86399.
    if (rest < 0) {
      rest += 86400;
      --days;
    }
    // Civil date from days since 1970-01-01 (proleptic Gregorian calendar).
    const std::int64_t z = days + 719468;
    // An era is 400 years, or 146097 days; the negative branch makes the division round down.
    // Years start in March here, which puts the leap day last. Day 19818 gives era 5, day 8801 of
    // it, year 24, day 35 and shifted month 1: 5 April 2024.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const std::int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    appendSigned(year).append("-").appendDecimal(static_cast<std::uint64_t>(month), 2);
    append("-").appendDecimal(static_cast<std::uint64_t>(day), 2).append("T");
    appendDecimal(static_cast<std::uint64_t>(rest / 3600), 2).append(":");
    appendDecimal(static_cast<std::uint64_t>(rest / 60 % 60), 2).append(":");
    return appendDecimal(static_cast<std::uint64_t>(rest % 60), 2).append("Z");
  }

  const char* data() const { return m_data; }
  std::size_t size() const { return m_size; }

 private:
  void put(char c) {
    // One byte stays reserved for the terminator.
    if (m_size + 1 < Capacity) {
      m_data[m_size++] = c;
      m_data[m_size] = '\0';
    }
  }

  char m_data[Capacity] = {};
  std::size_t m_size = 0;
};

// The whole of the bytes, however many calls it takes; false on an error.
inline bool writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      // An interrupted call wrote nothing and is repeated; a short write continues behind the
      // bytes already taken.
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace vlm::sentry::detail
