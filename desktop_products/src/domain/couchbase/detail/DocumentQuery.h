#pragma once

// The JSON queries the legacy database answers:
//   {"WHAT":[["._id"], [".name"], ...], "WHERE":["=", [".property"], value]}
// The columns are the document id ("._id") or top-level properties; the
// condition compares the id or one top-level property with a text, a number
// or a boolean. Deleted documents never match.

#include <QJsonValue>

#include <stdexcept>
#include <string>
#include <vector>

namespace couchbase::detail {

class QueryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DocumentQuery {
  static constexpr const char* kId = "_id";

  std::vector<std::string> columns;  // kId or a property name
  std::string property;              // what WHERE compares: kId or a property name
  QJsonValue value;                  // a string, a number or a boolean
};

// Throws QueryError naming what is not understood.
DocumentQuery parseQuery(const std::string& text);

}  // namespace couchbase::detail
