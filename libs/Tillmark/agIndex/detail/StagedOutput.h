#pragma once

#include <string>

namespace quarn::agIndex::detail {

// A raster written under a temporary name in its own folder and moved onto its path only once
// it is complete, so that a failed or cancelled run leaves whatever was at the path (an older
// index, or the user's own file) as it was.
//
// The temporary name lies in a private folder created beside the final path, so that the move is
// a rename within one file system and two runs never share a name. The folder and whatever is
// left in it are removed when the object goes. Not copyable; used by one thread.
class StagedOutput {
 public:
  // Throws std::runtime_error "Cannot create image at " + finalPath when the private folder
  // cannot be made (missing or read-only folder) or the path names something that cannot be
  // replaced by a file (a folder, a file without write permission).
  explicit StagedOutput(std::string finalPath);
  ~StagedOutput();

  StagedOutput(const StagedOutput&) = delete;
  StagedOutput& operator=(const StagedOutput&) = delete;

  // Where the raster is to be written.
  const std::string& path() const { return m_stagedPath; }

  // Moves the raster onto the final path, with the side files it has (overviews, statistics);
  // side files of an older raster there that the new one has not are removed, since they
  // describe other pixels. Throws std::runtime_error naming the final path when the raster
  // cannot be moved; the older file then stays.
  void commit();

 private:
  std::string m_finalPath;
  std::string m_folder;
  std::string m_stagedPath;
};

}  // namespace quarn::agIndex::detail
