/*
 * Replaces the composer behind composeImage with compositionUnavailable and checks the error text
 * for four pairs of pixel type and ground model. refusalOf builds one request and turns its
 * outcome into a string, so a call that returns normally yields "composed" and fails the
 * comparison. The replacement has to be in place before the first refusalOf, and a scope guard
 * takes it back at the end of the test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Meridane/stitching/include/stitching/ImageComposition.h"
#include "Meridane/stitching/testing/SyntheticScene.h"

namespace {

namespace testing = quarn::stitching::testing;

// A valid request, so that composeImage reaches the typed composition of the cameras' pixel type.
std::string refusalOf(quarn::image::StorageType type, bool dsm) {
  testing::CameraSetup setup;
  quarn::stitching::CameraMap cameras = testing::makeCameras({setup});
  quarn::stitching::Settings settings;
  settings.orthomosaicPath = "/nonexistent/ortho.tif";
  settings.useDsmGroundModel = dsm;
  settings.tileSize = 256;
  const quarn::stitching::Box box{Eigen::Vector2d(-10.0, -10.0), Eigen::Vector2d(10.0, 10.0)};
  quarn::geocamera::GeolocatedCamera::Fields fields;
  fields.geometries.push_back(testing::pinholeGeometry(1000.0, 600, 800));
  fields.focalLength = 1000.0;
  fields.rows = 600;
  fields.cols = 800;
  fields.filenames = {"image.tif"};
  fields.bands = {testing::band(quarn::image::BandType::GRAY)};
  fields.storageType = type;
  // Id 0 gets a camera built from fields, because storageType is what selects the pixel type under
  // test. The new camera has no pose yet, hence setAdjustedValues right after it.
  cameras[0] = std::make_unique<quarn::geocamera::GeolocatedCamera>(
      std::move(fields), quarn::geocamera::GeoCameraThumbnail{}, 0);
  cameras[0]->setAdjustedValues(true, setup.position, setup.orientation);

  quarn::geocamera::RigManager rigs{quarn::cameradb::CameraXmlStrings{}};
  const quarn::surface::GroundMesh mesh = testing::levelMesh(box, 0.0);
  quarn::stitching::ImageCompositionRequest request(settings, cameras, mesh, rigs, box, 0.1,
                                                    "EPSG:32615");
  request.minElevationGsd = 0.2;
  request.dsmLoader = [](long, long, quarn::stitching::ElevationTile&) { return false; };
  try {
    // The returned status is dropped, as only an exception counts as a refusal. A
    // std::invalid_argument is a std::logic_error too, so a rejected request would come back as a
    // different text and fail the comparison.
    quarn::stitching::composeImage(request);
  } catch (const std::logic_error& error) {
    return error.what();
  }
  return "composed";
}

// The composer of a build without the composition, in place for the test's scope.
class WithoutTheComposition {
 public:
  WithoutTheComposition()
      : m_previous(
            quarn::stitching::replaceTypedComposer(&quarn::stitching::compositionUnavailable)) {}
  ~WithoutTheComposition() { quarn::stitching::replaceTypedComposer(m_previous); }
  // A copy would put the previous composer back twice, the first time while the original guard is
  // still in scope.
  WithoutTheComposition(const WithoutTheComposition&) = delete;
  WithoutTheComposition& operator=(const WithoutTheComposition&) = delete;

 private:
  quarn::stitching::TypedComposer m_previous;
};

TEST(CompositionUnavailable, everyTypedCompositionRefusesNamingItsPixelTypeAndGround) {
  const WithoutTheComposition withoutTheComposition;
  struct Case {
    quarn::image::StorageType type;
    bool dsm;
    std::string message;
  };
  const Case cases[] = {
      {quarn::image::StorageType::UINT8, true,
       "No composition of uint8 pixels on DsmGroundModel in this build"},
      {quarn::image::StorageType::UINT16, true,
       "No composition of uint16 pixels on DsmGroundModel in this build"},
      {quarn::image::StorageType::FLOAT32, false,
       "No composition of float32 pixels on MeshGroundModel in this build"},
      {quarn::image::StorageType::INT32, false,
       "No composition of int32 pixels on MeshGroundModel in this build"},
  };
  for (const Case& c : cases) EXPECT_EQ(refusalOf(c.type, c.dsm), c.message);
}

}  // namespace
