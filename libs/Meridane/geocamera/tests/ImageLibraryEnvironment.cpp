#include <gtest/gtest.h>

#include "Velmora/ioimage/setup/Init.h"

namespace {

// Capture loading reads the makers' XMP namespaces, which the image library registers.
class ImageLibraryEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { velmora::ioimage::init(); }
  void TearDown() override { velmora::ioimage::finalize(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ImageLibraryEnvironment);

}  // namespace
