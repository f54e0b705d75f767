#include "Meridane/stitching/include/stitching/DebugFolders.h"

#include <algorithm>
#include <filesystem>

#include "Meridane/stitching/include/stitching/InvalidInputError.h"

namespace quarn::stitching {

void checkDebugFolder(const std::string& folder, const std::string& orthomosaicPath) {
  if (folder.empty()) return;
  namespace fs = std::filesystem;
  const fs::path outputs =
      fs::weakly_canonical(fs::absolute(fs::path(orthomosaicPath)).parent_path());
  const fs::path debug = fs::weakly_canonical(fs::absolute(fs::path(folder)));
  // Compared part by part, so that "/out2" is not taken for a folder inside "/out".
  if (std::mismatch(outputs.begin(), outputs.end(), debug.begin(), debug.end()).first !=
      outputs.end())
    throw InvalidInputError("Debug folder " + folder + " is not inside the orthomosaic's folder " +
                            outputs.string());
  // the writers create no folder: without one every debug file of the run would fail
  std::error_code ignored;
  if (!fs::is_directory(debug, ignored))
    throw InvalidInputError("Debug folder " + folder + " is not a folder");
}

}  // namespace quarn::stitching
