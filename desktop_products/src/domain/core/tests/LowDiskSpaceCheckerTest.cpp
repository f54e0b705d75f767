#include "domain/core/LowDiskSpaceChecker.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <cmath>
#include <limits>

#include "domain/core/ApplicationPaths.h"
#include "domain/core/tests/CoreTestSupport.h"

namespace lowDiskSpaceChecker {
namespace {

constexpr qint64 R = kReserveBytes;

class LowDiskSpaceCheckerTest : public application::testing::CoreFoldersTest {};

TEST(LowDiskSpaceChecker, workedFigures) {
  struct Case {
    const char* what;
    qint64 need;
    qint64 expected;
  };
  const Case cases[] = {
      {"reserve", R, 5368709120 - 3000},
      {"ortho of 1 GB of images", estimatedOrthoSizeFromImages(1000000000), 2200000000},
      {"processing, Data", imageProcessingDataNeed(1000000000), 10868706120},
      {"processing, Temp", imageProcessingTempNeed(1000000000), 9328706120},
      {"GeoTIFF import of 1,000 bytes", geoTiffImportNeed(1000), 5368708620},
      {"overviews of 1,000 bytes", overviewsNeed(1000), 1500 + R},
      {"index of 7 bytes", indexNeed(7), 2 + R},
      {"trimming nothing", trimmingNeed(0), R},
      {"zonation 1,000 x 1,000", zonationRenderingNeed(QSize(1000, 1000)), 250000},
      {"zonation 3 x 3", zonationRenderingNeed(QSize(3, 3)), 2},
      {"zonation 46,341 x 46,341", zonationRenderingNeed(QSize(46341, 46341)), 536872070},
      {"zonation 50,000 x 50,000", zonationRenderingNeed(QSize(50000, 50000)), 625000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.need, c.expected);
  }
  // Above 2^24 the 1.5 step uses the float value of n.
  EXPECT_EQ(overviewsNeed(16777217) - R, static_cast<qint64>(std::ceil(16777216.0f * 1.5f)));
}

TEST_F(LowDiskSpaceCheckerTest, availableBytesAgreeWithDf) {
  ASSERT_TRUE(application::paths::init());
  const QString folder = application::paths::dataFolder();
  QProcess df;
  df.start("df", {"-B1", "--output=avail", folder});
  ASSERT_TRUE(df.waitForFinished(10000));
  const qint64 dfBytes = df.readAllStandardOutput().split('\n').value(1).trimmed().toLongLong();
  const DiskSpaceCheckResult result = hasSufficientDiskSpace(folder, 0);
  ASSERT_GT(dfBytes, 0);
  // Other work writes to the same volume meanwhile.
  EXPECT_NEAR(static_cast<double>(result.availableBytes), static_cast<double>(dfBytes), 256.0 * 1024 * 1024);
  EXPECT_TRUE(result.sufficient);
  EXPECT_FALSE(hasSufficientDiskSpace(folder, std::numeric_limits<qint64>::max()).sufficient);
  const DiskSpaceCheckResult geoTiff = hasSufficientDiskSpaceForImportingGeoTiff(1000);
  EXPECT_EQ(geoTiff.neededBytes, 5368708620);
  EXPECT_EQ(geoTiff.sufficient, geoTiff.availableBytes > geoTiff.neededBytes);
}

TEST_F(LowDiskSpaceCheckerTest, aMissingFolderHasNoSpace) {
  const DiskSpaceCheckResult result = hasSufficientDiskSpace(root() + "/missing/folder", 0);
  EXPECT_EQ(result.availableBytes, -1);
  EXPECT_FALSE(result.sufficient);
  EXPECT_EQ(result.neededBytes, 0);
}

TEST_F(LowDiskSpaceCheckerTest, processingStopsAtAFullDataFolder) {
  // Without an initialised storage folder the Data folder is missing: the
  // Data result comes back and the Temp folder is not asked.
  const DiskSpaceCheckResult result = hasSufficientDiskSpaceForImageProcessing(1000000000);
  EXPECT_EQ(result.availableBytes, -1);
  EXPECT_EQ(result.neededBytes, 10868706120);
  ASSERT_TRUE(application::paths::init());
  const DiskSpaceCheckResult both = hasSufficientDiskSpaceForImageProcessing(1000);
  EXPECT_EQ(both.sufficient, both.availableBytes > both.neededBytes);
  if (both.sufficient) {
    EXPECT_EQ(both.neededBytes, imageProcessingTempNeed(1000));
  }
}

TEST_F(LowDiskSpaceCheckerTest, aSetFreeSpaceSourceStandsInForTheVolume) {
  QStringList asked;
  setFreeSpaceSource([&asked](const QString& path) {
    asked.append(path);
    return overviewsNeed(1000);
  });
  const DiskSpaceCheckResult tight = hasSufficientDiskSpaceForOverviewsGeneration(1000);
  const DiskSpaceCheckResult enough = hasSufficientDiskSpaceForOverviewsGeneration(999);
  setFreeSpaceSource({});
  EXPECT_EQ(tight.availableBytes, overviewsNeed(1000));
  EXPECT_FALSE(tight.sufficient);  // available must exceed the need
  EXPECT_TRUE(enough.sufficient);
  EXPECT_EQ(asked, (QStringList{application::paths::dataFolder(), application::paths::dataFolder()}));
  EXPECT_EQ(hasSufficientDiskSpace(root() + "/missing/folder", 0).availableBytes, -1);
}

}  // namespace
}  // namespace lowDiskSpaceChecker
