/*
 * Checks how GeometryController writes a group of geometries in each format, and the
 * GeometryFileHelper functions that choose extensions and folders. GeoJSON and KML go through the
 * real writers and are read back with parseVectorFile, so the GDAL drivers must be registered
 * first. Shapefiles are left to the virtual writeShapefile, which RecordingController overrides to
 * note its arguments and return a recognisable answer in place of a file.
 */
#include "domain/export/utils/GeometryController.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <string>
#include <vector>

#include "Velmora/ioimage/gdal/Gdal.h"
#include "Velmora/sys/testing/TemporaryFolder.h"
#include "domain/core/services/VectorFiles.h"
#include "domain/export/utils/GeometryFileHelper.h"

namespace {

using application::Result;
using application::ResultWrapper;
using application::exports::GeometryFileHelper;
using application::exports::GeometryFormat;
using Extension = FileExtensionHelper::Extension;
using LatLngGroup = application::exports::GeometryController::LatLngGroup;

// Records the shapefile calls; the kinds of controllers decide that layout.
class RecordingController : public application::exports::GeometryController {
 public:
  // The overridden method is const, so the records it fills have to be mutable.
  ResultWrapper writeShapefile(const QString& path, LatLngGroup group) const override {
    shapefilePaths.push_back(path);
    shapefileSizes.push_back(group.geometries.size());
    // A wrapper made from text is a FAILED result, so the caller can be seen to pass on both the
    // outcome and the message.
    return ResultWrapper(QStringLiteral("shapefile answer"));
  }
  mutable std::vector<QString> shapefilePaths;
  mutable std::vector<std::size_t> shapefileSizes;
};

LatLngGroup sampleGroup() {
  LatLngGroup group;
  // addPoint returns the index of the new geometry, which is used at once to attach the attribute.
  group.geometries[group.addPoint({47.0, 8.0})].setAttribute("title", std::string("pin"));
  group.geometries[group.addPoint({47.1, 8.1})].setAttribute("title", std::string("flag"));
  return group;
}

class GeometryControllerTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite; GDAL finds no driver for a format until its
  // drivers are registered.
  static void SetUpTestSuite() { velmora::gdal::init(); }
  QString path(const char* name) const {
    return QString::fromStdString(m_folder.path()) + "/" + name;
  }
  velmora::sys::testing::TemporaryFolder m_folder;
  RecordingController m_controller;
};

TEST_F(GeometryControllerTest, geoJsonAndKmlAreWrittenAndReadBack) {
  struct Case {
    GeometryFormat format;
    const char* file;
  };
  const Case cases[] = {{GeometryFormat::GEOJSON, "points.geojson"},
                        {GeometryFormat::KML, "points.kml"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(m_controller.writeGeometryGroup(sampleGroup(), path(c.file), c.format),
              Result::SUCCESS);
    LatLngGroup read;
    ASSERT_EQ(fileService::parseVectorFile(path(c.file), read, true), Result::SUCCESS);
    // ASSERT, since index 1 is read next.
    ASSERT_EQ(read.geometries.size(), 2U);
    // The second point is checked, so order counts, and its latitude and longitude differ enough
    // to reveal swapped axes. The tolerance allows for rounding in the text formats.
    EXPECT_NEAR(read.geometries[1].point.lat, 47.1, 1e-9);
    EXPECT_NEAR(read.geometries[1].point.lng, 8.1, 1e-9);
  }
  // Neither format may reach the shapefile writer.
  EXPECT_TRUE(m_controller.shapefilePaths.empty());
}

TEST_F(GeometryControllerTest, shapefilesGoToTheConcreteControllerAndOtherFormatsFail) {
  const ResultWrapper shapefile =
      m_controller.writeGeometryGroup(sampleGroup(), path("zones.zip"), GeometryFormat::SHAPEFILE);
  EXPECT_EQ(shapefile, Result::FAILED);
  EXPECT_EQ(shapefile.message, "shapefile answer");
  ASSERT_EQ(m_controller.shapefilePaths.size(), 1U);
  EXPECT_EQ(m_controller.shapefilePaths[0], path("zones.zip"));
  EXPECT_EQ(m_controller.shapefileSizes[0], 2U);

  // A value outside the formats used here must fail without a message, create no file and not fall
  // through to the shapefile writer, whose call count stays at one.
  const ResultWrapper unknown = m_controller.writeGeometryGroup(sampleGroup(), path("unknown"),
                                                                static_cast<GeometryFormat>(9));
  EXPECT_EQ(unknown, Result::FAILED);
  EXPECT_TRUE(unknown.message.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(path("unknown")));
  EXPECT_EQ(m_controller.shapefilePaths.size(), 1U);
}

TEST(GeometryFileHelper, formatsMapToExtensions) {
  struct Case {
    GeometryFormat format;
    bool zipped;
    Extension extension;
  };
  // Zipping matters only for shapefiles: without it they have no single extension and give
  // INVALID. A value that is no known format gives ZIP, whatever the flag.
  const Case cases[] = {{GeometryFormat::KML, true, Extension::KML},
                        {GeometryFormat::KML, false, Extension::KML},
                        {GeometryFormat::GEOJSON, true, Extension::GEOJSON},
                        {GeometryFormat::SHAPEFILE, true, Extension::ZIP},
                        {GeometryFormat::SHAPEFILE, false, Extension::INVALID},
                        {static_cast<GeometryFormat>(7), false, Extension::ZIP}};
  for (const Case& c : cases) {
    // Puts both inputs into one number: format 7 unzipped is traced as 70, and a zipped case ends
    // in 1.
    SCOPED_TRACE(static_cast<int>(c.format) * 10 + c.zipped);
    EXPECT_EQ(GeometryFileHelper::geometryFormatToExtension(c.format, c.zipped), c.extension);
  }
  // Leaving out the second argument means zipped, as INVALID would come back otherwise.
  EXPECT_EQ(GeometryFileHelper::geometryFormatToExtension(GeometryFormat::SHAPEFILE),
            Extension::ZIP);
}

TEST(GeometryFileHelper, destinationFolderIsTheFilesFolder) {
  EXPECT_EQ(GeometryFileHelper::toDestinationFolderPath("/out/site/zones.zip"), "/out/site");
  // A bare file name has no folder part and yields the current directory.
  EXPECT_EQ(GeometryFileHelper::toDestinationFolderPath("zones.zip"), ".");
}

}  // namespace
