/*
 * Keeps the map images in a vector whose positions are the row numbers, beside an index from image
 * id to row. Rows are appended at the end or dropped all together, so a stored row number stays
 * right until clear() empties both containers within one model reset.
 */
#include "domain/import/ProcessImagesModel.h"

ProcessImagesModel::ProcessImagesModel(QObject* parent) : QAbstractListModel(parent) {}

ProcessImagesModel::~ProcessImagesModel() = default;

void ProcessImagesModel::addImage(std::unique_ptr<::MapImageData> data, const std::string& imageId,
                                  const QUuid& qImageId) {
  const auto known = m_rowByImage.find(imageId);
  if (known != m_rowByImage.end()) {
    ::MapImageData& item = *m_items[static_cast<std::size_t>(known->second)];
    item.setCoordinate(data->coordinate());
    item.setTransform(data->transform());
    item.setVisible(data->visible());
    // The row keeps its object, so a pointer that data() handed out earlier stays valid and only
    // its contents change.
    item.updateImageSource(qImageId);
    return;
  }
  // The new row number is the old size: with three images held, the fourth becomes row 3.
  const int row = static_cast<int>(m_items.size());
  beginInsertRows(QModelIndex(), row, row);
  m_rowByImage.emplace(imageId, row);
  m_items.push_back(std::move(data));
  endInsertRows();
}

void ProcessImagesModel::updateItemGeometry(const std::string& imageId, const QMatrix4x4& transform,
                                            const QGeoCoordinate& coordinate, bool visible) const {
  const auto known = m_rowByImage.find(imageId);
  if (known == m_rowByImage.end()) return;
  ::MapImageData& item = *m_items[static_cast<std::size_t>(known->second)];
  item.setCoordinate(coordinate);
  item.setTransform(transform);
  item.setVisible(visible);
}

void ProcessImagesModel::clear() {
  beginResetModel();
  m_rowByImage.clear();
  m_items.clear();
  endResetModel();
}

int ProcessImagesModel::rowCount(const QModelIndex&) const {
  return static_cast<int>(m_items.size());
}

QVariant ProcessImagesModel::data(const QModelIndex& index, int role) const {
  if (role != MapImageData || !index.isValid() || index.row() < 0 || index.row() >= rowCount()) {
    return QVariant();
  }
  // A bare pointer: the vector keeps the ownership, and clear() ends the object's life.
  return QVariant::fromValue(m_items[static_cast<std::size_t>(index.row())].get());
}

QHash<int, QByteArray> ProcessImagesModel::roleNames() const {
  return {{MapImageData, "mapImageData"}};
}
