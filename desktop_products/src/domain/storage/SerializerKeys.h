#pragma once

// The keys of the record JSON objects. Each enumeration numbers its keys from 0
// in a fixed order; `key` gives the text, or the null text for a value outside
// the table. The project services and migrations use the same tables to read
// and patch stored objects; the annotation keys name attributes of annotation
// geometries.

#include <QString>

#include <unordered_map>

#include "application/desktop_common/ApplicationEnums.h"

namespace helpers::serializers {

enum class Project {
  LAYERS,
  DATA_SYNC,
  BORDERS,
  ADDED,
  REMOVED,
  EXPORTED,
  DOC_ID,
  NAME,
  DESCRIPTION,
  FIELD_SIZE,
  NUMBER_OF_ANNOTATIONS
};

enum class DataItem { LAYER_TYPE, UUID, DISPLAY_NAME, MODIFICATION_DATE, VERSION, CHANNELS, CREATION_DATE };

enum class Layer {
  FILE_NAME,
  CREATION_TYPE,
  IMAGE_TYPE,
  ANNOTATION_FILE_NAME,
  ANNOTATION_DISPLAY_STATE,
  SOURCE_LAYER_UUID,
  COLOR_MAP,
  COLOR_MAP_EQUALIZATION_MODE,
  COLOR_MAP_OUT_OF_BOUNDS_MODE,
  COLOR_MAP_MIN_VALUE,
  COLOR_MAP_MAX_VALUE,
  IMAGE_INDEX_NAME,
  IMAGE_INDEX_FORMULA,
  PROCESSING_OPTIONS,
  SATELLITE_OPTIONS,
  TARGETED_OPERATIONS_SETTINGS
};

enum class Annotation {
  ATTACHMENT_PATH,
  ATTACHMENT_NAME,
  TITLE,
  DESCRIPTION,
  FILL,
  COLOR,
  NAME,
  HIGHEST_POINT,
  LOWEST_POINT,
  VISUAL_TYPE
};

enum class TargetedOperationsSettings {
  GRID_SETTINGS,
  GRID_COLORSET,
  OBSTACLES_FILE_NAME,
  BOUNDARY_FILE_NAME,
  FLIGHT_PARAMETERS,
  PRESCRIPTION_RATES,
  PRESCRIPTION_RATE_UNIT,
  ZONES_GRID_FILE_NAME
};

enum class GridSettings { CELLS_FILE_NAME, CELL_SIZE, ROTATION, OFFSET_H, OFFSET_V, CELL_COUNT_X_AND_Y };

enum class FlightParameters { FLIGHT_HEIGHT, SPRAY_WIDTH };

enum class PrescriptionRate { INDEX, RATE };

const QString& key(Project value);
const QString& key(DataItem value);
const QString& key(Layer value);
const QString& key(Annotation value);
const QString& key(TargetedOperationsSettings value);
const QString& key(GridSettings value);
const QString& key(FlightParameters value);
const QString& key(PrescriptionRate value);

// "formula": the key of an index formula's text.
const QString& customIndexFormulaKey();

using ProjectGroupKeys =
    std::unordered_map<application::ProjectGroupType, QString, application::EnumClassHash>;

// The key of each group id in a project object; NONE has none. Built afresh on
// every call.
ProjectGroupKeys projectGroupKeys();

}  // namespace helpers::serializers
