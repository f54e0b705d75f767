#pragma once

// Fetches the signed-in user's account record, accepts it only complete
// (with "uuid") and confirmed, and stores it. The stored record is emptied
// when the request starts. An unconfirmed account's notice offers to send
// the confirmation e-mail again, once, with the sign-in's access token, which
// the notice keeps in memory until it is answered.

#include "domain/cloud/GenericStatus.h"
#include "domain/cloud/UserInfo.h"
#include "domain/login/entities/StateBase.h"

class ApplicationSettings;
class NotificationService;

namespace cloud::interfaces {
class CloudAPIProviderInterface;
}

class UserInfoState : public StateBase {
  Q_OBJECT

 public:
  // `cloudApiProvider`, `settings`, whose stored record is emptied, and
  // `notices`, where a failure is told, are not owned and must outlive the
  // state.
  UserInfoState(cloud::interfaces::CloudAPIProviderInterface* cloudApiProvider,
                BusyStateController* busyStateController, ApplicationSettings& settings,
                NotificationService& notices, QState* parent);

 signals:
  void finishedSuccess(cloud::entities::UserInfo userInfo);
  void finishedError();

 protected:
  void onEntry(QEvent* event) override;

 private slots:
  // Answers that arrive while the state is not active are ignored.
  void handleUserInfoResponse(cloud::GenericStatus status, cloud::entities::UserInfo userInfo);

 private:
  void showUnconfirmedAccountNotice(const QString& email);

  cloud::interfaces::CloudAPIProviderInterface* m_cloudApiProvider;
  ApplicationSettings& m_settings;
  NotificationService& m_notices;
};
