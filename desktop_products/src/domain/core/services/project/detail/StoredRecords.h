#pragma once

// The records of the installed store by identifier text, each miss logged at
// ERROR with the line the listings and checks share.

#include <QString>

#include <memory>

#include "domain/storage/DataStorageInterface.h"

namespace projectService::detail {

std::shared_ptr<interfaces::storage::DataStorageInterface> store();
std::shared_ptr<data::storage::Project> loadProjectOrLog(const QString& projectId);
std::shared_ptr<data::storage::Layer> loadLayerOrLog(const QString& layerId);
std::shared_ptr<data::storage::Boundary> loadBoundaryOrLog(const QString& boundaryId);

}  // namespace projectService::detail
