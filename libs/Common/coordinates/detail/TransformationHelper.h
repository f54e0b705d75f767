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
  // False when the transformation from WGS 84 cannot be made. The way back is
  // made on its first use: each one searches PROJ's database, and many systems
  // (local projections that only measure) never convert back.
  bool createTransformations(const OGRSpatialReference& system);

  // The system itself (the target of the from-WGS 84 transformation); null
  // until a system has been set up.
  OGRSpatialReference* getSrs() const;
  OGRCoordinateTransformation& fromWgs84() const { return *m_fromWgs84; }
  // Made on first use when createTransformations set the system up; throws
  // CoordinatesError when it cannot be made. Callers hold the owner's lock.
  OGRCoordinateTransformation& toWgs84() const;

 private:
  // Declared in this order so that to-WGS 84 goes first on destruction.
  TransformationPtr m_fromWgs84;
  mutable TransformationPtr m_toWgs84;
};

}  // namespace quarn::coordinates::detail
