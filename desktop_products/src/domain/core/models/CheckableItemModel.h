#pragma once

// A check list for QML: entries with a name, a checked and an enabled flag
// and an opaque reference to what they stand for (an item, an option),
// which the model holds but never owns. The count of checked entries is kept
// by the operations below; changing an entry any other way does not update
// it. Main thread only.

#include <QAbstractListModel>
#include <QString>
#include <QVariant>
#include <QVector>

class CheckableItem {
 public:
  CheckableItem(const QString& name, bool checked, const QVariant& itemReference, bool enabled);

  QString name() const { return m_name; }
  bool checked() const { return m_checked; }
  bool enabled() const { return m_enabled; }
  QVariant itemReference() const { return m_itemReference; }

  // Each stores the value and tells whether it differed.
  bool setName(const QString& name);
  bool setChecked(bool checked);
  bool setEnabled(bool enabled);

 private:
  QString m_name;
  bool m_checked;
  bool m_enabled;
  QVariant m_itemReference;
};

class CheckableItemModel : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(int numberOfCheckedItems READ numberOfCheckedItems NOTIFY numberOfCheckedItemsChanged)

 public:
  enum ModelRole : int {
    Name = Qt::UserRole + 1,  // 257, writable
    Checked,                  // writable
    ItemReference,
    Enabled,
  };

  explicit CheckableItemModel(QObject* parent = nullptr);

  void setItems(const QVector<CheckableItem>& items);
  void appendItem(const CheckableItem& item);
  void clear();

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // Checked and Name change the entry when the value differs (false when it
  // does not); other roles change nothing. Whatever reaches the end reports
  // the row changed and answers true.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QHash<int, QByteArray> roleNames() const override;

  bool isIndexValid(const QModelIndex& index) const;
  bool isIndexValid(int row) const;

  int numberOfCheckedItems() const { return m_numberOfCheckedItems; }
  // Ignores a negative count, the current one and one above the entries.
  void setNumberOfCheckedItems(int n);
  // One up or down, within 0 and the number of entries.
  void updateNumberOfCheckedItems(bool checked);

  QVector<QVariant> extractCheckedItems() const;
  QVector<QVariant> extractAllItems() const;
  // The reference as an object; null for an invalid row or a non-object.
  QObject* getItem(int row) const;
  // The first checked entry's reference; invalid when none is checked.
  QVariant itemExclusivelyChecked() const;
  Q_INVOKABLE int indexOfFirstCheckedItem() const;

  Q_INVOKABLE void checkAll();
  Q_INVOKABLE void uncheckAll();
  void setAllItemsChecked(bool checked);
  Q_INVOKABLE void setItemChecked(int index, bool checked);
  // Unchecks every entry, then checks the one at `index` (if any).
  Q_INVOKABLE void setItemExclusivelyChecked(int index);

 signals:
  void numberOfCheckedItemsChanged();
  void itemCheckedChanged(QVariant sourceObject, bool checked);

 private:
  int countChecked(const QVector<CheckableItem>& items) const;

  QVector<CheckableItem> m_items;
  int m_numberOfCheckedItems = 0;
};
