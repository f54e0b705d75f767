/*
 * Keeps an item's name and id, and announces a rename only after the new name is stored, so slots
 * can read it back.
 */
#include "domain/core/models/NamedItemBase.h"

#include "domain/storage/ValueConversions.h"

NamedItemBase::NamedItemBase(const QString& displayName, const QUuid& id, QObject* parent)
    : QObject(parent), m_displayName(displayName), m_id(id) {}

QString NamedItemBase::idAsString() const { return helpers::toString(m_id); }

void NamedItemBase::setDisplayName(const QString& displayName) {
  if (displayName == m_displayName) return;
  m_displayName = displayName;
  emit displayNameChanged();
}
