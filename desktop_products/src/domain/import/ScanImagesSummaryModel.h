#pragma once

// The warnings or the errors of a scan, as the sidebar and the warnings
// dialog list them. The owner fills the model with addItem and then announces
// the change itself; updateItem tells the views of the one changed row.
// Main thread.

#include <QAbstractListModel>
#include <QString>
#include <QVariant>
#include <QVector>

class ScanImagesSummaryModel : public QAbstractListModel {
  Q_OBJECT

 public:
  enum class EntryType { ALDERWICK_THERM_DAT_MISSING = 0, UNSUPPORTED_CAMERAS = 1, TEXT = 2 };
  Q_ENUM(EntryType)

  enum ModelRole : int {
    Summary = Qt::UserRole + 1,
    Description,
    EntryTypeRole,  // an EntryType as int; the name EntryType is the type's
    ExtraData,
    IsExtraDataUrl,
  };

  explicit ScanImagesSummaryModel(QObject* parent = nullptr);
  ~ScanImagesSummaryModel() override;

  void addItem(const QString& summary, EntryType entryType, const QString& description,
               const QVariant& extraData);
  // The first entry holding `oldExtraData` takes `newExtraData`.
  void updateItem(const QVariant& oldExtraData, const QVariant& newExtraData);
  void clear();
  bool isEmpty() const { return m_entries.isEmpty(); }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  struct Entry {
    QString summary;
    QString description;
    EntryType entryType = EntryType::TEXT;
    QVariant extraData;
  };
  QVector<Entry> m_entries;
};
