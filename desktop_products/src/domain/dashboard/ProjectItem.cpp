/*
 * Holds the data of one project card and changes it through setters that emit a signal only for a
 * real change. Their boolean result tells the caller, such as the project list model, whether it
 * has anything to announce. The group values share one map keyed by group type, and setGroup picks
 * the signal that belongs to the type.
 */
#include "domain/dashboard/ProjectItem.h"

using application::ProjectGroupType;
using application::ProjectVersion;

namespace {

// Both ends of the range count as supported. The comparison uses plain numbers because the
// dashboard casts the stored version number to the enum, so the value need not match an
// enumerator.
bool isSupported(ProjectVersion version) {
  return static_cast<int>(version) >= static_cast<int>(ProjectVersion::MINIMUM_SUPPORTED) &&
         static_cast<int>(version) <= static_cast<int>(ProjectVersion::MAXIMUM_SUPPORTED);
}

}  // namespace

// Created without a QObject parent, so the card lives until the list that takes it over releases
// it.
ProjectItem::ProjectItem(const QString& title, const QString& id, const QDateTime& dateModified,
                         const QString& description, const QString& imageSource, double fieldSize,
                         int numberOfAnnotations, bool hasUnavailableDataItems,
                         application::ProjectType projectType, ProjectVersion version)
    : QObject(nullptr),
      m_title(title),
      m_description(description),
      m_imageSource(imageSource),
      m_id(id),
      m_dateModified(dateModified),
      m_fieldSize(fieldSize),
      m_numberOfAnnotations(numberOfAnnotations),
      m_projectType(projectType),
      m_isSupportedVersion(isSupported(version)),
      m_hasUnavailableDataItems(hasUnavailableDataItems) {}

// The remaining fields keep their defaults from the class. The null id is what makes isValid
// return false.
ProjectItem::ProjectItem(QObject* parent) : QObject(parent) {}

QString ProjectItem::groupValue(ProjectGroupType type) const {
  auto it = m_groups.constFind(type);
  return it == m_groups.constEnd() ? QString() : *it;
}

bool ProjectItem::setTitle(const QString& title) {
  if (title == m_title) return false;
  m_title = title;
  emit titleChanged();
  return true;
}

bool ProjectItem::setDescription(const QString& description) {
  if (description == m_description) return false;
  m_description = description;
  emit descriptionChanged();
  return true;
}

bool ProjectItem::setDateModified(const QDateTime& dateModified) {
  if (dateModified == m_dateModified) return false;
  m_dateModified = dateModified;
  emit dateModifiedChanged();
  return true;
}

bool ProjectItem::setGroup(ProjectGroupType type, const QString& value) {
  // On a card with the farm "North", an empty text is stored and reported as a change; a second
  // empty text then equals the stored one and returns false.
  if (type == ProjectGroupType::NONE || groupValue(type) == value) return false;
  // Stored before the signal, so a listener that reads the property gets the new value.
  m_groups.insert(type, value);
  switch (type) {
    case ProjectGroupType::FARM: emit farmChanged(); break;
    case ProjectGroupType::CLIENT: emit clientChanged(); break;
    case ProjectGroupType::COMPANY: emit companyChanged(); break;
    case ProjectGroupType::CROP_TYPE: emit cropTypeChanged(); break;
    case ProjectGroupType::CROP_VARIETY: emit cropVarietyChanged(); break;
    case ProjectGroupType::NONE: break;
  }
  return true;
}

void ProjectItem::setGroups(const Groups& groups) {
  if (&groups != &m_groups) m_groups = groups;
}

ProjectDemoItem::ProjectDemoItem(const QString& title, const QString& link,
                                 const QString& description, const QString& imageSource)
    : QObject(nullptr),
      m_title(title),
      m_description(description),
      m_imageSource(imageSource),
      m_link(link) {}
