#pragma once

// The legacy document database of a record folder: opened, read, queried and
// written through SQLite by the module itself (no database library is
// loaded). Documents are JSON texts by id; writes run in a transaction each.
//
// Failures are reported by the results (false, an empty text, a status, no
// rows) and one log line, which starts with "Couchbase: "; nothing throws.
// One object must not be used by two threads at once.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace couchbase::detail {
class LegacyDatabase;
struct StoredDocument;
}  // namespace couchbase::detail

class CouchBaseLite {
 public:
  // One value of a query row.
  struct CouchBaseLiteVariantData {
    static constexpr std::int32_t kNull = 0;
    static constexpr std::int32_t kInteger = 1;
    static constexpr std::int32_t kReal = 2;
    static constexpr std::int32_t kText = 3;
    static constexpr std::int32_t kList = 4;

    std::int32_t type = kNull;
    std::int64_t integer = 0;  // type kInteger (booleans are 0 and 1)
    double real = 0.0;         // type kReal
    std::string text;          // type kText, UTF-8
    std::vector<std::string> list;  // type kList
  };
  using Rows = std::vector<std::vector<CouchBaseLiteVariantData>>;

  // Query statuses.
  static constexpr int kQuerySucceeded = 0;
  static constexpr int kNoDatabase = 1;
  static constexpr int kQueryNotCompiled = 2;
  static constexpr int kQueryNotRun = 3;
  static constexpr int kListElementLeftOut = 5;  // rows still returned
  static constexpr int kColumnLeftOut = 6;       // rows still returned, without that column
  static constexpr int kEnumerationFailed = 7;   // no rows

  CouchBaseLite();
  // Closes an open database as closeDB does.
  virtual ~CouchBaseLite();

  CouchBaseLite(const CouchBaseLite&) = delete;
  CouchBaseLite& operator=(const CouchBaseLite&) = delete;

  // Opens the database whose files lie in the folder `path` (main file
  // "db.sqlite3"). A missing, damaged or foreign file is not opened, never
  // created and left as it is.
  bool openDB(const std::string& path);
  // True when closed cleanly or when nothing was open.
  bool closeDB();
  bool isDBOpened() const;

  bool createDocument(const std::string& id, const std::string& json);
  // False, writing nothing, for an id that does not exist.
  bool updateDocument(const std::string& id, const std::string& json);
  // The current body as JSON; empty on any failure.
  std::string getDocumentContent(const std::string& id) const;
  // Makes the current revision a deleted one that keeps its body. False when
  // no database is open or the document is not there.
  bool markDocumentAsDeleted(const std::string& id);
  // True when the document is deleted or cannot be found.
  bool checkDocumentDeleted(const std::string& id) const;

  // Runs a JSON query and appends its rows; the status is one of the above.
  int runQuery(const std::string& query, Rows& rows) const;
  Rows runQuery(const std::string& query) const;

  // Routes the database's log (SQLite's included) into the application log
  // at the application's level; false stops it. Process-wide: the last call
  // wins.
  void enableLogging(bool enable);

 private:
  std::unique_ptr<couchbase::detail::StoredDocument> getDocument(const std::string& id) const;
  std::string bodyAsJson(const couchbase::detail::StoredDocument* document) const;
  bool beginTransaction();
  bool endTransaction(bool commit);

  std::unique_ptr<couchbase::detail::LegacyDatabase> m_db;
};
