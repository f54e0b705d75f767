#include "domain/storage/SerializerKeys.h"

#include <QStringList>

namespace helpers::serializers {
namespace {

template <typename E>
const QString& keyIn(const QStringList& keys, E value) {
  static const QString kNone;
  const int index = static_cast<int>(value);
  return index >= 0 && index < keys.size() ? keys[index] : kNone;
}

}  // namespace

const QString& key(Project value) {
  static const QStringList keys = {"layers", "dataSync", "borders",     "added",     "removed",
                                   "exported", "docID",  "name",        "description", "fieldSize",
                                   "numberOfAnnotations"};
  return keyIn(keys, value);
}

const QString& key(DataItem value) {
  static const QStringList keys = {"layerType", "uuid",     "displayName", "modificationDate",
                                   "version",   "channels", "creationDate"};
  return keyIn(keys, value);
}

const QString& key(Layer value) {
  static const QStringList keys = {"fileName",
                                   "creationType",
                                   "imageType",
                                   "annotationFileName",
                                   "annotationDisplayState",
                                   "sourceLayerUuid",
                                   "colorMap",
                                   "colorMapEqualizationMode",
                                   "colorMapOutOfBoundsMode",
                                   "colorMapMinValue",
                                   "colorMapMaxValue",
                                   "imageIndexName",
                                   "imageIndexFormula",
                                   "processingOptions",
                                   "satelliteOptions",
                                   "targetedOperationsSettings"};
  return keyIn(keys, value);
}

const QString& key(Annotation value) {
  static const QStringList keys = {"attachmentPath", "attachmentName", "title",        "description",
                                   "fill",           "color",          "name",         "highestPoint",
                                   "lowestPoint",    "visualType"};
  return keyIn(keys, value);
}

const QString& key(TargetedOperationsSettings value) {
  static const QStringList keys = {"gridSettings",     "gridColorset",      "obstaclesFileName",
                                   "boundaryFileName", "flightParameters",  "prescriptionRates",
                                   "prescriptionRateUnit", "zonesGridFileName"};
  return keyIn(keys, value);
}

const QString& key(GridSettings value) {
  static const QStringList keys = {"cellsFileName", "cellSize", "rotation",
                                   "offsetH",       "offsetV",  "cellCountXAndY"};
  return keyIn(keys, value);
}

const QString& key(FlightParameters value) {
  static const QStringList keys = {"flightHeight", "sprayWidth"};
  return keyIn(keys, value);
}

const QString& key(PrescriptionRate value) {
  static const QStringList keys = {"index", "rate"};
  return keyIn(keys, value);
}

const QString& customIndexFormulaKey() {
  static const QString formula = QStringLiteral("formula");
  return formula;
}

ProjectGroupKeys projectGroupKeys() {
  using application::ProjectGroupType;
  return {{ProjectGroupType::FARM, "farm"},
          {ProjectGroupType::CLIENT, "client"},
          {ProjectGroupType::COMPANY, "company"},
          {ProjectGroupType::CROP_TYPE, "cropType"},
          {ProjectGroupType::CROP_VARIETY, "cropVariety"}};
}

}  // namespace helpers::serializers
