// The emergency-response edition's thermal journey through its real window,
// in process, on the journey programs' set-up (JourneyApplication.h).
//
// The user signs in, creates a project and chooses the folder of a survey of
// a DJI Zenmuse H20T, radiometric JPEGs as the camera writes them
// (quarn::pipeline::testing::makeThermalSurvey). The summary counts the 30
// images; the run ends in a one-band thermal orthomosaic and an elevation
// model, and the orthomosaic's covered ground is the area of its opaque
// pixels as GDAL reads them. The index page says why a one-band map offers
// no index. A second run of the same folder, cancelled, leaves no layer and
// no file behind. Then the single thermal images a user may drop: one image
// alone makes no map and the notice says what to add; images without a
// position are refused in the summary before anything runs. The journey
// works only the controls it finds shown; the files it checks are the
// layers' rasters.

#include <gtest/gtest.h>

#include <gdal_priv.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QQuickItem>
#include <QTemporaryDir>

#include <cmath>
#include <optional>
#include <vector>

#include "Meridane/pipeline/testing/ThermalSurvey.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/Project.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "presentation/tests/InProcessApplication.h"
#include "presentation/tests/JourneyApplication.h"

namespace {

using desktop::testing::Journey;
using desktop::testing::waitUntil;
using presentation::testing::dataFiles;
using presentation::testing::facade;
using presentation::testing::imagesInTheSummary;
using presentation::testing::journey;
using presentation::testing::namedText;
using presentation::testing::noticeTitle;
using presentation::testing::state;
namespace survey = quarn::pipeline::testing;

constexpr const char* kThermalSamples = QUARN_SHARED_DATA_DIR "/dji-thermal-rjpeg/images/";

// The rendered survey, made on first use in a folder of the journey's own.
struct Survey {
  QTemporaryDir folder;
  std::optional<survey::ThermalSurvey> rendered;
  QString error;

  Survey() {
    try {
      survey::ThermalSurveySetup setup;
      setup.templatePath = std::string(kThermalSamples) + "DJI_H20T.jpg";
      setup.fieldPath = QUARN_SHARED_DATA_DIR "/rasterio-testdata/tests/data/cogeo.tif";
      setup.folder = folder.path().toStdString();
      rendered = survey::makeThermalSurvey(setup);
      // The truth is the journey's, not the user's: only the captures are imported.
      if (!QFile::remove(QString::fromStdString(rendered->truthPath))) error = "the truth stays";
    } catch (const std::exception& failure) {
      error = failure.what();
    }
  }
};

Survey& theSurvey() {
  static Survey instance;
  return instance;
}

// Copies of the thermal samples named by `names` (paths under the samples'
// images folder) in a folder of their own, nothing written beside them.
class SampleFolder {
 public:
  explicit SampleFolder(const QStringList& names) {
    for (const QString& name : names) {
      const QString copy = QDir(m_folder.path()).filePath(QString(name).replace('/', '_'));
      m_copied = m_copied && QFile::copy(QLatin1String(kThermalSamples) + name, copy);
    }
  }
  bool copied() const { return m_copied; }
  QString path() const { return m_folder.path(); }

 private:
  QTemporaryDir m_folder;
  bool m_copied = true;
};

// The area of the raster's pixels whose alpha (its last band) is not 0, in
// square metres of its projection; NaN when it cannot be read.
double opaqueArea(const QString& path) {
  GDALAllRegister();
  const GDALDatasetUniquePtr raster(
      GDALDataset::Open(path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  double geo[6] = {};
  if (!raster || raster->GetRasterCount() < 2 || raster->GetGeoTransform(geo) != CE_None) {
    return std::nan("");
  }
  const int width = raster->GetRasterXSize();
  std::vector<unsigned char> row(static_cast<std::size_t>(width));
  long long opaque = 0;
  GDALRasterBand* alpha = raster->GetRasterBand(raster->GetRasterCount());
  for (int y = 0; y < raster->GetRasterYSize(); ++y) {
    if (alpha->RasterIO(GF_Read, 0, y, width, 1, row.data(), width, 1, GDT_Byte, 0, 0) != CE_None) {
      return std::nan("");
    }
    for (const unsigned char value : row) opaque += value != 0 ? 1 : 0;
  }
  return static_cast<double>(opaque) * std::abs(geo[1] * geo[5]);
}

class ThermalJourney : public presentation::testing::JourneyTest {};

// A new project's summary of the folder chosen for it, once its report is in.
void importTheFolder(Journey& j, const QString& folder) {
  ASSERT_NO_FATAL_FAILURE(presentation::testing::backToTheStartPage(j));
  ASSERT_NO_FATAL_FAILURE(presentation::testing::createAProject(j));
  ASSERT_NO_FATAL_FAILURE(presentation::testing::chooseInTheFileChooser(
      j, QStringLiteral("importFolderButton"), folder));
  ASSERT_TRUE(j.waitForNamed(QStringLiteral("importDetailsSidebar"))) << state().toStdString();
  // The scan's report is in: the summary counts the images, or says why none is used.
  ASSERT_TRUE(waitUntil(
      [&j] { return imagesInTheSummary(j) >= 0 || j.named(QStringLiteral("importErrorsTitle")); },
      120000))
      << "the scan did not end";
}

// "Start processing" once it is offered.
void startTheRunOnceOffered(Journey& j) {
  ASSERT_TRUE(waitUntil(
      [&j] {
        QQuickItem* start = j.named(QStringLiteral("startProcessingButton"));
        return start != nullptr && start->isEnabled();
      },
      30000))
      << "notice \"" << noticeTitle().toStdString() << "\"";
  ASSERT_NO_FATAL_FAILURE(presentation::testing::startTheRun(j));
}

TEST_F(ThermalJourney, a1_signsIn) {
  ASSERT_TRUE(theSurvey().error.isEmpty()) << theSurvey().error.toStdString();
  presentation::testing::signIn(journey());
}

TEST_F(ThermalJourney, a2_theSummaryCountsTheThermalImages) {
  Journey& j = journey();
  ASSERT_NO_FATAL_FAILURE(importTheFolder(j, theSurvey().folder.path()));
  j.step("summary");
  EXPECT_EQ(imagesInTheSummary(j), static_cast<int>(theSurvey().rendered->files.size()));
  EXPECT_TRUE(namedText(j, QStringLiteral("imageFileStats")).contains(QStringLiteral("JPEG")))
      << namedText(j, QStringLiteral("imageFileStats")).toStdString();
  EXPECT_EQ(j.named(QStringLiteral("importErrorsTitle")), nullptr) << "the flight is refused";
}

TEST_F(ThermalJourney, a3_theRunEndsInAThermalOrthomosaicOfItsCoveredGround) {
  Journey& j = journey();
  const int fallBacksBefore = presentation::testing::cpuFallBacksInTheLogs();
  ASSERT_NO_FATAL_FAILURE(startTheRunOnceOffered(j));
  ASSERT_NO_FATAL_FAILURE(presentation::testing::waitForTheRunToEnd(j, fallBacksBefore));
  EXPECT_EQ(noticeTitle(), QString());
  EXPECT_EQ(facade()->currentProject()->numLayers(), 2) << state().toStdString();
  j.step("processed");

  const auto* orthomosaic =
      qobject_cast<const ImageLayerItem*>(facade()->currentProject()->selectedLayer());
  ASSERT_NE(orthomosaic, nullptr);
  EXPECT_EQ(orthomosaic->imageLayerType(), application::ImageLayerType::ORTHOMOSAIC);
  const QString raster = QDir(presentation::testing::applicationFolders().dataFolder())
                             .filePath(orthomosaic->fileName());
  {
    GDALAllRegister();
    const GDALDatasetUniquePtr dataset(
        GDALDataset::Open(raster.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY));
    ASSERT_TRUE(dataset) << raster.toStdString();
    ASSERT_EQ(dataset->GetRasterCount(), 2);  // the thermal band and its alpha
    EXPECT_STREQ(dataset->GetRasterBand(1)->GetDescription(), "Thermal IR");
  }

  ASSERT_TRUE(j.clickNamed(QStringLiteral("layerSettingsButton")));
  ASSERT_TRUE(j.waitForNamed(QStringLiteral("infoTab"), 5000)) << state().toStdString();
  ASSERT_TRUE(j.clickNamed(QStringLiteral("infoTab")));
  ASSERT_TRUE(j.waitForNamed(QStringLiteral("layerStatisticsArea"), 10000));
  const double area = opaqueArea(raster);
  ASSERT_TRUE(std::isfinite(area)) << raster.toStdString();
  ASSERT_TRUE(waitUntil(
      [&] {
        return namedText(j, QStringLiteral("layerStatisticsArea")) ==
               QLocale().toString(area, 'f', 2) + QStringLiteral(" m²");
      },
      10000))
      << namedText(j, QStringLiteral("layerStatisticsArea")).toStdString() << ", GDAL " << area;
  j.step("statistics");
  ASSERT_NO_FATAL_FAILURE(presentation::testing::leaveTheMode(j));

  // Indices need two bands or more; the page says so instead of offering none.
  ASSERT_TRUE(j.clickNamed(QStringLiteral("indicesButton")));
  ASSERT_TRUE(j.waitForNamed(QStringLiteral("noIndexSourceNotice"), 5000)) << state().toStdString();
  j.step("no-index");
  ASSERT_NO_FATAL_FAILURE(presentation::testing::leaveTheMode(j));
}

TEST_F(ThermalJourney, a4_aCancelledRunLeavesNothingBehind) {
  Journey& j = journey();
  ASSERT_NO_FATAL_FAILURE(importTheFolder(j, theSurvey().folder.path()));
  const QStringList before = dataFiles();
  ASSERT_NO_FATAL_FAILURE(startTheRunOnceOffered(j));
  ASSERT_TRUE(j.clickNamed(QStringLiteral("cancelButton")));
  ASSERT_TRUE(waitUntil(
      [] { return noticeTitle() == QLatin1String("Confirm to cancel processing"); }, 10000))
      << "notice \"" << noticeTitle().toStdString() << "\"";
  j.step("cancel-question");
  ASSERT_TRUE(j.clickText(QStringLiteral("Yes")));
  ASSERT_TRUE(waitUntil([] { return !facade()->currentProject()->isProcessing(); }, 30000))
      << "the run did not stop";
  ASSERT_TRUE(waitUntil([] { return !facade()->progressBackend()->isVisible(); }));
  j.step("cancelled");
  EXPECT_EQ(noticeTitle(), QString());
  EXPECT_EQ(facade()->currentProject()->numLayers(), 0);
  EXPECT_EQ(dataFiles(), before);
}

TEST_F(ThermalJourney, a5_aSingleThermalImageSaysWhatToAdd) {
  Journey& j = journey();
  const SampleFolder single({QStringLiteral("DJI_H20T.jpg")});
  ASSERT_TRUE(single.copied());
  ASSERT_NO_FATAL_FAILURE(importTheFolder(j, single.path()));
  EXPECT_EQ(imagesInTheSummary(j), 1);
  ASSERT_NO_FATAL_FAILURE(startTheRunOnceOffered(j));
  ASSERT_TRUE(
      waitUntil([] { return noticeTitle() == QLatin1String("Failed to stitch images"); }, 120000))
      << "notice \"" << noticeTitle().toStdString() << "\"";
  const QString message = facade()->notificationWindowBackend()->message();
  j.step("single-image-failed");
  EXPECT_TRUE(message.contains(QStringLiteral("there is only one capture")))
      << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("Add images of the same area")))
      << message.toStdString();
  ASSERT_TRUE(j.clickText(QStringLiteral("No")));
  ASSERT_TRUE(waitUntil([] { return noticeTitle().isEmpty(); }, 5000));
  ASSERT_TRUE(waitUntil(
      [] {
        return facade()->currentProject() == nullptr || !facade()->currentProject()->isProcessing();
      },
      60000));
}

// Thermal images of four cameras whose positions were stripped.
TEST_F(ThermalJourney, a6_imagesWithoutPositionsAreRefusedInTheSummary) {
  Journey& j = journey();
  const SampleFolder stripped(
      {QStringLiteral("H20T/DJI_0001_R.JPG"), QStringLiteral("M30T/DJI_0001_R.JPG"),
       QStringLiteral("M3T/DJI_0001_R.JPG"), QStringLiteral("H30T/DJI_0001_R.JPG")});
  ASSERT_TRUE(stripped.copied());
  ASSERT_NO_FATAL_FAILURE(importTheFolder(j, stripped.path()));
  ASSERT_TRUE(j.waitForNamed(QStringLiteral("importErrorsTitle"), 10000)) << "no errors shown";
  EXPECT_TRUE(j.waitForText(QStringLiteral("No GPS information found in your images."), 5000));
  j.step("without-positions");
  QQuickItem* start = j.named(QStringLiteral("startProcessingButton"));
  ASSERT_NE(start, nullptr);
  EXPECT_FALSE(start->isEnabled());
}

TEST_F(ThermalJourney, b1_closingTheWindowQuits) {
  ASSERT_NO_FATAL_FAILURE(presentation::testing::backToTheStartPage(journey()));
  presentation::testing::closeWindowUntilItQuits(journey());
}

}  // namespace

int main(int argc, char** argv) {
  return presentation::testing::runJourneyProgram(argc, argv, "thermal", false);
}
