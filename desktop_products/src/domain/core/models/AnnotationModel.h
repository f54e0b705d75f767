#pragma once

// The annotations of one layer (or the one set shared by all layers) for the
// map, the annotation sidebar, the exports and the report: the model owns its
// items (it is their parent), keeps a selected row, answers the roles QML
// binds to, deletes annotations while handing back the attached file names
// they leave behind (it deletes no file), turns its annotations into vector
// geometries, and hands out filtered views.
//
// An item deleted by someone else leaves the list at once, as a deletion
// does. Main thread; items made on another thread are moved to the model's
// thread when they are added.

#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUuid>
#include <QVector>

#include <memory>
#include <vector>

#include "Common/coordinates/LatLng.h"
#include "Common/geometry/GeometryGroup.h"
#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/models/SortableDisplayNamesInterface.h"
#include "domain/core/models/base/AbstractListModel.h"

class AnnotationColorFilter;
class AnnotationItem;
class ImageLayerItem;

class AnnotationModel : public AbstractListModel, public SortableDisplayNamesInterface {
  Q_OBJECT
  Q_PROPERTY(AnnotationItem* selectedAnnotation READ selectedAnnotation NOTIFY selectedIndexChanged)
  Q_PROPERTY(int rowCount READ rowCount NOTIFY rowCountChanged)

 public:
  enum ModelRole : int {
    Id = Qt::UserRole + 1,  // 257
    LabelText,
    DisplayName,
    Description,  // answered by data(), but not named for QML
    Location,
    Geometry,
    GeoPoints,
    Polygons,
    Type,
    Filled,
    Color,
    Thumbnail,
    NumberOfAttachments,
    GeometryIsBeingEdited,
    ImageLayerType,
    AnnotationAsyncStatistics,
    IsEligibleForStatistics,
    IsEditGeometrySupported,
    VisualGeometryType,
    IsVisible,  // 276
  };
  Q_ENUM(ModelRole)

  explicit AnnotationModel(QObject* parent);
  // Deletes the items still listed at once.
  ~AnnotationModel() override;

  // The layer every item, listed now or later, is measured on
  // (AnnotationItem::setMeasuredLayer); null: each its own.
  void setMeasuredLayer(const ImageLayerItem* layer);
  // The Data folder (ending with "/") that every annotation's attachments,
  // present and added later, are looked up in.
  void setDataFolder(const QString& dataFolder);

  // Appends the item, adopts it and selects it.
  void addAnnotation(AnnotationItem* item);
  // Appends all items in one insertion; the selection stays.
  void addAnnotations(std::vector<std::unique_ptr<AnnotationItem>>&& items);
  // -1 for an unknown id.
  void selectAnnotation(const QUuid& id);
  // The attachment file names of the removed item; an unknown id logs an
  // ERROR line and removes nothing. The item is deleted later.
  QSet<QString> deleteAnnotation(const QUuid& id);
  // Every attachment file name, once each. The selected index stays as it
  // was (it names no row until it is set again).
  QSet<QString> deleteAnnotations();
  // After removing `row`: a selection below it stays on its item, a removed
  // selection goes to the row above (the first row stays selected while rows
  // remain).
  void updateSelectionAfterDeletion(int row);

  AnnotationItem* getAnnotation(const QUuid& id) const;
  AnnotationItem* getAnnotation(int row) const;
  AnnotationItem* selectedAnnotation() const;
  QUuid selectedId() const;
  QVariant data(const QUuid& id, ModelRole role) const;
  // Puts `item` (with its own id) in the place of the item of `id`, which is
  // deleted later; false for a null item or an unknown id.
  bool replace(const QUuid& id, AnnotationItem* item);
  // dataChanged of every role for the row of `id`.
  void notifyChanged(const QUuid& id);
  const QVector<AnnotationItem*>& annotations() const { return m_annotations; }

  using LatLngGroup = quarn::geometry::GeometryGroup<quarn::coordinates::LatLng>;
  // Every item's toGeometry, in row order; an item without a shape gives an
  // empty geometry.
  LatLngGroup toGeometryGroup(bool withGeometryAttributes) const;
  // The same for the items of `ids`, in row order.
  LatLngGroup toGeometryGroup(const QVector<QUuid>& ids, bool withGeometryAttributes) const;

  // A proxy of the rows of those types; the caller (or the QML engine) owns
  // it. An empty list shows nothing.
  Q_INVOKABLE QAbstractItemModel* filteredAnnotationModel(QList<application::GeometryType> types);

  // A new colour filter over the items listed now; the previous is released.
  void createColorFilter();
  // Null before the first createColorFilter().
  std::shared_ptr<AnnotationColorFilter> getColorFilter() const { return m_colorFilter; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  int displayNameSortRole() const override { return DisplayName; }
  QAbstractItemModel* abstractItemModel() override { return this; }

 signals:
  void rowCountChanged();

 private:
  int rowOf(const QUuid& id) const;
  void adopt(AnnotationItem* item);
  void forgetDestroyedItem(QObject* item);

  QVector<AnnotationItem*> m_annotations;
  QPointer<const ImageLayerItem> m_measuredLayer;
  QString m_dataFolder;
  std::shared_ptr<AnnotationColorFilter> m_colorFilter;
};

namespace annotations {

// A copy of `items` in display-name order (numbers by value, case ignored);
// equal names come in no fixed order.
QVector<AnnotationItem*> sort(const QVector<AnnotationItem*>& items);

}  // namespace annotations
