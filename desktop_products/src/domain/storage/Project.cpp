/*
 * Keeps a project's lists of layer and boundary ids and copies whole projects; the public add and
 * remove methods share two helpers that take the list to change.
 */
#include "domain/storage/Project.h"

namespace data::storage {

Project::Project(QObject* parent) : StorageObject(parent) {}

Project::~Project() = default;

void Project::addLayer(const QUuid& id) { append(m_layers, id); }
void Project::removeLayer(const QUuid& id) { removeAll(m_layers, id); }
void Project::addBoundary(const QUuid& id) { append(m_boundaries, id); }
void Project::removeBoundary(const QUuid& id) { removeAll(m_boundaries, id); }

void Project::append(QVector<QUuid>& ids, const QUuid& id) {
  ids.append(id);
  emit objectChanged();
}

// QVector::removeAll returns how many entries went: taking a from {a, b, a} gives 2 and one
// signal, while an id not listed gives 0 and none.
void Project::removeAll(QVector<QUuid>& ids, const QUuid& id) {
  if (ids.removeAll(id) > 0) emit objectChanged();
}

void Project::assign(const Project& other) {
  StorageObject::assign(other);
  m_name = other.m_name;
  m_description = other.m_description;
  m_layers = other.m_layers;
  m_boundaries = other.m_boundaries;
  m_fieldSize = other.m_fieldSize;
  m_numberOfAnnotations = other.m_numberOfAnnotations;
  m_client = other.m_client;
  m_company = other.m_company;
  m_cropType = other.m_cropType;
  m_cropVariety = other.m_cropVariety;
  m_farm = other.m_farm;
}

}  // namespace data::storage
