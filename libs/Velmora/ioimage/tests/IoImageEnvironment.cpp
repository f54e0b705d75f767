#include <gtest/gtest.h>

#include "Common/coordinates/Gdal.h"
#include "Common/utils/ResourcePaths.h"
#include "Velmora/ioimage/setup/Init.h"

namespace {

// Sets the image library up once for the whole test program, as the
// application does at start-up.
class IoImageEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    quarn::gdal::setProjShareDir(quarn::utils::projResourcePath());
    velmora::ioimage::init();
  }
  void TearDown() override { velmora::ioimage::finalize(); }
};

const ::testing::Environment* const kIoImageEnvironment =
    ::testing::AddGlobalTestEnvironment(new IoImageEnvironment);

}  // namespace
