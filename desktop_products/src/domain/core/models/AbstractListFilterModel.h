#pragma once

// A sort and filter proxy for QML whose selected row is the selection of the
// source model seen through the proxy. With an AbstractListModel source the
// selection lives in the source; `selectedProxyIndex` maps it to and from
// proxy rows and is announced again whenever the proxy's rows move (a re-sort,
// a re-filter, inserted or removed rows, a reset), so that a view always finds
// the selection at its current row. Used as it is, it filters and sorts by the
// proxy base's own rules (filter role and pattern, sort role). Main thread.

#include <QMetaObject>
#include <QSortFilterProxyModel>
#include <QVector>

class AbstractListFilterModel : public QSortFilterProxyModel {
  Q_OBJECT
  Q_PROPERTY(int selectedProxyIndex READ selectedProxyIndex WRITE setSelectedProxyIndex NOTIFY
                 selectedProxyIndexChanged)

 public:
  explicit AbstractListFilterModel(QObject* parent);

  // Sets the source; an AbstractListModel source has its selection relayed.
  void setSourceModel(QAbstractItemModel* model) override;
  // Drops the connections this proxy made to the current source (the proxy
  // base's own wiring stays, so the proxy keeps showing the source).
  void disconnectSourceModel();

  // The source's selected row for an AbstractListModel source, else -1.
  Q_INVOKABLE virtual int selectedSourceIndex() const;
  // The proxy row of selectedSourceIndex(), -1 when it is not shown.
  int selectedProxyIndex() const;
  // Selects the source row behind `proxyIndex` in an AbstractListModel
  // source, or -1 there for a row out of range; nothing for other sources.
  virtual void setSelectedProxyIndex(int proxyIndex);

  // -1 for a negative row, a missing source, a row beyond the source or a
  // row the proxy filters out.
  Q_INVOKABLE int mapFromSourceIndex(int index) const;
  // -1 for a row out of the proxy's range.
  Q_INVOKABLE int mapToSourceIndex(int proxyIndex) const;
  bool isProxyIndexValid(int proxyIndex) const;
  bool isSourceIndexValid(int sourceIndex) const;

 signals:
  void selectedProxyIndexChanged();

 protected:
  // Remembers a connection from the source, so that disconnectSourceModel()
  // finds it.
  void addSourceConnection(const QMetaObject::Connection& connection);

 private:
  QVector<QMetaObject::Connection> m_sourceConnections;
};
