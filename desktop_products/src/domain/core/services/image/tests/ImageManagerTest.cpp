/*
 * Checks ImageManager's two stores, rasters loaded from GeoTIFF files and plain QImages, both
 * addressed by Uuid, through adding, looking up, removing and describing their entries. Tests that
 * need a real raster use the ImageManagerSamples fixture and load a path from copyOf; the plain
 * TEST cases get by with small images from filled. Failures are checked by return value and by the
 * log lines that a LogCapture collects, and removals by a QSignalSpy on qImageIdRemoved. Capture
 * and spy both have to exist before the call they observe, and where they are created decides
 * which calls count.
 */
#include "domain/core/services/image/ImageManager.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QThread>

#include <functional>
#include <future>

#include "Common/utils/testing/FutureWait.h"
#include "Common/utils/testing/LogCapture.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/helpers/image/testing/SampleCopies.h"

namespace {

using application::Uuid;
using quarn::log::LogLevel;
using Mode = ImageManager::QImageRemovalMode;

constexpr char kDsm[] = "geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif";
constexpr char kRgb[] = "rasterio-testdata/tests/data/RGB.byte.tif";

using ImageManagerSamples = SampleCopies;

// One colour throughout, so a single pixel is enough to tell which image the manager returned.
QImage filled(QColor colour) {
  QImage image(4, 3, QImage::Format_RGBA8888);
  image.fill(colour);
  return image;
}

// The file exists and opens, so a load that fails on it fails because of its content. The QFile is
// closed on return, which puts the text on disk before the caller uses the path.
QString writeText(const QTemporaryDir& folder, const char* name) {
  const QString path = folder.filePath(name);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a raster\n");
  return path;
}

TEST_F(ImageManagerSamples, storesOnlyImagesThatLoaded) {
  ImageManager manager;
  const Uuid id = QUuid::createUuid();
  const QString dsm = copyOf(kDsm);
  ASSERT_TRUE(manager.addGeoTiffImage(id, dsm));
  // Holding this pointer keeps the first image alive, so a later image cannot get the same address
  // and the pointer comparisons below stay meaningful.
  const std::shared_ptr<GeoTiffImage> first = manager.getGeoTiffImage(id);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->isInitialized());
  EXPECT_EQ(first->sourcePath(), dsm);

  // A file that cannot be read is not stored and leaves the earlier image.
  const QString text = writeText(m_folder, "notes.tif");
  quarn::testing::LogCapture log(LogLevel::ERROR);
  EXPECT_FALSE(manager.addGeoTiffImage(id, text));
  EXPECT_EQ(log.count(LogLevel::ERROR,
                      "ImageManager: Trying to add GeoTiffImage with an invalid sourcePath " +
                          text.toStdString()),
            1u);
  EXPECT_EQ(manager.getGeoTiffImage(id), first);
  // An id not used before fails as well, and the count of 1 shows that no empty entry was left for
  // it.
  EXPECT_FALSE(manager.addGeoTiffImage(QUuid::createUuid(), text));
  EXPECT_EQ(manager.geoTiffImageCount(), 1);

  // A second load replaces the first.
  ASSERT_TRUE(manager.addGeoTiffImage(id, copyOf(kRgb)));
  EXPECT_NE(manager.getGeoTiffImage(id), first);
  EXPECT_EQ(manager.getAllGeoTiffImages().size(), 1);
}

// A file that cannot be opened fails the test but still yields a value, the hash of no bytes.
QByteArray checksum(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

TEST_F(ImageManagerSamples, badFilesAreLoggedAndNeverStored) {
  const QString empty = m_folder.filePath("empty.tif");
  // Opening for writing creates the file, and the temporary QFile closes it at the end of the
  // statement with zero bytes in it.
  QFile(empty).open(QIODevice::WriteOnly);
  // The first 4 kB of the DSM: a TIFF header whose directory points past the end.
  const QString truncated = m_folder.filePath("truncated.tif");
  {
    QFile source(copyOf(kDsm));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QFile target(truncated);
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    // The bytes may stay in the QFile's buffer until target is destroyed, so the block has to end
    // before the manager opens the path.
    target.write(source.read(4096));
  }
  // rotated.tif has a geotransform but no coordinate system.
  const QString paths[] = {empty, truncated, copyOf("rasterio-testdata/tests/data/rotated.tif")};
  ImageManager manager;
  for (const QString& path : paths) {
    SCOPED_TRACE(path.toStdString());
    // A new capture for each path starts its count at zero, so the expected single line belongs to
    // this file alone.
    quarn::testing::LogCapture log(LogLevel::ERROR);
    EXPECT_FALSE(manager.addGeoTiffImage(QUuid::createUuid(), path));
    EXPECT_EQ(log.count(LogLevel::ERROR, "ImageManager: Trying to add GeoTiffImage"), 1u);
  }
  EXPECT_EQ(manager.geoTiffImageCount(), 0);
}

TEST_F(ImageManagerSamples, loadingNeverWritesTheRaster) {
  ImageManager manager;
  for (const char* sample : {kDsm, kRgb}) {
    SCOPED_TRACE(sample);
    const QString path = copyOf(sample);
    // The comparison covers the bytes of this one file, not anything a load might place beside it.
    const QByteArray before = checksum(path);
    ASSERT_TRUE(manager.addGeoTiffImage(QUuid::createUuid(), path));
    EXPECT_EQ(checksum(path), before);
  }
}

TEST_F(ImageManagerSamples, theLoadRunsWithoutTheManagersLock) {
  // The load logs its failure while it runs; another thread asks the manager
  // at that moment. Under a lock held through the load it would wait for ever.
  ImageManager manager;
  // With one image stored the other thread's answer is 1, which cannot be confused with a zero
  // from an empty manager.
  manager.addQImage(QUuid::createUuid(), filled(Qt::red));
  const QString text = writeText(m_folder, "notes.tif");
  // Declared outside the callback because a future from std::async waits for its task when it is
  // destroyed. Inside the callback, a blocked task would block the load as well and the test would
  // hang.
  std::future<int> duringLoad;
  bool answeredDuringLoad = false;
  std::function<void(LogLevel, const std::string&)> callback = [&](LogLevel,
                                                                   const std::string& line) {
    // The load's other log lines, such as the manager's own error, must not start a second call.
    if (line.find("Failed to create GeoTiffReaderByLocation") == std::string::npos) return;
    duringLoad = std::async(std::launch::async, [&manager] { return manager.qImageCount(); });
    // The wait is bounded: if the manager were locked, it would run out, the load would finish and
    // release the lock, and the test would fail instead of hanging.
    answeredDuringLoad =
        duringLoad.wait_for(quarn::testing::kFinishWithin) == std::future_status::ready;
  };
  // The log gets the address of the callback, so the local object has to live until the output is
  // reset.
  quarn::log::setOutputCallback(&callback);
  EXPECT_FALSE(manager.addGeoTiffImage(QUuid::createUuid(), text));
  // Reset before the assertions, because a failing ASSERT returns at once and would leave the log
  // pointing at a destroyed callback.
  quarn::log::setOutputStreamToStdCout();
  // Valid only if the callback saw the expected line; otherwise the question was never asked
  // during the load.
  ASSERT_TRUE(duringLoad.valid());
  EXPECT_TRUE(answeredDuringLoad);
  EXPECT_EQ(quarn::testing::getWithin(duringLoad, "a manager call during a load"), 1);
}

TEST_F(ImageManagerSamples, imagesAddedOnWorkersLiveOnTheMainThread) {
  ImageManager manager;
  const Uuid id = QUuid::createUuid();
  const QString dsm = copyOf(kDsm);
  std::future<bool> added =
      std::async(std::launch::async, [&] { return manager.addGeoTiffImage(id, dsm); });
  ASSERT_TRUE(quarn::testing::getWithin(added, "a load on a worker"));
  // A QObject belongs to the thread that created it unless it is moved. The worker is not kept for
  // later, so an image left on it would have no event loop to deliver its queued events.
  EXPECT_EQ(manager.getGeoTiffImage(id)->thread(), QCoreApplication::instance()->thread());
}

TEST(ImageManager, qImagesAreStoredAndCopiedOut) {
  ImageManager manager;
  const Uuid id = QUuid::createUuid();
  manager.addQImage(id, filled(Qt::red));
  // The second add under the same id replaces the first: the count stays 1 and the pixel turns
  // blue.
  manager.addQImage(id, filled(Qt::blue));
  EXPECT_TRUE(manager.hasQImage(id));
  EXPECT_EQ(manager.qImageCount(), 1);
  EXPECT_EQ(manager.getQImage(id).pixelColor(0, 0), QColor(Qt::blue));

  quarn::testing::LogCapture log(LogLevel::ERROR);
  const Uuid missing = QUuid::createUuid();
  EXPECT_TRUE(manager.getQImage(missing).isNull());
  EXPECT_EQ(
      log.count(LogLevel::ERROR, "ImageManager: Cannot find QImage: " + missing.toStdString()), 1u);
}

TEST(ImageManager, removalModesTreatTheLookupImageApart) {
  // The modes differ in the fate of the lookup image: WITH_ATTACHED_IMAGES removes it with its
  // source, IMAGE_ONLY leaves both it and the attachment.
  struct Case {
    Mode mode;
    bool lookupKept;
  };
  const Case cases[] = {{Mode::WITH_ATTACHED_IMAGES, false}, {Mode::IMAGE_ONLY, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    ImageManager manager;
    const Uuid layer = QUuid::createUuid();
    const Uuid lookup = QUuid::createUuid();
    manager.addQImage(layer, filled(Qt::gray));
    // The lookup image's own id and picture come first, the source image last. It is stored as an
    // ordinary QImage too, hence the count of 2.
    manager.attachColorConversionShaderQImage(lookup, filled(Qt::green), layer);
    EXPECT_EQ(manager.getAttachedColorConversionShaderQImageId(layer), lookup);
    EXPECT_EQ(manager.qImageCount(), 2);

    QSignalSpy removed(&manager, &ImageManager::qImageIdRemoved);
    EXPECT_TRUE(manager.removeQImage(layer, c.mode));
    // One signal in both modes: a lookup image that goes along with its source is not announced
    // separately.
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][0].value<Uuid>(), layer);
    EXPECT_FALSE(manager.hasQImage(layer));
    EXPECT_EQ(manager.hasQImage(lookup), c.lookupKept);
    // With IMAGE_ONLY the attachment outlives its source, so asking with the removed layer's id
    // still gives the lookup id.
    EXPECT_EQ(manager.getAttachedColorConversionShaderQImageId(layer).isNull(), !c.lookupKept);
    // Removing an id that is no longer there returns false and sends no further signal.
    EXPECT_FALSE(manager.removeQImage(layer, c.mode));
    EXPECT_EQ(removed.count(), 1);
  }
}

TEST(ImageManager, aMissingLookupImageIsLoggedAndItsAttachmentDropped) {
  ImageManager manager;
  const Uuid layer = QUuid::createUuid();
  const Uuid lookup = QUuid::createUuid();
  manager.addQImage(layer, filled(Qt::gray));
  manager.attachColorConversionShaderQImage(lookup, filled(Qt::green), layer);
  // Removes the lookup image under its own id while the layer's attachment still names it, which
  // is the state the next removal has to cope with.
  manager.removeQImage(lookup, Mode::IMAGE_ONLY);
  quarn::testing::LogCapture log(LogLevel::ERROR);
  // Still true, since the layer's own image was there to remove.
  EXPECT_TRUE(manager.removeQImage(layer, Mode::WITH_ATTACHED_IMAGES));
  EXPECT_EQ(log.count(LogLevel::ERROR,
                      "ImageManager: Trying to remove non-existing color "
                      "conversion shader QImage for source image " +
                          layer.toStdString()),
            1u);
  EXPECT_TRUE(manager.getAttachedColorConversionShaderQImageId(layer).isNull());
}

TEST(ImageManager, batchRemovalsSignalEachRemovedImageOnce) {
  ImageManager manager;
  const Uuid a = QUuid::createUuid();
  const Uuid b = QUuid::createUuid();
  const Uuid absent = QUuid::createUuid();
  manager.addQImage(a, filled(Qt::red));
  manager.addQImage(b, filled(Qt::blue));
  QSignalSpy removed(&manager, &ImageManager::qImageIdRemoved);
  manager.removeQImages({}, Mode::IMAGE_ONLY);
  // Four entries give two signals: the absent id and the second a have nothing left to remove.
  manager.removeQImages({a, absent, b, a}, Mode::IMAGE_ONLY);
  ASSERT_EQ(removed.count(), 2);
  // Compares the two ids with each other and not with a and b, so no order of signals is demanded.
  EXPECT_NE(removed[0][0].value<Uuid>(), removed[1][0].value<Uuid>());
  EXPECT_EQ(manager.qImageCount(), 0);
}

TEST_F(ImageManagerSamples, completeRemovalTakesRasterAndImages) {
  ImageManager manager;
  const Uuid rasterOnly = QUuid::createUuid();
  const Uuid both = QUuid::createUuid();
  const Uuid imageOnly = QUuid::createUuid();
  const QString dsm = copyOf(kDsm);
  ASSERT_TRUE(manager.addGeoTiffImage(rasterOnly, dsm));
  ASSERT_TRUE(manager.addGeoTiffImage(both, dsm));
  manager.addQImage(both, filled(Qt::red));
  // Brings the QImages to three: the one under both, its lookup image and the one under imageOnly.
  manager.attachColorConversionShaderQImage(QUuid::createUuid(), filled(Qt::green), both);
  manager.addQImage(imageOnly, filled(Qt::blue));

  QSignalSpy removed(&manager, &ImageManager::qImageIdRemoved);
  {
    quarn::testing::LogCapture log(LogLevel::ERROR);
    // A null id means that no QImage went. Having a raster without a QImage is no error, so
    // nothing is logged or signalled.
    EXPECT_TRUE(manager.removeImageCompletely(rasterOnly).isNull());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(removed.count(), 0);
  }
  EXPECT_TRUE(manager.removeImagesCompletely({}).isEmpty());
  quarn::testing::LogCapture log(LogLevel::ERROR);
  // The result lists the ids whose QImage was removed, in the order asked for; the lookup image's
  // id is not among them.
  EXPECT_EQ(manager.removeImagesCompletely({imageOnly, both}), (QVector<Uuid>{imageOnly, both}));
  // imageOnly had no raster: logged, and its image went all the same.
  EXPECT_EQ(log.count(LogLevel::ERROR, "ImageManager: Trying to remove non-existing GeoTiffImage " +
                                           imageOnly.toStdString()),
            1u);
  ASSERT_EQ(removed.count(), 2);
  EXPECT_EQ(removed[0][0].value<Uuid>(), imageOnly);
  EXPECT_EQ(removed[1][0].value<Uuid>(), both);
  EXPECT_EQ(manager.geoTiffImageCount(), 0);
  // Zero shows that the lookup image went as well, although it appears neither in the result nor
  // in the signals.
  EXPECT_EQ(manager.qImageCount(), 0);
}

TEST(ImageManager, receiversMayCallTheManagerAgain) {
  ImageManager manager;
  const Uuid id = QUuid::createUuid();
  manager.addQImage(id, filled(Qt::red));
  // No count can be -1, so a 0 afterwards proves that the receiver ran.
  int countSeen = -1;
  // A direct connection runs the receiver inside the emit, before removeQImage returns. If the
  // manager held a non-recursive lock while emitting, qImageCount would deadlock here; the 0 also
  // shows that the image is gone before the signal is sent.
  QObject::connect(
      &manager, &ImageManager::qImageIdRemoved, &manager,
      [&] { countSeen = manager.qImageCount(); }, Qt::DirectConnection);
  manager.removeQImage(id, Mode::IMAGE_ONLY);
  EXPECT_EQ(countSeen, 0);
}

TEST_F(ImageManagerSamples, informationDescribesTheRaster) {
  ImageManager manager;
  // An unknown id is answered with the default values, which the four checks below spell out.
  const ImageInformation none = manager.gatherImageInformation(QUuid::createUuid());
  EXPECT_EQ(none.dimensions, QSize(-1, -1));
  EXPECT_EQ(none.epsg, -1);
  EXPECT_TRUE(none.bandNames.isEmpty());
  EXPECT_TRUE(none.dataType.isEmpty());

  const Uuid dsm = QUuid::createUuid();
  const Uuid rgb = QUuid::createUuid();
  const QString dsmPath = copyOf(kDsm);
  const QString rgbPath = copyOf(kRgb);
  ASSERT_TRUE(manager.addGeoTiffImage(dsm, dsmPath));
  ASSERT_TRUE(manager.addGeoTiffImage(rgb, rgbPath));

  const ImageInformation elevation = manager.gatherImageInformation(dsm);
  EXPECT_EQ(elevation.dimensions, QSize(1000, 1000));
  EXPECT_EQ(elevation.epsg, 25832);
  EXPECT_NEAR(elevation.gsd, 1.0, 1e-9);
  EXPECT_EQ(elevation.dataType, "Float32");
  EXPECT_EQ(elevation.fileSizeBytes, QFileInfo(dsmPath).size());
  EXPECT_EQ(elevation.bandNamesList.size(), 1);
  // Not an orthomosaic: no radiometric corrections.
  EXPECT_EQ(elevation.numberOfRadiometricCorrectionTypes, 0);
  EXPECT_TRUE(elevation.radiometricCorrectionTypes.isEmpty());

  const ImageInformation visual = manager.gatherImageInformation(rgb);
  EXPECT_EQ(visual.dimensions, QSize(791, 718));
  EXPECT_EQ(visual.epsg, 32618);
  EXPECT_EQ(visual.dataType, "UInt8");
  // The nodata mask counts as an alpha band.
  EXPECT_EQ(visual.bandNamesList.size(), int(manager.getGeoTiffImage(rgb)->bands().size()));
  EXPECT_EQ(visual.bandNames, visual.bandNamesList.join('\n'));
  // A timestamp of 0 stands for no acquisition time, and the conversion to text then gives an
  // empty optional.
  EXPECT_EQ(visual.acquisitionTimestamp, 0);
  EXPECT_FALSE(visual.acquisitionToISOWithTimezone().has_value());
}

}  // namespace
