#include "domain/storage/StorageObject.h"

namespace data::storage {
namespace {

QDateTime inUtc(const QDateTime& date) {
  return date.isValid() ? date.toUTC() : QDateTime::currentDateTimeUtc();
}

}  // namespace

MetaData::MetaData() : m_constructedMs(QDateTime::currentMSecsSinceEpoch()) {}

QDateTime MetaData::orConstructionTime(const QDateTime& date) const {
  return date.isValid() ? date : QDateTime::fromMSecsSinceEpoch(m_constructedMs, Qt::LocalTime);
}

void MetaData::setCreationDate(const QDateTime& date) { m_creationDate = inUtc(date); }

void MetaData::setModificationDate(const QDateTime& date) { m_modificationDate = inUtc(date); }

StorageObject::StorageObject(QObject* parent) : QObject(parent) {}

StorageObject::~StorageObject() = default;

void StorageObject::assign(const StorageObject& other) {
  m_id = other.m_id;
  m_metaData.assign(other.m_metaData);
}

}  // namespace data::storage
