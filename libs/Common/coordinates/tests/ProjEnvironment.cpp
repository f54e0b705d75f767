#include "Common/coordinates/Gdal.h"
#include "Common/utils/ResourcePaths.h"

#include <gtest/gtest.h>

namespace {

// Points PROJ at the resource folder laid out beside the test executable, as
// the application does at start-up, and releases its caches at the end.
class ProjEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { quarn::gdal::setProjShareDir(quarn::utils::projResourcePath()); }
  void TearDown() override { quarn::gdal::osrCleanup(); }
};

const ::testing::Environment* const kProjEnvironment =
    ::testing::AddGlobalTestEnvironment(new ProjEnvironment);

}  // namespace
