#include "domain/import/ScanImagesSummaryModel.h"

#include <QUrl>

ScanImagesSummaryModel::ScanImagesSummaryModel(QObject* parent) : QAbstractListModel(parent) {}

ScanImagesSummaryModel::~ScanImagesSummaryModel() = default;

void ScanImagesSummaryModel::addItem(const QString& summary, EntryType entryType,
                                     const QString& description, const QVariant& extraData) {
  m_entries.append({summary, description, entryType, extraData});
}

void ScanImagesSummaryModel::updateItem(const QVariant& oldExtraData,
                                        const QVariant& newExtraData) {
  for (int row = 0; row < m_entries.size(); ++row) {
    if (m_entries[row].extraData != oldExtraData) continue;
    m_entries[row].extraData = newExtraData;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {EXTRA_DATA});
    return;
  }
}

void ScanImagesSummaryModel::clear() {
  beginResetModel();
  m_entries.clear();
  endResetModel();
}

int ScanImagesSummaryModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : m_entries.size();
}

QVariant ScanImagesSummaryModel::data(const QModelIndex& index, int role) const {
  if (index.row() < 0 || index.row() >= m_entries.size()) return {};
  const Entry& entry = m_entries[index.row()];
  switch (role) {
    case SUMMARY:
      return entry.summary;
    case DESCRIPTION:
      return entry.description;
    case ENTRY_TYPE:
      return static_cast<int>(entry.entryType);
    case EXTRA_DATA:
      return entry.extraData;
    case IS_EXTRA_DATA_URL: {
      const QString text = entry.extraData.toString();
      return !text.isEmpty() && QUrl(text, QUrl::TolerantMode).isValid();
    }
    default:
      return {};
  }
}

QHash<int, QByteArray> ScanImagesSummaryModel::roleNames() const {
  return {{SUMMARY, "summary"},
          {DESCRIPTION, "description"},
          {ENTRY_TYPE, "entryType"},
          {EXTRA_DATA, "extraData"},
          {IS_EXTRA_DATA_URL, "isExtraDataUrl"}};
}
