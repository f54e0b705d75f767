/*
 * Answers QML's image requests from the current ImageManager, leaving the form of the source
 * strings to the imageSource functions. The static methods build and parse those strings;
 * requestImage turns one back into an id and asks the manager for the picture.
 */
#include "domain/core/services/image/ImageProvider.h"

#include "domain/core/helpers/image/ImageSource.h"
#include "domain/core/services/image/ImageManager.h"

ImageProvider::ImageProvider() : QQuickImageProvider(QQmlImageProviderBase::Image) {}

ImageProvider::~ImageProvider() = default;

QString ImageProvider::imageProviderId() { return imageSource::providerId(); }

QString ImageProvider::imageSourceFromId(const QUuid& id) { return imageSource::fromId(id); }

QString ImageProvider::generateNewImageSource(const QUuid& id, const QString& currentSource) {
  return imageSource::next(id, currentSource);
}

QUuid ImageProvider::idFromImageSource(const QString& source) {
  return imageSource::idFromSource(source);
}

void ImageProvider::setCurrentImageManager(const std::shared_ptr<ImageManager>& manager) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_manager = manager;
}

QImage ImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  std::shared_ptr<ImageManager> manager;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The strong pointer keeps the manager alive until the request returns. The provider's mutex
    // is released before the manager takes its own, so this call never holds both.
    manager = m_manager.lock();
  }
  const QImage image = manager ? manager->getQImage(idFromImageSource(id)) : QImage();
  Q_UNUSED(requestedSize)  // served as stored: the map scales the item itself
  if (!image.isNull() && size != nullptr) *size = image.size();
  return image;
}
