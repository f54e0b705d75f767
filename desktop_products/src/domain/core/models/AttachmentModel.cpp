/*
 * Keeps the attachment list and answers QML's roles from it. Rows are addressed by id through a
 * linear search, and by index for the QML helpers, which read through data() so that both ways
 * give the same answers. File URL and existence are not stored: fullPath() works them out on each
 * query from the file name and the current Data folder, so a new folder takes effect by signalling
 * those two roles.
 */
#include "domain/core/models/AttachmentModel.h"

#include <QFileInfo>
#include <QUrl>

#include "Common/utils/Log.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/services/FileService.h"

namespace {

using quarn::log::LogLevel;

bool namesAFile(const QString& fileName) {
  return fileService::isQrcPath(fileName) || fileService::isBareFileName(fileName);
}

}  // namespace

AttachmentModel::AttachmentModel(QObject* parent) : AbstractListModel(parent) {}

// A name that names no file is logged but still gets its row, so the list keeps the entry. The row
// is taken before the append, so an unnamed attachment added to a list of two gets row 2 and the
// name "Attachment 3".
bool AttachmentModel::appendExistingAttachment(const QString& fileName,
                                               const QString& displayName) {
  const int row = m_attachments.size();
  if (!namesAFile(fileName)) {
    QUARN_LOG(LogLevel::ERROR) << "AttachmentModel: attachment file name \""
                               << fileName.toStdString()
                               << "\" is not a bare file name of the data folder; it is not shown";
  }
  beginInsertRows(QModelIndex(), row, row);
  m_attachments.append(
      Attachment(fileName, displayName.isEmpty() ? tr("Attachment %1").arg(row + 1) : displayName));
  endInsertRows();
  // Selected only after endInsertRows(), when the row exists for whoever reacts to the selection.
  setSelectedIndex(row);
  return true;
}

void AttachmentModel::clear() {
  beginResetModel();
  m_attachments.clear();
  endResetModel();
  setSelectedIndex(-1);
}

QSet<QString> AttachmentModel::attachmentFileNames() const {
  QSet<QString> names;
  for (const Attachment& attachment : m_attachments) names.insert(attachment.fileName());
  return names;
}

QString AttachmentModel::attachmentFileName(const QUuid& id) const {
  const int row = rowOf(id);
  return row < 0 ? QString() : m_attachments[row].fileName();
}

void AttachmentModel::renameAttachment(const QUuid& id, const QString& displayName) {
  const int row = rowOf(id);
  if (row < 0) {
    QUARN_LOG(LogLevel::ERROR)
        << "AttachmentModel: failed to rename an invalid attachment. file path: ";
    return;
  }
  // An unchanged name emits nothing, so bound views are not refreshed for no reason.
  if (m_attachments[row].displayName() == displayName) return;
  m_attachments[row].setDisplayName(displayName);
  emit dataChanged(index(row), index(row), {DisplayName});
}

void AttachmentModel::removeAttachment(const QUuid& id) {
  const int row = rowOf(id);
  if (row < 0) {
    QUARN_LOG(LogLevel::ERROR)
        << "AttachmentModel: failed to remove an invalid attachment. file path: ";
    return;
  }
  beginRemoveRows(QModelIndex(), row, row);
  m_attachments.removeAt(row);
  endRemoveRows();
  if (row != selectedIndex()) return;
  if (row > 0) {
    setSelectedIndex(row - 1);
  } else {
    setSelectedIndex(m_attachments.size() > 1 ? 1 : -1);
  }
}

int AttachmentModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : m_attachments.size();
}

// An invalid index has row -1 and gives an empty QVariant, like a row past the end.
QVariant AttachmentModel::data(const QModelIndex& index, int role) const {
  if (index.row() < 0 || index.row() >= m_attachments.size()) return QVariant();
  const Attachment& attachment = m_attachments[index.row()];
  const QString path = fullPath(attachment.fileName());
  switch (role) {
    case Id:
      return attachment.id();
    case DisplayName:
      return attachment.displayName();
    case FileUrl:
      return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
    case Type:
      return static_cast<int>(attachment.type());
    case FileExists:
      // Looks at the disk on each query; a file that appears or vanishes later sends no
      // dataChanged by itself.
      return !path.isEmpty() && QFileInfo::exists(path);
    default:
      return QVariant();
  }
}

QHash<int, QByteArray> AttachmentModel::roleNames() const {
  return {{Id, "id"},
          {DisplayName, "displayName"},
          {FileUrl, "attachmentFileUrl"},
          {Type, "attachmentType"},
          {FileExists, "attachmentFileExists"}};
}

// Needs both an existing file and a supported type; an index outside the list gives false.
bool AttachmentModel::canShowAttachment(int attachmentIndex) const {
  const QModelIndex row = index(attachmentIndex);
  if (!row.isValid()) return false;
  return data(row, FileExists).toBool() && data(row, Type).toInt() != Attachment::UNSUPPORTED;
}

QString AttachmentModel::filePath(int attachmentIndex) const {
  const QModelIndex row = index(attachmentIndex);
  return row.isValid() ? data(row, FileUrl).toUrl().toString() : QString();
}

QString AttachmentModel::displayName(int attachmentIndex) const {
  const QModelIndex row = index(attachmentIndex);
  return row.isValid() ? data(row, DisplayName).toString() : QString();
}

void AttachmentModel::setDataFolder(const QString& dataFolder) {
  if (dataFolder == m_dataFolder) return;
  m_dataFolder = dataFolder;
  // An empty list has no last row to name in the signal. Display name and type do not depend on
  // the folder, so only the other two roles are announced.
  if (!m_attachments.isEmpty()) {
    emit dataChanged(index(0), index(m_attachments.size() - 1), {FileUrl, FileExists});
  }
}

// The name is joined by plain concatenation, which is why the folder must end with "/": "/x/Data/"
// and "a.png" give "/x/Data/a.png". An empty result makes data() answer with an empty URL and
// false for existence.
QString AttachmentModel::fullPath(const QString& fileName) const {
  if (fileService::isQrcPath(fileName)) return fileName;
  if (!fileService::isBareFileName(fileName) || m_dataFolder.isEmpty()) return QString();
  return m_dataFolder + fileName;
}

int AttachmentModel::rowOf(const QUuid& id) const {
  for (int row = 0; row < m_attachments.size(); ++row) {
    if (m_attachments[row].id() == id) return row;
  }
  return -1;
}
