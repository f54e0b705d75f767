#pragma once

// A small selectable list of names for the proxy tests: rows can be
// appended, removed and renamed, each with the usual model signals.

#include <QStringList>

#include "domain/core/models/SortableDisplayNamesInterface.h"
#include "domain/core/models/base/AbstractListModel.h"

namespace modelstest {

class NamesListModel : public AbstractListModel, public SortableDisplayNamesInterface {
 public:
  static constexpr int kNameRole = Qt::UserRole + 2;

  explicit NamesListModel(const QStringList& names = {}) : AbstractListModel(nullptr) {
    for (const QString& name : names) append(name);
  }

  void append(const QString& name) {
    beginInsertRows(QModelIndex(), m_names.size(), m_names.size());
    m_names.append(name);
    endInsertRows();
  }
  // The selection stays on its name, or goes when its row does.
  void remove(int row) {
    const int selected = selectedIndex();
    beginRemoveRows(QModelIndex(), row, row);
    m_names.removeAt(row);
    endRemoveRows();
    if (selected >= row) setSelectedIndex(selected == row ? -1 : selected - 1);
  }
  void rename(int row, const QString& name) {
    m_names[row] = name;
    emit dataChanged(index(row), index(row));
  }
  const QStringList& names() const { return m_names; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : m_names.size();
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= m_names.size()) return {};
    if (role == kNameRole || role == Qt::DisplayRole) return m_names[index.row()];
    return {};
  }
  QHash<int, QByteArray> roleNames() const override { return {{kNameRole, "displayName"}}; }

  int displayNameSortRole() const override { return kNameRole; }
  QAbstractItemModel* abstractItemModel() override { return this; }

 private:
  QStringList m_names;
};

// The names of a model's rows in `role`, in row order.
inline QStringList namesOf(const QAbstractItemModel& model, int role = NamesListModel::kNameRole) {
  QStringList names;
  for (int row = 0; row < model.rowCount(); ++row) {
    names << model.data(model.index(row, 0), role).toString();
  }
  return names;
}

}  // namespace modelstest
