#include "Common/coordinates/Gdal.h"

#include "Common/coordinates/Coordinates.h"
#include "Common/utils/ResourcePaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <string>

namespace quarn::gdal {
namespace {

// Each thread's projection context takes the search path when it is created
// and keeps its database open, so every probe runs on a fresh thread.
bool supportedOnNewThread(const std::string& text) {
  return std::async(std::launch::async,
                    [&] { return coordinates::Coordinates::isSupportedStr(text, false); })
      .get();
}

TEST(Gdal, projShareDirIsTheOnlySearchPath) {
  const std::filesystem::path empty =
      std::filesystem::temp_directory_path() / "coordinates_test_empty_proj";
  std::filesystem::create_directories(empty);
  setProjShareDir(empty.string());
  // Without proj.db no EPSG code resolves.
  EXPECT_FALSE(supportedOnNewThread("EPSG:31467"));

  setProjShareDir(utils::projResourcePath());
  EXPECT_TRUE(supportedOnNewThread("EPSG:31467"));
  std::filesystem::remove(empty);
}

}  // namespace
}  // namespace quarn::gdal
