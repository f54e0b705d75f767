#pragma once

// Serves the current project's QImages to QML under the provider id
// "imageProvider", for sources "image://imageProvider/<id>" (see ImageSource.h
// for the sources that make QML load a replaced image again).
//
// The provider outlives projects: it holds the current manager weakly, so a
// request that arrives after the project closed answers a null image instead
// of reaching a freed manager. requestImage runs in QML's image thread while
// the main thread sets the manager; both meet under the provider's mutex.

#include <QQuickImageProvider>
#include <QString>
#include <QUuid>

#include <memory>
#include <mutex>

class ImageManager;

class ImageProvider : public QQuickImageProvider {
 public:
  ImageProvider();
  ~ImageProvider() override;

  static QString imageProviderId();
  static QString imageSourceFromId(const QUuid& id);
  static QString generateNewImageSource(const QUuid& id, const QString& currentSource);
  static QUuid idFromImageSource(const QString& source);

  // The manager whose images are served from now on; an empty pointer serves none.
  void setCurrentImageManager(const std::shared_ptr<ImageManager>& manager);

  // The image of the id in `id` (with or without the trailing "?"), unscaled,
  // its size written through `size`; a null image when there is none or no
  // manager.
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

 private:
  std::mutex m_mutex;  // guards m_manager
  std::weak_ptr<ImageManager> m_manager;
};
