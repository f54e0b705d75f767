/*
 * Checks that rotationFromMetadata converts roll, pitch and yaw from degrees and applies the angle
 * convention that the maker text selects, by comparing it with direct calls of the two convention
 * functions.
 */
#include "Meridane/cameralens/MetadataRotation.h"

#include <gtest/gtest.h>

#include <string>

#include "Common/image/Metadata.h"
#include "Meridane/cameralens/RotationConventions.h"

namespace quarn {
namespace {

TEST(MetadataRotation, makeChoosesTheAngleConvention) {
  struct Case {
    std::string make;
    bool dji;
  };
  // Only the exact maker text selects DJI's convention.
  const Case cases[] = {{"DJI", true}, {"dji", false}, {"senseFly", false}, {"", false}};
  image::Metadata metadata;
  metadata.roll = 10.0;
  metadata.pitch = -35.0;
  metadata.yaw = 120.0;
  // The metadata holds degrees but the convention functions take radians: about 0.175, -0.611 and
  // 2.094.
  const Eigen::Vector3d radians = Eigen::Vector3d(10.0, -35.0, 120.0) * (M_PI / 180.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.make);
    metadata.make = c.make;
    const Eigen::Quaterniond expected =
        c.dji ? math::convertDjiRpy(radians) : math::convertSenseflyRpy(radians);
    // Eigen compares the quaternion coefficients, so the negated quaternion would fail although it
    // is the same rotation.
    EXPECT_TRUE(rotationFromMetadata(metadata).isApprox(expected, 1e-12));
  }
}

TEST(MetadataRotation, conventionsDifferForTheSameAngles) {
  // Guards the table above against two conventions that happen to agree.
  const Eigen::Vector3d radians = Eigen::Vector3d(10.0, -35.0, 120.0) * (M_PI / 180.0);
  EXPECT_FALSE(math::convertDjiRpy(radians).isApprox(math::convertSenseflyRpy(radians), 1e-6));
}

}  // namespace
}  // namespace quarn
