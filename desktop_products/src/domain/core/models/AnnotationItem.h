#pragma once

// One annotation placed on an image layer: a point, a line, a polygon or a
// multipolygon with a name, a colour, a description, a fill flag, attached
// files and the layer statistics inside it. It is the translation point
// between the map's objects and the annotation file's geometries and their
// attributes:
//
//   key             kind       exchanged by
//   "name"          text       every edition ("title" read when it is empty)
//   "color"         text       every edition ("#rrggbb")
//   "visualType"    text       the geometry item; other editions also here
//   "description"   text       the other edition
//   "fill"          number     the other edition (read for areas only)
//   "attachmentName", "attachmentPath"
//                   text lists the other edition, in attachment order
//
// In this edition the keys of the other edition are not exchanged, but kept
// as read and written back unchanged, so that a file of the other edition
// loses nothing at the next save. An item made from a geometry always gets
// a fresh id. Lives on the main thread; it owns its geometry, attachment
// model and statistics objects (children).

#include <QColor>
#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QPointer>
#include <QString>

#include <string>
#include <unordered_map>

#include "Common/coordinates/LatLng.h"
#include "Common/geometry/Geometry.h"
#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/models/NamedItemBase.h"

class AbstractAsyncStatistics;
class AttachmentModel;
class GeometryItem;
class ImageLayerItem;

class AnnotationItem : public NamedItemBase {
  Q_OBJECT
  Q_PROPERTY(QGeoCoordinate location READ location NOTIFY locationChanged)
  Q_PROPERTY(GeometryItem* geometry READ geometry NOTIFY geometryChanged)
  Q_PROPERTY(AttachmentModel* attachmentModel READ attachmentModel CONSTANT)
  Q_PROPERTY(application::GeometryType type READ geometryType CONSTANT)
  Q_PROPERTY(application::ImageLayerType imageLayerType READ imageLayerType CONSTANT)
  Q_PROPERTY(AbstractAsyncStatistics* annotationAsyncStatistics READ annotationAsyncStatistics
                 NOTIFY annotationAsyncStatisticsChanged)
  Q_PROPERTY(AbstractAsyncStatistics* annotationAsyncStatisticsVisible READ
                 annotationAsyncStatisticsVisible NOTIFY annotationAsyncStatisticsVisibleChanged)
  Q_PROPERTY(
      bool geometryIsBeingEdited READ geometryIsBeingEdited NOTIFY geometryIsBeingEditedChanged)
  Q_PROPERTY(bool isEditGeometrySupported READ isEditGeometrySupported CONSTANT)
  Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
  Q_PROPERTY(bool canExplode READ canExplode NOTIFY geometryChanged)

 public:
  using LatLngGeometry = quarn::geometry::Geometry<quarn::coordinates::LatLng>;

  // A fresh id, no name, no geometry, the default colour, filled and
  // visible. With a layer (not owned, may be null) it has statistics.
  // `capabilities` are those of the edition whose attributes the item
  // exchanges; the item keeps a copy.
  AnnotationItem(const ImageLayerItem* imageLayerItem, const edition::Capabilities& capabilities,
                 QObject* parent);
  ~AnnotationItem() override;

  // An item from a file geometry; null, after an ERROR line, for a geometry
  // that gives no geometry item. The caller owns the result.
  static AnnotationItem* create(const LatLngGeometry& geometry,
                                const ImageLayerItem* imageLayerItem,
                                const edition::Capabilities& capabilities, QObject* parent);
  // A new item with the shape (the same geometry object), the attributes and
  // the capabilities of `edited`, which is deleted later.
  static AnnotationItem* move(AnnotationItem* edited);
  // The file geometry with the attributes of this edition; empty without a
  // geometry. The flag goes to GeometryItem::toQuarnGeometry.
  LatLngGeometry toGeometry(bool withGeometryAttributes) const;

  void extractAndSetCommonAttributesFromGeometry(const LatLngGeometry& geometry);
  void extractAndSetAttributesFromGeometryNonQuillon(const LatLngGeometry& geometry);
  void addCommonAttributesToGeometry(LatLngGeometry& geometry) const;
  void addAttributesToGeometryNonQuillon(LatLngGeometry& geometry) const;

  virtual GeometryItem* geometry() const { return m_geometry; }
  // The old geometry is deleted later, the statistics are made anew.
  virtual void setGeometry(GeometryItem* geometry);
  application::GeometryType geometryType() const;
  QGeoRectangle boundingBox() const;
  // A point's point, else the centre of the bounding box; invalid without
  // a geometry.
  QGeoCoordinate location() const;
  // The name on one line, cut to 59 UTF-16 units and "…" from 61 units on,
  // never inside a surrogate pair.
  QString labelText() const;

  const QColor& color() const { return m_color; }
  void setColor(const QColor& color);
  const QString& description() const { return m_description; }
  void setDescription(const QString& description);
  bool filled() const { return m_filled; }
  void setFilled(bool filled);
  bool visible() const { return m_visible; }
  void setVisible(bool visible);
  bool geometryIsBeingEdited() const { return m_geometryIsBeingEdited; }
  void setGeometryIsBeingEdited(bool edited);

  const ImageLayerItem* imageLayerItem() const { return m_imageLayerItem; }
  const edition::Capabilities& capabilities() const { return m_capabilities; }
  application::ImageLayerType imageLayerType() const;
  AttachmentModel* attachmentModel() const { return m_attachmentModel; }
  int numberOfAttachments() const;
  // The first attachment's file URL when it can be shown, else empty.
  QString thumbnail() const;

  // The layer whose values the statistics read: the annotation's own unless
  // another is set, as for annotations that every layer shows, measured on
  // the layer shown. Null sets its own again.
  void setMeasuredLayer(const ImageLayerItem* layer);
  const ImageLayerItem* measuredLayer() const;

  AbstractAsyncStatistics* annotationAsyncStatistics() const { return m_statistics; }
  AbstractAsyncStatistics* annotationAsyncStatisticsVisible() const { return m_statisticsVisible; }
  void resetAnnotationAsyncStatistics();
  void resetAnnotationAsyncStatisticsVisible();
  // A point or area measured on an index or elevation layer.
  Q_INVOKABLE virtual bool isEligibleForStatistics() const;

  bool isEditGeometrySupported() const;
  // A MULTIPOLYGON of visual type ANNOTATION.
  bool canExplode() const;
  // The targeted-operation colour for BOUNDARY_TOPS geometries.
  void forceSetDefaultColorIfNeeded();

 signals:
  void descriptionChanged();
  void filledChanged();
  void locationChanged();
  void geometryChanged();
  void colorChanged();
  void annotationAsyncStatisticsChanged();
  void annotationAsyncStatisticsVisibleChanged();
  void geometryIsBeingEditedChanged();
  void visibleChanged();

 protected:
  // Makes `geometry` the item's geometry and child, without rebuilding the
  // statistics or announcing it; for subclasses that decide both. The
  // previous geometry is left to the caller.
  void storeGeometry(GeometryItem* geometry);

 private:
  void followMeasuredLayer();
  // The other edition's keys of `geometry`, kept to be written back.
  void keepUnexchangedAttributes(const LatLngGeometry& geometry);

  GeometryItem* m_geometry = nullptr;
  AttachmentModel* m_attachmentModel;
  QString m_description;
  bool m_filled = true;
  bool m_visible = true;
  QColor m_color;
  const ImageLayerItem* m_imageLayerItem;
  edition::Capabilities m_capabilities;
  QPointer<const ImageLayerItem> m_measuredLayer;  // null: m_imageLayerItem
  QMetaObject::Connection m_measuredMin;
  QMetaObject::Connection m_measuredMax;
  AbstractAsyncStatistics* m_statistics = nullptr;
  AbstractAsyncStatistics* m_statisticsVisible = nullptr;
  bool m_geometryIsBeingEdited = false;
  std::unordered_map<std::string, quarn::geometry::AttributeValue> m_keptAttributes;
};
