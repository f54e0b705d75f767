#include "domain/storage/Boundary.h"

namespace data::storage {

Boundary::Boundary(QObject* parent) : StorageObject(parent) {}

Boundary::Boundary(const QUuid& id, const QString& name, const QString& fileName, QObject* parent)
    : StorageObject(parent), m_name(name), m_fileName(fileName) {
  setId(id);  // nothing can be connected yet, so this signals no one
}

Boundary::~Boundary() = default;

void Boundary::assign(const Boundary& other) {
  StorageObject::assign(other);
  m_name = other.m_name;
  m_fileName = other.m_fileName;
}

}  // namespace data::storage
