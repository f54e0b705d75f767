/*
 * Looks up project, layer and boundary records by identifier text through one shared template,
 * which differs per record type only in the store method called and the message logged. A miss
 * comes back as a null pointer, so callers must test the result.
 */
#include "domain/core/services/project/detail/StoredRecords.h"

#include "Common/utils/Log.h"

namespace projectService::detail {
namespace {

using quarn::log::LogLevel;

// `load` is a pointer to the store method to call. `missing` is streamed directly before the id,
// so each message has to bring its own trailing space.
template <typename T>
std::shared_ptr<T> loadOrLog(
    interfaces::storage::DataStorageInterface* store,
    std::shared_ptr<T> (interfaces::storage::DataStorageInterface::*load)(QUuid), const QString& id,
    const char* missing) {
  // Text that is no valid identifier becomes a null QUuid, and the store is still asked with it.
  auto record = store ? ((*store).*load)(QUuid::fromString(id)) : nullptr;
  if (!record) QUARN_LOG(LogLevel::ERROR) << missing << id.toStdString();
  return record;
}

}  // namespace

std::shared_ptr<data::storage::Project> loadProjectOrLog(
    interfaces::storage::DataStorageInterface* store, const QString& projectId) {
  return loadOrLog(store, &interfaces::storage::DataStorageInterface::loadProject, projectId,
                   "When listing project files, error during loading json for project : ");
}

std::shared_ptr<data::storage::Layer> loadLayerOrLog(
    interfaces::storage::DataStorageInterface* store, const QString& layerId) {
  return loadOrLog(store, &interfaces::storage::DataStorageInterface::loadLayer, layerId,
                   "listFilesFromLayer: Error during loading JSON for layer ");
}

std::shared_ptr<data::storage::Boundary> loadBoundaryOrLog(
    interfaces::storage::DataStorageInterface* store, const QString& boundaryId) {
  return loadOrLog(store, &interfaces::storage::DataStorageInterface::loadBoundary, boundaryId,
                   "listFilesFromBoundary: Error during loading JSON for boundary ");
}

}  // namespace projectService::detail
