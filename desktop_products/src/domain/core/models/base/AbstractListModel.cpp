/*
 * Changes the selected row between two signals, so slots on the first still read the old row.
 */
#include "domain/core/models/base/AbstractListModel.h"

AbstractListModel::AbstractListModel(QObject* parent) : QAbstractListModel(parent) {}

void AbstractListModel::setSelectedIndex(int index) {
  if (index == m_selectedIndex) return;
  emit selectedIndexAboutToBeChanged();
  m_selectedIndex = index;
  emit selectedIndexChanged();
}
