#pragma once

// The in-memory face of one GeoTIFF that backs an image layer: its metadata,
// read once by loadImageMetadata, the read windows for a geographic box, and
// the door to the raster's own read worker, whose results it re-emits on its
// own (the main) thread.
//
// Threads: the metadata is written only by loadImageMetadata, before the image
// is shared, and read without a lock. The mutex guards the reader, so that no
// window is computed while a load replaces it. The overview flag is atomic,
// as overview generation sets it from a pool thread.

#include <QFileInfo>
#include <QGeoRectangle>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "Common/geoimage/GeoImageTransform.h"
#include "Common/image/Band.h"
#include "Common/image/Histogram.h"
#include "Common/image/Metadata.h"
#include "Common/image/StorageType.h"
#include "Common/imageio/include/imageio/GeoTiffReaderByLocation.h"
#include "Tillmark/agIndex/agIndex.h"
#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/helpers/image/ReadImage.h"
#include "domain/core/helpers/progress/ProgressConfig.h"

class NotificationService;
class OverviewsGenerator;
class ReadImageWorker;

class GeoTiffImage : public QObject {
  Q_OBJECT

 public:
  using ReadInfo = quarn::imageio::GeoTiffReaderByLocation::ReadInfo;

  explicit GeoTiffImage(QObject* parent = nullptr);
  ~GeoTiffImage() override;

  // Opens the file and reads its metadata (for a single float band, its
  // precise histogram; the reader keeps it in the ".aux.json" side file).
  // False after an ERROR line when the file cannot be read; the metadata is
  // then at its constructed values, and an earlier reader and path stay.
  bool loadImageMetadata(const QString& path);
  const QString& sourcePath() const { return m_sourcePath; }
  bool isInitialized() const { return m_initialized; }

  // False exactly for one 32-bit float band (a DSM or an index map).
  static bool isOrthomosaic(quarn::image::StorageType storageType, int numberOfBands);
  bool isOrthomosaic() const {
    return isOrthomosaic(m_metadata.storageType, m_metadata.numberOfBands);
  }
  quarn::image::StorageType storageType() const { return m_metadata.storageType; }
  int numberOfBands() const { return m_metadata.numberOfBands; }  // bands other than alpha
  const std::vector<quarn::image::Band>& bands() const { return m_metadata.bands; }
  const std::vector<quarn::agIndex::BuiltinIndex>& availableIndices() const {
    return m_metadata.availableIndices;
  }
  bool isIndexAvailable(quarn::agIndex::BuiltinIndex index) const;
  quarn::image::ExtraMetadata extraMetadata() const { return m_metadata.extraMetadata; }
  qint64 kBytesInMemory() const { return m_metadata.kBytesInMemory; }
  qint64 fileSizeBytes() const { return m_fileSizeBytes; }
  float minValue() const { return m_metadata.minValue; }  // display range of the values
  float maxValue() const { return m_metadata.maxValue; }
  // Filled for single-band float rasters only.
  quarn::image::Histogram<unsigned long> histogram() const { return m_metadata.histogram; }
  const quarn::geoimage::GeoImageTransform& geoImageTransform() const {
    return m_metadata.transform;
  }
  double gsd() const;  // metres per pixel
  long cols() const { return m_metadata.transform.cols(); }
  long rows() const { return m_metadata.transform.rows(); }
  std::pair<Eigen::Vector2d, Eigen::Vector2d> boundingBoxMeters() const;
  // From the top-left corner to the outer corner of the last pixel, (rows, cols).
  QGeoRectangle boundingBoxLatLng() const;
  const quarn::coordinates::ProjectedCoordinates& localCoordinates() const;

  bool hasOverviews() const { return m_hasOverviews; }
  // Emits hasOverviewsChanged, also when the value is unchanged.
  void setHasOverviews(bool value);
  // Calls `callback` on the main thread once the file has overviews, built
  // when missing (see OverviewsGenerator), with the outcome. The free space
  // is checked first, and the user asked on `lowSpaceQuestion` when it is
  // short; null: built without the check.
  void operateOnOverviews(const helpers::progress::Config& config,
                          std::function<void(application::Result)> callback,
                          NotificationService* lowSpaceQuestion);
  void blockingCancelOverviewsGeneration();
  application::Result lastOverviewsGenerationResult() const;
  void clearLastOverviewsGenerationResult() const;

  // The window and power-of-two scale for a web-map view of 512-pixel tiles;
  // Invalid_input for an image that was never loaded.
  ReadInfo createReadInfoFromZoom(const quarn::coordinates::LatLng& northWest,
                                  const quarn::coordinates::LatLng& southEast, double zoom);
  // The whole raster within maximumMPx megapixels; Invalid_input for an image
  // that was never loaded.
  ReadInfo createReadInfoFromMaxMPx(double maximumMPx);
  // Queues the request with the read worker, created on the first request.
  // The worker opens the file in its own thread: a file that can no longer be
  // opened answers each request FAILED.
  void setNextReadImageRequest(const readImage::Request& request);
  void initReadImageWorker();

 signals:
  // By reference: each copy of a result imports its coordinate system again.
  void readImageDone(const readImage::Result& readImageResult);
  void hasOverviewsChanged(bool value);

 private:
  // The fields that loadImageMetadata fills and resets together.
  struct Metadata {
    quarn::geoimage::GeoImageTransform transform =
        quarn::geoimage::GeoImageTransform::emptyGeoImageTransform();
    std::vector<quarn::agIndex::BuiltinIndex> availableIndices;
    int numberOfBands = 0;
    quarn::image::StorageType storageType = quarn::image::StorageType::FLOAT32;
    std::vector<quarn::image::Band> bands;
    qint64 kBytesInMemory = 0;
    float minValue = 0.0f;
    float maxValue = 0.0f;
    quarn::image::Histogram<unsigned long> histogram;
    quarn::image::ExtraMetadata extraMetadata;
  };
  static Metadata readMetadata(const quarn::imageio::GeoTiffReader& reader);
  ReadInfo invalidReadInfo() const;

  QString m_sourcePath;
  std::atomic<bool> m_initialized{false};
  Metadata m_metadata;
  qint64 m_fileSizeBytes = 0;
  std::mutex m_mutex;  // guards m_reader and the loading
  std::unique_ptr<quarn::imageio::GeoTiffReaderByLocation> m_reader;
  std::atomic<bool> m_hasOverviews{false};
  ReadImageWorker* m_readImageWorker = nullptr;  // owned by the background service
  OverviewsGenerator* m_overviewsGenerator;      // a child
};
