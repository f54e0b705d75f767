// The agriculture edition's multispectral journey through its real window,
// in process, on the journey programs' set-up (JourneyApplication.h).
//
// The user signs in, creates a project and chooses the folder of a
// five-band survey with the camera's panel capture beside its flight
// captures. The survey is rendered over fields of known reflectance
// (quarn::pipeline::testing::makeMultispectralSurvey). The summary counts
// every band file and says the panel was found; the run ends in a Float32
// reflectance orthomosaic of five bands. On the index page the user
// generates NDVI: the layer is shown with its legend, inside every field its
// mean is that of the orthomosaic's own red and NIR, and the fields' NDVI
// say each band was corrected by one factor. The journey works only the
// controls it finds shown; the files it checks are the layers' rasters.

#include <gtest/gtest.h>

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQuickItem>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "Meridane/pipeline/testing/MultispectralSurvey.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/Project.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "presentation/tests/InProcessApplication.h"
#include "presentation/tests/JourneyApplication.h"

namespace {

using desktop::testing::Journey;
using desktop::testing::waitUntil;
using presentation::testing::facade;
using presentation::testing::imagesInTheSummary;
using presentation::testing::journey;
using presentation::testing::namedText;
using presentation::testing::noticeTitle;
using presentation::testing::state;
namespace survey = quarn::pipeline::testing;

// Fields are measured off their edges, where the neighbours blend in.
constexpr double kFieldInsetM = 2.0;
// The NDVI layer's field means beside those of the orthomosaic's own bands
// (float32 pixels, float64 sums).
constexpr double kLayerTolerance = 1e-3;
// The sample's panel capture was lit otherwise than the rendered survey's
// sky sensor says, so the panel scales each band by a factor of its own;
// one factor a band, the same on every field, within this.
constexpr double kMostScaleSpread = 1.05;
constexpr int kPanelBands = 5;

// The rendered survey, with the sample's panel capture in a folder of its
// own (its files are named as the first rendered capture's), made on first
// use beside nothing of the samples.
struct Survey {
  QTemporaryDir folder;
  std::optional<survey::MultispectralSurvey> rendered;
  QString error;

  Survey() {
    try {
      survey::MultispectralSurveySetup setup;
      setup.folder = folder.path().toStdString();
      rendered = survey::makeMultispectralSurvey(setup);
    } catch (const std::exception& failure) {
      error = failure.what();
      return;
    }
    const QDir panel(folder.filePath(QStringLiteral("panel")));
    if (!QDir().mkpath(panel.path())) error = QStringLiteral("no panel folder");
    for (int band = 1; band <= kPanelBands && error.isEmpty(); ++band) {
      const QString name = QStringLiteral("IMG_0000_%1.tif").arg(band);
      if (!QFile::copy(QStringLiteral(QUARN_SHARED_DATA_DIR "/micasense-rededge-3/0000SET/000/") +
                           name,
                       panel.filePath(name))) {
        error = QStringLiteral("the panel capture is not copied");
      }
    }
  }

  int files() const {
    return rendered ? static_cast<int>(rendered->files().size()) + kPanelBands : 0;
  }
};

Survey& theSurvey() {
  static Survey instance;
  return instance;
}

const ImageLayerItem* selectedImageLayer() {
  return qobject_cast<const ImageLayerItem*>(facade()->currentProject()->selectedLayer());
}

// The run's orthomosaic, once the run has made it.
const ImageLayerItem*& orthomosaicLayer() {
  static const ImageLayerItem* layer = nullptr;
  return layer;
}

QString rasterOf(const ImageLayerItem& layer) {
  return QDir(presentation::testing::applicationFolders().dataFolder()).filePath(layer.fileName());
}

GDALDatasetUniquePtr openRaster(const ImageLayerItem& layer) {
  GDALAllRegister();
  return GDALDatasetUniquePtr(GDALDataset::Open(rasterOf(layer).toUtf8().constData(),
                                                GDAL_OF_RASTER | GDAL_OF_READONLY));
}

// The pixels of a raster inside an area.
struct PixelWindow {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The raster's pixels inside `area` (metres in `projection`); none when the
// area leaves the raster.
std::optional<PixelWindow> pixelsInside(GDALDataset& raster, const std::string& projection,
                                        const Eigen::AlignedBox2d& area) {
  OGRSpatialReference from;
  OGRSpatialReference to;
  if (from.SetFromUserInput(projection.c_str()) != OGRERR_NONE ||
      to.importFromWkt(raster.GetProjectionRef()) != OGRERR_NONE) {
    return std::nullopt;
  }
  from.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  to.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  const std::unique_ptr<OGRCoordinateTransformation> transform(
      OGRCreateCoordinateTransformation(&from, &to));
  double geo[6] = {};
  if (!transform || raster.GetGeoTransform(geo) != CE_None) return std::nullopt;
  double xs[2] = {area.min().x(), area.max().x()};
  double ys[2] = {area.max().y(), area.min().y()};
  if (!transform->Transform(2, xs, ys)) return std::nullopt;
  PixelWindow window;
  window.x = static_cast<int>(std::ceil((xs[0] - geo[0]) / geo[1]));
  window.y = static_cast<int>(std::ceil((ys[0] - geo[3]) / geo[5]));
  window.width = static_cast<int>(std::floor((xs[1] - geo[0]) / geo[1])) - window.x;
  window.height = static_cast<int>(std::floor((ys[1] - geo[3]) / geo[5])) - window.y;
  if (window.width <= 0 || window.height <= 0 || window.x < 0 || window.y < 0 ||
      window.x + window.width > raster.GetRasterXSize() ||
      window.y + window.height > raster.GetRasterYSize()) {
    return std::nullopt;
  }
  return window;
}

// Band `band` (from 1) of the raster in the window; NaN for no data.
std::vector<float> read(GDALDataset& raster, int band, const PixelWindow& window) {
  GDALRasterBand* values = raster.GetRasterBand(band);
  std::vector<float> read(static_cast<std::size_t>(window.width) * window.height);
  if (values == nullptr ||
      values->RasterIO(GF_Read, window.x, window.y, window.width, window.height, read.data(),
                       window.width, window.height, GDT_Float32, 0, 0) != CE_None) {
    return {};
  }
  int hasNoData = 0;
  const auto noData = static_cast<float>(values->GetNoDataValue(&hasNoData));
  for (float& value : read) {
    if (hasNoData && value == noData) value = std::nanf("");
  }
  return read;
}

// The mean of the finite values; NaN when fewer than half of them are.
double meanOfFinite(const std::vector<float>& values) {
  double sum = 0.0;
  std::size_t count = 0;
  for (const float value : values) {
    if (!std::isfinite(value)) continue;
    sum += value;
    ++count;
  }
  return count > 0 && count > values.size() / 2 ? sum / static_cast<double>(count) : std::nan("");
}

// In the orthomosaic's band order (the rig's cameras): blue, green, red,
// red edge, NIR.
constexpr int kRedBand = 3;
constexpr int kNirBand = 5;

// The mean NDVI of the orthomosaic's pixels inside `area`, from its red and
// NIR reflectance; pixels without reflectance in either band are left out.
double orthomosaicNdvi(GDALDataset& orthomosaic, const std::string& projection,
                       const Eigen::AlignedBox2d& area) {
  const std::optional<PixelWindow> window = pixelsInside(orthomosaic, projection, area);
  if (!window) return std::nan("");
  const std::vector<float> red = read(orthomosaic, kRedBand, *window);
  std::vector<float> ndvi = read(orthomosaic, kNirBand, *window);
  if (red.size() != ndvi.size() || red.empty()) return std::nan("");
  for (std::size_t i = 0; i < ndvi.size(); ++i) {
    const float nir = ndvi[i];
    ndvi[i] = red[i] > 0.0f && nir > 0.0f ? (nir - red[i]) / (nir + red[i]) : std::nanf("");
  }
  return meanOfFinite(ndvi);
}

double layerMean(GDALDataset& layer, const std::string& projection,
                 const Eigen::AlignedBox2d& area) {
  const std::optional<PixelWindow> window = pixelsInside(layer, projection, area);
  return window ? meanOfFinite(read(layer, 1, *window)) : std::nan("");
}

// How much more the correction scaled a field's red than its NIR, from the
// NDVI it gives the field: the same for every field when each band is
// corrected by one factor, as a panel corrects it.
double redToNirScale(const survey::MultispectralField& field, double ndvi) {
  return (1.0 - ndvi) / (1.0 + ndvi) * field.reflectance[3] / field.reflectance[2];
}

class MultispectralJourney : public presentation::testing::JourneyTest {};

// A new project's summary of the folder chosen for it, once its report is
// in and processing is offered.
void importTheFolder(Journey& j, const QString& folder) {
  ASSERT_NO_FATAL_FAILURE(presentation::testing::createAProject(j));
  ASSERT_NO_FATAL_FAILURE(presentation::testing::chooseInTheFileChooser(
      j, QStringLiteral("importFolderButton"), folder));
  ASSERT_TRUE(j.waitForNamed(QStringLiteral("importDetailsSidebar"))) << state().toStdString();
  ASSERT_TRUE(waitUntil(
      [&j] {
        QQuickItem* start = j.named(QStringLiteral("startProcessingButton"));
        return start != nullptr && start->isEnabled();
      },
      120000))
      << "notice \"" << noticeTitle().toStdString() << "\"";
}

TEST_F(MultispectralJourney, a1_signsIn) {
  ASSERT_TRUE(theSurvey().error.isEmpty()) << theSurvey().error.toStdString();
  presentation::testing::signIn(journey());
}

TEST_F(MultispectralJourney, a2_theSummaryCountsTheBandFilesAndFindsThePanel) {
  Journey& j = journey();
  ASSERT_NO_FATAL_FAILURE(importTheFolder(j, theSurvey().folder.path()));
  ASSERT_TRUE(j.waitForNamed(QStringLiteral("reflectanceTargets"), 10000))
      << "the summary says nothing of reflectance";
  j.step("summary");
  EXPECT_EQ(imagesInTheSummary(j), theSurvey().files());
  EXPECT_TRUE(namedText(j, QStringLiteral("imageFileStats")).contains(QStringLiteral("TIF")))
      << namedText(j, QStringLiteral("imageFileStats")).toStdString();
  EXPECT_TRUE(namedText(j, QStringLiteral("reflectanceTargets"))
                  .startsWith(QStringLiteral("Reflectance targets found!")))
      << namedText(j, QStringLiteral("reflectanceTargets")).toStdString();
}

TEST_F(MultispectralJourney, a3_theRunEndsInAReflectanceOrthomosaic) {
  Journey& j = journey();
  const int fallBacksBefore = presentation::testing::cpuFallBacksInTheLogs();
  ASSERT_NO_FATAL_FAILURE(presentation::testing::startTheRun(j));
  ASSERT_TRUE(j.waitForNamed(QStringLiteral("progressBar")))
      << state().toStdString() << ", notice \"" << noticeTitle().toStdString() << "\"";
  j.step("processing");
  ASSERT_NO_FATAL_FAILURE(presentation::testing::waitForTheRunToEnd(j, fallBacksBefore));
  EXPECT_EQ(noticeTitle(), QString());
  ASSERT_GE(facade()->currentProject()->numLayers(), 1) << state().toStdString();
  j.step("processed");

  const ImageLayerItem* orthomosaic = selectedImageLayer();
  ASSERT_NE(orthomosaic, nullptr);
  orthomosaicLayer() = orthomosaic;
  EXPECT_EQ(orthomosaic->imageLayerType(), application::ImageLayerType::ORTHOMOSAIC);
  EXPECT_TRUE(orthomosaic->reflectanceTargetsUsed());
  const GDALDatasetUniquePtr raster = openRaster(*orthomosaic);
  ASSERT_TRUE(raster) << rasterOf(*orthomosaic).toStdString();
  ASSERT_GE(raster->GetRasterCount(), 5);
  EXPECT_EQ(raster->GetRasterBand(1)->GetRasterDataType(), GDT_Float32);

  ASSERT_TRUE(j.clickNamed(QStringLiteral("layersButton")));
  ASSERT_TRUE(j.waitForNamed(QStringLiteral("layerList")));
  // A run from a scan makes the two maps; NDVI is the user's to generate.
  EXPECT_EQ(facade()->currentProject()->numLayers(), 2);
  EXPECT_TRUE(j.waitForText(QStringLiteral("Orthomosaic"), 3000));
  EXPECT_TRUE(j.waitForText(QStringLiteral("Surface Model"), 3000));
  j.step("layers");
  j.press(Qt::Key_Escape);
  ASSERT_TRUE(waitUntil([&j] { return j.named(QStringLiteral("layerList")) == nullptr; }, 3000));
}

TEST_F(MultispectralJourney, a4_theNdviLayerIsTheOrthomosaicsOnEveryField) {
  Journey& j = journey();
  ASSERT_NE(orthomosaicLayer(), nullptr);
  const int layers = facade()->currentProject()->numLayers();
  ASSERT_TRUE(j.clickNamed(QStringLiteral("indicesButton")));
  ASSERT_TRUE(j.waitForNamed(QStringLiteral("indexGeneratorPage"))) << state().toStdString();
  ASSERT_TRUE(j.waitForNamed(QStringLiteral("indexChoice_NDVI"), 5000));
  j.step("index-page");
  // Only NDVI is wanted: whatever comes checked is unchecked first.
  const auto checkedChoice = [&j] {
    return desktop::testing::findShown(j.root(), [](QQuickItem* item) {
      return item->objectName().startsWith(QStringLiteral("indexChoice_")) &&
             item->property("checked").toBool();
    });
  };
  for (int i = 0; i < 10 && checkedChoice() != nullptr; ++i) {
    QQuickItem* choice = checkedChoice();
    ASSERT_TRUE(desktop::testing::clickOn(choice));
    ASSERT_TRUE(waitUntil([choice] { return !choice->property("checked").toBool(); }, 3000));
  }
  ASSERT_TRUE(j.clickNamed(QStringLiteral("indexChoice_NDVI")));
  ASSERT_TRUE(waitUntil(
      [&j] { return j.named(QStringLiteral("indexChoice_NDVI"))->property("checked").toBool(); },
      3000));
  ASSERT_TRUE(j.clickNamed(QStringLiteral("generateIndicesButton")));
  ASSERT_TRUE(waitUntil(
      [layers] { return facade()->currentProject()->numLayers() == layers + 1; }, 120000))
      << state().toStdString() << ", notice \"" << noticeTitle().toStdString() << "\"";
  ASSERT_TRUE(waitUntil([] { return !facade()->progressBackend()->isVisible(); }));
  ASSERT_TRUE(waitUntil([] { return !facade()->busyStateController()->isBusy(); }));
  EXPECT_EQ(noticeTitle(), QString());
  ASSERT_TRUE(j.waitForNamed(QStringLiteral("colorMapLegend"), 5000)) << "no legend";
  EXPECT_EQ(namedText(j, QStringLiteral("colorMapLegendTitle")), QStringLiteral("NDVI"));
  j.step("ndvi-layer");

  const ImageLayerItem* ndvi = selectedImageLayer();
  ASSERT_NE(ndvi, nullptr);
  const GDALDatasetUniquePtr layer = openRaster(*ndvi);
  ASSERT_TRUE(layer) << rasterOf(*ndvi).toStdString();
  const GDALDatasetUniquePtr orthomosaic = openRaster(*orthomosaicLayer());
  ASSERT_TRUE(orthomosaic);
  const std::string& projection = theSurvey().rendered->projection;
  std::vector<double> scales;
  for (const survey::MultispectralField& field : theSurvey().rendered->fields) {
    SCOPED_TRACE(::testing::Message() << "field at " << field.area.min().transpose());
    const Eigen::AlignedBox2d inside(field.area.min() + Eigen::Vector2d::Constant(kFieldInsetM),
                                     field.area.max() - Eigen::Vector2d::Constant(kFieldInsetM));
    const double fromTheBands = orthomosaicNdvi(*orthomosaic, projection, inside);
    ASSERT_TRUE(std::isfinite(fromTheBands)) << "the orthomosaic does not cover the field";
    EXPECT_NEAR(layerMean(*layer, projection, inside), fromTheBands, kLayerTolerance);
    scales.push_back(redToNirScale(field, fromTheBands));
  }
  const auto [least, most] = std::minmax_element(scales.begin(), scales.end());
  EXPECT_LE(*most / *least, kMostScaleSpread) << "red to NIR scale " << *least << " to " << *most;
}

// The sample's panel capture and its one flight capture, which no feature
// joins: the run makes no map and its notice says why, in words the user can
// act on.
TEST_F(MultispectralJourney, a5_aSingleCaptureSaysWhyItMakesNoMap) {
  Journey& j = journey();
  QTemporaryDir single;
  const QDir sample(QStringLiteral(QUARN_SHARED_DATA_DIR "/micasense-rededge-3/0000SET/000"));
  for (const QString& name : sample.entryList({QStringLiteral("*.tif")}, QDir::Files)) {
    ASSERT_TRUE(QFile::copy(sample.filePath(name), QDir(single.path()).filePath(name)));
  }
  ASSERT_NO_FATAL_FAILURE(presentation::testing::backToTheStartPage(j));
  ASSERT_NO_FATAL_FAILURE(importTheFolder(j, single.path()));
  ASSERT_NO_FATAL_FAILURE(presentation::testing::startTheRun(j));
  ASSERT_TRUE(waitUntil([] { return noticeTitle() == QLatin1String("Failed to stitch images"); },
                        300000))
      << "notice \"" << noticeTitle().toStdString() << "\"";
  const QString message = facade()->notificationWindowBackend()->message();
  j.step("single-capture-failed");
  EXPECT_TRUE(message.contains(QStringLiteral("No two captures of these images could be joined")))
      << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("Add images of the same area")))
      << message.toStdString();
  ASSERT_TRUE(j.clickText(QStringLiteral("OK")));
  ASSERT_TRUE(waitUntil([] { return noticeTitle().isEmpty(); }, 5000));
  ASSERT_TRUE(waitUntil([] { return !facade()->currentProject()->isProcessing(); }, 60000));
}

TEST_F(MultispectralJourney, b1_closingTheWindowQuits) {
  presentation::testing::closeWindowUntilItQuits(journey());
}

}  // namespace

int main(int argc, char** argv) {
  return presentation::testing::runJourneyProgram(argc, argv, "multispectral", true);
}
