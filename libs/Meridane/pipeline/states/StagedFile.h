#pragma once

#include <cstddef>
#include <string>

namespace quarn::pipeline {

// An output written under a fresh temporary name in the target's folder and
// moved onto the target only when it is complete, so that a failed or
// cancelled write never costs the file that was there. The temporary name
// keeps the target's extension, for writers that choose a format by it.
//
// Side files that raster writers leave beside the temporary file
// (".aux.json", ".aux.xml", ".ovr", the composition's ".ovr1", ".msk", and the
// ".ovr.lock" that a failed overview build keeps) follow it onto the target's
// name or are removed with it. The temporary name holds the process id, so
// that what a process left when it was killed can be told from the work of
// one still running. Not copyable; one thread at a time.
class StagedFile {
 public:
  // Picks a temporary path that nothing occupies; creates no file.
  explicit StagedFile(std::string target);
  // Discards what was not committed.
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  const std::string& target() const { return m_target; }
  // Where to write.
  const std::string& path() const { return m_path; }

  // Moves the written file (and its side files) onto the target. False, with
  // the target untouched and the staged files removed, when nothing was
  // written or the move fails.
  bool commit();
  // Removes the staged file and its side files, and nothing else.
  void discard();

 private:
  std::string m_target;
  std::string m_path;
  bool m_done = false;
};

// Removes the staged copies of `target`, with their side files, that
// processes no longer running left in its folder, and nothing else; those of
// running processes stay. Returns how many files went. Never throws.
std::size_t removeAbandonedStagings(const std::string& target);

// Writes `text` to `path` through a StagedFile. False when the file cannot
// be written completely; whatever was at `path` is then left as it was.
bool writeFileReplacing(const std::string& path, const std::string& text);

}  // namespace quarn::pipeline
