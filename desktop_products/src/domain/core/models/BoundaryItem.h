#pragma once

// A boundary of a project: a layer of type BORDER whose one geometry (a
// polygon or multipolygon whose visual type tells a field boundary, its tops
// or an obstacle) lies in a vector file of its own in the Data folder,
// "bdr_<id>.<extension>". The extension keeps the format: "kml" (any case)
// is KML, "json" and "geojson" GeoJSON, anything else a zipped shapefile.
//
// Saving writes the geometry to a new file under a fresh name and switches
// the item to it. The file it replaces is not deleted here: the item lists
// it as replaced, and boundary::saveBoundary deletes it once the record
// naming the new file is stored, so that a stored record never names a
// deleted file. Main thread (or the one thread that builds a project).

#include <QString>
#include <QStringList>
#include <QUuid>

#include "Common/coordinates/LatLng.h"
#include "Common/geometry/Geometry.h"
#include "Common/geometry/GeometryGroup.h"
#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/storage/Boundary.h"

class BoundaryItem : public AbstractLayerItem {
  Q_OBJECT
  Q_PROPERTY(GeometryItem* geometry READ geometry NOTIFY geometryChanged)
  Q_PROPERTY(bool isGeometryEditingSupported READ isGeometryEditingSupported CONSTANT)

 public:
  using LatLngGeometry = quarn::geometry::Geometry<quarn::coordinates::LatLng>;
  using LatLngGroup = quarn::geometry::GeometryGroup<quarn::coordinates::LatLng>;

  // Name, id, file name and dates of the record; no geometry yet.
  BoundaryItem(const data::storage::Boundary& record, QObject* parent);
  // The file name "bdr_<id>.<extension>" ("zip" for an empty extension) and
  // fresh dates; no geometry yet.
  BoundaryItem(const QUuid& id, const QString& name, const QString& extension, QObject* parent);

  // A new boundary with a random id, named by the geometry's "name"
  // attribute, of visual type BOUNDARY unless the geometry carries another;
  // null, with an ERROR line, for a geometry that gives no geometry item. No
  // file is written.
  static BoundaryItem* create(const LatLngGeometry& geometry, const QString& extension,
                              QObject* parent);

  // UNSET becomes BOUNDARY. Requires a geometry.
  void forceSetDefaultVisualTypeIfNeeded();

  // Writes the geometry, with its visual attributes, to a new file in
  // `folder` (a path ending with "/") in the format of the current
  // extension ("zip" when there is none, with an ERROR line), then takes the
  // new name and stamps the modification date (metaDataChanged). The old
  // file, when it exists in `folder`, is kept and listed as replaced. A
  // failed write, or a new file that does not read back as one geometry,
  // answers false with an ERROR line naming the path and changes nothing:
  // no new file is left behind.
  bool saveBoundary(const QString& folder);
  // The same in the item's data folder; false with an ERROR line, writing
  // nothing, while the item has none.
  bool saveBoundary();

  // The files of the Data folder that saves replaced while the stored record
  // may still name them; oldest first. Taking them hands their deletion to
  // the caller, who must have stored the record that names the current file.
  // Bookkeeping of the file store rather than the item's value, hence const.
  const QStringList& replacedFileNames() const { return m_replacedFileNames; }
  QStringList takeReplacedFileNames() const;

  // One geometry: the item's, with its visual type and highest and lowest
  // point when asked for. Requires a geometry.
  LatLngGroup geometryGroup(bool withAttributes) const;
  // Square metres. Requires a geometry.
  double area() const;

  // The owned geometry (a child); null until set.
  virtual GeometryItem* geometry() const { return m_geometry; }
  // Takes `geometry` as a child; a previous, different one is disconnected
  // and deleted later. Emits geometryChanged().
  virtual void setGeometry(GeometryItem* geometry);

  // INVALID without a geometry.
  application::GeometryType geometryType() const;
  // False without a geometry.
  bool isGeometryEditingSupported() const;

  // Layer type, id, display name, file name and annotation controllers.
  bool operator==(const BoundaryItem& other) const { return compareCommonData(other); }
  bool operator!=(const BoundaryItem& other) const { return !compareCommonData(other); }

 signals:
  void geometryChanged();
  // A new geometry or a new visual type of the geometry.
  void boundaryChanged();

 protected:
  BoundaryItem(const QUuid& id, const QString& name, const QString& fileName,
               const data::storage::MetaData& metaData, QObject* parent);
  // Takes `geometry` as a child and stores it, without a signal.
  void storeGeometry(GeometryItem* geometry);

 private:
  void onGeometryChanged();

  GeometryItem* m_geometry = nullptr;
  mutable QStringList m_replacedFileNames;
};
