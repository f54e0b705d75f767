/*
 * Fits an image's warp and anchor to the map and signals what changed. The updateHomography
 * overloads pick the georeference and the region and end in applyFit, those with a region by way
 * of fitRegion. applyFit computes into locals, lets the caller store its part, then publishes
 * through setTransform and setCoordinate. The zoom is an input: it scales the warp at the time of
 * the fit and setZoomLevel does not fit again, so it has to be set before updateHomography.
 */
#include "domain/core/entities/image/MapImageData.h"

#include <cmath>
#include <exception>

#include "Common/utils/Log.h"
#include "Meridane/flatearth/FlatEarth.h"
#include "domain/common/helpers/CoordinatesHelpers/GeoConversions.h"
#include "domain/common/helpers/CoordinatesHelpers/MapProjection.h"
#include "domain/core/helpers/image/ImageSource.h"

using quarn::coordinates::LatLng;
using quarn::geoimage::GeoImageTransform;

MapImageData::MapImageData(QObject* parent) : QObject(parent) {}

MapImageData::~MapImageData() = default;

void MapImageData::setVisible(bool visible) {
  if (m_visible == visible) return;
  m_visible = visible;
  emit visibleChanged();
}

void MapImageData::setImageSource(const QString& source) {
  if (m_imageSource == source) return;
  m_imageSource = source;
  emit imageSourceChanged();
}

void MapImageData::setCoordinate(const QGeoCoordinate& coordinate) {
  if (m_coordinate == coordinate) return;
  m_coordinate = coordinate;
  emit coordinateChanged();
}

void MapImageData::setZoomLevel(double zoomLevel) {
  const bool eitherNaN = std::isnan(zoomLevel) || std::isnan(m_zoomLevel);
  // The step is measured from the stored value, so small drifts add up until they count: from 5.0,
  // a zoom of 5.0 + 6e-10 is dropped, and 5.0 + 1.2e-9 is then stored.
  if (!eitherNaN && std::abs(zoomLevel - m_zoomLevel) <= 1e-9) return;
  m_zoomLevel = zoomLevel;
  emit zoomLevelChanged();
}

void MapImageData::setTransform(const QMatrix4x4& transform) {
  // Element by element: QMatrix4x4's own comparison allows for rounding.
  const float* current = m_transform.constData();
  const float* next = transform.constData();
  bool same = true;
  for (int i = 0; i < 16 && same; ++i) same = current[i] == next[i];
  if (same) return;
  m_transform = transform;
  emit transformChanged();
}

void MapImageData::updateImageSource(const QUuid& imageId) {
  // The current source goes in because the new one must differ from it: setImageSource drops an
  // equal string without a signal.
  setImageSource(imageSource::next(imageId, m_imageSource));
}

// The reference points into the shared georeference, so a later fit that stores another one may
// free what it refers to. The empty one is built once, on the first call that needs it.
const GeoImageTransform& MapImageData::geoImageTransform() const {
  if (m_geoImageTransform) return *m_geoImageTransform;
  static const GeoImageTransform empty = GeoImageTransform::emptyGeoImageTransform();
  return empty;
}

bool MapImageData::updateHomography(const GeoImageTransform& transform) {
  return applyFit(
      [&transform](Eigen::Matrix3d& homography, LatLng& anchor) {
        return quarn::flatearth::computeHomographyToFlatMap(transform, homography, anchor);
      },
      [this, &transform] {
        // Copied only after the fit has succeeded, so a failed fit does not pay for the copy.
        m_geoImageTransform = std::make_shared<const GeoImageTransform>(transform);
      });
}

bool MapImageData::updateHomography(const GeoImageTransform& transform, const LatLng& northWest,
                                    const LatLng& southEast) {
  return fitRegion(std::make_shared<const GeoImageTransform>(transform), northWest, southEast);
}

bool MapImageData::updateHomography(const GeoImageTransform& transform, const QGeoShape& region) {
  const auto corners = helpers::coordinates::toLatLngNWAndSE(region);
  return updateHomography(transform, corners.first, corners.second);
}

bool MapImageData::updateHomography(const LatLng& northWest, const LatLng& southEast) {
  // The empty georeference lies at the pole: nothing is shown to refit.
  if (!m_geoImageTransform) return false;
  return fitRegion(m_geoImageTransform, northWest, southEast);
}

bool MapImageData::fitRegion(std::shared_ptr<const GeoImageTransform> transform,
                             const LatLng& northWest, const LatLng& southEast) {
  // Both lambdas can capture by reference because applyFit runs them before it returns. The fit
  // has to come first: the store moves away the pointer that the fit dereferences.
  return applyFit(
      [&](Eigen::Matrix3d& homography, LatLng& anchor) {
        return quarn::flatearth::computeHomographyToFlatMap(*transform, northWest, southEast,
                                                            homography, anchor);
      },
      [&] {
        m_geoImageTransform = std::move(transform);
        m_regionNorthWest = northWest;
        m_regionSouthEast = southEast;
      });
}

bool MapImageData::applyFit(const Fit& fit, const std::function<void()>& store) {
  try {
    Eigen::Matrix3d homography;
    LatLng anchor{0.0, 0.0};
    if (!fit(homography, anchor)) return false;
    // Stored before the signals go out, so a slot on transformChanged already reads the new
    // georeference, though still the old coordinate.
    store();
    setTransform(helpers::coordinates::computeMatrix(homography, m_zoomLevel));
    setCoordinate(QGeoCoordinate(anchor.lat, anchor.lng));
    return true;
  } catch (const std::exception& error) {
    QUARN_LOG(quarn::log::LogLevel::ERROR) << "Failed to populate MapImageData: " << error.what();
    return false;
  }
}

std::unique_ptr<MapImageData> MapImageData::clone() const {
  // Members are written directly, since the setters would signal; a new member has to be added
  // here by hand.
  auto copy = std::make_unique<MapImageData>();
  copy->m_visible = m_visible;
  copy->m_imageSource = m_imageSource;
  copy->m_coordinate = m_coordinate;
  copy->m_zoomLevel = m_zoomLevel;
  copy->m_transform = m_transform;
  copy->m_geoImageTransform = m_geoImageTransform;
  copy->m_regionNorthWest = m_regionNorthWest;
  copy->m_regionSouthEast = m_regionSouthEast;
  return copy;
}
