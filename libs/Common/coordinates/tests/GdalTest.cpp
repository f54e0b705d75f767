#include "Common/coordinates/Gdal.h"

#include <cpl_error.h>
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <vector>

#include "Common/coordinates/Coordinates.h"
#include "Common/utils/ResourcePaths.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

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
  const velmora::sys::testing::TemporaryFolder empty;
  setProjShareDir(empty.path());
  // Without proj.db no EPSG code resolves.
  EXPECT_FALSE(supportedOnNewThread("EPSG:31467"));

  setProjShareDir(utils::projResourcePath());
  EXPECT_TRUE(supportedOnNewThread("EPSG:31467"));
}

// The test environment forwards GDAL's messages as the application does at start-up.
TEST(Gdal, messagesReachTheLogAtTheLevelOfTheirClass) {
  quarn::testing::LogCapture capture(log::LogLevel::DEBUG);
  CPLError(CE_Failure, CPLE_OpenFailed, "cannot open %s", "a.tif");
  std::thread([] { CPLError(CE_Warning, CPLE_NotSupported, "odd tag"); }).join();
  EXPECT_EQ(capture.texts(log::LogLevel::ERROR),
            std::vector<std::string>{"ERROR: GDAL failure 4: cannot open a.tif\n"});
  EXPECT_EQ(capture.texts(log::LogLevel::WARNING),
            std::vector<std::string>{"WARNING: GDAL warning 6: odd tag\n"});
}

}  // namespace
}  // namespace quarn::gdal
