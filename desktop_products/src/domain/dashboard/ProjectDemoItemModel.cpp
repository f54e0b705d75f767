/*
 * Serves a list of owned demo cards to QML as rows with named roles, replacing the whole list in
 * one model reset.
 */
#include "domain/dashboard/ProjectDemoItemModel.h"

#include <QUrl>

ProjectDemoItemModel::ProjectDemoItemModel(QObject* parent) : AbstractListModel(parent) {}

ProjectDemoItemModel::~ProjectDemoItemModel() { qDeleteAll(m_items); }

void ProjectDemoItemModel::setItems(const QVector<ProjectDemoItem*>& items) {
  beginResetModel();
  // Runs inside the reset, so views drop their rows before the cards go. The new list must not
  // contain a current card, which would be deleted here and then stored.
  qDeleteAll(m_items);
  m_items = items;
  endResetModel();
}

int ProjectDemoItemModel::rowCount(const QModelIndex& parent) const {
  // A flat list: rows have no children.
  return parent.isValid() ? 0 : m_items.size();
}

QVariant ProjectDemoItemModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= m_items.size()) return {};
  const ProjectDemoItem* item = m_items[index.row()];
  switch (role) {
    case Title: return item->title();
    case Description: return item->description();
    // Tolerant parsing accepts a path with spaces and encodes them.
    case SnapshotFilePath: return QUrl(item->imageSource(), QUrl::TolerantMode);
    case Link: return item->link();
    default: return {};
  }
}

QHash<int, QByteArray> ProjectDemoItemModel::roleNames() const {
  return {{Title, "title"},
          {Description, "description"},
          {SnapshotFilePath, "snapshotFilePath"},
          {Link, "link"}};
}
