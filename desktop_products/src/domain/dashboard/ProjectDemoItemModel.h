#pragma once

// The demo-dataset cards of the start page; owns them. Main thread only.

#include <QVector>

#include "domain/core/models/base/AbstractListModel.h"
#include "domain/dashboard/ProjectItem.h"

class ProjectDemoItemModel : public AbstractListModel {
  Q_OBJECT

 public:
  explicit ProjectDemoItemModel(QObject* parent);
  ~ProjectDemoItemModel() override;

  // Deletes the cards before and takes ownership of these.
  void setItems(const QVector<ProjectDemoItem*>& items);
  const QVector<ProjectDemoItem*>& items() const { return m_items; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  // No caller reads these by number: QML binds the names.
  enum ModelRole : int { Title = Qt::UserRole + 1, Description, SnapshotFilePath, Link };

  QVector<ProjectDemoItem*> m_items;
};
