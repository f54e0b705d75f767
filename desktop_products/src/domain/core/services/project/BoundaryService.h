#pragma once

// Where boundaries meet their files and records: reading a vector file into
// boundary geometries, making boundaries from a file (each with a data file
// of its own in the Data folder) or from a drawn geometry, loading a
// project's boundary from its record and its data file, and storing a
// boundary's record once the boundary has written its file
// (BoundaryItem::saveBoundary), after which the files that save replaced are
// deleted with their side files. A record's file name must be a bare name of
// the Data folder: a path ("../x", "/etc/x") is refused and nothing outside
// the folder is read or touched. Synchronous on the calling thread; no state.

#include <QFlags>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/models/BoundaryItem.h"
#include "domain/storage/Boundary.h"

class AbstractLayerItem;

namespace interfaces::storage {
class DataStorageInterface;
}

namespace boundary {
Q_NAMESPACE

// Exactly one of NONE to HOLES_REMOVED (WRITE_FAILED aside) describes a
// parse; a creation from a file may add WRITE_FAILED to it.
enum class ShapeFileErrorCode : int {
  NONE = 1,                   // read
  PARSE_FAILED = 2,           // file missing, refused or unreadable
  PARSE_INCOMPLETE = 4,       // read after geometries that are no areas were removed
  WRITE_FAILED = 8,           // a data file could not be written
  UNSUPPORTED_GEOMETRY = 16,  // no polygon or multipolygon in the file
  HOLES_REMOVED = 32,         // the reader dropped holes
};
Q_DECLARE_FLAGS(ShapeFileErrorCodes, ShapeFileErrorCode)
Q_FLAG_NS(ShapeFileErrorCodes)

// NONE, PARSE_INCOMPLETE and HOLES_REMOVED: there are geometries to use.
bool isUsable(ShapeFileErrorCode code);

// A boundary read or drawn, and how reading it went.
struct LoadedBoundary {
  std::unique_ptr<BoundaryItem> boundary;
  ShapeFileErrorCode result{};
};
// The boundaries made from one vector file, and every problem met on the way.
struct CreatedBoundaries {
  std::vector<std::unique_ptr<BoundaryItem>> boundaries;
  ShapeFileErrorCodes result{};
};

// Replaces `geometries` with the polygons and multipolygons of the vector
// file at `path`, in file order; points and lines are removed (with a
// WARNING line). Without `keepHoles` every hole is dropped. PARSE_FAILED,
// with an ERROR line, leaves `geometries` as it was.
ShapeFileErrorCode ensureExistsAndParseShapeFile(const QString& path,
                                                 BoundaryItem::LatLngGroup& geometries,
                                                 bool keepHoles);

// One new boundary (unparented, the caller's) per area of the file at
// `sourcePath`, in file order, each named by its geometry's name (empty
// without one) and written at once to `dataFolder` (a path ending with
// "/") as "bdr_<id>.<extension>". The extension is the source's complete
// suffix ("zip" for a shapefile "shp", any case); the format follows the
// source's last suffix: GeoJSON, KML, else a shapefile set. An area whose
// file could not be written is left out, with WRITE_FAILED added to the
// parse code, so that every boundary returned has its data file. A parse
// code that is not usable gives no boundary and writes nothing.
CreatedBoundaries createBoundaryFromFile(const QString& sourcePath, const QString& dataFolder,
                                         bool keepHoles);

// A new boundary (unparented, the caller's) of a random id named `name`,
// its file name "bdr_<id>.zip"; no file is written until it is saved. No
// boundary and UNSUPPORTED_GEOMETRY for a geometry that gives no geometry
// item (a polygon without rings).
LoadedBoundary createBoundary(const BoundaryItem::LatLngGeometry& geometry, const QString& name);

// Always makes the item from the record (unparented, the caller's); for NONE
// and PARSE_INCOMPLETE it takes the file's first area as its geometry,
// holes kept, of visual type BOUNDARY unless the file gives another. Every
// other outcome leaves it without geometry, with a log line saying why; a
// first area that gives no geometry (points beyond the poles) is
// PARSE_FAILED, as an unreadable file.
LoadedBoundary loadBoundary(const QString& dataFolder, const data::storage::Boundary& record);

// Deletes a boundary data file of `dataFolder` (a bare name): the file and,
// for a shapefile, its ".shx", ".dbf", ".prj" and ".cpg" side files. True
// when nothing is left; a name that is not bare is refused, touching
// nothing.
bool deleteBoundaryDataFile(const QString& dataFolder, const QString& fileName);

// Stores the item's record (id, display name, file name, dates) in `store`,
// then deletes the Data-folder files a BoundaryItem replaced when it wrote
// its current file, with their side files. FAILED, keeping every file, for
// a null item, without a store or when the store refuses the record;
// CANCELLED, storing nothing, when the item's data file is not in the Data
// folder.
application::Result saveBoundary(const AbstractLayerItem* item,
                                 interfaces::storage::DataStorageInterface* store);

}  // namespace boundary

Q_DECLARE_OPERATORS_FOR_FLAGS(boundary::ShapeFileErrorCodes)
