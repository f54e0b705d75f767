#pragma once

// The legacy document database of one record folder, read and written
// through SQLite: "db.sqlite3" (with its "-wal" and "-shm" when in WAL mode),
// whose table kv_default(key, sequence, flags, version, body[, extra]) holds
// one row per document. Databases of user_version 201, 301 and 302 keep each
// document's revision tree in body; from 400 on, body holds the current
// revision's Fleece and extra the tree, except in rows whose extra is NULL
// and whose body is still a tree. Deleted documents may also lie in
// kv_del_default. kv_info holds the shared keys, kvmeta the last sequence.
//
// Every statement binds its values; no SQL is made from outside text. An
// object must not be used by two threads at once.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "domain/couchbase/detail/DocumentQuery.h"
#include "domain/couchbase/detail/Fleece.h"

namespace couchbase::detail {

class LegacyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct StoredDocument {
  // Low bits of the row's flags.
  static constexpr std::uint32_t kDeleted = 0x01;
  static constexpr std::uint32_t kConflicted = 0x02;
  static constexpr std::uint32_t kAttachments = 0x04;

  std::string id;
  std::int64_t sequence = 0;
  std::uint32_t flags = 0;
  std::string version;
  std::string body;
  std::optional<std::string> extra;
  bool inDeletedTable = false;
};

struct CurrentRevision {
  std::string id;
  std::uint8_t flags = 0;            // Revision flags
  std::optional<std::string> body;   // its Fleece, when it has one
};

class LegacyDatabase {
 public:
  // Opens folder + "/db.sqlite3" for reading and writing, never creating it,
  // and checks that it is a legacy document database. Throws LegacyError.
  explicit LegacyDatabase(const std::string& folder);
  ~LegacyDatabase();

  LegacyDatabase(const LegacyDatabase&) = delete;
  LegacyDatabase& operator=(const LegacyDatabase&) = delete;

  // Throws LegacyError when SQLite reports a failure; closed in any case.
  void close();

  // The document of `id`, also a deleted one. Throws LegacyError.
  std::optional<StoredDocument> find(const std::string& id) const;
  // Its current revision. Throws LegacyError when the row's body is damaged.
  CurrentRevision current(const StoredDocument& document) const;
  const SharedKeys& sharedKeys() const;

  // One transaction at a time. Each throws LegacyError.
  void begin();
  void commit();
  void rollback();
  // Inside a transaction: a new document of one revision, and a new current
  // revision of an existing one (history is not kept). Throw LegacyError,
  // also when the database refuses the write.
  void create(const std::string& id, const std::string& fleece);
  void update(const StoredDocument& document, const std::string& fleece, bool deleted);

  // The documents that match a query, in sequence order.
  class Cursor {
   public:
    ~Cursor();
    Cursor(Cursor&&) noexcept;
    // Moves to the next match; false at the end. Throws LegacyError.
    bool next();
    const std::string& id() const;
    // The value of a column of the current match; none for a property the
    // document lacks. Throws FleeceError or LegacyError for a damaged body.
    // Valid until the next call of next().
    std::optional<FleeceValue> column(const std::string& name);

   private:
    friend class LegacyDatabase;
    struct State;
    explicit Cursor(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
  };
  // Throws LegacyError when the query cannot run.
  Cursor select(const DocumentQuery& query) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace couchbase::detail
