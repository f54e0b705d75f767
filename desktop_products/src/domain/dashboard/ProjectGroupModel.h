#pragma once

// The ordered group values of one group type (the farm names, the client
// names, ...) that the start page shows as sections and the project sidebar
// lets the user add, rename, reorder and delete. Which projects belong to a
// value is kept on the cards, not here. The collapsed flag of a value lives
// only in this model. Filling the model applies the order saved in the
// dashboard settings it is given (which outlive it); the backend saves the
// order after each change.
// Main thread only.

#include <QString>
#include <QStringList>
#include <QVector>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/models/base/AbstractListModel.h"

class DashboardSettings;

class ProjectGroupModel : public AbstractListModel {
  Q_OBJECT

 public:
  struct Item {
    QString value;
    bool collapsed = false;
    const QString& id() const { return value; }
  };

  enum ModelRole : int { Value = Qt::UserRole + 1, Collapsed };

  ProjectGroupModel(application::ProjectGroupType type, DashboardSettings& settings,
                    QObject* parent);

  application::ProjectGroupType type() const { return m_type; }

  // Puts the value right after `previousValue`, or first when no item has
  // that value. A value already present is refused.
  void insertItem(const QString& previousValue, const QString& value);
  // A value already present is refused.
  void appendItem(const QString& value);
  // Reported as a removal and an insertion; both rows must be items and
  // differ.
  void moveItem(int from, int to);
  QStringList values() const;
  // Replaces the list in one reset, keeping the collapsed flags of values
  // that stay, and orders it by the saved order. Duplicates are not tested.
  void setItemValues(const QStringList& values);
  // Orders by the position of each value in `order` (its last position when
  // listed twice); a value missing from it counts as position 0. Stable, and
  // without model signals.
  void sortByValues(const QStringList& order);
  bool valueExists(const QString& value) const;
  void setItemValue(const QString& oldValue, const QString& newValue);
  void setItemValue(int row, const QString& newValue);
  void deleteItem(const QString& value);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // Only the collapsed flag is written here; renaming goes through
  // setItemValue.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void itemAppended();
  void itemInserted();
  void itemMoved();
  void itemRenamed(QString oldValue, QString newValue);
  void itemDeleted(QString value);

 private:
  int rowOf(const QString& value) const;

  QVector<Item> m_items;
  application::ProjectGroupType m_type;
  DashboardSettings& m_settings;
};
