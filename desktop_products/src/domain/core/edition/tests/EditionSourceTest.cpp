/*
 * Pins the build version, so changing it means changing this expectation.
 */
#include "domain/core/edition/EditionIdentity.h"

#include <gtest/gtest.h>

namespace {

TEST(BuildVersion, isThisBuildsRelease) { EXPECT_EQ(edition::buildVersion().toString(), "1.5.1"); }

}  // namespace
