/*
 * Turns an operation's input sizes into a byte need and compares it with what the target volume
 * has free. Each hasSufficientDiskSpaceFor... check computes its need with the matching ...Need
 * function and passes it to hasSufficientDiskSpace, which asks volumeOf and fills the result.
 * volumeOf prefers a source set through setVolumeSource over the real volume; that source is the
 * only shared state and is guarded by a mutex.
 */
#include "domain/core/LowDiskSpaceChecker.h"

#include <QFile>
#include <QLocale>
#include <QStorageInfo>

#include <cmath>
#include <mutex>

#include "Common/utils/FileSystem.h"
#include "Common/utils/Log.h"
#include "Common/utils/ProcessingDiskSpace.h"

namespace lowDiskSpaceChecker {
namespace {

// Rounded up in double precision.
qint64 ceilD(qint64 bytes, double factor) {
  // 1001 bytes at 0.2 give 200.2, so 201.
  return static_cast<qint64>(std::ceil(static_cast<double>(bytes) * factor));
}

// 1.5 times, rounded up in single precision, as the estimates were made.
qint64 ceilF(qint64 bytes) {
  // A float holds 24 significant bits, so a size above 16,777,216 bytes may be rounded before it
  // is multiplied: 16,777,217 counts as 16,777,216 and gives 25,165,824. Computing in double would
  // shift the estimates.
  return static_cast<qint64>(std::ceil(static_cast<float>(bytes) * 1.5f));
}

QString dataSize(qint64 bytes) {
  return QLocale().formattedDataSize(bytes, 2, QLocale::DataSizeIecFormat);
}

std::mutex g_sourceMutex;
VolumeSource g_volumeSource;  // under g_sourceMutex; empty: the volume

VolumeState volumeOf(const QString& path) {
  {
    // Held while the source runs, so a replacement waits for a running query, and a source must
    // not call setVolumeSource or setFreeSpaceSource itself: the mutex is not recursive.
    std::lock_guard<std::mutex> lock(g_sourceMutex);
    if (g_volumeSource) return g_volumeSource(path);
  }
  const QStorageInfo volume(path);
  // The default state carries -1 available bytes, which fails the comparison for every need of
  // zero or more.
  if (!volume.isValid()) return {};
  return {volume.bytesAvailable(),
          quarn::filesystem::isOnReadOnlyVolume(QFile::encodeName(path).toStdString())};
}

}  // namespace

DiskSpaceCheckResult hasSufficientDiskSpace(const QString& path, qint64 neededBytes) {
  DiskSpaceCheckResult result;
  result.neededBytes = neededBytes;
  result.folder = path;
  const VolumeState volume = volumeOf(path);
  result.availableBytes = volume.availableBytes;
  result.readOnly = volume.readOnly;
  QUARN_LOG(quarn::log::LogLevel::DEBUG)
      << "Checking available disk space: Needed " << dataSize(neededBytes).toStdString()
      << ", available " << dataSize(result.availableBytes).toStdString()
      << (result.readOnly ? " on a read-only volume" : "");
  // Strictly greater: a volume with exactly the needed bytes is refused. A read-only volume can
  // still come out sufficient here, so callers have to look at readOnly as well.
  result.sufficient = result.availableBytes > neededBytes;
  return result;
}

void setVolumeSource(VolumeSource source) {
  std::lock_guard<std::mutex> lock(g_sourceMutex);
  g_volumeSource = std::move(source);
}

void setFreeSpaceSource(FreeSpaceSource source) {
  // An empty function must not reach the lambda below: the wrapper itself would count as set, and
  // calling the empty function inside it would throw std::bad_function_call.
  if (!source) {
    setVolumeSource({});
    return;
  }
  setVolumeSource([source = std::move(source)](const QString& path) {
    return VolumeState{source(path), false};
  });
}

qint64 imageProcessingNeed(qint64 imageBytes, double maxMosaicMpx) {
  return quarn::diskspace::imageProcessingNeed(imageBytes, maxMosaicMpx,
                                               quarn::diskspace::kOverviewFileBeside);
}

// The copy and the overview file; one and a half times the file for overviews
// of unknown size.
qint64 geoTiffImportNeed(qint64 fileBytes, qint64 overviewFileBytes) {
  // Zero is a known size and adds nothing; only a negative one selects the estimate. For a file of
  // 100 bytes, 0 gives 100 plus the reserve and -1 gives 100 + 150 plus the reserve.
  return fileBytes + (overviewFileBytes >= 0 ? overviewFileBytes : ceilF(fileBytes)) +
         kReserveBytes;
}

qint64 overviewsNeed(qint64 fileBytes) { return ceilF(fileBytes) + kReserveBytes; }

qint64 indexNeed(qint64 bytes) { return ceilD(bytes, 0.2) + kReserveBytes; }

qint64 trimmingNeed(qint64 filesBytes) { return filesBytes + kReserveBytes; }

qint64 zonationRenderingNeed(const QSize& size) {
  // In 64 bits: a 32-bit pixel count turns negative from 46,341 pixels square
  // on, and a negative need always looked sufficient.
  const qint64 pixels = static_cast<qint64>(size.width()) * static_cast<qint64>(size.height());
  // The cast drops the fraction: 3 by 3 pixels make 2.25, so 2 bytes.
  return static_cast<qint64>(static_cast<double>(pixels) * 0.25);
}

DiskSpaceCheckResult hasSufficientDiskSpaceForImageProcessing(const QString& dataFolder,
                                                              qint64 imageBytes,
                                                              double maxMosaicMpx) {
  return hasSufficientDiskSpace(dataFolder, imageProcessingNeed(imageBytes, maxMosaicMpx));
}

DiskSpaceCheckResult hasSufficientDiskSpaceForImportingGeoTiff(const QString& dataFolder,
                                                               qint64 fileBytes,
                                                               qint64 overviewFileBytes) {
  return hasSufficientDiskSpace(dataFolder, geoTiffImportNeed(fileBytes, overviewFileBytes));
}

DiskSpaceCheckResult hasSufficientDiskSpaceForOverviewsGeneration(const QString& dataFolder,
                                                                  qint64 fileBytes) {
  return hasSufficientDiskSpace(dataFolder, overviewsNeed(fileBytes));
}

DiskSpaceCheckResult hasSufficientDiskSpaceForIndexGeneration(const QString& dataFolder,
                                                              qint64 bytes) {
  return hasSufficientDiskSpace(dataFolder, indexNeed(bytes));
}

DiskSpaceCheckResult hasSufficientDiskSpaceForIndexCalculation(const QString& dataFolder,
                                                               qint64 fileBytes) {
  return hasSufficientDiskSpace(dataFolder, indexNeed(fileBytes));
}

DiskSpaceCheckResult hasSufficientDiskSpaceForTrimming(const QString& dataFolder,
                                                       qint64 filesBytes) {
  return hasSufficientDiskSpace(dataFolder, trimmingNeed(filesBytes));
}

DiskSpaceCheckResult hasSufficientDiskSpaceForZonationRendering(const QString& dataFolder,
                                                                const QSize& size) {
  return hasSufficientDiskSpace(dataFolder, zonationRenderingNeed(size));
}

}  // namespace lowDiskSpaceChecker
