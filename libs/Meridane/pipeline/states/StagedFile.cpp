#include "Meridane/pipeline/states/StagedFile.h"

#include <array>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include <unistd.h>

#include "Common/utils/FileSystem.h"
#include "Common/utils/PathUtils.h"
#include "Velmora/sys/File.h"
#include "Velmora/sys/System.h"

namespace quarn::pipeline {

namespace {

// What raster writers and readers leave beside a raster. They describe the
// raster they sit beside, so they move with it, and a replaced raster must
// not keep those of its predecessor.
constexpr std::array<const char*, 6> kSideFileSuffixes = {".aux.json", ".aux.xml", ".ovr",
                                                          ".ovr1",     ".msk",     ".ovr.lock"};

constexpr const char* kStagingMark = ".partial-";

bool exists(const std::string& path) { return velmora::sys::file::exists(path); }

std::string freeStagingPath(const std::string& target) {
  static std::atomic<unsigned long> counter{0};
  const std::string extension = utils::getFileExtension(target);
  const std::string stem = utils::removeFileExtension(target);
  for (;;) {
    std::string path = stem + kStagingMark + std::to_string(::getpid()) + "-" +
                       std::to_string(counter++) + (extension.empty() ? "" : "." + extension);
    if (!exists(path)) return path;
  }
}

// Reads the digits at `at` into `number`, moving `at` past them; false when
// there are none or too many.
bool readNumber(const std::string& text, std::size_t& at, unsigned long& number) {
  const std::size_t start = at;
  number = 0;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && at - start < 9) {
    number = number * 10 + static_cast<unsigned long>(text[at] - '0');
    ++at;
  }
  return at > start && (at == text.size() || !std::isdigit(static_cast<unsigned char>(text[at])));
}

// The process that staged `name` (a file name of the form of freeStagingPath
// for a target whose file name without extension is `stem`), or 0 when the
// name is not of that form.
pid_t stagingProcess(const std::string& name, const std::string& stem) {
  const std::string prefix = stem + kStagingMark;
  if (name.compare(0, prefix.size(), prefix) != 0) return 0;
  std::size_t at = prefix.size();
  unsigned long pid = 0;
  unsigned long counter = 0;
  if (!readNumber(name, at, pid) || at == name.size() || name[at] != '-') return 0;
  ++at;
  if (!readNumber(name, at, counter)) return 0;
  if (at != name.size() && name[at] != '.') return 0;
  return static_cast<pid_t>(pid);
}

}  // namespace

StagedFile::StagedFile(std::string target)
    : m_target(std::move(target)), m_path(freeStagingPath(m_target)) {}

StagedFile::~StagedFile() {
  if (!m_done) discard();
}

bool StagedFile::commit() {
  if (m_done) return false;
  if (!exists(m_path) || !filesystem::rename(m_path, m_target)) {
    discard();
    return false;
  }
  m_done = true;
  for (const char* suffix : kSideFileSuffixes) {
    const std::string staged = m_path + suffix;
    const std::string target = m_target + suffix;
    if (!exists(staged) || !filesystem::rename(staged, target)) {
      filesystem::remove(staged);
      filesystem::remove(target);
    }
  }
  return true;
}

void StagedFile::discard() {
  m_done = true;
  filesystem::remove(m_path);
  for (const char* suffix : kSideFileSuffixes) filesystem::remove(m_path + suffix);
}

std::size_t removeAbandonedStagings(const std::string& target) {
  const std::filesystem::path targetPath(target);
  const std::string stem = utils::removeFileExtension(targetPath.filename().string());
  std::filesystem::path folder = targetPath.parent_path();
  if (folder.empty()) folder = ".";
  std::size_t removed = 0;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const pid_t pid = stagingProcess(entry->path().filename().string(), stem);
    if (pid > 0 && !velmora::sys::system::processRuns(pid) && filesystem::remove(entry->path().string())) ++removed;
  }
  return removed;
}

bool writeFileReplacing(const std::string& path, const std::string& text) {
  StagedFile staged(path);
  {
    std::ofstream stream = velmora::sys::file::ofstream(staged.path(), std::ios_base::binary);
    if (!stream.is_open()) return false;
    stream << text;
    stream.close();
    if (!stream) return false;
  }
  return staged.commit();
}

}  // namespace quarn::pipeline
