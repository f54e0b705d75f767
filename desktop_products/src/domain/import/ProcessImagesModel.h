#pragma once

// The live previews of a processing run, one map image per row in the order
// the images first arrived; an image or tile that arrives again updates its
// row in place. Lives on the main thread.

#include <QAbstractListModel>
#include <QGeoCoordinate>
#include <QMatrix4x4>
#include <QUuid>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "domain/core/entities/image/MapImageData.h"

class ProcessImagesModel : public QAbstractListModel {
  Q_OBJECT

 public:
  // The enumerator hides the class MapImageData in this class: the class is
  // written ::MapImageData here.
  enum ModelRole : int { MapImageData = Qt::UserRole + 1 };

  explicit ProcessImagesModel(QObject* parent = nullptr);
  ~ProcessImagesModel() override;

  // A new row, or for a known `imageId` the row's place, shape, visibility
  // and image (`qImageId`); then `data` is discarded.
  void addImage(std::unique_ptr<::MapImageData> data, const std::string& imageId,
                const QUuid& qImageId);
  // Nothing for an id without a row.
  void updateItemGeometry(const std::string& imageId, const QMatrix4x4& transform,
                          const QGeoCoordinate& coordinate, bool visible) const;
  void clear();

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  std::vector<std::unique_ptr<::MapImageData>> m_items;
  std::unordered_map<std::string, int> m_rowByImage;
};
