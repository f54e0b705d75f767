/*
 * Holds the annotations of a list in row order and shows them to views through roles. Items are
 * found by id, because rows shift when others are deleted. Each item that comes in passes through
 * adopt, which makes the model its owner, hands it the measured layer and data folder, and
 * connects its signals to the row. Rows change between the begin and end calls that Qt requires,
 * and then the selection and the row count are announced. Deleting also returns the attachment
 * file names, as the files themselves are not touched here.
 */
#include "domain/core/models/AnnotationModel.h"

#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QRegExp>
#include <QThread>

#include <algorithm>
#include <utility>

#include "Common/utils/Log.h"
#include "application/desktop_common/VisualGeometryType.h"
#include "domain/core/helpers/statistics/AbstractAsyncStatistics.h"
#include "domain/core/models/AttachmentModel.h"
#include "domain/core/models/AbstractListFilterModel.h"
#include "domain/core/models/AnnotationColorFilter.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AttachmentModel.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/SortedDisplayNames.h"

namespace {

using application::GeometryType;
using quarn::log::LogLevel;

QList<QGeoCoordinate> geoPointsOf(const AnnotationItem& item) {
  const GeometryItem* geometry = item.geometry();
  // A multipolygon gives an empty list here; its shape reaches views through the polygons role.
  if (geometry == nullptr || item.geometryType() == GeometryType::MULTIPOLYGON) return {};
  return geometry->geoPoints();
}

QVector<QGeoPolygon> polygonsOf(const AnnotationItem& item) {
  const GeometryItem* geometry = item.geometry();
  const GeometryType type = item.geometryType();
  if (geometry == nullptr ||
      (type != GeometryType::POLYGON && type != GeometryType::MULTIPOLYGON)) {
    return {};
  }
  return geometry->geoPolygons();
}

geometry::VisualGeometryType visualTypeOf(const AnnotationItem& item) {
  const GeometryItem* geometry = item.geometry();
  // An item without a shape counts as an ordinary annotation, so the role always has a value.
  return geometry != nullptr ? geometry->visualType() : geometry::VisualGeometryType::ANNOTATION;
}

}  // namespace

AnnotationModel::AnnotationModel(QObject* parent) : AbstractListModel(parent) {}

AnnotationModel::~AnnotationModel() {
  // The list is emptied before the first item is deleted, so a lookup made during the deletions
  // finds no row rather than a freed item.
  const QVector<AnnotationItem*> items = std::exchange(m_annotations, {});
  for (AnnotationItem* item : items) {
    // Otherwise destroyed would call forgetDestroyedItem on a model that is itself being torn
    // down.
    disconnect(item, nullptr, this, nullptr);
    delete item;
  }
  m_colorFilter.reset();
}

void AnnotationModel::setMeasuredLayer(const ImageLayerItem* layer) {
  // Stored as well as passed on, so that adopt can give the same layer to items added later. Null
  // sends every item back to its own layer.
  m_measuredLayer = layer;
  for (AnnotationItem* item : m_annotations) item->setMeasuredLayer(layer);
}

void AnnotationModel::setDataFolder(const QString& dataFolder) {
  m_dataFolder = dataFolder;
  for (AnnotationItem* item : m_annotations) item->attachmentModel()->setDataFolder(dataFolder);
}

void AnnotationModel::adopt(AnnotationItem* item) {
  if (item->thread() != thread()) {
    item->setParent(nullptr);  // an object with a parent cannot change threads
    item->moveToThread(thread());
  }
  // A parent must live in the same thread as its child, so this follows the move. From here on the
  // model owns the item.
  item->setParent(this);
  item->setMeasuredLayer(m_measuredLayer);
  item->attachmentModel()->setDataFolder(m_dataFolder);
  // Directly, in the emitting thread, with the item as context: a new
  // statistics object or the start and end of a shape edit refresh the row.
  const QUuid id = item->id();
  // The lambdas hold the id and not the row, since rows move. The connections come after
  // setMeasuredLayer, so the statistics it rebuilds do not refresh a row that may not exist yet.
  connect(
      item, &AnnotationItem::annotationAsyncStatisticsChanged, item,
      [this, id] { notifyChanged(id); }, Qt::DirectConnection);
  connect(
      item, &AnnotationItem::geometryIsBeingEditedChanged, item, [this, id] { notifyChanged(id); },
      Qt::DirectConnection);
  connect(item, &QObject::destroyed, this, &AnnotationModel::forgetDestroyedItem);
}

// Handles items deleted by someone else. The model's own deletions disconnect this slot first and
// update the rows themselves.
void AnnotationModel::forgetDestroyedItem(QObject* item) {
  // Only the QObject part is left: compare pointers, never call the item.
  const auto row =
      std::find(m_annotations.begin(), m_annotations.end(), item) - m_annotations.begin();
  if (row == m_annotations.size()) return;
  beginRemoveRows(QModelIndex(), int(row), int(row));
  m_annotations.removeAt(int(row));
  endRemoveRows();
  updateSelectionAfterDeletion(int(row));
  emit rowCountChanged();
}

void AnnotationModel::addAnnotation(AnnotationItem* item) {
  // A null item is ignored without a signal.
  if (item == nullptr) return;
  const int row = m_annotations.size();
  beginInsertRows(QModelIndex(), row, row);
  adopt(item);
  m_annotations.append(item);
  endInsertRows();
  // The row exists for views only after endInsertRows, so it is selected afterwards.
  setSelectedIndex(row);
  emit rowCountChanged();
}

void AnnotationModel::addAnnotations(std::vector<std::unique_ptr<AnnotationItem>>&& items) {
  std::vector<std::unique_ptr<AnnotationItem>> given = std::move(items);
  // Null entries go before the rows are counted, because the announced range must match what is
  // appended. With two rows present and three entries given, one of them null, rows 2 to 3 are
  // announced.
  given.erase(std::remove(given.begin(), given.end(), nullptr), given.end());
  const int first = m_annotations.size();
  // An empty range must not be announced to views. The row count signal below is still sent.
  if (!given.empty()) {
    beginInsertRows(QModelIndex(), first, first + int(given.size()) - 1);
    m_annotations.reserve(first + int(given.size()));
    for (std::unique_ptr<AnnotationItem>& item : given) {
      adopt(item.get());
      // Ownership already passed to the model in adopt, so the unique pointer must let go. Unlike
      // addAnnotation, this leaves the selection as it is.
      m_annotations.append(item.release());
    }
    endInsertRows();
  }
  emit rowCountChanged();
}

// An unknown id passes -1, the index for which selectedAnnotation gives null.
void AnnotationModel::selectAnnotation(const QUuid& id) { setSelectedIndex(rowOf(id)); }

// Returns the file names of the item's attachments, for the caller to deal with. An unknown id is
// logged and gives an empty set.
QSet<QString> AnnotationModel::deleteAnnotation(const QUuid& id) {
  const int row = rowOf(id);
  if (row < 0) {
    QUARN_LOG(LogLevel::ERROR) << "Remove Annotation: Invalid annotation index " << row;
    return {};
  }
  beginRemoveRows(QModelIndex(), row, row);
  AnnotationItem* item = m_annotations.takeAt(row);
  disconnect(item, &QObject::destroyed, this, nullptr);
  const QSet<QString> fileNames = item->attachmentModel()->attachmentFileNames();
  // Deletion waits for the event loop, as views may still hold the pointer in this turn.
  item->deleteLater();
  endRemoveRows();
  updateSelectionAfterDeletion(row);
  emit rowCountChanged();
  return fileNames;
}

QSet<QString> AnnotationModel::deleteAnnotations() {
  QSet<QString> fileNames;
  beginResetModel();
  for (AnnotationItem* item : std::as_const(m_annotations)) {
    disconnect(item, &QObject::destroyed, this, nullptr);
    // A set, so a file name used by several annotations is returned once.
    fileNames.unite(item->attachmentModel()->attachmentFileNames());
    item->deleteLater();
  }
  m_annotations.clear();
  endResetModel();
  emit rowCountChanged();
  return fileNames;
}

// Expects the row to be gone from the list already. With row 2 deleted, a selection of 1 stays, 4
// becomes 3 so that the same item remains selected, and 2 becomes 1, the row before. A selection
// of 0 becomes -1 when the list is now empty.
void AnnotationModel::updateSelectionAfterDeletion(int row) {
  const int selected = selectedIndex();
  if (selected < row) return;
  if (selected > 0 || m_annotations.isEmpty()) {
    setSelectedIndex(selected - 1);
  } else {
    // The first row went while selected: the new first row is selected now.
    emit selectedIndexChanged();
  }
}

// A linear search; -1 for an unknown id, which getAnnotation turns into null.
int AnnotationModel::rowOf(const QUuid& id) const {
  for (int row = 0; row < m_annotations.size(); ++row) {
    if (m_annotations[row]->id() == id) return row;
  }
  return -1;
}

AnnotationItem* AnnotationModel::getAnnotation(const QUuid& id) const {
  return getAnnotation(rowOf(id));
}

AnnotationItem* AnnotationModel::getAnnotation(int row) const {
  return row >= 0 && row < m_annotations.size() ? m_annotations[row] : nullptr;
}

AnnotationItem* AnnotationModel::selectedAnnotation() const {
  return getAnnotation(selectedIndex());
}

QUuid AnnotationModel::selectedId() const {
  const AnnotationItem* item = selectedAnnotation();
  return item != nullptr ? item->id() : QUuid();
}

QVariant AnnotationModel::data(const QUuid& id, ModelRole role) const {
  const int row = rowOf(id);
  return row < 0 ? QVariant() : data(index(row), role);
}

// On false nothing has changed and the item still belongs to the caller. On success the row stays,
// but the annotation is found under the new item's id, which differs from the old one after
// AnnotationItem::move.
bool AnnotationModel::replace(const QUuid& id, AnnotationItem* item) {
  const int row = rowOf(id);
  if (item == nullptr || row < 0) return false;
  AnnotationItem* previous = m_annotations[row];
  disconnect(previous, &QObject::destroyed, this, nullptr);
  previous->deleteLater();
  m_annotations[row] = item;
  adopt(item);
  // The index is the same, but the object behind it may not be, so users of the selected
  // annotation must fetch it again. The signal is sent whichever row was replaced.
  emit selectedIndexChanged();
  // An empty role list tells views that all roles may have changed.
  emit dataChanged(index(row), index(row), {});
  return true;
}

void AnnotationModel::notifyChanged(const QUuid& id) {
  const int row = rowOf(id);
  if (row >= 0) emit dataChanged(index(row), index(row), {});
}

// An item without a shape still adds an empty geometry, so entry i belongs to row i.
AnnotationModel::LatLngGroup AnnotationModel::toGeometryGroup(bool withGeometryAttributes) const {
  LatLngGroup group;
  group.geometries.reserve(m_annotations.size());
  for (const AnnotationItem* item : m_annotations) {
    group.geometries.push_back(item->toGeometry(withGeometryAttributes));
  }
  return group;
}

// The result follows the row order, not the order of the ids. Unknown ids are skipped, and an id
// given twice adds its geometry once.
AnnotationModel::LatLngGroup AnnotationModel::toGeometryGroup(const QVector<QUuid>& ids,
                                                              bool withGeometryAttributes) const {
  LatLngGroup group;
  for (const AnnotationItem* item : m_annotations) {
    if (ids.contains(item->id())) {
      group.geometries.push_back(item->toGeometry(withGeometryAttributes));
    }
  }
  return group;
}

QAbstractItemModel* AnnotationModel::filteredAnnotationModel(QList<GeometryType> types) {
  // The proxy has no parent, so this model does not delete it.
  auto* proxy = new AbstractListFilterModel(nullptr);
  proxy->setSourceModel(this);
  proxy->setFilterRole(Type);
  // Anchored at the start: no type's key begins another's. Without types the
  // pattern is "^)", which matches nothing.
  QString pattern = "(";
  for (GeometryType type : types) {
    pattern += QVariant::fromValue(type).toString() + "|";
  }
  // Removes the last separator: types with the texts A and B build "(A|B|", then "(A|B", and the
  // filter becomes "^(A|B)".
  pattern.chop(1);
  proxy->setFilterRegExp("^" + pattern + ")");
  return proxy;
}

void AnnotationModel::createColorFilter() {
  // The filter knows the items present now; its colour groups stay empty until enterColorState is
  // called on it.
  m_colorFilter = std::make_shared<AnnotationColorFilter>(m_annotations);
}

int AnnotationModel::rowCount(const QModelIndex& parent) const {
  // Qt asks for the children of a row this way, and a flat list has none.
  return parent.isValid() ? 0 : m_annotations.size();
}

QVariant AnnotationModel::data(const QModelIndex& index, int role) const {
  const AnnotationItem* item = getAnnotation(index.row());
  // The range is checked before the cast, so Id must stay the first role and IsVisible the last,
  // with new roles between them.
  if (item == nullptr || role < Id || role > IsVisible) return {};
  switch (static_cast<ModelRole>(role)) {
    case Id:
      return item->id();
    case LabelText:
      return item->labelText();
    case DisplayName:
      return item->displayName();
    case Description:
      return item->description();
    case Location:
      return QVariant::fromValue(item->location());
    case Geometry:
      // The geometry remains the item's property; a view must not keep it past a geometry change.
      return QVariant::fromValue(item->geometry());
    case GeoPoints:
      return QVariant::fromValue(geoPointsOf(*item));
    case Polygons:
      return QVariant::fromValue(polygonsOf(*item));
    case Type:
      return QVariant::fromValue(item->geometryType());
    case Filled:
      return item->filled();
    case Color:
      return item->color();
    case Thumbnail:
      return item->thumbnail();
    case NumberOfAttachments:
      return item->numberOfAttachments();
    case GeometryIsBeingEdited:
      return item->geometryIsBeingEdited();
    case ImageLayerType:
      return QVariant::fromValue(item->imageLayerType());
    case AnnotationAsyncStatistics:
      return QVariant::fromValue(item->annotationAsyncStatistics());
    case IsEligibleForStatistics:
      return item->isEligibleForStatistics();
    case IsEditGeometrySupported:
      return item->isEditGeometrySupported();
    case VisualGeometryType:
      return QVariant::fromValue(visualTypeOf(*item));
    case IsVisible:
      return item->visible();
  }
  return {};
}

// Views refer to roles by these texts, so a renamed entry breaks them without a compile error.
// Note that Filled is "isFilled".
QHash<int, QByteArray> AnnotationModel::roleNames() const {
  return {{Id, "id"},
          {LabelText, "labelText"},
          {DisplayName, "displayName"},
          {Location, "location"},
          {Geometry, "geometry"},
          {GeoPoints, "geoPoints"},
          {Polygons, "polygons"},
          {Type, "type"},
          {Filled, "isFilled"},
          {Color, "color"},
          {Thumbnail, "thumbnail"},
          {NumberOfAttachments, "numberOfAttachments"},
          {GeometryIsBeingEdited, "geometryIsBeingEdited"},
          {ImageLayerType, "imageLayerType"},
          {AnnotationAsyncStatistics, "annotationAsyncStatistics"},
          {IsEligibleForStatistics, "isEligibleForStatistics"},
          {IsEditGeometrySupported, "isEditGeometrySupported"},
          {VisualGeometryType, "visualGeometryType"},
          {IsVisible, "isVisible"}};
}

namespace annotations {

QVector<AnnotationItem*> sort(const QVector<AnnotationItem*>& items) {
  // Sorts a copy, so the caller's order and the model's rows stay. std::sort does not keep the
  // order of items that compare equal.
  QVector<AnnotationItem*> sorted = items;
  std::sort(sorted.begin(), sorted.end(), sortedDisplayNames::LessThanOperator());
  return sorted;
}

}  // namespace annotations
