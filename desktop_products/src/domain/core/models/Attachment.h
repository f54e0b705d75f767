#pragma once

// A file attached to an annotation: its name in the storage folder's Data
// folder (or a "qrc:" resource path) and the name the user sees. A plain
// value; the id is fresh for every attachment made and lives only as long
// as the list that holds it.

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QUuid>

class Attachment {
  Q_GADGET

 public:
  enum Type { UNSUPPORTED = 0, IMAGE = 1 };
  Q_ENUM(Type)

  Attachment(const QString& fileName, const QString& displayName);

  // IMAGE when the lower-cased suffix is one of the attachment images.
  static Type getType(const QString& fileName);

  QUuid id() const { return m_id; }
  Type type() const { return m_type; }
  QString fileName() const { return m_fileName; }
  QString displayName() const { return m_displayName; }
  void setDisplayName(const QString& displayName) { m_displayName = displayName; }

 private:
  QUuid m_id;
  QString m_fileName;
  QString m_displayName;
  Type m_type = UNSUPPORTED;
};
