#pragma once

#include <QDateTime>
#include <QObject>
#include <QUuid>

namespace data::storage {

// Dates and format version of a stored record.
class MetaData {
 public:
  // Both dates start as the current local time; the version as -1 (not set),
  // until a reader or the project factory sets it.
  MetaData();

  QDateTime creationDate() const { return orConstructionTime(m_creationDate); }
  QDateTime modificationDate() const { return orConstructionTime(m_modificationDate); }
  // A valid date-time is stored as the same instant in UTC; an invalid one is
  // replaced by the current UTC time.
  void setCreationDate(const QDateTime& date);
  void setModificationDate(const QDateTime& date);

  // An application::ProjectVersion number.
  int getVersion() const { return m_version; }
  void setVersion(int version) { m_version = version; }

  void assign(const MetaData& other) { *this = other; }

 private:
  // Finding the local time zone costs a file system look-up each time, and
  // readers replace both dates at once, so the local time of construction is
  // only made when it is asked for.
  QDateTime orConstructionTime(const QDateTime& date) const;

  qint64 m_constructedMs;       // when the object was made, since the epoch
  QDateTime m_creationDate;      // invalid until set
  QDateTime m_modificationDate;  // invalid until set
  int m_version = -1;
};

// Base of every stored record: an identifier, its metadata and one change
// signal. Records are plain data holders: they validate and persist nothing.
// They hold no lock; one record must not be used by two threads at once.
// Records are copied with `assign`, never by a copy constructor.
class StorageObject : public QObject {
  Q_OBJECT

 public:
  explicit StorageObject(QObject* parent = nullptr);
  ~StorageObject() override;

  QUuid getId() const { return m_id; }
  void setId(const QUuid& id) { change(m_id, id); }

  // The record's own setters do not touch the dates: whoever changes a record
  // and wants the modification date to follow sets it.
  MetaData& metaData() { return m_metaData; }
  const MetaData& metaData() const { return m_metaData; }

  // A record with the null id is not valid.
  bool isValid() const { return !m_id.isNull(); }

  // Copies the id and the metadata; emits nothing.
  void assign(const StorageObject& other);

 signals:
  // Emitted synchronously, on the changing thread, once per call that changed
  // the record's content.
  void objectChanged();

 protected:
  // Stores `value` and signals, unless it equals what is held. Numbers compare
  // with ==, so a NaN always counts as a change.
  template <typename V>
  void change(V& field, const V& value) {
    if (field == value) return;
    field = value;
    emit objectChanged();
  }

 private:
  QUuid m_id;
  MetaData m_metaData;
};

}  // namespace data::storage
