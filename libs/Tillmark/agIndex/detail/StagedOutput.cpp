/*
 * Stages a raster in a hidden sibling folder and puts it in place by rename. The constructor
 * checks the target and makes the folder, the caller writes to path() and closes its writer, and
 * commit() then moves the raster first and its side files after it. The destructor clears the
 * folder whether or not commit() ran.
 */
#include "Tillmark/agIndex/detail/StagedOutput.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "Common/imageio/include/imageio/TiffRelatedFiles.h"
#include "Common/utils/Log.h"

namespace quarn::agIndex::detail {
namespace {

namespace fs = std::filesystem;

// A lock belongs to whoever builds overviews of the file at that path right now; it never moves.
bool isLockSuffix(const std::string& suffix) { return suffix == ".ovr.lock"; }

std::runtime_error cannotCreate(const std::string& path) {
  return std::runtime_error("Cannot create image at " + path);
}

}  // namespace

StagedOutput::StagedOutput(std::string finalPath) : m_finalPath(std::move(finalPath)) {
  const fs::path target(m_finalPath);
  if (target.filename().empty()) {
    throw cannotCreate(m_finalPath);
  }
  std::error_code error;
  const fs::file_status status = fs::status(target, error);
  // A rename needs write permission on the folder, not on the file it replaces, so a read-only
  // file has to be refused here.
  if (fs::exists(status) &&
      (!fs::is_regular_file(status) || ::access(m_finalPath.c_str(), W_OK) != 0)) {
    throw cannotCreate(m_finalPath);
  }
  const fs::path parent = target.has_parent_path() ? target.parent_path() : fs::path(".");
  // For out/a.tif the template is out/.a.tif.XXXXXX; mkdtemp fills in the X's in place, and the
  // raster keeps the name a.tif inside.
  std::string folderTemplate = (parent / ("." + target.filename().string() + ".XXXXXX")).string();
  if (::mkdtemp(folderTemplate.data()) == nullptr) {
    throw cannotCreate(m_finalPath);
  }
  m_folder = folderTemplate;
  m_stagedPath = (fs::path(m_folder) / target.filename()).string();
}

StagedOutput::~StagedOutput() {
  std::error_code error;
  // The error_code form reports failure without throwing, as a destructor must not throw during
  // unwinding.
  fs::remove_all(m_folder, error);
  if (error) {
    QUARN_LOG(log::LogLevel::WARNING)
        << "Cannot remove the temporary folder " << m_folder << ": " << error.message();
  }
}

void StagedOutput::commit() {
  std::error_code error;
  fs::rename(m_stagedPath, m_finalPath, error);
  if (error) {
    throw std::runtime_error("Cannot move the finished image to " + m_finalPath + ": " +
                             error.message());
  }
  const std::vector<std::string> suffixes = imageio::getTiffRelatedSuffixes();
  for (const std::string& suffix : suffixes) {
    if (isLockSuffix(suffix)) continue;
    const std::string staged = m_stagedPath + suffix;
    const std::string final = m_finalPath + suffix;
    bool moved = false;
    if (fs::exists(staged, error)) {
      fs::rename(staged, final, error);
      moved = !error;
    }
    // Whatever stays at the final side path would describe the older raster.
    if (!moved) {
      // Removing a path that does not exist sets no error, so the warning means an old side file
      // is still there.
      fs::remove(final, error);
      if (error) {
        QUARN_LOG(log::LogLevel::WARNING)
            << "Cannot remove the outdated side file " << final << ": " << error.message();
      }
    }
  }
}

}  // namespace quarn::agIndex::detail
