/*
 * Presents a list of shared projects to Qt views, one row per share and one role per field.
 * setSharedProjects() replaces all rows within a model reset, and data() then serves single fields
 * from the sorted copy.
 */
#include "domain/sharetocloud/api/SharedProjectModel.h"

#include <algorithm>

#include "application/desktop_common/helpers/DateTimeHelpers.h"

using cloud::entities::ShareableProjectData;

SharedProjectModel::SharedProjectModel(QObject* parent) : QAbstractListModel(parent) {}

void SharedProjectModel::setSharedProjects(const QVector<ShareableProjectData>& list) {
  beginResetModel();
  // sharedProjects() hands out m_rows by reference, so a caller may pass that very vector back;
  // then only the sort is done.
  if (&list != &m_rows) m_rows = list;
  // Descending by id: 3, 9, 5 becomes 9, 5, 3. The sort is not stable, so rows with equal ids may
  // come in either order.
  std::sort(
      m_rows.begin(), m_rows.end(),
      [](const ShareableProjectData& a, const ShareableProjectData& b) { return a.id > b.id; });
  endResetModel();
  // Sent after each reset, even if the number of rows is unchanged.
  emit rowCountChanged();
}

int SharedProjectModel::rowCount(const QModelIndex&) const { return m_rows.size(); }

QVariant SharedProjectModel::data(const QModelIndex& index, int role) const {
  // A stale or foreign index gives an empty value instead of a read past the end of m_rows.
  if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= m_rows.size()) {
    return {};
  }
  const ShareableProjectData& row = m_rows[index.row()];
  switch (role) {
    case Id:
      return row.id;
    case ProjectName:
      return row.name;
    case ProjectId:
      return row.desktopId;
    case Link:
      return row.privateLink;
    case PublicLink:
      return row.publicLink;
    case EditableLink:
      return row.editableLink;
    case OrthoLayerName:
      return row.orthoLayerName;
    case DsmLayerName:
      return row.dsmLayerName;
    case IndexLayerName:
      return row.indexLayerName;
    case UploadDate:
      return helpers::datetime::formatDateTime(row.uploadTime, false);
    default:
      return {};
  }
}

QHash<int, QByteArray> SharedProjectModel::roleNames() const {
  static const QHash<int, QByteArray> kRoles{{Id, "id"},
                                             {ProjectName, "projectName"},
                                             {ProjectId, "pojectId"},
                                             {Link, "link"},
                                             {PublicLink, "publicLink"},
                                             {EditableLink, "editableLink"},
                                             {OrthoLayerName, "orthoLayerName"},
                                             {DsmLayerName, "dsmLayerName"},
                                             {IndexLayerName, "indexLayerName"},
                                             {UploadDate, "uploadDate"}};
  return kRoles;
}
