#pragma once

// Draws a georeferenced map picture into a QImage without any window, for the
// snapshot and report generators: the request record callers fill
// (Settings), the working record one render passes between its steps
// (MapRenderData), the images the steps place on the output, and the shared
// operations for progress, failure and debug images.
//
// Threads: a renderer works synchronously on the thread that created it.

#include <QColor>
#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QImage>
#include <QMargins>
#include <QObject>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/export/MapViewport.h"

class AbstractLayerItemWithImage;
class AnnotationItem;
class BasemapTileCache;
class BasemapTileFetcher;
class GeometryItem;
class ImageManager;
class MapService;
class NotificationService;
class ProgressService;
class QPainter;

// How a render reports: it is told the fraction of the render done, 0 to
// 1, rising, and answers false to have the render stop. The caller maps the
// fraction onto its own progress (a job's feedback, a bar's share).
using MapRenderProgress = std::function<bool(float)>;

// The working record of one render, made by render and handed to each step.
struct MapRenderData {
  MapViewport projection;
  int tileZoomLevel = 0;                      // set by the viewport step
  float progress = 0.0f;                      // share of this render already reported, 0 to 1
  const MapRenderProgress* report = nullptr;  // null or empty: nothing reported, no stop
  bool stopped = false;                       // the report said stop

  // Tells the report where the render stands; whether it asked to stop,
  // now or before.
  bool cancelled();
};

class MapRenderer : public QObject {
  Q_OBJECT

 public:
  // Progress weights, not ordinals: a step's share of a render is its value
  // over the sum of all values.
  enum class ProgressStep : int {
    VIEWPORT_INIT = 1,
    IMAGE_REQUEST = 10,
    TILE_REQUEST = 20,
    VIEWPORT_RENDER = 1
  };
  Q_ENUM(ProgressStep)

  struct Settings {
    QColor backgroundColor = Qt::transparent;  // fills the output first
    QSize imageSize{-1, -1};                   // a negative side: the layer raster's size
    QMargins margins;        // pixels kept free around region when the zoom is fitted
    QGeoRectangle region;    // after the viewport step: the visible region's bounds
    double zoomLevel = 0.0;  // 0 or less: fit region; after the viewport step: the zoom used
    bool showCompass = true;
    bool showBasemap = true;
    bool fitAnnotations = true;  // widen region so that annotation labels fit
    float pixelRatio = 1.0f;     // multiplies font, compass, pin and label sizes
    int tileTimeoutMs = 300000;  // waiting for missing basemap tiles
    const AbstractLayerItemWithImage* layer = nullptr;
    QVector<GeometryItem*> boundaries;
    QVector<AnnotationItem*> annotations;
    application::AnnotationDisplayState annotationDisplayState =
        application::AnnotationDisplayState::VISIBLE;
    float lineWidth = 1.0f;                                // of boundaries and annotations
    QImage::Format imageFormat = QImage::Format_RGBA8888;  // of the output and the tile mosaic
    QString debugImagePath;  // not empty: intermediate images are saved under this prefix
  };

  // An image placed on the output.
  struct MapImage {
    QImage image;      // null: nothing to draw
    QPointF position;  // its top-left pixel on the output
  };

  // The warped image of a layer region and the map point it is anchored at.
  struct LayerRegionImage {
    QImage image;
    QGeoCoordinate anchorCoordinate;
  };

  // Reads the basemap type once.
  MapRenderer(std::shared_ptr<ImageManager> imageManager, const MapService& mapService,
              QObject* parent = nullptr);
  ~MapRenderer() override;

  // The camera's zoom never goes below this.
  static constexpr double kMinimumZoom = 3.0;

  application::MapType mapType() const { return m_mapType; }

  // The bar whose cancel also stops a zone layer's rendering into its file,
  // which the layer step waits for (a report's), and the service that
  // rendering asks about a short disk on; both outlive the renderer. Null
  // bar: the rendering takes no cancel and ends on its own after a
  // cancelled render gave up waiting for it. Null service: it asks nothing.
  void setZoneRendering(ProgressService* bar, NotificationService* notices) {
    m_zoneRenderingBar = bar;
    m_zoneRenderingNotices = notices;
  }

  // Renders one picture synchronously: the layer's region, the basemap and
  // the overlays over backgroundColor, reporting to `progress` as it goes
  // (which reaches 1 unless the render stops). Returns a null image when
  // `progress` asked to stop or when the request cannot be rendered (an
  // empty size, no region, no size to take from a layer), after the ERROR
  // line of failRender. `progress` may be empty; it is asked between the
  // steps and while the render waits, on the render's thread.
  virtual QImage render(Settings settings, const MapRenderProgress& progress);

  // The basemap step: the tiles at data.tileZoomLevel that cover the
  // viewport from `topLeft` to `bottomRight`, from the cache or fetched
  // (waiting up to tileTimeoutMs, or until cancelled), cropped and scaled to
  // the output. Missing tiles stay transparent and are logged. Empty when no
  // basemap is shown, there is none to fetch or not one tile came, and when
  // cancelled.
  MapImage generateTileImage(MapRenderData& data, const Settings& settings,
                             const QGeoCoordinate& topLeft, const QGeoCoordinate& bottomRight,
                             const std::function<bool()>& isCancelled);
  // Draws the image at its position, truncated to whole pixels.
  static void renderMapImage(QPainter& painter, const MapImage& image);
  // Draws the image and repeats it to its left and right, above and below,
  // until the output is covered along its row and its column.
  static void renderMapImageTiled(QPainter& painter, const MapImage& image,
                                  const Settings& settings);

  // The layer step: the layer's region warped onto the viewport, placed so
  // that its anchor lands on its map position. A zonation layer is first
  // rendered into its file, which the wait for gives up on cancel (the
  // rendering itself stops at the zone rendering bar's cancel). Empty
  // without a layer or when its raster cannot be read.
  MapImage generateLayerImage(MapRenderData& data, const Settings& settings,
                              const std::function<bool()>& isCancelled);
  // The layer raster's window of `region` read at the resolution of `zoomLevel`
  // (512-pixel read tiles), coloured for index and DSM layers, warped to map
  // pixels; a null image and an invalid anchor when the raster is missing or
  // nothing could be read.
  LayerRegionImage renderLayerRegion(const AbstractLayerItemWithImage* layer,
                                     const QGeoRectangle& region, double zoomLevel) const;

  // The viewport step: the camera shows region, fitted into imageSize less
  // margins unless zoomLevel > 0 asks for a zoom (at least kMinimumZoom
  // either way); the basemap's tile zoom is the camera zoom rounded up,
  // capped by tileZoomCap of region. Then zoomLevel holds the zoom used and
  // region the visible region's bounds.
  void initializeViewport(MapRenderData& data, Settings& settings) const;
  // The highest tile zoom worth fetching for a region: the larger side in
  // metres over 32000 against the ground resolution of 512-pixel tiles at
  // the equator, zoom by zoom (22 at most).
  static int tileZoomCap(const QGeoRectangle& region);

  // A negative side of imageSize becomes the columns and rows of the layer's
  // raster. False, with the reason, when that needs a layer or a raster that
  // is not there; the settings are then unchanged.
  bool fillDefaultSettings(Settings& settings, QString* reason = nullptr) const;
  // The step's value over the sum of the values of all ProgressStep keys.
  float progressStepFraction(ProgressStep step) const;
  // Adds fraction to data.progress, which stops at 1, and tells the report:
  // a render never reports more than the whole of it.
  void reportProgress(MapRenderData& data, float fraction) const;
  // Logs "MapRenderer Fail: " and the message at ERROR, reports the rest of
  // the render's share and returns a null image. The render goes on.
  QImage failRender(MapRenderData& data, const QString& message) const;
  // With a debugImagePath P: saves the image as P_<name>.png; nothing else,
  // whatever the save gives.
  void saveDebugImage(const Settings& settings, const QImage& image, const QString& name) const;

 private:
  std::shared_ptr<ImageManager> m_imageManager;
  application::MapType m_mapType = application::MapType::NONE;
  BasemapTileFetcher* m_tileFetcher;  // a child
  std::unique_ptr<BasemapTileCache> m_tileCache;
  ProgressService* m_zoneRenderingBar = nullptr;
  NotificationService* m_zoneRenderingNotices = nullptr;
};
