/*
 * Converts storage records to JSON objects and back. Each writer fills in the keys of its own type
 * and then calls writeCommon for the id, kind, dates and version; each reader makes a new record
 * and fills it through the setters. Readers do not reject bad input: a missing or mistyped value
 * becomes an empty text, a zero, a null id or a similar default. Decimal numbers travel as text
 * with six decimals. A writer and its reader must use the same keys and encodings, so change them
 * in pairs.
 */
#include "domain/storage/RecordJson.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <cmath>
#include <limits>

#include "domain/storage/SerializerKeys.h"
#include "domain/storage/ValueConversions.h"

namespace helpers::serializers {
namespace {

using application::ItemType;
namespace storage = data::storage;

// --- value encodings ---

QString fixedPoint(double value) { return QString::number(value, 'f', 6); }

// Fixed-point text; an empty, non-numeric or non-string value gives 0.
double readFixedPoint(const QJsonValue& value) { return value.toString().toDouble(); }

// QUuid::fromString gives the null id for text it cannot parse, so a missing key, a non-string
// value and a malformed id all read as null.
QUuid readId(const QJsonValue& value) { return QUuid::fromString(value.toString()); }

// Qt::ISODate has whole seconds, so milliseconds are dropped: 09:30:12.345 UTC is written with the
// time 09:30:12 and a trailing Z.
QString dateText(const QDateTime& date) { return date.toUTC().toString(Qt::ISODate); }

// Invalid for a missing or unparsable text; the metadata setters put the
// current time in its place.
QDateTime readDate(const QJsonValue& value) {
  // The trailing Z makes Qt parse the text as UTC. Text without an offset is taken as local time,
  // which toUTC then converts.
  return QDateTime::fromString(value.toString(), Qt::ISODate).toUTC();
}

// Keeps the order of the ids and any repeats, both of which a project's lists may have.
QJsonArray idArray(const QVector<QUuid>& ids) {
  QJsonArray array;
  for (const QUuid& id : ids) array.append(helpers::toString(id));
  return array;
}

// The whole part of a count given as text or as a whole number; 0 for anything
// else, also for a number no int can hold.
int readCount(const QJsonValue& value) {
  // toInt gives 0 when the JSON number has a fraction, whereas the text branch below cuts the
  // fraction off: the number 12.7 reads as 0, the text "12.7" as 12.
  if (!value.isString()) return value.toInt(0);
  const double number = value.toString().toDouble();
  const bool fits = std::isfinite(number) && number > std::numeric_limits<int>::min() - 1.0 &&
                    number < std::numeric_limits<int>::max() + 1.0;
  return fits ? static_cast<int>(number) : 0;
}

// --- keys present in every record ---

void writeCommon(QJsonObject& object, const storage::StorageObject& record, int kind) {
  // The writers call this last, and insert replaces an existing value, so these five keys win over
  // any equal key set earlier.
  object.insert(key(DataItem::UUID), helpers::toString(record.getId()));
  object.insert(key(DataItem::LAYER_TYPE), kind);
  object.insert(key(DataItem::CREATION_DATE), dateText(record.metaData().creationDate()));
  object.insert(key(DataItem::MODIFICATION_DATE), dateText(record.metaData().modificationDate()));
  // Stored files and the migrations rely on the current version being written,
  // whatever the record's own metadata holds.
  object.insert(key(DataItem::VERSION), static_cast<int>(application::ProjectVersion::CURRENT));
}

// Fills the record's metadata in place. The stored version is kept as read, so a caller can tell
// an older record, although writing the record again stores the current one.
void readMetaData(const QJsonObject& object, storage::StorageObject& record) {
  storage::MetaData& metaData = record.metaData();
  // A missing or non-numeric version reads as -1, which keeps it apart from a stored 0.
  metaData.setVersion(object.value(key(DataItem::VERSION)).toInt(-1));
  metaData.setCreationDate(readDate(object.value(key(DataItem::CREATION_DATE))));
  metaData.setModificationDate(readDate(object.value(key(DataItem::MODIFICATION_DATE))));
}

QUuid readUuid(const QJsonObject& object) { return readId(object.value(key(DataItem::UUID))); }

QString readDisplayName(const QJsonObject& object) {
  return object.value(key(DataItem::DISPLAY_NAME)).toString();
}

// --- group records: a name only ---

template <typename Record>
QJsonObject namedToJson(const Record& record, ItemType kind) {
  // Serves the five group types, which differ in JSON only by the kind number passed in.
  QJsonObject object;
  object.insert(key(DataItem::DISPLAY_NAME), record.getName());
  writeCommon(object, record, static_cast<int>(kind));
  return object;
}

// Record needs a default constructor, setId, setName and metaData, which the five group classes
// get from their bases. The kind number in the object is not compared with Record.
template <typename Record>
std::shared_ptr<Record> jsonToNamed(const QJsonObject& object) {
  auto record = std::make_shared<Record>();
  record->setId(readUuid(object));
  record->setName(readDisplayName(object));
  readMetaData(object, *record);
  return record;
}

// --- parts of a layer ---

void readGridSettings(const QJsonObject& object, storage::GridSettings& grid) {
  // Read with readCount because the count is stored as fixed-point text: "12.000000" gives 12,
  // where toInt on the text value would give 0.
  grid.setCellCountXAndY(readCount(object.value(key(GridSettings::CELL_COUNT_X_AND_Y))));
  grid.setCellSize(readFixedPoint(object.value(key(GridSettings::CELL_SIZE))));
  grid.setOffsetH(readFixedPoint(object.value(key(GridSettings::OFFSET_H))));
  grid.setOffsetV(readFixedPoint(object.value(key(GridSettings::OFFSET_V))));
  grid.setRotation(readFixedPoint(object.value(key(GridSettings::ROTATION))));
  grid.setCellsFileName(object.value(key(GridSettings::CELLS_FILE_NAME)).toString());
}

// Fills the settings in place. In these functions the unqualified GridSettings, FlightParameters,
// PrescriptionRate and TargetedOperationsSettings name JSON keys, while the records of the same
// names carry the storage prefix.
void readTargetedOperations(const QJsonObject& object,
                            storage::TargetedOperationsSettings& settings) {
  using Key = TargetedOperationsSettings;
  settings.setBoundaryFileName(object.value(key(Key::BOUNDARY_FILE_NAME)).toString());
  settings.setObstaclesFileName(object.value(key(Key::OBSTACLES_FILE_NAME)).toString());
  // A missing or non-object value gives an empty object here, so the grid's numbers are set to 0
  // and its file name to empty.
  readGridSettings(object.value(key(Key::GRID_SETTINGS)).toObject(), settings.gridSettings());
  settings.setGridColorset(helpers::toEnumValue(object.value(key(Key::GRID_COLORSET)).toString()));
  settings.setZonesGridFileName(object.value(key(Key::ZONES_GRID_FILE_NAME)).toString());

  const QJsonObject flight = object.value(key(Key::FLIGHT_PARAMETERS)).toObject();
  storage::FlightParameters& parameters = settings.getFlightParameters();
  parameters.setFlightHeight(readFixedPoint(flight.value(key(FlightParameters::FLIGHT_HEIGHT))));
  parameters.setSprayWidth(readFixedPoint(flight.value(key(FlightParameters::SPRAY_WIDTH))));

  // Rates are appended to those already held, so reading twice into the same settings would list
  // each rate twice. jsonToLayer passes in the settings of a layer it has just made.
  for (const QJsonValue& element : object.value(key(Key::PRESCRIPTION_RATES)).toArray()) {
    // An element that is not an object still adds an entry, with index 0 and rate 0, so the list
    // keeps its length.
    const QJsonObject rateObject = element.toObject();
    storage::PrescriptionRate rate;
    rate.setIndex(rateObject.value(key(PrescriptionRate::INDEX)).toInt(0));
    rate.setRate(readFixedPoint(rateObject.value(key(PrescriptionRate::RATE))));
    settings.getPrescriptionRates().append(rate);
  }
  settings.setPrescriptionUnit(object.value(key(Key::PRESCRIPTION_RATE_UNIT)).toString());
}

// The counterpart of Layer::isImageType for a raw stored number. Both must accept the same kinds,
// or drawing fields that were written would be skipped on reading.
bool isImageKind(int layerType) {
  return layerType == static_cast<int>(application::LayerType::IMAGE) ||
         layerType == static_cast<int>(application::LayerType::TARGETED_OPERATION);
}

}  // namespace

// --- writers ---

QJsonObject projectToJson(const storage::Project& project) {
  QJsonObject object;
  // A project's name goes under Project::NAME, unlike the other records, which use
  // DataItem::DISPLAY_NAME; readDisplayName therefore does not fit projects.
  object.insert(key(Project::NAME), project.getName());
  object.insert(key(Project::DESCRIPTION), project.getDescription());
  object.insert(key(Project::LAYERS), idArray(project.layers()));
  object.insert(key(Project::BORDERS), idArray(project.boundaries()));
  // Six decimals are kept, so 12.3456789 is stored as "12.345679" and reads back as that rounded
  // value.
  object.insert(key(Project::FIELD_SIZE), fixedPoint(project.getFieldSize()));
  object.insert(key(Project::NUMBER_OF_ANNOTATIONS), project.getNumberOfAnnotations());
  // Writer and reader take the group keys from the same table, so the two sides cannot drift
  // apart.
  const ProjectGroupKeys groups = projectGroupKeys();
  using application::ProjectGroupType;
  // The five group ids are written even when null, unlike a layer's source id, which is left out.
  object.insert(groups.at(ProjectGroupType::CLIENT), helpers::toString(project.getClient()));
  object.insert(groups.at(ProjectGroupType::COMPANY), helpers::toString(project.getCompany()));
  object.insert(groups.at(ProjectGroupType::CROP_TYPE), helpers::toString(project.getCropType()));
  object.insert(groups.at(ProjectGroupType::CROP_VARIETY),
                helpers::toString(project.getCropVariety()));
  object.insert(groups.at(ProjectGroupType::FARM), helpers::toString(project.getFarm()));
  writeCommon(object, project, static_cast<int>(ItemType::PROJECT));
  return object;
}

QJsonObject boundaryToJson(const storage::Boundary& boundary) {
  QJsonObject object;
  object.insert(key(DataItem::DISPLAY_NAME), boundary.getName());
  // Boundaries share the file name key of layers, and jsonToBoundary reads it from there.
  object.insert(key(Layer::FILE_NAME), boundary.getFileName());
  writeCommon(object, boundary, static_cast<int>(ItemType::BORDER));
  return object;
}

QJsonObject layerToJson(const storage::Layer& layer) {
  QJsonObject object;
  object.insert(key(DataItem::DISPLAY_NAME), layer.getName());
  object.insert(key(Layer::FILE_NAME), layer.getFileName());
  object.insert(key(Layer::CREATION_TYPE), static_cast<int>(layer.getCreationType()));
  object.insert(key(Layer::ANNOTATION_DISPLAY_STATE),
                static_cast<int>(layer.getAnnotationDisplayState()));
  // The optional keys are left out when empty or null; jsonToLayer gives the same empty text or
  // null id for a missing key, so nothing is lost.
  if (!layer.getAnnotationFileName().isEmpty()) {
    object.insert(key(Layer::ANNOTATION_FILE_NAME), layer.getAnnotationFileName());
  }
  if (!layer.getSourceLayerUuid().isNull()) {
    object.insert(key(Layer::SOURCE_LAYER_UUID), helpers::toString(layer.getSourceLayerUuid()));
  }
  object.insert(key(Layer::PROCESSING_OPTIONS), layer.getProcessingOptions());
  object.insert(key(Layer::SATELLITE_OPTIONS), layer.getSatelliteOptions());
  object.insert(key(Layer::TARGETED_OPERATIONS_SETTINGS),
                targetedOperationsToJson(layer.targetedOperationsSettings()));

  // Drawing fields are stored for image kinds only. For another kind they are dropped, and after
  // loading the layer has the defaults of a new Layer in their place.
  if (layer.isImageType()) {
    object.insert(key(Layer::IMAGE_TYPE), static_cast<int>(layer.getImageLayerType()));
    object.insert(key(Layer::COLOR_MAP), static_cast<int>(layer.getColorMode()));
    object.insert(key(Layer::COLOR_MAP_EQUALIZATION_MODE),
                  static_cast<int>(layer.getColorMapEqualizationMode()));
    object.insert(key(Layer::COLOR_MAP_OUT_OF_BOUNDS_MODE),
                  static_cast<int>(layer.getColorMapOutOfBoundsMode()));
    const auto [minimum, maximum] = layer.getColorMapMinMaxValue();
    // JSON has no NaN, so an unset end is left out. Each end is tested separately: with 0.25 and
    // NaN just the minimum is written, as "0.250000", and jsonToLayer then leaves both ends unset.
    if (!std::isnan(minimum)) object.insert(key(Layer::COLOR_MAP_MIN_VALUE), fixedPoint(minimum));
    if (!std::isnan(maximum)) object.insert(key(Layer::COLOR_MAP_MAX_VALUE), fixedPoint(maximum));
    if (!layer.getImageIndexName().isEmpty()) {
      object.insert(key(Layer::IMAGE_INDEX_NAME), layer.getImageIndexName());
      // The formula is stored only under a non-empty index name; without a name neither key is
      // written.
      if (!layer.getImageIndexFormula().isEmpty()) {
        object.insert(key(Layer::IMAGE_INDEX_FORMULA), layer.getImageIndexFormula());
      }
    }
  }
  // The kind is written as an ItemType number, but jsonToLayer casts it to LayerType. A layer type
  // survives saving and loading only if both enumerations give it the same number.
  writeCommon(object, layer, static_cast<int>(helpers::toItemType(layer.getType())));
  return object;
}

QJsonObject indexToJson(const storage::IndexFormula& formula) {
  QJsonObject object;
  object.insert(key(DataItem::DISPLAY_NAME), formula.getName());
  // The formula text has its own key function, shared with jsonToIndex, instead of an entry of the
  // key enumerations.
  object.insert(customIndexFormulaKey(), formula.getFormula());
  writeCommon(object, formula, static_cast<int>(ItemType::CUSTOM_INDEX));
  return object;
}

// The five group writers differ only in the ItemType they pass, which becomes the stored kind
// number.
QJsonObject clientToJson(const storage::Client& client) {
  return namedToJson(client, ItemType::CLIENT);
}
QJsonObject companyToJson(const storage::Company& company) {
  return namedToJson(company, ItemType::COMPANY);
}
QJsonObject cropTypeToJson(const storage::CropType& cropType) {
  return namedToJson(cropType, ItemType::CROP_TYPE);
}
QJsonObject cropVarietyToJson(const storage::CropVariety& cropVariety) {
  return namedToJson(cropVariety, ItemType::CROP_VARIETY);
}
QJsonObject farmToJson(const storage::Farm& farm) { return namedToJson(farm, ItemType::FARM); }

// Also callable apart from layerToJson, which nests the result under a single key. It writes every
// key, including empty file names, whatever the layer's type.
QJsonObject targetedOperationsToJson(const storage::TargetedOperationsSettings& settings) {
  using Key = TargetedOperationsSettings;
  QJsonObject object;
  object.insert(key(Key::GRID_SETTINGS), gridSettingsToJson(settings.gridSettings()));
  // Stored as text, unlike the layer's own enumerations, which are stored as numbers;
  // readTargetedOperations converts it back with toEnumValue.
  object.insert(key(Key::GRID_COLORSET), helpers::toString(settings.getGridColorset()));
  object.insert(key(Key::OBSTACLES_FILE_NAME), settings.obstaclesFileName());
  object.insert(key(Key::BOUNDARY_FILE_NAME), settings.boundaryFileName());
  object.insert(key(Key::ZONES_GRID_FILE_NAME), settings.zonesGridFileName());
  object.insert(key(Key::FLIGHT_PARAMETERS), flightParametersToJson(settings.getFlightParameters()));
  object.insert(key(Key::PRESCRIPTION_RATES), prescriptionRatesToJson(settings.getPrescriptionRates()));
  object.insert(key(Key::PRESCRIPTION_RATE_UNIT), settings.getPrescriptionUnit());
  return object;
}

QJsonObject gridSettingsToJson(const storage::GridSettings& grid) {
  QJsonObject object;
  object.insert(key(GridSettings::CELLS_FILE_NAME), grid.cellsFileName());
  object.insert(key(GridSettings::CELL_SIZE), fixedPoint(grid.cellSize()));
  object.insert(key(GridSettings::ROTATION), fixedPoint(grid.rotation()));
  object.insert(key(GridSettings::OFFSET_H), fixedPoint(grid.offsetH()));
  object.insert(key(GridSettings::OFFSET_V), fixedPoint(grid.offsetV()));
  // A count, but written in the fixed-point form ("12.000000") that stored files have.
  object.insert(key(GridSettings::CELL_COUNT_X_AND_Y), fixedPoint(grid.cellCountXAndY()));
  return object;
}

QJsonObject flightParametersToJson(const storage::FlightParameters& parameters) {
  QJsonObject object;
  object.insert(key(FlightParameters::FLIGHT_HEIGHT), fixedPoint(parameters.flightHeight()));
  object.insert(key(FlightParameters::SPRAY_WIDTH), fixedPoint(parameters.sprayWidth()));
  return object;
}

// Keeps the order of the list. The index is written as a JSON number and the rate as text: index 2
// with rate 1.5 gives 2 and "1.500000". The reader depends on this difference.
QJsonArray prescriptionRatesToJson(const QList<storage::PrescriptionRate>& rates) {
  QJsonArray array;
  for (const storage::PrescriptionRate& rate : rates) {
    QJsonObject object;
    object.insert(key(PrescriptionRate::INDEX), rate.index());
    object.insert(key(PrescriptionRate::RATE), fixedPoint(rate.rate()));
    array.append(object);
  }
  return array;
}

// --- readers ---

std::shared_ptr<storage::Project> jsonToProject(const QJsonObject& object) {
  auto project = std::make_shared<storage::Project>();
  readMetaData(object, *project);
  project->setId(readUuid(object));
  project->setName(object.value(key(Project::NAME)).toString());
  project->setDescription(object.value(key(Project::DESCRIPTION)).toString());
  // Order and repeats survive, since addLayer appends without looking for duplicates. An element
  // that is not a readable id is added as a null id, not skipped.
  for (const QJsonValue& id : object.value(key(Project::LAYERS)).toArray()) {
    project->addLayer(readId(id));
  }
  for (const QJsonValue& id : object.value(key(Project::BORDERS)).toArray()) {
    project->addBoundary(readId(id));
  }
  const QJsonValue fieldSize = object.value(key(Project::FIELD_SIZE));
  // Accepts a JSON number as well as the text that projectToJson writes. The test is needed
  // because readFixedPoint takes a number for an empty text and would return 0.
  project->setFieldSize(fieldSize.isDouble() ? fieldSize.toDouble() : readFixedPoint(fieldSize));
  // Only a whole JSON number is understood here: the text "4" would give 0, unlike in readCount.
  project->setNumberOfAnnotations(object.value(key(Project::NUMBER_OF_ANNOTATIONS)).toInt(0));

  const ProjectGroupKeys groups = projectGroupKeys();
  using application::ProjectGroupType;
  // A missing group key gives a null id, which means the project is not filed under that kind.
  project->setClient(readId(object.value(groups.at(ProjectGroupType::CLIENT))));
  project->setCompany(readId(object.value(groups.at(ProjectGroupType::COMPANY))));
  project->setCropType(readId(object.value(groups.at(ProjectGroupType::CROP_TYPE))));
  project->setCropVariety(readId(object.value(groups.at(ProjectGroupType::CROP_VARIETY))));
  project->setFarm(readId(object.value(groups.at(ProjectGroupType::FARM))));
  return project;
}

std::shared_ptr<storage::Boundary> jsonToBoundary(const QJsonObject& object) {
  auto boundary = std::make_shared<storage::Boundary>();
  boundary->setId(readUuid(object));
  boundary->setName(readDisplayName(object));
  boundary->setFileName(object.value(key(Layer::FILE_NAME)).toString());
  readMetaData(object, *boundary);
  return boundary;
}

// Reads the image drawing fields only for image kinds, and everything else for every kind.
std::shared_ptr<storage::Layer> jsonToLayer(const QJsonObject& object) {
  using namespace application;
  auto layer = std::make_shared<storage::Layer>();
  layer->setId(readUuid(object));

  // A missing "layerType" counts as an image layer.
  const int layerType = object.value(key(DataItem::LAYER_TYPE)).toInt(0);
  if (isImageKind(layerType)) {
    // The numbers are cast without a range check, so a value that names no enumerator stays in the
    // layer and is written back unchanged.
    layer->setImageLayerType(
        static_cast<ImageLayerType>(object.value(key(Layer::IMAGE_TYPE)).toInt(0)));
    layer->setColorMode(static_cast<ColorMode>(object.value(key(Layer::COLOR_MAP)).toInt(0)));
    layer->setColorMapEqualizationMode(static_cast<ColorMapEqualizationMode>(
        object.value(key(Layer::COLOR_MAP_EQUALIZATION_MODE)).toInt(0)));
    layer->setColorMapOutOfBoundsMode(static_cast<ColorMapOutOfBoundsMode>(
        object.value(key(Layer::COLOR_MAP_OUT_OF_BOUNDS_MODE)).toInt(0)));
    // The range is set only as a pair: one end alone leaves both unset.
    const QString minimum = object.value(key(Layer::COLOR_MAP_MIN_VALUE)).toString();
    // The ends must be stored as text; a JSON number gives an empty string here and counts as
    // missing.
    const QString maximum = object.value(key(Layer::COLOR_MAP_MAX_VALUE)).toString();
    // The test is on the text and not on the value, so "0.000000" is a proper end: "0.000000" with
    // "1.000000" sets the range from 0 to 1.
    if (!minimum.isEmpty() && !maximum.isEmpty()) {
      layer->setColorMapMinMaxValue(minimum.toDouble(), maximum.toDouble());
    }
    layer->setImageIndexName(object.value(key(Layer::IMAGE_INDEX_NAME)).toString());
    layer->setImageIndexFormula(object.value(key(Layer::IMAGE_INDEX_FORMULA)).toString());
  }

  layer->setSourceLayerUuid(readId(object.value(key(Layer::SOURCE_LAYER_UUID))));
  layer->setAnnotationFileName(object.value(key(Layer::ANNOTATION_FILE_NAME)).toString());
  layer->setName(readDisplayName(object));
  layer->setFileName(object.value(key(Layer::FILE_NAME)).toString());
  // Uses the raw number read above, so a missing kind gives the type numbered 0, in line with the
  // image branch taken for it.
  layer->setType(static_cast<LayerType>(layerType));
  layer->setCreationType(
      static_cast<LayerCreationType>(object.value(key(Layer::CREATION_TYPE)).toInt(0)));
  layer->setAnnotationDisplayState(static_cast<AnnotationDisplayState>(
      object.value(key(Layer::ANNOTATION_DISPLAY_STATE)).toInt(0)));
  layer->setProcessingOptions(object.value(key(Layer::PROCESSING_OPTIONS)).toObject());
  layer->setSatelliteOptions(object.value(key(Layer::SATELLITE_OPTIONS)).toObject());
  // The settings are read for every kind, as layerToJson writes them for every kind; the reference
  // lets them be filled inside the layer without a copy.
  readTargetedOperations(object.value(key(Layer::TARGETED_OPERATIONS_SETTINGS)).toObject(),
                         layer->targetedOperationsSettings());
  readMetaData(object, *layer);
  return layer;
}

std::shared_ptr<storage::IndexFormula> jsonToIndex(const QJsonObject& object) {
  auto formula = std::make_shared<storage::IndexFormula>();
  formula->setId(readUuid(object));
  formula->setName(readDisplayName(object));
  formula->setFormula(object.value(customIndexFormulaKey()).toString());
  readMetaData(object, *formula);
  return formula;
}

// The five group readers do not check the stored kind, so the caller must pick the one that fits:
// a farm's object given to jsonToClient yields a Client with the farm's id and name.
std::shared_ptr<storage::Client> jsonToClient(const QJsonObject& object) {
  return jsonToNamed<storage::Client>(object);
}
std::shared_ptr<storage::Company> jsonToCompany(const QJsonObject& object) {
  return jsonToNamed<storage::Company>(object);
}
std::shared_ptr<storage::CropType> jsonToCropType(const QJsonObject& object) {
  return jsonToNamed<storage::CropType>(object);
}
std::shared_ptr<storage::CropVariety> jsonToCropVariety(const QJsonObject& object) {
  return jsonToNamed<storage::CropVariety>(object);
}
std::shared_ptr<storage::Farm> jsonToFarm(const QJsonObject& object) {
  return jsonToNamed<storage::Farm>(object);
}

}  // namespace helpers::serializers
