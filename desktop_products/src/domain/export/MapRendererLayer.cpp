// The layer step of MapRenderer: the layer raster's region, read, coloured
// and warped onto the render's viewport.

#include "domain/export/MapRenderer.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QTransform>

#include <exception>
#include <memory>
#include <mutex>
#include <optional>

#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/GeoTiffReaderByLocation.h"
#include "Common/utils/Log.h"
#include "Tillmark/agIndex/colorMap.h"
#include "UiToolkit/qthelpers/QImageConversion.h"
#include "domain/common/helpers/CoordinatesHelpers/GeoConversions.h"
#include "domain/core/entities/image/ColorMapData.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/entities/image/MapImageData.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/image/ImageManager.h"

namespace {

using quarn::log::LogLevel;

// How often a wait for the zonation raster asks whether the render was
// cancelled.
constexpr int kCancelPollMs = 50;

bool isRgbaInThisOrder(const std::vector<quarn::image::Band>& bands) {
  using quarn::image::BandType;
  const BandType order[] = {BandType::RED, BandType::GREEN, BandType::BLUE, BandType::ALPHA};
  if (bands.size() != 4) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    if (bands[i].type != order[i]) return false;
  }
  return true;
}

// The colour map of an index or DSM layer; null for every other layer.
const ColorMapData* colorMapOf(const AbstractLayerItemWithImage* layer) {
  const auto* image = qobject_cast<const ImageLayerItem*>(layer);
  if (!image) return nullptr;
  const application::ImageLayerType type = image->imageLayerType();
  if (type != application::ImageLayerType::INDEX && type != application::ImageLayerType::DSM) {
    return nullptr;
  }
  return image->colorMapData();
}

QImage toQImage(const quarn::image::ImageBase& pixels, const ColorMapData* colorMap,
                const GeoTiffImage& raster, bool interleaved) {
  if (!colorMap) {
    return quarn::qthelpers::convertToQImage(pixels, raster.minValue(), raster.maxValue(),
                                             interleaved, quarn::image::RgbConversionType::RGB);
  }
  quarn::agIndex::OutOfRangeProperties outOfRange;
  outOfRange.minValue = colorMap->userSetMinValue();
  outOfRange.maxValue = colorMap->userSetMaxValue();
  outOfRange.mode = colorMap->outOfBoundsMode() == application::ColorMapOutOfBoundsMode::TRANSPARENT
                        ? quarn::agIndex::OutOfRangeMode::Transparent
                        : quarn::agIndex::OutOfRangeMode::Solid;
  const auto coloured = quarn::agIndex::colorMapFromIndex(
      quarn::image::imageCast<float>(pixels), quarn::agIndex::ColorMap(int(colorMap->mode())),
      outOfRange,
      quarn::image::Equalize(colorMap->equalizationMode() ==
                             application::ColorMapEqualizationMode::ENABLED),
      256);
  return quarn::qthelpers::convertToQImage(coloured, raster.minValue(), raster.maxValue(),
                                           interleaved, quarn::image::RgbConversionType::RGB);
}

// Where QImage::transformed puts the picture's top-left, in map pixels from
// the warp's origin: a scaling keeps the origin's own offset, any other warp
// starts the picture at its pixel-aligned bounding box.
QPointF warpedTopLeft(const QTransform& toMap, const QSize& size) {
  if (toMap.type() <= QTransform::TxScale) return toMap.map(QPointF(0.0, 0.0));
  return toMap.mapRect(QRectF(QPointF(0.0, 0.0), size)).toAlignedRect().topLeft();
}

// The coordinate that lands on the warped picture's middle (its half sizes
// in integer division), where the layer step places it: the picture then
// covers the map exactly where its pixels lie, however the warp moved it.
QGeoCoordinate middleCoordinate(const QGeoCoordinate& anchor, double zoomLevel,
                                const QPointF& topLeft, const QSize& warpedSize) {
  MapViewport view;
  view.setCamera(anchor, zoomLevel);
  return view.itemPositionToCoordinate(topLeft +
                                       QPointF(warpedSize.width() / 2, warpedSize.height() / 2));
}

// Has the zone layer render its zones into their file and waits for the
// answer or a cancel; nothing when cancelled. The layer is an object of its
// own thread (the main thread), which the report's pool thread may not make
// children on: the request goes to the layer's thread as a queued call, and
// the answer comes back to this thread's wait.
std::optional<bool> renderZonesIntoFile(const AbstractLayerItemWithImage* layer,
                                        const helpers::progress::Config& config,
                                        const std::function<bool()>& isCancelled) {
  // Shared with the callback, which may come after the wait gave up: the
  // wait's loop is only told to quit while it is still there.
  struct Outcome {
    std::mutex mutex;
    std::optional<bool> rendered;
    QEventLoop* waiting = nullptr;
  };
  auto outcome = std::make_shared<Outcome>();
  QEventLoop loop;
  outcome->waiting = &loop;
  auto answer = [outcome](bool succeeded) {
    const std::lock_guard<std::mutex> lock(outcome->mutex);
    outcome->rendered = succeeded;
    // By name: a functor's slot object would be released by both threads
    // through Qt's own reference count, which the thread checks cannot see.
    if (outcome->waiting) QMetaObject::invokeMethod(outcome->waiting, "quit", Qt::QueuedConnection);
  };
  // The renderer's own layer pointer is const; rendering the zones into
  // their file is what the layer offers for it.
  auto* zones = const_cast<AbstractLayerItemWithImage*>(layer);
  if (zones->thread() == QThread::currentThread()) {
    zones->renderIntoFile(config, answer);
  } else {
    // Dropped with the layer when it goes before the call is run.
    QMetaObject::invokeMethod(
        zones, [zones, config, answer] { zones->renderIntoFile(config, answer); },
        Qt::QueuedConnection);
  }
  const auto answered = [&outcome] {
    const std::lock_guard<std::mutex> lock(outcome->mutex);
    return outcome->rendered.has_value();
  };
  if (!answered()) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, &isCancelled] {
      if (isCancelled && isCancelled()) loop.quit();
    });
    poll.start(kCancelPollMs);
    loop.exec();
  }
  const std::lock_guard<std::mutex> lock(outcome->mutex);
  outcome->waiting = nullptr;
  return outcome->rendered;
}

}  // namespace

MapRenderer::MapImage MapRenderer::generateLayerImage(MapRenderData& data, const Settings& settings,
                                                      const std::function<bool()>& isCancelled) {
  float share = progressStepFraction(ProgressStep::IMAGE_REQUEST);
  // Without a layer the step's share is reported all the same, so that a
  // render always adds up to its share of the progress.
  if (!settings.layer) {
    reportProgress(data, share);
    return {};
  }
  if (settings.layer->layerType() == application::LayerType::ZONATION) {
    share /= 2.0f;
    // The zones' rendering adds nothing to the bar: the render reports its
    // half of the share through its own progress once the zones are there.
    // It takes the bar's cancel, so that a cancelled report does not leave
    // it running; the wait stops at the render's cancel.
    helpers::progress::Config config;
    config.mode = helpers::progress::Config::Mode::PARTIAL;
    config.progressFraction = 0.0f;
    config.bar = m_zoneRenderingBar;
    config.notices = m_zoneRenderingNotices;
    const std::optional<bool> rendered = renderZonesIntoFile(settings.layer, config, isCancelled);
    if (!rendered) return {};  // cancelled: render stops at its next check
    reportProgress(data, share);
    if (!*rendered) {
      return {failRender(data, QStringLiteral("Failed to render zonation layer image")), {}};
    }
  }

  const LayerRegionImage region =
      renderLayerRegion(settings.layer, settings.region, settings.zoomLevel);
  reportProgress(data, share);
  if (region.image.isNull()) return {};
  const QPointF anchor = data.projection.coordinateToItemPosition(region.anchorCoordinate);
  return {region.image,
          QPointF(anchor.x() - region.image.width() / 2, anchor.y() - region.image.height() / 2)};
}

MapRenderer::LayerRegionImage MapRenderer::renderLayerRegion(
    const AbstractLayerItemWithImage* layer, const QGeoRectangle& region, double zoomLevel) const {
  const std::shared_ptr<GeoTiffImage> raster =
      m_imageManager && layer ? m_imageManager->getGeoTiffImage(application::Uuid(layer->id()))
                              : nullptr;
  if (!raster) return {};
  try {
    const quarn::imageio::GeoTiffReaderByLocation reader(raster->sourcePath().toStdString(), true,
                                                         0.0);
    const quarn::imageio::GeoTiffReader& file = reader.getGeoTiffReader();
    const bool interleaved = file.storageType() == quarn::image::StorageType::UINT8 &&
                             isRgbaInThisOrder(file.bandsOriginal());
    const auto [northWest, southEast] = helpers::coordinates::toLatLngNWAndSE(region);
    const auto window = reader.createInfoFromZoom(northWest, southEast, zoomLevel, 512);
    const auto geolocated =
        interleaved ? reader.readInterleavedRgbaStoredInInt32(window) : reader.read(window);
    if (!geolocated || !geolocated->getImagePtr()) {
      QUARN_LOG(LogLevel::ERROR) << "Could not load geolocated image from: "
                                 << layer->idAsString().toStdString();
      return {};
    }
    const QImage image = toQImage(geolocated->getImage(), colorMapOf(layer), *raster, interleaved);
    if (image.isNull()) return {};

    const std::unique_ptr<MapImageData> warp = layer->mapImageData()->clone();
    warp->setZoomLevel(zoomLevel);
    if (!warp->updateHomography(
            quarn::geoimage::GeoImageTransform(geolocated->getGeoImageTransform()))) {
      return {};
    }
    const QTransform toMap = warp->transform().toTransform();
    const QImage warped = image.transformed(toMap, Qt::SmoothTransformation);
    return {warped, middleCoordinate(warp->coordinate(), zoomLevel,
                                     warpedTopLeft(toMap, image.size()), warped.size())};
  } catch (const std::exception& error) {
    QUARN_LOG(LogLevel::ERROR) << "Could not load geolocated image from: "
                               << layer->idAsString().toStdString() << ": " << error.what();
    return {};
  }
}
