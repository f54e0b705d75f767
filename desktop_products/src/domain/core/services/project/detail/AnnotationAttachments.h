#pragma once

// The attachments named by the geometries of one annotation file, as the
// inventory and the availability check both walk them.

#include <QString>

#include <functional>

#include "domain/core/services/VectorFiles.h"

namespace projectService::detail {

// Calls `visit(name, path)` for each attachment pair of each geometry, in
// order, until it answers false. Pairs are taken by position while both
// lists last; lists of unequal length are logged at ERROR. A path that is
// absolute, or that climbs out of the annotation file's folder through a ".."
// element, is logged at WARNING and skipped: it names no file of the Data
// folder. `annotationFilePath` is used in the log lines only.
void forEachAttachment(const QString& annotationFilePath, const fileService::LatLngGroup& group,
                       const std::function<bool(const QString& name, const QString& path)>& visit);

}  // namespace projectService::detail
