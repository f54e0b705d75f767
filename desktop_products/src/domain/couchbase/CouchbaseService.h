#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <string>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/couchbase/CouchBaseLite.h"

// A document and how reading it went.
struct DocumentLoadResult {
  static constexpr std::int32_t kLoaded = 0;
  static constexpr std::int32_t kDatabaseNotOpened = 1;
  static constexpr std::int32_t kNoDatabaseFile = 2;
  static constexpr std::int32_t kNotFound = 3;
  static constexpr std::int32_t kEmptyBody = 5;

  std::string json;  // the body; empty unless loaded
  std::int32_t status = kLoaded;
};

// The legacy document database of one folder, opened on demand: documents
// saved, loaded, deleted, listed and tested by id. A folder without its
// database file ("db.sqlite3") is never given one. Its lines start with
// "Couchbase: ". Not safe for use by two threads at once; it needs no event
// loop.
class CouchbaseService : public QObject {
  Q_OBJECT

 public:
  explicit CouchbaseService(const QString& folder, QObject* parent = nullptr);
  ~CouchbaseService() override;

  // Opens the database unless it is open; false when it cannot.
  bool openDb();
  // Closes the database and forgets the folder.
  void closeDB();

  // Updates the document of `id` when it exists, else creates it.
  bool saveDocument(const std::string& id, const QJsonObject& object);
  DocumentLoadResult loadDocumentFromDb(const QString& id);
  // Marks the live document of `id` deleted; its body stays in the deleted
  // revision. False when there is none.
  bool deleteDocument(const QString& id);
  // One row per document whose "layerType" is the type's number; the first
  // value of a row is the document id.
  CouchBaseLite::Rows listDocumentIds(application::ItemType type);
  // True when exactly one live document has that id. Never opens the database.
  bool checkDocumentExists(const QString& id) const;

  // Routes the database's log into the application log.
  void enableCouchbaseLiteLogging();

  QString dbFolder() const { return m_folder; }
  // The file name alone: "db.sqlite3".
  QString dbFile() const;

 private:
  QString m_folder;
  QString m_filePath;
  CouchBaseLite m_database;
};
