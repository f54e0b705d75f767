#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "infrastructure/json_storage/BackupService.h"
#include "infrastructure/json_storage/BufferEncryptor.h"
#include "infrastructure/json_storage/detail/CoalescingWriter.h"
#include "infrastructure/json_storage/detail/ParallelFor.h"
#include "infrastructure/json_storage/detail/WriteErrorLog.h"

namespace json_storage {

// What is common to the repositories of every record type: the record file,
// the cache of its element texts, loading, the background writer and the
// backup.
//
// The record file is one JSON array, each element an object with one member
// that maps the record's id text to the encoded text of the record's indented
// JSON. It is read once, on first use, and written whole, in the background,
// after changes, always through a temporary file and a rename. The element
// texts of records that are not saved again are written back as they were
// read, so they keep members this version does not know and the version
// number they were stored with. A file that cannot be read is never written
// over: it is restored from a backup that parses, or else moved aside (with
// its unusable backup) and the type starts afresh without records; where it
// cannot be moved, the type refuses changes until the store is opened again.
//
// Thread safety: every public operation may be called from any thread. One
// mutex guards the caches and the load state; it is not held while the file
// is written.
class JsonRepositoryBase {
 public:
  JsonRepositoryBase(const JsonRepositoryBase&) = delete;
  JsonRepositoryBase& operator=(const JsonRepositoryBase&) = delete;

  QString filePath() const { return m_path; }

 protected:
  // Ensures the file exists (an empty one is created) and removes temporaries
  // left by an interrupted write; the file is not read yet.
  JsonRepositoryBase(const QString& folder, const QString& fileName, const BufferEncryptor* encoder,
                     detail::WriteErrorLog* errors);
  // Derived destructors call `finishWrites` first: the last write must end
  // while the whole object is still alive.
  virtual ~JsonRepositoryBase();

  // Reads the file into the caches unless that was done. False while the
  // file cannot be read. Called with m_mutex held.
  bool ensureLoaded();

  // The element text of a record's JSON: indented, then encoded.
  QByteArray elementText(const QJsonObject& record) const;

  // One element of the record file, decoded.
  struct Element {
    QString member;      // the name of its one member; the id is read from the record
    QByteArray text;     // the member's value, as stored
    QJsonObject record;  // the decoded record JSON; empty when it did not decode
    bool hasMember = false;
  };

  // Makes the records of the decoded elements and puts them into the typed
  // cache, a later element replacing an earlier one of the same id. Returns
  // the id of each element's record (the null id where none was made).
  // Called with m_mutex held.
  virtual std::vector<QUuid> cacheRecords(const std::vector<Element>& elements) = 0;

  // With m_mutex held, before a change: loads the file if needed; false,
  // logged, when it cannot be read, so the change must not be made.
  bool acceptsChanges(const char* operation);
  // After a change to the caches (m_mutex released): starts a write. False
  // when the last write failed, so the change may not reach the disk.
  bool changed();

  void finishWrites() { m_writer.finish(); }

  mutable std::mutex m_mutex;
  QHash<QUuid, QByteArray> m_elements;  // element texts, as read or as saved

 private:
  enum class State { UNLOADED, LOADED, REFUSING };  // REFUSING: unreadable and not moved aside

  // The records of the file, restored from the backup when needed; no
  // records (the file set aside) or nothing while the file cannot be read.
  std::optional<QJsonArray> readRecords();
  Element decodeElement(const QJsonValue& value) const;
  // False when the file could not be moved and must not be written over.
  bool setAside();
  bool writePass();
  void recordError(const QString& message);

  const QString m_path;
  const BufferEncryptor* m_encoder;
  detail::WriteErrorLog* m_errors;
  State m_state = State::UNLOADED;
  std::atomic<bool> m_lastWriteFailed{false};
  std::unique_ptr<BackupService> m_backup;
  detail::CoalescingWriter m_writer;
};

// How one record type is named on disk and converted.
template <typename T>
struct RecordFormat {
  const char* fileName;
  QJsonObject (*toJson)(const T&);
  std::shared_ptr<T> (*fromJson)(const QJsonObject&);
};

// The records of one type, served from memory.
//
// `load` and `loadAll` hand out the cached objects themselves, shared with
// every other caller; `save` puts a new copy into the cache, so objects handed
// out earlier stay valid and unchanged. A caller that changes a loaded object
// without saving it changes memory only, and guards it itself.
template <typename T>
class JsonRepository : public JsonRepositoryBase {
 public:
  JsonRepository(const QString& folder, const RecordFormat<T>& format,
                 const BufferEncryptor* encoder, detail::WriteErrorLog* errors)
      : JsonRepositoryBase(folder, format.fileName, encoder, errors), m_format(format) {}
  ~JsonRepository() override { finishWrites(); }

  // The cached record, or an empty pointer.
  std::shared_ptr<T> load(const QUuid& id) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return ensureLoaded() ? m_records.value(id) : nullptr;
  }

  // Every cached record, in no defined order.
  std::vector<std::shared_ptr<T>> loadAll() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::shared_ptr<T>> records;
    if (!ensureLoaded()) return records;
    records.reserve(static_cast<std::size_t>(m_records.size()));
    for (const std::shared_ptr<T>& record : m_records) records.push_back(record);
    return records;
  }

  // Stores a copy and starts a write; never waits for the disk. False when
  // the file could not be read (nothing is stored) or the last write failed
  // (the copy is kept and written by the next write that succeeds).
  bool save(const T& record) {
    auto copy = std::make_shared<T>();
    copy->assign(record);
    QByteArray text = elementText(m_format.toJson(record));
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (!acceptsChanges("save")) return false;
      m_records.insert(copy->getId(), copy);
      m_elements.insert(copy->getId(), std::move(text));
    }
    return changed();
  }

  // False when the id was not stored, the file could not be read, or the last
  // write failed.
  bool remove(const QUuid& id) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (!acceptsChanges("remove")) return false;
      if (m_records.remove(id) == 0) return false;
      m_elements.remove(id);
    }
    return changed();
  }

 private:
  std::vector<QUuid> cacheRecords(const std::vector<Element>& elements) override {
    // Making the records is most of the work of a first load; it needs no lock.
    std::vector<std::shared_ptr<T>> records(elements.size());
    detail::parallelFor(elements.size(), [&](std::size_t begin, std::size_t end) {
      for (std::size_t i = begin; i < end; ++i) {
        if (!elements[i].record.isEmpty()) records[i] = m_format.fromJson(elements[i].record);
      }
    });
    std::vector<QUuid> ids(elements.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (!records[i]) continue;
      ids[i] = records[i]->getId();
      m_records.insert(ids[i], std::move(records[i]));
    }
    return ids;
  }

  const RecordFormat<T> m_format;
  QHash<QUuid, std::shared_ptr<T>> m_records;
};

}  // namespace json_storage
