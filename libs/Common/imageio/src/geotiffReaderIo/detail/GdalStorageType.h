#pragma once

#include <gdal.h>

#include "Common/image/StorageType.h"

namespace quarn::imageio {

// Byte, UInt16, Int32 and Float32 map to the four storage types; any other type logs an ERROR
// line, sets *ok to false and gives UINT8.
image::StorageType gdalTypeToStorageType(GDALDataType type, bool* ok);

}  // namespace quarn::imageio
