// map_from_images on the whole Brighton survey, checked with independent tools: gdalinfo for
// the files, the images' own GPS positions for the placement, the published point cloud's
// 1 m height grid for the elevation, and the published preview orthomosaic, registered with
// OpenCV, for the picture. One run serves every check: that of a copy installed by
// `cmake --install` into a folder of its own, started from yet another folder, into a folder
// that holds earlier rasters and is overwritten.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gdal.h>
#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogr_spatialref.h>
#include <nlohmann/json.hpp>
#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "Common/utils/testing/RunProgram.h"
#include "ProgramRun.h"
#include "Velmora/sys/UniqueTemporaryDir.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::apps {
namespace {

namespace fs = std::filesystem;

const std::string kSurvey = std::string(QUARN_SHARED_DATA_DIR) + "/brighton-beach-dji";
const std::string kHeightGrid =
    std::string(QUARN_TEST_DATA_DIR) + "/brighton-beach-dji/model-median-1m.tif";
// SetUp looks for this text in the run's output and skips the tests when it is there.
constexpr const char* kMeshRouteUnavailable = "on MeshGroundModel in this build";
// Exactly representable as a float, so pixels can be compared with it by equality after a cast.
constexpr double kElevationNoData = -10000.0;

struct Raster {
  int width = 0;
  int height = 0;
  // In order: west edge, pixel width, row rotation, north edge, column rotation, pixel height. The
  // height is negative in a north-up raster.
  std::array<double, 6> transform{};  // GDAL's pixel-to-map coefficients
  std::vector<float> values;          // row by row

  float at(int column, int row) const {
    // The casts come before the product, so a large raster's index is not computed in int. There
    // is no bounds check: callers stay within width and height or ask pixelOf first.
    return values[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(column)];
  }
  // The pixel holding the map position, or false outside the raster (north-up rasters only).
  bool pixelOf(double x, double y, int& column, int& row) const {
    // floor and not a plain cast, which rounds towards zero: a position 0.3 pixels west of the
    // edge gives -0.3, which a cast would turn into column 0 and floor turns into -1. Both outputs
    // are set even when the result is false.
    column = static_cast<int>(std::floor((x - transform[0]) / transform[1]));
    row = static_cast<int>(std::floor((y - transform[3]) / transform[5]));
    return column >= 0 && row >= 0 && column < width && row < height;
  }
};

using Dataset = std::unique_ptr<GDALDataset, void (*)(GDALDataset*)>;

// Null when GDAL cannot open the file, so callers test the result. The drivers must be registered
// first, which SetUpTestSuite does.
Dataset openReadOnly(const std::string& path) {
  return Dataset(GDALDataset::Open(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY),
                 [](GDALDataset* dataset) { GDALClose(dataset); });
}

// One band at `width` x `height` (GDAL averages or picks from the overviews), with the
// transform of that reduced grid.
Raster readBand(GDALDataset& dataset, int band, int width, int height,
                GDALRIOResampleAlg resampling = GRIORA_NearestNeighbour) {
  Raster raster;
  raster.width = width;
  raster.height = height;
  dataset.GetGeoTransform(raster.transform.data());
  // The corner stays where it is and only the pixel size grows: 1000 columns of 0.05 m read into
  // 250 make columns of 0.2 m. The rotation terms are not scaled, so this too is for north-up
  // rasters.
  raster.transform[1] *= static_cast<double>(dataset.GetRasterXSize()) / width;
  raster.transform[5] *= static_cast<double>(dataset.GetRasterYSize()) / height;
  raster.values.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  GDALRasterIOExtraArg extra;
  INIT_RASTERIO_EXTRA_ARG(extra);
  extra.eResampleAlg = resampling;
  // Whatever the band's type, GDAL converts to float here. The two zero spacings mean tightly
  // packed pixels and rows, the layout that Raster::at indexes.
  const CPLErr read = dataset.GetRasterBand(band)->RasterIO(
      GF_Read, 0, 0, dataset.GetRasterXSize(), dataset.GetRasterYSize(), raster.values.data(),
      width, height, GDT_Float32, 0, 0, &extra);
  // An EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
  // function that returns one.
  EXPECT_EQ(read, CE_None) << CPLGetLastErrorMsg();
  return raster;
}

// Takes a copy, as nth_element reorders it. An even count gives the upper of the two middle
// values: 1, 2, 3, 4 gives 3. No values give NaN, which fails a comparison with any limit.
double median(std::vector<double> values) {
  if (values.empty()) return std::numeric_limits<double>::quiet_NaN();
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// "(46) (50) (33.3855)" as GDAL gives EXIF's degrees, minutes and seconds.
double exifDegrees(const char* text, const char* reference) {
  double d = 0.0, m = 0.0, s = 0.0;
  EXPECT_EQ(std::sscanf(text, "(%lf) (%lf) (%lf)", &d, &m, &s), 3) << text;
  // The example above gives 46 + 50/60 + 33.3855/3600 = 46.842607 degrees. The tags carry no sign,
  // so the reference letter supplies it: south and west are negative.
  const double degrees = d + m / 60.0 + s / 3600.0;
  return reference[0] == 'S' || reference[0] == 'W' ? -degrees : degrees;
}

struct Position {
  std::string image;
  double x = 0.0;  // EPSG:32615, metres
  double y = 0.0;
};

// Every image's GPS position from its EXIF tags, read by GDAL, in UTM zone 15N.
std::vector<Position> gpsPositions() {
  OGRSpatialReference wgs84;
  OGRSpatialReference utm15;
  wgs84.importFromEPSG(4326);
  utm15.importFromEPSG(32615);
  // Puts longitude in x and latitude in y. By its own definition EPSG:4326 has latitude first, and
  // the positions filled in below would be read with their axes swapped.
  wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  utm15.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  const std::unique_ptr<OGRCoordinateTransformation> toUtm(
      OGRCreateCoordinateTransformation(&wgs84, &utm15));
  std::vector<Position> positions;
  for (const auto& entry : fs::directory_iterator(kSurvey + "/images")) {
    const Dataset image = openReadOnly(entry.path().string());
    if (!image) {
      // The image is missing from the result, so the caller's count of positions fails as well.
      ADD_FAILURE() << entry.path();
      continue;
    }
    Position position{entry.path().filename().string()};
    // x and y hold degrees until the transformation below replaces them in place with metres.
    position.x = exifDegrees(image->GetMetadataItem("EXIF_GPSLongitude"),
                             image->GetMetadataItem("EXIF_GPSLongitudeRef"));
    position.y = exifDegrees(image->GetMetadataItem("EXIF_GPSLatitude"),
                             image->GetMetadataItem("EXIF_GPSLatitudeRef"));
    EXPECT_TRUE(toUtm->Transform(1, &position.x, &position.y));
    positions.push_back(position);
  }
  return positions;
}

nlohmann::json gdalInfo(const std::string& path) {
  const quarn::testing::ProgramResult info =
      quarn::testing::runProgram({"gdalinfo", "-json", path}, true);
  EXPECT_TRUE(info.succeeded()) << path;
  return info.succeeded() ? nlohmann::json::parse(info.output) : nlohmann::json::object();
}

// Looks for the identifier as WKT 2 writes it. The base system and the units have identifiers of
// their own, but with other numbers, so a match means zone 15N itself.
bool inUtm15N(const nlohmann::json& info) {
  return info["coordinateSystem"]["wkt"].get<std::string>().find("ID[\"EPSG\",32615]") !=
         std::string::npos;
}

// Installs and runs the program once for the whole suite; the tests then only read what the run
// left. SetUpTestSuite asserts nothing itself: it stores the results, and SetUp judges them before
// each test.
class MapFromImagesEndToEnd : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Leaves `run` and `output` null, so nothing may use them before the skip at the top of SetUp.
    if (!velmora::sys::testing::sharedDataPresent()) return;
    GDALAllRegister();
    output = std::make_unique<velmora::sys::file::UniqueTemporaryDir>();
    const std::string folder = output->path().toStdString() + "/out";
    const std::string prefix = output->path().toStdString() + "/installed";
    const std::string elsewhere = output->path().toStdString() + "/elsewhere";
    fs::create_directories(folder);
    fs::create_directories(elsewhere);
    installed = quarn::testing::runProgram({"cmake", "--install", QUARN_BUILD_DIR, "--strip",
                                            "--component", "map_from_images", "--prefix", prefix})
                    .succeeded();
    // Earlier rasters, which the run replaces only because it is told to.
    std::ofstream(folder + "/orthomosaic.tif") << "earlier";
    // Each stream is a temporary, closed at the end of its statement, so both files are complete
    // before the program starts.
    std::ofstream(folder + "/elevation.tif") << "earlier";
    Launch launch;
    launch.program = prefix + "/bin/map_from_images";
    launch.workingFolder = elsewhere;
    run = std::make_unique<RunResult>(runMapFromImages({kSurvey, folder, "--overwrite"}, launch));
    // Taken before any test opens the rasters, since GDAL can leave .aux.xml files beside a raster
    // it reads, and those would look like leftovers of the run.
    contentAfterRun = folderContent(folder);
  }

  static void TearDownTestSuite() {
    run.reset();
    output.reset();
  }

  void SetUp() override {
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    // Comes before the status check, so a build that cannot do the standard run skips the tests
    // and does not fail them.
    if (run->output.find(kMeshRouteUnavailable) != std::string::npos) {
      GTEST_SKIP() << "this build cannot compose on the ground mesh, which the standard run "
                      "needs";
    }
    // Checked ahead of the status, so a failed installation is reported as such and not as a
    // program that did not start.
    ASSERT_TRUE(installed) << "cmake --install failed";
    // Only 0 will do: status 3, rasters written without some of the images, fails here too.
    ASSERT_EQ(run->status, 0) << run->output;
  }

  static std::string orthomosaicPath() {
    return output->path().toStdString() + "/out/orthomosaic.tif";
  }
  static std::string elevationPath() { return output->path().toStdString() + "/out/elevation.tif"; }

  static std::unique_ptr<velmora::sys::file::UniqueTemporaryDir> output;
  static std::unique_ptr<RunResult> run;
  static std::vector<std::string> contentAfterRun;
  static bool installed;
};

std::unique_ptr<velmora::sys::file::UniqueTemporaryDir> MapFromImagesEndToEnd::output;
std::unique_ptr<RunResult> MapFromImagesEndToEnd::run;
std::vector<std::string> MapFromImagesEndToEnd::contentAfterRun;
bool MapFromImagesEndToEnd::installed = false;

TEST_F(MapFromImagesEndToEnd, theRunReportsItsStagesAndLeavesOnlyItsTwoRasters) {
  // An exact comparison, order included, so a staged file left in the folder would show up as an
  // extra entry.
  EXPECT_EQ(contentAfterRun, (std::vector<std::string>{"elevation.tif", "orthomosaic.tif"}));
  // One line per stage with its seconds, then the peak resident size.
  const std::string& text = run->output;
  for (const char* stage :
       {"scan", "BUILD_GRAPH", "BUNDLE_ADJUSTMENT", "STITCH", "overviews", "total"}) {
    // The line break, the indent and the space after the name tie the match to a whole stage line,
    // not to the same word inside a message.
    const std::size_t at = text.find(std::string("\n  ") + stage + " ");
    ASSERT_NE(at, std::string::npos) << stage << "\n" << text;
    // `at` is the line break before the stage line, so the line starts one further on and ends
    // before the next break.
    const std::string line = text.substr(at + 1, text.find('\n', at + 1) - at - 1);
    // Skips the indent of 2 and the name, then the padding: in "  scan   1.2 s" the search starts
    // at 6 and finds the number at 9. stod stops at the space before the unit.
    EXPECT_GE(std::stod(line.substr(line.find_first_not_of(' ', 2 + std::strlen(stage)))), 0.0)
        << line;
    EXPECT_EQ(line.substr(line.size() - 2), " s") << line;
  }
  const std::size_t peak = text.find("\npeak RSS ");
  ASSERT_NE(peak, std::string::npos) << text;
  // 10 is the length of the text searched for above, its line break included.
  EXPECT_GT(std::stod(text.substr(peak + 10)), 0.0);
}

// Brighton's images would make an orthomosaic of more than the default 50 megapixels.
TEST_F(MapFromImagesEndToEnd, theSizeCapSaysItCoarsensTheMapAndHowToLiftIt) {
  const std::string& text = run->output;
  const std::size_t at = text.find("WARNING: Limiting ortho size to 50Mpx: ");
  ASSERT_NE(at, std::string::npos) << text;
  // Searching from `at` makes the advice count only when it follows the warning.
  EXPECT_NE(text.find("raise [stitching] max_size_mpx", at), std::string::npos) << text;
}

TEST_F(MapFromImagesEndToEnd, gdalReadsAnRgbaOrthomosaicAndAFloatElevationInUtm15NWithOverviews) {
  const nlohmann::json ortho = gdalInfo(orthomosaicPath());
  // Stops the test here when the count is wrong, as the checks below index band 3, the fourth.
  ASSERT_EQ(ortho["bands"].size(), 4u);
  for (const auto& band : ortho["bands"]) EXPECT_EQ(band["type"], "Byte");
  EXPECT_EQ(ortho["bands"][3]["colorInterpretation"], "Alpha");
  EXPECT_TRUE(inUtm15N(ortho));
  EXPECT_FALSE(ortho["bands"][0]["overviews"].empty());

  const nlohmann::json elevation = gdalInfo(elevationPath());
  ASSERT_EQ(elevation["bands"].size(), 1u);
  EXPECT_EQ(elevation["bands"][0]["type"], "Float32");
  EXPECT_EQ(elevation["bands"][0]["noDataValue"], kElevationNoData);
  EXPECT_TRUE(inUtm15N(elevation));
  EXPECT_FALSE(elevation["bands"][0]["overviews"].empty());
  // Limits the shorter side only: 1000 x 1400 pixels would pass.
  EXPECT_LE(std::min(elevation["size"][0].get<int>(), elevation["size"][1].get<int>()), 1000);
}

TEST_F(MapFromImagesEndToEnd, everyImagesGpsPositionIsMappedAndTheMapStaysNearThem) {
  const Dataset ortho = openReadOnly(orthomosaicPath());
  ASSERT_TRUE(ortho);
  std::array<double, 6> transform{};
  ortho->GetGeoTransform(transform.data());
  const std::vector<Position> positions = gpsPositions();
  ASSERT_EQ(positions.size(), 18u);
  // The bounds start inside out, so the first position sets all four. `west` has to be declared
  // first, as the others are initialized from it.
  double west = std::numeric_limits<double>::max(), east = -west, south = west, north = -west;
  for (const Position& position : positions) {
    SCOPED_TRACE(position.image);
    west = std::min(west, position.x);
    east = std::max(east, position.x);
    south = std::min(south, position.y);
    north = std::max(north, position.y);
    const int column = static_cast<int>(std::floor((position.x - transform[0]) / transform[1]));
    const int row = static_cast<int>(std::floor((position.y - transform[3]) / transform[5]));
    // An ASSERT, because the read below needs a pixel inside the raster.
    ASSERT_TRUE(column >= 0 && row >= 0 && column < ortho->GetRasterXSize() &&
                row < ortho->GetRasterYSize());
    unsigned char alpha = 0;
    // Reads this one pixel at full resolution, without loading the band.
    ASSERT_EQ(ortho->GetRasterBand(4)->RasterIO(GF_Read, column, row, 1, 1, &alpha, 1, 1, GDT_Byte,
                                                0, 0, nullptr),
              CE_None);
    EXPECT_GT(alpha, 127);
  }

  // The covered pixels, on a grid of about 20 cm.
  const double reduction = std::max(1.0, 0.2 / transform[1]);
  // With pixels of 0.05 m the reduction is 4 and each side is read at a quarter of its size.
  // Pixels coarser than 0.2 m give a ratio below 1, which the maximum lifts to 1, so the map is
  // never enlarged.
  const Raster alpha = readBand(*ortho, 4, static_cast<int>(ortho->GetRasterXSize() / reduction),
                                static_cast<int>(ortho->GetRasterYSize() / reduction));
  // The images also show ground beyond the positions they were taken from, so the map may reach
  // this many metres past the box around them.
  constexpr double kMarginM = 45.0;
  std::size_t covered = 0;
  for (int row = 0; row < alpha.height; ++row) {
    for (int column = 0; column < alpha.width; ++column) {
      if (alpha.at(column, row) <= 127.0f) continue;
      ++covered;
      // The half moves from the pixel's corner to its centre.
      const double x = alpha.transform[0] + (column + 0.5) * alpha.transform[1];
      const double y = alpha.transform[3] + (row + 0.5) * alpha.transform[5];
      if (x < west - kMarginM || x > east + kMarginM || y < south - kMarginM ||
          y > north + kMarginM) {
        ADD_FAILURE() << "covered at " << x << ", " << y;
        // One report is enough: a misplaced map would otherwise add a failure for each covered
        // pixel.
        return;
      }
    }
  }
  // Without this, a fully transparent map would pass the loop above.
  EXPECT_GT(covered, 0u);
}

TEST_F(MapFromImagesEndToEnd, theElevationFollowsThePointCloudsHeightGrid) {
  const Dataset elevationFile = openReadOnly(elevationPath());
  const Dataset gridFile = openReadOnly(kHeightGrid);
  ASSERT_TRUE(elevationFile && gridFile);
  const Raster elevation =
      readBand(*elevationFile, 1, elevationFile->GetRasterXSize(), elevationFile->GetRasterYSize());
  const Raster grid =
      readBand(*gridFile, 1, gridFile->GetRasterXSize(), gridFile->GetRasterYSize());

  std::size_t valid = 0;
  for (const float height : elevation.values) {
    if (height == static_cast<float>(kElevationNoData)) continue;
    ++valid;
    // Written as a negated range so that NaN, for which both comparisons are false, fails as well.
    if (!(height >= 150.0f && height <= 175.0f)) {
      ADD_FAILURE() << "height " << height;
      break;
    }
  }
  // A raster of nothing but no-data would get through the loop unchecked.
  EXPECT_GT(valid, 0u);

  std::vector<double> differences;
  for (int row = 0; row < grid.height; ++row) {
    for (int column = 0; column < grid.width; ++column) {
      const float reference = grid.at(column, row);
      // Cells without a finite height have nothing to compare with.
      if (!std::isfinite(reference)) continue;
      int c = 0, r = 0;
      // The centre of the 1 m cell is looked up directly in the elevation raster. No coordinates
      // are converted, so both files have to be in the same map system.
      const double x = grid.transform[0] + (column + 0.5) * grid.transform[1];
      const double y = grid.transform[3] + (row + 0.5) * grid.transform[5];
      if (!elevation.pixelOf(x, y, c, r)) continue;
      const float height = elevation.at(c, r);
      if (height == static_cast<float>(kElevationNoData)) continue;
      differences.push_back(static_cast<double>(height) - reference);
    }
  }
  // The grid holds 4,320 cells with points.
  ASSERT_GT(differences.size(), 2000u);
  const double offset = median(differences);  // the GPS-only georeference's vertical shift
  EXPECT_LE(std::abs(offset), 3.0);
  std::vector<double> residuals;
  // Removes the common shift, so that the shape of the ground is judged apart from its level:
  // differences of 1.8, 2.0 and 2.5 m have the offset 2.0 and leave 0.2, 0.0 and 0.5, whose median
  // is 0.2. Medians keep a few cells with large errors from deciding the result.
  for (const double difference : differences) residuals.push_back(std::abs(difference - offset));
  EXPECT_LE(median(residuals), 1.5) << "offset " << offset;
}

TEST_F(MapFromImagesEndToEnd, theOrthomosaicRegistersToThePublishedPreviewByASimilarity) {
  const cv::Mat preview = cv::imread(kSurvey + "/preview_orthomosaic.jpg", cv::IMREAD_GRAYSCALE);
  ASSERT_FALSE(preview.empty());
  const Dataset ortho = openReadOnly(orthomosaicPath());
  ASSERT_TRUE(ortho);
  // A copy about as large as the preview, grey where covered.
  const double reduction = std::max(
      1.0, static_cast<double>(std::max(ortho->GetRasterXSize(), ortho->GetRasterYSize())) /
               std::max(preview.cols, preview.rows));
  // One reduction serves both sides, so the proportions hold to within a pixel: 8000 x 6000 beside
  // a preview of 2000 x 1500 is read at 2000 x 1500.
  const int width = static_cast<int>(ortho->GetRasterXSize() / reduction);
  const int height = static_cast<int>(ortho->GetRasterYSize() / reduction);
  std::array<Raster, 4> bands;
  for (int band = 1; band <= 4; ++band) {
    // GDAL counts bands from 1, the array from 0. Averaging smooths the reduced picture, where
    // picking single pixels would add noise that the feature detector could take for detail.
    bands[static_cast<std::size_t>(band - 1)] =
        readBand(*ortho, band, width, height, GRIORA_Average);
  }
  cv::Mat grey(height, width, CV_8U);
  cv::Mat covered(height, width, CV_8U);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      // The usual weights for red, green and blue, the same as OpenCV's own grey conversion, so
      // both pictures have comparable brightness.
      const double luma = 0.299 * bands[0].at(column, row) + 0.587 * bands[1].at(column, row) +
                          0.114 * bands[2].at(column, row);
      grey.at<unsigned char>(row, column) = cv::saturate_cast<unsigned char>(luma);
      // The alpha is an average too: a pixel half over the edge of the map has about 127 and is
      // left out, and only practically full cover counts.
      covered.at<unsigned char>(row, column) = bands[3].at(column, row) > 254.0f ? 255 : 0;
    }
  }
  // Three passes with the default 3 x 3 kernel take three pixels off the edge of the covered area.
  cv::erode(covered, covered, cv::Mat(), cv::Point(-1, -1), 3);  // no features on the border

  const cv::Ptr<cv::AKAZE> akaze = cv::AKAZE::create();
  std::vector<cv::KeyPoint> oursKeys, previewKeys;
  cv::Mat oursDescriptors, previewDescriptors;
  // `covered` is the mask: keypoints are kept only where it is not zero.
  akaze->detectAndCompute(grey, covered, oursKeys, oursDescriptors);
  akaze->detectAndCompute(preview, cv::noArray(), previewKeys, previewDescriptors);
  std::vector<std::vector<cv::DMatch>> candidates;
  // AKAZE's default descriptors are binary, hence the Hamming distance. The two nearest preview
  // descriptors are fetched for each of ours, for the ratio test below.
  cv::BFMatcher(cv::NORM_HAMMING).knnMatch(oursDescriptors, previewDescriptors, candidates, 2);
  std::vector<cv::Point2f> from, to;
  for (const auto& pair : candidates) {
    // Keeps a match only when it is clearly better than the runner-up: against a second distance
    // of 60 the best must be below 48, so 40 stays and 50 goes. Repeating texture gives many near
    // ties.
    if (pair.size() < 2 || pair[0].distance >= 0.8f * pair[1].distance) continue;
    // `from` and `to` grow together, so equal indices are one match. Query indices belong to our
    // picture and train indices to the preview, following the order of the arguments to knnMatch.
    from.push_back(oursKeys[static_cast<std::size_t>(pair[0].queryIdx)].pt);
    to.push_back(previewKeys[static_cast<std::size_t>(pair[0].trainIdx)].pt);
  }
  ASSERT_GE(from.size(), 20u);
  std::vector<unsigned char> inlier;
  // A match counts as an inlier when it lands within 3 preview pixels. `inlier` receives one flag
  // per match, in the order of `from`.
  cv::Mat homography = cv::findHomography(from, to, cv::RANSAC, 3.0, inlier, 5000, 0.999);
  ASSERT_FALSE(homography.empty());
  // A homography is defined only up to scale. Fixing the last element at 1 gives the two terms
  // checked next a definite size.
  homography /= homography.at<double>(2, 2);
  // These two terms make the scale vary across the picture. At zero the mapping would be affine
  // and keep parallel lines parallel.
  EXPECT_LT(std::abs(homography.at<double>(2, 0)), 1e-3) << homography;
  EXPECT_LT(std::abs(homography.at<double>(2, 1)), 1e-3) << homography;

  std::vector<cv::Point2f> mapped;
  cv::perspectiveTransform(from, mapped, homography);
  double squares = 0.0;
  std::size_t inliers = 0;
  for (std::size_t i = 0; i < from.size(); ++i) {
    // Wrong matches that RANSAC set aside would swamp the error, so they are not counted.
    if (!inlier[i]) continue;
    ++inliers;
    const cv::Point2f error = mapped[i] - to[i];
    squares += static_cast<double>(error.dot(error));
  }
  // Also keeps the division below from being by zero.
  ASSERT_GE(inliers, 20u) << "of " << from.size() << " matches";
  // The root mean square error in preview pixels. It asks more than the inlier limit does: matches
  // that were all 2.5 pixels off would be inliers and still fail here.
  EXPECT_LT(std::sqrt(squares / static_cast<double>(inliers)), 2.0)
      << inliers << " inliers of " << from.size();
}

}  // namespace
}  // namespace quarn::apps
