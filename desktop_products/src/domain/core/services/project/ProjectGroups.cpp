/*
 * Finds, creates, renames and removes the groups a project can belong to, and sets a project's
 * reference to one. The kinds differ only in their record type and in the store and project
 * methods they use, so forKind maps a ProjectGroupType to a Kind holding those method pointers and
 * hands it to a generic lambda. withKind does the same after checking the store. Each operation is
 * thus written once, and a kind or store that is absent gives the caller's `none` value: a null
 * id, an empty text or list, or false.
 */
#include "domain/core/services/project/ProjectGroups.h"

#include <vector>

#include "domain/storage/DataStorageInterface.h"
#include "domain/storage/GroupRecords.h"

namespace {

using application::ProjectGroupType;
using data::storage::Project;
using Store = interfaces::storage::DataStorageInterface;

// The store operations and the project field of one kind of group.
template <typename T>
struct Kind {
  using Record = T;
  // forKind fills these by position, so a changed order or a new member must be followed in each
  // of its five cases.
  std::shared_ptr<T> (Store::*loadOne)(QUuid);
  bool (Store::*save)(const T&);
  std::vector<std::shared_ptr<T>> (Store::*loadAll)();
  bool (Store::*remove)(QUuid);
  QUuid (Project::*get)() const;
  void (Project::*set)(const QUuid&);
};

// Calls `visit` with the kind's operations; `none` for a kind outside FARM
// to CROP_VARIETY.
template <typename Answer, typename Visit>
Answer forKind(ProjectGroupType type, Answer none, Visit visit) {
  using namespace data::storage;
  // There is no default, so a compiler can warn about a kind added without a case. `visit` is
  // compiled for all five record types, so it may use only what they have in common.
  switch (type) {
    case ProjectGroupType::FARM:
      return visit(Kind<Farm>{&Store::loadFarm, &Store::saveFarm, &Store::loadFarms,
                              &Store::removeFarm, &Project::getFarm, &Project::setFarm});
    case ProjectGroupType::CLIENT:
      return visit(Kind<Client>{&Store::loadClient, &Store::saveClient, &Store::loadClients,
                                &Store::removeClient, &Project::getClient, &Project::setClient});
    case ProjectGroupType::COMPANY:
      return visit(Kind<Company>{&Store::loadCompany, &Store::saveCompany, &Store::loadCompanies,
                                 &Store::removeCompany, &Project::getCompany,
                                 &Project::setCompany});
    case ProjectGroupType::CROP_TYPE:
      return visit(Kind<CropType>{&Store::loadCropType, &Store::saveCropType, &Store::loadCropTypes,
                                  &Store::removeCropType, &Project::getCropType,
                                  &Project::setCropType});
    case ProjectGroupType::CROP_VARIETY:
      return visit(Kind<CropVariety>{&Store::loadCropVariety, &Store::saveCropVariety,
                                     &Store::loadCropVarieties, &Store::removeCropVariety,
                                     &Project::getCropVariety, &Project::setCropVariety});
    case ProjectGroupType::NONE:
      break;
  }
  return none;
}

// As forKind, with the store too; `none` also without a store.
template <typename Answer, typename Visit>
Answer withKind(Store* store, ProjectGroupType type, Answer none, Visit visit) {
  if (!store) return none;
  return forKind(type, none, [&](const auto& kind) { return visit(*store, kind); });
}

// Loads all records of the kind and takes the first exact match in the store's order. "North" and
// "north" are different groups, and of two records with the same name the later one is not reached
// by name.
template <typename K>
std::shared_ptr<typename K::Record> firstNamed(Store& store, const K& kind, const QString& name) {
  for (const auto& record : (store.*kind.loadAll)()) {
    if (record && record->getName() == name) return record;
  }
  return nullptr;
}

}  // namespace

namespace globalDataService {

QUuid getOrCreateGlobalPropertyData(Store* store, ProjectGroupType type, const QString& name,
                                    const QStringList& /*list*/) {
  return withKind(store, type, QUuid(), [&](Store& store, const auto& kind) {
    // Looking first means a second call with the same name returns the existing id and does not
    // save a duplicate.
    if (const auto found = firstNamed(store, kind, name)) return found->getId();
    // `kind` is a const reference, so its type must be stripped to the plain Kind before Record
    // can be named.
    typename std::decay_t<decltype(kind)>::Record record;
    record.setId(QUuid::createUuid());
    record.setName(name);
    // An id the store did not take would name no group.
    return (store.*kind.save)(record) ? record.getId() : QUuid();
  });
}

QStringList listPropertyNames(Store* store, ProjectGroupType type) {
  return withKind(store, type, QStringList(), [](Store& store, const auto& kind) {
    QStringList names;
    // One entry for each record in the store's order; equal names are not merged.
    for (const auto& record : (store.*kind.loadAll)()) {
      if (record) names << record->getName();
    }
    return names;
  });
}

QString getNameById(Store* store, ProjectGroupType type, QUuid id) {
  return withKind(store, type, QString(), [&](Store& store, const auto& kind) {
    const auto record = (store.*kind.loadOne)(id);
    // An unknown id and a group with an empty name look the same to the caller.
    return record ? record->getName() : QString();
  });
}

QUuid getIdByName(Store* store, ProjectGroupType type, QString name) {
  return withKind(store, type, QUuid(), [&](Store& store, const auto& kind) {
    const auto found = firstNamed(store, kind, name);
    return found ? found->getId() : QUuid();
  });
}

bool removePropertyByName(Store* store, ProjectGroupType type, QString name) {
  return withKind(store, type, false, [&](Store& store, const auto& kind) {
    const auto found = firstNamed(store, kind, name);
    // Removes one record at most, even if several share the name. A name that is not found gives
    // false, as a refused removal does.
    return found && (store.*kind.remove)(found->getId());
  });
}

QString getGroupNameByType(Store* store, const Project& project, ProjectGroupType type) {
  return withKind(store, type, QString(), [&](Store& store, const auto& kind) {
    // The id comes from the project's own field for this kind, so `project` need not be stored.
    const auto record = (store.*kind.loadOne)((project.*kind.get)());
    return record ? record->getName() : QString();
  });
}

}  // namespace globalDataService

namespace projectService {

QUuid getValueByProjectGroupType(std::shared_ptr<Project> project, ProjectGroupType type) {
  if (!project) return QUuid();
  // Reads the project only, so forKind is enough and no store is asked for.
  return forKind(type, QUuid(), [&](const auto& kind) { return ((*project).*kind.get)(); });
}

application::Result updateProjectProperty(Store* store, const QString& projectId,
                                          ProjectGroupType type, const QString& value) {
  const std::shared_ptr<Project> stored =
      store ? store->loadProject(QUuid::fromString(projectId)) : nullptr;
  if (!stored) return application::Result::FAILED;
  // The loaded record is the store's cached one: change a copy, so that a
  // refused write leaves it as stored.
  Project project;
  project.assign(*stored);
  // `value` is the text of a group id, not a name. Text that is no identifier parses to a null id,
  // which clears the field. The returned true only satisfies forKind and is not looked at; for
  // NONE no field is set and the copy is saved unchanged.
  forKind(type, false, [&](const auto& kind) {
    (project.*kind.set)(QUuid::fromString(value));
    return true;
  });
  return store->saveProject(project) ? application::Result::SUCCESS : application::Result::FAILED;
}

bool updateProjectGroupProperty(Store* store, ProjectGroupType type, const QString& oldName,
                                const QString& newName) {
  return withKind(store, type, false, [&](Store& store, const auto& kind) {
    const auto found = firstNamed(store, kind, oldName);
    if (!found) return false;
    typename std::decay_t<decltype(kind)>::Record record;
    // The rename is made on a copy, so a refused save leaves the loaded record with its old name.
    // Projects refer to a group by id, so none of them has to change.
    record.assign(*found);
    record.setName(newName);
    return (store.*kind.save)(record);
  });
}

}  // namespace projectService
