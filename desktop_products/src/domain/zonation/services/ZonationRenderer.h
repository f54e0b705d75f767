#pragma once

// Paints the zones of one zone layer into a four-band 8-bit GeoTIFF in
// Web-Mercator metres ("EPSG:3857") in the Data folder, tile by tile, and
// keeps the map placement of that raster.
//
// A rendering blocks its thread for the whole run and may ask the user on the
// main thread whether to go on when the disk is short, so renderToFile must
// run on a worker thread; it refuses to run on the application's thread. One
// rendering at a time per renderer. imageRenderData() writes its cache and
// must not run while a rendering does. Failures are reported by the result
// code; nothing is thrown for them.
//
// The raster is written under a temporary name beside its own and renamed
// over the older file only when it is whole, so a failed or cancelled run
// leaves the older raster as it was and no partial file.

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QUuid>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "domain/zonation/entities/ZoneData.h"
#include "domain/zonation/services/ZonationRendererHelpers.h"
#include "domain/zonation/services/ZonationResultCode.h"

namespace quarn::imageio {
class GeoTiffWriter;
}

class NotificationService;

class ZonationRenderer : public QObject {
  Q_OBJECT

 public:
  using ResultCode = ZonationResultCode;
  // Progress from 0 to 1; false asks to stop.
  using ProgressCallback = std::function<bool(float)>;

  struct ConvertPolygonsResult {
    std::vector<ZonationRendererHelpers::RenderPolygon> polygons;
    ResultCode resultCode = ResultCode::SUCCESS;
  };
  struct CreateGeoTiffWriterResult {
    std::unique_ptr<quarn::imageio::GeoTiffWriter> writer;
    ResultCode resultCode = ResultCode::SUCCESS;
  };

  // `fileName` is relative to `dataFolder`, the Data folder (ending with "/").
  ZonationRenderer(const std::vector<ZoneData>& zones, const QUuid& layerId,
                   const QString& dataFolder, const QString& fileName, QObject* parent);
  ~ZonationRenderer() override;

  // Reports 0, 0.01, 0.05, then after every tile, then 1; it can stop the run
  // at 0.01, at 0.05, after every tile and while the disk-space question is
  // open (the question is then answered with Cancel). May be empty. The
  // question is asked on `notices`; null renders without the disk-space
  // check.
  ResultCode renderToFile(ProgressCallback callback, NotificationService* notices);
  // Computed on first use and kept until the next renderToFile.
  ZonationRendererHelpers::ImageRenderData imageRenderData();
  void clearPreviousResults();
  // The callback the steps report to; renderToFile sets it for its run.
  void setProgressCallback(ProgressCallback callback) { m_progressCallback = std::move(callback); }

  // The raster the zones fit in; reads only the zones.
  ZonationRendererHelpers::CalculateGeometryResult calculateGeometry() const;
  // SUCCESS when the Data folder has room or the user chose to go on when
  // asked on `notices`.
  ResultCode checkDiskSpace(const ZonationRendererHelpers::CalculateGeometryResult& geometry,
                            NotificationService& notices) const;
  ConvertPolygonsResult convertPolygons(
      const ZonationRendererHelpers::CalculateGeometryResult& geometry) const;
  ResultCode renderToGeoTiffFile(const ZonationRendererHelpers::CalculateGeometryResult& geometry,
                                 std::vector<ZonationRendererHelpers::RenderPolygon>& polygons);
  // One tile of `size` whose top-left pixel in the raster is `origin`.
  QImage renderTile(const ZonationRendererHelpers::CalculateGeometryResult& geometry,
                    std::vector<ZonationRendererHelpers::RenderPolygon>& polygons,
                    const QPoint& origin, const QSize& size) const;
  CreateGeoTiffWriterResult createGeoTiffWriter(
      const ZonationRendererHelpers::CalculateGeometryResult& geometry, const QString& path) const;

  // Before a rendering starts: it reads the folder on its own thread.
  void setDataFolder(const QString& dataFolder) { m_dataFolder = dataFolder; }

  const QUuid& layerId() const { return m_layerId; }
  const QString& fileName() const { return m_fileName; }

  static constexpr int kTileSize = 1024;
  // Tiles painted at once, ahead of the one being written: each holds its
  // picture, 4 MB, and its bands, 4 MB, or its compressed blocks; the
  // written one its bands or blocks.
  static constexpr std::size_t kMaxTilePainters = 4;

 private:
  bool reportProgress(float fraction) const;

  ProgressCallback m_progressCallback;
  std::vector<ZoneData> m_zones;
  QUuid m_layerId;
  QString m_dataFolder;
  QString m_fileName;
  ZonationRendererHelpers::ImageRenderData m_cachedImageRenderData;
  bool m_imageRenderDataReady = false;
};
