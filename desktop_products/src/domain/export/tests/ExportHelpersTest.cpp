/*
 * Checks the export helpers: the divisor that belongs to each image scale, and the narrowing of a
 * layer item to an image layer, which gives null and a log entry for anything else.
 */
#include "domain/export/ExportHelpers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QVariant>

#include <gdal.h>

#include "Common/utils/testing/LogCapture.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/models/BoundaryItem.h"

namespace {

using application::exports::ImageScale;

// A factor of 4 turns a side of 1000 pixels into 250. The enum also has to convert to its own name
// through QVariant.
TEST(ImageScale, FactorsDivideTheSides) {
  EXPECT_EQ(application::exports::scaleFactor(ImageScale::SCALE_25), 4.0);
  EXPECT_EQ(application::exports::scaleFactor(ImageScale::SCALE_50), 2.0);
  EXPECT_EQ(application::exports::scaleFactor(ImageScale::SCALE_100), 1.0);
  EXPECT_EQ(QVariant::fromValue(ImageScale::SCALE_50).toString(), QStringLiteral("SCALE_50"));
}

class ToImageLayerItem : public core::testing::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // GDAL opens no raster until its drivers are registered, and the test loads a GeoTIFF.
    GDALAllRegister();
  }
};

TEST_F(ToImageLayerItem, GivesImageLayersAndNullForOthers) {
  Project& project = open();
  // A copy: the sample folder is read-only.
  ASSERT_TRUE(QDir().mkpath(application::paths::dataFolder()));
  const QString copy = application::paths::dataFolder() + QStringLiteral("rgb.tif");
  ASSERT_TRUE(QFile::copy(
      QStringLiteral(QUARN_SHARED_DATA_DIR "/rasterio-testdata/tests/data/RGB.byte.tif"), copy));
  ImageLayerItem* image = addImageLayer(project, copy, 1);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(exportHelpers::toImageLayerItem(image), image);

  // Capturing starts after the successful conversion, so the count of two covers just the boundary
  // and the null pointer, one entry each.
  quarn::testing::LogCapture log(quarn::log::LogLevel::INFO);
  BoundaryItem boundary(QUuid::createUuid(), QStringLiteral("Field"), QStringLiteral("geojson"),
                        nullptr);
  EXPECT_EQ(exportHelpers::toImageLayerItem(&boundary), nullptr);
  EXPECT_EQ(exportHelpers::toImageLayerItem(nullptr), nullptr);
  EXPECT_EQ(log.count(quarn::log::LogLevel::INFO, "not an image layer"), 2U);
}

}  // namespace
