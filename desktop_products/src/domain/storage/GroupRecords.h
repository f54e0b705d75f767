#pragma once

// The five kinds of group record a project can be filed under. Each holds a
// name only; each is its own class, with its own meta-object, so that the
// store and the services keep them apart.

#include <QString>

#include "domain/storage/StorageObject.h"

namespace data::storage {

// The name the group records share. It adds no meta-object of its own: the
// records' meta-objects derive from StorageObject's directly.
class NamedStorageObject : public StorageObject {
 public:
  QString getName() const { return m_name; }
  void setName(const QString& name) { change(m_name, name); }

 protected:
  explicit NamedStorageObject(QObject* parent) : StorageObject(parent) {}
  void assignNamed(const NamedStorageObject& other) {
    StorageObject::assign(other);
    m_name = other.m_name;
  }

 private:
  QString m_name;
};

class Client : public NamedStorageObject {
  Q_OBJECT
 public:
  explicit Client(QObject* parent = nullptr);
  ~Client() override;
  void assign(const Client& other) { assignNamed(other); }
};

class Company : public NamedStorageObject {
  Q_OBJECT
 public:
  explicit Company(QObject* parent = nullptr);
  ~Company() override;
  void assign(const Company& other) { assignNamed(other); }
};

class CropType : public NamedStorageObject {
  Q_OBJECT
 public:
  explicit CropType(QObject* parent = nullptr);
  ~CropType() override;
  void assign(const CropType& other) { assignNamed(other); }
};

class CropVariety : public NamedStorageObject {
  Q_OBJECT
 public:
  explicit CropVariety(QObject* parent = nullptr);
  ~CropVariety() override;
  void assign(const CropVariety& other) { assignNamed(other); }
};

class Farm : public NamedStorageObject {
  Q_OBJECT
 public:
  explicit Farm(QObject* parent = nullptr);
  ~Farm() override;
  void assign(const Farm& other) { assignNamed(other); }
};

}  // namespace data::storage
