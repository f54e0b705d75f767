/*
 * Finds annotations by id and answers the roles that views ask for by number.
 */
#include "domain/core/models/GlobalAnnotationModel.h"

#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/GeometryItem.h"

GlobalAnnotationModel::GlobalAnnotationModel(QObject* parent) : AnnotationModel(parent) {}

// A linear scan from the top, so the first match wins and the cost grows with the row count.
int GlobalAnnotationModel::find(const QUuid& id) const {
  const QVector<AnnotationItem*>& items = annotations();
  for (int row = 0; row < items.size(); ++row) {
    if (items[row]->id() == id) return row;
  }
  return -1;
}

QVariant GlobalAnnotationModel::data(const QUuid& id, AnnotationModel::ModelRole role) const {
  const int row = find(id);
  // The number passes through unchanged and is read by this class's own enum: 257 asks for the id,
  // whatever the base calls that role.
  return row < 0 ? QVariant() : data(index(row), int(role));
}

QVariant GlobalAnnotationModel::data(const QModelIndex& index, int role) const {
  // A row without an annotation answers an empty QVariant, as an unknown role does.
  const AnnotationItem* item = getAnnotation(index.row());
  if (item == nullptr) return {};
  switch (role) {
    case Id:
      return item->id();
    case DisplayName:
      return item->displayName();
    case Geometry:
      return QVariant::fromValue(item->geometry());
    case Type:
      return QVariant::fromValue(item->geometryType());
    default:
      return {};
  }
}

QHash<int, QByteArray> GlobalAnnotationModel::roleNames() const {
  return {{Id, "id"}, {DisplayName, "displayName"}, {Geometry, "geometry"}, {Type, "type"}};
}
