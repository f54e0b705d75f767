#pragma once

// The earlier shares of a project, highest service id (newest) first, for
// the share history view.

#include <QAbstractListModel>
#include <QVector>

#include "domain/cloud/entities/ShareableProjectData.h"

class SharedProjectModel : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(int rowCount READ rowCount NOTIFY rowCountChanged)

 public:
  enum ModelRole : int {
    Id = Qt::UserRole + 1,
    ProjectName,
    ProjectId,  // named "pojectId" for the views
    Link,
    PublicLink,
    EditableLink,
    OrthoLayerName,
    DsmLayerName,
    IndexLayerName,
    UploadDate,
  };

  explicit SharedProjectModel(QObject* parent = nullptr);

  const QVector<cloud::entities::ShareableProjectData>& sharedProjects() const { return m_rows; }
  void setSharedProjects(const QVector<cloud::entities::ShareableProjectData>& list);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void rowCountChanged();

 private:
  QVector<cloud::entities::ShareableProjectData> m_rows;
};
