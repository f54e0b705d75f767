/*
 * Follows the map and keeps three lists in step by index: codes, geographic corners and pixel
 * corners. Each viewport change enters processMapVisibleRegionChanged, which rebuilds codes and
 * corners only when the precision changes or the view leaves the covered region, but converts the
 * pixels anew each time. The highlight is stored as a code and looked up again after a rebuild,
 * because its index holds for one code list only.
 */
#include "domain/usng/services/UsngRenderBackend.h"

#include <Eigen/Core>

#include "Common/utils/Log.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "domain/common/helpers/CoordinatesHelpers/GeoConversions.h"
#include "domain/common/helpers/CoordinatesHelpers/MapProjection.h"
#include "domain/common/helpers/CoordinatesHelpers/RingsAndBoxes.h"
#include "domain/core/services/map/MapService.h"

namespace {

constexpr const char* kLogPrefix = "US national grid: ";
// How much larger than the visible region the listed cells reach, in width
// and in height.
constexpr double kCoverageScale = 1.2;

}  // namespace

UsngRenderBackend::UsngRenderBackend(MapService& mapService, QObject* parent)
    : QObject(parent), m_mapService(mapService) {
  connect(&m_mapService, &MapService::mapCenterChanged, this,
          &UsngRenderBackend::processMapVisibleRegionChanged);
  connect(&m_mapService, &MapService::mapWidthChanged, this,
          &UsngRenderBackend::processMapVisibleRegionChanged);
  connect(&m_mapService, &MapService::mapHeightChanged, this,
          &UsngRenderBackend::processMapVisibleRegionChanged);
  connect(&m_mapService, &MapService::mapZoomLevelChanged, this,
          &UsngRenderBackend::processMapVisibleRegionChanged);
  // The signals above report changes, so a map at rest would leave the lists empty; this request
  // brings in the first viewport.
  m_mapService.invokeOnViewportReceived(application::MapPosition::LEFT, this,
                                        [this](const QGeoShape& visibleRegion, const QSize&,
                                               const QGeoCoordinate& center, double zoomLevel) {
                                          processMapVisibleRegionChanged(
                                              application::MapPosition::LEFT, visibleRegion, center,
                                              zoomLevel);
                                        });
}

int UsngRenderBackend::gridPrecisionForMetresPerPixel(double metresPerPixel) {
  if (metresPerPixel <= 0.007) return 6;
  if (metresPerPixel <= 0.08) return 5;
  if (metresPerPixel <= 0.85) return 4;
  if (metresPerPixel <= 9.0) return 3;
  if (metresPerPixel <= 90.0) return 2;
  if (metresPerPixel <= 900.0) return 1;
  return 0;
}

int UsngRenderBackend::computeGridPrecision(double latitude, double zoomLevel) {
  return gridPrecisionForMetresPerPixel(
      MeasurementSystemHelper::lengthPerMapPixelAtLatitudeAndZoomLevel(
          static_cast<float>(latitude), static_cast<float>(zoomLevel)));
}

void UsngRenderBackend::processMapVisibleRegionChanged(application::MapPosition,
                                                       const QGeoShape& visibleRegion,
                                                       const QGeoCoordinate& center,
                                                       double zoomLevel) {
  // An invalid centre leaves the whole previous state in place and sends no signal.
  if (!center.isValid()) {
    QUARN_LOG(quarn::log::LogLevel::ERROR) << kLogPrefix << "map center is invalid.";
    return;
  }
  // Must be set before the pixel conversion below, which takes it as the origin.
  m_mapCenter = center;
  const int precision = computeGridPrecision(center.latitude(), zoomLevel);
  const QGeoRectangle visible = visibleRegion.boundingGeoRectangle();
  // Two opposite corners suffice to test a rectangle inside a rectangle. The initial precision of
  // -1 equals no computed one, so the first viewport always builds the lists.
  const bool covered = precision == m_gridPrecision &&
                       m_coveredRegion.contains(visible.topLeft()) &&
                       m_coveredRegion.contains(visible.bottomRight());
  if (!covered) {
    if (precision != m_gridPrecision) {
      m_gridPrecision = precision;
      emit gridPrecisionChanged();
    }
    // Resizing keeps the centre: a view 10 degrees wide is covered for 12, which allows a pan of 1
    // degree to either side before a rebuild.
    m_coveredRegion = visible;
    m_coveredRegion.setWidth(visible.width() * kCoverageScale);
    m_coveredRegion.setHeight(visible.height() * kCoverageScale);
    updateUsngRegionInfos();
  }
  m_usngCellsInPixel.resize(m_usngCodes.size());
  for (std::size_t i = 0; i < m_usngCells.size(); ++i) {
    m_usngCellsInPixel[i] = usngCellToUsngCellInPixel(m_usngCells[i], zoomLevel);
  }
  // Sent last, when all three lists agree. During a rebuild highlightedCodeChanged goes out
  // earlier, while the corners are still the old ones, so its receivers should only schedule their
  // drawing.
  emit gridChanged();
}

// Reads m_coveredRegion and m_gridPrecision, so both must be updated before the call.
void UsngRenderBackend::updateUsngRegionInfos() {
  const QGeoCoordinate northEast = m_coveredRegion.topRight();
  const QGeoCoordinate southWest = m_coveredRegion.bottomLeft();
  const auto codes = quarn::coordinates::usngRegion(
      {northEast.latitude(), northEast.longitude()}, {southWest.latitude(), southWest.longitude()},
      static_cast<std::uint8_t>(m_gridPrecision), m_cache);
  m_usngCodes.clear();
  for (const std::string& code : *codes) {
    // Codes that fail the check are dropped here, so corners are computed only for valid ones and
    // both lists keep the same length.
    if (quarn::coordinates::usngCheckString(code, m_cache) == quarn::coordinates::USNG_VALID) {
      m_usngCodes.push_back(code);
    }
  }
  if (!m_highlightedCode.empty()) findAndSetHighlightedCodeIndex();
  m_usngCells.resize(m_usngCodes.size());
  for (std::size_t i = 0; i < m_usngCodes.size(); ++i) {
    m_usngCells[i] = quarn::coordinates::usngCorners(m_usngCodes[i], m_cache);
  }
}

void UsngRenderBackend::findAndSetHighlightedCodeIndex() {
  if (m_usngCodes.empty()) {
    QUARN_LOG(quarn::log::LogLevel::DEBUG)
        << kLogPrefix << "m_usngCodes is empty. Can not set m_highlightedCode.index.";
    return;
  }
  // Reset first, so that a code missing from the list ends with no highlight. The match is on the
  // whole string: a 1 m reference is not found while the list holds 1 km cells.
  m_highlightedIndex = -1;
  for (std::size_t i = 0; i < m_usngCodes.size(); ++i) {
    if (m_usngCodes[i] == m_highlightedCode) {
      m_highlightedIndex = static_cast<int>(i);
      break;
    }
  }
  emit highlightedCodeChanged();
}

// The bounds come from the code itself and not from the lists, so a cell outside the covered
// region gets its rectangle too, even though no index is found for it.
QGeoRectangle UsngRenderBackend::highlightCell(const std::string& code) {
  m_highlightedCode = code;
  findAndSetHighlightedCodeIndex();
  QGeoRectangle bounds;
  for (const quarn::coordinates::LatLng& corner : quarn::coordinates::usngCorners(code, m_cache)) {
    helpers::coordinates::extendBoundingBox(bounds, helpers::coordinates::latLngToGeoCoord(corner));
  }
  return bounds;
}

// Uses m_mapCenter as it stands and keeps the order of the corners, on which the label placement
// relies to find the lower edge.
UsngRenderBackend::UsngCellInPixel UsngRenderBackend::usngCellToUsngCellInPixel(
    const std::vector<quarn::coordinates::LatLng>& cell, double zoomLevel) const {
  const Eigen::Vector2d origin = helpers::coordinates::latLngToSquareUnitEarthTopLeft(
      helpers::coordinates::geoCoordToLatLng(m_mapCenter));
  const double factor = helpers::coordinates::squareUnitToPixelFactor(zoomLevel);
  UsngCellInPixel pixels;
  pixels.corners.reserve(cell.size());
  for (const quarn::coordinates::LatLng& corner : cell) {
    const Eigen::Vector2<long> pixel =
        helpers::coordinates::convertLatLngToPixel(origin, factor, corner);
    pixels.corners.push_back({static_cast<int>(pixel.x()), static_cast<int>(pixel.y())});
  }
  return pixels;
}
