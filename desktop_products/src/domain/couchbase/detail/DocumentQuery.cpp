/*
 * Turns the query text into a DocumentQuery or throws a QueryError. The checks run from the
 * outside in: JSON syntax, the two keys, the columns, then the condition, and the first mismatch
 * ends the parse.
 */
#include "domain/couchbase/detail/DocumentQuery.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace couchbase::detail {
namespace {

// A path of one step: [".name"].
std::string propertyOf(const QJsonValue& path, const char* where) {
  const QJsonArray steps = path.toArray();
  // Qt gives an empty array or string for a value of another type, so wrong types fail the size
  // tests without checks of their own. [".name"] gives "name", while [".a.b"] is refused for its
  // second dot.
  const QString step = steps.size() == 1 ? steps[0].toString() : QString();
  if (step.size() < 2 || !step.startsWith('.') || step.indexOf('.', 1) >= 0) {
    throw QueryError(std::string(where) + " must name one top-level property, as [\".name\"]");
  }
  return step.mid(1).toStdString();
}

}  // namespace

DocumentQuery parseQuery(const std::string& text) {
  QJsonParseError error{};
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray(text.data(), static_cast<int>(text.size())), &error);
  if (error.error != QJsonParseError::NoError) {
    throw QueryError("query is not JSON: " + error.errorString().toStdString());
  }
  const QJsonObject query = document.object();
  if (query.size() != 2 || !query.contains("WHAT") || !query.contains("WHERE")) {
    throw QueryError("query must hold exactly WHAT and WHERE");
  }
  DocumentQuery parsed;
  const QJsonArray what = query.value("WHAT").toArray();
  if (what.isEmpty()) throw QueryError("WHAT must list at least one column");
  for (const QJsonValue& column : what) parsed.columns.push_back(propertyOf(column, "a column"));

  const QJsonArray where = query.value("WHERE").toArray();
  if (where.size() != 3 || where[0].toString() != "=") {
    throw QueryError("WHERE must be [\"=\", [\".property\"], value]");
  }
  parsed.property = propertyOf(where[1], "WHERE");
  parsed.value = where[2];
  // A missing or mistyped operand must stop here, since null, arrays and objects are no valid
  // DocumentQuery value.
  if (!parsed.value.isString() && !parsed.value.isDouble() && !parsed.value.isBool()) {
    throw QueryError("WHERE compares with a text, a number or a boolean only");
  }
  return parsed;
}

}  // namespace couchbase::detail
