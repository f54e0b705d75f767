#pragma once

// The records of `store` by identifier text, each miss (or a null store)
// logged at ERROR with the line the listings and checks share.

#include <QString>

#include <memory>

#include "domain/storage/DataStorageInterface.h"

namespace projectService::detail {

std::shared_ptr<data::storage::Project> loadProjectOrLog(
    interfaces::storage::DataStorageInterface* store, const QString& projectId);
std::shared_ptr<data::storage::Layer> loadLayerOrLog(
    interfaces::storage::DataStorageInterface* store, const QString& layerId);
std::shared_ptr<data::storage::Boundary> loadBoundaryOrLog(
    interfaces::storage::DataStorageInterface* store, const QString& boundaryId);

}  // namespace projectService::detail
