#pragma once

// The registry of everything raster that an open project shows: the GeoTIFF
// image of every image layer, the QImages that QML displays and, for
// single-band layers, the colour-conversion lookup image attached to a layer's
// image. All three tables are keyed by id and guarded by one mutex, as they are
// filled and read from the main thread, worker threads and QML's image thread.
//
// Threads: every member may be called from any thread. The mutex is held only
// over the tables, never while a file is read and never while a signal is
// emitted, so a receiver connected directly may call the manager again.
// Images are handed out as implicitly shared copies: no pixels are copied
// under the lock. The manager itself lives on the main thread.

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

#include <cstdint>
#include <memory>
#include <mutex>

#include "application/desktop_common/Uuid.h"
#include "domain/core/services/image/ImageInformation.h"

class GeoTiffImage;

class ImageManager : public QObject {
  Q_OBJECT

 public:
  enum class QImageRemovalMode : std::int32_t {
    WITH_ATTACHED_IMAGES = 0,  // the image, its attached lookup image and the attachment
    IMAGE_ONLY = 1             // the image alone
  };
  Q_ENUM(QImageRemovalMode)

  explicit ImageManager(QObject* parent = nullptr);
  ~ImageManager() override;

  // Loads the file's metadata into a new image (moved to the main thread
  // first when called from another thread) and, when that succeeds, stores it
  // under `id` in place of any earlier one. The load runs without the lock,
  // so a long histogram blocks no other caller; only a fully loaded image is
  // ever stored. False after an ERROR line when the file cannot be read; an
  // earlier image under the id then stays.
  bool addGeoTiffImage(const application::Uuid& id, const QString& path);
  std::shared_ptr<GeoTiffImage> getGeoTiffImage(const application::Uuid& id) const;
  bool hasGeoTiffImage(const application::Uuid& id) const;
  QList<std::shared_ptr<GeoTiffImage>> getAllGeoTiffImages() const;  // in hash order
  int geoTiffImageCount() const;
  // False after an ERROR line when there is none; the image lives on while
  // others hold it.
  bool removeGeoTiffImage(const application::Uuid& id);

  // Replaces any earlier image under the id; no signal.
  void addQImage(const application::Uuid& id, const QImage& image);
  // A null image, after an ERROR line, when there is none.
  QImage getQImage(const application::Uuid& id) const;
  bool hasQImage(const application::Uuid& id) const;
  int qImageCount() const;  // lookup images included

  // Stores the lookup image under its own id and attaches it to the source
  // image's id, replacing an earlier image and attachment.
  void attachColorConversionShaderQImage(const application::Uuid& conversionImageId,
                                         const QImage& image,
                                         const application::Uuid& sourceImageId);
  // The attached lookup image's id, or a null id.
  application::Uuid getAttachedColorConversionShaderQImageId(
      const application::Uuid& sourceImageId) const;

  // Emits qImageIdRemoved(id) when the image was there.
  bool removeQImage(const application::Uuid& id, QImageRemovalMode mode);
  // Under one lock; then qImageIdRemoved once for every id whose image was
  // there, in the order of a hash set of those ids.
  void removeQImages(const QVector<application::Uuid>& ids, QImageRemovalMode mode);
  // The GeoTIFF image and the QImage with its attachments, under one lock;
  // answers and signals the id when a QImage was removed, else a null id.
  application::Uuid removeImageCompletely(const application::Uuid& id);
  // The ids whose QImage was removed, in input order, each signalled.
  QVector<application::Uuid> removeImagesCompletely(const QVector<application::Uuid>& ids);

  // What the layer information panel shows of the layer's raster; the
  // constructed record when there is no GeoTIFF image under the id.
  ImageInformation gatherImageInformation(const application::Uuid& id) const;

 signals:
  void qImageIdRemoved(application::Uuid id);

 private:
  // The caller holds m_mutex.
  bool removeGeoTiffImageImpl(const application::Uuid& id);
  bool removeQImageImpl(const application::Uuid& id, QImageRemovalMode mode);

  mutable std::mutex m_mutex;  // a standard mutex, so that ThreadSanitizer follows it
  QHash<application::Uuid, QImage> m_images;
  QHash<application::Uuid, application::Uuid> m_attachments;  // source id -> lookup image id
  QHash<application::Uuid, std::shared_ptr<GeoTiffImage>> m_geoTiffImages;
};
