/*
 * Keeps a flat list of text entries and serves it to QML views through named roles. Entries are
 * appended silently, whereas updateItem and clear notify the views themselves. The data method
 * maps each role to a field, apart from the URL flag, which it works out from the extra data at
 * each read.
 */
#include "domain/import/ScanImagesSummaryModel.h"

#include <QUrl>

ScanImagesSummaryModel::ScanImagesSummaryModel(QObject* parent) : QAbstractListModel(parent) {}

ScanImagesSummaryModel::~ScanImagesSummaryModel() = default;

void ScanImagesSummaryModel::addItem(const QString& summary, EntryType entryType,
                                     const QString& description, const QVariant& extraData) {
  m_entries.append({summary, description, entryType, extraData});
}

// Rows are matched by value and the search stops at the first hit, so a later entry with equal
// extra data keeps its old value. Without a match nothing changes and nothing is emitted.
void ScanImagesSummaryModel::updateItem(const QVariant& oldExtraData,
                                        const QVariant& newExtraData) {
  for (int row = 0; row < m_entries.size(); ++row) {
    if (m_entries[row].extraData != oldExtraData) continue;
    m_entries[row].extraData = newExtraData;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {ExtraData});
    return;
  }
}

void ScanImagesSummaryModel::clear() {
  beginResetModel();
  m_entries.clear();
  endResetModel();
}

int ScanImagesSummaryModel::rowCount(const QModelIndex& parent) const {
  // List rows have no children, so a valid parent must report 0.
  return parent.isValid() ? 0 : m_entries.size();
}

QVariant ScanImagesSummaryModel::data(const QModelIndex& index, int role) const {
  // An invalid index has row -1 and ends here as well.
  if (index.row() < 0 || index.row() >= m_entries.size()) return {};
  const Entry& entry = m_entries[index.row()];
  switch (role) {
    case Summary:
      return entry.summary;
    case Description:
      return entry.description;
    case EntryTypeRole:
      return static_cast<int>(entry.entryType);
    case ExtraData:
      return entry.extraData;
    case IsExtraDataUrl: {
      const QString text = entry.extraData.toString();
      return !text.isEmpty() && QUrl(text, QUrl::TolerantMode).isValid();
    }
    default:
      return {};
  }
}

QHash<int, QByteArray> ScanImagesSummaryModel::roleNames() const {
  return {{Summary, "summary"},
          {Description, "description"},
          {EntryTypeRole, "entryType"},
          {ExtraData, "extraData"},
          {IsExtraDataUrl, "isExtraDataUrl"}};
}
