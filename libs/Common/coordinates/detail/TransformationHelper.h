#pragma once

// GDAL types of the coordinate classes, kept out of their public headers.

#include <ogr_spatialref.h>

#include <memory>
#include <string>

namespace quarn::coordinates::detail {

// Releases through the library that allocated the transformation.
void transformationDeleter(OGRCoordinateTransformation* transformation);

struct TransformationDeleter {
  void operator()(OGRCoordinateTransformation* transformation) const {
    transformationDeleter(transformation);
  }
};

using TransformationPtr = std::unique_ptr<OGRCoordinateTransformation, TransformationDeleter>;

// WGS 84 latitude/longitude with explicit latitude-first axes.
OGRSpatialReference makeWgs84();

enum class ImportStatus : int {
  OK = 0,
  CANNOT_IMPORT = 1,
  NO_TRANSFORMATION_FROM_WGS84 = 2,
  NO_TRANSFORMATION_TO_WGS84 = 3,
};

// A coordinate system held as its two transformations against WGS 84. No axis
// mapping strategy is set anywhere, so pairs follow each system's declared axis
// order (latitude first on the WGS 84 side).
class TransformationHelper {
 public:
  // Imports any text of OGRSpatialReference::SetFromUserInput.
  ImportStatus import(const std::string& text);
  // False when either transformation cannot be made.
  bool createTransformations(const OGRSpatialReference& system);

  // The system itself (the source of the to-WGS 84 transformation); null
  // until a system has been set up.
  OGRSpatialReference* getSrs() const;
  OGRCoordinateTransformation& fromWgs84() const { return *m_fromWgs84; }
  OGRCoordinateTransformation& toWgs84() const { return *m_toWgs84; }

 private:
  // Declared in this order so that to-WGS 84 goes first on destruction.
  TransformationPtr m_fromWgs84;
  TransformationPtr m_toWgs84;
};

}  // namespace quarn::coordinates::detail
