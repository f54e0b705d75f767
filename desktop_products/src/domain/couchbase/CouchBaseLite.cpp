/*
 * Stores and reads JSON texts as Fleece bodies of document revisions, through the LegacyDatabase
 * that m_db holds while a database is open. A read finds the document, takes its current revision
 * and decodes the body to JSON. A write goes the other way inside a transaction: begin, encode,
 * change, then commit, or roll back when a step failed. Queries are parsed, run and copied row by
 * row into plain values. Errors of the detail classes become a result and a log line, while the
 * database's own messages reach the application log through a callback.
 */
#include "domain/couchbase/CouchBaseLite.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <optional>

#include "Common/utils/Log.h"
#include "domain/couchbase/detail/DocumentQuery.h"
#include "domain/couchbase/detail/Fleece.h"
#include "domain/couchbase/detail/LegacyDatabase.h"
#include "domain/couchbase/detail/LibraryLog.h"
#include "domain/couchbase/detail/RevisionTree.h"

namespace {

using couchbase::detail::CurrentRevision;
using couchbase::detail::FleeceError;
using couchbase::detail::FleeceValue;
using couchbase::detail::LegacyDatabase;
using couchbase::detail::LegacyError;
using couchbase::detail::LibraryLevel;
using couchbase::detail::LogDomain;
using couchbase::detail::Revision;
using couchbase::detail::StoredDocument;
using quarn::log::LogLevel;

#define COUCHBASE_LOG(level) QUARN_LOG(level) << "Couchbase: "

// The JSON text as Fleece; none, with `error` set, when it is no JSON.
std::optional<std::string> encodeJson(const std::string& json, std::string* error) {
  QJsonParseError parse{};
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray(json.data(), static_cast<int>(json.size())), &parse);
  if (parse.error != QJsonParseError::NoError) {
    *error = parse.errorString().toStdString();
    return std::nullopt;
  }
  // object() gives an empty object for a document that holds none, so the array case has to be
  // told apart first.
  return couchbase::detail::encodeFleece(document.isArray() ? QJsonValue(document.array())
                                                            : QJsonValue(document.object()));
}

// `step` is only wording for the log line. `error` must not be null: it is written on failure and
// read again here, and the caller may use the text as well.
std::optional<std::string> encodeFor(const std::string& json, const char* step, std::string* error) {
  std::optional<std::string> fleece = encodeJson(json, error);
  if (!fleece) {
    COUCHBASE_LOG(LogLevel::WARNING) << "Failed to encode JSON content while " << step << " : "
                                     << *error;
  }
  return fleece;
}

// The application level of a message of the database's log; none drops it.
std::optional<LogLevel> applicationLevel(LogDomain domain, LibraryLevel level,
                                         const std::string& message) {
  switch (level) {
    case LibraryLevel::DEBUG:
      return LogLevel::DEBUG;
    // Verbose messages stop here even at a VERBOSE threshold, for which libraryLevelFor still asks
    // the library for them.
    case LibraryLevel::VERBOSE:
      return std::nullopt;
    case LibraryLevel::INFO:
      return LogLevel::INFO;
    case LibraryLevel::WARNING:
      // SQLite's note that it made an automatic index is no problem of ours.
      if (*couchbase::detail::domainName(domain) == '\0' &&
          message.rfind("SQLite error (code 284)", 0) == 0) {
        return std::nullopt;
      }
      return LogLevel::WARNING;
    case LibraryLevel::ERROR:
      return LogLevel::ERROR;
    // NONE is the level of a message here, not a threshold as in libraryLevelFor, so the message
    // is still logged.
    case LibraryLevel::NONE:
      return LogLevel::NOTICE;
  }
  return std::nullopt;
}

void forwardToApplicationLog(LogDomain domain, LibraryLevel level, const std::string& message) {
  const std::optional<LogLevel> applicationLevelOfMessage = applicationLevel(domain, level, message);
  if (!applicationLevelOfMessage) return;
  QUARN_LOG(*applicationLevelOfMessage) << "Couchbase [" << couchbase::detail::domainName(domain)
                                        << "] original log: " << message;
}

// Turns the application's threshold into the library's scale, which has fewer steps. CRITICAL has
// no counterpart and becomes ERROR; NOTICE shares INFO, so at a NOTICE threshold info messages are
// asked for too and are passed on as INFO.
LibraryLevel libraryLevelFor(LogLevel threshold) {
  switch (threshold) {
    case LogLevel::CRITICAL:
    case LogLevel::ERROR:
      return LibraryLevel::ERROR;
    case LogLevel::WARNING:
      return LibraryLevel::WARNING;
    case LogLevel::NOTICE:
    case LogLevel::INFO:
      return LibraryLevel::INFO;
    case LogLevel::DEBUG:
      return LibraryLevel::DEBUG;
    case LogLevel::VERBOSE:
      return LibraryLevel::VERBOSE;
  }
  return LibraryLevel::NONE;
}

// A column of a query row as its plain value; `status` takes the status of
// what had to be left out.
std::optional<CouchBaseLite::CouchBaseLiteVariantData> plainValue(
    const std::optional<FleeceValue>& value, const couchbase::detail::SharedKeys& keys, int* status) {
  using Data = CouchBaseLite::CouchBaseLiteVariantData;
  using Type = FleeceValue::Type;
  Data data;
  // A column the document does not have counts as UNDEFINED and is left out, whereas a JSON null
  // gives a kNull value. The cases below that read through `value` are therefore reached only when
  // there is one.
  const Type type = value ? value->type() : Type::UNDEFINED;
  switch (type) {
    case Type::NUL:
      return data;
    case Type::BOOLEAN:
    case Type::NUMBER:
      if (value->isDouble()) {
        data.type = Data::kReal;
        data.real = value->asDouble();
      } else {
        data.type = Data::kInteger;
        data.integer = value->asInt();
      }
      return data;
    case Type::STRING:
      data.type = Data::kText;
      data.text = std::string(value->asString());
      return data;
    case Type::ARRAY:
      // The list holds texts only, so numbers and booleans are stored as their JSON text: ["a",
      // true] becomes "a" and "true". A reader can't tell the text "true" from the boolean
      // afterwards.
      data.type = Data::kList;
      for (std::size_t i = 0; i < value->count(); ++i) {
        const FleeceValue element = value->item(i);
        if (element.type() == Type::STRING) {
          data.list.emplace_back(element.asString());
        } else if (element.type() == Type::NUMBER || element.type() == Type::BOOLEAN) {
          data.list.push_back(couchbase::detail::toJson(element, keys));
        } else {
          COUCHBASE_LOG(LogLevel::ERROR)
              << "Querying nested json object or array from within an array is not supported, "
                 "query nested objects separately instead!";
          // An empty text takes the place of the element so that later ones keep their index:
          // ["a", {}, "b"] gives "a", "", "b". A null element ends up here as well.
          data.list.emplace_back();
          *status = CouchBaseLite::kListElementLeftOut;
        }
      }
      return data;
    case Type::DICT:
      COUCHBASE_LOG(LogLevel::ERROR)
          << "Querying json object is not supported, query nested objects separately instead!";
      *status = CouchBaseLite::kColumnLeftOut;
      return std::nullopt;
    case Type::DATA:
    case Type::UNDEFINED:
      COUCHBASE_LOG(LogLevel::ERROR)
          << "Querying json types of : 'data' and 'undefined' types is not supported!";
      *status = CouchBaseLite::kColumnLeftOut;
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

// Constructor and destructor are defined here because m_db needs the complete LegacyDatabase,
// which the header only declares.
CouchBaseLite::CouchBaseLite() = default;

CouchBaseLite::~CouchBaseLite() {
  // An exception that left the destructor would end the program. Testing m_db first spares the
  // notice closeDB logs when nothing is open.
  try {
    if (m_db) closeDB();
  } catch (...) {
    // the log may throw; the database is released either way
  }
}

bool CouchBaseLite::openDB(const std::string& path) {
  // The old database goes first, so a failed open leaves the object closed rather than still on
  // the previous folder.
  m_db.reset();
  try {
    m_db = std::make_unique<LegacyDatabase>(path);
  } catch (const LegacyError& error) {
    COUCHBASE_LOG(LogLevel::ERROR) << "failed to open db : " << error.what();
    return false;
  }
  return true;
}

bool CouchBaseLite::closeDB() {
  if (!m_db) {
    COUCHBASE_LOG(LogLevel::NOTICE) << "store already closed or was not opened.";
    return true;
  }
  // Taking the pointer out of the member first makes isDBOpened false whatever close() does. The
  // local owner then destroys the database on every way out, also when close() or the log throws.
  const std::unique_ptr<LegacyDatabase> db = std::move(m_db);
  try {
    db->close();
  } catch (const LegacyError& error) {
    COUCHBASE_LOG(LogLevel::ERROR) << "failed to close db on demand : " << error.what()
                                   << "db instance will be dropped and then will be auto closed.";
    return false;
  }
  return true;
}

bool CouchBaseLite::isDBOpened() const { return m_db != nullptr; }

// Null stands for a closed store, an unknown id and a failed read alike; only the log line tells
// them apart.
std::unique_ptr<StoredDocument> CouchBaseLite::getDocument(const std::string& id) const {
  if (!m_db) {
    COUCHBASE_LOG(LogLevel::ERROR) << "can't get project document from closed store.";
    return nullptr;
  }
  try {
    if (std::optional<StoredDocument> document = m_db->find(id)) {
      return std::make_unique<StoredDocument>(std::move(*document));
    }
    COUCHBASE_LOG(LogLevel::ERROR) << "failed to get document '" << id << "' : not found";
  } catch (const LegacyError& error) {
    COUCHBASE_LOG(LogLevel::ERROR) << "failed to get document '" << id << "' : " << error.what();
  }
  return nullptr;
}

// An empty text can serve as the failure sign because a body that was decoded is never empty JSON
// text: an empty object gives "{}". markDocumentAsDeleted relies on this.
std::string CouchBaseLite::bodyAsJson(const StoredDocument* document) const {
  if (!m_db) {
    COUCHBASE_LOG(LogLevel::ERROR) << "can't load content of document from closed store.";
    return {};
  }
  if (!document) {
    COUCHBASE_LOG(LogLevel::ERROR) << "can't load content from invalid document.";
    return {};
  }
  CurrentRevision current;
  try {
    current = m_db->current(*document);
    // Thrown so that a revision without a body takes the same log and return path as one that
    // could not be read, before the body is dereferenced below.
    if (!current.body) throw LegacyError("the current revision has no body");
  } catch (const LegacyError& error) {
    COUCHBASE_LOG(LogLevel::ERROR) << "failed to load revision body : " << error.what();
    return {};
  }
  try {
    // Fleece can store dictionary keys as numbers, so the database's shared keys are needed to
    // write them out as names.
    return couchbase::detail::toJson(FleeceValue::root(*current.body), m_db->sharedKeys());
  } catch (const FleeceError& error) {
    COUCHBASE_LOG(LogLevel::ERROR) << "failed to get document content(decode json)'" << document->id
                                   << "' : " << error.what();
    return {};
  }
}

// Uses m_db without a test, so callers check it first. After a true result the caller has to reach
// endTransaction on each of its ways out, or the transaction stays open.
bool CouchBaseLite::beginTransaction() {
  try {
    m_db->begin();
    return true;
  } catch (const LegacyError& error) {
    COUCHBASE_LOG(LogLevel::ERROR) << "transaction error : " << error.what();
    return false;
  }
}

// True only for a commit that went through. A rollback gives false even when it works, which lets
// a failed write end with `return endTransaction(false)`.
bool CouchBaseLite::endTransaction(bool commit) {
  try {
    commit ? m_db->commit() : m_db->rollback();
    return commit;
  } catch (const LegacyError& error) {
    COUCHBASE_LOG(LogLevel::ERROR) << "transaction error : " << error.what();
    return false;
  }
}

bool CouchBaseLite::createDocument(const std::string& id, const std::string& json) {
  if (!m_db) {
    COUCHBASE_LOG(LogLevel::ERROR) << "can't create project document in closed store.";
    return false;
  }
  if (!beginTransaction()) return false;
  std::string error;
  const std::optional<std::string> fleece = encodeFor(json, "creating document", &error);
  // The transaction is already open when the JSON is encoded, so text that does not parse has to
  // roll back, not just return.
  if (!fleece) return endTransaction(false);
  try {
    m_db->create(id, *fleece);
  } catch (const LegacyError& failure) {
    COUCHBASE_LOG(LogLevel::ERROR) << "failed to create document '" << id << "' : " << failure.what();
    return endTransaction(false);
  }
  return endTransaction(true);
}

bool CouchBaseLite::updateDocument(const std::string& id, const std::string& json) {
  if (!m_db) {
    COUCHBASE_LOG(LogLevel::ERROR) << "can't update project document in closed store.";
    return false;
  }
  const std::unique_ptr<StoredDocument> document = getDocument(id);
  // The order matters: for an unknown id no transaction is begun, so there is none to end.
  if (!document || !beginTransaction()) return false;
  std::string error;
  const std::optional<std::string> fleece = encodeFor(json, "updating document", &error);
  if (!fleece) return endTransaction(false);
  try {
    // The last argument says whether the new revision is a deleted one; markDocumentAsDeleted
    // passes true to the same call.
    m_db->update(*document, *fleece, false);
  } catch (const LegacyError& failure) {
    COUCHBASE_LOG(LogLevel::ERROR) << "failed  to update document '" << id << "' :" << failure.what();
    return endTransaction(false);
  }
  return endTransaction(true);
}

std::string CouchBaseLite::getDocumentContent(const std::string& id) const {
  const std::unique_ptr<StoredDocument> document = getDocument(id);
  return document ? bodyAsJson(document.get()) : std::string();
}

bool CouchBaseLite::markDocumentAsDeleted(const std::string& id) {
  if (!m_db) {
    // Nothing was deleted, so this is a failure.
    COUCHBASE_LOG(LogLevel::ERROR) << "can't delete project document in closed store.";
    return false;
  }
  const std::unique_ptr<StoredDocument> document = getDocument(id);
  if (!document) {
    COUCHBASE_LOG(LogLevel::ERROR) << "failed to mark document as deleted, document not found.";
    return false;
  }
  if (!beginTransaction()) return false;
  // The deleted revision keeps the last contents.
  std::string error = "the current body could not be read";
  const std::string json = bodyAsJson(document.get());
  std::optional<std::string> fleece;
  // When the body could not be read, `fleece` stays none and `error` keeps its preset text; when
  // encoding fails, encodeFor replaces that text with the parser's.
  if (!json.empty()) fleece = encodeFor(json, "marking document as deleted", &error);
  try {
    // Thrown to share the log line and the rollback below with a failed update.
    if (!fleece) throw LegacyError(error);
    m_db->update(*document, *fleece, true);
  } catch (const LegacyError& failure) {
    COUCHBASE_LOG(LogLevel::ERROR) << "failed to mark document as deleted : " << failure.what();
    endTransaction(false);
    return false;
  }
  if (!endTransaction(true)) return false;
  // Reads the document again after the commit, so the result tells what is now stored and not
  // merely that the commit worked.
  return checkDocumentDeleted(id);
}

bool CouchBaseLite::checkDocumentDeleted(const std::string& id) const {
  const std::unique_ptr<StoredDocument> document = getDocument(id);
  if (!document) return true;
  // Both flags have to agree: a document flagged deleted whose current revision is not a deleted
  // one counts as still there.
  if (!(document->flags & StoredDocument::kDeleted)) return false;
  try {
    return (m_db->current(*document).flags & Revision::kDeleted) != 0;
  } catch (const LegacyError&) {
    return true;  // flagged deleted, and no revision says otherwise
  }
}

int CouchBaseLite::runQuery(const std::string& query, Rows& rows) const {
  if (!m_db) {
    COUCHBASE_LOG(LogLevel::ERROR) << "can't execute query on closed store.";
    return kNoDatabase;
  }
  couchbase::detail::DocumentQuery parsed;
  try {
    parsed = couchbase::detail::parseQuery(query);
  } catch (const couchbase::detail::QueryError& error) {
    COUCHBASE_LOG(LogLevel::ERROR) << "fail while compiling query: " << error.what();
    return kQueryNotCompiled;
  }
  std::optional<LegacyDatabase::Cursor> cursor;
  try {
    cursor.emplace(m_db->select(parsed));
  } catch (const LegacyError& error) {
    COUCHBASE_LOG(LogLevel::ERROR) << "fail while running the query: " << error.what();
    return kQueryNotRun;
  }
  // One status serves the whole result and the last problem wins: a column left out in the first
  // row (6) followed by a list element left out in the second (5) returns 5.
  int status = kQuerySucceeded;
  try {
    while (cursor->next()) {
      std::vector<CouchBaseLiteVariantData> row;
      for (const std::string& column : parsed.columns) {
        // The id comes from the cursor itself, not from the body as the other columns do.
        if (column == couchbase::detail::DocumentQuery::kId) {
          CouchBaseLiteVariantData id;
          id.type = CouchBaseLiteVariantData::kText;
          id.text = cursor->id();
          row.push_back(std::move(id));
        } else if (auto value = plainValue(cursor->column(column), m_db->sharedKeys(), &status)) {
          row.push_back(std::move(*value));
        }
      }
      // A row is kept even when each of its columns was left out, so readers must expect empty
      // rows.
      rows.push_back(std::move(row));
    }
  } catch (const std::runtime_error& error) {
    COUCHBASE_LOG(LogLevel::ERROR) << "fail while iterating on query result: " << error.what();
    // No partial result is handed out. This also removes rows the caller had in the vector before
    // the call.
    rows.clear();
    return status != kQuerySucceeded ? status : kEnumerationFailed;
  }
  return status;
}

// Drops the status, so no rows can mean no match or a failure. Callers that must know the
// difference use the other overload.
CouchBaseLite::Rows CouchBaseLite::runQuery(const std::string& query) const {
  Rows rows;
  runQuery(query, rows);
  return rows;
}

void CouchBaseLite::enableLogging(bool enable) {
  couchbase::detail::forwardSqliteLog();
  // The application's level is read once, here; a later change of it takes effect with the next
  // call.
  const LibraryLevel level = enable ? libraryLevelFor(quarn::log::getLogLevel()) : LibraryLevel::NONE;
  for (const LogDomain domain :
       {LogDomain::DEFAULT, LogDomain::DATABASE, LogDomain::SYNC, LogDomain::WEB_SOCKET}) {
    couchbase::detail::setDomainLevel(domain, level);
  }
  // Query messages are held to errors even when the application asks for debug output, which is
  // why QUERY is not in the loop above.
  couchbase::detail::setDomainLevel(LogDomain::QUERY, LibraryLevel::ERROR);
  couchbase::detail::writeToCallback(level, forwardToApplicationLog);
}
