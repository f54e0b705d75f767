#pragma once

// The signed-in user's account record as the cloud client keeps it: a JSON
// object stored protected in the settings.

#include <QJsonObject>
#include <QString>

namespace cloud::entities {

class UserInfo {
 public:
  explicit UserInfo(const QJsonObject& record = {});

  // The stored record; an empty one when none is stored or it cannot be read
  // (then with an ERROR line).
  static UserInfo readFromSettings();

  // The record's "id"; 0, when absent, means that nobody is signed in.
  int id() const;
  // The record's "uuid": the user's identifier.
  QString uuid() const;

 private:
  QJsonObject m_record;
};

}  // namespace cloud::entities
