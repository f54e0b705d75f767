// Locating a missing thermal calibration file: only a file that reads as one
// is copied beside the camera's images, never over one already there and
// never leaving a partial copy; the warning then shows it as found, and a
// real scan of retagged bands then finds the file.

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <Eigen/Core>

#include <memory>
#include <string>
#include <vector>

#include "Common/utils/Config.h"
#include "Meridane/pipeline/testing/RecordingComponents.h"
#include "Velmora/ioimage/metadata/ExifView.h"
#include "Velmora/sys/testing/SharedData.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/import/ScanImagesBackend.h"
#include "domain/import/tests/ScanTestSupport.h"
#include "testing/QtPrinters.h"

namespace {

using quarn::pipeline::DatasetReport;

// The fixture puts this serial into its capture and its list of missing files, and
// `writeCalibrationFile` tags the file with it by default, so a test gets a mismatch by passing
// another string.
const std::string kSerial = "AW-0042";

// A calibration file of one camera as the radiometry library reads it: eight
// float planes, the odd ones a header row (offset, rate, factor, block width
// and height in hundreds, the format marker last) over two 4 x 3 blocks.
void writeCalibrationFile(const QString& path, const std::string& serial = kSerial) {
  // Two blocks of 4 columns and two further columns make 10; 3 block rows under the header row
  // make 4, so each plane holds 40 values.
  constexpr int kCols = 2 * 4 + 2;
  constexpr int kRows = 3 + 1;
  // The drivers must be registered before the lookup by name, which otherwise yields null.
  GDALAllRegister();
  {
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    // The inner scope closes the dataset, which flushes the TIFF to disk before the metadata code
    // below opens the same path.
    GDALDatasetUniquePtr dataset(
        driver->Create(path.toStdString().c_str(), kCols, kRows, 8, GDT_Float32, nullptr));
    // A fatal assertion here returns from this helper only; the calling test carries on with the
    // failure recorded.
    ASSERT_TRUE(dataset);
    for (int plane = 0; plane < 8; ++plane) {
      std::vector<float> values(kCols * kRows, 0.5F);
      if (plane % 2 == 1) {
        // The block size is given in hundreds, so 0.04 and 0.03 stand for 4 x 3. The five values
        // fill the start of row 0 and the marker its last column, index 9; everything else stays
        // 0.5.
        const float header[] = {0.01F, 0.5F, 0.25F, 0.04F, 0.03F};
        std::copy(std::begin(header), std::end(header), values.begin());
        values[kCols - 1] = 1.42F;
      }
      // GDAL counts bands from 1, so planes 1, 3, 5 and 7, which carry the header, become bands 2,
      // 4, 6 and 8.
      ASSERT_EQ(dataset->GetRasterBand(plane + 1)->RasterIO(
                    GF_Write, 0, 0, kCols, kRows, values.data(), kCols, kRows, GDT_Float32, 0, 0),
                CE_None);
    }
  }
  velmora::ioimage::metadata::ExifView exif(path.toStdString());
  exif.set<std::string>("Exif.Photo.BodySerialNumber", serial);
  exif.write(path.toStdString());
}

// Runs the backend on fake pipeline components, so the dataset report is whatever a test puts into
// `fakes.builder`, and no image is read. Each test starts with one camera whose calibration file
// is reported missing and an empty image folder.
class ThermalCalibrationCopy : public ::testing::Test {
 protected:
  // The edition the test runs as; its capabilities are handed to the scan.
  void installEdition(bool quillon) { m_capabilities = import::testing::installEdition(quillon); }
  edition::Capabilities m_capabilities;
  void SetUp() override {
    // Has to come before the backend is built, since it fills the capabilities passed to it.
    installEdition(false);
    ASSERT_TRUE(images.isValid() && chosen.isValid());
    DatasetReport report;
    DatasetReport::CaptureEvent capture;
    // The image itself is never created. Its path only makes `images` the camera's folder, so
    // whatever `imageFolder` lists later was put there by the call under test.
    capture.filePaths = {images.filePath("IMG_0001_1.tif").toStdString()};
    capture.cameras.resize(1);
    capture.cameras[0].description.serialNumber = kSerial;
    report.captures = {capture};
    report.radiometry.correctionPossible = true;
    report.radiometry.missingThermalFileSerials = {kSerial};
    backend = std::make_unique<ScanImagesBackend>(
        m_capabilities, edition::noIdentity(), map.service, map.settings, bar, noticeService,
        usageEvents,
        std::make_unique<quarn::pipeline::Pipeline>(quarn::pipeline::Settings(),
                                                    quarn::config::Config(), std::string(),
                                                    fakes.components()),
        nullptr, nullptr, false);
    // The report is set before the update, which carries it into the processing settings and the
    // warnings model checked next.
    fakes.builder->report = report;
    backend->updateDatasetReport();
    ASSERT_TRUE(backend->processingSettings()->enableRadiometry());
    // The tests read row 0 without looking for it, so exactly one warning is a precondition.
    ASSERT_EQ(backend->warningsModel()->rowCount(), 1);
  }
  // The edition is held process-wide, so the emergency-response one is put back for later tests.
  // GoogleTest calls this even when an assertion in `SetUp` fails.
  void TearDown() override { installEdition(true); }

  // The value is the camera's serial while its file is missing and empty once it has been found.
  QVariant warningExtraData() const {
    return backend->warningsModel()->data(backend->warningsModel()->index(0), 260);
  }
  // Lists files under whatever name, so a partial copy with a temporary name would show up too,
  // unless hidden.
  QStringList imageFolder() const { return QDir(images.path()).entryList(QDir::Files); }

  // The bar and notices of what the test runs, which no other test sees.
  ProgressService bar;
  NotificationService noticeService;
  application::mixpanel::testing::MixpanelEventRecorder usageEvents;
  import::testing::LeftMapView map;
  quarn::pipeline::testing::FakeComponents fakes;
  QTemporaryDir images;
  QTemporaryDir chosen;
  // Declared last and so destroyed first, while the services, map and fakes it was given still
  // exist.
  std::unique_ptr<ScanImagesBackend> backend;
};

// The file has the expected name but plain text inside, so the refusal has to come from reading
// its content. The warning must keep the serial afterwards.
TEST_F(ThermalCalibrationCopy, aFileThatIsNoCalibrationFileIsNotCopied) {
  const QString notOne = chosen.filePath("alderwick_therm.dat");
  QFile file(notOne);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("a holiday photo, renamed");
  file.close();
  backend->setAlderwickThermDatFilePath(QUrl::fromLocalFile(notOne),
                                        QString::fromStdString(kSerial));
  EXPECT_TRUE(imageFolder().isEmpty());  // neither the file nor a partial copy
  EXPECT_EQ(warningExtraData(), QString::fromStdString(kSerial));
}

// The fake's report does not follow the disk, so the test clears the missing serial by hand before
// the call; the warning can then turn to found.
TEST_F(ThermalCalibrationCopy, aCalibrationFileIsCopiedBesideTheImagesAndShownAsFound) {
  const QString source = chosen.filePath("alderwick_therm.dat");
  writeCalibrationFile(source);
  fakes.builder->report.radiometry.missingThermalFileSerials.clear();  // the file is there now
  backend->setAlderwickThermDatFilePath(QUrl::fromLocalFile(source),
                                        QString::fromStdString(kSerial));
  EXPECT_EQ(imageFolder(), QStringList{"alderwick_therm.dat"});
  QFile copy(images.filePath("alderwick_therm.dat"));
  QFile original(source);
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll(), original.readAll());
  EXPECT_EQ(warningExtraData(), QString());

  // A second copy leaves the one in place alone.
  QFile::remove(source);
  // The source is written anew and made one byte longer. TIFF readers follow offsets, so the extra
  // byte leaves it readable, and an overwritten copy would differ in size.
  writeCalibrationFile(source);
  QFile changed(source);
  ASSERT_TRUE(changed.open(QIODevice::Append));
  changed.write("x");
  changed.close();
  const qint64 before = QFileInfo(images.filePath("alderwick_therm.dat")).size();
  backend->setAlderwickThermDatFilePath(QUrl::fromLocalFile(source),
                                        QString::fromStdString(kSerial));
  EXPECT_EQ(QFileInfo(images.filePath("alderwick_therm.dat")).size(), before);
  EXPECT_EQ(imageFolder(), QStringList{"alderwick_therm.dat"});
}

// The file is valid, as in the copying test; only the serial argument matches no camera of the
// report, so there is no folder to copy to.
TEST_F(ThermalCalibrationCopy, anUnknownSerialCopiesNothing) {
  const QString source = chosen.filePath("alderwick_therm.dat");
  writeCalibrationFile(source);
  backend->setAlderwickThermDatFilePath(QUrl::fromLocalFile(source), "AW-9999");
  EXPECT_TRUE(imageFolder().isEmpty());
}

// The five bands of one MicaSense capture, copied and retagged with exiv2 as
// an Alderwick+ camera (maker, model and the "1.0" maker note of its first
// version), which the scan then reports without its calibration file.
class RetaggedAlderwickBands {
 public:
  // GoogleTest's fatal assertions cannot be used in a constructor, so failures are recorded with
  // `EXPECT_TRUE` or kept in `m_ok` for the test to assert.
  RetaggedAlderwickBands() {
    const QString source =
        QStringLiteral(QUARN_SHARED_DATA_DIR "/micasense-rededge-3/0000SET/000");
    QStringList copies;
    for (int band = 1; band <= 5; ++band) {
      const QString name = QStringLiteral("IMG_0000_%1.tif").arg(band);
      const QString copy = m_folder.filePath(name);
      EXPECT_TRUE(QFile::copy(source + "/" + name, copy));
      // QFile::copy carries permissions over, and exiv2 rewrites the copies in place, so the owner
      // needs write access.
      QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);  // the samples' mode
      copies << copy;
    }
    QProcess exiv2;
    // Each `-M` command is one argument, with no shell to split it at its spaces. The bytes 49 46
    // 48 are the characters "1.0".
    exiv2.start(QStringLiteral("exiv2"),
                QStringList{"-M", "set Exif.Image.Make Kestrane", "-M",
                            "set Exif.Image.Model Alderwick", "-M",
                            "set Exif.Photo.MakerNote Undefined 49 46 48"} +
                    copies);
    // The wait fails if exiv2 cannot start or needs over 30 seconds. The exit code means something
    // only after a normal exit, hence the order.
    m_ok = exiv2.waitForFinished(30000) && exiv2.exitStatus() == QProcess::NormalExit &&
           exiv2.exitCode() == 0;
  }
  bool ok() const { return m_ok; }
  QString path() const { return m_folder.path(); }

 private:
  QTemporaryDir m_folder;
  bool m_ok = false;
};

TEST(ThermalCalibrationOnRetaggedBands, theLocatedFileIsFoundByTheNextReport) {
  // Stands before the edition change, so a skipped run leaves the installed edition alone.
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const edition::Capabilities& capabilities = import::testing::installEdition(false);
  const RetaggedAlderwickBands bands;
  ASSERT_TRUE(bands.ok());
  import::testing::LeftMapView map;
  ProgressService bar;
  NotificationService noticeService;
  application::mixpanel::testing::MixpanelEventRecorder usageEvents;
  ScanImagesBackend backend(capabilities, edition::noIdentity(), map.service, map.settings, bar,
                            noticeService, usageEvents, quarn::config::Config(), QString(), nullptr,
                            nullptr, false);
  // Connected before the scan starts, so that its completion cannot be missed.
  QSignalSpy completed(&backend, &ScanImagesBackend::scanningImagesCompleted);
  backend.addFilesOrFolder({QUrl::fromLocalFile(bands.path())});
  ASSERT_TRUE(import::testing::waitForCount(completed, 1));
  ASSERT_TRUE(backend.datasetReportAvailable());
  // A copy, because the report is updated further down while `missing` is still in use. All five
  // bands belong to one camera, so one serial is expected.
  const std::vector<std::string> missing =
      backend.datasetReport()->radiometry.missingThermalFileSerials;
  ASSERT_EQ(missing.size(), 1u);
  const QString serial = QString::fromStdString(missing.front());
  backend.processingSettings()->setEnableRadiometry(true);

  const ScanImagesSummaryModel* warnings = backend.warningsModel();
  // A real scan may give other warnings as well, so the row is searched by type; -1 remains if
  // there is none, and the assertion stops the test before it is used.
  int row = -1;
  for (int i = 0; i < warnings->rowCount() && row < 0; ++i) {
    if (warnings->data(warnings->index(i), ScanImagesSummaryModel::EntryTypeRole).toInt() ==
        int(ScanImagesSummaryModel::EntryType::ALDERWICK_THERM_DAT_MISSING)) {
      row = i;
    }
  }
  ASSERT_GE(row, 0);
  // Reads the model afresh on each call, so the same row can be compared before and after the
  // copy.
  const auto extraData = [&] {
    return warnings->data(warnings->index(row), ScanImagesSummaryModel::ExtraData).toString();
  };
  EXPECT_EQ(extraData(), serial);

  QTemporaryDir chosen;
  const QString source = chosen.filePath("alderwick_therm.dat");
  // Tagged with the serial the scan reported, which comes from the sample images and not from
  // `kSerial`.
  writeCalibrationFile(source, missing.front());
  backend.setAlderwickThermDatFilePath(QUrl::fromLocalFile(source), serial);
  EXPECT_TRUE(QFileInfo::exists(QDir(bands.path()).filePath("alderwick_therm.dat")));
  EXPECT_EQ(extraData(), QString());  // the row shows the tick
  // Nothing is cleared by hand here: the real pipeline has to find the copied file itself.
  backend.updateDatasetReport();
  EXPECT_TRUE(backend.datasetReport()->radiometry.missingThermalFileSerials.empty());
  import::testing::installEdition(true);
}

}  // namespace
