/*
 * Keeps GeoTIFF images, display images and the links from source images to lookup images in three
 * hash tables under one mutex. The public methods that touch the tables take the lock, while the
 * two Impl helpers expect it to be held, since one thread cannot lock a std::mutex twice. Removals
 * change the tables first, note which ids really went, and emit the signals after the lock is
 * released. Loading a raster and gathering its information work on the image through a shared
 * pointer, outside the lock.
 */
#include "domain/core/services/image/ImageManager.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include "Common/utils/Log.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "domain/core/entities/image/GeoTiffImage.h"

using quarn::log::LogLevel;

ImageManager::ImageManager(QObject* parent) : QObject(parent) {
  // Makes the id type known to Qt's meta-type system, which a queued connection needs to copy the
  // argument of qImageIdRemoved to another thread.
  qRegisterMetaType<application::Uuid>();
}

ImageManager::~ImageManager() = default;

bool ImageManager::addGeoTiffImage(const application::Uuid& id, const QString& path) {
  auto image = std::make_shared<GeoTiffImage>();
  QCoreApplication* application = QCoreApplication::instance();
  // A new QObject belongs to the thread that created it, and moveToThread can only push an object
  // away from its current thread. So the creating thread makes the move here, before the image is
  // shared.
  if (application != nullptr && QThread::currentThread() != application->thread()) {
    image->moveToThread(application->thread());
  }
  // Loading may compute a histogram for seconds: it runs without the lock, so
  // that QML's image thread and the main thread are not held up, and the image
  // is stored only once it is complete.
  if (!image->loadImageMetadata(path)) {
    QUARN_LOG(LogLevel::ERROR)
        << "ImageManager: Trying to add GeoTiffImage with an invalid sourcePath "
        << path.toStdString();
    return false;
  }
  std::lock_guard<std::mutex> lock(m_mutex);
  // When two loads for one id overlap, the one that gets here last is kept, whichever was called
  // first.
  m_geoTiffImages.insert(id, std::move(image));
  return true;
}

std::shared_ptr<GeoTiffImage> ImageManager::getGeoTiffImage(const application::Uuid& id) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  // An unknown id gives a null pointer. Testing that is better than asking hasGeoTiffImage first,
  // as another thread could remove the image between the two calls.
  return m_geoTiffImages.value(id);
}

bool ImageManager::hasGeoTiffImage(const application::Uuid& id) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_geoTiffImages.contains(id);
}

QList<std::shared_ptr<GeoTiffImage>> ImageManager::getAllGeoTiffImages() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_geoTiffImages.values();
}

int ImageManager::geoTiffImageCount() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_geoTiffImages.size();
}

bool ImageManager::removeGeoTiffImage(const application::Uuid& id) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return removeGeoTiffImageImpl(id);
}

void ImageManager::addQImage(const application::Uuid& id, const QImage& image) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_images.insert(id, image);
}

QImage ImageManager::getQImage(const application::Uuid& id) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  const auto found = m_images.constFind(id);
  if (found == m_images.constEnd()) {
    QUARN_LOG(LogLevel::ERROR) << "ImageManager: Cannot find QImage: " << id.toStdString();
    return QImage();
  }
  return found.value();
}

bool ImageManager::hasQImage(const application::Uuid& id) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_images.contains(id);
}

int ImageManager::qImageCount() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_images.size();
}

void ImageManager::attachColorConversionShaderQImage(const application::Uuid& conversionImageId,
                                                     const QImage& image,
                                                     const application::Uuid& sourceImageId) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Both tables change under one lock, so no other thread meets an attachment whose lookup image
  // is not stored yet.
  m_images.insert(conversionImageId, image);
  m_attachments.insert(sourceImageId, conversionImageId);
}

application::Uuid ImageManager::getAttachedColorConversionShaderQImageId(
    const application::Uuid& sourceImageId) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_attachments.value(sourceImageId);
}

bool ImageManager::removeQImage(const application::Uuid& id, QImageRemovalMode mode) {
  bool removed = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    removed = removeQImageImpl(id, mode);
  }
  // Only the id asked for is signalled; a lookup image removed along with it goes unannounced.
  if (removed) emit qImageIdRemoved(id);
  return removed;
}

void ImageManager::removeQImages(const QVector<application::Uuid>& ids, QImageRemovalMode mode) {
  if (ids.isEmpty()) return;
  QSet<application::Uuid> removed;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const application::Uuid& id : ids) {
      // A repeated id finds nothing the second time: for a, a, b with both images present, a and b
      // are signalled once each.
      if (removeQImageImpl(id, mode)) removed.insert(id);
    }
  }
  for (const application::Uuid& id : removed) emit qImageIdRemoved(id);
}

application::Uuid ImageManager::removeImageCompletely(const application::Uuid& id) {
  const QVector<application::Uuid> removed = removeImagesCompletely({id});
  return removed.isEmpty() ? application::Uuid() : removed.first();
}

QVector<application::Uuid> ImageManager::removeImagesCompletely(
    const QVector<application::Uuid>& ids) {
  QVector<application::Uuid> removed;
  if (ids.isEmpty()) return removed;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const application::Uuid& id : ids) {
      // A missing GeoTIFF image is logged but does not stop the QImage's removal, and the QImage
      // alone decides whether the id is reported. If b has only a GeoTIFF image, removing a and b
      // clears both but answers just a.
      removeGeoTiffImageImpl(id);
      if (removeQImageImpl(id, QImageRemovalMode::WITH_ATTACHED_IMAGES)) removed.append(id);
    }
  }
  for (const application::Uuid& id : removed) emit qImageIdRemoved(id);
  return removed;
}

ImageInformation ImageManager::gatherImageInformation(const application::Uuid& id) const {
  ImageInformation information;
  // getGeoTiffImage locks the mutex itself, so this method must not hold it. The shared pointer
  // keeps the image alive through the reads below even if another thread removes it from the table
  // meanwhile.
  const std::shared_ptr<GeoTiffImage> image = getGeoTiffImage(id);
  if (!image) return information;
  QStringList corrections;
  // For a raster that is no orthomosaic the list stays empty, which gives an empty text and a
  // count of 0.
  if (image->isOrthomosaic()) {
    corrections = helpers::radiometricCorrectionTypesToStringList(
        image->extraMetadata().radiometricCorrection, image->bands());
  }
  information.dimensions = QSize(int(image->cols()), int(image->rows()));
  information.gsd = image->geoImageTransform().gsdMeters();
  information.fileSizeBytes = QFileInfo(image->sourcePath()).size();
  information.dataType = helpers::storageTypeToString(image->storageType());
  information.epsg = image->localCoordinates().guessEPSG();
  information.radiometricCorrectionTypes = corrections.join("<br>");
  information.numberOfRadiometricCorrectionTypes = corrections.size();
  const quarn::image::ExtraMetadata extra = image->extraMetadata();
  information.acquisitionTimestamp = extra.acquisitionDateTimeUtc;
  information.acquisitionDuration = extra.acquisitionDuration;
  information.bandNamesList = helpers::bandsToStringList(image->bands());
  information.bandNames = information.bandNamesList.join('\n');
  return information;
}

bool ImageManager::removeGeoTiffImageImpl(const application::Uuid& id) {
  if (m_geoTiffImages.remove(id) > 0) return true;
  QUARN_LOG(LogLevel::ERROR) << "ImageManager: Trying to remove non-existing GeoTiffImage "
                             << id.toStdString();
  return false;
}

bool ImageManager::removeQImageImpl(const application::Uuid& id, QImageRemovalMode mode) {
  if (mode == QImageRemovalMode::WITH_ATTACHED_IMAGES) {
    const auto attachment = m_attachments.constFind(id);
    if (attachment != m_attachments.constEnd()) {
      // The lookup image goes first, because its id is known here only through the attachment
      // erased below. The attachment is dropped even when its image was already gone, so no stale
      // link remains.
      if (m_images.remove(attachment.value()) == 0) {
        QUARN_LOG(LogLevel::ERROR)
            << "ImageManager: Trying to remove non-existing color conversion shader QImage for "
               "source image "
            << id.toStdString();
      }
      m_attachments.erase(attachment);
    }
  }
  return m_images.remove(id) > 0;
}
