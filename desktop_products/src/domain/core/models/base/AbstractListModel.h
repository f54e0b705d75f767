#pragma once

#include <QAbstractListModel>

// Base of the list models that QML views show: adds the selected row, with a
// notification before and after every change so that observers can read the
// old and the new selection.
class AbstractListModel : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(
      int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)

 public:
  explicit AbstractListModel(QObject* parent);

  // -1 means no row is selected. Any value is stored; there is no range check.
  int selectedIndex() const { return m_selectedIndex; }
  void setSelectedIndex(int index);

 signals:
  void selectedIndexAboutToBeChanged();
  void selectedIndexChanged();

 private:
  int m_selectedIndex = -1;
};
