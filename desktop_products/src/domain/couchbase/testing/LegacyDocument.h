#pragma once

#include <cstdint>
#include <string>

#include <QJsonObject>

namespace couchbase::testing {

// The body column of a legacy document whose one live revision, "1-a" at
// `sequence`, holds `record`: the revision tree with the record as Fleece.
std::string legacyDocumentBody(const QJsonObject& record, std::uint64_t sequence);

}  // namespace couchbase::testing
