#pragma once

// The two query texts of the legacy document service, as UTF-8 JSON. They are
// written by a JSON writer, so an id with quotes or backslashes stays a text
// inside the query.

#include <QString>

#include <string>

#include "application/desktop_common/ApplicationEnums.h"

namespace couchbase::query {

// {"WHAT":[["._id"]],"WHERE":["=",["._id"],"<id>"]}
std::string documentExists(const QString& id);

// {"WHAT":[["._id"]],"WHERE":["=",[".layerType"],<number of type>]}
std::string listDocumentsByType(application::ItemType type);

}  // namespace couchbase::query
