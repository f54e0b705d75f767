// The basemap step of MapRenderer: the tiles that cover the viewport, from
// the cache or fetched, drawn into a mosaic that is cropped and scaled to
// the output.

#include "domain/export/MapRenderer.h"

#include <QEventLoop>
#include <QMap>
#include <QPainter>
#include <QSet>
#include <QTimer>

#include <algorithm>

#include "Common/utils/Log.h"
#include "application/desktop_common/EnumConversions.h"
#include "domain/export/BasemapTileCache.h"
#include "domain/export/BasemapTileFetcher.h"
#include "domain/export/TileHelpers.h"

namespace {

using quarn::log::LogLevel;

// Edge of a tile's cell in the mosaic. Tiles delivered in another size are scaled to it, so cell
// positions never depend on the source's size.
constexpr int kTileSizePx = 256;
// Equal to 40 tiles of 256 x 256 pixels at four bytes a pixel; a larger viewport can need more
// tiles than that.
constexpr int kTileCacheBytes = 10 * 1024 * 1024;
// How often a wait for tiles asks whether the render was cancelled.
constexpr int kCancelPollMs = 50;

// The cell counts columns and rows from the mosaic's first tile, not from the world's: cell (2, 1)
// is painted at (512, 256).
void drawTile(QPainter& painter, const QImage& tile, const QPoint& cell) {
  painter.drawImage(
      QPoint(cell.x() * kTileSizePx, cell.y() * kTileSizePx),
      tile.scaled(kTileSizePx, kTileSizePx, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

}  // namespace

// Returns the basemap picture and its place in viewport pixels, or an empty image when there is no
// basemap, the mosaic cannot be allocated, the render is cancelled or no tile could be drawn.
// Cached tiles are painted at once, the others are requested and awaited in a local event loop,
// and a last pass over the cache picks up what was not painted on arrival.
MapRenderer::MapImage MapRenderer::generateTileImage(MapRenderData& data, const Settings& settings,
                                                     const QGeoCoordinate& topLeft,
                                                     const QGeoCoordinate& bottomRight,
                                                     const std::function<bool()>& isCancelled) {
  const float share = progressStepFraction(ProgressStep::TILE_REQUEST);
  if (!settings.showBasemap || m_mapType == application::MapType::NONE ||
      !m_tileFetcher->isAvailable()) {
    reportProgress(data, share);
    return {};
  }
  // An empty isCancelled function means that the render cannot be cancelled.
  const auto cancelled = [&isCancelled] { return isCancelled && isCancelled(); };
  m_tileCache->setMaxMemoryUsage(kTileCacheBytes);

  const int zoom = data.tileZoomLevel;
  const QPoint first = tileHelpers::findTile(topLeft, zoom);
  const QPoint last = tileHelpers::findTile(bottomRight, zoom);
  // Both end tiles count: x from 5 to 7 makes 3 columns. The lower bound of one column and one row
  // keeps the mosaic's size and the division for tileShare valid.
  const int columns = std::max(last.x() - first.x(), 0) + 1;
  const int rows = std::max(last.y() - first.y(), 0) + 1;
  const float tileShare = share / static_cast<float>(columns * rows);

  // In the format Qt paints and scales without a converted copy: the mosaic
  // can hold four times the output's pixels.
  QImage mosaic(columns * kTileSizePx, rows * kTileSizePx, QImage::Format_ARGB32_Premultiplied);
  // QImage reports a failed allocation as a null image, on which no painter could work.
  if (mosaic.isNull()) {
    failRender(data,
               QStringLiteral("No memory for a basemap of %1 x %2 tiles").arg(columns).arg(rows));
    return {};
  }
  // A new QImage has undefined pixels; after this fill, cells whose tile never comes stay
  // transparent.
  mosaic.fill(Qt::transparent);
  // Declared after the mosaic and so destroyed before it, which lets the early returns below leave
  // while the painter is still active.
  QPainter painter(&mosaic);

  QVector<BasemapTileKey> keys;
  for (int x = first.x(); x <= last.x(); ++x) {
    for (int y = first.y(); y <= last.y(); ++y) {
      keys.append({static_cast<int>(m_mapType), zoom, x, y});
    }
  }
  // Results are matched to the keys by index, so the order of keys must not change between this
  // call and the loop below.
  const QVector<QImage> cached = m_tileCache->getAll(keys);
  QSet<BasemapTileKey> requested;
  QMap<BasemapTileKey, QPoint> cells;
  for (int i = 0; i < keys.size(); ++i) {
    if (cancelled()) return {};
    const BasemapTileKey& key = keys[i];
    const QPoint cell(key.x - first.x(), key.y - first.y());
    if (!cached[i].isNull()) {
      drawTile(painter, cached[i], cell);
      reportProgress(data, tileShare);
    } else {
      requested.insert(key);
      cells.insert(key, cell);
    }
  }

  QSet<BasemapTileKey> drawnOnArrival;
  if (!requested.isEmpty()) {
    QEventLoop loop;
    // The connections and timers of this wait end with it, and so do answers
    // already queued for it.
    QObject waitContext;
    QSet<BasemapTileKey> waiting = requested;
    QSet<BasemapTileKey>& drawn = drawnOnArrival;
    const auto answered = [&](const BasemapTileKey& key) {
      // Removing the key makes each tile count once: a repeated answer, or one for another
      // render's tile, neither adds progress nor ends the wait.
      if (!waiting.remove(key)) return;  // not asked for by this render
      reportProgress(data, tileShare);
      if (waiting.isEmpty() || cancelled()) loop.quit();
    };
    // Queued delivery runs the handlers on this thread, inside loop.exec. An answer emitted while
    // the requests are still being made therefore waits for the loop, instead of calling quit on a
    // loop that has not started, which would have no effect.
    connect(
        m_tileFetcher, &BasemapTileFetcher::tileError, &waitContext,
        [&](const BasemapTileKey& key, const QString& error) {
          if (waiting.contains(key)) {
            QUARN_LOG(LogLevel::ERROR) << tileHelpers::tileLogPrefix(key) << error.toStdString();
          }
          // An error is an answer too; otherwise one failed tile would hold the render until the
          // timeout.
          answered(key);
        },
        Qt::QueuedConnection);
    connect(
        m_tileFetcher, &BasemapTileFetcher::tileFinished, &waitContext,
        [&](const BasemapTileKey& key, const QByteArray&) {
          // Drawn while it is still among the cache's newest images, rather
          // than read back in the second pass.
          if (waiting.contains(key)) {
            const QImage tile = m_tileCache->get(key);
            if (!tile.isNull()) {
              drawTile(painter, tile, cells.value(key));
              drawn.insert(key);
            }
          }
          // Has to follow the drawing, because it takes the key out of waiting, which the check
          // above relies on.
          answered(key);
        },
        Qt::QueuedConnection);
    // Comes after both connections, so that no answer can be emitted before someone listens.
    m_tileFetcher->updateTileRequests(requested);

    QTimer timeout;
    timeout.setSingleShot(true);
    // Running out of time is no failure: tiles painted so far stay, and the render goes on with
    // them.
    connect(&timeout, &QTimer::timeout, &waitContext, [&loop] {
      QUARN_LOG(LogLevel::WARNING) << "Tile request timed out. Some basemap tiles may not appear";
      loop.quit();
    });
    timeout.start(settings.tileTimeoutMs);
    QTimer cancelPoll;
    connect(&cancelPoll, &QTimer::timeout, &waitContext, [&] {
      if (cancelled()) loop.quit();
    });
    cancelPoll.start(kCancelPollMs);
    // Returns when the last tile is answered, on the timeout, or when an answer or the poll finds
    // the render cancelled. Keys still in waiting then had no answer.
    loop.exec();
    // Tiles that got no answer count as done.
    reportProgress(data, tileShare * static_cast<float>(waiting.size()));
  }

  // Cached tiles plus those painted on arrival: of 12 keys with 5 requested and 3 of these painted
  // in the wait, 10 are drawn so far.
  int drawnTiles = static_cast<int>(keys.size() - requested.size() + drawnOnArrival.size());
  for (const BasemapTileKey& key : requested) {
    if (cancelled()) return {};
    if (drawnOnArrival.contains(key)) continue;
    // Asked again even for tiles without a successful answer, since the cache may hold them by
    // now. A tile that is missing only leaves its cell transparent.
    const QImage tile = m_tileCache->get(key);
    if (tile.isNull()) {
      QUARN_LOG(LogLevel::ERROR) << tileHelpers::tileLogPrefix(key) << "Tile could not be found";
      continue;
    }
    drawTile(painter, tile, cells.value(key));
    ++drawnTiles;
  }
  // The painter must let go of the mosaic before it is cropped and then replaced.
  painter.end();
  // Not a single tile came: the picture has no basemap.
  if (drawnTiles == 0) return {};

  const QPointF northWest =
      data.projection.coordinateToItemPosition(tileHelpers::findTileBounds(first, zoom).topLeft());
  const QPointF southEast = data.projection.coordinateToItemPosition(
      tileHelpers::findTileBounds(last, zoom).bottomRight());
  // The whole mosaic's size at the render's zoom, which need not match the tiles' zoom: 3 columns
  // are 768 pixels in the mosaic, but cover 1086 on screen if their edges project to -100 and 986.
  QSize onScreenSize(static_cast<int>(std::abs(southEast.x() - northWest.x())),
                     static_cast<int>(std::abs(southEast.y() - northWest.y())));
  QPointF position = northWest;
  const QImage cropped =
      mapRender::cropImage(mosaic, settings.imageSize, onScreenSize, position, QPointF(0.0, 0.0));
  mosaic = QImage();  // a part copied out needs the whole no longer
  // The scaling and the result use onScreenSize and position as they stand after cropImage.
  // Expanding keeps the tiles' proportions and covers at least that size, so one side may come out
  // slightly longer.
  MapImage result{
      cropped.scaled(onScreenSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation),
      position};
  saveDebugImage(settings, result.image, QStringLiteral("tiles"));
  return result;
}

// The casts cut the position towards zero: -3.7 is drawn at -3.
void MapRenderer::renderMapImage(QPainter& painter, const MapImage& image) {
  if (image.image.isNull()) return;
  painter.drawImage(
      QPoint(static_cast<int>(image.position.x()), static_cast<int>(image.position.y())),
      image.image);
}

// Repeats the image to the left, right, top and bottom until the output's edges are reached. With
// x = 300, a width of 256 and an output 1000 wide, copies go to 44 and -212, then to 556 and 812.
// A non-null image is at least one pixel wide and high, so each loop moves on and ends.
void MapRenderer::renderMapImageTiled(QPainter& painter, const MapImage& image,
                                      const Settings& settings) {
  if (image.image.isNull()) return;
  const double x = image.position.x();
  const double y = image.position.y();
  const int width = image.image.width();
  const int height = image.image.height();
  const auto drawAt = [&](double atX, double atY) {
    renderMapImage(painter, {image.image, QPointF(atX, atY)});
  };
  drawAt(x, y);
  // Along the image's own row and column only, never diagonally.
  if (x > 0.0) {
    double left = x;
    do {
      left -= width;
      drawAt(left, y);
    } while (left > 0.0);
  }
  if (y > 0.0) {
    double top = y;
    do {
      top -= height;
      drawAt(x, top);
    } while (top > 0.0);
  }
  for (double right = x + width; settings.imageSize.width() > right; right += width) {
    drawAt(right, y);
  }
  for (double bottom = y + height; settings.imageSize.height() > bottom; bottom += height) {
    drawAt(x, bottom);
  }
}
