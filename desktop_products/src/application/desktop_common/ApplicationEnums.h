#pragma once

// The shared vocabulary of the application: scoped enumerations that records,
// settings, layers and the QML side exchange as numbers and as enumerator names.
// They live in one namespace meta-object named "application", so that their
// names can be looked up at run time; where two enumerators share a value, the
// one declared first is the name a value-to-name lookup gives.

#include <QHash>
#include <QObject>

#include <cstddef>

namespace application {
Q_NAMESPACE
// QML reaches every enumerator through its enumeration (ApplicationEnum.ProjectState.DEFAULT):
// unscoped, the many INVALID and DEFAULT of different values would overwrite each other.
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

enum class MeasurementSystem { METRIC = 0, IMPERIAL = 1 };
Q_ENUM_NS(MeasurementSystem)

enum class MapPosition { INVALID = -1, LEFT = 0, RIGHT = 1 };
Q_ENUM_NS(MapPosition)

enum class MapType { CUSTOM = -2, NONE = -1, SATELLITE = 0, STREET = 1 };
Q_ENUM_NS(MapType)

enum class MapDisplayMode { INVALID = -1, NORMAL = 0, SPLIT = 1, DOUBLE = 2 };
Q_ENUM_NS(MapDisplayMode)

enum class ImageLayerType { INVALID = -1, ORTHOMOSAIC = 0, INDEX = 1, DSM = 2 };
Q_ENUM_NS(ImageLayerType)

enum class DashboardSectionType { INVALID = -1, DEMO = 0, GROUPED = 1, UNGROUPED = 2 };
Q_ENUM_NS(DashboardSectionType)

enum class ProjectSortOption { INVALID = -1, DATE = 0, DATE_REVERSE = 1, NAME = 2, NAME_REVERSE = 3 };
Q_ENUM_NS(ProjectSortOption)

enum class ProjectSyncFilter { SYNCED = 0, NOT_SYNCED = 1, NO_FILTER = 2 };
Q_ENUM_NS(ProjectSyncFilter)

enum class ColorMode { INVALID = -2, GRAYSCALE = -1, RED_GREEN = 0, GLOW = 1, TURBO = 2, RAINBOW = 3 };
Q_ENUM_NS(ColorMode)

enum class ColorMapEqualizationMode { INVALID = -1, DISABLED = 0, ENABLED = 1 };
Q_ENUM_NS(ColorMapEqualizationMode)

enum class ColorMapOutOfBoundsMode { INVALID = -1, TRANSPARENT = 0, SOLID = 1 };
Q_ENUM_NS(ColorMapOutOfBoundsMode)

enum class AnnotationDisplayState { INVISIBLE = 0, VISIBLE = 1, VISIBLE_WITHOUT_TEXT = 2 };
Q_ENUM_NS(AnnotationDisplayState)

enum class PolygonAddingState { DEFAULT = 0, ADDING_SUBPOLYGON = 1, ADDING_HOLE = 2 };
Q_ENUM_NS(PolygonAddingState)

enum class LegendType { NONE = 0, LENGTH = 1 };
Q_ENUM_NS(LegendType)

enum class ProjectToolbarButtonId {
  INVALID = -1,
  IMPORT = 0,
  EXPORT = 1,
  CREATE_INDICES = 2,
  CREATE_OPERATION = 3,
  MAGIC_TOOL = 4,
  ANNOTATE_ADD_POINT = 5,
  ANNOTATE_ADD_LINE = 6,
  ANNOTATE_ADD_AREA = 7,
  DOUBLE_SCREEN = 8,
  SPLIT_SCREEN = 9,
  MEASURE_LINE = 10,
  MEASURE_AREA = 11,
  DEFAULT_VIEW = 12,
  BOUNDARY = 13,
  BOUNDARY_ADD_DEFAULT = 14,
  BOUNDARY_ADD_OBSTACLE = 15,
  BOUNDARY_TOPS_ADD_DEFAULT = 16,
  BOUNDARY_TOPS_ADD_OBSTACLE = 17
};
Q_ENUM_NS(ProjectToolbarButtonId)

// The outcome of a long or fallible operation.
enum class Result { SUCCESS = 0, FAILED = 1, CANCELLED = 2, INCOMPLETE = 3 };
Q_ENUM_NS(Result)

enum class ProjectState {
  INVALID = -1,
  DEFAULT = 0,
  INDEX = 1,
  MAGIC_TOOL = 2,
  INDEX_CALCULATOR = 3,
  COMPARE = 4,
  MEASURE = 5,
  ZONATE = 6,
  ANNOTATE = 7,
  IMPORT = 8,
  SCAN_IMAGES_SUMMARY = 9,
  EXPORT = 10,
  TRIM = 11,
  BOUNDARY = 12,
  SATELLITE_IMPORT = 13,
  TARGETED_OPERATION = 14
};
Q_ENUM_NS(ProjectState)

enum class ProductId { VELMORAOSTREL = 0, VELMORAQUILLON = 1 };
Q_ENUM_NS(ProductId)

enum class LayerCreationType { UNKNOWN = -1, IMPORT = 0, SATELLITE = 1, PROCESSED = 2 };
Q_ENUM_NS(LayerCreationType)

enum class LayerType { INVALID = -1, IMAGE = 0, ZONATION = 1, TARGETED_OPERATION = 12, BORDER = 2 };
Q_ENUM_NS(LayerType)

// No enumerator has the value 3 or 6.
enum class ItemType {
  INVALID = -1,
  IMAGE = 0,
  ZONATION = 1,
  BORDER = 2,
  PROJECT = 4,
  CUSTOM_INDEX = 5,
  FARM = 7,
  COMPANY = 8,
  CLIENT = 9,
  CROP_TYPE = 10,
  CROP_VARIETY = 11,
  TARGETED_OPERATION = 12
};
Q_ENUM_NS(ItemType)

enum class ProjectGroupType { NONE = 0, FARM = 1, CLIENT = 2, COMPANY = 3, CROP_TYPE = 4, CROP_VARIETY = 5 };
Q_ENUM_NS(ProjectGroupType)

enum class ItemState { NEW = 0, EXISTING = 1 };
Q_ENUM_NS(ItemState)

enum class ExportType {
  INVALID = -1,
  LAYERS = 0,
  BORDERS = 1,
  OBSTACLES = 2,
  PDF_REPORT = 3,
  SNAPSHOT = 4,
  PROJECT = 5,
  LOG_FILES = 6,
  ANNOTATIONS = 7
};
Q_ENUM_NS(ExportType)

// No enumerator has the value 2.
enum class ApplicationPage {
  INVALID = -1,
  LOGIN = 0,
  LOCALIZATION = 1,
  DASHBOARD = 3,
  PROJECT = 4,
  GETTING_STARTED = 5
};
Q_ENUM_NS(ApplicationPage)

enum class SidebarContent {
  INVALID = -1,
  DEFAULT = 0,
  ANNOTATIONS = 1,
  GENERATE_INDICES = 2,
  INDEX_CALCULATOR = 3,
  COMPARISON = 4,
  ZONATION = 5,
  MAGIC_TOOL = 6,
  ANNOTATE = 7,
  IMPORT_IMAGES = 8,
  SCAN_IMAGES_SUMMARY = 9,
  EXPORT_LAYERS = 10,
  EXPORT_LAYERS_OPTIONS = 11,
  EXPORT_OPERATIONS_OPTIONS = 12,
  EXPORT_BOUNDARIES_OPTIONS = 13,
  EXPORT_ANNOTATIONS_OPTIONS = 14,
  EXPORT_CSV_OPTIONS = 15,
  EXPORT_SNAPSHOT_OPTIONS = 16,
  EXPORT_PDF_OPTIONS = 17,
  EXPORT_ZONATIONS_OPTIONS = 18,
  EXPORT_SPRAYDRONE = 19,
  TRIM_LAYERS = 20,
  BOUNDARIES = 21,
  SHARE_TO_CLOUD = 22,
  SHARE_HISTORY = 23,
  TARGETED_OPERATIONS = 24
};
Q_ENUM_NS(SidebarContent)

enum class MagicToolState {
  LAYER_SELECTION = 0,
  GRID_SETUP = 1,
  LABEL_SELECTION = 2,
  CLEAN_UP = 3,
  SAVE_RESULT = 4,
  CONVERT = 5,
  EXIT_TOOL = 6
};
Q_ENUM_NS(MagicToolState)

enum class MagicToolExportType { AREA_ANNOTATION = 0, AREA_ANNOTATION_ONE_SUB_POLY_PER_GRID_CELL = 1 };
Q_ENUM_NS(MagicToolExportType)

enum class AnnotationState {
  INVALID = -1,
  DEFAULT = 0,
  ADD = 1,
  EDIT = 2,
  EDIT_ADD = 3,
  EDIT_GEOMETRY = 4,
  EDIT_GEOMETRY_ADD = 5
};
Q_ENUM_NS(AnnotationState)

enum class GeometryType { INVALID = 0, POINT = 1, LINE = 2, POLYGON = 3, MULTIPOLYGON = 4 };
Q_ENUM_NS(GeometryType)

enum class ProjectType { INVALID = -1, PROJECT_FILE = 0, STORAGE_DOCUMENT = 1 };
Q_ENUM_NS(ProjectType)

enum class OverlayControllerDialog {
  NONE = -1,
  RENAME_ATTACHMENT = 0,
  RENAME_PROJECT = 1,
  PROCESSING_SETTINGS = 2,
  RESTRICT_SCANNED_IMAGE_TYPE = 3,
  SCAN_IMAGES_WARNINGS = 4,
  FILE_DIALOG = 5,
  RELEASE_NOTES = 6,
  SILVER_MARTEN_USER_CONSENT = 7
};
Q_ENUM_NS(OverlayControllerDialog)

// The page over each map: the project state says which, the map's host
// which file shows it.
enum class MapOverlay {
  NONE = -1,
  DEFAULT = 0,
  INDEX_CALCULATOR = 1,
  MEASUREMENT = 2,
  ZONATION = 3,
  ANNOTATION = 4,
  SCAN_IMAGES = 5,
  SATELLITE_IMPORT = 6
};
Q_ENUM_NS(MapOverlay)

// The page over the whole window, chosen the same way.
enum class WindowOverlay { NONE = -1, ANNOTATION_ATTACHMENTS = 0 };
Q_ENUM_NS(WindowOverlay)

enum class MediaControllerState { NONE = -1, IMAGE = 0 };
Q_ENUM_NS(MediaControllerState)

// Version of the stored project data. No enumerator lies between 12 and 20.
enum class ProjectVersion {
  INVALID = 0,
  V1 = 1,
  V2 = 2,
  V3 = 3,
  V4 = 4,
  V5 = 5,
  V6 = 6,
  V7 = 7,
  V8 = 8,
  V9 = 9,
  V10 = 10,
  V11 = 11,
  V12 = 12,
  V20 = 20,
  MINIMUM_SUPPORTED = 1,
  MAXIMUM_SUPPORTED = 20,
  CURRENT = 20
};
Q_ENUM_NS(ProjectVersion)

enum class ProjectCloseMode { PROJECT_ONLY = 0, PROJECT_AND_APPLICATION = 1 };
Q_ENUM_NS(ProjectCloseMode)

enum class LayerServiceErrorCode {
  NONE = 0,
  PARSE_SHAPE_FILE_ERROR = 1,
  PARSE_ANNOTATION_FILE_FAILED = 2,
  CANNOT_LOAD_PIPELINE_GEO_IMAGE = 3,
  CANNOT_COMPUTE_HOMOGRAPHY = 4
};
Q_ENUM_NS(LayerServiceErrorCode)

enum class ImportImagesMode { INVALID = 0, IMAGES = 1, FOLDER = 2, GEO_TIFF = 3 };
Q_ENUM_NS(ImportImagesMode)

enum class CoordinatesFormat { INVALID = -1, DECIMAL_DEGREES = 0, DEGREE_MINUTE_SECOND = 1, PLUS_CODE = 2 };
Q_ENUM_NS(CoordinatesFormat)

// Hash of a scoped enumeration used as a std::unordered_map key: Qt's hash of the
// numeric value taken as a double, seed 0, so that it matches the hashes Qt
// containers give the same numbers.
struct EnumClassHash {
  template <typename E>
  std::size_t operator()(E value) const {
    return qHash(static_cast<double>(static_cast<int>(value)), 0U);
  }
};

}  // namespace application
