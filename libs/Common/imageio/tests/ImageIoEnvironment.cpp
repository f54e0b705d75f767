#include <gtest/gtest.h>

#include "Velmora/ioimage/setup/Init.h"

namespace {

// The band XMP uses the camera makers' namespaces, which the image library registers.
class ImageIoEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { velmora::ioimage::init(); }
  void TearDown() override { velmora::ioimage::finalize(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ImageIoEnvironment);

}  // namespace
