#pragma once

#include <QString>
#include <QUuid>
#include <QVector>

#include "domain/storage/StorageObject.h"

namespace data::storage {

// A project record: its texts, the ids of its layer and boundary records, and
// the group records it is filed under (a null id: not filed under that kind).
class Project : public StorageObject {
  Q_OBJECT

 public:
  explicit Project(QObject* parent = nullptr);
  ~Project() override;

  QString getName() const { return m_name; }
  void setName(const QString& name) { change(m_name, name); }
  QString getDescription() const { return m_description; }
  void setDescription(const QString& description) { change(m_description, description); }
  double getFieldSize() const { return m_fieldSize; }
  void setFieldSize(double fieldSize) { change(m_fieldSize, fieldSize); }
  int getNumberOfAnnotations() const { return m_numberOfAnnotations; }
  void setNumberOfAnnotations(int count) { change(m_numberOfAnnotations, count); }

  QUuid getClient() const { return m_client; }
  void setClient(const QUuid& id) { change(m_client, id); }
  QUuid getCompany() const { return m_company; }
  void setCompany(const QUuid& id) { change(m_company, id); }
  QUuid getCropType() const { return m_cropType; }
  void setCropType(const QUuid& id) { change(m_cropType, id); }
  QUuid getCropVariety() const { return m_cropVariety; }
  void setCropVariety(const QUuid& id) { change(m_cropVariety, id); }
  QUuid getFarm() const { return m_farm; }
  void setFarm(const QUuid& id) { change(m_farm, id); }

  // In the order added; an id may appear more than once.
  const QVector<QUuid>& layers() const { return m_layers; }
  // Appends even an id already listed, and always signals.
  void addLayer(const QUuid& id);
  // Removes every entry of `id` and signals once, when there was one.
  void removeLayer(const QUuid& id);
  // Never signals.
  void clearLayers() { m_layers.clear(); }

  const QVector<QUuid>& boundaries() const { return m_boundaries; }
  void addBoundary(const QUuid& id);
  void removeBoundary(const QUuid& id);
  void clearBoundaries() { m_boundaries.clear(); }

  void assign(const Project& other);

 private:
  void append(QVector<QUuid>& ids, const QUuid& id);
  void removeAll(QVector<QUuid>& ids, const QUuid& id);

  QString m_name;
  QString m_description;
  QVector<QUuid> m_layers;
  QVector<QUuid> m_boundaries;
  double m_fieldSize = 0.0;
  int m_numberOfAnnotations = 0;
  QUuid m_client;
  QUuid m_company;
  QUuid m_cropType;
  QUuid m_cropVariety;
  QUuid m_farm;
};

}  // namespace data::storage
