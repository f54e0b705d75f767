#pragma once

// The views the start page's grids bind instead of the project list itself:
// one over the whole list, and one per shown group value over the first,
// holding the cards whose value of one group type equals that value (a null
// or empty value holds the cards without one). Both keep the source order
// and tell QML whether they hold a real card besides the placeholder.
// Main thread only.

#include <QSortFilterProxyModel>
#include <QString>

#include "application/desktop_common/ApplicationEnums.h"

class ProjectGroupModel;
class ProjectItemModel;

class ProjectItemFilterModel : public QSortFilterProxyModel {
  Q_OBJECT
  Q_PROPERTY(bool hasNonInvalidItems READ hasNonInvalidItems NOTIFY hasNonInvalidItemsChanged)

 public:
  ProjectItemFilterModel(ProjectItemModel* model, QObject* parent);

  ProjectItemModel* projectItemModel() const;
  // Stored only: every row is shown whatever the filter.
  void setFilter(application::ProjectSyncFilter filter) { m_filter = filter; }
  application::ProjectSyncFilter syncFilter() const { return m_filter; }
  // Re-filters and announces hasNonInvalidItems again.
  void filter();

  bool hasInvalidItem() const;
  bool hasNonInvalidItems() const;

 signals:
  void hasNonInvalidItemsChanged();

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  application::ProjectSyncFilter m_filter = application::ProjectSyncFilter::NO_FILTER;
};

class ProjectItemGroupFilterModel : public QSortFilterProxyModel {
  Q_OBJECT
  Q_PROPERTY(bool hasNonInvalidItems READ hasNonInvalidItems NOTIFY hasNonInvalidItemsChanged)

 public:
  ProjectItemGroupFilterModel(ProjectGroupModel* groupModel, ProjectItemFilterModel* filterModel,
                              const QString& value, application::ProjectGroupType type,
                              QObject* parent);

  ProjectItemFilterModel* projectItemFilterModel() const;
  QString value() const { return m_value; }
  void filter();
  bool groupHasProject(const QString& id) const;

  bool hasInvalidItem() const;
  bool hasNonInvalidItems() const;

 signals:
  void hasNonInvalidItemsChanged();

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private slots:
  void onProjectGroupChanged(int role, QString oldValue, QString newValue);
  void onGroupRenamed(QString oldValue, QString newValue);

 private:
  ProjectItemModel* projectItemModel() const;

  QString m_value;
  application::ProjectGroupType m_type;
};
