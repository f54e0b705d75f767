#include "domain/core/services/project/ProjectGroups.h"

#include <vector>

#include "domain/core/DataStorageManager.h"
#include "domain/storage/GroupRecords.h"

namespace {

using application::ProjectGroupType;
using data::storage::Project;
using Store = interfaces::storage::DataStorageInterface;

// The store operations and the project field of one kind of group.
template <typename T>
struct Kind {
  using Record = T;
  std::shared_ptr<T> (Store::*loadOne)(QUuid);
  bool (Store::*save)(const T&);
  std::vector<std::shared_ptr<T>> (Store::*loadAll)();
  bool (Store::*remove)(QUuid);
  QUuid (Project::*get)() const;
  void (Project::*set)(const QUuid&);
};

// Calls `visit` with the kind's operations and the installed store; `none`
// for a kind outside FARM to CROP_VARIETY or when no store is installed.
template <typename Answer, typename Visit>
Answer withKind(ProjectGroupType type, Answer none, Visit visit) {
  using namespace data::storage;
  const std::shared_ptr<Store> store = core::DataStorageManager::storage();
  if (!store) return none;
  switch (type) {
    case ProjectGroupType::FARM:
      return visit(*store, Kind<Farm>{&Store::loadFarm, &Store::saveFarm, &Store::loadFarms,
                                      &Store::removeFarm, &Project::getFarm, &Project::setFarm});
    case ProjectGroupType::CLIENT:
      return visit(*store,
                   Kind<Client>{&Store::loadClient, &Store::saveClient, &Store::loadClients,
                                &Store::removeClient, &Project::getClient, &Project::setClient});
    case ProjectGroupType::COMPANY:
      return visit(
          *store, Kind<Company>{&Store::loadCompany, &Store::saveCompany, &Store::loadCompanies,
                                &Store::removeCompany, &Project::getCompany, &Project::setCompany});
    case ProjectGroupType::CROP_TYPE:
      return visit(*store, Kind<CropType>{&Store::loadCropType, &Store::saveCropType,
                                          &Store::loadCropTypes, &Store::removeCropType,
                                          &Project::getCropType, &Project::setCropType});
    case ProjectGroupType::CROP_VARIETY:
      return visit(*store, Kind<CropVariety>{&Store::loadCropVariety, &Store::saveCropVariety,
                                             &Store::loadCropVarieties, &Store::removeCropVariety,
                                             &Project::getCropVariety, &Project::setCropVariety});
    case ProjectGroupType::NONE:
      break;
  }
  return none;
}

template <typename K>
std::shared_ptr<typename K::Record> firstNamed(Store& store, const K& kind, const QString& name) {
  for (const auto& record : (store.*kind.loadAll)()) {
    if (record && record->getName() == name) return record;
  }
  return nullptr;
}

}  // namespace

namespace globalDataService {

QUuid getOrCreateGlobalPropertyData(ProjectGroupType type, const QString& name,
                                    const QStringList& /*list*/) {
  return withKind(type, QUuid(), [&](Store& store, const auto& kind) {
    if (const auto found = firstNamed(store, kind, name)) return found->getId();
    typename std::decay_t<decltype(kind)>::Record record;
    record.setId(QUuid::createUuid());
    record.setName(name);
    // An id the store did not take would name no group.
    return (store.*kind.save)(record) ? record.getId() : QUuid();
  });
}

QStringList listPropertyNames(ProjectGroupType type) {
  return withKind(type, QStringList(), [](Store& store, const auto& kind) {
    QStringList names;
    for (const auto& record : (store.*kind.loadAll)()) {
      if (record) names << record->getName();
    }
    return names;
  });
}

QString getNameById(ProjectGroupType type, QUuid id) {
  return withKind(type, QString(), [&](Store& store, const auto& kind) {
    const auto record = (store.*kind.loadOne)(id);
    return record ? record->getName() : QString();
  });
}

QUuid getIdByName(ProjectGroupType type, QString name) {
  return withKind(type, QUuid(), [&](Store& store, const auto& kind) {
    const auto found = firstNamed(store, kind, name);
    return found ? found->getId() : QUuid();
  });
}

bool removePropertyByName(ProjectGroupType type, QString name) {
  return withKind(type, false, [&](Store& store, const auto& kind) {
    const auto found = firstNamed(store, kind, name);
    return found && (store.*kind.remove)(found->getId());
  });
}

QString getGroupNameByType(const Project& project, ProjectGroupType type) {
  return withKind(type, QString(), [&](Store& store, const auto& kind) {
    const auto record = (store.*kind.loadOne)((project.*kind.get)());
    return record ? record->getName() : QString();
  });
}

}  // namespace globalDataService

namespace projectService {

QUuid getValueByProjectGroupType(std::shared_ptr<Project> project, ProjectGroupType type) {
  if (!project) return QUuid();
  return withKind(type, QUuid(),
                  [&](Store&, const auto& kind) { return ((*project).*kind.get)(); });
}

application::Result updateProjectProperty(const QString& projectId, ProjectGroupType type,
                                          const QString& value) {
  const std::shared_ptr<Store> store = core::DataStorageManager::storage();
  const std::shared_ptr<Project> stored =
      store ? store->loadProject(QUuid::fromString(projectId)) : nullptr;
  if (!stored) return application::Result::FAILED;
  // The loaded record is the store's cached one: change a copy, so that a
  // refused write leaves it as stored.
  Project project;
  project.assign(*stored);
  withKind(type, false, [&](Store&, const auto& kind) {
    (project.*kind.set)(QUuid::fromString(value));
    return true;
  });
  return store->saveProject(project) ? application::Result::SUCCESS : application::Result::FAILED;
}

bool updateProjectGroupProperty(ProjectGroupType type, const QString& oldName,
                                const QString& newName) {
  return withKind(type, false, [&](Store& store, const auto& kind) {
    const auto found = firstNamed(store, kind, oldName);
    if (!found) return false;
    typename std::decay_t<decltype(kind)>::Record record;
    record.assign(*found);
    record.setName(newName);
    return (store.*kind.save)(record);
  });
}

}  // namespace projectService
