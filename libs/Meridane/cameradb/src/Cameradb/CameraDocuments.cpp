/*
 * Supplies two camera database texts: the document built into the program, and a well-formed
 * skeleton without cameras or mappings.
 */
#include "Meridane/cameradb/include/cameradb/CameraDocuments.h"

#include "Meridane/cameradb/src/Cameradb/detail/BuiltInDocument.h"

namespace quarn::cameradb {

std::string getFullXMLstr() { return detail::builtInDocument(); }

std::string getEmptyXMLstr() {
  return "<cameraModelDB><cameras></cameras><mappings></mappings></cameraModelDB>";
}

}  // namespace quarn::cameradb
