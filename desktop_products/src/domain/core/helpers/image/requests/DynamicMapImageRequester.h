#pragma once

// Reads for one map view the part of a layer's raster that its viewport
// needs. It keeps the window of the last request, enlarged by a tenth of the
// view on every side, as the criteria for a new read: a view that still fits
// them at the same power-of-two scale only refits the image shown. Before
// reading it makes sure the raster has overviews, and it answers every
// request with updateMapImageDone, carrying the region of that very request.
//
// Main thread. Results reach it through the raster's readImageDone, each
// matched to its request by the sequence number the request was given.

#include <QGeoShape>
#include <QMetaObject>
#include <QObject>
#include <QSet>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>

#include "Common/coordinates/LatLng.h"
#include "application/desktop_common/Uuid.h"
#include "domain/core/helpers/image/ColorMapSettings.h"
#include "domain/core/helpers/image/ReadImage.h"
#include "domain/core/helpers/progress/ProgressConfig.h"

class GeoTiffImage;
class NotificationService;

class DynamicMapImageRequester : public QObject {
  Q_OBJECT
  // The status's enumerator name: "START", "IN_PROGRESS" or "DONE".
  Q_PROPERTY(QString requestStatus READ requestStatusText NOTIFY requestStatusChanged)

 public:
  using ReadInfo = quarn::imageio::GeoTiffReaderByLocation::ReadInfo;

  // Asks about short disk space and tells failed overviews on `notices`.
  explicit DynamicMapImageRequester(NotificationService& notices, QObject* parent = nullptr);
  ~DynamicMapImageRequester() override;

  // Whether the view asks for a new read: no valid criteria yet, another
  // power-of-two scale level, a visible window outside the criteria, or full
  // resolution reached from a reduced image. False after an ERROR line for
  // an invalid or empty region.
  bool mapImageUpdateNecessary(const std::shared_ptr<GeoTiffImage>& image,
                               const QGeoShape& visibleRegion, double zoom) const;
  // Reads once the raster has overviews (built when missing); a raster whose
  // last build failed or was cancelled is answered at once with that error,
  // until its result is cleared. A failed or cancelled build is notified once
  // per layer when `notifyOverviewsResult`, until
  // clearOverviewsNotificationStatus. Always true.
  bool requestUpdateMapImage(const std::shared_ptr<GeoTiffImage>& image,
                             const application::Uuid& layerId, const QGeoShape& visibleRegion,
                             double zoom, bool mustBeProcessed,
                             const helpers::progress::Config& progress, bool notifyOverviewsResult,
                             application::ColorMapSettings colorMapSettings);
  // Computes the window of the region enlarged by a fifth on every side,
  // stores the criteria and queues the read; windows that cannot be read are
  // answered at once (FAILED after an ERROR line, or DISCARDED).
  void updateMapImage(const std::shared_ptr<GeoTiffImage>& image, const application::Uuid& layerId,
                      const QGeoShape& visibleRegion,
                      const application::ColorMapSettings& colorMapSettings, double zoom,
                      bool mustBeProcessed);
  void updateReevaluationCriteria(GeoTiffImage& image, const quarn::coordinates::LatLng& northWest,
                                  const quarn::coordinates::LatLng& southEast, double zoom);
  // The next test then asks for a read.
  void resetReevaluationCriteria();
  const ReadInfo& reevaluationCriteria() const { return m_reevaluationCriteria; }

  readImage::RequestStatus requestStatus() const { return m_requestStatus; }
  QString requestStatusText() const;
  void setRequestStatus(readImage::RequestStatus status);
  void clearOverviewsNotificationStatus();

 signals:
  void updateMapImageDone(const readImage::Result& readImageResult,
                          const QGeoShape& mapVisibleRegion);
  void requestStatusChanged();

 public slots:
  // A FAILED result clears the criteria; then DONE and updateMapImageDone.
  void processReadImage(const readImage::Result& result, const QGeoShape& visibleRegion);

 private:
  // The answer made without reading: the layer's id, no image.
  static readImage::Result emptyResult(readImage::Error error, const application::Uuid& layerId);
  void onOverviews(application::Result overviews, const std::shared_ptr<GeoTiffImage>& image,
                   const application::Uuid& layerId, const QGeoShape& visibleRegion, double zoom,
                   bool mustBeProcessed, bool notifyOverviewsResult,
                   const application::ColorMapSettings& colorMapSettings);
  void notifyOverviewsOnce(const application::Uuid& layerId, application::Result overviews);
  void connectTo(const std::shared_ptr<GeoTiffImage>& image, const application::Uuid& layerId);
  void onReadImageDone(const readImage::Result& result);

  struct Pending {
    QGeoShape region;
    bool mustBeProcessed = false;
  };

  NotificationService& m_notices;
  application::Uuid m_layerId;
  std::weak_ptr<GeoTiffImage> m_connectedImage;
  QMetaObject::Connection m_readImageConnection;
  ReadInfo m_reevaluationCriteria;
  readImage::RequestStatus m_requestStatus = readImage::RequestStatus::START;
  QSet<application::Uuid> m_overviewsNotificationStatus;
  // The requests queued on the connected raster and not answered yet, by
  // sequence number.
  std::map<std::uint64_t, Pending> m_pending;
};
