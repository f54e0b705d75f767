#pragma once

// Where boundaries meet their files and records: loading a project's
// boundary from its record and its data file in the Data folder, and
// storing a boundary's record once the boundary has written its file
// (BoundaryItem::saveBoundary), after which the files that save replaced are
// deleted. A record's file name must be a bare name of the Data folder: a
// path ("../x", "/etc/x") is refused and nothing outside the folder is read
// or touched. Synchronous on the calling thread; no state.

#include <QString>

#include <memory>

#include "application/desktop_common/ApplicationEnums.h"
#include "application/desktop_common/Result.h"
#include "domain/core/models/BoundaryItem.h"
#include "domain/storage/Boundary.h"

class AbstractLayerItem;

namespace boundary {

// Single bits: exactly one of them describes a load.
enum class ShapeFileErrorCode : int {
  NONE = 1,                   // loaded
  PARSE_FAILED = 2,           // data file missing, refused or unreadable
  PARSE_INCOMPLETE = 4,       // loaded after geometries that are no areas were removed
  UNSUPPORTED_GEOMETRY = 16,  // no polygon or multipolygon in the file
  HOLES_REMOVED = 32,         // the reader dropped holes
};

using LoadedBoundary =
    application::GenericResult<std::unique_ptr<BoundaryItem>, ShapeFileErrorCode>;

// Always makes the item from the record (unparented, the caller's); for NONE
// and PARSE_INCOMPLETE it takes the file's first area as its geometry,
// holes kept, of visual type BOUNDARY unless the file gives another. Every
// other outcome leaves it without geometry, with a log line saying why.
LoadedBoundary loadBoundary(const QString& dataFolder, const data::storage::Boundary& record);

// Stores the item's record (id, display name, file name, dates) in the
// installed record store, then deletes the Data-folder files a BoundaryItem
// replaced when it wrote its current file. FAILED, keeping every file, for
// a null item, without a store or when the store refuses the record;
// CANCELLED, storing nothing, when the item's data file is not in the Data
// folder.
application::Result saveBoundary(const AbstractLayerItem* item);

}  // namespace boundary
