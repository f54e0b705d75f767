#pragma once

// The groups a project is filed under (farm, client, company, crop type,
// crop variety): small named records of the record store, which a project
// refers to by id. Names match by exact, case-sensitive equality without
// trimming, the first match in the store's order counting; nothing keeps
// names unique. A kind outside FARM to CROP_VARIETY (NONE included) names no
// group and gets the empty answer.
//
// No state: every call reads the `store` it is given; with none (null) every
// answer is empty or a failure. No locks of its own (the store guards
// itself), so a find-and-create is not atomic: create groups from one thread
// at a time. Nothing here logs.

#include <QString>
#include <QStringList>
#include <QUuid>

#include <memory>

#include "application/desktop_common/ApplicationEnums.h"
#include "application/desktop_common/Result.h"
#include "domain/storage/Project.h"

namespace interfaces::storage {
class DataStorageInterface;
}

namespace globalDataService {

// The id of the group of that kind and name, made and stored when there is
// none. The null id when the store refuses the new record. `list` has no
// effect.
QUuid getOrCreateGlobalPropertyData(interfaces::storage::DataStorageInterface* store,
                                    application::ProjectGroupType type, const QString& name,
                                    const QStringList& list);
// Every group name of the kind, in store order, duplicates kept.
QStringList listPropertyNames(interfaces::storage::DataStorageInterface* store,
                              application::ProjectGroupType type);
QString getNameById(interfaces::storage::DataStorageInterface* store,
                    application::ProjectGroupType type, QUuid id);
// The first group of that name, or the null id.
QUuid getIdByName(interfaces::storage::DataStorageInterface* store,
                  application::ProjectGroupType type, QString name);
// Removes the first group of that name; the store's answer, false when there
// is none. Projects referring to it are left as they are.
bool removePropertyByName(interfaces::storage::DataStorageInterface* store,
                          application::ProjectGroupType type, QString name);
// The name of the project's group of that kind; empty when it has none or
// the group record is gone.
QString getGroupNameByType(interfaces::storage::DataStorageInterface* store,
                           const data::storage::Project& project,
                           application::ProjectGroupType type);

}  // namespace globalDataService

namespace projectService {

// The project's group id of that kind; null for an unknown kind or project.
QUuid getValueByProjectGroupType(std::shared_ptr<data::storage::Project> project,
                                 application::ProjectGroupType type);
// Sets one group id of a stored project from its text (empty or unreadable
// text: no group). The record is written also when unchanged (an unknown
// kind changes nothing); FAILED when the project is not stored or the store
// refuses it.
application::Result updateProjectProperty(interfaces::storage::DataStorageInterface* store,
                                          const QString& projectId,
                                          application::ProjectGroupType type, const QString& value);
// Renames the first group of that kind named `oldName`; false when there is
// none or the store refuses the change.
bool updateProjectGroupProperty(interfaces::storage::DataStorageInterface* store,
                                application::ProjectGroupType type, const QString& oldName,
                                const QString& newName);

}  // namespace projectService
