/*
 * Serves a flat list of formula records to views, replaced as a whole or shortened one record at a
 * time. Lookups by id scan from the front, so the first match counts.
 */
#include "domain/core/models/CustomIndexModel.h"

#include <algorithm>

CustomIndexModel::CustomIndexModel(QObject* parent) : AbstractListModel(parent) {}

void CustomIndexModel::setCustomIndices(const QVector<CustomIndex>& indices) {
  beginResetModel();
  m_indices = indices;
  endResetModel();
}

void CustomIndexModel::removeCustomIndex(const QUuid& id) {
  const auto found = std::find_if(m_indices.begin(), m_indices.end(),
                                  [&](const CustomIndex& index) { return index.id() == id; });
  if (found == m_indices.end()) return;
  const int row = static_cast<int>(found - m_indices.begin());
  // The removal must be announced before the vector changes, with the row worked out beforehand:
  // taking the second of three records announces row 1 to 1.
  beginRemoveRows(QModelIndex(), row, row);
  m_indices.removeAt(row);
  endRemoveRows();
}

const CustomIndexModel::CustomIndex* CustomIndexModel::findCustomIndex(const QUuid& id) const {
  for (const CustomIndex& index : m_indices) {
    // The pointer leads into the model's own vector, so it must not be kept across
    // setCustomIndices or removeCustomIndex.
    if (index.id() == id) return &index;
  }
  return nullptr;
}

int CustomIndexModel::rowCount(const QModelIndex&) const { return m_indices.size(); }

QVariant CustomIndexModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= m_indices.size()) return QVariant();
  const CustomIndex& record = m_indices[index.row()];
  switch (role) {
    case Name:
      return record.name;
    case Formula:
      return record.formula;
    case Id:
      return record.id();
    default:
      return QVariant();
  }
}

QHash<int, QByteArray> CustomIndexModel::roleNames() const {
  return {{Name, "name"}, {Formula, "formula"}, {Id, "id"}};
}
