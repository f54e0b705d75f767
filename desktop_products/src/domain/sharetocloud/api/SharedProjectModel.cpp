#include "domain/sharetocloud/api/SharedProjectModel.h"

#include <algorithm>

#include "application/desktop_common/helpers/DateTimeHelpers.h"

using cloud::entities::ShareableProjectData;

SharedProjectModel::SharedProjectModel(QObject* parent) : QAbstractListModel(parent) {}

void SharedProjectModel::setSharedProjects(const QVector<ShareableProjectData>& list) {
  beginResetModel();
  if (&list != &m_rows) m_rows = list;
  std::sort(
      m_rows.begin(), m_rows.end(),
      [](const ShareableProjectData& a, const ShareableProjectData& b) { return a.id > b.id; });
  endResetModel();
  emit rowCountChanged();
}

int SharedProjectModel::rowCount(const QModelIndex&) const { return m_rows.size(); }

QVariant SharedProjectModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= m_rows.size()) {
    return {};
  }
  const ShareableProjectData& row = m_rows[index.row()];
  switch (role) {
    case ID:
      return row.id;
    case PROJECT_NAME:
      return row.name;
    case PROJECT_ID:
      return row.desktopId;
    case LINK:
      return row.privateLink;
    case PUBLIC_LINK:
      return row.publicLink;
    case EDITABLE_LINK:
      return row.editableLink;
    case ORTHO_LAYER_NAME:
      return row.orthoLayerName;
    case DSM_LAYER_NAME:
      return row.dsmLayerName;
    case INDEX_LAYER_NAME:
      return row.indexLayerName;
    case UPLOAD_DATE:
      return helpers::datetime::formatDateTime(row.uploadTime, false);
    default:
      return {};
  }
}

QHash<int, QByteArray> SharedProjectModel::roleNames() const {
  static const QHash<int, QByteArray> kRoles{{ID, "id"},
                                             {PROJECT_NAME, "projectName"},
                                             {PROJECT_ID, "pojectId"},
                                             {LINK, "link"},
                                             {PUBLIC_LINK, "publicLink"},
                                             {EDITABLE_LINK, "editableLink"},
                                             {ORTHO_LAYER_NAME, "orthoLayerName"},
                                             {DSM_LAYER_NAME, "dsmLayerName"},
                                             {INDEX_LAYER_NAME, "indexLayerName"},
                                             {UPLOAD_DATE, "uploadDate"}};
  return kRoles;
}
