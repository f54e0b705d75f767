/*
 * Turns queued window requests into QImages in the thread the worker lives in. Other threads add a
 * request under the mutex, and a signal then schedules one turn in the worker's event loop. That
 * turn takes the newest request, opens the reader if need be, reads the window, colours it when
 * the settings ask for it, converts it and emits one answer. The queue is shared between threads,
 * while the reader belongs to the worker's thread alone. A failed read travels as a result, not as
 * an exception.
 */
#include "domain/core/helpers/image/ReadImageWorker.h"

#include <exception>

#include "Common/image/Image.h"
#include "Common/utils/Log.h"
#include "Tillmark/agIndex/colorMap.h"
#include "UiToolkit/qthelpers/QImageConversion.h"
#include "application/desktop_common/EnumConversions.h"

using quarn::log::LogLevel;
using ValidInfo = quarn::imageio::GeoTiffReaderByLocation::ValidInfo;

namespace {

// Count and order must both match: three RGB bands or BGRA give false, and such files take the
// general read.
bool isRgbaInThisOrder(const std::vector<quarn::image::Band>& bands) {
  using quarn::image::BandType;
  const BandType order[] = {BandType::RED, BandType::GREEN, BandType::BLUE, BandType::ALPHA};
  if (bands.size() != 4) return false;
  for (std::size_t i = 0; i < 4; ++i)
    if (bands[i].type != order[i]) return false;
  return true;
}

// Image and transform keep their empty defaults, while the id and sequence let a requester match
// the failure with its request.
readImage::Result failedResult(readImage::Error error, const readImage::Request& request) {
  readImage::Result result;
  result.error = error;
  result.imageId = request.imageId;
  result.sequence = request.sequence;
  return result;
}

}  // namespace

ReadImageWorker::ReadImageWorker(const QString& path, QObject* parent)
    : QObject(parent), m_path(path) {
  readImage::registerMetaTypes();
  // Qt picks the connection type at each emit: from another thread the slot is queued and runs in
  // the worker's own thread, which is how the reading leaves the caller's thread.
  connect(this, &ReadImageWorker::requestReadImage, this,
          &ReadImageWorker::processNextReadImageRequest);
}

ReadImageWorker::~ReadImageWorker() = default;

void ReadImageWorker::setNextReadImageRequest(const readImage::Request& request) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Example: requests 3 (not kept), 4 (kept) and 5 arrive before a turn runs. The queue ends as
    // 4, 5, and the three scheduled turns serve 5, then 4, then find nothing.
    QVector<readImage::Request> kept;
    for (const readImage::Request& queued : m_queue)
      if (queued.mustBeProcessed) kept.push_back(queued);
    kept.push_back(request);
    m_queue = std::move(kept);
  }
  // Emitted after the lock is released: in the worker's own thread the slot runs directly and
  // locks the same non-recursive mutex, which would deadlock.
  emit requestReadImage();
}

readImage::Request ReadImageWorker::getNextReadImageRequest() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_queue.isEmpty()) return readImage::Request();
  return m_queue.takeLast();
}

void ReadImageWorker::processNextReadImageRequest() {
  const readImage::Request request = getNextReadImageRequest();
  // This also catches the default request from an empty queue; its answer carries sequence 0 and a
  // null id.
  if (request.readInfo.validity != ValidInfo::Valid) {
    emit readImageDone(failedResult(readImage::Error::DISCARDED, request));
    return;
  }
  readImage::Result result;
  result.imageId = request.imageId;
  result.sequence = request.sequence;
  bool read = false;
  try {
    read = readImage(request, result.image, result.geoImageTransform);
  } catch (const std::exception& error) {
    // Nothing may leave the worker's event loop: the read counts as failed.
    QUARN_LOG(LogLevel::ERROR) << "Read Image: "
                               << "reading image " << request.imageId.toStdString()
                               << " failed: " << error.what();
  }
  // A read that fails late has already filled the transform, so the failure goes out as a fresh
  // result instead of the half-filled one.
  emit readImageDone(read ? result : failedResult(readImage::Error::FAILED, request));
}

quarn::imageio::GeoTiffReaderByLocation& ReadImageWorker::reader() {
  if (!m_reader) {
    m_reader = std::make_unique<quarn::imageio::GeoTiffReaderByLocation>(
        m_path.toUtf8().toStdString(), true, 0.0);
  }
  return *m_reader;
}

bool ReadImageWorker::readImage(const readImage::Request& request, QImage& image,
                                quarn::geoimage::GeoImageTransform& transform) {
  quarn::imageio::GeoTiffReaderByLocation& byLocation = reader();
  const auto& file = byLocation.getGeoTiffReader();
  // Decides both which read is used and, further down, how the conversion interprets the pixels;
  // the two must agree.
  const bool interleaved = file.storageType() == quarn::image::StorageType::UINT8 &&
                           isRgbaInThisOrder(file.bandsOriginal());
  const auto geolocated = interleaved
                              ? byLocation.readInterleavedRgbaStoredInInt32(request.readInfo)
                              : byLocation.read(request.readInfo);
  if (!geolocated || !geolocated->getImagePtr()) {
    QUARN_LOG(LogLevel::ERROR) << "Read Image: "
                               << "Could not load geolocated image "
                               << request.imageId.toStdString();
    return false;
  }
  transform = quarn::geoimage::GeoImageTransform(geolocated->getGeoImageTransform());
  // Refers into geolocated, which therefore has to live until the conversion is finished.
  const quarn::image::ImageBase& pixels = geolocated->getImage();

  const application::ColorMapSettings& settings = request.colorMapSettings;
  // A single INVALID mode is enough to take the other branch, which converts the pixels without a
  // colour map.
  if (validateColorMapSettings(settings)) {
    // Only single-band float rasters are coloured here.
    if (pixels.storageType() != quarn::image::StorageType::FLOAT32 || pixels.numLayers() != 1) {
      QUARN_LOG(LogLevel::ERROR) << "Read Image: "
                                 << "colour map settings need a single float band, image "
                                 << request.imageId.toStdString() << " has "
                                 << quarn::image::storageTypeToString(pixels.storageType());
      // Unsuitable pixels fail the request; they are not delivered uncoloured instead.
      return false;
    }
    quarn::agIndex::OutOfRangeProperties outOfRange;
    // The bounds are passed on as they are, NaN included, because the validation looks at the
    // modes only.
    outOfRange.minValue = settings.minMaxValue.min;
    outOfRange.maxValue = settings.minMaxValue.max;
    // INVALID cannot reach this point, so each valid mode other than TRANSPARENT maps to Solid.
    outOfRange.mode = settings.outOfBoundsMode == application::ColorMapOutOfBoundsMode::TRANSPARENT
                          ? quarn::agIndex::OutOfRangeMode::Transparent
                          : quarn::agIndex::OutOfRangeMode::Solid;
    const auto coloured = quarn::agIndex::colorMapFromIndex(
        quarn::image::imageCast<float>(pixels), quarn::agIndex::ColorMap(int(settings.colorMode)),
        outOfRange,
        quarn::image::Equalize(settings.equalizationMode ==
                               application::ColorMapEqualizationMode::ENABLED),
        256);
    image = quarn::qthelpers::convertToQImage(coloured, request.minValue, request.maxValue,
                                              interleaved, quarn::image::RgbConversionType::RGB);
  } else {
    image = quarn::qthelpers::convertToQImage(pixels, request.minValue, request.maxValue,
                                              interleaved, quarn::image::RgbConversionType::RGB);
  }
  if (image.isNull()) {
    QUARN_LOG(LogLevel::ERROR) << "Read Image: "
                               << "Could not create a QImage " << request.imageId.toStdString();
    return false;
  }
  return true;
}

// The integer checks cover values outside the enum, such as a number cast from a stored record;
// INVALID is excluded separately.
bool ReadImageWorker::validateColorMapSettings(const application::ColorMapSettings& settings) {
  return application::colorModeValid(int(settings.colorMode)) &&
         application::colorMapEqualizationModeValid(int(settings.equalizationMode)) &&
         application::colorMapOutOfBoundsModeValid(int(settings.outOfBoundsMode)) &&
         settings.colorMode != application::ColorMode::INVALID &&
         settings.equalizationMode != application::ColorMapEqualizationMode::INVALID &&
         settings.outOfBoundsMode != application::ColorMapOutOfBoundsMode::INVALID;
}
