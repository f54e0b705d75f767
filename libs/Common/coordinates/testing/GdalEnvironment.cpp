#include <gtest/gtest.h>

#include "Common/coordinates/Gdal.h"
#include "Common/utils/ResourcePaths.h"
#include "Velmora/ioimage/gdal/Gdal.h"

namespace {

// Sets GDAL and PROJ up as the application does at start-up: PROJ reads the
// resource folder laid out beside the test executable, every driver is
// registered and GDAL's messages go to the log. Tests that provoke GDAL errors
// on purpose capture the log (quarn::testing::LogCapture) and can check GDAL's
// own lines there; any other GDAL message shows in the test output.
class GdalEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    quarn::gdal::setProjShareDir(quarn::utils::projResourcePath());
    quarn::gdal::logGdalMessages();
    velmora::gdal::init();
  }
  void TearDown() override {
    quarn::gdal::osrCleanup();
    velmora::gdal::finalize();
  }
};

const ::testing::Environment* const kGdalEnvironment =
    ::testing::AddGlobalTestEnvironment(new GdalEnvironment);

}  // namespace
