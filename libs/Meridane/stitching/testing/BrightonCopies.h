#pragma once

// The brighton survey copied to the wider pixel types, as cameras store them: UInt16 (each
// sample times 257), Float32 (each sample / 255) and Int32 (the samples as they are, DEFLATE
// compressed), each copy carrying its capture's EXIF and XMP; the set written for a test run
// compresses its UInt16 and Float32 strips too. GDAL's gdal_translate makes the pixels and
// exiv2 the metadata, both run without a shell; the originals are only read.

#include <string>
#include <vector>

#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/image/Image.h"
#include "Meridane/stitching/include/stitching/Bounds.h"

namespace quarn::stitching::testing {

// How the UInt16 and Float32 copies keep their strips: as they are, quickest to read, or
// losslessly compressed (ZSTD after the predictor of their type) to half their size or less.
enum class CopyStrips { PLAIN, COMPRESSED };

// Writes the 18 copies of `type` (not uint8) into `folder`, named as their originals with the
// extension ".tif", and gives their paths in file order. Throws std::runtime_error naming the
// file when a tool fails.
std::vector<std::string> writeBrightonCopies(image::StorageType type, const std::string& folder,
                                             CopyStrips strips = CopyStrips::PLAIN);

// The environment variable naming a folder where the copies of every type were written before
// the test programs started, into "<folder>/<type>" (storageTypeToString), so that the programs
// of one test run share one set instead of writing theirs each.
inline constexpr const char* kBrightonCopiesFolderVariable = "QUARN_BRIGHTON_COPIES_DIR";

// Writes the copies of every type but uint8 into "<folder>/<type>", compressed, where the tests
// read them through kBrightonCopiesFolderVariable. Throws as writeBrightonCopies does.
void writeAllBrightonCopies(const std::string& folder);

// The copies of `type` of this process: those of the folder named by
// kBrightonCopiesFolderVariable when it is set, else written plain on first use into a
// temporary folder that the process removes as it ends, then shared by every caller. Throws
// std::runtime_error naming the file when the named folder lacks a copy.
const std::vector<std::string>& brightonCopies(image::StorageType type);

// The cameras of brighton's copies of `type`, placed from the copies' own metadata as
// brightonCameras places the originals.
CameraMap brightonCopyCameras(const coordinates::ProjectedCoordinates& projection,
                              image::StorageType type);

}  // namespace quarn::stitching::testing
