/*
 * Wires the card, group and demo models together and keeps them in step with the grouping and sort
 * option, which are read from DashboardSettings on each use. Edits of a group list go to its
 * model, whose signals save the new order and, for the current grouping, update the section views
 * cached by group value. A sort change travels as a signal to sortItems; a refill through
 * setProjects switches the grouping off, replaces the cards and switches it back on. Since reads
 * go to the settings, work on the old grouping has to come before the new one is written.
 */
#include "domain/dashboard/services/DashboardBackend.h"

#include <QQmlEngine>

#include "Common/utils/Log.h"
#include "application/desktop_common/helpers/TrHelpers.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/dashboard/DashboardSettings.h"

using application::ProjectGroupType;
using application::ProjectSortOption;

namespace {

// The demo archives' folder; empty (no link) when the build names no bucket.
QString demoArchiveUrl(const char* archive) {
  // QStringLiteral needs the macro to expand to a string literal, so the build has to define it as
  // one.
  const QString bucket = QStringLiteral(QUARN_DEMO_DATA_BUCKET_URL);
  if (bucket.isEmpty()) return QString();
  // The slash is added only when missing: both "data" and "data/" give "data/example_datasets/"
  // plus the archive name.
  return bucket + (bucket.endsWith('/') ? "" : "/") + "example_datasets/" + archive;
}

}  // namespace

DashboardBackend::DashboardBackend(DashboardSettings& settings,
                                   const application::paths::Folders& folders,
                                   const edition::Capabilities& capabilities, QObject* parent)
    : QObject(parent),
      m_settings(settings),
      m_projectModel(new ProjectItemModel(folders, this)),
      m_demoModel(new ProjectDemoItemModel(this)) {
  fillDemoModel();
  // The agriculture edition shows a trailing card that creates a project.
  m_projectModel->setHasInvalidItem(capabilities.dashboardNewProjectCard);
  // Connected here, ahead of any listener from outside, so sortItems runs first and others hear of
  // the new option when the list is already in order.
  connect(this, &DashboardBackend::projectSortOptionChanged, this, &DashboardBackend::sortItems);
  // Any change of a card's data (a rename, a new date) re-sorts the list.
  connect(m_projectModel, &QAbstractItemModel::dataChanged, this, [this] {
    // There is no order to apply while the stored option is INVALID; the constructor replaces such
    // a value further down.
    if (projectSortOption() != ProjectSortOption::INVALID) sortItems();
  });
  // Has to exist before the first projectSortOptionChanged, because sortItems uses it without a
  // null check.
  m_projectFilterModel = new ProjectItemFilterModel(m_projectModel, this);
  m_projectFilterModel->setFilter(application::ProjectSyncFilter::NO_FILTER);
  for (ProjectGroupType type : {ProjectGroupType::CROP_TYPE, ProjectGroupType::CROP_VARIETY,
                                ProjectGroupType::FARM, ProjectGroupType::COMPANY,
                                ProjectGroupType::CLIENT}) {
    createGroupModel(type);
  }
  if (projectSortOption() == ProjectSortOption::INVALID) {
    QUARN_LOG(quarn::log::LogLevel::WARNING)
        << "Saved setting for dashboard sort option was invalid";
    m_settings.setProjectSortOption(ProjectSortOption::NAME);
    // Emitted by hand since the setting was written directly; this also runs sortItems through the
    // connection made above.
    emit projectSortOptionChanged(ProjectSortOption::NAME);
  }
  // Comes after the loop that creates the group models: the lookup would otherwise find none and
  // the stored grouping would go without its delete and rename handling.
  connectToSelectedGroupModel();
}

// The section views are created without this object as parent, so they are released by hand; the
// other models are its children and go with it.
DashboardBackend::~DashboardBackend() {
  for (ProjectItemGroupFilterModel* model : qAsConst(m_groupFilterModels)) model->deleteLater();
}

void DashboardBackend::createGroupModel(ProjectGroupType type) {
  auto* model = new ProjectGroupModel(type, m_settings, this);
  m_groupModels.insert(type, model);
  // Writes the whole list after each edit, so the stored order never depends on the kind of
  // change. These connections last as long as the model, whatever the current grouping is.
  const auto saveOrder = [this, type, model] {
    m_settings.setProjectGroupOrder(type, model->values());
  };
  connect(model, &ProjectGroupModel::itemInserted, this, saveOrder);
  connect(model, &ProjectGroupModel::itemAppended, this, saveOrder);
  connect(model, &ProjectGroupModel::itemDeleted, this, saveOrder);
  connect(model, &ProjectGroupModel::itemRenamed, this, saveOrder);
  connect(model, &ProjectGroupModel::itemMoved, this, saveOrder);
}

ProjectGroupModel* DashboardBackend::projectsCropTypeModel() const {
  return projectGroupModel(ProjectGroupType::CROP_TYPE);
}
ProjectGroupModel* DashboardBackend::projectsCropVarietyModel() const {
  return projectGroupModel(ProjectGroupType::CROP_VARIETY);
}
ProjectGroupModel* DashboardBackend::projectsFarmModel() const {
  return projectGroupModel(ProjectGroupType::FARM);
}
ProjectGroupModel* DashboardBackend::projectsCompanyModel() const {
  return projectGroupModel(ProjectGroupType::COMPANY);
}
ProjectGroupModel* DashboardBackend::projectsClientModel() const {
  return projectGroupModel(ProjectGroupType::CLIENT);
}

QStringList DashboardBackend::projectGroups() const {
  return {tr("All projects"), tr("Farms"),      tr("Clients"),
          tr("Organizations"), tr("Crop types"), tr("Crop varieties")};
}

QStringList DashboardBackend::projectSortOptions() const {
  const QString reversed = spaceTr() + tr("(reversed)");
  return {tr("Sort by modification date"), tr("Sort by modification date") + reversed,
          tr("Sort by name"), tr("Sort by name") + reversed};
}

// INVALID yields an empty string, which means no icon. Leaving out a default case lets the
// compiler warn when an option is added without one.
QString DashboardBackend::projectSortOptionIconSource(ProjectSortOption option) const {
  switch (option) {
    case ProjectSortOption::DATE: return "qrc:/images/sorting_date.svg";
    case ProjectSortOption::DATE_REVERSE: return "qrc:/images/sorting_date_reverse.svg";
    case ProjectSortOption::NAME: return "qrc:/images/sorting_name.svg";
    case ProjectSortOption::NAME_REVERSE: return "qrc:/images/sorting_name_reverse.svg";
    case ProjectSortOption::INVALID: break;
  }
  return QString();
}

QString DashboardBackend::projectGroupIconSource(ProjectGroupType groupType) const {
  switch (groupType) {
    case ProjectGroupType::NONE: return "qrc:/images/project_structure.svg";
    case ProjectGroupType::FARM: return "qrc:/images/farm.svg";
    case ProjectGroupType::CLIENT: return "qrc:/images/client.svg";
    case ProjectGroupType::COMPANY: return "qrc:/images/organization.svg";
    case ProjectGroupType::CROP_TYPE: return "qrc:/images/crop_type.svg";
    case ProjectGroupType::CROP_VARIETY: return "qrc:/images/crop_variety.svg";
  }
  return QString();
}

ProjectSortOption DashboardBackend::projectSortOption() const {
  return m_settings.getProjectSortOption();
}

// The setting is written before the signal because sortItems takes the option from the settings,
// not from the signal's argument.
void DashboardBackend::setProjectSortOption(ProjectSortOption option) {
  if (option == projectSortOption()) return;
  m_settings.setProjectSortOption(option);
  emit projectSortOptionChanged(option);
}

void DashboardBackend::sortItems() {
  // The selection is remembered by id, since a card's position can change in the sort, and is set
  // again once the filter has run.
  const QString selectedId = m_projectModel->selectedId();
  m_projectModel->sortItems(projectSortOption());
  m_projectFilterModel->filter();
  m_projectModel->setSelectedId(selectedId);
}

ProjectGroupType DashboardBackend::projectGroup() const {
  return m_settings.getProjectGroupFilter();
}

ProjectGroupModel* DashboardBackend::projectGroupModel() const {
  return projectGroupModel(projectGroup());
}

// The constructor fills the map with five types. NONE is not among them and gives null, which
// callers use to skip work that needs a group list.
ProjectGroupModel* DashboardBackend::projectGroupModel(ProjectGroupType type) const {
  return m_groupModels.value(type, nullptr);
}

void DashboardBackend::setProjectGroup(ProjectGroupType type) {
  if (type == projectGroup()) return;
  // Runs while the setting still names the old grouping. When going from FARM to CLIENT, a later
  // call would look up the CLIENT model and leave the FARM one connected.
  disconnectFromSelectedGroupModel();
  m_settings.setProjectGroupFilter(type);
  // By now the old section views are dropped and the setting is new, so a listener that asks for
  // views gets ones for the new grouping.
  emit projectGroupChanged();
  connectToSelectedGroupModel();
}

// Only the current grouping's model is followed, as the cached views belong to it alone. Pair each
// call with disconnectFromSelectedGroupModel, or the slots are registered twice.
void DashboardBackend::connectToSelectedGroupModel() {
  if (ProjectGroupModel* model = projectGroupModel()) {
    connect(model, &ProjectGroupModel::itemDeleted, this,
            &DashboardBackend::onProjectGroupItemDeleted);
    connect(model, &ProjectGroupModel::itemRenamed, this,
            &DashboardBackend::onProjectGroupItemRenamed);
  }
}

void DashboardBackend::disconnectFromSelectedGroupModel() {
  removeFilteredGroupModels();
  if (ProjectGroupModel* model = projectGroupModel()) {
    // Names the slot, so just this connection ends and the one that saves the order stays.
    disconnect(model, &ProjectGroupModel::itemDeleted, this,
               &DashboardBackend::onProjectGroupItemDeleted);
    disconnect(model, &ProjectGroupModel::itemRenamed, this,
               &DashboardBackend::onProjectGroupItemRenamed);
  }
}

void DashboardBackend::removeFilteredGroupModels() {
  // Deletion waits for the event loop, because the page may still be using a view when the
  // grouping changes.
  for (ProjectItemGroupFilterModel* model : qAsConst(m_groupFilterModels)) model->deleteLater();
  m_groupFilterModels.clear();
}

// The cache is keyed by group value alone. That is enough because it is emptied on each change of
// grouping, so a farm and a client of the same name cannot share a view.
QAbstractItemModel* DashboardBackend::getProjectGroupFilterModel(QString groupValue) {
  if (ProjectItemGroupFilterModel* model = m_groupFilterModels.value(groupValue, nullptr)) {
    return model;
  }
  auto* model = new ProjectItemGroupFilterModel(projectGroupModel(), m_projectFilterModel,
                                                groupValue, projectGroup(), nullptr);
  // The QML engine would otherwise take over a parentless object returned from an invokable method
  // and could collect it while the hash still points to it.
  QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
  m_groupFilterModels.insert(groupValue, model);
  return model;
}

bool DashboardBackend::hasProjectGroupFilterModel(const QString& groupValue) const {
  return m_groupFilterModels.contains(groupValue);
}

// A view is made only on request, so a deleted group may have none; take then returns null and
// nothing happens.
void DashboardBackend::onProjectGroupItemDeleted(QString item) {
  if (ProjectItemGroupFilterModel* model = m_groupFilterModels.take(item)) model->deleteLater();
}

// Moves the same view object to its new key, so a section bound to it keeps its view. After
// "North" becomes "South", a request for "South" finds the existing view instead of making a
// second one.
void DashboardBackend::onProjectGroupItemRenamed(QString oldItem, QString newItem) {
  if (ProjectItemGroupFilterModel* model = m_groupFilterModels.take(oldItem)) {
    m_groupFilterModels.insert(newItem, model);
  }
}

bool DashboardBackend::projectGroupExists(QString groupValue) const {
  return projectGroupExists(projectGroup(), groupValue);
}

// False for NONE too, as it has no list of values.
bool DashboardBackend::projectGroupExists(ProjectGroupType group, QString groupValue) const {
  const ProjectGroupModel* model = projectGroupModel(group);
  return model && model->valueExists(groupValue);
}

bool DashboardBackend::hasProjectGroup(QString projectId, ProjectGroupType groupType,
                                       QString groupValue) const {
  return m_projectModel->getItemGroupValue(projectId, groupType) == groupValue;
}

// Changes the group list only; the cards that carry the old value are not touched here.
void DashboardBackend::renameProjectGroup(ProjectGroupType type, const QString& oldValue,
                                          const QString& newValue) {
  if (ProjectGroupModel* model = projectGroupModel(type)) model->setItemValue(oldValue, newValue);
}

void DashboardBackend::moveProjectGroup(ProjectGroupType type, int oldIndex, int newIndex) {
  if (ProjectGroupModel* model = projectGroupModel(type)) model->moveItem(oldIndex, newIndex);
}

void DashboardBackend::appendProjectGroup(ProjectGroupType type, const QString& value) {
  if (ProjectGroupModel* model = projectGroupModel(type)) model->appendItem(value);
}

void DashboardBackend::insertProjectGroup(ProjectGroupType type, const QString& previousValue,
                                          const QString& value) {
  if (ProjectGroupModel* model = projectGroupModel(type)) model->insertItem(previousValue, value);
}

void DashboardBackend::deleteProjectGroup(ProjectGroupType type, const QString& value) {
  if (ProjectGroupModel* model = projectGroupModel(type)) model->deleteItem(value);
}

// Changes the card's own value and leaves the group list alone, so a new value has to be added to
// the list separately.
void DashboardBackend::setProjectGroup(const QString& projectId, ProjectGroupType type,
                                       const QString& value) {
  m_projectModel->setData(projectId, value,
                          ProjectItemModel::projectGroupTypeToProjectItemModelRole(type));
}

// Listeners can bracket the refill with projectsAboutToBeSet and projectsSet. Between the two the
// stored grouping is NONE for a while, so code reacting to projectGroupChanged must not take that
// for the user's choice.
void DashboardBackend::setProjects(const QVector<ProjectItem*>& cards) {
  emit projectsAboutToBeSet();
  const ProjectGroupType grouping = projectGroup();
  // Drops the section views, so none of them has to follow the cards being replaced. If the
  // grouping is already NONE, this call and the one that restores it return early.
  setProjectGroup(ProjectGroupType::NONE);
  // Read before setItems replaces the cards it refers to.
  const QString selectedId = m_projectModel->selectedId();
  m_projectModel->setItems(cards);
  m_projectModel->sortItems(projectSortOption());
  m_projectFilterModel->filter();
  setProjectGroup(grouping);
  m_projectModel->setSelectedId(selectedId);
  emit projectsSet();
}

void DashboardBackend::deleteProject(const QString& id) { m_projectModel->deleteItem(id); }

void DashboardBackend::renameProject(const QString& id, const QString& title) {
  m_projectModel->setData(id, title, ProjectItemModel::Title);
}

void DashboardBackend::setProjectDescription(const QString& id, const QString& description) {
  m_projectModel->setData(id, description, ProjectItemModel::Description);
}

// Texts are translated when the items are built, so a change of language needs new items.
void DashboardBackend::fillDemoModel() {
  m_demoModel->setItems(
      {new ProjectDemoItem(tr("RGB example"), demoArchiveUrl("example_rostock_soda_rgb.zip"),
                           tr("Example dataset using S.O.D.A with eBee Plus"),
                           "qrc:/images/example_soda_rgb.png"),
       new ProjectDemoItem(tr("Multispectral example"),
                           demoArchiveUrl("example_rostock_alderwick_msp.zip"),
                           tr("Example dataset using Alderwick with eBee Plus"),
                           "qrc:/images/example_dw_msp.png")});
}

void DashboardBackend::retranslate() {
  fillDemoModel();
  // The menu lists are built anew on each read, so announcing them is enough for the page to fetch
  // the translated texts.
  emit projectGroupsChanged();
  emit projectSortOptionsChanged();
}

bool DashboardBackend::projectsCollapsed() const { return collapsed(PROJECTS); }
bool DashboardBackend::ungroupedCollapsed() const { return collapsed(UNGROUPED); }
bool DashboardBackend::demoCollapsed() const { return collapsed(DEMO); }

void DashboardBackend::setProjectsCollapsed(bool value) {
  if (setCollapsed(PROJECTS, value)) emit projectsCollapsedChanged();
}
void DashboardBackend::setUngroupedCollapsed(bool value) {
  if (setCollapsed(UNGROUPED, value)) emit ungroupedCollapsedChanged();
}
void DashboardBackend::setDemoCollapsed(bool value) {
  if (setCollapsed(DEMO, value)) emit demoCollapsedChanged();
}

// Returning false for an unchanged value keeps the setters from emitting, which also stops two-way
// bindings from echoing.
bool DashboardBackend::setCollapsed(CollapsedBit bit, bool value) {
  if (collapsed(bit) == value) return false;
  // With PROJECTS and DEMO collapsed the value is 5. Collapsing UNGROUPED gives 5 | 2 = 7; opening
  // PROJECTS instead gives 5 & ~1 = 4, leaving DEMO as it was.
  m_collapsed = value ? (m_collapsed | bit) : (m_collapsed & ~unsigned(bit));
  return true;
}
