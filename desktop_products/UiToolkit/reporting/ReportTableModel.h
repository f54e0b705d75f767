#pragma once

// The grid of cells behind every table of a report page.

#include <QAbstractTableModel>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace quarn::reporting {

// A text cell that brings its own alignment and text flags (Qt::TextWordWrap,
// Qt::TextSingleLine), instead of the printer's choice for plain strings.
struct TextTableItem {
  QString text;
  Qt::Alignment alignment = {};
  Qt::TextFlag textFlags = Qt::TextSingleLine;
};

// Rows of QVariant cells (strings, colours, images, TextTableItem and the
// printer's ColorWithText and ImageWithText), optional column headers and a
// title. Every row has as many cells as the first; the column count is that
// length, 0 while there are no rows. No change notifications: a model is
// filled before a report page shares it and only read afterwards. Not
// thread-safe; one thread at a time.
class ReportTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ReportTableModel(const QString& title = QString(), QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  // The stored cell for Qt::DisplayRole inside the grid, else an invalid QVariant.
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  // Appends a row. Throws std::runtime_error, changing nothing, when the model
  // has rows and this one's length differs from the first row's.
  void addItem(const QList<QVariant>& row);
  // Replaces every row (an empty list clears them). Throws std::runtime_error,
  // changing nothing, when a row's length differs from the first given row's.
  void setItems(const QList<QList<QVariant>>& rows);
  // Drops the last row; nothing without rows.
  void removeLastItem();

  void setColumnHeaders(const QStringList& headers) { m_columnHeaders = headers; }
  const QStringList& columnHeaders() const { return m_columnHeaders; }
  void setTitle(const QString& title) { m_title = title; }
  const QString& title() const { return m_title; }

 private:
  QList<QList<QVariant>> m_items;
  QStringList m_columnHeaders;
  QString m_title;
};

}  // namespace quarn::reporting

Q_DECLARE_METATYPE(quarn::reporting::TextTableItem)
