/*
 * Renders a raster into a small picture and replaces the file only if nothing newer has come in. A
 * counter decides that: start and remove raise it, and a rendering may replace the picture only
 * while its ticket equals the counter. The ticket is tested before the slow read, again before
 * encoding, and a last time under the mutex that also covers the rename.
 */
#include "domain/core/services/image/SnapshotWriter.h"

#include <QFile>
#include <QSaveFile>

#include <exception>
#include <memory>

#include "Common/imageio/include/imageio/GeoTiffReaderByLocation.h"
#include "Common/utils/Log.h"
#include "UiToolkit/qthelpers/QImageConversion.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/storage/ValueConversions.h"

using quarn::log::LogLevel;

namespace {

constexpr char kPrefix[] = "SnapshotService Request: ";
constexpr double kMaxReadMPx = 1.0;

}  // namespace

SnapshotWriter::Ticket SnapshotWriter::start() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return ++m_current;
}

bool SnapshotWriter::isCurrent(Ticket ticket) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return ticket == m_current;
}

bool SnapshotWriter::remove(const QString& filePath) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Raised without handing the number to anyone: a rendering with ticket 2 meets 3 and gives up,
  // and the next start returns 4. As the deletion shares the lock, an older rendering's rename
  // either comes before it and is deleted, or does not happen.
  ++m_current;
  return !QFile::exists(filePath) || QFile::remove(filePath);
}

QImage SnapshotWriter::renderImage(const GeoTiffImage& image, const QUuid& layerId) {
  const std::string id = helpers::toStdString(layerId);
  std::unique_ptr<quarn::imageio::GeoTiffReaderByLocation> reader;
  try {
    reader = std::make_unique<quarn::imageio::GeoTiffReaderByLocation>(
        image.sourcePath().toStdString(), true, 0.0);
  } catch (const std::exception& error) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "Failed to create GeoTiffReaderByLocation for layer "
                               << id << " exception " << error.what();
    return QImage();
  }
  try {
    const auto geolocated = reader->read(reader->createInfoFromMaxMPx(kMaxReadMPx));
    if (!geolocated || !geolocated->getImagePtr()) {
      QUARN_LOG(LogLevel::ERROR) << kPrefix << "Could not read GeolocatedImage " << id;
      return QImage();
    }
    // A DSM or an index map is stretched over the layer's whole value range,
    // as the map shows it; from the reduced read alone, its darkest and
    // brightest levels would follow whichever pixels the overview kept.
    const bool valueRange = !image.isOrthomosaic();
    const QImage converted = quarn::qthelpers::convertToQImage(
        geolocated->getImage(), valueRange ? image.minValue() : 0.0f,
        valueRange ? image.maxValue() : 0.0f, false, quarn::image::RgbConversionType::RGB);
    if (converted.isNull()) {
      QUARN_LOG(LogLevel::ERROR) << kPrefix << "Could not convert GeolocatedImage " << id;
      return QImage();
    }
    // The scaling also enlarges: 1000 x 500 becomes 512 x 256, and so does 256 x 128.
    return converted.convertToFormat(QImage::Format_RGBA8888)
        .scaled(kSizePx, kSizePx, Qt::KeepAspectRatio, Qt::FastTransformation);
  } catch (const std::exception& error) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "Could not render snapshot of layer " << id << ": "
                               << error.what();
    return QImage();
  }
}

SnapshotWriter::Outcome SnapshotWriter::render(const GeoTiffImage& image, const QUuid& layerId,
                                               const QString& filePath, Ticket ticket) {
  if (!isCurrent(ticket)) return Outcome::SUPERSEDED;
  const QImage picture = renderImage(image, layerId);
  if (picture.isNull()) return Outcome::FAILED;
  return save(picture, layerId, filePath, ticket);
}

SnapshotWriter::Outcome SnapshotWriter::save(const QImage& picture, const QUuid& layerId,
                                             const QString& filePath, Ticket ticket) {
  if (!isCurrent(ticket)) return Outcome::SUPERSEDED;
  QSaveFile file(filePath);
  // Encoding runs without the lock, so start and remove need not wait for it; so far only the
  // temporary file is written.
  const bool saved = file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG", -1);
  std::lock_guard<std::mutex> lock(m_mutex);
  // Compared directly, since isCurrent would lock the mutex a second time. The lock is held from
  // here through commit, so no newer ticket can slip in between the test and the rename.
  if (ticket != m_current) {
    file.cancelWriting();
    return Outcome::SUPERSEDED;
  }
  // Without a commit QSaveFile discards its temporary file, so a failed write leaves the old
  // picture in place.
  if (!saved || !file.commit()) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "Could not write scaled image "
                               << helpers::toStdString(layerId) << " in " << filePath.toStdString();
    return Outcome::FAILED;
  }
  return Outcome::WRITTEN;
}
