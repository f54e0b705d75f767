/*
 * Names a pixel type in lower case; a number outside the enum falls past the switch to "unknown".
 */
#include "Common/image/StorageType.h"

namespace quarn::image {

std::string storageTypeToString(StorageType type) {
  switch (type) {
    case StorageType::UINT8:
      return "uint8";
    case StorageType::UINT16:
      return "uint16";
    case StorageType::FLOAT32:
      return "float32";
    case StorageType::INT32:
      return "int32";
  }
  return "unknown";
}

}  // namespace quarn::image
