/*
 * Builds both query texts with one helper that asks for the document id alone and compares a
 * single property with a value.
 */
#include "domain/couchbase/CouchbaseQueries.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace couchbase::query {
namespace {

std::string idsWhere(const QString& property, const QJsonValue& value) {
  const QJsonObject query{{"WHAT", QJsonArray{QJsonArray{"._id"}}},
                          {"WHERE", QJsonArray{"=", QJsonArray{"." + property}, value}}};
  return QJsonDocument(query).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace

std::string documentExists(const QString& id) { return idsWhere("_id", id); }

std::string listDocumentsByType(application::ItemType type) {
  // The enum goes in as an int, so it is compared as a JSON number.
  return idsWhere("layerType", static_cast<int>(type));
}

}  // namespace couchbase::query
