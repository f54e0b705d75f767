#pragma once

// What the map shows of an image layer: the source of the image (served by
// the image provider), the geographic anchor of that image, the zoom at
// which the map item has its natural size, and the warp from the image's
// pixels to map pixels around the anchor at that zoom. It keeps the
// georeference of the image shown, so that the warp can be refitted to a new
// map region without a new image.
//
// The warp: a homography H from a pixel (column, row, 1) to the offset of its
// position from the anchor on the flat map (the web-mercator unit square,
// origin top-left), scaled by 2^(zoomLevel + 8) map pixels; as a QMatrix4x4
// with a zero z row and H's third row as the w row. A map item placed at
// `coordinate` with this transform lands each pixel where the map draws its
// position. Main thread.

#include <QGeoCoordinate>
#include <QGeoShape>
#include <QMatrix4x4>
#include <QObject>
#include <QString>
#include <QUuid>

#include <Eigen/Core>
#include <functional>
#include <memory>

#include "Common/coordinates/LatLng.h"
#include "Common/geoimage/GeoImageTransform.h"

class MapImageData : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
  Q_PROPERTY(QString imageSource READ imageSource NOTIFY imageSourceChanged)
  Q_PROPERTY(QMatrix4x4 transform READ transform NOTIFY transformChanged)
  Q_PROPERTY(QGeoCoordinate coordinate READ coordinate NOTIFY coordinateChanged)
  Q_PROPERTY(double zoomLevel READ zoomLevel WRITE setZoomLevel NOTIFY zoomLevelChanged)

 public:
  explicit MapImageData(QObject* parent = nullptr);
  ~MapImageData() override;

  bool visible() const { return m_visible; }
  const QString& imageSource() const { return m_imageSource; }
  const QGeoCoordinate& coordinate() const { return m_coordinate; }
  double zoomLevel() const { return m_zoomLevel; }
  const QMatrix4x4& transform() const { return m_transform; }
  // The georeference of the image shown; an empty one before the first fit.
  const quarn::geoimage::GeoImageTransform& geoImageTransform() const;

  // Each setter signals only a real change: the coordinate by its equality,
  // the zoom by more than 1e-9 (a NaN on either side always counts), the
  // transform by any of its sixteen elements.
  void setVisible(bool visible);
  void setImageSource(const QString& source);
  void setCoordinate(const QGeoCoordinate& coordinate);
  void setZoomLevel(double zoomLevel);
  void setTransform(const QMatrix4x4& transform);
  // A new source for the image of `imageId`, different from the current one,
  // so that QML loads the replaced image.
  void updateImageSource(const QUuid& imageId);

  // Fit the warp and anchor over the whole image, or over the part of it
  // inside the region from `northWest` to `southEast` (the corners are kept),
  // and keep the georeference. False after an ERROR line when the fit fails
  // or throws (a latitude at or beyond 90 degrees); nothing then changes.
  // transformChanged comes before coordinateChanged.
  bool updateHomography(const quarn::geoimage::GeoImageTransform& transform);
  bool updateHomography(const quarn::geoimage::GeoImageTransform& transform,
                        const quarn::coordinates::LatLng& northWest,
                        const quarn::coordinates::LatLng& southEast);
  bool updateHomography(const quarn::geoimage::GeoImageTransform& transform,
                        const QGeoShape& region);
  // Refits the image already shown to a new region; false, silently, while
  // no image has been placed (a zone layer's raster still to be rendered).
  bool updateHomography(const quarn::coordinates::LatLng& northWest,
                        const quarn::coordinates::LatLng& southEast);

  // A copy without parent, no signals. It shares only the georeference,
  // which neither changes after it is stored nor needs a lock to be read.
  std::unique_ptr<MapImageData> clone() const;

 signals:
  void visibleChanged();
  void imageSourceChanged();
  void transformChanged();
  void coordinateChanged();
  void zoomLevelChanged();

 private:
  using Fit = std::function<bool(Eigen::Matrix3d&, quarn::coordinates::LatLng&)>;
  // Runs the fit, then stores `store`'s part and applies warp and anchor.
  bool applyFit(const Fit& fit, const std::function<void()>& store);
  bool fitRegion(std::shared_ptr<const quarn::geoimage::GeoImageTransform> transform,
                 const quarn::coordinates::LatLng& northWest,
                 const quarn::coordinates::LatLng& southEast);

  bool m_visible = true;
  QString m_imageSource;
  QGeoCoordinate m_coordinate;
  double m_zoomLevel = 0.0;
  QMatrix4x4 m_transform;
  // Shared and immutable: each copy of a GeoImageTransform imports its
  // coordinate system into PROJ again, which costs more than the whole fit,
  // so refits and clones keep the stored one and an unset one is never built.
  std::shared_ptr<const quarn::geoimage::GeoImageTransform> m_geoImageTransform;
  quarn::coordinates::LatLng m_regionNorthWest{0.0, 0.0};
  quarn::coordinates::LatLng m_regionSouthEast{0.0, 0.0};
};
