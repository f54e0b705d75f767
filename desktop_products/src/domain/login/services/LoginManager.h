#pragma once

// Takes the user from application start to the start page and back to the
// login page on logout, through a state machine of the sign-in steps: the
// stored sign-in check, the online check, the password sign-in, the account
// record, the localization page, the new-version check and the start page.
// Forwards the states' page requests, tells QML whether login and logout are
// possible, and runs logout and the clearing of the stored sign-in.
//
// Nothing about the user is cached: the e-mail ("LoginInfo"/"UserEmail", in
// plain text: the login page prefills it) is read from the settings given on
// every query, the account record from the cloud client's settings. Main
// thread only. The services and settings given are borrowed and must outlive
// the manager.

#include <QObject>
#include <QStateMachine>
#include <QString>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/cloud/SignedInUserInterface.h"
#include "domain/cloud/UserInfo.h"

class ApplicationSettings;
class AuthenticateState;
class BusyStateController;
class CheckNewVersionState;
class LocalizationPageState;
class LocalizationService;
class LoginPageState;
class MixpanelService;
class NotificationService;
class OnlineCheckState;
class StartupPageState;
class StateBase;
class UserInfoState;

namespace cloud::interfaces {
class CloudAPIProviderInterface;
}
namespace cloud::services {
class AuthenticationService;
}
namespace edition {
class Source;
}
namespace login::helpers {
class CommandLineOptionsHelper;
}
namespace quarn::config {
class Config;
}

class LoginManager : public cloud::interfaces::SignedInUserInterface {
  Q_OBJECT
  Q_PROPERTY(QString userEmail READ userEmail NOTIFY userEmailChanged)
  Q_PROPERTY(bool canLogin READ canLogin NOTIFY canLoginChanged)
  Q_PROPERTY(bool canLogout READ canLogout NOTIFY canLogoutChanged)

 public:
  // Builds the machine without starting it. Sending of `usageEvents` stops
  // at logout and resumes on the start page; the sign-in's notices go to
  // `notices`, and a newer release the cloud service offers to `edition`;
  // both outlive the manager. `commandLine` holds the sign-in options of the
  // command line, read once the machine runs.
  LoginManager(const quarn::config::Config& config, LocalizationService& localization,
               ApplicationSettings& settings, BusyStateController* busyStateController,
               cloud::interfaces::CloudAPIProviderInterface* cloudApi,
               cloud::services::AuthenticationService* authentication,
               login::helpers::CommandLineOptionsHelper& commandLine, MixpanelService& usageEvents,
               NotificationService& notices, edition::Source& edition, QObject* parent = nullptr);
  ~LoginManager() override;

  // Starts the machine; once it runs, signs in with the command-line
  // credentials when both were given.
  void start();

  // From the login page. Empty e-mail or password: nothing starts and
  // nothing is stored. Otherwise the e-mail is stored and, when the login
  // page state is current, the sign-in starts; the password is held only for
  // that sign-in.
  Q_INVOKABLE void userEnteredCredentials(const QString& userEmail, const QString& password);
  Q_INVOKABLE void userSavedLocalization();
  // From the start page (after an online check) or the localization page;
  // elsewhere it only suspends analytics sending.
  Q_INVOKABLE void logout();

  void setUserEmail(const QString& email);

  QString userEmail() const;
  QString userId() const override;
  cloud::entities::UserInfo userInfo() const;
  bool canLogin() const;
  bool canLogout() const;
  // True on the start page and during the logout's online check.
  virtual bool hasReachedStartupPage() const;

 signals:
  void clearPassword();
  void logoffDone(bool success);
  void switchToStartupPage();
  void switchedToStartupPage();
  void switchToPage(application::ApplicationPage page);
  void userEmailChanged();
  void canLoginChanged();
  void canLogoutChanged();

 private slots:
  void clearAllLoginData();
  void handleSwitchToStartupPageRequest();

 private:
  void buildStateMachine();
  void setupState(StateBase* state);
  void connectStates();
  void addTransitions();
  void autoLoginFromCommandLine();
  void forgetCredentials();

  LocalizationService& m_localization;
  ApplicationSettings& m_settings;
  BusyStateController* m_busyStateController;
  QStateMachine m_machine;  // a child, so that the states are found among the children
  const quarn::config::Config& m_config;
  LoginPageState* m_loginPageState = nullptr;
  StartupPageState* m_startupPageState = nullptr;
  AuthenticateState* m_authenticateState = nullptr;
  OnlineCheckState* m_onlineCheckState = nullptr;
  UserInfoState* m_userInfoState = nullptr;
  LocalizationPageState* m_localizationPageState = nullptr;
  OnlineCheckState* m_logoutOnlineCheckState = nullptr;
  CheckNewVersionState* m_checkNewVersionState = nullptr;
  cloud::interfaces::CloudAPIProviderInterface* m_cloudApi;
  cloud::services::AuthenticationService* m_authentication;
  login::helpers::CommandLineOptionsHelper& m_commandLine;
  MixpanelService& m_usageEvents;
  NotificationService& m_notices;
  edition::Source& m_edition;
};
