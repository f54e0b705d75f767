#include <gtest/gtest.h>

#include "Velmora/ioimage/setup/Init.h"

namespace {

// Sets the image library up once for the whole test program, as the application does at
// start-up: metadata views and band XMP use the makers' namespaces it registers.
class ImageLibraryEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { velmora::ioimage::init(); }
  void TearDown() override { velmora::ioimage::finalize(); }
};

const ::testing::Environment* const kImageLibraryEnvironment =
    ::testing::AddGlobalTestEnvironment(new ImageLibraryEnvironment);

}  // namespace
