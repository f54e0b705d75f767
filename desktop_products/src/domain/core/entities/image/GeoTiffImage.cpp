/*
 * Loads a GeoTIFF's metadata into one struct, answers queries from it and hands the longer work to
 * helpers. loadImageMetadata has to come first, as it sets the metadata, the reader and the path
 * that the read worker is created with. Read windows are computed here under the mutex, while
 * pixel reads go to a worker whose results come back through a queued signal. Overview building is
 * passed to a child generator.
 */
#include "domain/core/entities/image/GeoTiffImage.h"

#include <algorithm>
#include <exception>

#include "Common/imageio/include/imageio/RgbConverter.h"
#include "Common/utils/Log.h"
#include "domain/core/BackgroundServiceInterface.h"
#include "domain/core/entities/image/OverviewsGenerator.h"
#include "domain/core/helpers/image/ReadImageWorker.h"

using quarn::log::LogLevel;
using ValidInfo = quarn::imageio::GeoTiffReaderByLocation::ValidInfo;

namespace {
constexpr unsigned long kTileSizePx = 512;
}

GeoTiffImage::GeoTiffImage(QObject* parent)
    : QObject(parent), m_overviewsGenerator(new OverviewsGenerator(this)) {
  // Read results arrive over a queued connection, for which Qt must know the argument types.
  readImage::registerMetaTypes();
}

GeoTiffImage::~GeoTiffImage() {
  QUARN_LOG(LogLevel::DEBUG) << "Deleted GeoTiffImage: " << m_sourcePath.toStdString();
  // The build reads this image's path and sets its flag: it must end before
  // the fields go, not when the generator goes with the children.
  m_overviewsGenerator->blockingCancelOverviewsGeneration();
}

bool GeoTiffImage::loadImageMetadata(const QString& path) {
  // Held through opening and reading, so the window methods wait for a running load and then see
  // the finished reader.
  std::unique_lock<std::mutex> lock(m_mutex);
  std::unique_ptr<quarn::imageio::GeoTiffReaderByLocation> reader;
  Metadata metadata;
  try {
    reader = std::make_unique<quarn::imageio::GeoTiffReaderByLocation>(path.toUtf8().toStdString(),
                                                                       true, 0.0);
    // Read everything before anything is replaced, so that a failure part-way
    // (a histogram that cannot be computed) leaves no new reader beside old
    // metadata.
    metadata = readMetadata(reader->getGeoTiffReader());
  } catch (const std::exception& error) {
    QUARN_LOG(LogLevel::ERROR) << "Failed to create GeoTiffReaderByLocation for image "
                               << path.toStdString() << " exception " << error.what();
    m_metadata = Metadata();
    return false;
  }
  // Asked before the move below, which leaves the local pointer null.
  const bool hasOverviews = reader->getGeoTiffReader().hasOverviews();
  m_reader = std::move(reader);
  m_sourcePath = path;
  m_fileSizeBytes = QFileInfo(path).size();
  m_metadata = std::move(metadata);
  m_initialized = true;
  m_hasOverviews = hasOverviews;
  // The mutex is not recursive: a directly connected slot that asks for a read window would
  // deadlock if the signal were emitted under the lock.
  lock.unlock();
  emit hasOverviewsChanged(hasOverviews);
  return true;
}

GeoTiffImage::Metadata GeoTiffImage::readMetadata(const quarn::imageio::GeoTiffReader& reader) {
  Metadata metadata;
  metadata.transform = reader.getGeoImageTransform();
  metadata.bands = reader.bands();
  // Alpha is left out, so an RGBA file counts 3 bands and a float band with an alpha band counts
  // 1.
  metadata.numberOfBands = int(std::count_if(
      metadata.bands.begin(), metadata.bands.end(),
      [](const quarn::image::Band& band) { return band.type != quarn::image::BandType::ALPHA; }));
  metadata.storageType = reader.storageType();
  metadata.availableIndices = quarn::agIndex::availableIndices(metadata.bands, false);
  metadata.kBytesInMemory = qint64(reader.kBytesInMemory());
  metadata.extraMetadata = reader.extraMetadata();
  // A single float band takes its range from the histogram of band 0. Other rasters keep an empty
  // histogram and take the range used for converting to RGB.
  if (!isOrthomosaic(metadata.storageType, metadata.numberOfBands)) {
    metadata.histogram = reader.getHistogramWithPreciseMinMax(
        0, quarn::imageio::IncludeOutOfRange(true), {}, std::nullopt);
    metadata.minValue = float(metadata.histogram.min);
    metadata.maxValue = float(metadata.histogram.max);
  } else {
    const auto range = quarn::imageio::getMinMaxForRgbConversion(reader, {});
    metadata.minValue = float(range.min);
    metadata.maxValue = float(range.max);
  }
  return metadata;
}

bool GeoTiffImage::isOrthomosaic(quarn::image::StorageType storageType, int numberOfBands) {
  // Both conditions must hold to be excluded: one 8-bit band and three float bands each count as
  // an orthomosaic.
  return !(numberOfBands == 1 && storageType == quarn::image::StorageType::FLOAT32);
}

bool GeoTiffImage::isIndexAvailable(quarn::agIndex::BuiltinIndex index) const {
  return std::find(m_metadata.availableIndices.begin(), m_metadata.availableIndices.end(), index) !=
         m_metadata.availableIndices.end();
}

double GeoTiffImage::gsd() const { return m_metadata.transform.gsdMeters(); }

std::pair<Eigen::Vector2d, Eigen::Vector2d> GeoTiffImage::boundingBoxMeters() const {
  return m_metadata.transform.getBoundingBoxMeters();
}

QGeoRectangle GeoTiffImage::boundingBoxLatLng() const {
  const auto topLeft = m_metadata.transform.pixelToLatLng(0, 0);
  // The arguments are row, then column. For 100 rows and 200 columns this is (100, 200), one past
  // the last index, so the last pixel is covered whole.
  const auto bottomRight = m_metadata.transform.pixelToLatLng(double(rows()), double(cols()));
  return QGeoRectangle(QGeoCoordinate(topLeft.lat, topLeft.lng),
                       QGeoCoordinate(bottomRight.lat, bottomRight.lng));
}

const quarn::coordinates::ProjectedCoordinates& GeoTiffImage::localCoordinates() const {
  return m_metadata.transform.getLocalCS();
}

// The flag is stored first, so a slot that reads hasOverviews sees the new value. The signal is
// emitted in the caller's thread, so a direct connection would run its slot there too.
void GeoTiffImage::setHasOverviews(bool value) {
  m_hasOverviews = value;
  emit hasOverviewsChanged(value);
}

void GeoTiffImage::operateOnOverviews(const helpers::progress::Config& config,
                                      std::function<void(application::Result)> callback,
                                      NotificationService* lowSpaceQuestion) {
  if (lowSpaceQuestion != nullptr) {
    m_overviewsGenerator->operateOnOverviews(this, config, *lowSpaceQuestion, std::move(callback));
  } else {
    m_overviewsGenerator->operateOnOverviewsNoWarning(this, config, std::move(callback));
  }
}

void GeoTiffImage::blockingCancelOverviewsGeneration() {
  m_overviewsGenerator->blockingCancelOverviewsGeneration();
}

application::Result GeoTiffImage::lastOverviewsGenerationResult() const {
  return m_overviewsGenerator->lastResult();
}

// Can be const because constness covers the generator pointer, not the object it points to.
void GeoTiffImage::clearLastOverviewsGenerationResult() const {
  m_overviewsGenerator->clearLastResult();
}

// Only the validity is set, so callers have to check it before they use the other fields.
GeoTiffImage::ReadInfo GeoTiffImage::invalidReadInfo() const {
  ReadInfo info;
  info.validity = ValidInfo::Invalid_input;
  return info;
}

GeoTiffImage::ReadInfo GeoTiffImage::createReadInfoFromZoom(
    const quarn::coordinates::LatLng& northWest, const quarn::coordinates::LatLng& southEast,
    double zoom) {
  // Kept until the window is computed, since a load finishing meanwhile would destroy the reader
  // in use.
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_reader) return invalidReadInfo();
  return m_reader->createInfoFromZoom(northWest, southEast, zoom, kTileSizePx);
}

GeoTiffImage::ReadInfo GeoTiffImage::createReadInfoFromMaxMPx(double maximumMPx) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_reader) return invalidReadInfo();
  return m_reader->createInfoFromMaxMPx(maximumMPx);
}

// The worker pointer is tested and set without a lock, so requests must come from one thread.
void GeoTiffImage::setNextReadImageRequest(const readImage::Request& request) {
  initReadImageWorker();
  if (m_readImageWorker) m_readImageWorker->setNextReadImageRequest(request);
}

void GeoTiffImage::initReadImageWorker() {
  if (m_readImageWorker) return;
  // The worker opens the file in its own thread, at its first read.
  m_readImageWorker = new ReadImageWorker(m_sourcePath, nullptr);
  // Connected before the worker is handed over, so no result can be emitted without a receiver.
  // Queued delivery makes the signal go out again in this object's thread.
  connect(m_readImageWorker, &ReadImageWorker::readImageDone, this, &GeoTiffImage::readImageDone,
          Qt::QueuedConnection);
  // The worker was created without a parent because Qt cannot move an object that has one to
  // another thread.
  core::services::installedBackgroundService().handleObjectInSeparateThread(m_readImageWorker,
                                                                            this);
}
