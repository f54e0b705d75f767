/*
 * Decides when a map view needs new raster pixels, requests them and passes the answers on with
 * the region they were requested for. A request first goes through the raster's overviews; on
 * success a window somewhat larger than the view is queued on the raster under a fresh sequence
 * number. The pending map links that number to the region, and the raster's answers are matched
 * against it. The re-evaluation criteria remember the area and scale of the latest valid window,
 * and later views are compared with them. Failures and cancellations are reported through the same
 * signal as images.
 */
#include "domain/core/helpers/image/requests/DynamicMapImageRequester.h"

#include <QPointer>
#include <QVariant>

#include <atomic>
#include <cmath>
#include <limits>

#include "Common/utils/Log.h"
#include "domain/common/helpers/CoordinatesHelpers/GeoConversions.h"
#include "domain/common/helpers/CoordinatesHelpers/RingsAndBoxes.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/helpers/progress/ProgressShare.h"
#include "domain/core/services/notificationservice/NotificationService.h"

namespace {

using quarn::log::LogLevel;
using ReaderByLocation = quarn::imageio::GeoTiffReaderByLocation;
using ValidInfo = ReaderByLocation::ValidInfo;

constexpr char kLogPrefix[] = "Dynamic MapImage Request: ";
// The criteria's margin and the read's margin, as fractions of the view.
constexpr double kCriteriaMargin = 0.1;
// Larger than the criteria's margin, so a panning view leaves the criteria, and triggers a new
// read, while the pixels already read still cover it.
constexpr double kReadMargin = 0.2;

bool isZero(double value) { return std::abs(value) <= std::numeric_limits<double>::min(); }

// The largest power of two not above the integer part of the scale; 0 below 1.
std::int64_t scaleLevel(double scaleFactor) {
  // Example: 5.7 gives whole 5 and the level grows 1, 2, 4, then stops because 4 exceeds 5 / 2 =
  // 2. Comparing with the half also keeps the doubling from overflowing.
  const auto whole = static_cast<std::int64_t>(std::floor(scaleFactor));
  if (whole < 1) return 0;
  std::int64_t level = 1;
  while (level <= whole / 2) level *= 2;
  return level;
}

// Unique across requesters, as two maps may read from the same raster.
std::uint64_t nextSequence() {
  // Starts at 1, since 0 marks a result that answers no request.
  static std::atomic<std::uint64_t> sequence{0};
  return ++sequence;
}

}  // namespace

DynamicMapImageRequester::DynamicMapImageRequester(NotificationService& notices, QObject* parent)
    : QObject(parent), m_notices(notices) {
  readImage::registerMetaTypes();
}

DynamicMapImageRequester::~DynamicMapImageRequester() = default;

bool DynamicMapImageRequester::mapImageUpdateNecessary(const std::shared_ptr<GeoTiffImage>& image,
                                                       const QGeoShape& visibleRegion,
                                                       double zoom) const {
  if (!image || !visibleRegion.isValid() || visibleRegion.isEmpty()) {
    QUARN_LOG(LogLevel::ERROR) << kLogPrefix << "Invalid update MapImage check.";
    return false;
  }
  const auto [northWest, southEast] = helpers::coordinates::toLatLngNWAndSE(visibleRegion);
  // The bare view, without margin, is compared with criteria that include one; small pans
  // therefore stay inside and need no read.
  const ReadInfo visible = image->createReadInfoFromZoom(northWest, southEast, zoom);
  const ReadInfo& criteria = m_reevaluationCriteria;
  // Without usable criteria there is nothing to compare with, so an update is requested.
  if (criteria.validity != ValidInfo::Valid) return true;
  if (isZero(criteria.scaleFactor)) return true;
  // Zooming within one power of two keeps the image: 4.2 and 7.9 share level 4, while 8.0 moves to
  // level 8.
  if (scaleLevel(visible.scaleFactor) != scaleLevel(criteria.scaleFactor)) return true;
  if (visible.validity == ValidInfo::Valid && !ReaderByLocation::contains(criteria, visible))
    return true;
  // Scales 1.0 and 1.6 share level 1, so the level test misses this step; arriving at exactly 1.0
  // from a coarser scale still asks for a new read.
  return isZero(visible.scaleFactor - 1.0) && criteria.scaleFactor > 1.0;
}

// Returns true on both paths, so the outcome comes through updateMapImageDone and not through the
// return value. The image must not be null.
bool DynamicMapImageRequester::requestUpdateMapImage(
    const std::shared_ptr<GeoTiffImage>& image, const application::Uuid& layerId,
    const QGeoShape& visibleRegion, double zoom, bool mustBeProcessed,
    const helpers::progress::Config& progress, bool notifyOverviewsResult,
    application::ColorMapSettings colorMapSettings) {
  // An earlier failure or cancellation is answered at once without trying the overviews again. The
  // progress share is filled here because no operation will run to advance it.
  const application::Result last = image->lastOverviewsGenerationResult();
  if (last == application::Result::FAILED || last == application::Result::CANCELLED) {
    emit updateMapImageDone(
        emptyResult(last == application::Result::FAILED ? readImage::Error::FAILED
                                                        : readImage::Error::CANCELLED,
                    layerId),
        visibleRegion);
    helpers::progress::fillShare(progress);
    return true;
  }
  // The callback may run after this requester is gone; the guarded pointer then turns it into a
  // no-op. The captured image pointer keeps the raster alive until then.
  QPointer<DynamicMapImageRequester> self(this);
  image->operateOnOverviews(
      progress,
      [self, image, layerId, visibleRegion, zoom, mustBeProcessed, notifyOverviewsResult,
       colorMapSettings](application::Result overviews) {
        if (!self) return;
        self->onOverviews(overviews, image, layerId, visibleRegion, zoom, mustBeProcessed,
                          notifyOverviewsResult, colorMapSettings);
      },
      notifyOverviewsResult ? &m_notices : nullptr);
  return true;
}

void DynamicMapImageRequester::onOverviews(application::Result overviews,
                                           const std::shared_ptr<GeoTiffImage>& image,
                                           const application::Uuid& layerId,
                                           const QGeoShape& visibleRegion, double zoom,
                                           bool mustBeProcessed, bool notifyOverviewsResult,
                                           const application::ColorMapSettings& colorMapSettings) {
  switch (overviews) {
    case application::Result::SUCCESS:
      updateMapImage(image, layerId, visibleRegion, colorMapSettings, zoom, mustBeProcessed);
      return;
    case application::Result::FAILED:
    case application::Result::CANCELLED:
      if (notifyOverviewsResult) notifyOverviewsOnce(layerId, overviews);
      emit updateMapImageDone(
          emptyResult(overviews == application::Result::FAILED ? readImage::Error::FAILED
                                                               : readImage::Error::CANCELLED,
                      layerId),
          visibleRegion);
      return;
    default:
      return;
  }
}

void DynamicMapImageRequester::notifyOverviewsOnce(const application::Uuid& layerId,
                                                   application::Result overviews) {
  // One set serves both outcomes: a layer already reported as cancelled is not reported as failed
  // later, until the set is cleared.
  if (m_overviewsNotificationStatus.contains(layerId)) return;
  m_overviewsNotificationStatus.insert(layerId);
  if (overviews == application::Result::FAILED) {
    m_notices.showNotification(notification::Type::ERROR,
                               notification::Code::OVERVIEWS_GENERATION_FAILED);
  } else {
    m_notices.showNotification(notification::Type::WARNING,
                               notification::Code::OVERVIEWS_GENERATION_CANCELLED);
  }
}

void DynamicMapImageRequester::updateMapImage(const std::shared_ptr<GeoTiffImage>& image,
                                              const application::Uuid& layerId,
                                              const QGeoShape& visibleRegion,
                                              const application::ColorMapSettings& colorMapSettings,
                                              double zoom, bool mustBeProcessed) {
  setRequestStatus(readImage::RequestStatus::START);
  const auto [northWest, southEast] = helpers::coordinates::toLatLngNWAndSE(visibleRegion);
  // Only the read window gets this margin; the criteria below start again from the unenlarged
  // corners.
  const auto [readNorthWest, readSouthEast] =
      helpers::coordinates::enlargeGeoReactangle(northWest, southEast, kReadMargin);
  const ReadInfo window = image->createReadInfoFromZoom(readNorthWest, readSouthEast, zoom);
  switch (window.validity) {
    case ValidInfo::Valid:
      break;
    // A view beside the raster is ordinary, so it is answered as DISCARDED without an error line.
    case ValidInfo::Out_of_Image:
    case ValidInfo::Empty_output:
      emit updateMapImageDone(emptyResult(readImage::Error::DISCARDED, layerId), visibleRegion);
      return;
    default:
      QUARN_LOG(LogLevel::ERROR) << kLogPrefix << "Cannot create read info for image "
                                 << layerId.toStdString();
      emit updateMapImageDone(emptyResult(readImage::Error::FAILED, layerId), visibleRegion);
      return;
  }
  // Set only once the window is known to be valid, so a rejected view leaves the previous criteria
  // in place.
  updateReevaluationCriteria(*image, northWest, southEast, zoom);

  readImage::Request request;
  request.readInfo = window;
  request.imageId = layerId;
  request.colorMapSettings = colorMapSettings;
  request.minValue = image->minValue();
  request.maxValue = image->maxValue();
  request.mustBeProcessed = mustBeProcessed;
  request.sequence = nextSequence();

  // Must come before the pending entry is added, because changing the raster or layer clears the
  // pending map.
  connectTo(image, layerId);
  // Recorded before the request is sent, so that its answer finds the entry however soon it
  // arrives.
  m_pending[request.sequence] = Pending{visibleRegion, mustBeProcessed};
  setRequestStatus(readImage::RequestStatus::IN_PROGRESS);
  image->setNextReadImageRequest(request);
}

void DynamicMapImageRequester::connectTo(const std::shared_ptr<GeoTiffImage>& image,
                                         const application::Uuid& layerId) {
  // Keeping the connection for the same raster and layer preserves the pending requests;
  // connecting again would also deliver each answer twice.
  if (layerId == m_layerId && m_connectedImage.lock() == image) return;
  disconnect(m_readImageConnection);
  // Requests queued on the earlier raster are answered there, not here.
  m_pending.clear();
  m_readImageConnection =
      connect(image.get(), &GeoTiffImage::readImageDone, this,
              [this](const readImage::Result& result) { onReadImageDone(result); });
  // Only observed through a weak pointer, so this requester does not keep the raster alive.
  m_connectedImage = image;
  m_layerId = layerId;
}

void DynamicMapImageRequester::onReadImageDone(const readImage::Result& result) {
  if (m_pending.empty()) return;
  // Requests are served newest first: an unkept request older than the one
  // answered was dropped from the raster's queue and gets no answer of its
  // own. The raster may also answer another map's request.
  const auto answered = m_pending.find(result.sequence);
  QGeoShape region;
  // Copied now, because the entry is erased before the region is passed on.
  if (answered != m_pending.end()) region = answered->second.region;
  // Relies on ascending sequence order. With 3 (not kept), 4 (kept) and 5 pending, answer 5 erases
  // 3 and leaves 4, whose own answer arrives later. An answer with sequence 0 erases nothing.
  for (auto it = m_pending.begin(); it != m_pending.end() && it->first < result.sequence;) {
    it = it->second.mustBeProcessed ? std::next(it) : m_pending.erase(it);
  }
  if (answered != m_pending.end()) {
    m_pending.erase(answered);
    processReadImage(result, region);
  } else if (m_pending.empty() && m_requestStatus == readImage::RequestStatus::IN_PROGRESS) {
    // Another map's newer request displaced the last one waiting here. No answer of its own will
    // come, so a DISCARDED result with an empty region ends the wait.
    processReadImage(emptyResult(readImage::Error::DISCARDED, m_layerId), QGeoShape());
  }
}

void DynamicMapImageRequester::updateReevaluationCriteria(
    GeoTiffImage& image, const quarn::coordinates::LatLng& northWest,
    const quarn::coordinates::LatLng& southEast, double zoom) {
  const auto [criteriaNorthWest, criteriaSouthEast] =
      helpers::coordinates::enlargeGeoReactangle(northWest, southEast, kCriteriaMargin);
  m_reevaluationCriteria = image.createReadInfoFromZoom(criteriaNorthWest, criteriaSouthEast, zoom);
}

void DynamicMapImageRequester::resetReevaluationCriteria() { m_reevaluationCriteria = ReadInfo(); }

void DynamicMapImageRequester::processReadImage(const readImage::Result& result,
                                                const QGeoShape& visibleRegion) {
  // Forgetting the criteria after a failed read lets the next check ask for the same view again.
  if (result.error == readImage::Error::FAILED) resetReevaluationCriteria();
  // DONE once no request of this map is waiting any more.
  if (m_pending.empty()) setRequestStatus(readImage::RequestStatus::DONE);
  emit updateMapImageDone(result, visibleRegion);
}

QString DynamicMapImageRequester::requestStatusText() const {
  // Qt converts a registered enum to its key name, for example "IN_PROGRESS".
  return QVariant::fromValue(m_requestStatus).toString();
}

void DynamicMapImageRequester::setRequestStatus(readImage::RequestStatus status) {
  // Repeated values emit nothing, as when a second request is sent while one is in progress and
  // START has not intervened.
  if (status == m_requestStatus) return;
  m_requestStatus = status;
  emit requestStatusChanged();
}

void DynamicMapImageRequester::clearOverviewsNotificationStatus() {
  m_overviewsNotificationStatus.clear();
}

readImage::Result DynamicMapImageRequester::emptyResult(readImage::Error error,
                                                        const application::Uuid& layerId) {
  // Transform, image and sequence keep their defaults, so this answer shows no pixels and matches
  // no request.
  readImage::Result result;
  result.error = error;
  result.imageId = layerId;
  return result;
}
