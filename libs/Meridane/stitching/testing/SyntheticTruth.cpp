/*
 * Renders distorted captures of a textured plane by casting each pixel's ray onto the ground and
 * sampling the texture there. openCvView turns a library camera into OpenCV's matrix, distortion
 * and pose; raysOf undistorts pixels into world rays; renderThrough maps their ground points to
 * texture coordinates, with the plane or the relief supplied as a function. A ray that misses the
 * plane travels as a NaN point, which callers test with allFinite. makeSyntheticTruth has a fixed
 * order: the cameras' footprints place the texture, and the texture must be placed before the
 * files are written and the captures rendered.
 */
#include "Meridane/stitching/testing/SyntheticTruth.h"

#include <ogr_spatialref.h>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>

#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/utils/testing/RunProgram.h"
#include "Meridane/stitching/testing/DatasetCaptures.h"
#include "Meridane/stitching/testing/GdalDrivers.h"
#include "Meridane/stitching/testing/ReliefSurvey.h"
#include "Meridane/stitching/testing/SyntheticScene.h"

namespace quarn::stitching::testing {

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Tight enough that the undistorted rays are exact to far below a texel.
const cv::TermCriteria kUndistortion(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 100, 1e-12);

cv::Matx33d worldToCamera(const OpenCvView& view) {
  cv::Matx33d rotation;
  cv::Rodrigues(view.rvec, rotation);
  return rotation;
}

Eigen::Vector3d centreOf(const OpenCvView& view) {
  // The view maps a world point X to R X + t, so the centre, which maps to zero, is -R^T t.
  // openCvView builds t the other way round, as -R C.
  const cv::Vec3d centre = -(worldToCamera(view).t() * view.tvec);
  return {centre[0], centre[1], centre[2]};
}

// The rays of `pixels` in world directions (not normalised).
std::vector<Eigen::Vector3d> raysOf(const OpenCvView& view,
                                    const std::vector<cv::Point2d>& pixels) {
  std::vector<cv::Point2d> normalised;
  // Without a new camera matrix the results are normalised coordinates, not pixels: with focal
  // 1000, centre column 400 and no distortion, column 500 becomes 0.1.
  cv::undistortPoints(pixels, normalised, view.cameraMatrix, view.distortion, cv::noArray(),
                      cv::noArray(), kUndistortion);
  // The transpose of a rotation is its inverse, so this turns camera directions into world
  // directions.
  const cv::Matx33d toWorld = worldToCamera(view).t();
  std::vector<Eigen::Vector3d> rays;
  rays.reserve(normalised.size());
  for (const cv::Point2d& point : normalised) {
    const cv::Vec3d ray = toWorld * cv::Vec3d(point.x, point.y, 1.0);
    rays.emplace_back(ray[0], ray[1], ray[2]);
  }
  return rays;
}

Eigen::Vector3d meetPlane(const Eigen::Vector3d& centre, const Eigen::Vector3d& ray,
                          double height) {
  // The ray need not have unit length, as its scale cancels out here. From z = 40 to height 0 with
  // ray (0.1, 0, -1), along is 40 and the point lies 4 to the east.
  const double along = (height - centre.z()) / ray.z();
  // A ray pointing away from the plane gives a negative value and a level one a division by zero;
  // writing the test as a negation also catches NaN.
  if (!(along > 0.0) || !std::isfinite(along)) return Eigen::Vector3d::Constant(kNan);
  return centre + along * ray;
}

// Bands 1 to 3 of an 8-bit raster as R, G, B.
cv::Mat readRgb(const std::string& path) {
  registerGdalDrivers();
  GDALDatasetUniquePtr dataset(GDALDataset::Open(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  if (!dataset || dataset->GetRasterCount() < 3) throw std::runtime_error("cannot read " + path);
  cv::Mat image(dataset->GetRasterYSize(), dataset->GetRasterXSize(), CV_8UC3);
  int bands[3] = {1, 2, 3};
  // The spacings of 3 bytes per pixel, image.step per row and 1 per band interleave the bands in
  // the order a CV_8UC3 matrix holds them.
  if (dataset->RasterIO(GF_Read, 0, 0, image.cols, image.rows, image.data, image.cols, image.rows,
                        GDT_Byte, 3, bands, 3, static_cast<GSpacing>(image.step), 1,
                        nullptr) != CE_None) {
    throw std::runtime_error("cannot read " + path);
  }
  return image;
}

// The plane as a DSM of gdal_create, one cell per four texels.
void writeFlatDsm(const PlaneTexture& texture, const std::string& projection,
                  const std::string& path) {
  const double side = texture.texel * texture.image.cols;
  // The corners given are the texture's own, so the DSM covers the same ground even where the
  // division by four drops a remainder: 1030 columns give 257 slightly wider cells. The upper left
  // corner comes first, then the lower right.
  const auto result = quarn::testing::runProgram(
      {"gdal_create", "-q", "-of", "GTiff", "-ot", "Float32", "-outsize",
       std::to_string(texture.image.cols / 4), std::to_string(texture.image.rows / 4), "-a_srs",
       projection, "-a_ullr", std::to_string(texture.origin.x()),
       std::to_string(texture.origin.y()), std::to_string(texture.origin.x() + side),
       std::to_string(texture.origin.y() - texture.texel * texture.image.rows), "-burn",
       std::to_string(texture.height), path});
  if (!result.succeeded()) throw std::runtime_error("gdal_create failed for " + path);
}

}  // namespace

std::string wktOf(const std::string& projection) {
  OGRSpatialReference reference;
  if (reference.SetFromUserInput(projection.c_str()) != OGRERR_NONE) {
    throw std::runtime_error("unknown projection " + projection);
  }
  // GDAL allocates this text, so it is copied into a string and then released with CPLFree.
  char* text = nullptr;
  reference.exportToWkt(&text);
  const std::string wkt = text;
  CPLFree(text);
  return wkt;
}

void writeTexture(const PlaneTexture& texture, const std::string& projection,
                  const std::string& path) {
  registerGdalDrivers();
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
  GDALDatasetUniquePtr dataset(
      driver->Create(path.c_str(), texture.image.cols, texture.image.rows, 3, GDT_Byte, nullptr));
  if (!dataset) throw std::runtime_error("cannot write " + path);
  // North-up transform: the negative last term makes rows run south. With origin (500, 800) and
  // texel 0.5, the corner of column 10, row 4 lies at (505, 798).
  double transform[6] = {texture.origin.x(), texture.texel, 0.0,
                         texture.origin.y(), 0.0,           -texture.texel};
  dataset->SetGeoTransform(transform);
  dataset->SetProjection(wktOf(projection).c_str());
  int bands[3] = {1, 2, 3};
  if (dataset->RasterIO(GF_Write, 0, 0, texture.image.cols, texture.image.rows, texture.image.data,
                        texture.image.cols, texture.image.rows, GDT_Byte, 3, bands, 3,
                        static_cast<GSpacing>(texture.image.step), 1, nullptr) != CE_None) {
    throw std::runtime_error("cannot write " + path);
  }
}

geocamera::RigGeometry distortedGeometry(double focal, long rows, long cols,
                                         const LensDistortion& lens) {
  geocamera::RigGeometry geometry = pinholeGeometry(focal, rows, cols);
  // The radial terms are indexed by the power of the radius, so k1 belongs at 2 and k2 at 4;
  // openCvView reads them back from the same places.
  geometry.lensParameters.radial[2] = lens.k1;
  geometry.lensParameters.radial[4] = lens.k2;
  geometry.lensParameters.tangential << lens.p1, lens.p2;
  return geometry;
}

Eigen::Quaterniond gimbalOrientation(double yawDeg, double pitchDeg, double rollDeg) {
  const Eigen::AngleAxisd roll(rollDeg * M_PI / 180.0, Eigen::Vector3d::UnitY());
  // A pitch of -90 becomes a tilt of 0 and -60 a tilt of 30. The roll is multiplied on the right,
  // so it turns about the image's own row direction after yaw and pitch are set; gimbalAngles
  // relies on this order.
  return Eigen::Quaterniond(downwardOrientation(yawDeg, 90.0 + pitchDeg).toRotationMatrix() *
                            roll.toRotationMatrix());
}

// Undoes gimbalOrientation one angle at a time. The roll turns about the image's y axis and leaves
// that axis in place, so the image top depends on yaw and tilt alone; removing those two leaves a
// pure roll. The yaw comes back between -180 and 180, so 270 returns as -90.
Eigen::Vector3d gimbalAngles(const Eigen::Quaterniond& orientation) {
  const Eigen::Matrix3d r = orientation.toRotationMatrix();
  // the image's top, -rows, points to the yaw and rises with the tilt from nadir
  const Eigen::Vector3d top = -r.col(1);
  const double yaw = std::atan2(top.x(), top.y());
  // Rounding can carry the component slightly past 1, where asin would return NaN.
  const double tilt = std::asin(std::clamp(top.z(), -1.0, 1.0));
  const Eigen::Matrix3d rest =
      (downwardOrientation(yaw * 180.0 / M_PI, tilt * 180.0 / M_PI).toRotationMatrix())
          .transpose() *
      r;
  // What remains is a rotation about y, whose first row is (cos, 0, sin) of the roll.
  const double roll = std::atan2(rest(0, 2), rest(0, 0));
  return Eigen::Vector3d(yaw, tilt - 0.5 * M_PI, roll) * 180.0 / M_PI;
}

OpenCvView openCvView(const geocamera::GeolocatedCamera& camera, std::size_t band) {
  if (band >= camera.getGeometries().size())
    throw std::invalid_argument("a camera without band camera " + std::to_string(band));
  const geocamera::RigGeometry& geometry = camera.getGeometries()[band];
  const auto& lens = geometry.lensParameters;
  // The view has room for one focal length, no skew and radial terms of powers 2, 4 and 6 only.
  // Anything else is refused, since dropping it silently would render a different lens.
  if (geometry.lensType != cameralens::CameraType::PERSPECTIVE || lens.radial[0] != 1.0 ||
      lens.radial[1] != 0.0 || lens.radial[3] != 0.0 || lens.radial[5] != 0.0 ||
      !lens.skew.isZero() || lens.aspectRatio != 1.0) {
    throw std::invalid_argument("a lens that OpenCV's Brown model cannot express");
  }
  OpenCvView view;
  view.cameraMatrix = cv::Matx33d(lens.focal, 0.0, lens.principalPoint.x(), 0.0, lens.focal,
                                  lens.principalPoint.y(), 0.0, 0.0, 1.0);
  // OpenCV's order puts the third radial term after the two tangential ones.
  view.distortion = {lens.radial[2], lens.radial[4], lens.tangential[0], lens.tangential[1],
                     lens.radial[6]};
  // the band looks along the capture's orientation turned back by its rotation in the rig, from
  // the capture's place less its offset in the rig
  const Eigen::Matrix3d toCamera =
      geometry.rigRelativeRotation * camera.adjustedOrientation().inverse().toRotationMatrix();
  const Eigen::Vector3d centre =
      camera.adjustedLocation() - camera.adjustedOrientation() * geometry.rigRelativeTranslation;
  cv::Matx33d rotation;
  // Copied by row and column because Eigen stores matrices by columns by default and cv::Matx by
  // rows; i = 5 is row 1, column 2.
  for (int i = 0; i < 9; ++i) rotation(i / 3, i % 3) = toCamera(i / 3, i % 3);
  cv::Rodrigues(rotation, view.rvec);
  const Eigen::Vector3d t = -toCamera * centre;
  view.tvec = cv::Vec3d(t.x(), t.y(), t.z());
  return view;
}

Eigen::Vector3d pixelOnPlane(const OpenCvView& view, const Eigen::Vector3d& centre,
                             const Eigen::Vector2d& pixel, double height) {
  return meetPlane(centre, raysOf(view, {cv::Point2d(pixel.x(), pixel.y())}).front(), height);
}

namespace {

// The camera's first band image of the texture where meet(centre, ray) puts each pixel's ray.
template <class Meet>
cv::Mat renderThrough(const geocamera::GeolocatedCamera& camera, const PlaneTexture& texture,
                      const Meet& meet) {
  const OpenCvView view = openCvView(camera);
  const auto& size = camera.getGeometries().front().dimensions;
  const int rows = static_cast<int>(size.numRows());
  const int cols = static_cast<int>(size.numCols());
  std::vector<cv::Point2d> pixels;
  pixels.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
  // Row by row, so that the ray of row r, column c is found at r * cols + c below. The image point
  // is (c, r) itself, with no half pixel added.
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) pixels.emplace_back(c, r);
  }
  const std::vector<Eigen::Vector3d> rays = raysOf(view, pixels);
  const Eigen::Vector3d centre = centreOf(view);
  // remap takes texel centres at whole coordinates; a miss lands far outside the texture.
  cv::Mat mapX(rows, cols, CV_32FC1);
  cv::Mat mapY(rows, cols, CV_32FC1);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const Eigen::Vector3d ground = meet(centre, rays[static_cast<std::size_t>(r) * cols + c]);
      const bool hit = ground.allFinite();
      // Texel 0 has its centre half a texel from the origin, hence the 0.5: with origin x 500 and
      // texel 0.5, ground x 505.25 gives 10.5 - 0.5 = 10, the centre of column 10. The y
      // difference is reversed because rows run south.
      mapX.at<float>(r, c) =
          hit ? static_cast<float>((ground.x() - texture.origin.x()) / texture.texel - 0.5) : -1e6f;
      mapY.at<float>(r, c) =
          hit ? static_cast<float>((texture.origin.y() - ground.y()) / texture.texel - 0.5) : -1e6f;
    }
  }
  cv::Mat capture;
  // The constant border makes pixels off the texture black; within a texel of its edge the
  // bilinear value blends with that black.
  cv::remap(texture.image, capture, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_CONSTANT,
            cv::Scalar::all(0));
  return capture;
}

}  // namespace

cv::Mat renderCapture(const geocamera::GeolocatedCamera& camera, const PlaneTexture& texture) {
  return renderThrough(camera, texture,
                       [&](const Eigen::Vector3d& centre, const Eigen::Vector3d& ray) {
                         return meetPlane(centre, ray, texture.height);
                       });
}

cv::Mat renderCapture(const geocamera::GeolocatedCamera& camera, const PlaneTexture& texture,
                      const ReliefGround& ground) {
  return renderThrough(camera, texture,
                       [&](const Eigen::Vector3d& centre, const Eigen::Vector3d& ray) {
                         return meetGround(ground, centre, ray, texture.height);
                       });
}

SyntheticTruth makeSyntheticTruth(const SyntheticTruthSetup& setup) {
  SyntheticTruth truth;
  truth.projection = kBrightonProjection;
  const coordinates::ProjectedCoordinates projection(truth.projection);
  const std::vector<BrightonPose> poses = brightonPoses(projection);
  double ground = 0.0;
  // GPS altitude less height above ground estimates the ground under each pose, 120 - 90 = 30 for
  // instance. The plane takes the mean, while each camera keeps its own GPS altitude.
  for (const BrightonPose& pose : poses) ground += pose.gpsAltitude - pose.relativeAltitude;
  truth.planeHeight = ground / static_cast<double>(poses.size());

  // Size and focal length shrink by the same factor, which keeps the field of view. At 0.25, 4000
  // x 2250 becomes 1000 x 563, the 562.5 rows being rounded up.
  const long rows = std::lround(kBrightonRows * setup.scale);
  const long cols = std::lround(kBrightonCols * setup.scale);
  const geocamera::RigGeometry geometry =
      distortedGeometry(kBrightonFocal * setup.scale, rows, cols, setup.lens);
  for (const BrightonPose& pose : poses) {
    const std::string stem = std::filesystem::path(pose.path).stem().string();
    const std::string file = setup.folder + "/" + stem + ".tif";
    auto camera = std::make_unique<geocamera::GeolocatedCamera>(brightonFields(file, geometry),
                                                                geocamera::GeoCameraThumbnail{}, 0);
    camera->setAdjustedValues(true, Eigen::Vector3d(pose.xy.x(), pose.xy.y(), pose.gpsAltitude),
                              gimbalOrientation(pose.yaw, pose.pitch, pose.roll));
    truth.capturePaths.push_back(file);
    // The size before insertion is the key, so keys run 0, 1, 2 and match the indices of
    // capturePaths, which the rendering loop below depends on.
    truth.cameras[truth.cameras.size()] = std::move(camera);
  }

  // The texture spreads over the box of the footprints' corners and a margin for the lens.
  Eigen::Vector2d low = Eigen::Vector2d::Constant(std::numeric_limits<double>::max());
  // Starting from an inverted box lets the first corner set both bounds.
  Eigen::Vector2d high = -low;
  for (const auto& [id, camera] : truth.cameras) {
    const OpenCvView view = openCvView(*camera);
    const std::vector<cv::Point2d> corners = {
        {0.0, 0.0}, {double(cols), 0.0}, {0.0, double(rows)}, {double(cols), double(rows)}};
    for (const Eigen::Vector3d& ray : raysOf(view, corners)) {
      const Eigen::Vector3d point = meetPlane(camera->adjustedLocation(), ray, truth.planeHeight);
      // A corner at or above the horizon has no ground point, and the box could not be bounded.
      if (!point.allFinite()) throw std::runtime_error("a brighton corner misses the plane");
      low = low.cwiseMin(point.head<2>());
      high = high.cwiseMax(point.head<2>());
    }
  }
  truth.texture.image = readRgb(sharedData("rasterio-testdata/tests/data/cogeo.tif"));
  // The longer side sets a square, widened by a fifth: a box of 200 x 150 gives 240, leaving 20 on
  // either side along x and 45 along y.
  const double side = (high - low).maxCoeff() * 1.2;
  const Eigen::Vector2d centre = (low + high) / 2.0;
  truth.texture.texel = side / truth.texture.image.cols;
  truth.texture.origin = Eigen::Vector2d(centre.x() - side / 2.0, centre.y() + side / 2.0);
  truth.texture.height = truth.planeHeight;
  truth.texturePath = setup.folder + "/texture.tif";
  writeTexture(truth.texture, truth.projection, truth.texturePath);
  truth.dsmPath = setup.folder + "/dsm.tif";
  writeFlatDsm(truth.texture, truth.projection, truth.dsmPath);

  for (const auto& [id, camera] : truth.cameras) {
    cv::Mat bgr;
    // The render is in R, G, B order but imwrite expects B, G, R; without the swap the files would
    // have red and blue exchanged.
    cv::cvtColor(renderCapture(*camera, truth.texture), bgr, cv::COLOR_RGB2BGR);
    if (!cv::imwrite(truth.capturePaths[id], bgr)) {
      throw std::runtime_error("cannot write " + truth.capturePaths[id]);
    }
  }
  return truth;
}

}  // namespace quarn::stitching::testing
