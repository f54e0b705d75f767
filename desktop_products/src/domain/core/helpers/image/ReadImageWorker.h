#pragma once

// Serves the window reads of one GeoTIFF in a thread of its own. A newer request
// supersedes the queued ones unless they must be processed; each queued request
// is answered by exactly one readImageDone, though not necessarily with the
// result of that very request. The worker opens its own reader of the file at
// its first read, in its own thread: opening a large raster takes tens of
// milliseconds that the creator's (the main) thread must not wait for.

#include <QObject>
#include <QString>
#include <QVector>
#include <memory>
#include <mutex>

#include "domain/core/helpers/image/ReadImage.h"

class ReadImageWorker : public QObject {
  Q_OBJECT

 public:
  // Keeps the path only; the file is not touched before the first read.
  explicit ReadImageWorker(const QString& path, QObject* parent = nullptr);
  ~ReadImageWorker() override;

  // Any thread: drops the queued requests that need not be processed, queues
  // this one and schedules one turn of processNextReadImageRequest.
  void setNextReadImageRequest(const readImage::Request& request);
  // The newest queued request, removed from the queue; a default request when
  // the queue is empty.
  readImage::Request getNextReadImageRequest();
  // Reads and converts one window, opening the reader first when no read has
  // opened it yet; false after an ERROR line. Worker thread only. Throws what
  // the reader and the conversion throw (std::runtime_error for a file that
  // is no GeoTIFF in a projected system); a reader that could not be opened is
  // tried again at the next read.
  bool readImage(const readImage::Request& request, QImage& image,
                 quarn::geoimage::GeoImageTransform& transform);
  // True when all three modes are set and valid; the bounds are not tested.
  static bool validateColorMapSettings(const application::ColorMapSettings& settings);

 signals:
  // By reference: each copy of a result imports its coordinate system again.
  void readImageDone(const readImage::Result& readImageResult);
  void requestReadImage();

 public slots:
  // Serves the newest request and emits readImageDone once; failures to open,
  // read or convert become FAILED.
  void processNextReadImageRequest();

 private:
  quarn::imageio::GeoTiffReaderByLocation& reader();

  const QString m_path;
  std::mutex m_mutex;  // guards m_queue only, never held while reading
  // Opened by the first read; used in the worker's thread only.
  std::unique_ptr<quarn::imageio::GeoTiffReaderByLocation> m_reader;
  QVector<readImage::Request> m_queue;  // oldest first
};
