#pragma once

// Who is signed in, as the pages that file things under the user read it:
// the account's id, empty while nobody is signed in or the account record
// has not been read yet. Main thread only.

#include <QObject>
#include <QString>

namespace cloud::interfaces {

class SignedInUserInterface : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString userId READ userId NOTIFY userInfoChanged)

 public:
  using QObject::QObject;

  virtual QString userId() const = 0;

 signals:
  // The account record was read anew.
  void userInfoChanged();
};

}  // namespace cloud::interfaces
