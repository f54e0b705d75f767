/*
 * Maps a geometry's drawn type to a notification code by filling a small table of five codes and
 * calling it at once with the type; the revert question switches on the geometry kind instead.
 * Unlisted values reach a fallback, so each function returns a code for every input.
 */
#include "domain/core/helpers/annotation/GeometryNotificationCodes.h"

namespace helpers::geometry::notificationCode {
namespace {

using ::geometry::VisualGeometryType;
using notification::Code;

// The codes of BOUNDARY, ANNOTATION, BOUNDARY_TOPS and OBSTACLE, then of
// any other type.
struct ByVisualType {
  // The tables below fill these by position, and all five share one type, so reordering the fields
  // would silently swap codes.
  Code boundary, annotation, tops, obstacle, other;

  Code operator()(VisualGeometryType type) const {
    switch (type) {
      case VisualGeometryType::BOUNDARY:
        return boundary;
      case VisualGeometryType::ANNOTATION:
        return annotation;
      case VisualGeometryType::BOUNDARY_TOPS:
        return tops;
      case VisualGeometryType::OBSTACLE:
        return obstacle;
      // Catches UNSET and values outside the enumeration alike.
      default:
        return other;
    }
  }
};

}  // namespace

// Tops share the boundary question, so the first and third entries match; a type without its own
// entry gets NONE.
Code discardChanges(VisualGeometryType type) {
  return ByVisualType{Code::CONFIRM_DISCARD_BOUNDARY_CHANGES,
                      Code::CONFIRM_DISCARD_ANNOTATION_CHANGES,
                      Code::CONFIRM_DISCARD_BOUNDARY_CHANGES,
                      Code::CONFIRM_DISCARD_OBSTACLE_CHANGES, Code::NONE}(type);
}

Code discardUnsavedContent(VisualGeometryType type) {
  return ByVisualType{Code::CONFIRM_DISCARD_UNSAVED_BOUNDARY,
                      Code::CONFIRM_DISCARD_UNSAVED_ANNOTATION,
                      Code::CONFIRM_DISCARD_UNSAVED_BOUNDARY,
                      Code::CONFIRM_DISCARD_UNSAVED_OBSTACLE, Code::NONE}(type);
}

Code confirmDelete(VisualGeometryType type) {
  return ByVisualType{Code::CONFIRM_DELETE_BOUNDARY, Code::CONFIRM_DELETE_ANNOTATION,
                      Code::CONFIRM_DELETE_BOUNDARY, Code::CONFIRM_DELETE_OBSTACLE,
                      Code::NONE}(type);
}

// This table holds no NONE: annotations and unlisted types report the boundary failure.
Code failedSave(VisualGeometryType type) {
  return ByVisualType{Code::FAILED_SAVE_BOUNDARY, Code::FAILED_SAVE_BOUNDARY,
                      Code::FAILED_SAVE_BOUNDARY, Code::FAILED_SAVE_OBSTACLE,
                      Code::FAILED_SAVE_BOUNDARY}(type);
}

Code failedCreate(VisualGeometryType type) {
  return ByVisualType{Code::FAILED_CREATE_BOUNDARY, Code::FAILED_CREATE_BOUNDARY,
                      Code::FAILED_CREATE_BOUNDARY, Code::FAILED_CREATE_OBSTACLE,
                      Code::FAILED_CREATE_BOUNDARY}(type);
}

// Here BOUNDARY and BOUNDARY_TOPS part ways: the boundary import code belongs to tops alone.
Code failedImport(VisualGeometryType type) {
  return ByVisualType{Code::NONE, Code::IMPORT_ANNOTATION_FAILED, Code::IMPORT_BOUNDARY_FAILED,
                      Code::IMPORT_OBSTACLE_FAILED, Code::NONE}(type);
}

Code confirmRevert(application::GeometryType type) {
  switch (type) {
    case application::GeometryType::POINT:
      return Code::REVERT_POINT_POSITION;
    case application::GeometryType::LINE:
      return Code::REVERT_CHANGE_OF_LINE;
    case application::GeometryType::POLYGON:
    // One area or several lead to the same question.
    case application::GeometryType::MULTIPOLYGON:
      return Code::REVERT_CHANGE_OF_AREA;
    default:
      return Code::NONE;
  }
}

}  // namespace helpers::geometry::notificationCode
