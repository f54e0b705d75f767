/*
 * Estimates export sizes from a layer's size in memory, its file size and a trial JPEG of a small
 * preview. monitor sends a layer without a ratio to calculateRGBSize, directly or through
 * waitForOverviews; the background result returns through storeOutcome, which ends in
 * examineReadiness. Outcomes gather in m_rgbRatios and m_failedLayers, which the two estimates
 * read through ratioOf. Both outlast a change of the monitored layers, so monitor does not compute
 * a known ratio twice.
 */
#include "domain/core/helpers/filesize/FileSizeEstimator.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "Common/imageio/include/imageio/GeoTiffReaderByLocation.h"
#include "Common/utils/Log.h"
#include "UiToolkit/qthelpers/QImageConversion.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/AbstractProject.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/models/AbstractLayerItemWithImage.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/image/ImageInformation.h"
#include "domain/core/services/image/ImageManager.h"

namespace {

using quarn::log::LogLevel;

// Megapixels of the preview read for the ratio.
constexpr float kOrthomosaicPreviewMPx = 0.1F;
constexpr float kOtherPreviewMPx = 0.2F;
// Each overview level halves both sides and so holds a quarter of the pixels: 1/4 + 1/16 + 1/64
// and so on approaches a third.
constexpr float kOverviewsShare = 0.333F;
constexpr int kJpegQuality = 80;
constexpr double kBasemapShare = 0.5;

// JPEG bytes over uncompressed bytes of a preview of the raster; none when
// nothing could be read or encoded. Any thread.
std::optional<double> compressionRatio(const QString& path, double previewMPx,
                                       const jobs::JobFeedback& feedback) {
  try {
    const quarn::imageio::GeoTiffReaderByLocation reader(path.toUtf8().toStdString(), true, 0.0);
    const auto preview = reader.read(reader.createInfoFromMaxMPx(previewMPx));
    if (!preview || !preview->getImagePtr()) return std::nullopt;
    const QImage rgba = quarn::qthelpers::convertToQImage(preview->getImage(), 0.0F, 0.0F, false,
                                                          quarn::image::RgbConversionType::RGB);
    // Last exit before the encoding, so a cancelled job skips that work. The size check also keeps
    // the division below from a zero divisor.
    if (feedback.isCancelled() || rgba.isNull() || rgba.sizeInBytes() == 0) return std::nullopt;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kJpegQuality);
    if (!writer.write(rgba)) return std::nullopt;
    return double(buffer.size()) / double(rgba.sizeInBytes());
  } catch (const std::exception& error) {
    QUARN_LOG(LogLevel::ERROR) << "FileSizeEstimator failure: " << error.what();
    return std::nullopt;
  }
}

// Longitudes from west to east, the east one unwrapped past the west one,
// so that a rectangle across the antimeridian stays one interval.
std::pair<double, double> longitudes(const QGeoRectangle& rectangle) {
  const double west = rectangle.topLeft().longitude();
  double east = rectangle.bottomRight().longitude();
  // West 170 and east -170 become 170 and 190, an interval 20 degrees wide.
  if (east < west) east += 360.0;
  return {west, east};
}

// The area on the unit sphere of the part of `a` inside `b`, both
// latitude-longitude rectangles (whose intersection is one too).
double sphericalOverlap(const QGeoRectangle& a, const QGeoRectangle& b) {
  const double north = std::min(a.topLeft().latitude(), b.topLeft().latitude());
  const double south = std::max(a.bottomRight().latitude(), b.bottomRight().latitude());
  if (north <= south) return 0.0;
  const auto [aWest, aEast] = longitudes(a);
  const auto [bWest, bEast] = longitudes(b);
  double widthDeg = 0.0;
  // The two intervals may lie a full turn apart: 170 to 190 and -175 to -170 only meet once the
  // second is moved by 360, to 185 to 190, which gives 5 degrees.
  for (const double turn : {-360.0, 0.0, 360.0})
    widthDeg += std::max(0.0, std::min(aEast, bEast + turn) - std::max(aWest, bWest + turn));
  // On a unit sphere a rectangle covers its width in radians times the difference of the sines of
  // its latitudes. The caller uses only the quotient of two such areas, so the earth's radius
  // drops out.
  return qDegreesToRadians(widthDeg) *
         (std::sin(qDegreesToRadians(north)) - std::sin(qDegreesToRadians(south)));
}

}  // namespace

FileSizeEstimator::FileSizeEstimator(AbstractProject* project, QObject* parent)
    : QObject(parent), m_project(project) {}

FileSizeEstimator::~FileSizeEstimator() {
  // All are told to stop before the first wait, so they wind down together rather than one after
  // another.
  for (auto& [number, computation] : m_computations) computation.cancel();
  for (auto& [number, computation] : m_computations) computation.waitForFinished();
  // The handles go with this object, and the outcomes with them.
}

void FileSizeEstimator::monitor(QVector<AbstractLayerItem*> layers) {
  // Only the list starts afresh; ratios, failures and waits from earlier calls stay and still
  // count.
  m_monitoredLayers.clear();
  const std::shared_ptr<ImageManager> images = m_project ? m_project->imageManager() : nullptr;
  for (AbstractLayerItem* layer : layers) {
    auto* withImage = qobject_cast<AbstractLayerItemWithImage*>(layer);
    // qobject_cast turns a null item into null, so null entries leave here too.
    if (!withImage || !images) continue;
    const std::shared_ptr<GeoTiffImage> image = images->getGeoTiffImage(withImage->id());
    if (!image) continue;
    const QUuid id = withImage->id();
    if (m_monitoredLayers.contains(id)) continue;
    m_monitoredLayers.push_back(id);
    // A layer that has only failed is in neither container, so monitoring it again tries it again.
    if (m_rgbRatios.contains(id) || m_overviewWaits.contains(id)) continue;
    if (image->hasOverviews()) {
      calculateRGBSize(withImage);
    } else {
      waitForOverviews(withImage);
    }
  }
  examineReadiness();
}

void FileSizeEstimator::waitForOverviews(AbstractLayerItem* layer) {
  const QUuid id = layer->id();
  const std::shared_ptr<GeoTiffImage> image = m_project->imageManager()->getGeoTiffImage(id);
  // The slot keeps the id and not the item, which may be gone before the overviews come.
  m_overviewWaits.insert(
      id, connect(image.get(), &GeoTiffImage::hasOverviewsChanged, this, [this, id](bool) {
        // One report ends the wait whatever its value, and with the entry gone a later monitor no
        // longer takes the layer for a waiting one.
        disconnect(m_overviewWaits.take(id));
        AbstractLayerItem* item = m_project ? m_project->abstractLayerItem(id) : nullptr;
        if (item) {
          calculateRGBSize(item);
        } else {
          // The layer went while it waited.
          m_monitoredLayers.removeAll(id);
          // No computation will report for this layer, so the remaining ones have to be judged
          // here.
          examineReadiness();
        }
      }));
}

void FileSizeEstimator::calculateRGBSize(AbstractLayerItem* layer) {
  auto* withImage = qobject_cast<AbstractLayerItemWithImage*>(layer);
  if (!withImage) {
    examineReadiness();
    return;
  }
  // Taken here: the item lives on this thread and may go while the task runs.
  const QUuid id = withImage->id();
  const QString path = m_project->folders().dataFolder() + withImage->imageFileName();
  const double previewMPx =
      helpers::isOrthomosaicLayer(layer) ? kOrthomosaicPreviewMPx : kOtherPreviewMPx;
  // Without its failure mark a layer with no ratio holds readiness back again until the new
  // outcome arrives. An older ratio stays in use meanwhile.
  m_failedLayers.remove(id);
  // The key is a running number and not the layer's id, because one layer can have several
  // computations under way.
  const quint64 number = ++m_started;
  jobs::JobHandle computation = jobs::runJob(
      this,
      [path, previewMPx](jobs::JobFeedback& feedback) {
        return compressionRatio(path, previewMPx, feedback);
      },
      [this, id, number](jobs::JobResult<std::optional<double>> result) {
        // The handle is stored only after runJob has returned, so this relies on the outcome
        // arriving later, through the event loop; any earlier, there would be no entry to erase
        // and the handle would stay.
        m_computations.erase(number);
        storeOutcome(id, result.valueOr(std::nullopt));
      });
  m_computations.emplace(number, std::move(computation));
}

void FileSizeEstimator::storeOutcome(const QUuid& layerId, std::optional<double> ratio) {
  if (ratio) {
    m_rgbRatios.insert(layerId, *ratio);
    m_failedLayers.remove(layerId);
  } else {
    // A ratio from an earlier run is kept, and ratioOf prefers it to the failure.
    m_failedLayers.insert(layerId);
  }
  examineReadiness();
}

void FileSizeEstimator::examineReadiness() {
  m_ready = true;
  for (const QUuid& id : m_monitoredLayers) {
    if (!m_rgbRatios.contains(id) && !m_failedLayers.contains(id)) {
      m_ready = false;
      break;
    }
  }
  emit isReadyChanged();
}

std::optional<double> FileSizeEstimator::ratioOf(const QUuid& layerId) const {
  const auto found = m_rgbRatios.constFind(layerId);
  if (found != m_rgbRatios.constEnd()) return *found;
  // A failed preview: the rendering is counted at the layer's size in memory.
  if (m_failedLayers.contains(layerId)) return 1.0;
  return std::nullopt;
}

double FileSizeEstimator::layerSizeInMemory(const QUuid& layerId, double megapixels) const {
  const std::shared_ptr<ImageManager> images = m_project ? m_project->imageManager() : nullptr;
  if (!images || !m_project->abstractLayerItem(layerId)) return 0.0;
  const std::shared_ptr<GeoTiffImage> image = images->getGeoTiffImage(layerId);
  if (!image) return 0.0;
  double bytes = double(image->kBytesInMemory()) * 1024.0;
  // Zero or less asks for the whole raster. Otherwise the bytes go by pixels: a layer of 2
  // megapixels and 8 MiB shown at 1 megapixel counts 4 MiB.
  if (megapixels > 0.0) {
    const QSize dimensions = images->gatherImageInformation(layerId).dimensions;
    const double layerMPx = double(dimensions.width()) * double(dimensions.height()) / 1048576.0;
    bytes = layerMPx > 0.0 ? bytes * megapixels / layerMPx : 0.0;
  }
  return bytes;
}

float FileSizeEstimator::estimate(const QUuid& layerId, double scale, bool rgb,
                                  bool withOverviews) const {
  if (!m_project) return 0.0F;
  double size = 0.0;
  if (rgb) {
    const std::optional<double> ratio = ratioOf(layerId);
    size = ratio ? layerSizeInMemory(layerId, -1.0) * *ratio : 0.0;
  } else {
    size = double(m_project->gatherImageInformationForLayer(layerId).fileSizeBytes);
  }
  const auto single = float(size);
  const float total = withOverviews ? single + kOverviewsShare * single : single;
  // Scale 2 halves both sides and leaves a quarter of the bytes. The scale must not be 0, being
  // the divisor.
  return float(double(total) / (scale * scale));
}

float FileSizeEstimator::estimateSnapshotSize(const QGeoRectangle& area, const QUuid& layerId,
                                              double megapixels, bool includeBasemap,
                                              bool jpeg) const {
  const std::shared_ptr<ImageManager> images = m_project ? m_project->imageManager() : nullptr;
  const std::shared_ptr<GeoTiffImage> image = images ? images->getGeoTiffImage(layerId) : nullptr;
  if (!image || !m_project->abstractLayerItem(layerId)) return 0.0F;
  double size = layerSizeInMemory(layerId, megapixels);
  const QGeoRectangle footprint = image->boundingBoxLatLng();
  // Overlapped with itself the footprint gives its own whole area, measured the same way as the
  // part in view.
  const double footprintArea = sphericalOverlap(footprint, footprint);
  const double coveredArea = area.isValid() ? sphericalOverlap(footprint, area) : 0.0;
  if (footprintArea <= 0.0 || coveredArea <= 0.0) return 0.0F;
  size *= coveredArea / footprintArea;
  if (jpeg) {
    const std::optional<double> ratio = ratioOf(layerId);
    size = ratio ? size * *ratio : 0.0;
  }
  // The basemap comes on top of the cropped and compressed size: 4 MiB, half in view, at a ratio
  // of 0.1 gives 0.2 MiB, and 0.3 with the basemap.
  if (includeBasemap) size += size * kBasemapShare;
  return float(size);
}
