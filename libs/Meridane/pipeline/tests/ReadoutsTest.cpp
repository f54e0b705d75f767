/*
 * Checks what can be read out of a scanned project: the verbose text report, the geometry made
 * from capture positions and image centres, and the summaries of feature counts and RTK accuracy.
 * Report texts are compared with stored files once the local data path is replaced. The geometry
 * is checked in memory and then again after it was written as GeoJSON and read back through GDAL,
 * which confirms types, attributes and axis order independently. The geometry and summary tests
 * fill reports or builder results directly, so they need no sample images.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>
#include <Eigen/Geometry>

#include "Common/geometryio/ShapeFileWrapper.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"
#include "Meridane/pipeline/scan/DatasetReport.h"
#include "Meridane/pipeline/testing/SyntheticCaptures.h"
#include "Meridane/pipeline/tests/ScanTestSupport.h"
#include "Meridane/pipeline/tests/SyntheticSurvey.h"
#include "Velmora/sys/UniqueTemporaryDir.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::pipeline {
namespace {

namespace t = testing;
using coordinates::LatLng;
using geometry::GeometryType;

// A file that cannot be opened gives an empty string, so a missing golden file shows up as a text
// mismatch and not as an error of its own.
std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Makes report texts independent of where the sample data lies on the machine. The search goes on
// from the start of the placeholder just written, so the loop ends only if the prefix is not empty
// and does not match within the placeholder.
std::string withDataPlaceholder(std::string text) {
  const std::string prefix = t::sample("");
  for (auto at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at)) {
    text.replace(at, prefix.size(), "<data>/");
  }
  return text;
}

// The verbose report texts of two sample folders, reviewed once and kept:
// files, cameras, band configurations, radiometry and every capture line.
TEST(DatasetReportReadouts, theMicaSenseAndThermalTextsMatchTheReviewedOnes) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  struct Case {
    std::vector<std::string> files;
    const char* userXml;
    const char* golden;
  };
  const Case cases[] = {{t::micaSenseFiles(), "", "micasense-report.txt"},
                        {t::thermalFiles(), t::kThermalCameras, "thermal-report.txt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    auto builder = t::makeBuilder(c.userXml);
    // The detector is replaced by one that does nothing, so the texts do not depend on what the
    // panel finder sees. This has to come before the images are added, because adding them runs
    // the detector.
    builder->setTargetDetector([](GraphBuilderImpl::CandidateGroups&,
                                  const std::function<void(float)>&,
                                  const std::function<bool()>&) {});
    builder->addImagePaths(c.files, {});
    const std::string text = datasetReportToStr(builder->getDatasetReport(), true);
    EXPECT_EQ(withDataPlaceholder(text),
              readFile(std::string(QUARN_PIPELINE_GOLDEN_DIR "/") + c.golden));
  }
}

DatasetReport::CaptureEvent capture(double lat, double lng, std::vector<std::string> files) {
  DatasetReport::CaptureEvent event;
  event.latitude = lat;
  event.longitude = lng;
  event.dateTime = "2021:05:04 10:11:12";
  event.filePaths = std::move(files);
  return event;
}

TEST(DatasetReportReadouts, capturePositionsBecomePointsAndOneLine) {
  DatasetReport report;
  report.captures = {capture(46.84, -91.99, {"a.tif", "b.tif"}), capture(46.85, -91.98, {"c.jpg"})};
  const auto group = datasetReportToGeometry(report);
  // Each capture gives one point, and a single line through all of them follows at the end: two
  // captures make three geometries.
  ASSERT_EQ(group.geometries.size(), 3u);
  EXPECT_EQ(group.geometries[0].type, GeometryType::Point);
  EXPECT_EQ(group.geometries[0].point, (LatLng{46.84, -91.99}));
  EXPECT_EQ(group.geometries[0].attributes.at("filenames").stringValue, "a.tif, b.tif");
  EXPECT_EQ(group.geometries[1].attributes.at("datetime").stringValue, "2021:05:04 10:11:12");
  EXPECT_EQ(group.geometries[2].type, GeometryType::LineString);
  // A line string keeps its vertices in the outer ring of its first polygon, in the order of the
  // captures.
  EXPECT_EQ(group.geometries[2].polygons.at(0).outer,
            (std::vector<LatLng>{{46.84, -91.99}, {46.85, -91.98}}));
  EXPECT_TRUE(group.geometries[2].attributes.empty());

  // A report without captures still gives the line, with no vertices, so callers cannot take an
  // empty group as the sign of an empty report.
  const auto empty = datasetReportToGeometry(DatasetReport());
  ASSERT_EQ(empty.geometries.size(), 1u);
  EXPECT_TRUE(empty.geometries[0].polygons.at(0).outer.empty());
}

// Captures in UTM 15N over a flat ground mesh 40 m below them: one that looks
// down, a two-file one tipped by 10 degrees, and one that looks up.
struct CentresScene {
  // The captures are at height 198 and the ground at 158, which gives the 40 m. They stand well
  // inside the 200 m square, so the rays that look down meet the mesh, also when tipped.
  CentresScene() {
    GraphBuilderReturn& results = builder->getResults();
    results.projectedCoordinates.emplace("EPSG:32615");
    const double x0 = 576600.0;
    const double y0 = 5188100.0;
    const double side = 200.0;
    // The order of the corners matters: the faces below refer to the vertices by the index they
    // get here, 0 to 3, and split the square along the diagonal from 0 to 2.
    for (const auto& corner : {Eigen::Vector2d(0, 0), Eigen::Vector2d(side, 0),
                               Eigen::Vector2d(side, side), Eigen::Vector2d(0, side)}) {
      surface::VertexPayload vertex;
      vertex.position = {x0 + corner.x(), y0 + corner.y(), 158.0};
      results.mesh.addVertex(vertex);
    }
    results.mesh.addFace(0, 1, 2, {});
    results.mesh.addFace(0, 2, 3, {});
    // A camera looks along its positive z axis, so the identity looks up and half a turn about x
    // makes it look straight down.
    const Eigen::Quaterniond down(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX()));
    // The tilt stands on the left and is therefore applied after the half turn, about the y axis
    // of the world. It moves the image centre along x only.
    const Eigen::Quaterniond tipped =
        Eigen::Quaterniond(Eigen::AngleAxisd(10.0 * M_PI / 180.0, Eigen::Vector3d::UnitY())) * down;
    // The ids 0, 3 and 4 leave a gap, so that an exported id cannot be mistaken for a running
    // index. The second capture is disabled and is still expected in the output.
    add(0, {"DJI_0001.JPG"}, {x0 + 50, y0 + 50, 198.0}, down, true);
    add(3, {"IMG_1.tif", "IMG_2.tif"}, {x0 + 120, y0 + 80, 198.0}, tipped, false);
    add(4, {"UP.JPG"}, {x0 + 100, y0 + 100, 198.0}, Eigen::Quaterniond::Identity(), true);
  }

  void add(std::uint64_t id, std::vector<std::string> files, const Eigen::Vector3d& location,
           const Eigen::Quaterniond& orientation, bool enabled) {
    t::CaptureSetup setup;
    setup.filenames = std::move(files);
    setup.location = location;
    setup.orientation = orientation;
    setup.enabled = enabled;
    builder->getResults().cameras.emplace(id, t::makeCapture(setup));
  }

  // This initializer runs before the constructor body, which already writes into the builder's
  // results.
  std::unique_ptr<GraphBuilderImpl> builder = t::makeBuilder();
};

TEST(BuilderReadouts, imageCentresAreLinesFromTheGroundToTheNadirWithTwoPoints) {
  const CentresScene scene;
  const auto group = scene.builder->imageCentersToGeometry();
  ASSERT_EQ(group.geometries.size(), 6u) << "the camera that looks up has none";
  const auto& system = *scene.builder->getResults().projectedCoordinates;
  // The distance on the ground between image centre and nadir of the tipped capture: 40 times the
  // tangent of 10 degrees, about 7.05 m.
  const double tipOffset = 40.0 * std::tan(10.0 * M_PI / 180.0);
  for (std::size_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    // Three geometries belong to a capture: the line, the centre and the nadir. For k = 1 these
    // are 3, 4 and 5.
    const auto& line = group.geometries[3 * k];
    const auto& centre = group.geometries[3 * k + 1];
    const auto& nadir = group.geometries[3 * k + 2];
    EXPECT_EQ(line.type, GeometryType::LineString);
    EXPECT_TRUE(line.attributes.empty());
    EXPECT_EQ(line.polygons.at(0).outer, (std::vector<LatLng>{centre.point, nadir.point}));
    EXPECT_EQ(centre.attributes.at("type").stringValue, "center");
    EXPECT_EQ(nadir.attributes.at("type").stringValue, "nadir");
    // Measured in the projected system, since a difference of latitudes and longitudes would not
    // be in metres.
    const double shift = (system.toFlat(centre.point) - system.toFlat(nadir.point)).norm();
    EXPECT_NEAR(shift, k == 0 ? 0.0 : tipOffset, 1e-3);
  }
  const auto& twoFiles = group.geometries[4].attributes;
  EXPECT_EQ(twoFiles.at("id").stringValue, "3");
  EXPECT_EQ(twoFiles.at("enabled").doubleValue, 0.0);
  EXPECT_EQ(twoFiles.at("filenames").stringValue, "IMG_1.tif' IMG_2.tif");
  EXPECT_EQ(group.geometries[1].attributes.at("enabled").doubleValue, 1.0);
  // A builder without captures, and here also without a projected system, gives an empty group
  // instead of failing.
  EXPECT_TRUE(t::makeBuilder()->imageCentersToGeometry().geometries.empty());
}

// Type, attributes and position of every feature of the first layer, as GDAL
// reads the file back.
struct ReadFeature {
  // The coordinates are filled for points only and stay 0 for other types, with x as longitude and
  // y as latitude.
  OGRwkbGeometryType type;
  std::map<std::string, std::string> fields;
  double x = 0.0;
  double y = 0.0;
};

// Returns an empty list when the file does not open, has not exactly one layer or is read by
// another driver. Callers must assert the size before they index the result.
std::vector<ReadFeature> readGeoJson(const std::string& path) {
  GDALAllRegister();
  std::vector<ReadFeature> features;
  GDALDatasetUniquePtr dataset(
      GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, nullptr));
  if (!dataset || dataset->GetLayerCount() != 1) return features;
  if (std::string(dataset->GetDriverName()) != "GeoJSON") return features;
  for (const auto& feature : *dataset->GetLayer(0)) {
    ReadFeature read;
    const OGRGeometry* shape = feature->GetGeometryRef();
    // Flattening drops the flags for height and measure, so a point with a height still compares
    // equal to wkbPoint. A feature without geometry becomes wkbNone.
    read.type = shape ? wkbFlatten(shape->getGeometryType()) : wkbNone;
    if (read.type == wkbPoint) {
      read.x = shape->toPoint()->getX();
      read.y = shape->toPoint()->getY();
    }
    for (int i = 0; i < feature->GetFieldCount(); ++i) {
      // Unset and null fields are left out, so looking one up with at() throws instead of giving
      // an empty text.
      if (feature->IsFieldSetAndNotNull(i)) {
        read.fields[feature->GetFieldDefnRef(i)->GetNameRef()] = feature->GetFieldAsString(i);
      }
    }
    features.push_back(std::move(read));
  }
  return features;
}

TEST(BuilderReadouts, bothGeometryExportsOpenInOgrAsGeoJson) {
  // The folder must outlive the reads below, because it is temporary and holds both files.
  const velmora::sys::file::UniqueTemporaryDir folder;
  const std::string centresPath = folder.path().toStdString() + "/centres.geojson";
  const std::string capturesPath = folder.path().toStdString() + "/captures.geojson";
  const CentresScene scene;
  ASSERT_TRUE(geometryio::writeGeoJSON(centresPath, scene.builder->imageCentersToGeometry(), ""));
  DatasetReport report;
  report.captures = {capture(46.84, -91.99, {"a.tif", "b.tif"}), capture(46.85, -91.98, {"c.jpg"})};
  ASSERT_TRUE(geometryio::writeGeoJSON(capturesPath, datasetReportToGeometry(report), ""));

  const std::vector<ReadFeature> centres = readGeoJson(centresPath);
  ASSERT_EQ(centres.size(), 6u);
  EXPECT_EQ(centres[0].type, wkbLineString);
  EXPECT_EQ(centres[1].type, wkbPoint);
  EXPECT_EQ(centres[1].fields.at("type"), "center");
  EXPECT_EQ(centres[2].fields.at("type"), "nadir");
  EXPECT_EQ(centres[4].fields.at("id"), "3");
  EXPECT_EQ(std::stod(centres[4].fields.at("enabled")), 0.0);
  EXPECT_EQ(centres[4].fields.at("filenames"), "IMG_1.tif' IMG_2.tif");
  // The first capture looks straight down from 50 m inside the corner at 576600, 5188100, so its
  // nadir is at 576650, 5188150.
  const LatLng nadir =
      scene.builder->getResults().projectedCoordinates->metersToLatLng({576650.0, 5188150.0});
  EXPECT_NEAR(centres[2].x, nadir.lng, 1e-9);
  EXPECT_NEAR(centres[2].y, nadir.lat, 1e-9);

  const std::vector<ReadFeature> captures = readGeoJson(capturesPath);
  ASSERT_EQ(captures.size(), 3u);
  EXPECT_EQ(captures[0].type, wkbPoint);
  EXPECT_EQ(captures[0].fields.at("filenames"), "a.tif, b.tif");
  EXPECT_EQ(captures[1].fields.at("datetime"), "2021:05:04 10:11:12");
  EXPECT_EQ(captures[2].type, wkbLineString);
  EXPECT_NEAR(captures[0].x, -91.99, 1e-12);
}

TEST(BuilderReadouts, featureCountsOfTheEnabledNodes) {
  auto builder = t::makeBuilder();
  EXPECT_EQ(builder->getFeatureExtractionSummary().maxFeatures, 0u);
  // The disabled node has the largest count, 100, so counting it by mistake would change the
  // maximum and the median.
  for (const auto& [count, enabled] :
       {std::pair{7u, true}, std::pair{100u, false}, std::pair{3u, true}, std::pair{10u, true},
        std::pair{8u, true}}) {
    graph::NodePayload node;
    node.features.resize(count);
    node.enabled = enabled;
    builder->getResults().graph.addNode(node);
  }
  const FeatureExtractionSummary summary = builder->getFeatureExtractionSummary();
  EXPECT_EQ(summary.minFeatures, 3u);
  EXPECT_EQ(summary.maxFeatures, 10u);
  EXPECT_EQ(summary.medianFeatures, 8u);  // 3 7 8 10: the upper middle one
}

TEST(BuilderReadouts, rtkUsageOverTheEnabledCameras) {
  auto builder = t::makeBuilder();
  EXPECT_EQ(builder->getRtkUsage().usedRatio, 0.0f);
  CameraMap& cameras = builder->getResults().cameras;
  const auto add = [&cameras](std::uint64_t id, bool enabled, bool metadata,
                              std::optional<Eigen::Vector3d> accuracy) {
    t::CaptureSetup setup;
    setup.enabled = enabled;
    auto camera = t::makeCapture(setup);
    camera->setHasRtkMetadata(metadata);
    if (accuracy) camera->setRtkParameters(*accuracy);
    cameras.emplace(id, std::move(camera));
  };
  // The enabled cameras are 0 to 3. Two of them have accuracies, giving 2 / 4 = 0.5, and three
  // have metadata, giving 3 / 4 = 0.75. Camera 2 shows that metadata alone does not count as use,
  // and the large values of camera 4 must not appear anywhere.
  add(0, true, true, Eigen::Vector3d(0.01, 0.05, 0.1));
  add(1, true, true, Eigen::Vector3d(0.02, 0.04, 0.3));
  add(2, true, true, std::nullopt);
  add(3, true, false, std::nullopt);
  add(4, false, true, Eigen::Vector3d(9, 9, 9));
  const RtkUsage usage = builder->getRtkUsage();
  EXPECT_EQ(usage.usedRatio, 0.5f);
  EXPECT_EQ(usage.metadataRatio, 0.75f);
  // The median is taken per axis and is the upper one of two values: x and z come from camera 1, y
  // from camera 0.
  EXPECT_EQ(usage.medianAccuracyX, 0.02f);
  EXPECT_EQ(usage.medianAccuracyY, 0.05f);
  EXPECT_EQ(usage.medianAccuracyZ, 0.3f);

  // With all cameras disabled the ratios must be 0 and not the result of a division by zero.
  for (auto& [id, camera] : cameras) camera->setDisabled();
  const RtkUsage none = builder->getRtkUsage();
  EXPECT_EQ(none.usedRatio, 0.0f);
  EXPECT_EQ(none.metadataRatio, 0.0f);
  EXPECT_EQ(none.medianAccuracyZ, 0.0f);
}

}  // namespace
}  // namespace quarn::pipeline
