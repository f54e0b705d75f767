/*
 * Reads memory and processor figures from the text files under /proc, and the page size from
 * sysconf. The /proc queries load a whole file with readTextFile() and pass the text to the
 * matching parse function, which holds the rules for what counts as valid. Lines of the form "key
 * : value" go through forEachKeyValue(), and numbers through parseUnsigned(). A failure at a lower
 * level travels up as an empty optional. busyPercentBetween() stands apart: its caller keeps two
 * samples of cpuTicks() and passes both.
 */
#include "Velmora/sys/HostStatistics.h"

#include <fstream>
#include <locale>
#include <set>
#include <sstream>
#include <vector>

#include <unistd.h>

namespace velmora::sys::host {

namespace {

constexpr const char* kMeminfoPath = "/proc/meminfo";
constexpr const char* kStatPath = "/proc/stat";
constexpr const char* kCpuinfoPath = "/proc/cpuinfo";

// /proc files report a size of 0, so they are read through the stream
// buffer rather than by size.
std::optional<std::string> readTextFile(const char* path) {
  std::ifstream stream(path);
  if (!stream.is_open()) {
    return std::nullopt;
  }
  std::ostringstream text;
  // An empty file sets the fail bit on `text`, not on `stream`, and so gives an empty string
  // rather than nullopt; the parsers decide what that means.
  text << stream.rdbuf();
  if (stream.bad()) {
    return std::nullopt;
  }
  return text.str();
}

std::string trimBlanks(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) {
    return std::string();
  }
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Splits "key : value" lines at the first ':'; both halves trimmed. Lines
// without ':' are skipped.
template <typename Visitor>
void forEachKeyValue(const std::string& text, Visitor&& visit) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) {
      continue;
    }
    // The visitor returns false to stop the walk. Splitting at the first ':' leaves later colons
    // in the value; "MemTotal:   16 kB" is visited as "MemTotal" and "16 kB".
    if (!visit(trimBlanks(line.substr(0, colon)), trimBlanks(line.substr(colon + 1)))) {
      return;
    }
  }
}

// A whole unsigned decimal number, optionally followed by blanks and a unit
// word (the "kB" of /proc/meminfo).
std::optional<std::uint64_t> parseUnsigned(const std::string& text) {
  // The first character must be a digit because stream extraction would accept "-1" and turn it
  // into a huge unsigned value.
  if (text.empty() || text[0] < '0' || text[0] > '9') {
    return std::nullopt;
  }
  std::istringstream stream(text);
  stream.imbue(std::locale::classic());
  std::uint64_t value = 0;
  stream >> value;
  // Extraction also fails for a number above 64 bits, which is thus refused rather than cut.
  if (stream.fail()) {
    return std::nullopt;
  }
  // What follows the digits decides: "12 kB" gives 12, while "12abc" and "12.5" give nothing.
  const int next = stream.peek();
  if (next != std::char_traits<char>::eof() && next != ' ' && next != '\t') {
    return std::nullopt;
  }
  return value;
}

std::optional<std::uint64_t> meminfoKilobytes(const std::string& meminfoText,
                                              const std::string& key) {
  std::optional<std::uint64_t> result;
  forEachKeyValue(meminfoText, [&](const std::string& name, const std::string& value) {
    // The whole name must match, so "Active" does not pick up "Active(anon)". The first match ends
    // the search, even if its value is malformed.
    if (name != key) {
      return true;
    }
    result = parseUnsigned(value);
    return false;
  });
  return result;
}

}  // namespace

std::optional<std::uint64_t> pageSizeBytes() {
  // sysconf returns -1 on error, which must not be cast to a huge unsigned size.
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pageSize <= 0) {
    return std::nullopt;
  }
  return static_cast<std::uint64_t>(pageSize);
}

std::optional<VmPageCounts> vmPageCounts() {
  const auto pageSize = pageSizeBytes();
  if (!pageSize) {
    return std::nullopt;
  }
  const auto text = readTextFile(kMeminfoPath);
  if (!text) {
    return std::nullopt;
  }
  return parseVmPageCounts(*text, *pageSize);
}

std::optional<std::uint64_t> totalMemoryBytes() {
  const auto text = readTextFile(kMeminfoPath);
  if (!text) {
    return std::nullopt;
  }
  return parseTotalMemoryBytes(*text);
}

std::optional<CpuTicks> cpuTicks() {
  const auto text = readTextFile(kStatPath);
  if (!text) {
    return std::nullopt;
  }
  return parseCpuTicks(*text);
}

std::optional<std::string> cpuBrand() {
  const auto text = readTextFile(kCpuinfoPath);
  if (!text) {
    return std::nullopt;
  }
  return parseCpuBrand(*text);
}

std::optional<std::int64_t> cpuPackageCount() {
  const auto text = readTextFile(kCpuinfoPath);
  if (!text) {
    return std::nullopt;
  }
  return parseCpuPackageCount(*text);
}

std::optional<VmPageCounts> parseVmPageCounts(const std::string& meminfoText,
                                              std::uint64_t pageSizeBytes) {
  if (pageSizeBytes == 0) {
    return std::nullopt;
  }
  const auto freeKB = meminfoKilobytes(meminfoText, "MemFree");
  const auto inactiveKB = meminfoKilobytes(meminfoText, "Inactive");
  const auto activeKB = meminfoKilobytes(meminfoText, "Active");
  if (!freeKB || !inactiveKB || !activeKB) {
    return std::nullopt;
  }
  VmPageCounts counts;
  // Multiplying first keeps the precision, and the division rounds down: with pages of 4096 bytes,
  // 10 kB is 10240 / 4096 = 2 pages.
  counts.freePages = *freeKB * 1024 / pageSizeBytes;
  counts.inactivePages = *inactiveKB * 1024 / pageSizeBytes;
  counts.activePages = *activeKB * 1024 / pageSizeBytes;
  return counts;
}

std::optional<std::uint64_t> parseTotalMemoryBytes(const std::string& meminfoText) {
  const auto totalKB = meminfoKilobytes(meminfoText, "MemTotal");
  if (!totalKB) {
    return std::nullopt;
  }
  return *totalKB * 1024;
}

std::optional<CpuTicks> parseCpuTicks(const std::string& statText) {
  std::istringstream lines(statText);
  std::string line;
  while (std::getline(lines, line)) {
    // The blank after "cpu" keeps out the lines of single processors such as "cpu0". A line
    // shorter than four characters simply compares unequal.
    if (line.compare(0, 4, "cpu ") != 0) {
      continue;
    }
    std::istringstream fields(line.substr(4));
    fields.imbue(std::locale::classic());
    std::vector<std::uint64_t> values;
    std::string field;
    while (fields >> field) {
      // One malformed field rejects the whole sample, since skipping it would shift the later
      // fields to wrong positions.
      const auto value = parseUnsigned(field);
      if (!value) {
        return std::nullopt;
      }
      values.push_back(*value);
    }
    if (values.size() < 4) {
      return std::nullopt;
    }
    // Fields past the fourth may be absent and then count 0.
    const auto at = [&values](std::size_t index) -> std::uint64_t {
      return index < values.size() ? values[index] : 0;
    };
    // Field order: user nice system idle iowait irq softirq steal ...
    CpuTicks ticks;
    // The line "cpu 100 5 30 800 20 1 2" gives user 100, nice 5, system 30 + 1 + 2 = 33 and idle
    // 800 + 20 = 820.
    ticks.user = at(0);
    ticks.nice = at(1);
    ticks.system = at(2) + at(5) + at(6);
    ticks.idle = at(3) + at(4);
    return ticks;
  }
  return std::nullopt;
}

std::optional<std::string> parseCpuBrand(const std::string& cpuinfoText) {
  std::optional<std::string> brand;
  forEachKeyValue(cpuinfoText, [&](const std::string& name, const std::string& value) {
    if (name != "model name") {
      return true;
    }
    brand = value;
    return false;
  });
  return brand;
}

std::optional<std::int64_t> parseCpuPackageCount(const std::string& cpuinfoText) {
  // Blank text says nothing about the processors, unlike text that merely lacks "physical id"
  // lines, which counts as one package.
  if (trimBlanks(cpuinfoText).empty()) {
    return std::nullopt;
  }
  // The same id can recur for several logical processors; a set counts it once, so ids 0, 0, 1, 1
  // make 2 packages.
  std::set<std::uint64_t> packages;
  bool malformed = false;
  forEachKeyValue(cpuinfoText, [&](const std::string& name, const std::string& value) {
    if (name != "physical id") {
      return true;
    }
    const auto id = parseUnsigned(value);
    if (!id) {
      // The lambda can only stop the walk, so this flag tells the enclosing function to discard
      // the ids gathered so far.
      malformed = true;
      return false;
    }
    packages.insert(*id);
    return true;
  });
  if (malformed) {
    return std::nullopt;
  }
  return packages.empty() ? 1 : static_cast<std::int64_t>(packages.size());
}

float busyPercentBetween(const CpuTicks& previous, const CpuTicks& current) {
  // Unsigned 32-bit subtraction is modulo 2^32: from 4294967290 to 5 the difference is 11.
  const auto difference = [](std::uint64_t before, std::uint64_t after) {
    return static_cast<std::uint32_t>(static_cast<std::uint32_t>(after) -
                                      static_cast<std::uint32_t>(before));
  };
  // Summed in 64 bits, because two 32-bit differences together may exceed 32 bits.
  const std::uint64_t busy = static_cast<std::uint64_t>(difference(previous.user, current.user)) +
                             difference(previous.system, current.system);
  const std::uint64_t total = busy + difference(previous.idle, current.idle);
  if (total == 0) {
    return 0.0f;
  }
  // With differences of 30 user, 10 system and 60 idle ticks, busy is 40 of 100 and the result
  // 40.0.
  return static_cast<float>(static_cast<double>(busy) * 100.0 / static_cast<double>(total));
}

}  // namespace velmora::sys::host
