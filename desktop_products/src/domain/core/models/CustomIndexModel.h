#pragma once

// The user's custom vegetation-index formulas, for the index calculator.
// Main thread only.

#include <QString>
#include <QUuid>
#include <QVector>

#include "domain/core/models/base/AbstractListModel.h"

class CustomIndexModel : public AbstractListModel {
  Q_OBJECT

 public:
  struct CustomIndex {
    QString name;
    QString formula;
    QUuid recordId;  // the stored formula record's id
    QUuid id() const { return recordId; }
  };

  enum ModelRole : int { Name = Qt::UserRole + 1, Formula, Id };

  explicit CustomIndexModel(QObject* parent = nullptr);

  void setCustomIndices(const QVector<CustomIndex>& indices);
  // The first record with that id; an unknown id changes nothing.
  void removeCustomIndex(const QUuid& id);
  const QVector<CustomIndex>& customIndices() const { return m_indices; }
  // Null for an unknown id.
  const CustomIndex* findCustomIndex(const QUuid& id) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  QVector<CustomIndex> m_indices;
};
