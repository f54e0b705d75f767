#pragma once

// Records with every field set to a value that differs from its default and
// from the same field of another seed, and comparisons that name the first
// field that differs. Dates are compared to the second, as the JSON form keeps
// them.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>
#include <memory>

#include "domain/storage/Boundary.h"
#include "domain/storage/GroupRecords.h"
#include "domain/storage/IndexFormula.h"
#include "domain/storage/Layer.h"
#include "domain/storage/Project.h"

namespace data::storage::testing {

inline QUuid sampleId(int seed, int kind = 0) {
  return QUuid(static_cast<uint>(seed), static_cast<ushort>(kind), 0x4abc, 0x8d, 0x12, 0x34, 0x56,
               0x78, 0x9a, 0xbc, 0xde);
}

inline QDateTime sampleDate(int seed) {
  return QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7), Qt::UTC).addSecs(3600LL * seed);
}

inline void fillBase(StorageObject& record, int seed, int kind) {
  record.setId(sampleId(seed, kind));
  record.metaData().setCreationDate(sampleDate(seed));
  record.metaData().setModificationDate(sampleDate(seed + 1));
  record.metaData().setVersion(20);
}

inline std::shared_ptr<Project> sampleProject(int seed) {
  auto project = std::make_shared<Project>();
  fillBase(*project, seed, 4);
  project->setName(QString("Field %1 \u00e9t\u00e9").arg(seed));
  project->setDescription(QString("Line one\nline \"two\" %1").arg(seed));
  project->addLayer(sampleId(seed, 0));
  project->addLayer(sampleId(seed + 1, 0));
  project->addLayer(sampleId(seed, 0));
  project->addBoundary(sampleId(seed, 2));
  project->setFieldSize(12.5 + seed);
  project->setNumberOfAnnotations(3 + seed);
  project->setClient(sampleId(seed, 9));
  project->setCompany(sampleId(seed, 8));
  project->setCropType(sampleId(seed, 10));
  project->setCropVariety(sampleId(seed, 11));
  project->setFarm(sampleId(seed, 7));
  return project;
}

inline std::shared_ptr<Layer> sampleLayer(int seed) {
  using namespace application;
  auto layer = std::make_shared<Layer>();
  fillBase(*layer, seed, 0);
  layer->setName(QString("Layer %1").arg(seed));
  layer->setFileName(QString("img_%1.tif").arg(seed));
  layer->setType(seed % 2 ? LayerType::TARGETED_OPERATION : LayerType::IMAGE);
  layer->setImageLayerType(ImageLayerType::INDEX);
  layer->setCreationType(LayerCreationType::PROCESSED);
  layer->setColorMode(ColorMode::TURBO);
  layer->setAnnotationFileName(QString("ann_%1.geojson").arg(seed));
  layer->setSourceLayerUuid(sampleId(seed + 5, 0));
  layer->setAnnotationDisplayState(AnnotationDisplayState::VISIBLE_WITHOUT_TEXT);
  layer->setImageIndexName("NDVI");
  layer->setImageIndexFormula("(NIR-R)/(NIR+R)");
  layer->setColorMapEqualizationMode(ColorMapEqualizationMode::ENABLED);
  layer->setColorMapOutOfBoundsMode(ColorMapOutOfBoundsMode::SOLID);
  layer->setColorMapMinMaxValue(-0.25, 0.75 + seed);
  layer->setProcessingOptions(QJsonObject{{"gsd", 2.5}, {"mode", "detailed"}, {"seed", seed}});
  layer->setSatelliteOptions(QJsonObject{{"days", QJsonArray{1, 2, 3}}});
  TargetedOperationsSettings& settings = layer->targetedOperationsSettings();
  settings.gridSettings().setCellsFileName("cells.zip");
  settings.gridSettings().setCellSize(2.5);
  settings.gridSettings().setRotation(-12.25);
  settings.gridSettings().setOffsetH(0.5);
  settings.gridSettings().setOffsetV(-0.75);
  settings.gridSettings().setCellCountXAndY(12 + seed);
  settings.setGridColorset(ColorMode::RAINBOW);
  settings.setObstaclesFileName("obstacles.geojson");
  settings.setBoundaryFileName("boundary.geojson");
  settings.setZonesGridFileName("zones.zip");
  settings.getFlightParameters().setFlightHeight(30.5);
  settings.getFlightParameters().setSprayWidth(4.25);
  PrescriptionRate first;
  first.setIndex(1);
  first.setRate(10.5);
  PrescriptionRate second;
  second.setIndex(2);
  second.setRate(0.125);
  settings.setPrescriptionRates({first, second});
  settings.setPrescriptionUnit("l/ha");
  return layer;
}

inline std::shared_ptr<Boundary> sampleBoundary(int seed) {
  auto boundary = std::make_shared<Boundary>();
  fillBase(*boundary, seed, 2);
  boundary->setName(QString("Boundary %1").arg(seed));
  boundary->setFileName(QString("bdr_%1.geojson").arg(seed));
  return boundary;
}

inline std::shared_ptr<IndexFormula> sampleIndexFormula(int seed) {
  auto formula = std::make_shared<IndexFormula>();
  fillBase(*formula, seed, 5);
  formula->setName(QString("Index %1").arg(seed));
  formula->setFormula("(G-R)/(G+R)");
  return formula;
}

template <typename Group>
std::shared_ptr<Group> sampleGroup(int seed, int kind) {
  auto group = std::make_shared<Group>();
  fillBase(*group, seed, kind);
  group->setName(QString("Group %1/%2").arg(kind).arg(seed));
  return group;
}

// --- comparisons ---

#define QUARN_SAME_FIELD(getter)                                                \
  if (!(a.getter == b.getter)) {                                                \
    return ::testing::AssertionFailure() << "field " #getter " differs";        \
  }

inline bool sameDouble(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

inline ::testing::AssertionResult sameBase(const StorageObject& a, const StorageObject& b) {
  QUARN_SAME_FIELD(getId())
  QUARN_SAME_FIELD(metaData().getVersion())
  QUARN_SAME_FIELD(metaData().creationDate().toSecsSinceEpoch())
  QUARN_SAME_FIELD(metaData().modificationDate().toSecsSinceEpoch())
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult sameRecord(const Project& a, const Project& b) {
  if (auto base = sameBase(a, b); !base) return base;
  QUARN_SAME_FIELD(getName())
  QUARN_SAME_FIELD(getDescription())
  QUARN_SAME_FIELD(layers())
  QUARN_SAME_FIELD(boundaries())
  QUARN_SAME_FIELD(getFieldSize())
  QUARN_SAME_FIELD(getNumberOfAnnotations())
  QUARN_SAME_FIELD(getClient())
  QUARN_SAME_FIELD(getCompany())
  QUARN_SAME_FIELD(getCropType())
  QUARN_SAME_FIELD(getCropVariety())
  QUARN_SAME_FIELD(getFarm())
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult sameRecord(const Layer& a, const Layer& b) {
  if (auto base = sameBase(a, b); !base) return base;
  QUARN_SAME_FIELD(getName())
  QUARN_SAME_FIELD(getFileName())
  QUARN_SAME_FIELD(getType())
  QUARN_SAME_FIELD(getImageLayerType())
  QUARN_SAME_FIELD(getCreationType())
  QUARN_SAME_FIELD(getColorMode())
  QUARN_SAME_FIELD(getAnnotationFileName())
  QUARN_SAME_FIELD(getSourceLayerUuid())
  QUARN_SAME_FIELD(getAnnotationDisplayState())
  QUARN_SAME_FIELD(getImageIndexName())
  QUARN_SAME_FIELD(getImageIndexFormula())
  QUARN_SAME_FIELD(getColorMapEqualizationMode())
  QUARN_SAME_FIELD(getColorMapOutOfBoundsMode())
  QUARN_SAME_FIELD(getProcessingOptions())
  QUARN_SAME_FIELD(getSatelliteOptions())
  const auto [aMin, aMax] = a.getColorMapMinMaxValue();
  const auto [bMin, bMax] = b.getColorMapMinMaxValue();
  if (!sameDouble(aMin, bMin) || !sameDouble(aMax, bMax)) {
    return ::testing::AssertionFailure() << "colour map range differs";
  }
  const TargetedOperationsSettings& x = a.targetedOperationsSettings();
  const TargetedOperationsSettings& y = b.targetedOperationsSettings();
  const GridSettings& p = x.gridSettings();
  const GridSettings& q = y.gridSettings();
  const bool sameGrid = p.cellsFileName() == q.cellsFileName() && p.cellSize() == q.cellSize() &&
                        p.rotation() == q.rotation() && p.offsetH() == q.offsetH() &&
                        p.offsetV() == q.offsetV() && p.cellCountXAndY() == q.cellCountXAndY();
  if (!sameGrid) return ::testing::AssertionFailure() << "grid settings differ";
  bool sameRates = x.getPrescriptionRates().size() == y.getPrescriptionRates().size();
  for (int i = 0; sameRates && i < x.getPrescriptionRates().size(); ++i) {
    sameRates = x.getPrescriptionRates()[i].index() == y.getPrescriptionRates()[i].index() &&
                x.getPrescriptionRates()[i].rate() == y.getPrescriptionRates()[i].rate();
  }
  const bool sameSettings =
      sameRates && x.getGridColorset() == y.getGridColorset() &&
      x.obstaclesFileName() == y.obstaclesFileName() &&
      x.boundaryFileName() == y.boundaryFileName() &&
      x.zonesGridFileName() == y.zonesGridFileName() &&
      x.getPrescriptionUnit() == y.getPrescriptionUnit() &&
      x.getFlightParameters().flightHeight() == y.getFlightParameters().flightHeight() &&
      x.getFlightParameters().sprayWidth() == y.getFlightParameters().sprayWidth();
  if (!sameSettings) return ::testing::AssertionFailure() << "targeted-operations settings differ";
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult sameRecord(const Boundary& a, const Boundary& b) {
  if (auto base = sameBase(a, b); !base) return base;
  QUARN_SAME_FIELD(getName())
  QUARN_SAME_FIELD(getFileName())
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult sameRecord(const IndexFormula& a, const IndexFormula& b) {
  if (auto base = sameBase(a, b); !base) return base;
  QUARN_SAME_FIELD(getName())
  QUARN_SAME_FIELD(getFormula())
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult sameRecord(const NamedStorageObject& a,
                                             const NamedStorageObject& b) {
  if (auto base = sameBase(a, b); !base) return base;
  QUARN_SAME_FIELD(getName())
  return ::testing::AssertionSuccess();
}

#undef QUARN_SAME_FIELD

}  // namespace data::storage::testing
