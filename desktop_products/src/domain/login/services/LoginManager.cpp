/*
 * Takes the user from the login page to the start page and back by driving a QStateMachine in
 * which each step is a state. The constructor creates the states, connects their side effects and
 * then adds the transitions; after start(), the states' finished signals move the machine. The
 * public calls do not change state themselves: they hand their input to a state, whose signal may
 * cause a transition. Credentials pass through userEnteredCredentials() into the authenticate
 * state and are wiped when any other state is entered. Most announcements to the outside are
 * queued, so listeners run after the machine's current step.
 */
#include "domain/login/services/LoginManager.h"

#include <QMetaType>

#include "Common/utils/Log.h"
#include "application/desktop_common/EnumConversions.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/cloud/services/AuthenticationService.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/login/entities/AuthenticateState.h"
#include "domain/login/entities/CheckNewVersionState.h"
#include "domain/login/entities/LocalizationPageState.h"
#include "domain/login/entities/LoginPageState.h"
#include "domain/login/entities/OnlineCheckState.h"
#include "domain/login/entities/StartupPageState.h"
#include "domain/login/entities/UserInfoState.h"
#include "domain/login/helpers/CommandLineOptionsHelper.h"
#include "domain/mixpanel/services/MixpanelService.h"

using quarn::log::LogLevel;

// Every line gets the same prefix at DEBUG; the sign-in tests count lines by this exact text, for
// example "LoginManager: User logged out.".
#define LOGIN_LOG QUARN_LOG(LogLevel::DEBUG) << "LoginManager: "

// Stores the collaborators and builds the machine but does not start it, so callers can connect to
// the signals before the first state is entered.
LoginManager::LoginManager(const quarn::config::Config& config, LocalizationService& localization,
                           ApplicationSettings& settings, BusyStateController* busyStateController,
                           cloud::interfaces::CloudAPIProviderInterface* cloudApi,
                           cloud::services::AuthenticationService* authentication,
                           login::helpers::CommandLineOptionsHelper& commandLine,
                           MixpanelService& usageEvents, NotificationService& notices,
                           edition::Source& edition, QObject* parent)
    : SignedInUserInterface(parent),
      m_localization(localization),
      m_settings(settings),
      m_busyStateController(busyStateController),
      m_machine(this),
      m_config(config),
      m_cloudApi(cloudApi),
      m_authentication(authentication),
      m_commandLine(commandLine),
      m_usageEvents(usageEvents),
      m_notices(notices),
      m_edition(edition) {
  buildStateMachine();
}

LoginManager::~LoginManager() = default;

// The order matters: setupState() compares against m_authenticateState, so that state must exist
// before the loop runs, and connectStates() and addTransitions() use all eight states.
void LoginManager::buildStateMachine() {
  // Page values travel through queued connections, which copy their arguments by registered
  // meta-type; without the registration Qt could not deliver them.
  qRegisterMetaType<application::ApplicationPage>("application::ApplicationPage");
  m_loginPageState = new LoginPageState(m_localization, m_settings, &m_machine);
  m_authenticateState = new AuthenticateState(m_busyStateController, m_authentication, m_settings,
                                              m_notices, &m_machine);
  m_startupPageState = new StartupPageState(&m_machine);
  m_onlineCheckState = new OnlineCheckState(m_busyStateController, m_cloudApi, &m_machine);
  m_userInfoState =
      new UserInfoState(m_cloudApi, m_busyStateController, m_settings, m_notices, &m_machine);
  m_localizationPageState = new LocalizationPageState(m_localization, m_usageEvents,
                                                      m_settings.editionName(), &m_machine);
  // A second instance of the same check, because its outcomes lead elsewhere: online goes to the
  // login page and offline back to the start page.
  m_logoutOnlineCheckState = new OnlineCheckState(m_busyStateController, m_cloudApi, &m_machine);
  m_checkNewVersionState = new CheckNewVersionState(m_cloudApi, m_config, m_edition, &m_machine);
  // The element type is spelled out because the pointers have different classes. A state left out
  // of this list would neither forward its page requests nor wipe the credentials on entry.
  for (StateBase* state : std::initializer_list<StateBase*>{
           m_loginPageState, m_authenticateState, m_startupPageState, m_onlineCheckState,
           m_userInfoState, m_localizationPageState, m_logoutOnlineCheckState,
           m_checkNewVersionState}) {
    setupState(state);
  }
  // Slots run in connection order, so a handler connected here finishes its clearing before a
  // transition on the same signal enters the next state.
  connectStates();
  addTransitions();
}

void LoginManager::setupState(StateBase* state) {
  connect(
      state, &StateBase::switchToPage, this,
      [this](application::ApplicationPage page) {
        LOGIN_LOG << "Switching to page "
                  << application::applicationPageToString(page).toStdString();
        emit switchToPage(page);
      },
      Qt::QueuedConnection);
  // The password is held only for a sign-in that starts at once: whatever
  // else the machine enters next, it is forgotten.
  if (state != m_authenticateState) {
    // After a successful sign-in this fires on entering m_userInfoState, after a failed one on
    // returning to m_loginPageState.
    connect(state, &QState::entered, this, &LoginManager::forgetCredentials);
  }
}

void LoginManager::connectStates() {
  // Drops the stored sign-in but not the e-mail, which the login page shows again after a failure.
  connect(m_authenticateState, &AuthenticateState::finishedAuthenticationFailed, this,
          &LoginManager::clearAllLoginData);
  // The login page state asks for LOGIN when the stored sign-in cannot be used, and again after an
  // account error. This connection is direct while the relay in setupState() is queued, so the
  // data are gone before any listener hears of the page.
  connect(m_loginPageState, &StateBase::switchToPage, this,
          [this](application::ApplicationPage page) {
            if (page == application::ApplicationPage::LOGIN) clearAllLoginData();
          });
  connect(m_localizationPageState, &LocalizationPageState::finishedLoggedOut, this,
          &LoginManager::clearAllLoginData);
  connect(m_authenticateState, &AuthenticateState::finishedAuthenticationFailed, this,
          &LoginManager::clearPassword);
  // A failed sign-in therefore emits clearPassword twice: at the failure and on this entry.
  connect(m_loginPageState, &QState::entered, this, &LoginManager::clearPassword);
  connect(m_startupPageState, &StartupPageState::switchToStartupPage, this,
          &LoginManager::handleSwitchToStartupPageRequest, Qt::QueuedConnection);
  // Queued, so that a listener re-reading canLogin sees the state the machine has settled in, not
  // one in mid-transition.
  connect(m_loginPageState, &QState::entered, this, &LoginManager::canLoginChanged,
          Qt::QueuedConnection);
  connect(m_loginPageState, &QState::exited, this, &LoginManager::canLoginChanged,
          Qt::QueuedConnection);
  // These are the two states canLogout() tests. A refused logout gives two notifications, one on
  // leaving the start page and one on coming back.
  for (QState* state :
       {static_cast<QState*>(m_startupPageState), static_cast<QState*>(m_localizationPageState)}) {
    connect(state, &QState::entered, this, &LoginManager::canLogoutChanged, Qt::QueuedConnection);
    connect(state, &QState::exited, this, &LoginManager::canLogoutChanged, Qt::QueuedConnection);
  }
  connect(m_logoutOnlineCheckState, &OnlineCheckState::finishedOffline, this, [this] {
    m_notices.showNotification(notification::Type::ERROR, notification::Code::LOGOFF_WHILE_OFFLINE);
    // Must be set before the transition re-enters the start page state, so that this entry does
    // not request the start page a second time.
    m_startupPageState->setSkipNextSignalEmission(true);
    emit logoffDone(false);
  });
  // Made before the transitions, so that the login page state, entered next,
  // finds the sign-in gone.
  connect(m_logoutOnlineCheckState, &OnlineCheckState::finishedOnline, this, [this] {
    // Sent before anything is cleared, so a directly connected listener can still read the e-mail
    // and account of the user who is leaving.
    emit logoffDone(true);
    setUserEmail(QString());
    clearAllLoginData();
  });
  connect(m_userInfoState, &UserInfoState::finishedSuccess, this, &LoginManager::userInfoChanged);
}

void LoginManager::addTransitions() {
  // The login page state comes first even when a sign-in is stored: it decides between showing the
  // page and going straight to the online check.
  m_machine.setInitialState(m_loginPageState);
  m_loginPageState->addTransition(m_loginPageState, &LoginPageState::finishedStartAuthentication,
                                  m_authenticateState);
  m_authenticateState->addTransition(
      m_authenticateState, &AuthenticateState::finishedAuthenticationSucceeded, m_userInfoState);
  m_userInfoState->addTransition(m_userInfoState, &UserInfoState::finishedSuccess,
                                 m_localizationPageState);
  m_localizationPageState->addTransition(m_localizationPageState,
                                         &LocalizationPageState::finishedUserSavedLocalization,
                                         m_checkNewVersionState);
  m_checkNewVersionState->addTransition(
      m_checkNewVersionState, &CheckNewVersionState::finishedStartedCheck, m_startupPageState);
  m_authenticateState->addTransition(
      m_authenticateState, &AuthenticateState::finishedAuthenticationFailed, m_loginPageState);
  // No handler clears the token on this signal; that happens when the login page state, once
  // entered, asks for the LOGIN page.
  m_userInfoState->addTransition(m_userInfoState, &UserInfoState::finishedError, m_loginPageState);
  m_loginPageState->addTransition(m_loginPageState, &LoginPageState::finishedAllLoginDataPresent,
                                  m_onlineCheckState);
  // Being offline does not keep a user with a stored sign-in out: the start page opens and only
  // the version check is left out.
  m_onlineCheckState->addTransition(m_onlineCheckState, &OnlineCheckState::finishedOffline,
                                    m_startupPageState);
  m_onlineCheckState->addTransition(m_onlineCheckState, &OnlineCheckState::finishedOnline,
                                    m_checkNewVersionState);
  m_localizationPageState->addTransition(m_localizationPageState,
                                         &LocalizationPageState::finishedLocalizationPageSkipped,
                                         m_checkNewVersionState);
  // Logging out here needs no online check, so logoffDone is not emitted on this path.
  m_localizationPageState->addTransition(
      m_localizationPageState, &LocalizationPageState::finishedLoggedOut, m_loginPageState);
  m_startupPageState->addTransition(m_startupPageState, &StartupPageState::finishedLoggedOut,
                                    m_logoutOnlineCheckState);
  m_logoutOnlineCheckState->addTransition(m_logoutOnlineCheckState,
                                          &OnlineCheckState::finishedOnline, m_loginPageState);
  m_logoutOnlineCheckState->addTransition(m_logoutOnlineCheckState,
                                          &OnlineCheckState::finishedOffline, m_startupPageState);
}

void LoginManager::start() {
  LOGIN_LOG << "Starting...";
  m_machine.start();
  LOGIN_LOG << "Started.";
  // The machine enters its initial state and announces it from the event
  // loop, after this function has returned.
  connect(&m_machine, &QStateMachine::started, this, &LoginManager::autoLoginFromCommandLine);
}

void LoginManager::autoLoginFromCommandLine() {
  // Removes the connection start() made; if it stayed, another start() would add a second one and
  // the sign-in would be tried twice.
  disconnect(&m_machine, &QStateMachine::started, this, &LoginManager::autoLoginFromCommandLine);
  if (m_commandLine.commandLineAutoLoginPossible()) {
    userEnteredCredentials(m_commandLine.username(), m_commandLine.password());
  }
  // Tried once per start; the password is not kept for later pages.
  m_commandLine.clearPassword();
}

void LoginManager::userEnteredCredentials(const QString& userEmail, const QString& password) {
  LOGIN_LOG << "User entered credentials.";
  // Read before the login page state gets the credentials: accepting them moves the machine at
  // once, and active() would then be false even for a proper sign-in, whose credentials would be
  // wiped below.
  const bool onLoginPage = m_loginPageState->active();
  // Set before the login page state is told, because the authenticate state can be entered within
  // that call and needs them there.
  m_authenticateState->setCredentials({userEmail, password});
  if (m_loginPageState->userEnteredCredentials(userEmail, password)) {
    setUserEmail(userEmail);
    // Off the login page no sign-in starts.
    if (!onLoginPage) forgetCredentials();
  } else {
    forgetCredentials();
  }
}

void LoginManager::forgetCredentials() { m_authenticateState->setCredentials({}); }

void LoginManager::userSavedLocalization() {
  LOGIN_LOG << "User set localization settings.";
  m_localizationPageState->userSavedLocalization();
}

void LoginManager::logout() {
  LOGIN_LOG << "User logged out.";
  m_usageEvents.stopProcessing();
  // The same two states as in canLogout(); in any other state nothing moves and the machine
  // carries on with its step.
  if (m_startupPageState->active()) {
    m_startupPageState->userLoggedOut();
  } else if (m_localizationPageState->active()) {
    m_localizationPageState->userLoggedOut();
  }
}

// Can run twice for one failure, on the failure signal and on the LOGIN page request. The e-mail
// in m_settings is left alone; only an online logout empties it.
void LoginManager::clearAllLoginData() {
  LOGIN_LOG << "Clearing all login data.";
  m_authentication->clearAllLoginData();
  forgetCredentials();
}

// The first signal asks for the switch and the second reports it done, so directly connected
// listeners of the first have finished before usage events start.
void LoginManager::handleSwitchToStartupPageRequest() {
  LOGIN_LOG << "Switching to startup page...";
  emit switchToStartupPage();
  LOGIN_LOG << "Done switching to startup page.";
  m_usageEvents.startProcessing();
  emit switchedToStartupPage();
}

void LoginManager::setUserEmail(const QString& email) {
  // An unchanged address is neither written nor announced, so userEmailChanged always means a
  // different value.
  if (m_settings.getUserEmail() == email) return;
  m_settings.setUserEmail(email);
  emit userEmailChanged();
}

QString LoginManager::userEmail() const { return m_settings.getUserEmail(); }

QString LoginManager::userId() const { return userInfo().uuid(); }

cloud::entities::UserInfo LoginManager::userInfo() const {
  return cloud::entities::UserInfo::readFromSettings(m_settings.editionName());
}

bool LoginManager::canLogin() const { return m_loginPageState->active(); }

bool LoginManager::canLogout() const {
  return m_startupPageState->active() || m_localizationPageState->active();
}

// Includes the logout's online check because its outcome is still open: offline, the machine
// returns to the start page. canLogout() is already false during that check.
bool LoginManager::hasReachedStartupPage() const {
  return m_startupPageState->active() || m_logoutOnlineCheckState->active();
}
