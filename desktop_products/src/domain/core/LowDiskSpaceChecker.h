#pragma once

// Whether the volume that receives an operation's files holds enough free
// space, from estimates of what each operation writes. Every estimate but the
// zonation map's adds a reserve of 64 MiB. Needs and amounts are signed 64-bit
// byte counts. Nothing is thrown or cached, and nothing is logged above
// DEBUG: the callers decide what to show. Any thread may call.

#include <QSize>
#include <QString>
#include <QtGlobal>

#include <functional>

#include "Common/utils/ProcessingDiskSpace.h"

namespace lowDiskSpaceChecker {

struct DiskSpaceCheckResult {
  bool sufficient = false;    // available is greater than needed
  qint64 availableBytes = 0;  // free bytes for this user; -1 when the volume is unknown
  qint64 neededBytes = 0;
  // The volume is mounted read-only: nothing can be written there, whatever it has free, so
  // callers refuse the work instead of asking to free space.
  bool readOnly = false;
  QString folder;  // the path asked
};

constexpr qint64 kReserveBytes = quarn::diskspace::kReserveBytes;

// The volume holding `path` (a folder or file), asked now.
DiskSpaceCheckResult hasSufficientDiskSpace(const QString& path, qint64 neededBytes);

// What the volume holding a path answers.
struct VolumeState {
  qint64 availableBytes = -1;  // -1 when the volume is unknown
  bool readOnly = false;
};

// Where the answer for a path comes from: the volume, unless a source was set
// (tests give a volume of the size and kind they need); an empty function
// restores the volume. A free-space source gives a writable volume. Any thread.
using VolumeSource = std::function<VolumeState(const QString& path)>;
void setVolumeSource(VolumeSource source);
using FreeSpaceSource = std::function<qint64(const QString& path)>;
void setFreeSpaceSource(FreeSpaceSource source);

// The checks below ask `dataFolder`, the Data folder of the storage folder,
// where the operations write; processing writes nothing in the Temp folder.
// `maxMosaicMpx`: the orthomosaic's megapixel cap, 0 for none.
DiskSpaceCheckResult hasSufficientDiskSpaceForImageProcessing(const QString& dataFolder,
                                                              qint64 imageBytes,
                                                              double maxMosaicMpx);
// `overviewFileBytes`: what the overviews the import builds take (0 for a file
// that has its own), negative when unknown.
DiskSpaceCheckResult hasSufficientDiskSpaceForImportingGeoTiff(const QString& dataFolder,
                                                               qint64 fileBytes,
                                                               qint64 overviewFileBytes);
DiskSpaceCheckResult hasSufficientDiskSpaceForOverviewsGeneration(const QString& dataFolder,
                                                                  qint64 fileBytes);
// `bytes`: the source layer's file times the number of indices.
DiskSpaceCheckResult hasSufficientDiskSpaceForIndexGeneration(const QString& dataFolder,
                                                              qint64 bytes);
DiskSpaceCheckResult hasSufficientDiskSpaceForIndexCalculation(const QString& dataFolder,
                                                               qint64 fileBytes);
DiskSpaceCheckResult hasSufficientDiskSpaceForTrimming(const QString& dataFolder,
                                                       qint64 filesBytes);
// A quarter of a byte per pixel, counted in 64 bits, without reserve.
DiskSpaceCheckResult hasSufficientDiskSpaceForZonationRendering(const QString& dataFolder,
                                                                const QSize& size);

// The needs behind the checks, for the callers' notices and for tests.
qint64 imageProcessingNeed(qint64 imageBytes, double maxMosaicMpx);
qint64 geoTiffImportNeed(qint64 fileBytes, qint64 overviewFileBytes);
qint64 overviewsNeed(qint64 fileBytes);
qint64 indexNeed(qint64 bytes);
qint64 trimmingNeed(qint64 filesBytes);
qint64 zonationRenderingNeed(const QSize& size);

}  // namespace lowDiskSpaceChecker
