/*
 * Writes a file under a temporary name beside its target and renames it into place on commit, so a
 * failed write leaves the previous target as it was. Side files staged with it follow the main
 * file. An object destroyed without a commit deletes what it staged.
 */
#include "Meridane/pipeline/StagedFile.h"

#include <array>
#include <atomic>
#include <fstream>
#include <utility>

#include <unistd.h>

#include "Common/utils/FileSystem.h"
#include "Common/utils/PathUtils.h"
#include "Velmora/sys/File.h"

namespace quarn::pipeline {

namespace {

// What raster writers and readers leave beside a raster. They describe the
// raster they sit beside, so they move with it, and a replaced raster must
// not keep those of its predecessor.
constexpr std::array<const char*, 5> kSideFileSuffixes = {".aux.json", ".aux.xml", ".ovr", ".ovr1",
                                                          ".msk"};

bool exists(const std::string& path) { return velmora::sys::file::exists(path); }

// For "map.tif" this gives a name like "map.partial-4711-0.tif". The process id separates
// processes, the atomic counter separates threads, and the extension stays last for writers that
// choose the format by it.
std::string freeStagingPath(const std::string& target) {
  static std::atomic<unsigned long> counter{0};
  const std::string extension = utils::getFileExtension(target);
  const std::string stem = utils::removeFileExtension(target);
  for (;;) {
    std::string path = stem + ".partial-" + std::to_string(::getpid()) + "-" +
                       std::to_string(counter++) + (extension.empty() ? "" : "." + extension);
    if (!exists(path)) return path;
  }
}

}  // namespace

StagedFile::StagedFile(std::string target)
    : m_target(std::move(target)), m_path(freeStagingPath(m_target)) {}

StagedFile::~StagedFile() {
  if (!m_done) discard();
}

// Works once: after a commit or discard, further calls return false and touch nothing.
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
    // Without a newly staged side file the target's old one is deleted, since it would describe
    // the replaced raster.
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

bool writeFileReplacing(const std::string& path, const std::string& text) {
  StagedFile staged(path);
  {
    std::ofstream stream = velmora::sys::file::ofstream(staged.path(), std::ios_base::binary);
    if (!stream.is_open()) return false;
    stream << text;
    // Closing flushes the buffer, so a write error such as a full disk shows in the stream state
    // before the commit.
    stream.close();
    if (!stream) return false;
  }
  return staged.commit();
}

}  // namespace quarn::pipeline
