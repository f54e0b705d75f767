#include <cpl_error.h>
#include <gdal.h>
#include <gtest/gtest.h>

#include "Common/coordinates/Gdal.h"
#include "Common/utils/ResourcePaths.h"

namespace {

// Sets GDAL and PROJ up as the application does at start-up: PROJ reads the
// resource folder laid out beside the test executable and every driver is
// registered. The tests provoke GDAL errors on purpose and check their texts
// through the exceptions and log lines of the code under test, so GDAL's own
// printing is silenced.
class GdalEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    quarn::gdal::setProjShareDir(quarn::utils::projResourcePath());
    GDALAllRegister();
    CPLSetErrorHandler(CPLQuietErrorHandler);
  }
  void TearDown() override { quarn::gdal::osrCleanup(); }
};

const ::testing::Environment* const kGdalEnvironment =
    ::testing::AddGlobalTestEnvironment(new GdalEnvironment);

}  // namespace
