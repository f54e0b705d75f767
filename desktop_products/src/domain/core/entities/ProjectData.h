#pragma once

// The in-memory content of one open project: its stored record, the layer
// and boundary items that belong to it (owned, as Qt children, one per id),
// and the display names of those items by layer type. It keeps the record's
// layer and boundary id lists in step with the items it holds and announces
// every addition, removal, rename and metadata change.
//
// Names are counted: while two items of a type bear one name, removing or
// renaming one of them leaves the name in the table. Only names given through
// addItem and renameItem are counted; a name an item takes through its own
// setDisplayName does not reach the table.
//
// Threads: built on the loading task's thread with its items, then used on
// the main thread only; no locks.

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>
#include <QVariantList>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/storage/Project.h"

class AbstractLayerItem;

namespace application {
// So that layer types can key Qt's hashes and sets.
inline uint qHash(LayerType type, uint seed = 0) { return ::qHash(static_cast<int>(type), seed); }
}  // namespace application

class ProjectData : public QObject {
  Q_OBJECT

 public:
  // Copies every field of `record`; the tables start empty.
  ProjectData(const data::storage::Project& record, QObject* parent);
  ~ProjectData() override;

  // Changes made through it are announced by the record's objectChanged.
  data::storage::Project& storageObject() { return m_record; }
  const data::storage::Project& storageObject() const { return m_record; }

  // Null when no item has that id.
  AbstractLayerItem* item(const QUuid& id) const;
  bool hasItem(const QUuid& id) const;

  // Takes ownership of every non-null item, also a refused one: an item whose
  // id is held already (a layer or a boundary) is deleted later and false is
  // returned. An accepted item's id joins the record's boundary list (BORDER)
  // or layer list unless the list holds it already (a stored item being
  // loaded, whose dates stay), a new one's modification date becomes now, and
  // itemAdded is emitted before its metadata changes are forwarded as
  // dataChanged.
  bool addItem(AbstractLayerItem* item);
  // Takes the item out, drops its id from the record and deletes it later, so
  // receivers of itemRemoved may still read it. Nothing for an unknown id.
  void removeItem(const QUuid& id);
  // Sets the name as given (callers trim it); itemChanged also when it is the
  // old name. False for an unknown id.
  bool renameItem(const QUuid& id, const QString& newName);

  // Names of the IMAGE, TARGETED_OPERATION and ZONATION items.
  QSet<QString> layerNames() const;
  // Names of the BORDER items.
  QSet<QString> boundaryNames() const;
  QSet<QString> getNames(const QSet<application::LayerType>& types) const;
  // In no defined order.
  QList<AbstractLayerItem*> layersWithType(application::LayerType type) const;
  // The distinct application::ImageLayerType values of the IMAGE items.
  QVariantList containedImageLayerTypes() const;

 signals:
  void itemAdded(QUuid id, AbstractLayerItem* item);
  void itemRemoved(QUuid id, application::LayerType layerType);
  void itemChanged(QUuid id, application::LayerType layerType);
  void dataChanged(QUuid id);

 private:
  void countName(application::LayerType type, const QString& name);
  void uncountName(application::LayerType type, const QString& name);

  data::storage::Project m_record;
  QHash<QUuid, AbstractLayerItem*> m_items;
  // Per type, each name with the number of items that bear it.
  QHash<application::LayerType, QHash<QString, int>> m_names;
};
