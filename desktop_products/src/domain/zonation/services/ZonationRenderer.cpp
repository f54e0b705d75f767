/*
 * Renders zones into a georeferenced RGBA GeoTIFF. renderToFile runs the stages in order: geometry
 * and zoom level, disk space, conversion to pixel polygons, then tiled painting and writing, and
 * the first stage that fails or is cancelled ends the run. The geometry result passes through all
 * of them, so the polygons, the tiles and the file's map transform share one size and origin. It
 * is also cached for imageRenderData, which computes it on demand when no render has done so.
 * Painter threads fill tiles ahead while the calling thread alone writes to the file.
 */
#include "domain/zonation/services/ZonationRenderer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/imageio/include/imageio/GeoTiffWriter.h"
#include "Common/imageio/include/imageio/TiffRelatedFiles.h"
#include "Common/utils/Deferred.h"
#include "Common/utils/Log.h"
#include "Meridane/flatearth/FlatEarth.h"
#include "UiToolkit/qthelpers/QImageConversion.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "domain/common/helpers/CoordinatesHelpers/GeoConversions.h"
#include "domain/common/helpers/CoordinatesHelpers/MapProjection.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/services/notificationservice/NotificationService.h"

using quarn::coordinates::LatLng;
using quarn::log::LogLevel;
using namespace ZonationRendererHelpers;

#define RENDERER_LOG(level) QUARN_LOG(level) << "ZonationRenderer: "

namespace {

using ResultCode = ZonationRenderer::ResultCode;

// In metres. Edges no longer than this do not influence the resolution; the same value is the
// factor that turns the shortest edge into the coarsest allowed pixel size.
constexpr double kMinSegmentM = 0.25;
constexpr double kMinMegapixels = 0.2;
constexpr double kMaxMegapixels = 5000.0;
constexpr double kMaxZoomLevel = 19.0;

// The sides are 64-bit because their product can pass the 32-bit range: 100000 x 50000 pixels are
// 5000 megapixels, the upper limit, or 5,000,000,000 pixels.
struct RasterSize {
  long long width = 0;
  long long height = 0;
  double megapixels = 0.0;
};

RasterSize rasterSizeAt(double zoomLevel, const Eigen::Vector2d& squareTopLeft,
                        const Eigen::Vector2d& squareBottomRight) {
  const double factor = helpers::coordinates::squareUnitToPixelFactor(zoomLevel);
  RasterSize size;
  // Rounded up so that a pixel covered only in part at the right or bottom edge still belongs to
  // the raster: 10.2 becomes 11.
  size.width =
      static_cast<long long>(std::ceil(factor * (squareBottomRight.x() - squareTopLeft.x())));
  size.height =
      static_cast<long long>(std::ceil(factor * (squareBottomRight.y() - squareTopLeft.y())));
  size.megapixels = static_cast<double>(size.width * size.height) / 1000000.0;
  return size;
}

std::string dms(const LatLng& position) {
  return helpers::coordinates::latLngToGeoCoord(position)
      .toString(QGeoCoordinate::DegreesMinutesSecondsWithHemisphere)
      .toStdString();
}

}  // namespace

ZonationRenderer::ZonationRenderer(const std::vector<ZoneData>& zones, const QUuid& layerId,
                                   const QString& dataFolder, const QString& fileName,
                                   QObject* parent)
    : QObject(parent),
      m_zones(zones),
      m_layerId(layerId),
      m_dataFolder(dataFolder),
      m_fileName(fileName) {}

ZonationRenderer::~ZonationRenderer() = default;

// Run at the start of each render, so that a failed geometry step leaves no older result in the
// cache.
void ZonationRenderer::clearPreviousResults() {
  m_progressCallback = nullptr;
  m_cachedImageRenderData = ImageRenderData();
  m_imageRenderDataReady = false;
}

// False means that the caller wants to cancel; without a callback the work simply goes on.
bool ZonationRenderer::reportProgress(float fraction) const {
  return !m_progressCallback || m_progressCallback(fraction);
}

ZonationRenderer::ResultCode ZonationRenderer::renderToFile(ProgressCallback callback,
                                                            NotificationService* notices) {
  RENDERER_LOG(LogLevel::INFO) << "Generating zonation image " << m_fileName.toStdString();
  const QCoreApplication* application = QCoreApplication::instance();
  // The low-space notice blocks this thread until it is answered, so the thread that runs the
  // application's event loop must not be the one waiting. Without an application object the check
  // does not apply.
  if (application && QThread::currentThread() == application->thread()) {
    RENDERER_LOG(LogLevel::ERROR) << "Refusing to render on the main thread, where the disk-space "
                                     "question could not be answered.";
    return ResultCode::REFUSED_ON_MAIN_THREAD;
  }
  clearPreviousResults();
  m_progressCallback = std::move(callback);
  // The answer is not looked at here; a cancel takes effect at the next report, after the
  // geometry.
  reportProgress(0.0f);

  const CalculateGeometryResult geometry = calculateGeometry();
  if (geometry.resultCode != ResultCode::SUCCESS) {
    RENDERER_LOG(LogLevel::ERROR) << "Calculating geometry for rendering zonation failed.";
    return geometry.resultCode;
  }
  // Cached before the disk check and the painting, so imageRenderData returns this geometry even
  // when a later stage fails or is cancelled.
  m_cachedImageRenderData = ImageRenderData(geometry);
  m_imageRenderDataReady = true;

  if (!reportProgress(0.01f)) {
    RENDERER_LOG(LogLevel::NOTICE) << "Canceled after calculating geometry.";
    return ResultCode::CANCELED;
  }
  // Without a notification service nobody could be asked, so the disk check is left out.
  const ResultCode diskSpace = notices ? checkDiskSpace(geometry, *notices) : ResultCode::SUCCESS;
  if (diskSpace != ResultCode::SUCCESS) {
    RENDERER_LOG(LogLevel::ERROR) << "Disk space check didn't succeed.";
    return diskSpace;
  }
  ConvertPolygonsResult converted = convertPolygons(geometry);
  if (converted.resultCode != ResultCode::SUCCESS) {
    RENDERER_LOG(LogLevel::ERROR) << "Converting zonation polygons failed.";
    return converted.resultCode;
  }
  if (!reportProgress(0.05f)) {
    RENDERER_LOG(LogLevel::NOTICE) << "Canceled after converting geometry.";
    return ResultCode::CANCELED;
  }
  const ResultCode rendered = renderToGeoTiffFile(geometry, converted.polygons);
  if (rendered != ResultCode::SUCCESS) {
    RENDERER_LOG(LogLevel::ERROR) << "Rendering zonation geometry to a GeoTIFF file failed.";
    return rendered;
  }
  // The file is already in place, so a cancel at this point would change nothing and the answer is
  // ignored.
  reportProgress(1.0f);
  m_progressCallback = nullptr;
  return ResultCode::SUCCESS;
}

ImageRenderData ZonationRenderer::imageRenderData() {
  if (!m_imageRenderDataReady) {
    // Set before the calculation, so a failure is cached as well: later calls return the empty
    // data without trying again, until the next renderToFile clears it.
    m_imageRenderDataReady = true;
    RENDERER_LOG(LogLevel::DEBUG) << "Calculating geometry for creating ImageRenderData...";
    const CalculateGeometryResult geometry = calculateGeometry();
    if (geometry.resultCode == ResultCode::SUCCESS) {
      m_cachedImageRenderData = ImageRenderData(geometry);
    } else {
      RENDERER_LOG(LogLevel::ERROR) << "Calculating geometry for creating ImageRenderData failed.";
      m_cachedImageRenderData = ImageRenderData();
    }
  }
  return m_cachedImageRenderData;
}

CalculateGeometryResult ZonationRenderer::calculateGeometry() const {
  QElapsedTimer timer;
  timer.start();
  RENDERER_LOG(LogLevel::DEBUG) << "Calculating geometry...";

  CalculateGeometryResult result;
  // The corners start inside out, so the first vertex replaces all four values. Vertices (47.1,
  // 8.2) and (47.3, 8.5) give top left (47.3, 8.2) and bottom right (47.1, 8.5).
  LatLng topLeft{-90.0, 180.0};
  LatLng bottomRight{90.0, -180.0};
  bool anyVertex = false;
  double shortestSegment = std::numeric_limits<double>::max();
  for (const ZoneData& zone : m_zones) {
    for (const auto& polygon : zone.geometry().polygons) {
      const auto& ring = polygon.outer;
      for (std::size_t i = 0; i < ring.size(); ++i) {
        const LatLng& vertex = ring[i];
        anyVertex = true;
        topLeft.lat = std::max(topLeft.lat, vertex.lat);
        topLeft.lng = std::min(topLeft.lng, vertex.lng);
        bottomRight.lat = std::min(bottomRight.lat, vertex.lat);
        bottomRight.lng = std::max(bottomRight.lng, vertex.lng);
        if (i == 0) continue;
        const double d = QGeoCoordinate(ring[i - 1].lat, ring[i - 1].lng)
                             .distanceTo(QGeoCoordinate(vertex.lat, vertex.lng));
        // Nearly coincident vertices are passed over, since one tiny edge would otherwise drive
        // the zoom level up for the whole raster.
        if (d > kMinSegmentM) shortestSegment = std::min(shortestSegment, d);
      }
    }
  }
  // Without a vertex the box is still its start values, on the poles, where
  // no homography exists.
  if (!anyVertex) {
    RENDERER_LOG(LogLevel::ERROR) << "Unable to calculate homography for zonation image.";
    return CalculateGeometryResult();
  }
  result.topLeft = topLeft;
  result.bottomRight = bottomRight;
  result.squareTopLeft = helpers::coordinates::latLngToSquareUnitEarthTopLeft(topLeft);
  result.squareBottomRight = helpers::coordinates::latLngToSquareUnitEarthTopLeft(bottomRight);
  // The coarsest pixel size accepted, in metres: a quarter of the shortest edge. An edge of 2 m
  // gives 0.5 m per pixel, so it spans about 4 pixels. When no edge counted, the value is huge and
  // only the megapixel bounds steer the zoom.
  const double maxGsd = kMinSegmentM * shortestSegment;

  // The width is measured along the top edge of the box and the height along its right edge.
  const double widthM = QGeoCoordinate(topLeft.lat, topLeft.lng)
                            .distanceTo(QGeoCoordinate(topLeft.lat, bottomRight.lng));
  const double heightM = QGeoCoordinate(topLeft.lat, bottomRight.lng)
                             .distanceTo(QGeoCoordinate(bottomRight.lat, bottomRight.lng));

  double zoom = 1.0;
  RasterSize size = rasterSizeAt(zoom, result.squareTopLeft, result.squareBottomRight);
  // Metres per pixel for each axis: 100 m across 400 pixels is 0.25.
  const auto gsdOf = [&](const RasterSize& s) {
    return Eigen::Vector2d(widthM / static_cast<double>(s.width),
                           heightM / static_cast<double>(s.height));
  };
  // Climbs from zoom 1 in half steps, up to 19 at most, and stops at the first level that is fine
  // enough on both axes and has at least kMinMegapixels. A small box therefore goes on climbing
  // after its pixels are fine enough.
  while (zoom + 0.5 <= kMaxZoomLevel) {
    const Eigen::Vector2d gsd = gsdOf(size);
    if (gsd.x() <= maxGsd && gsd.y() <= maxGsd && size.megapixels >= kMinMegapixels) break;
    const RasterSize next =
        rasterSizeAt(zoom + 0.5, result.squareTopLeft, result.squareBottomRight);
    // The next size is tried before it is adopted, so a step that would pass the upper limit is
    // dropped and the last size below it stays, even if its pixels are coarser than maxGsd.
    if (next.megapixels > kMaxMegapixels) break;
    zoom += 0.5;
    size = next;
  }
  result.zoomLevel = zoom;
  result.size = QSize(static_cast<int>(size.width), static_cast<int>(size.height));
  result.megapixels = size.megapixels;
  result.gsd = gsdOf(size);
  result.squareUnitToPixelFactor = helpers::coordinates::squareUnitToPixelFactor(zoom);

  RENDERER_LOG(LogLevel::DEBUG) << "zoomLevelForImage(), bounding box " << widthM << "m x "
                                << heightM << "m, maxGSD " << maxGsd;
  QUARN_LOG(LogLevel::DEBUG) << "  zoomLevel: " << zoom;
  QUARN_LOG(LogLevel::DEBUG) << "  size (pixel): " << size.width << " x " << size.height << " ("
                             << size.megapixels << " megapixel)";
  QUARN_LOG(LogLevel::DEBUG) << "  GSD (meter/pixel): " << result.gsd.x() << ", " << result.gsd.y();
  QUARN_LOG(LogLevel::DEBUG) << "  squareUnitToPixelFactor: " << result.squareUnitToPixelFactor;

  Eigen::Matrix3d homography;
  LatLng centre;
  try {
    // Needs the final pixel size, so it follows the zoom search; the height is passed before the
    // width. A false return and an exception end the same way, with a default result.
    if (!quarn::flatearth::computeHomographyToFlatMap(topLeft, bottomRight, size.height, size.width,
                                                      homography, centre)) {
      RENDERER_LOG(LogLevel::ERROR) << "Unable to calculate homography for zonation image.";
      return CalculateGeometryResult();
    }
  } catch (const std::exception& e) {
    RENDERER_LOG(LogLevel::ERROR) << "Unable to calculate homography for zonation image: "
                                  << e.what();
    return CalculateGeometryResult();
  }
  result.transform = helpers::coordinates::computeMatrix(homography, zoom);
  result.coordinate = helpers::coordinates::latLngToGeoCoord(centre);
  // Set only now, when every field is filled; callers test this code before they use the rest.
  result.resultCode = ResultCode::SUCCESS;

  RENDERER_LOG(LogLevel::DEBUG) << "Calculating geometry complete.";
  QUARN_LOG(LogLevel::DEBUG) << "  Bounding Box (lat/lng): " << dms(topLeft) << " -> "
                             << dms(bottomRight);
  QUARN_LOG(LogLevel::DEBUG) << "  Bounding Box (square units): " << result.squareTopLeft.x() << ","
                             << result.squareTopLeft.y() << " -> " << result.squareBottomRight.x()
                             << "," << result.squareBottomRight.y();
  QUARN_LOG(LogLevel::DEBUG) << "  Homography Coordinate (lat/lng): " << dms(centre);
  QUARN_LOG(LogLevel::DEBUG) << "  Time to calculate: " << timer.elapsed() << " ms.";
  return result;
}

ZonationRenderer::ResultCode ZonationRenderer::checkDiskSpace(
    const CalculateGeometryResult& geometry, NotificationService& notices) const {
  RENDERER_LOG(LogLevel::DEBUG) << "Checking disk space...";
  const auto check = lowDiskSpaceChecker::hasSufficientDiskSpaceForZonationRendering(
      m_dataFolder, geometry.size);
  if (check.sufficient) return ResultCode::SUCCESS;

  // The handshake outlives this call when the notice is answered late, so it
  // is shared with the button handlers.
  struct Answer {
    std::mutex mutex;
    std::condition_variable answered;
    ResultCode code = ResultCode::SUCCESS;
    bool given = false;
  };
  const auto answer = std::make_shared<Answer>();
  // The first answer wins. A button pressed after a cancel has settled the question finds `given`
  // set and changes nothing.
  const auto give = [answer](ResultCode code) {
    std::lock_guard<std::mutex> lock(answer->mutex);
    if (answer->given) return;
    answer->code = code;
    answer->given = true;
    answer->answered.notify_all();
  };

  NotificationData notice = notices.composeNotification(
      notification::Type::WARNING, notification::Code::LOW_DISK_SPACE_FOR_ZONATION_RENDERING, 0);
  notice.message = notice.message.arg(helpers::formatDataSize(check.availableBytes, 1));
  notice.callbacks[notification::YES] = [give] { give(ResultCode::SUCCESS); };
  notice.callbacks[notification::CANCEL] = [give] { give(ResultCode::CANCELED); };

  // Locked before the notice is shown: an answer from another thread waits in `give` until
  // wait_for releases the mutex. The `given` flag carries the answer, so a wake-up that comes
  // outside the wait is not lost.
  std::unique_lock<std::mutex> lock(answer->mutex);
  notices.show(notice);
  // The waiting thread also watches for a cancel, so that whoever waits for
  // this rendering (a destructor on the main thread) is never blocked by an
  // open question: a cancel answers it with Cancel.
  while (!answer->given) {
    // Ends on an answer, after 100 ms or for no reason at all, which is why `given` is tested
    // again right after it.
    answer->answered.wait_for(lock, std::chrono::milliseconds(100));
    if (answer->given) break;
    // The callback is foreign code of unknown duration, so it runs unlocked and a button handler
    // can answer meanwhile.
    lock.unlock();
    const bool goOn = reportProgress(0.01f);
    lock.lock();
    // `given` is tested again because the user may have answered while the lock was open; that
    // answer then stands over the cancel.
    if (!goOn && !answer->given) {
      answer->code = ResultCode::CANCELED;
      answer->given = true;
    }
  }
  return answer->code;
}

// Turns each outer ring into pixel positions counted from the raster's top-left corner, and gives
// each polygon its zone's colour and its own area for the sorting below.
ZonationRenderer::ConvertPolygonsResult ZonationRenderer::convertPolygons(
    const CalculateGeometryResult& geometry) const {
  QElapsedTimer timer;
  timer.start();
  RENDERER_LOG(LogLevel::DEBUG) << "Converting polygons...";
  const auto toPixel = [&geometry](const LatLng& vertex) {
    return helpers::coordinates::convertLatLngToPixel(geometry.squareTopLeft,
                                                      geometry.squareUnitToPixelFactor, vertex);
  };
  ConvertPolygonsResult result;
  for (const ZoneData& zone : m_zones) {
    const auto& polygons = zone.geometry().polygons;
    const auto areas = zone.polygonAreas();
    result.polygons.reserve(result.polygons.size() + polygons.size());
    for (std::size_t j = 0; j < polygons.size(); ++j) {
      RenderPolygon render;
      render.polygon.reserve(static_cast<int>(polygons[j].outer.size()));
      for (const LatLng& vertex : polygons[j].outer) {
        const Eigen::Vector2<long> pixel = toPixel(vertex);
        render.polygon.append(QPoint(static_cast<int>(pixel.x()), static_cast<int>(pixel.y())));
      }
      render.color = zone.color();
      // A polygon without a matching area entry counts as 0 and so ends up among the last to be
      // painted.
      render.area = j < static_cast<std::size_t>(areas.size()) ? areas[int(j)].second : 0.0;
      result.polygons.push_back(std::move(render));
    }
  }
  // Largest first, because later polygons are painted over earlier ones: areas 50, 10 and 200 are
  // drawn as 200, 50, 10, and a small zone inside a large one stays visible.
  std::sort(result.polygons.begin(), result.polygons.end(),
            [](const RenderPolygon& a, const RenderPolygon& b) { return a.area > b.area; });
  RENDERER_LOG(LogLevel::DEBUG) << "Conversion of " << result.polygons.size()
                                << " polygons done in " << timer.elapsed() << " ms.";
  return result;
}

ZonationRenderer::ResultCode ZonationRenderer::renderToGeoTiffFile(
    const CalculateGeometryResult& geometry, std::vector<RenderPolygon>& polygons) {
  RENDERER_LOG(LogLevel::DEBUG) << "Rendering zonation to file...";
  QElapsedTimer timer;
  timer.start();
  // Joined without a separator, so the data folder must end with one.
  const QString path = m_dataFolder + m_fileName;
  // Written beside the final file, so that the closing rename stays within one file system and an
  // older raster remains whole until then.
  const QString partialPath = path + QStringLiteral(".partial");

  CreateGeoTiffWriterResult created = createGeoTiffWriter(geometry, partialPath);
  if (created.resultCode != ResultCode::SUCCESS) return created.resultCode;

  bool whole = false;
  // Runs on every way out. Until `whole` is set it closes the writer first and then deletes the
  // partial file.
  quarn::utils::Deferred cleanUp([&] {
    if (whole) return;
    created.writer.reset();
    QFile::remove(partialPath);
  });

  const int width = geometry.size.width();
  const int height = geometry.size.height();
  // Tile corners row by row, in the order they are written. A raster 2.5 tiles wide and 1.5 tiles
  // high gives 3 x 2 = 6 corners, and index 4 is the middle tile of the second row.
  std::vector<QPoint> origins;
  for (int y = 0; y < height; y += kTileSize) {
    for (int x = 0; x < width; x += kTileSize) origins.emplace_back(x, y);
  }
  // Painting and converting the tiles is most of the work: painter threads
  // paint ahead, at most kMaxTilePainters tiles beyond the one being written,
  // while this thread writes them in order (a GDAL dataset takes one writer),
  // so the file is the one that painting them one by one writes. The bounding
  // boxes are filled first, so that the painters only read the polygons.
  for (RenderPolygon& polygon : polygons) {
    // The rectangle of a filled polygon includes its corner pixels and so is never null.
    // renderTile therefore finds it set and does not write to the shared polygon.
    if (polygon.polygon.size() >= 3 && polygon.boundingRect.isNull()) {
      polygon.boundingRect = polygon.polygon.boundingRect();
    }
  }
  // hardware_concurrency may return 0 when the number is unknown; the clamp then still gives one
  // painter.
  const std::size_t painterCount =
      std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMaxTilePainters);
  // Where the file allows it, the painters also compress their tiles' blocks, the work that
  // bounded the whole run on the writing thread, and that thread only stores the bytes. The
  // top-left tile still goes through the writer, which marks the file's corner and writes its
  // tags with it.
  std::optional<quarn::imageio::TiffBlockEncoder> encoder = created.writer->blockEncoder();
  // Blocks are encoded here only if they hold 4-byte pixels and divide a tile evenly. A 512-pixel
  // tile holds two 256-pixel blocks side by side, whereas a 384-pixel block would straddle two
  // tiles and no single painter could fill it. Otherwise every tile goes through the writer
  // uncompressed.
  if (encoder && (encoder->pixelBytes() != 4 || kTileSize % encoder->blockCols() != 0 ||
                  kTileSize % encoder->blockRows() != 0)) {
    encoder.reset();
  }
  // `row` and `col` change meaning: encodeBlocks first stores the block's pixel offset within the
  // tile, and encodeBlock replaces it with the block's index in the whole raster.
  struct EncodedBlock {
    long row = 0;
    long col = 0;
    std::vector<unsigned char> bytes;
  };
  struct PaintedTile {
    quarn::image::Image<unsigned char> image;  // to write, or
    std::vector<EncodedBlock> blocks;          // to store; both empty when painting failed
  };
  // A tile's blocks are compressed by its painter and helper threads of its own: compressing is
  // most of the painters' work, and more pictures painted at once would cost memory. Plain
  // threads, whose start and join the thread sanitizer follows, unlike Qt's pool.
  const std::size_t helpersPerPainter =
      std::max<std::size_t>(1, std::thread::hardware_concurrency() / painterCount) - 1;
  // Cuts one painted tile into file blocks and compresses them in parallel. It returns only
  // complete sets and throws if any block failed, which `paint` turns into an empty tile.
  const auto encodeBlocks = [&](const QImage& picture, const QPoint& origin) {
    const long blockRows = encoder->blockRows();
    const long blockCols = encoder->blockCols();
    std::vector<EncodedBlock> blocks;
    for (long top = 0; top < picture.height(); top += blockRows) {
      for (long left = 0; left < picture.width(); left += blockCols) {
        blocks.push_back({top, left, {}});
      }
    }
    const std::size_t rowBytes = static_cast<std::size_t>(blockCols) * 4;
    const auto encodeBlock = [&](EncodedBlock& block) {
      // Copied out first, because the same fields are overwritten with the block index further
      // down.
      const long top = block.row;
      const long left = block.col;
      // Beyond the raster's edge the block is padding, left 0.
      std::vector<unsigned char> pixels(rowBytes * static_cast<std::size_t>(blockRows), 0);
      // Clips the copy to the picture. In a tile 300 pixels wide with 256-pixel blocks, the second
      // block takes 44 pixels, or 176 bytes, from each row.
      const long rows = std::min<long>(blockRows, picture.height() - top);
      const auto bytes =
          static_cast<std::size_t>(std::min<long>(blockCols, picture.width() - left)) * 4;
      for (long r = 0; r < rows; ++r) {
        std::memcpy(pixels.data() + static_cast<std::size_t>(r) * rowBytes,
                    picture.constScanLine(static_cast<int>(top + r)) + left * 4, bytes);
      }
      // Divides without remainder, since tile corners are multiples of the block size: origin 1024
      // plus offset 256, with blocks of 256 rows, is block row 5.
      block.row = (origin.y() + top) / blockRows;
      block.col = (origin.x() + left) / blockCols;
      block.bytes = encoder->encode(pixels);  // empty when compressing failed
    };
    // Hands each index to exactly one thread, so no two threads touch the same block and the list
    // itself needs no lock.
    std::atomic<std::size_t> next{0};
    const auto encodeRest = [&] {
      // An exception that leaves a thread's function would end the program, so running out of
      // memory is caught inside.
      try {
        for (std::size_t i = next++; i < blocks.size(); i = next++) encodeBlock(blocks[i]);
      } catch (const std::bad_alloc&) {
        // The block's bytes stay empty: the tile fails below.
      }
    };
    std::vector<std::thread> helpers;
    try {
      // The painter takes part as well, so there is no point in more helpers than blocks minus
      // one: 3 blocks get at most 2.
      while (helpers.size() < helpersPerPainter && helpers.size() + 1 < blocks.size()) {
        helpers.emplace_back(encodeRest);
      }
    } catch (const std::system_error&) {
      // Fewer helpers: those started and this thread share the blocks.
    }
    encodeRest();
    // Joined before the bytes are looked at; only then is every block finished and its result
    // visible here.
    for (std::thread& helper : helpers) helper.join();
    for (const EncodedBlock& block : blocks) {
      if (block.bytes.empty()) throw std::runtime_error("compressing a block failed");
    }
    return blocks;
  };
  // Runs unlocked on a painter thread and lets no std::exception out: a failure leaves an empty
  // tile, which the writing thread meets in its turn and reports.
  const auto paint = [&](const QPoint& origin, PaintedTile& tile) {
    // Tiles on the right and bottom edges are cut to the raster: at a width of 1000 with tiles of
    // 512, the second is 488 wide.
    const QSize tileSize(std::min(kTileSize, width - origin.x()),
                         std::min(kTileSize, height - origin.y()));
    try {
      const QImage picture = renderTile(geometry, polygons, origin, tileSize);
      // The origin is null only at (0, 0), the tile that must go through the writer.
      if (encoder && !origin.isNull()) {
        tile.blocks = encodeBlocks(picture, origin);
      } else {
        tile.image = quarn::qthelpers::convertRGBAToQuarnImage(picture);
      }
    } catch (const std::exception& e) {
      // An empty tile fails at its write.
      RENDERER_LOG(LogLevel::ERROR) << "Painting tile failed at " << origin.x() << "," << origin.y()
                                    << " because: " << e.what();
      tile = PaintedTile();
    }
  };

  // Sized once and never resized, so that each painter can fill the slot of its index while others
  // are filled or emptied.
  std::vector<PaintedTile> tiles(origins.size());
  // std::vector<bool> packs its flags into shared words, so even flags of different tiles may only
  // be set and read under the mutex.
  std::vector<bool> painted(origins.size(), false);
  std::mutex mutex;
  std::condition_variable changed;
  std::size_t nextToPaint = 0;
  std::size_t tilesWritten = 0;
  bool stopPainting = false;
  // Each painter claims the next index under the lock, paints without it and takes it again only
  // to hand in the result.
  const auto painter = [&] {
    for (;;) {
      std::size_t index = 0;
      {
        std::unique_lock<std::mutex> lock(mutex);
        // The window that bounds memory. With 4 painters and nothing written, tiles 0 to 4 may
        // start, and tile 5 waits until tile 0 is in the file.
        changed.wait(lock, [&] {
          return stopPainting || nextToPaint == origins.size() ||
                 nextToPaint < tilesWritten + 1 + painterCount;
        });
        if (stopPainting || nextToPaint == origins.size()) return;
        index = nextToPaint++;
      }
      PaintedTile tile;
      paint(origins[index], tile);
      {
        const std::lock_guard<std::mutex> lock(mutex);
        tiles[index] = std::move(tile);
        painted[index] = true;
      }
      // Painters and the writing thread wait on the same condition, so all are woken and each
      // tests its own.
      changed.notify_all();
    }
  };
  std::vector<std::thread> painters;
  // Declared after the writer's clean-up, so that the painters are gone
  // before the partial file is.
  quarn::utils::Deferred stopPainters([&] {
    {
      const std::lock_guard<std::mutex> lock(mutex);
      stopPainting = true;
    }
    changed.notify_all();
    for (std::thread& thread : painters) thread.join();
  });
  for (std::size_t i = 0; i < painterCount; ++i) painters.emplace_back(painter);

  // A tile without blocks is either the uncompressed kind or a failed one. The writer takes the
  // row before the column, hence y before x.
  const auto store = [&](const PaintedTile& tile, const QPoint& origin) {
    if (tile.blocks.empty()) return created.writer->write(tile.image, origin.y(), origin.x());
    for (const EncodedBlock& block : tile.blocks) {
      if (!created.writer->writeEncodedBlock(block.row, block.col, block.bytes)) return false;
    }
    return true;
  };
  for (std::size_t i = 0; i < origins.size(); ++i) {
    PaintedTile tile;
    {
      std::unique_lock<std::mutex> lock(mutex);
      // Waits for this very tile even if later ones are ready, which keeps the order of writing
      // fixed.
      changed.wait(lock, [&] { return bool(painted[i]); });
      tile = std::move(tiles[i]);
    }
    const QPoint& origin = origins[i];
    try {
      if (!store(tile, origin)) {
        RENDERER_LOG(LogLevel::ERROR)
            << "Writing tile failed at " << origin.x() << "," << origin.y();
        return ResultCode::FAILED_TO_WRITE_TILE;
      }
    } catch (const std::exception& e) {
      RENDERER_LOG(LogLevel::ERROR) << "Writing tile failed at " << origin.x() << "," << origin.y()
                                    << " because: " << e.what();
      return ResultCode::FAILED_TO_WRITE_TILE;
    }
    // Frees the tile's memory before tilesWritten moves on and lets a painter start another.
    tile = PaintedTile();
    {
      const std::lock_guard<std::mutex> lock(mutex);
      tilesWritten = i + 1;
    }
    changed.notify_all();
    // Painting fills the range from 0.05 to 1: after 4 of 10 tiles the value is 0.05 + 0.95 * 0.4
    // = 0.43. A cancel returns from here, and the two clean-ups stop the painters and remove the
    // partial file.
    if (m_progressCallback && !m_progressCallback(0.05f + 0.95f * static_cast<float>(i + 1) /
                                                              static_cast<float>(origins.size()))) {
      RENDERER_LOG(LogLevel::NOTICE) << "Canceled while rendering tile to GeoTIFF file.";
      return ResultCode::CANCELED;
    }
  }
  // The painters have nothing left to paint.
  stopPainters.dismiss();
  // Every index has been handed out, so the painters return by themselves and the stop flag is not
  // needed.
  for (std::thread& thread : painters) thread.join();

  QElapsedTimer flushTimer;
  flushTimer.start();
  // Flushed and closed before the rename, so that only a finished file ever takes the final name.
  if (!created.writer->flush(true, true)) {
    RENDERER_LOG(LogLevel::ERROR) << "Flushing GeoTIFF failed.";
    return ResultCode::FAILED_TO_FLUSH_GEOTIFFWRITER;
  }
  created.writer.reset();  // completes and closes the file
  RENDERER_LOG(LogLevel::DEBUG) << "Flushing GeoTIFF writer took " << flushTimer.elapsed()
                                << " ms.";

  // The whole new raster replaces the older one in one step; the older one's
  // side files (overviews, statistics) describe other pixels and go.
  if (std::rename(QFile::encodeName(partialPath).constData(),
                  QFile::encodeName(path).constData()) != 0) {
    RENDERER_LOG(LogLevel::ERROR) << "Unable to remove file " << path.toStdString();
    return ResultCode::FAILED_TO_REMOVE_EXISTING_FILE;
  }
  whole = true;
  // Done only after the rename has succeeded, because until then these files still belong to the
  // raster in place.
  for (const std::string& suffix : quarn::imageio::getTiffRelatedSuffixes()) {
    const QString side = path + QString::fromStdString(suffix);
    if (QFileInfo::exists(side)) QFile::remove(side);
  }
  RENDERER_LOG(LogLevel::DEBUG) << "Zonation rendering took " << timer.elapsed() << " ms in total.";
  return ResultCode::SUCCESS;
}

// Paints one tile on its own, from polygons in whole-raster pixels, so neighbouring tiles join
// without any exchange between them. Several painters run it at once on the same polygons.
QImage ZonationRenderer::renderTile(const CalculateGeometryResult& geometry,
                                    std::vector<RenderPolygon>& polygons, const QPoint& origin,
                                    const QSize& size) const {
  // This format stores the bytes as red, green, blue, alpha, the band order of the file and the 4
  // bytes per pixel that the block encoding copies.
  QImage image(size, QImage::Format_RGBA8888);
  // A new QImage has undefined contents; pixels outside all zones must come out fully transparent.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  // Shifts raster coordinates so that the tile's corner lies at 0, 0 of the image.
  painter.translate(-origin.x(), -origin.y());
  QPen pen(QColor("gainsboro"));
  // The outline is 2 pixels wide at zoom 19 and halves with each level below, 1 at 18 and 0.5 at
  // 17, so it covers about the same ground at every zoom.
  pen.setWidthF(2.0 / std::pow(2.0, kMaxZoomLevel - geometry.zoomLevel));
  painter.setPen(pen);
  // A QRect built from two points includes both, so this one reaches one pixel past the tile on
  // the right and bottom. A polygon that starts exactly on that border is still drawn, and its
  // outline can reach into the tile.
  const QRect tileRect(origin, QPoint(origin.x() + size.width(), origin.y() + size.height()));
  for (RenderPolygon& polygon : polygons) {
    if (polygon.polygon.size() < 3) continue;
    if (polygon.boundingRect.isNull()) polygon.boundingRect = polygon.polygon.boundingRect();
    if (!polygon.boundingRect.intersects(tileRect)) continue;
    painter.setBrush(QBrush(polygon.color, Qt::SolidPattern));
    // With the odd-even rule, a part that a ring encloses twice stays unfilled.
    painter.drawPolygon(polygon.polygon, Qt::OddEvenFill);
  }
  // Ends painting before the image is returned, so that no painter is still active on it.
  painter.end();
  return image;
}

// Opens the writer on the partial path and fixes the file's size, bands and position on the map.
// On failure the result carries a code and no writer.
ZonationRenderer::CreateGeoTiffWriterResult ZonationRenderer::createGeoTiffWriter(
    const CalculateGeometryResult& geometry, const QString& path) const {
  CreateGeoTiffWriterResult result;
  // The older raster must be replaceable at the end; find out before any work.
  const QString finalPath = m_dataFolder + m_fileName;
  // Replacing a file by rename takes write access to its folder, not to the file, so the folder is
  // what gets tested.
  if (QFileInfo::exists(finalPath) &&
      !QFileInfo(QFileInfo(finalPath).absolutePath()).isWritable()) {
    RENDERER_LOG(LogLevel::ERROR) << "Unable to remove file " << finalPath.toStdString();
    result.resultCode = ResultCode::FAILED_TO_REMOVE_EXISTING_FILE;
    return result;
  }
  // A partial file left by an earlier run must be gone before the new one is created.
  if (QFileInfo::exists(path) && !QFile::remove(path)) {
    RENDERER_LOG(LogLevel::ERROR) << "Unable to remove file " << path.toStdString();
    result.resultCode = ResultCode::FAILED_TO_REMOVE_EXISTING_FILE;
    return result;
  }
  try {
    const quarn::coordinates::ProjectedCoordinates webMercator("EPSG:3857");
    const Eigen::Vector2d topLeft = webMercator.latLngToMeters(geometry.topLeft);
    const Eigen::Vector2d bottomRight = webMercator.latLngToMeters(geometry.bottomRight);
    // Map metres per pixel. The vertical step is negative because rows count downwards while map y
    // grows northwards.
    const double sx = std::abs(bottomRight.x() - topLeft.x()) / geometry.size.width();
    const double sy = -std::abs(bottomRight.y() - topLeft.y()) / geometry.size.height();
    Eigen::Matrix3d pixelToMap;
    // Takes column and row to map metres, with pixel 0, 0 at the top-left corner. A box 1000 m
    // wide on 500 pixels has a step of 2, so column 10 lies 20 m east of the corner.
    pixelToMap << sx, 0, topLeft.x(), 0, sy, topLeft.y(), 0, 0, 1;
    // The order must match the bytes of the painted images, or colours and transparency would be
    // swapped.
    std::vector<quarn::image::Band> bands(4);
    bands[0].type = quarn::image::BandType::RED;
    bands[1].type = quarn::image::BandType::GREEN;
    bands[2].type = quarn::image::BandType::BLUE;
    bands[3].type = quarn::image::BandType::ALPHA;
    result.writer = std::make_unique<quarn::imageio::GeoTiffWriter>(
        path.toUtf8().toStdString(), pixelToMap, webMercator, geometry.size.height(),
        geometry.size.width(), bands, quarn::image::StorageType::UINT8,
        quarn::imageio::TiffWriterOptions());
  } catch (const std::exception& e) {
    RENDERER_LOG(LogLevel::ERROR) << "Failed to create GeoTiffWriter because: " << e.what();
    result.writer.reset();
    result.resultCode = ResultCode::FAILED_TO_CREATE_GEOTIFFWRITER;
  }
  return result;
}
