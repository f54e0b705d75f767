#include "domain/export/MapRenderer.h"

#include <QMetaEnum>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "Common/utils/Log.h"
#include "domain/common/helpers/CoordinatesHelpers/RingsAndBoxes.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/models/AbstractLayerItemWithImage.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/tilerelay/BasemapSettings.h"
#include "domain/export/BasemapTileCache.h"
#include "domain/export/BasemapTileFetcher.h"
#include "domain/export/MapRendererOverlays.h"
#include "domain/export/decorators/AnnotationsLayerDecorator.h"

namespace {

// The basemap's tile URL template: the built-in ones of satellite and street
// maps, the user's own while it is in use.
QString basemapTemplate(const MapService& mapService) {
  const application::MapType type = mapService.mapType();
  if (type == application::MapType::CUSTOM && !mapService.customBasemapActive()) return QString();
  return tilerelay::basemapTemplate(mapService.settings(), type);
}

// Only the built-in templates may hold the access token.
std::optional<QString> basemapToken(const MapService& mapService) {
  if (mapService.mapType() == application::MapType::CUSTOM) return std::nullopt;
  return mapService.mapboxAccessToken();
}

// Beside the map views' own tiles of the basemap, in a folder of its own.
QString tileCacheFolder(const MapService& mapService) {
  const QString folder = mapService.basemapCacheFolder();
  return folder.isEmpty() ? QString() : folder + QStringLiteral("/render");
}

}  // namespace

MapRenderer::MapRenderer(std::shared_ptr<ImageManager> imageManager, const MapService& mapService,
                         QObject* parent)
    : QObject(parent),
      m_imageManager(std::move(imageManager)),
      m_mapType(mapService.mapType()),
      m_tileFetcher(
          new BasemapTileFetcher(basemapTemplate(mapService), basemapToken(mapService), this)),
      m_tileCache(std::make_unique<BasemapTileCache>(tileCacheFolder(mapService))) {
  // Before any render's own handlers: a tile is in the cache when they see it,
  // and one that comes after its render gave up is there for the next.
  connect(m_tileFetcher, &BasemapTileFetcher::tileFinished, this,
          [this](const BasemapTileKey& key, const QByteArray& bytes) {
            m_tileCache->insert(key, bytes);
          });
}

MapRenderer::~MapRenderer() = default;

bool MapRenderData::cancelled() {
  if (!stopped && report && *report) stopped = !(*report)(progress);
  return stopped;
}

QImage MapRenderer::render(Settings settings, const MapRenderProgress& progress) {
  MapRenderData data;
  data.report = &progress;
  const auto cancelled = [&data] { return data.cancelled(); };
  const std::function<bool()> isCancelled = cancelled;
  QString reason;
  if (!fillDefaultSettings(settings, &reason)) return failRender(data, reason);
  if (settings.imageSize.isEmpty()) {
    return failRender(data, QStringLiteral("Empty image size %1 x %2")
                                .arg(settings.imageSize.width())
                                .arg(settings.imageSize.height()));
  }
  if (!settings.region.isValid()) return failRender(data, QStringLiteral("No region to show"));

  QImage output(settings.imageSize, settings.imageFormat);
  if (output.isNull()) {
    return failRender(data, QStringLiteral("No memory for an image of %1 x %2")
                                .arg(settings.imageSize.width())
                                .arg(settings.imageSize.height()));
  }
  // The painter serves the labels' measures before it draws.
  QPainter painter(&output);
  AnnotationsLayerDecorator annotations(settings.annotations,
                                        {settings.annotationDisplayState, settings.imageSize,
                                         settings.pixelRatio, settings.lineWidth});
  if (settings.fitAnnotations) annotations.extendBoundingBox(painter, settings.region);
  if (cancelled()) return QImage();
  initializeViewport(data, settings);
  reportProgress(data, progressStepFraction(ProgressStep::VIEWPORT_INIT));
  if (cancelled()) return QImage();

  const QGeoCoordinate topLeft = data.projection.itemPositionToCoordinate(QPointF(0.0, 0.0));
  const QGeoCoordinate bottomRight = data.projection.itemPositionToCoordinate(
      QPointF(settings.imageSize.width(), settings.imageSize.height()));
  const MapImage layerImage = generateLayerImage(data, settings, isCancelled);
  if (cancelled()) return QImage();
  const MapImage tileImage = generateTileImage(data, settings, topLeft, bottomRight, isCancelled);
  if (cancelled()) return QImage();

  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(output.rect(), settings.backgroundColor);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  renderMapImageTiled(painter, tileImage, settings);
  if (!layerImage.image.isNull()) {
    // Rounded, not truncated: truncation would move a picture that starts
    // left of or above the output by up to a pixel the other way.
    painter.drawImage(QPoint(static_cast<int>(std::lround(layerImage.position.x())),
                             static_cast<int>(std::lround(layerImage.position.y()))),
                      layerImage.image);
  }
  mapOverlays::renderBoundaries(painter, data, settings);
  annotations.preprocess(painter, data.projection);
  annotations.draw(painter, data.projection);
  mapOverlays::renderScaleBar(painter, data, settings);
  mapOverlays::renderCompass(painter, settings);
  // The credits name a basemap only when some of its tiles are on the picture.
  mapOverlays::renderCopyright(painter, settings,
                               tileImage.image.isNull() ? application::MapType::NONE : m_mapType);
  painter.end();
  saveDebugImage(settings, output, QStringLiteral("viewport"));
  reportProgress(data, progressStepFraction(ProgressStep::VIEWPORT_RENDER));
  return output;
}

namespace {

// Metres per pixel at the equator of 512-pixel web-Mercator tiles, zoom 0 to
// 22, rounded to three decimals as vector basemaps publish them.
constexpr std::array<double, 23> kGroundResolutionM = {
    78271.484, 39135.742, 19567.871, 9783.936, 4891.968, 2445.984, 1222.992, 611.496,
    305.748,   152.874,   76.437,    38.218,   19.109,   9.555,    4.777,    2.389,
    1.194,     0.597,     0.299,     0.149,    0.075,    0.037,    0.019};

}  // namespace

bool MapRenderer::fillDefaultSettings(Settings& settings, QString* reason) const {
  if (settings.imageSize.width() >= 0 && settings.imageSize.height() >= 0) return true;
  if (!settings.layer) {
    if (reason) *reason = QStringLiteral("No image size and no layer to take it from");
    return false;
  }
  const std::shared_ptr<GeoTiffImage> raster =
      m_imageManager ? m_imageManager->getGeoTiffImage(application::Uuid(settings.layer->id()))
                     : nullptr;
  if (!raster) {
    if (reason) {
      *reason =
          QStringLiteral("No image size and no raster of layer ") + settings.layer->idAsString();
    }
    return false;
  }
  settings.imageSize = QSize(static_cast<int>(raster->cols()), static_cast<int>(raster->rows()));
  return true;
}

float MapRenderer::progressStepFraction(ProgressStep step) const {
  const QMetaEnum steps = QMetaEnum::fromType<ProgressStep>();
  int sum = 0;
  for (int i = 0; i < steps.keyCount(); ++i) sum += steps.value(i);
  return static_cast<float>(static_cast<int>(step)) / static_cast<float>(sum);
}

void MapRenderer::reportProgress(MapRenderData& data, float fraction) const {
  // What goes beyond the whole is not reported: after a failure has
  // reported the rest, the steps that still run add nothing.
  const float progress = std::min(data.progress + fraction, 1.0f);
  if (progress <= data.progress) return;
  data.progress = progress;
  data.cancelled();
}

QImage MapRenderer::failRender(MapRenderData& data, const QString& message) const {
  QUARN_LOG(quarn::log::LogLevel::ERROR) << "MapRenderer Fail: " << message.toStdString();
  reportProgress(data, 1.0f);
  return QImage();
}

void MapRenderer::saveDebugImage(const Settings& settings, const QImage& image,
                                 const QString& name) const {
  if (settings.debugImagePath.isEmpty()) return;
  image.save(settings.debugImagePath + '_' + name + ".png");
}

int MapRenderer::tileZoomCap(const QGeoRectangle& region) {
  const auto [widthM, heightM] = helpers::coordinates::areaDimensionInMeters(region);
  const double v = std::max(widthM, heightM) / 32000.0;
  for (int i = 0; i + 1 < static_cast<int>(kGroundResolutionM.size()); ++i) {
    if (v > kGroundResolutionM[i + 1]) return i;
  }
  return static_cast<int>(kGroundResolutionM.size()) - 1;
}

void MapRenderer::initializeViewport(MapRenderData& data, Settings& settings) const {
  MapViewport& viewport = data.projection;
  viewport.setViewportSize(settings.imageSize);
  QGeoCoordinate center;
  double zoom;
  if (settings.zoomLevel > 0.0) {
    center = settings.region.center();
    zoom = settings.zoomLevel;
  } else {
    const MapViewport::Fit fit =
        viewport.fitViewportToGeoRectangle(settings.region, settings.margins);
    center = fit.center;
    zoom = fit.zoomLevel;
  }
  // A region without size fits at no zoom: it is shown at the lowest one.
  zoom = std::isfinite(zoom) ? std::max(zoom, kMinimumZoom) : kMinimumZoom;
  data.tileZoomLevel = std::min(tileZoomCap(settings.region), static_cast<int>(std::ceil(zoom)));
  settings.zoomLevel = zoom;
  viewport.setCamera(center, zoom);
  settings.region = viewport.visibleRegion();
}
