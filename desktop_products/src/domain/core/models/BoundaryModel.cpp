/*
 * Extends the base layer list with a field size and a checked set, and keeps both and the
 * selection in step with the rows. Adding, removing and saving a boundary lead to
 * computeTotalUnionFieldSize, which gathers the geometries of the rows with a data file and hands
 * the area of their union to setFieldSize. Changes of one row go out through notifyDataChange.
 * Selection is held by the base as an index; the constructor hooks onto its signals, and
 * onSelectedIndexChanged passes on the selected boundary or undoes the choice.
 */
#include "domain/core/models/BoundaryModel.h"

#include <QMetaObject>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "Common/geometryio/GeometryExtFunctions.h"
#include "Common/utils/Log.h"
#include "domain/core/models/BoundaryItem.h"

using quarn::log::LogLevel;

BoundaryModel::BoundaryModel(QObject* parent) : AbstractLayerItemModel(parent) {
  connect(this, &AbstractListModel::selectedIndexChanged, this,
          &BoundaryModel::onSelectedIndexChanged);
  connect(this, &AbstractListModel::selectedIndexAboutToBeChanged, this,
          &BoundaryModel::selectedBoundaryAboutToBeChanged);
}

bool BoundaryModel::isSupportedLayerType(application::LayerType type) {
  return type == application::LayerType::BORDER;
}

void BoundaryModel::addBoundary(const QUuid& id, AbstractLayerItem* item,
                                application::ItemState state, bool skipFieldSizeUpdate) {
  // The null test comes first because the layer type is read from the item. A refused item leaves
  // the count and the field size alone and sends no signal.
  if (item == nullptr || !isSupportedLayerType(item->layerType())) return;
  addItem(id, item, state);
  if (auto* boundary = qobject_cast<BoundaryItem*>(item)) {
    // The id is captured by value, so the slot finds the row by id and does not depend on its
    // position, which shifts as other rows go.
    connect(boundary, &BoundaryItem::boundaryChanged, this, [this, id] { notifyDataChange(id); });
  }
  if (!skipFieldSizeUpdate) computeTotalUnionFieldSize();
  emit numBoundariesChanged();
}

void BoundaryModel::removeBoundary(const QUuid& id) {
  // The selection is cleared while the item is still in the model, so slots told of the change do
  // not meet a selected row that is already gone.
  if (id == selectedBoundaryId()) setSelectedIndex(-1);
  removeItem(id);
  computeTotalUnionFieldSize();
  emit numBoundariesChanged();
}

void BoundaryModel::changeBoundary(const QUuid& id) { notifyDataChange(id); }

bool BoundaryModel::saveBoundary(const QUuid& id) {
  BoundaryItem* boundary = getBoundary(id);
  if (boundary == nullptr || !boundary->saveBoundary()) return false;
  computeTotalUnionFieldSize();
  return true;
}

// Areas are united, not added: two fields of 10000 square metres that overlap by 2000 give 18000.
void BoundaryModel::computeTotalUnionFieldSize() {
  const QVector<AbstractLayerItem*> available = layersWithDataItems();
  std::vector<BoundaryItem::LatLngGroup> groups;
  groups.reserve(available.size());
  for (AbstractLayerItem* item : available) {
    const auto* boundary = qobject_cast<const BoundaryItem*>(item);
    // A file found under a name that gave no geometry has nothing to add.
    if (boundary != nullptr && boundary->geometry() != nullptr) {
      // geometryGroup requires a geometry, hence the null test above. The attributes are left out
      // because the area needs the shape alone.
      groups.push_back(boundary->geometryGroup(false));
    }
  }
  try {
    // A throw leaves before setFieldSize runs, so the previous size stays and no fieldSizeChanged
    // goes out.
    setFieldSize(quarn::geometryio::computeTotalUnionArea(groups));
  } catch (const std::out_of_range& error) {
    // Beyond latitude 84 there is no UTM zone to measure in.
    QUARN_LOG(LogLevel::ERROR) << "Field size not computed: " << error.what();
  }
}

void BoundaryModel::setFieldSize(double size) {
  // The NaN tests are needed because a comparison with NaN is false: without them a NaN could
  // neither be stored nor be replaced later. A change from 5.0 to 5.0000000001 is below the
  // tolerance and is dropped.
  if (std::abs(size - m_fieldSize) > 1e-9 || std::isnan(size) || std::isnan(m_fieldSize)) {
    m_fieldSize = size;
    emit fieldSizeChanged();
  }
}

BoundaryItem* BoundaryModel::getBoundary(const QUuid& id) const {
  return qobject_cast<BoundaryItem*>(findLayer(id));
}

BoundaryItem* BoundaryModel::selectedBoundary() const {
  return qobject_cast<BoundaryItem*>(getLayer(selectedIndex()));
}

QUuid BoundaryModel::selectedBoundaryId() const { return find(selectedIndex()); }

void BoundaryModel::setSelectedBoundaryId(const QUuid& id) {
  setSelectedIndex(id.isNull() ? -1 : find(id));
}

void BoundaryModel::checkItem(const QUuid& id, bool checked) {
  if (checked) {
    m_checkedItems.insert(id);
  } else {
    m_checkedItems.remove(id);
  }
  notifyDataChange(id);
}

void BoundaryModel::clearCheckedStatus() {
  // Each id leaves the set before its row is announced, so a view that reads the row again already
  // sees it unchecked. Starting from begin() on each pass holds no iterator across the signal,
  // which lets a slot change the set. The id is copied since erase destroys the element.
  while (!m_checkedItems.isEmpty()) {
    const QUuid id = *m_checkedItems.begin();
    m_checkedItems.erase(m_checkedItems.begin());
    notifyDataChange(id);
  }
}

QVector<GeometryItem*> BoundaryModel::boundaryGeometries() const {
  QVector<GeometryItem*> geometries;
  for (AbstractLayerItem* item : layersWithDataItems()) {
    const auto* boundary = qobject_cast<const BoundaryItem*>(item);
    // A null is appended, not skipped, so that entry i belongs to the i-th layer with a data file.
    geometries.append(boundary != nullptr ? boundary->geometry() : nullptr);
  }
  return geometries;
}

QGeoRectangle BoundaryModel::boundingBoxUnion() const {
  QGeoRectangle united;
  for (const AbstractLayerItem* item : layersWithDataItems()) {
    // The rectangle starts out invalid, so the first box is taken as it is and later ones are
    // joined to it.
    united = united.isValid() ? united.united(item->boundingBox()) : item->boundingBox();
  }
  return united;
}

QVariant BoundaryModel::data(const QModelIndex& index, int role) const {
  if (isAbstractLayerItemModelRole(role)) return AbstractLayerItemModel::data(index, role);
  const auto* boundary = qobject_cast<const BoundaryItem*>(getLayer(index.row()));
  if (boundary == nullptr) return {};
  GeometryItem* geometry = boundary->geometry();
  switch (static_cast<ModelRole>(role)) {
    case Geometry:
      return QVariant::fromValue(geometry);
    case Polygons:
      return geometry != nullptr ? QVariant::fromValue(geometry->geoPolygons()) : QVariant();
    case Boundary:
      // Constness was added by the local cast alone; the base hands out a mutable item, so taking
      // it away again is well defined.
      return QVariant::fromValue(const_cast<BoundaryItem*>(boundary));
    case IsGeometryEditingSupported:
      return boundary->isGeometryEditingSupported();
    case VisualType:
      return QVariant::fromValue(geometry != nullptr ? geometry->visualType()
                                                     : geometry::VisualGeometryType::BOUNDARY);
    case IsChecked:
      return isChecked(boundary->id());
  }
  return {};
}

QHash<int, QByteArray> BoundaryModel::roleNames() const {
  QHash<int, QByteArray> names = AbstractLayerItemModel::roleNames();
  names.insert({{Geometry, "geometry"},
                {Polygons, "polygons"},
                {Boundary, "boundaryItem"},
                {IsGeometryEditingSupported, "isGeometryEditingSupported"},
                {VisualType, "visualType"},
                {IsChecked, "isChecked"}});
  return names;
}

void BoundaryModel::onSelectedIndexChanged() {
  BoundaryItem* boundary = selectedBoundary();
  emit selectedBoundaryChanged(boundary);
  if (!isIndexValid(selectedIndex())) return;
  AbstractLayerItem* item = getLayer(selectedIndex());
  QUARN_LOG(LogLevel::DEBUG) << "Boundary selected: " << item->displayName().toStdString() << " "
                             << item->idAsString().toStdString() << " "
                             << item->fileName().toStdString();
  if (item->dataItemAvailable()) return;
  QUARN_LOG(LogLevel::WARNING) << "Attempt to select boundary without data item: "
                               << item->idAsString().toStdString();
  // Queued, so that the slots still being told of this selection finish before it changes again.
  // The second pass then stops at the index check above, as -1 is no valid row.
  QMetaObject::invokeMethod(
      this, [this] { setSelectedIndex(-1); }, Qt::QueuedConnection);
}
