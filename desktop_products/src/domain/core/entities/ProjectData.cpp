/*
 * Keeps the project's stored record and its layer and boundary items in step. Each addition or
 * removal updates three things together: the items by id, the count of names per layer type, and
 * the id lists of the record. Signals then tell the project what happened. Boundaries are the
 * items of type BORDER and have their own list in the record; other types go into its layer list.
 */
#include "domain/core/entities/ProjectData.h"

#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/models/ImageLayerItem.h"

using application::LayerType;

ProjectData::ProjectData(const data::storage::Project& record, QObject* parent) : QObject(parent) {
  // The record is a member, and a QObject member follows its owner to another thread only as its
  // child. It is destroyed before the base class deletes children, so it is not deleted twice.
  m_record.setParent(this);
  m_record.assign(record);
}

ProjectData::~ProjectData() = default;

AbstractLayerItem* ProjectData::item(const QUuid& id) const { return m_items.value(id, nullptr); }

bool ProjectData::hasItem(const QUuid& id) const { return m_items.contains(id); }

bool ProjectData::addItem(AbstractLayerItem* item) {
  if (!item) return false;
  item->setParent(this);
  const QUuid id = item->id();
  if (m_items.contains(id)) {
    // Ownership was taken above, so a rejected duplicate is disposed of here and the caller must
    // not keep using it after a false result.
    item->deleteLater();
    return false;
  }
  const LayerType type = item->layerType();
  countName(type, item->displayName());
  m_items.insert(id, item);
  // An id the record lists already is a stored item being loaded: it keeps
  // its dates, so that opening a project changes nothing.
  const bool listed = type == LayerType::BORDER ? m_record.boundaries().contains(id)
                                                : m_record.layers().contains(id);
  if (!listed) {
    if (type == LayerType::BORDER) {
      m_record.addBoundary(id);
    } else {
      m_record.addLayer(id);
    }
    item->setModificationDate();
  }
  emit itemAdded(id, item);
  // Connected last, so neither the date set above nor metadata changed by direct listeners to
  // itemAdded raises dataChanged.
  connect(item, &AbstractLayerItem::metaDataChanged, this, &ProjectData::dataChanged);
  return true;
}

void ProjectData::removeItem(const QUuid& id) {
  AbstractLayerItem* item = m_items.value(id, nullptr);
  if (!item) return;
  const LayerType type = item->layerType();
  uncountName(type, item->displayName());
  m_items.remove(id);
  if (type == LayerType::BORDER) {
    m_record.removeBoundary(id);
  } else {
    m_record.removeLayer(id);
  }
  // Deletion is deferred, yet the id can no longer be looked up, which is why itemRemoved carries
  // the type.
  item->deleteLater();
  emit itemRemoved(id, type);
}

bool ProjectData::renameItem(const QUuid& id, const QString& newName) {
  AbstractLayerItem* item = m_items.value(id, nullptr);
  if (!item) return false;
  const LayerType type = item->layerType();
  // Must run before setDisplayName, while the item still gives its old name. Renaming one of two
  // layers called North to South takes North from 2 to 1 and South from 0 to 1.
  uncountName(type, item->displayName());
  countName(type, newName);
  item->setDisplayName(newName);
  emit itemChanged(id, type);
  return true;
}

QSet<QString> ProjectData::layerNames() const {
  return getNames({LayerType::IMAGE, LayerType::TARGETED_OPERATION, LayerType::ZONATION});
}

QSet<QString> ProjectData::boundaryNames() const { return getNames({LayerType::BORDER}); }

QSet<QString> ProjectData::getNames(const QSet<LayerType>& types) const {
  QSet<QString> names;
  for (const LayerType type : types) {
    const QHash<QString, int> counted = m_names.value(type);
    for (auto it = counted.cbegin(); it != counted.cend(); ++it) names.insert(it.key());
  }
  return names;
}

QList<AbstractLayerItem*> ProjectData::layersWithType(LayerType type) const {
  QList<AbstractLayerItem*> items;
  for (AbstractLayerItem* item : m_items) {
    if (item->layerType() == type) items.append(item);
  }
  return items;
}

QVariantList ProjectData::containedImageLayerTypes() const {
  QVariantList types;
  for (AbstractLayerItem* item : m_items) {
    if (item->layerType() != LayerType::IMAGE) continue;
    const auto* image = qobject_cast<const ImageLayerItem*>(item);
    if (!image) continue;
    const QVariant type = QVariant::fromValue(image->imageLayerType());
    if (!types.contains(type)) types.append(type);
  }
  return types;
}

void ProjectData::countName(LayerType type, const QString& name) { ++m_names[type][name]; }

void ProjectData::uncountName(LayerType type, const QString& name) {
  auto names = m_names.find(type);
  if (names == m_names.end()) return;
  auto count = names->find(name);
  if (count == names->end()) return;
  // A name is dropped at zero because getNames reports every key, whatever its count.
  if (--count.value() == 0) names->erase(count);
}
