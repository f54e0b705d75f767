#pragma once

// The project's boundaries (BORDER layers), in insertion order, for the map
// and the boundary lists: the geometry roles the map draws from, a checked
// state per boundary, the selected boundary, and the field size, the area of
// the union of the boundaries whose data file is available (overlaps counted
// once). A boundary without its data file never stays selected: selecting it
// is undone at the next turn of the event loop.
//
// The model does not own its boundaries. The field size is recomputed after
// adding (unless told to skip it), removing and saving a boundary, on the
// calling thread. Main thread (or the one thread that builds a project).

#include <QGeoRectangle>
#include <QSet>
#include <QUuid>
#include <QVector>

#include "domain/core/models/AbstractLayerItemModel.h"
#include "domain/core/models/SortableDisplayNamesInterface.h"

class BoundaryItem;
class GeometryItem;

class BoundaryModel : public AbstractLayerItemModel, public SortableDisplayNamesInterface {
  Q_OBJECT
  Q_PROPERTY(BoundaryItem* selectedBoundary READ selectedBoundary NOTIFY selectedIndexChanged)
  Q_PROPERTY(QUuid selectedBoundaryId READ selectedBoundaryId NOTIFY selectedIndexChanged)
  Q_PROPERTY(int numBoundaries READ numBoundaries NOTIFY numBoundariesChanged)

 public:
  // After the base's roles, which the model answers too.
  enum ModelRole : int {
    Geometry = AbstractLayerItemModel::LAST + 1,  // 263
    Polygons,
    Boundary,
    IsGeometryEditingSupported,
    VisualType,
    IsChecked,
  };
  Q_ENUM(ModelRole)

  explicit BoundaryModel(QObject* parent);

  static bool isSupportedLayerType(application::LayerType type);

  // Null items and items of another layer type are ignored. The project
  // passes EXISTING with `skipFieldSizeUpdate` while it loads its stored
  // boundaries, keeping the field size of its record.
  void addBoundary(const QUuid& id, AbstractLayerItem* item, application::ItemState state,
                   bool skipFieldSizeUpdate);
  // Clears the selection first when it is this boundary.
  void removeBoundary(const QUuid& id);
  void changeBoundary(const QUuid& id);
  // Writes the boundary's new data file (BoundaryItem::saveBoundary) and
  // recomputes the field size; false for an unknown id or a failed write,
  // leaving the field size as it was.
  bool saveBoundary(const QUuid& id);

  void computeTotalUnionFieldSize();
  // Square metres.
  double fieldSize() const { return m_fieldSize; }
  // Emits fieldSizeChanged() when the value moves by more than 1e-9 or
  // either value is NaN.
  void setFieldSize(double size);

  BoundaryItem* getBoundary(const QUuid& id) const;
  BoundaryItem* selectedBoundary() const;
  QUuid selectedBoundaryId() const;
  void setSelectedBoundaryId(const QUuid& id);
  int numBoundaries() const { return rowCount(); }

  // The checked set is kept apart from the rows: ids stay in it after their
  // boundary left the model, and any id may be checked.
  bool isChecked(const QUuid& id) const { return m_checkedItems.contains(id); }
  void checkItem(const QUuid& id, bool checked);
  void clearCheckedStatus();

  // Of the boundaries whose data file is available, in row order; null for
  // one without geometry.
  QVector<GeometryItem*> boundaryGeometries() const;
  // The union of their extents; invalid when there are none.
  QGeoRectangle boundingBoxUnion() const;

  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  int displayNameSortRole() const override { return DisplayName; }
  QAbstractItemModel* abstractItemModel() override { return this; }

 signals:
  void fieldSizeChanged();
  void selectedBoundaryChanged(const AbstractLayerItem* boundary);
  void selectedBoundaryAboutToBeChanged();
  void numBoundariesChanged();

 private slots:
  void onSelectedIndexChanged();

 private:
  double m_fieldSize = 0.0;
  QSet<QUuid> m_checkedItems;
};
