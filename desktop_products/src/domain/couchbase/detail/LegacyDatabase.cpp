/*
 * Opens a SQLite document database, works out its row layout, and reads, queries and writes its
 * documents. The constructor checks the schema and keeps the result in Impl, whose flags then
 * shape the SQL. Reads turn a row into a StoredDocument, from which current() takes the revision
 * id and Fleece; writes go the other way, from Fleece through a one-record revision tree to a row.
 * create() and update() take their sequence from lastSequence() and store it back, so they belong
 * between begin() and commit(). A Cursor filters rows in C++ unless the query is by id.
 */
#include "domain/couchbase/detail/LegacyDatabase.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <sqlite3.h>

#include <set>

#include "domain/couchbase/detail/LibraryLog.h"
#include "domain/couchbase/detail/RevisionTree.h"

namespace couchbase::detail {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// The columns every row is read with; the last is NULL where there is no extra.
constexpr const char* kColumnsV2 = "key, sequence, flags, version, body, NULL";
// Both lists give six columns in the same order, so readRow() can use fixed indexes for either
// layout.
constexpr const char* kColumnsV3 = "key, sequence, flags, version, body, extra";

// The returned Statement finalizes itself, also when an exception passes through. That matters for
// close(), because sqlite3_close() refuses a connection with open statements.
Statement prepare(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    throw LegacyError(sqlite3_errmsg(db));
  }
  return Statement(statement, sqlite3_finalize);
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, so callers may pass temporaries, as tableExists()
// and select() do.
void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// An empty string is bound as a zero-length blob, not as NULL, because data() of a std::string is
// never null.
void bindBlob(sqlite3_stmt* statement, int index, const std::string& bytes) {
  sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
}

// The blob is asked for before its size, the order SQLite recommends, since a conversion may
// change the size. SQLite returns a null pointer for NULL and for a zero-length blob, so both
// become an empty string; readRow() must test for NULL itself where the difference counts.
std::string bytesOf(sqlite3_stmt* statement, int column) {
  const void* data = sqlite3_column_blob(statement, column);
  const int size = sqlite3_column_bytes(statement, column);
  return data ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size))
              : std::string();
}

// Steps a statement that returns no rows.
void run(sqlite3* db, sqlite3_stmt* statement) {
  if (sqlite3_step(statement) != SQLITE_DONE) throw LegacyError(sqlite3_errmsg(db));
}

void execute(sqlite3* db, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    // The text is copied before sqlite3_free(), as the throw would otherwise leak the message or
    // use freed memory.
    const std::string text = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    throw LegacyError(text);
  }
}

// Expects the column order of kColumnsV2 and kColumnsV3. Only the low 16 bits of flags are kept.
StoredDocument readRow(sqlite3_stmt* statement, bool inDeletedTable) {
  StoredDocument document;
  document.id = bytesOf(statement, 0);
  document.sequence = sqlite3_column_int64(statement, 1);
  document.flags = static_cast<std::uint32_t>(sqlite3_column_int64(statement, 2)) & 0xFFFFU;
  document.version = bytesOf(statement, 3);
  document.body = bytesOf(statement, 4);
  // A NULL extra stays unset rather than empty, because current() decides by it whether body is
  // Fleece or may be a tree.
  if (sqlite3_column_type(statement, 5) != SQLITE_NULL) document.extra = bytesOf(statement, 5);
  document.inDeletedTable = inDeletedTable;
  return document;
}

// "7-..." is generation 7; anything else counts as 0.
std::uint64_t generationOf(const std::string& revisionId) {
  std::uint64_t generation = 0;
  for (const char c : revisionId) {
    if (c == '-') return generation;
    // The limit is tested before the multiplication, so the value stays far below the range of 64
    // bits. "12-ab" goes 0, 1, 12 and returns 12 at the dash; "12" has no dash and gives 0.
    if (c < '0' || c > '9' || generation > 1000000000) return 0;
    generation = generation * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return 0;
}

// The id depends only on its inputs: the generation, a dash and the 40 hex digits of the SHA-1
// over parent id and Fleece. The same change to the same parent therefore gives the same id.
std::string revisionId(std::uint64_t generation, const std::string& parent,
                       const std::string& fleece) {
  const QByteArray digest = QCryptographicHash::hash(
      QByteArray::fromStdString(parent + fleece), QCryptographicHash::Sha1);
  return std::to_string(generation) + "-" + digest.toHex().toStdString();
}

// Types are never converted: the number 4 does not equal the text "4", nor true the number 1. A
// wanted value that is neither text nor boolean is compared as a double.
bool sameValue(const FleeceValue& value, const QJsonValue& wanted) {
  using Type = FleeceValue::Type;
  if (wanted.isString()) {
    return value.type() == Type::STRING && value.asString() == wanted.toString().toStdString();
  }
  if (wanted.isBool()) return value.type() == Type::BOOLEAN && value.asBool() == wanted.toBool();
  return value.type() == Type::NUMBER && value.asDouble() == wanted.toDouble();
}

}  // namespace

// The connection and what checkSchema() learned about it. db is null after close(), and hasExtra
// decides both which columns are read and where a write puts the revision tree.
struct LegacyDatabase::Impl {
  sqlite3* db = nullptr;
  bool hasExtra = false;
  bool hasDeletedTable = false;
  bool hasMeta = false;
  SharedKeys sharedKeys;

  const char* columns() const { return hasExtra ? kColumnsV3 : kColumnsV2; }

  bool tableExists(const char* name) const {
    const Statement statement =
        prepare(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
    bindText(statement.get(), 1, name);
    return sqlite3_step(statement.get()) == SQLITE_ROW;
  }

  std::set<std::string> columnsOf(const char* table) const {
    const Statement statement = prepare(db, std::string("PRAGMA table_info(") + table + ")");
    std::set<std::string> names;
    while (sqlite3_step(statement.get()) == SQLITE_ROW) names.insert(bytesOf(statement.get(), 1));
    return names;
  }

  // Fills hasExtra, hasDeletedTable and hasMeta, on which the other methods rely, so it runs
  // before any of them.
  void checkSchema() {
    // A truncated or damaged file may still open: this reads every page.
    const Statement check = prepare(db, "PRAGMA quick_check(1)");
    if (sqlite3_step(check.get()) != SQLITE_ROW) throw LegacyError(sqlite3_errmsg(db));
    const std::string verdict = bytesOf(check.get(), 0);
    if (verdict != "ok") throw LegacyError("damaged database: " + verdict);

    const Statement version = prepare(db, "PRAGMA user_version");
    if (sqlite3_step(version.get()) != SQLITE_ROW) throw LegacyError(sqlite3_errmsg(db));
    // A database that never set user_version reads as 0 and is refused, which also covers an empty
    // file. Values such as 303 or 399 are refused too, since their layout is not known here.
    const int userVersion = sqlite3_column_int(version.get(), 0);
    if (userVersion == 201 || userVersion == 301 || userVersion == 302) {
      hasExtra = false;
    } else if (userVersion >= 400) {
      hasExtra = true;
    } else {
      throw LegacyError("not a document database (user_version " + std::to_string(userVersion) + ")");
    }
    const std::set<std::string> present = columnsOf("kv_default");
    for (const char* name : {"key", "sequence", "flags", "version", "body"}) {
      if (!present.count(name)) throw LegacyError(std::string("document table lacks column ") + name);
    }
    if (hasExtra && !present.count("extra")) throw LegacyError("document table lacks column extra");
    hasDeletedTable = tableExists("kv_del_default");
    hasMeta = tableExists("kvmeta");
  }

  // A missing table or row is no error and leaves sharedKeys as it was constructed.
  void readSharedKeysOfDatabase() {
    if (!tableExists("kv_info")) return;
    const Statement statement = prepare(db, "SELECT body FROM kv_info WHERE key = 'SharedKeys'");
    if (sqlite3_step(statement.get()) != SQLITE_ROW) return;
    try {
      sharedKeys = readSharedKeys(bytesOf(statement.get(), 0));
    } catch (const FleeceError& error) {
      // Documents that use no shared key can still be read.
      libraryLog(LogDomain::DATABASE, LibraryLevel::WARNING,
                 std::string("shared keys are damaged: ") + error.what());
    }
  }

  // `table` must be a constant, since it becomes part of the SQL. `deleted` only records which
  // table was searched, and update() later uses it to write to the same one.
  std::optional<StoredDocument> findIn(const char* table, const std::string& id, bool deleted) const {
    const Statement statement =
        prepare(db, std::string("SELECT ") + columns() + " FROM " + table + " WHERE key = ?1");
    bindText(statement.get(), 1, id);
    const int step = sqlite3_step(statement.get());
    if (step == SQLITE_ROW) return readRow(statement.get(), deleted);
    if (step != SQLITE_DONE) throw LegacyError(sqlite3_errmsg(db));
    return std::nullopt;
  }

  // Takes the highest of the stored counter and the sequences really in use, so that a counter
  // that lags behind cannot lead to a number being given twice. With lastSeq 7 and a row at 9 the
  // result is 9, and the next write gets 10.
  std::int64_t lastSequence() const {
    std::int64_t last = 0;
    if (hasMeta) {
      const Statement meta = prepare(db, "SELECT lastSeq FROM kvmeta WHERE name = 'default'");
      if (sqlite3_step(meta.get()) == SQLITE_ROW) last = sqlite3_column_int64(meta.get(), 0);
    }
    for (const char* table : {"kv_default", "kv_del_default"}) {
      if (std::string(table) == "kv_del_default" && !hasDeletedTable) continue;
      const Statement highest = prepare(db, std::string("SELECT MAX(sequence) FROM ") + table);
      if (sqlite3_step(highest.get()) == SQLITE_ROW) {
        // MAX over an empty table still returns one row, holding NULL, which reads as 0 and
        // changes nothing.
        last = std::max(last, static_cast<std::int64_t>(sqlite3_column_int64(highest.get(), 0)));
      }
    }
    return last;
  }

  // Without kvmeta there is nothing to store, and lastSequence() then relies on the tables alone.
  void setLastSequence(std::int64_t sequence) {
    if (!hasMeta) return;
    const Statement update = prepare(db, "UPDATE kvmeta SET lastSeq = ?1 WHERE name = 'default'");
    sqlite3_bind_int64(update.get(), 1, sequence);
    run(db, update.get());
    // SQLite counts the rows an UPDATE matched, even if the value stayed the same, so 0 means that
    // the 'default' row does not exist yet.
    if (sqlite3_changes(db) == 0) {
      const Statement insert = prepare(db, "INSERT INTO kvmeta (name, lastSeq) VALUES ('default', ?1)");
      sqlite3_bind_int64(insert.get(), 1, sequence);
      run(db, insert.get());
    }
  }

  // The row's body and extra for one current revision.
  std::pair<std::string, std::string> bodyAndTree(const Revision& revision,
                                                  const std::string& fleece) const {
    Revision stored = revision;
    if (hasExtra) {
      // The current Fleece lives in body; the tree needs no copy of it.
      stored.flags &= static_cast<std::uint8_t>(~Revision::kHasBody);
      stored.body.clear();
      return {fleece, writeRevisionTree({stored})};
    }
    // In the older layout the tree carries the Fleece itself. The second string is a placeholder
    // that the callers do not bind.
    return {writeRevisionTree({stored}), std::string()};
  }
};

LegacyDatabase::LegacyDatabase(const std::string& folder) : m_impl(std::make_unique<Impl>()) {
  // Must come before sqlite3_open_v2(), as SQLite accepts a log function only before it is
  // initialized.
  forwardSqliteLog();
  const std::string path = folder + "/db.sqlite3";
  // Never SQLITE_OPEN_CREATE: a folder without a database stays without one.
  const int opened = sqlite3_open_v2(path.c_str(), &m_impl->db, SQLITE_OPEN_READWRITE, nullptr);
  try {
    if (opened != SQLITE_OK) {
      // SQLite usually hands out a connection even when opening fails, and it holds the more exact
      // message. Only without one is the text taken from the result code.
      throw LegacyError(m_impl->db ? sqlite3_errmsg(m_impl->db) : sqlite3_errstr(opened));
    }
    sqlite3_extended_result_codes(m_impl->db, 1);
    // A lock held by another connection is waited for up to two seconds before a statement fails
    // as busy.
    sqlite3_busy_timeout(m_impl->db, 2000);
    // Reading leaves the legacy files as they are: no checkpoint when closing.
    sqlite3_db_config(m_impl->db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    m_impl->checkSchema();
    m_impl->readSharedKeysOfDatabase();
  } catch (...) {
    // The destructor does not run when a constructor throws, so the connection is closed here. The
    // statements of checkSchema() were already finalized during unwinding, which lets the plain
    // sqlite3_close() succeed.
    sqlite3_close(m_impl->db);
    m_impl->db = nullptr;
    throw;
  }
}

LegacyDatabase::~LegacyDatabase() {
  // The v2 form accepts statements that are still open and frees the connection when the last one
  // is finalized, so a leftover Cursor can still be destroyed afterwards.
  if (m_impl->db) sqlite3_close_v2(m_impl->db);
}

// Destroy every Cursor first: an open statement makes sqlite3_close() report busy, which becomes a
// LegacyError. The database can't be read or written afterwards.
void LegacyDatabase::close() {
  sqlite3* db = m_impl->db;
  // Cleared before anything can throw, so a second close() does nothing and the destructor does
  // not close the connection again.
  m_impl->db = nullptr;
  if (db && sqlite3_close(db) != SQLITE_OK) {
    const std::string message = sqlite3_errmsg(db);
    sqlite3_close_v2(db);  // released once its statements are gone
    throw LegacyError(message);
  }
}

const SharedKeys& LegacyDatabase::sharedKeys() const { return m_impl->sharedKeys; }

// The live table is searched first, so an id present in both tables gives its live row.
std::optional<StoredDocument> LegacyDatabase::find(const std::string& id) const {
  if (auto live = m_impl->findIn("kv_default", id, false)) return live;
  if (m_impl->hasDeletedTable) return m_impl->findIn("kv_del_default", id, true);
  return std::nullopt;
}

// Picks the source of the current revision from the row. With extra set, body is taken as Fleece
// and the id from version. Otherwise body is tried as a tree, whose first record is the current
// one. If that fails, a database with an extra column falls back to reading body as Fleece, while
// the older layout has no other reading and throws.
CurrentRevision LegacyDatabase::current(const StoredDocument& document) const {
  CurrentRevision current;
  // A row of a 3.x database: body is the current Fleece, extra the tree. A
  // row whose extra is NULL may still be 2.x, with the tree in body.
  const bool fleeceInBody = m_impl->hasExtra && document.extra.has_value();
  if (!fleeceInBody) {
    if (const auto tree = readRevisionTree(document.body)) {
      // front() is valid because readRevisionTree() returns no empty list.
      const Revision& first = tree->front();
      current.id = first.id;
      current.flags = first.flags;
      if (first.flags & Revision::kHasBody) current.body = first.body;
      return current;
    }
    if (!m_impl->hasExtra) throw LegacyError("the body of '" + document.id + "' is no revision tree");
  }
  current.id = document.version;
  // No tree was read, so the revision flags are rebuilt from the row: a live document with a body
  // gets 0x82, a deleted one with a body 0x83.
  current.flags = Revision::kLeaf;
  if (document.flags & StoredDocument::kDeleted) current.flags |= Revision::kDeleted;
  if (!document.body.empty()) {
    current.flags |= Revision::kHasBody;
    current.body = document.body;
  }
  return current;
}

// IMMEDIATE takes the write lock at once. No other connection can then write between
// lastSequence() and the row that uses its result.
void LegacyDatabase::begin() { execute(m_impl->db, "BEGIN IMMEDIATE"); }
void LegacyDatabase::commit() { execute(m_impl->db, "COMMIT"); }
void LegacyDatabase::rollback() { execute(m_impl->db, "ROLLBACK"); }

void LegacyDatabase::create(const std::string& id, const std::string& fleece) {
  // find() also sees deleted documents, so the id of a deleted document cannot be created anew;
  // update() is the way to change it.
  if (find(id)) throw LegacyError("document exists already");
  Revision revision;
  revision.sequence = static_cast<std::uint64_t>(m_impl->lastSequence() + 1);
  revision.id = revisionId(1, std::string(), fleece);
  revision.flags = Revision::kLeaf | Revision::kHasBody;
  revision.body = fleece;
  const auto [body, tree] = m_impl->bodyAndTree(revision, fleece);
  const Statement insert = prepare(
      m_impl->db, m_impl->hasExtra
                      ? "INSERT INTO kv_default (key, sequence, flags, version, body, extra) "
                        "VALUES (?1, ?2, 0, ?3, ?4, ?5)"
                      : "INSERT INTO kv_default (key, sequence, flags, version, body) "
                        "VALUES (?1, ?2, 0, ?3, ?4)");
  // The key is bound as text because find() looks it up as text, and in SQLite a text never equals
  // a blob. The version and the bodies are blobs.
  bindText(insert.get(), 1, id);
  sqlite3_bind_int64(insert.get(), 2, static_cast<sqlite3_int64>(revision.sequence));
  bindBlob(insert.get(), 3, revision.id);
  bindBlob(insert.get(), 4, body);
  if (m_impl->hasExtra) bindBlob(insert.get(), 5, tree);
  run(m_impl->db, insert.get());
  m_impl->setLastSequence(static_cast<std::int64_t>(revision.sequence));
}

// `document` should come from find() in the same transaction: its flags, table and current
// revision are the base of the new row. The tree is replaced by one record without a parent. The
// old id lives on only in the new one: "3-ab" leads to "4-" and the hash of "3-ab" plus the
// Fleece.
void LegacyDatabase::update(const StoredDocument& document, const std::string& fleece,
                            bool deleted) {
  const CurrentRevision current = this->current(document);
  Revision revision;
  revision.sequence = static_cast<std::uint64_t>(m_impl->lastSequence() + 1);
  revision.id = revisionId(generationOf(current.id) + 1, current.id, fleece);
  revision.flags = Revision::kLeaf | Revision::kHasBody;
  // A deleted revision still carries its Fleece, so the last contents stay readable. Its flags add
  // up to 0x93.
  if (deleted) revision.flags |= Revision::kDeleted | Revision::kKeepBody;
  revision.body = fleece;
  // Only the deleted bit changes. Row flags 0x04 become 0x05 when deleting and 0x04 again when the
  // document is written as live.
  const std::uint32_t flags = deleted ? (document.flags | StoredDocument::kDeleted)
                                      : (document.flags & ~StoredDocument::kDeleted);
  const auto [body, tree] = m_impl->bodyAndTree(revision, fleece);
  // The row is updated in place, in the table it was read from; a change of the deleted flag does
  // not move it.
  const std::string table = document.inDeletedTable ? "kv_del_default" : "kv_default";
  const Statement update = prepare(
      m_impl->db, "UPDATE " + table + " SET sequence = ?1, flags = ?2, version = ?3, body = ?4" +
                      (m_impl->hasExtra ? ", extra = ?5" : "") + " WHERE key = ?6");
  sqlite3_bind_int64(update.get(), 1, static_cast<sqlite3_int64>(revision.sequence));
  sqlite3_bind_int64(update.get(), 2, flags);
  bindBlob(update.get(), 3, revision.id);
  bindBlob(update.get(), 4, body);
  if (m_impl->hasExtra) bindBlob(update.get(), 5, tree);
  bindText(update.get(), 6, document.id);
  run(m_impl->db, update.get());
  // An UPDATE that matches no row counts as success in SQLite, so a vanished document shows only
  // in this count.
  if (sqlite3_changes(m_impl->db) != 1) throw LegacyError("document is gone");
  m_impl->setLastSequence(static_cast<std::int64_t>(revision.sequence));
}

// What a Cursor keeps between calls: the running statement, the row it stands on, and that row's
// body, parsed on first use.
struct LegacyDatabase::Cursor::State {
  State(const LegacyDatabase& database, const DocumentQuery& query, Statement statement)
      : database(database), query(query), statement(std::move(statement)) {}

  // The root of the current revision's body; none when it has no body.
  // Throws LegacyError or FleeceError.
  const std::optional<FleeceValue>& root() {
    if (!rootRead) {
      // Set before the parsing, so each row's body is parsed at most once. If parsing throws,
      // later calls for the same row return none.
      rootRead = true;
      const CurrentRevision current = database.current(row);
      if (current.body) {
        body = *current.body;
        rootValue = FleeceValue::root(body);
      }
    }
    return rootValue;
  }

  // Only the queried property is read. Damage elsewhere in the body does not hide the document
  // here, but may still surface when column() reads another property.
  bool matches() {
    if (query.property == DocumentQuery::kId) return true;  // selected by SQL
    try {
      const std::optional<FleeceValue>& document = root();
      if (!document) return false;
      const std::optional<FleeceValue> value = document->get(query.property, database.sharedKeys());
      return value && sameValue(*value, query.value);
    } catch (const std::runtime_error&) {
      // A body that cannot be read has no value that could match.
      return false;
    }
  }

  // A reference, so the database must outlive all use of the Cursor other than its destruction.
  // The query is a copy, and the caller's may go away.
  const LegacyDatabase& database;
  const DocumentQuery query;
  Statement statement;
  StoredDocument row;
  std::string body;
  bool rootRead = false;
  std::optional<FleeceValue> rootValue;
};

LegacyDatabase::Cursor::Cursor(std::unique_ptr<State> state) : m_state(std::move(state)) {}
LegacyDatabase::Cursor::Cursor(Cursor&&) noexcept = default;
LegacyDatabase::Cursor::~Cursor() = default;

// Stop calling once it returned false: a further sqlite3_step() would start the statement over.
bool LegacyDatabase::Cursor::next() {
  State& state = *m_state;
  for (;;) {
    const int step = sqlite3_step(state.statement.get());
    if (step == SQLITE_DONE) return false;
    if (step != SQLITE_ROW) throw LegacyError(sqlite3_errmsg(state.database.m_impl->db));
    state.row = readRow(state.statement.get(), false);
    // The cached root belongs to the previous row; without this reset matches() would test the old
    // document again.
    state.rootRead = false;
    state.rootValue.reset();
    if (state.row.flags & StoredDocument::kDeleted) continue;
    if (state.matches()) return true;
  }
}

const std::string& LegacyDatabase::Cursor::id() const { return m_state->row.id; }

std::optional<FleeceValue> LegacyDatabase::Cursor::column(const std::string& name) {
  const std::optional<FleeceValue>& document = m_state->root();
  if (!document) return std::nullopt;
  return document->get(name, m_state->database.sharedKeys());
}

// Only a query by id narrows the SQL. For another property every row of kv_default is read and
// tested in matches(). No row has been stepped yet, so next() must come before id() or column().
LegacyDatabase::Cursor LegacyDatabase::select(const DocumentQuery& query) const {
  std::string sql = std::string("SELECT ") + m_impl->columns() + " FROM kv_default";
  const bool byId = query.property == DocumentQuery::kId;
  // Keys are texts, so an id of another type can match nothing; WHERE 0 yields an empty result
  // instead of an error.
  if (byId) sql += query.value.isString() ? " WHERE key = ?1" : " WHERE 0";
  sql += " ORDER BY sequence";
  Statement statement = prepare(m_impl->db, sql);
  if (byId && query.value.isString()) bindText(statement.get(), 1, query.value.toString().toStdString());
  return Cursor(std::make_unique<Cursor::State>(*this, query, std::move(statement)));
}

}  // namespace couchbase::detail
