#pragma once

// The signed-in user's account record as the cloud client keeps it: the
// current-user reply's JSON object, read on demand, stored protected in the
// cloud settings ("LoginInfo" / "UserInfo").

#include <QJsonObject>
#include <QMetaType>
#include <QString>

namespace cloud::entities {

class UserInfo {
 public:
  explicit UserInfo(const QJsonObject& record = {});

  // The record stored in the cloud settings of the edition called
  // `editionName`; an empty one when none is stored or it cannot be read
  // (then with an ERROR line).
  static UserInfo readFromSettings(const QString& editionName);
  // The record as compact JSON, protected.
  void writeToSettings(const QString& editionName) const;

  // A member of another JSON type reads as its "missing" value.
  // "id"; 0, when absent, means that nobody is signed in.
  int id() const;
  QString uuid() const;
  QString email() const;
  QString country() const;
  QString preferredLanguage() const;
  bool isConfirmed() const;
  const QJsonObject& jsonObject() const { return m_record; }

  // Not empty, and holds "uuid".
  bool isComplete() const;

 private:
  QJsonObject m_record;
};

}  // namespace cloud::entities

Q_DECLARE_METATYPE(cloud::entities::UserInfo)
