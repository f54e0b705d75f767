#include "domain/core/services/project/detail/StoredRecords.h"

#include "Common/utils/Log.h"
#include "domain/core/DataStorageManager.h"

namespace projectService::detail {
namespace {

using quarn::log::LogLevel;

template <typename T>
std::shared_ptr<T> loadOrLog(
    std::shared_ptr<T> (interfaces::storage::DataStorageInterface::*load)(QUuid), const QString& id,
    const char* missing) {
  const auto storage = store();
  auto record = storage ? ((*storage).*load)(QUuid::fromString(id)) : nullptr;
  if (!record) QUARN_LOG(LogLevel::ERROR) << missing << id.toStdString();
  return record;
}

}  // namespace

std::shared_ptr<interfaces::storage::DataStorageInterface> store() {
  return core::DataStorageManager::instance().storage();
}

std::shared_ptr<data::storage::Project> loadProjectOrLog(const QString& projectId) {
  return loadOrLog(&interfaces::storage::DataStorageInterface::loadProject, projectId,
                   "When listing project files, error during loading json for project : ");
}

std::shared_ptr<data::storage::Layer> loadLayerOrLog(const QString& layerId) {
  return loadOrLog(&interfaces::storage::DataStorageInterface::loadLayer, layerId,
                   "listFilesFromLayer: Error during loading JSON for layer ");
}

std::shared_ptr<data::storage::Boundary> loadBoundaryOrLog(const QString& boundaryId) {
  return loadOrLog(&interfaces::storage::DataStorageInterface::loadBoundary, boundaryId,
                   "listFilesFromBoundary: Error during loading JSON for boundary ");
}

}  // namespace projectService::detail
