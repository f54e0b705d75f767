/*
 * Checks how much disk space each operation is said to need and how that need is compared with
 * what a folder's volume has free. The need functions are plain arithmetic, tested with fixed
 * figures. The checks are run on the real volume, on a read-only one, and with a free space source
 * that replaces the measurement. Such a source stays in force until an empty one is set, so the
 * tests remove theirs before they end.
 */
#include "domain/core/LowDiskSpaceChecker.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <cmath>
#include <iostream>
#include <limits>

#include "Velmora/sys/testing/SmallDisk.h"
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
  // Image processing needs four times the input plus the reserve, or three bytes per pixel of the
  // megapixel limit if that is less: 1 GB at 50 MP gives 150,000,000, but 1,000 bytes give 4,000.
  // A limit of 0.0 means none. An overview size of -1 is unknown and counted as 1.5 times the
  // file, hence 1,000 + 1,500. Zonation takes a quarter byte per pixel, rounded down and without
  // reserve; 46,341 squared is the first square beyond a 32-bit int, so the product must be formed
  // in 64 bits.
  const Case cases[] = {
      {"reserve", R, 64 << 20},
      {"processing 1 GB of images", imageProcessingNeed(1000000000, 0.0), 4000000000 + R},
      {"processing them to 50 MP", imageProcessingNeed(1000000000, 50.0), 150000000 + R},
      {"processing a few images to 50 MP", imageProcessingNeed(1000, 50.0), 4000 + R},
      {"processing the Brighton flight", imageProcessingNeed(64902792, 0.0), 259611168 + R},
      {"GeoTIFF import of 1,000 bytes with overviews", geoTiffImportNeed(1000, 0), 1000 + R},
      {"GeoTIFF import of 1,000 bytes without", geoTiffImportNeed(1000, 300), 1300 + R},
      {"GeoTIFF import of 1,000 bytes, unread", geoTiffImportNeed(1000, -1), 2500 + R},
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
  // Creates the data folder; without it the check would report -1 instead of a size.
  ASSERT_TRUE(folders().init());
  const QString folder = folders().dataFolder();
  QProcess df;
  df.start("df", {"-B1", "--output=avail", folder});
  ASSERT_TRUE(df.waitForFinished(10000));
  // df prints a heading first, so the figure is on the second line. If it is missing, the
  // conversion yields 0 and the assertion on dfBytes fails.
  const qint64 dfBytes = df.readAllStandardOutput().split('\n').value(1).trimmed().toLongLong();
  const DiskSpaceCheckResult result = hasSufficientDiskSpace(folder, 0);
  ASSERT_GT(dfBytes, 0);
  // Other work writes to the same volume meanwhile.
  EXPECT_NEAR(static_cast<double>(result.availableBytes), static_cast<double>(dfBytes), 256.0 * 1024 * 1024);
  EXPECT_TRUE(result.sufficient);
  EXPECT_FALSE(hasSufficientDiskSpace(folder, std::numeric_limits<qint64>::max()).sufficient);
  const DiskSpaceCheckResult geoTiff = hasSufficientDiskSpaceForImportingGeoTiff(folders().dataFolder(), 1000, -1);
  EXPECT_EQ(geoTiff.neededBytes, 2500 + R);
  EXPECT_EQ(geoTiff.sufficient, geoTiff.availableBytes > geoTiff.neededBytes);
}

TEST_F(LowDiskSpaceCheckerTest, aMissingFolderHasNoSpace) {
  const DiskSpaceCheckResult result = hasSufficientDiskSpace(root() + "/missing/folder", 0);
  // -1 marks a folder that can't be measured, which keeps it apart from a full volume with 0
  // bytes. It also fails the comparison with a need of 0.
  EXPECT_EQ(result.availableBytes, -1);
  EXPECT_FALSE(result.sufficient);
  EXPECT_EQ(result.neededBytes, 0);
}

TEST_F(LowDiskSpaceCheckerTest, aReadOnlyVolumeIsToldFromAFullOne) {
  const DiskSpaceCheckResult writable = hasSufficientDiskSpace(root(), 0);
  EXPECT_FALSE(writable.readOnly);
  EXPECT_EQ(writable.folder, root());
  EXPECT_FALSE(hasSufficientDiskSpace(root() + "/missing/folder", 0).readOnly);

  // The callback reports by its return value and prints the details itself; the outcome is judged
  // outside. A read-only volume must still have a measured size, unlike a missing folder.
  const auto result = velmora::sys::testing::runOnReadOnlyVolume([](const std::string& volume) {
    const QString folder = QString::fromStdString(volume);
    const DiskSpaceCheckResult check = hasSufficientDiskSpace(folder, 0);
    if (!check.readOnly || check.folder != folder || check.availableBytes < 0) {
      std::cerr << volume << ": read-only " << check.readOnly << ", available "
                << check.availableBytes << "\n";
      return false;
    }
    return true;
  });
  if (result == velmora::sys::testing::ChildResult::SKIPPED) {
    GTEST_SKIP() << "cannot mount a read-only volume";
  }
  EXPECT_EQ(result, velmora::sys::testing::ChildResult::PASSED);
}

TEST_F(LowDiskSpaceCheckerTest, aFreeSpaceSourceGivesAWritableVolume) {
  setVolumeSource([](const QString&) { return VolumeState{qint64(1) << 40, true}; });
  EXPECT_TRUE(hasSufficientDiskSpace(root(), 0).readOnly);
  // Replaces the volume source set above, whose state was read-only. A source that gives only a
  // byte count implies a writable volume.
  setFreeSpaceSource([](const QString&) { return qint64(1) << 40; });
  const DiskSpaceCheckResult check = hasSufficientDiskSpace(root(), 0);
  setFreeSpaceSource({});
  EXPECT_FALSE(check.readOnly);
  EXPECT_EQ(check.availableBytes, qint64(1) << 40);
}

TEST_F(LowDiskSpaceCheckerTest, processingAsksTheDataFolderOnly) {
  // Without an initialised storage folder the Data folder is missing.
  const DiskSpaceCheckResult result = hasSufficientDiskSpaceForImageProcessing(folders().dataFolder(), 1000000000, 0.0);
  // The need is worked out even when the folder can't be measured.
  EXPECT_EQ(result.availableBytes, -1);
  EXPECT_EQ(result.neededBytes, 4000000000 + R);
  QStringList asked;
  setFreeSpaceSource([&asked](const QString& path) {
    asked.append(path);
    return qint64(1) << 40;
  });
  EXPECT_TRUE(hasSufficientDiskSpaceForImageProcessing(folders().dataFolder(), 1000, 0.0).sufficient);
  // The source refers to the local list, so it has to be removed before that list goes out of
  // scope.
  setFreeSpaceSource({});
  EXPECT_EQ(asked, QStringList{folders().dataFolder()});
}

// What the maps of a survey and the import of a map take is far below a
// laptop's few free gigabytes: nothing is refused or questioned there.
TEST_F(LowDiskSpaceCheckerTest, aGigabyteFreeHoldsTheBrightonRunAndTheImportOfItsMap) {
  setFreeSpaceSource([](const QString&) { return qint64(1) << 30; });
  const DiskSpaceCheckResult run = hasSufficientDiskSpaceForImageProcessing(folders().dataFolder(), 64902792, 0.0);
  const DiskSpaceCheckResult capped = hasSufficientDiskSpaceForImageProcessing(folders().dataFolder(), 64902792, 50.0);
  // An 85 MB orthomosaic with its overviews inside, and one without (97 MP of RGBA).
  const DiskSpaceCheckResult inside = hasSufficientDiskSpaceForImportingGeoTiff(folders().dataFolder(), 85290765, 0);
  const DiskSpaceCheckResult beside =
      hasSufficientDiskSpaceForImportingGeoTiff(folders().dataFolder(), 105641271, 388000000 / 3);
  setFreeSpaceSource({});
  // With the reserve the four needs are 326,720,032, 217,108,864, 152,399,629 and 302,083,468
  // bytes, all below the 419,430,400 of the limit. The overviews of the last map are taken as a
  // third of its 97 MP at four bytes each.
  for (const DiskSpaceCheckResult& check : {run, capped, inside, beside}) {
    EXPECT_TRUE(check.sufficient) << check.neededBytes;
    EXPECT_LT(check.neededBytes, 400LL << 20);
  }
}

TEST_F(LowDiskSpaceCheckerTest, aSetFreeSpaceSourceStandsInForTheVolume) {
  QStringList asked;
  setFreeSpaceSource([&asked](const QString& path) {
    asked.append(path);
    // Exactly what 1,000 bytes need, so the first check meets equality. At 999 bytes the need is
    // at least one byte lower, which is enough to pass.
    return overviewsNeed(1000);
  });
  const DiskSpaceCheckResult tight = hasSufficientDiskSpaceForOverviewsGeneration(folders().dataFolder(), 1000);
  const DiskSpaceCheckResult enough = hasSufficientDiskSpaceForOverviewsGeneration(folders().dataFolder(), 999);
  setFreeSpaceSource({});
  EXPECT_EQ(tight.availableBytes, overviewsNeed(1000));
  EXPECT_FALSE(tight.sufficient);  // available must exceed the need
  EXPECT_TRUE(enough.sufficient);
  EXPECT_EQ(asked, (QStringList{folders().dataFolder(), folders().dataFolder()}));
  // With the source removed, the real volume is asked again and the missing folder is noticed.
  EXPECT_EQ(hasSufficientDiskSpace(root() + "/missing/folder", 0).availableBytes, -1);
}

}  // namespace
}  // namespace lowDiskSpaceChecker
