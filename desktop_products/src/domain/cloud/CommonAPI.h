#pragma once

// The account service's calls for the signed-in user: the account record,
// the edition's latest release, a batch of usage events for the analytics
// proxy and a new confirmation e-mail. All go through one authenticated
// channel (the user's bearer token, never logged); the e-mail's token comes
// from the caller.
//
// Each call returns at once with its reply handle, through which the caller
// may cancel; the callback runs exactly once, on the thread of `context`,
// and not at all when `context` is destroyed first (the request then runs
// to its end). Used from the main thread.

#include <QJsonArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "domain/cloud/AuthenticationProviderInterface.h"
#include "domain/cloud/GenericStatus.h"
#include "domain/cloud/UserInfo.h"
#include "domain/cloud/entities/CloudChannel.h"
#include "domain/cloud/entities/LatestVersionInfo.h"
#include "domain/cloud/helpers/UrlHelper.h"
#include "domain/core/edition/EditionIdentity.h"

namespace cloud::api {

class CommonAPI : public QObject {
  Q_OBJECT

 public:
  // `authentication` is not owned and must outlive this client. The latest
  // release is asked for `identity`'s product code, and confirmation e-mails
  // go with its sign-up flow.
  CommonAPI(interfaces::AuthenticationProviderInterface* authentication,
            const edition::Identity& identity);
  ~CommonAPI() override;

  // GET of the current user. JSON_ERROR (with an empty record) for a reply
  // that is not a JSON object; an object lacking members is SUCCESS with an
  // incomplete record, which callers test.
  std::shared_ptr<entities::CloudReplyHandle> retrieveUserInfo(
      QObject* context,
      std::function<void(cloud::GenericStatus, const cloud::entities::UserInfo&)> callback);
  // GET of the edition's latest release; replies read as for the user.
  std::shared_ptr<entities::CloudReplyHandle> retrieveLatestVersionInfo(
      QObject* context,
      std::function<void(cloud::GenericStatus, const cloud::entities::LatestVersionInfo&)>
          callback);
  // POSTs `events`, unchanged, to the analytics proxy; the reply body is not
  // read.
  virtual std::shared_ptr<entities::CloudReplyHandle> sendMixpanelEvents(
      const QJsonArray& events, QObject* context,
      std::function<void(cloud::GenericStatus)> callback);
  // POSTs {"email", "flow"} (the edition's sign-up flow word) with
  // `accessToken` as the bearer: the user asks for it from the login page,
  // after the sign-in that found the account unconfirmed was forgotten, so
  // the caller brings the token it kept for this one request. An empty token
  // sends nothing (AUTHENTICATION_ERROR).
  std::shared_ptr<entities::CloudReplyHandle> resendConfirmationEmail(
      const QString& email, QString accessToken, QObject* context,
      std::function<void(cloud::GenericStatus)> callback);

 private:
  interfaces::AuthenticationProviderInterface* const m_authentication;
  std::shared_ptr<entities::CloudChannel> m_channel;
  const helpers::UrlHelper m_urls;
  const QString m_productCode;
  const QString m_signUpFlow;
};

}  // namespace cloud::api
