#pragma once

#include <QMetaType>
#include <QString>
#include <QUuid>

#include <string>

namespace application {

// An identifier as the application stores and logs it. It is a QUuid (same 16
// bytes, comparison, hashing, null test) whose text form is the 36-character
// lower-case form without braces; the null identifier's text is empty, never
// the all-zero digits.
class Uuid : public QUuid {
 public:
  Uuid() = default;
  Uuid(const QUuid& uuid) : QUuid(uuid) {}  // NOLINT: converts like the QUuid it is

  QString toString() const;
  std::string toStdString() const;

  // Braces and either letter case are accepted; text that is no identifier
  // gives the null identifier.
  static Uuid fromQString(const QString& text);
  // `text` is read as UTF-8.
  static Uuid fromStdString(const std::string& text);
};

}  // namespace application

Q_DECLARE_METATYPE(application::Uuid)
