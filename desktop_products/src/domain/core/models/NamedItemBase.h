#pragma once

// Identity and display name of every item the open project lists: layers
// and annotations. The id never changes; the name is what the user sees.
// Main thread.

#include <QObject>
#include <QString>
#include <QUuid>

class NamedItemBase : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString displayName READ displayName NOTIFY displayNameChanged)
  Q_PROPERTY(QUuid id READ id CONSTANT)

 public:
  NamedItemBase(const QString& displayName, const QUuid& id, QObject* parent);

  const QUuid& id() const { return m_id; }
  const QString& displayName() const { return m_displayName; }
  // Without braces; empty for the null id.
  QString idAsString() const;

  // Emits displayNameChanged only on a change.
  virtual void setDisplayName(const QString& displayName);

 signals:
  void displayNameChanged();

 protected:
  // Stores without a signal; for overrides that decide what to announce.
  void storeDisplayName(const QString& displayName) { m_displayName = displayName; }
  // For editable copies, which carry the id of the item they were made from
  // until they become an item of their own.
  void storeId(const QUuid& id) { m_id = id; }

 private:
  QString m_displayName;
  QUuid m_id;
};
