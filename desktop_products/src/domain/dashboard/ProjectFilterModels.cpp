/*
 * Two proxy layers over the project list: the first passes every row, the second keeps the rows of
 * one group value. Both re-filter when a card is deleted; the second also does so when a card's
 * group changes or its own group is renamed. Each filter() call invalidates the rows first and
 * then announces hasNonInvalidItems, which is computed from the row count.
 */
#include "domain/dashboard/ProjectFilterModels.h"

#include "domain/dashboard/ProjectGroupModel.h"
#include "domain/dashboard/ProjectItemModel.h"

namespace {

// The placeholder passes both filters and so is part of the row count: 1 row with a placeholder
// gives 0 real cards, 3 rows give 2.
bool holdsRealCards(int rowCount, bool hasInvalidItem) {
  return rowCount - (hasInvalidItem ? 1 : 0) > 0;
}

}  // namespace

ProjectItemFilterModel::ProjectItemFilterModel(ProjectItemModel* model, QObject* parent)
    : QSortFilterProxyModel(parent) {
  setSourceModel(model);
  connect(model, &ProjectItemModel::itemDeleted, this, &ProjectItemFilterModel::filter);
}

ProjectItemModel* ProjectItemFilterModel::projectItemModel() const {
  return qobject_cast<ProjectItemModel*>(sourceModel());
}

void ProjectItemFilterModel::filter() {
  invalidateFilter();
  emit hasNonInvalidItemsChanged();
}

bool ProjectItemFilterModel::filterAcceptsRow(int, const QModelIndex&) const {
  return sourceModel() != nullptr;
}

bool ProjectItemFilterModel::hasInvalidItem() const {
  const ProjectItemModel* model = projectItemModel();
  return model && model->hasInvalidItem();
}

bool ProjectItemFilterModel::hasNonInvalidItems() const {
  return holdsRealCards(rowCount(), hasInvalidItem());
}

ProjectItemGroupFilterModel::ProjectItemGroupFilterModel(ProjectGroupModel* groupModel,
                                                         ProjectItemFilterModel* filterModel,
                                                         const QString& value,
                                                         application::ProjectGroupType type,
                                                         QObject* parent)
    : QSortFilterProxyModel(parent), m_value(value), m_type(type) {
  // The role is used twice later: to read a card's group value and to tell whether a group change
  // concerns this view.
  setFilterRole(ProjectItemModel::projectGroupTypeToProjectItemModelRole(type));
  setSourceModel(filterModel);
  // Connects to the project list itself, not to the filter model in between, since the list emits
  // these signals.
  if (ProjectItemModel* model = filterModel ? filterModel->projectItemModel() : nullptr) {
    connect(model, &ProjectItemModel::itemDeleted, this, &ProjectItemGroupFilterModel::filter);
    connect(model, &ProjectItemModel::itemGroupChanged, this,
            &ProjectItemGroupFilterModel::onProjectGroupChanged);
  }
  if (groupModel) {
    connect(groupModel, &ProjectGroupModel::itemRenamed, this,
            &ProjectItemGroupFilterModel::onGroupRenamed);
  }
}

ProjectItemFilterModel* ProjectItemGroupFilterModel::projectItemFilterModel() const {
  return qobject_cast<ProjectItemFilterModel*>(sourceModel());
}

ProjectItemModel* ProjectItemGroupFilterModel::projectItemModel() const {
  const ProjectItemFilterModel* source = projectItemFilterModel();
  return source ? source->projectItemModel() : nullptr;
}

void ProjectItemGroupFilterModel::filter() {
  invalidateFilter();
  emit hasNonInvalidItemsChanged();
}

bool ProjectItemGroupFilterModel::filterAcceptsRow(int sourceRow,
                                                   const QModelIndex& sourceParent) const {
  const ProjectItemFilterModel* source = projectItemFilterModel();
  const ProjectItemModel* model = projectItemModel();
  if (!source || !model) return false;
  // The row number belongs to the filter model, while the list's methods need an index of their
  // own model.
  const QModelIndex index = source->mapToSource(source->index(sourceRow, 0, sourceParent));
  // The placeholder is shown in every group, whatever its group value.
  if (model->isInvalidItem(index)) return true;
  const QVariant value = model->data(index, filterRole());
  // The type check matters for an empty m_value: an invalid variant also converts to an empty text
  // and would match. A null and an empty QString compare equal, so either one selects the cards
  // with an empty text.
  return value.type() == QVariant::String && value.toString() == m_value;
}

// Asks the list by id instead of searching this view's rows, so the answer does not depend on the
// filter being up to date.
bool ProjectItemGroupFilterModel::groupHasProject(const QString& id) const {
  const ProjectItemModel* model = projectItemModel();
  return model && model->getItemGroupValue(id, m_type) == m_value;
}

bool ProjectItemGroupFilterModel::hasInvalidItem() const {
  const ProjectItemFilterModel* source = projectItemFilterModel();
  return source && source->hasInvalidItem();
}

bool ProjectItemGroupFilterModel::hasNonInvalidItems() const {
  return holdsRealCards(rowCount(), hasInvalidItem());
}

void ProjectItemGroupFilterModel::onProjectGroupChanged(int role, QString oldValue,
                                                        QString newValue) {
  // The old value matters as much as the new one: when a card moves from "A" to "B", view "A" must
  // drop it and view "B" must take it in, while view "C" has nothing to do.
  if (role == filterRole() && (oldValue == m_value || newValue == m_value)) filter();
}

void ProjectItemGroupFilterModel::onGroupRenamed(QString oldValue, QString newValue) {
  if (oldValue != m_value) return;
  // Must come before filter(), which compares the cards with m_value; with the old name, the
  // renamed cards would fall out of the view.
  m_value = newValue;
  filter();
}
