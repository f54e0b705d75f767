#pragma once

#include <QString>
#include <QUuid>

#include "domain/storage/StorageObject.h"

namespace data::storage {

// A field boundary record; its geometry lives in a file of the data folder.
class Boundary : public StorageObject {
  Q_OBJECT

 public:
  explicit Boundary(QObject* parent = nullptr);
  Boundary(const QUuid& id, const QString& name, const QString& fileName, QObject* parent = nullptr);
  ~Boundary() override;

  QString getName() const { return m_name; }
  void setName(const QString& name) { change(m_name, name); }
  QString getFileName() const { return m_fileName; }
  void setFileName(const QString& fileName) { change(m_fileName, fileName); }

  void assign(const Boundary& other);

 private:
  QString m_name;
  QString m_fileName;
};

}  // namespace data::storage
