/*
 * Wraps one database object so that callers work with ids, JSON and status codes. Saving, loading,
 * deleting and listing each go through openDb first, which makes the database open on first use
 * and costs nothing afterwards. Existence is decided by checkDocumentExists, which runs a query
 * against the database as it stands, so those methods must open it before they ask.
 */
#include "domain/couchbase/CouchbaseService.h"

#include <QFileInfo>
#include <QJsonDocument>

#include "Common/utils/Log.h"
#include "domain/couchbase/CouchbaseQueries.h"

namespace {

using quarn::log::LogLevel;

const char kDbFile[] = "db.sqlite3";

// Ids in lines are written in the local 8-bit encoding.
std::string local(const QString& text) { return text.toLocal8Bit().toStdString(); }

}  // namespace

CouchbaseService::CouchbaseService(const QString& folder, QObject* parent)
    : QObject(parent), m_folder(folder), m_filePath(folder + "/" + kDbFile) {
  QUARN_LOG(LogLevel::NOTICE) << "db path is now set to: " << local(folder);
}

CouchbaseService::~CouchbaseService() {
  QUARN_LOG(LogLevel::DEBUG) << "Destroying CouchbaseService";
  m_database.closeDB();
}

QString CouchbaseService::dbFile() const { return kDbFile; }

bool CouchbaseService::openDb() {
  // Makes repeated calls cheap, which is why each operation can call this without tracking state.
  if (m_database.isDBOpened()) return true;
  QUARN_LOG(LogLevel::INFO) << "Couchdb: Opening DB at path " << local(m_folder) << " and file "
                            << local(m_filePath) << " and projects location ";
  // Opening never creates the database, so no folder is made for it either.
  return m_database.openDB(m_folder.toStdString());
}

void CouchbaseService::closeDB() {
  m_database.closeDB();
  // With the paths cleared, a later loadDocumentFromDb reports kNoDatabaseFile, because an empty
  // path names no existing file.
  m_folder.clear();
  m_filePath.clear();
}

bool CouchbaseService::saveDocument(const std::string& id, const QJsonObject& object) {
  if (object.isEmpty()) {
    QUARN_LOG(LogLevel::ERROR) << "Couchbase: Trying to save an empty document " << id
                               << " content: '" << QJsonDocument(object).toJson().toStdString()
                               << "', will be ignored!";
    return false;
  }
  if (!openDb()) return false;
  const std::string json = QJsonDocument(object).toJson().toStdString();
  // The database has separate calls for new and existing documents, so the lookup picks one. It
  // has to follow openDb.
  return checkDocumentExists(QString::fromStdString(id)) ? m_database.updateDocument(id, json)
                                                         : m_database.createDocument(id, json);
}

DocumentLoadResult CouchbaseService::loadDocumentFromDb(const QString& id) {
  DocumentLoadResult result;
  // Tested before openDb so that a missing file gets its own status instead of kDatabaseNotOpened.
  if (!QFileInfo::exists(m_filePath)) {
    QUARN_LOG(LogLevel::ERROR) << "Couchbase: Could not find projects storage, failed to open db.";
    result.status = DocumentLoadResult::kNoDatabaseFile;
    return result;
  }
  if (!openDb()) {
    QUARN_LOG(LogLevel::ERROR) << "Couchbase: Failed to open document: " << local(id)
                               << ", db could not be opened";
    result.status = DocumentLoadResult::kDatabaseNotOpened;
    return result;
  }
  if (!checkDocumentExists(id)) {
    QUARN_LOG(LogLevel::ERROR) << "Couchbase: Document " << local(id) << " not found";
    result.status = DocumentLoadResult::kNotFound;
    return result;
  }
  result.json = m_database.getDocumentContent(id.toStdString());
  // Reached only for a document that was just found, so an empty body counts as a failed read.
  // Otherwise the status keeps its default, kLoaded.
  if (result.json.empty()) {
    QUARN_LOG(LogLevel::ERROR) << "Couchbase: Failed to read document: " << local(id);
    result.status = DocumentLoadResult::kEmptyBody;
  }
  return result;
}

bool CouchbaseService::deleteDocument(const QString& id) {
  if (!openDb()) return false;
  // A document deleted before is not there to delete again.
  if (checkDocumentExists(id) && m_database.markDocumentAsDeleted(id.toStdString())) return true;
  QUARN_LOG(LogLevel::ERROR) << "Couchbase: Failed to delete document " << local(id);
  return false;
}

CouchBaseLite::Rows CouchbaseService::listDocumentIds(application::ItemType type) {
  // Callers get no rows both here and when nothing matches; only the log line tells the two apart.
  if (!openDb()) {
    QUARN_LOG(LogLevel::ERROR) << "Couchbase: Failed to query document ids, db could not be opened";
    return {};
  }
  return m_database.runQuery(couchbase::query::listDocumentsByType(type));
}

bool CouchbaseService::checkDocumentExists(const QString& id) const {
  // Anything but one row counts as absent, so two matches give false as well. An empty id gives
  // false whatever the query returns.
  const bool oneMatch = m_database.runQuery(couchbase::query::documentExists(id)).size() == 1;
  return oneMatch && !id.isEmpty();
}

void CouchbaseService::enableCouchbaseLiteLogging() { m_database.enableLogging(true); }
