#pragma once

// The JSON object of every storage record, written and read. This is the one
// statement of the format: the JSON record files and the legacy document
// database hold these objects.
//
// Identifiers are written as lower-case text without braces (the empty text for
// the null id), dates as ISO 8601 in UTC to the second, fractional numbers as
// text with six decimals ("12.500000"), and "version" always as the current
// project data version. Readers never fail: a missing or malformed value reads
// as its default, an empty or foreign object gives a record with the null id
// (so `isValid()` is false), and keys the readers do not know are ignored.
// Everything here is re-entrant.

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include <memory>

#include "domain/storage/Boundary.h"
#include "domain/storage/GroupRecords.h"
#include "domain/storage/IndexFormula.h"
#include "domain/storage/Layer.h"
#include "domain/storage/Project.h"
#include "domain/storage/TargetedOperationsSettings.h"

namespace helpers::serializers {

QJsonObject projectToJson(const data::storage::Project& project);
QJsonObject boundaryToJson(const data::storage::Boundary& boundary);
QJsonObject layerToJson(const data::storage::Layer& layer);
QJsonObject indexToJson(const data::storage::IndexFormula& formula);
QJsonObject clientToJson(const data::storage::Client& client);
QJsonObject companyToJson(const data::storage::Company& company);
QJsonObject cropTypeToJson(const data::storage::CropType& cropType);
QJsonObject cropVarietyToJson(const data::storage::CropVariety& cropVariety);
QJsonObject farmToJson(const data::storage::Farm& farm);

QJsonObject targetedOperationsToJson(const data::storage::TargetedOperationsSettings& settings);
QJsonObject gridSettingsToJson(const data::storage::GridSettings& grid);
QJsonObject flightParametersToJson(const data::storage::FlightParameters& parameters);
QJsonArray prescriptionRatesToJson(const QList<data::storage::PrescriptionRate>& rates);

// Each returns a new record without a QObject parent, owned by the pointer only;
// never null.
std::shared_ptr<data::storage::Project> jsonToProject(const QJsonObject& object);
std::shared_ptr<data::storage::Boundary> jsonToBoundary(const QJsonObject& object);
std::shared_ptr<data::storage::Layer> jsonToLayer(const QJsonObject& object);
std::shared_ptr<data::storage::IndexFormula> jsonToIndex(const QJsonObject& object);
std::shared_ptr<data::storage::Client> jsonToClient(const QJsonObject& object);
std::shared_ptr<data::storage::Company> jsonToCompany(const QJsonObject& object);
std::shared_ptr<data::storage::CropType> jsonToCropType(const QJsonObject& object);
std::shared_ptr<data::storage::CropVariety> jsonToCropVariety(const QJsonObject& object);
std::shared_ptr<data::storage::Farm> jsonToFarm(const QJsonObject& object);

}  // namespace helpers::serializers
