#include <gtest/gtest.h>

#include "Velmora/ioimage/setup/Init.h"

namespace {

// The metadata views need the image library set up, as the application does at start-up.
class MetadataEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { velmora::ioimage::init(); }
  void TearDown() override { velmora::ioimage::finalize(); }
};

const ::testing::Environment* const kMetadataEnvironment =
    ::testing::AddGlobalTestEnvironment(new MetadataEnvironment);

}  // namespace
