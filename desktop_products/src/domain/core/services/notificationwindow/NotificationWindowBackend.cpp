/*
 * Holds the state of the notification window for QML: one current notice, its texts and buttons,
 * and the notices waiting behind it. A notice from the service is shown at once if the window is
 * free and otherwise kept until an answer arrives through clicked(), which closes the current
 * notice, brings up a waiting one and then runs the chosen callback. The button list handed to QML
 * holds plain pointers, while the objects belong to the standard or the custom set, so the list
 * has to be replaced before its objects are released. The functions at the end register the types
 * for QML and ask a yes-or-no question through the service.
 */
#include "domain/core/services/notificationwindow/NotificationWindowBackend.h"

#include <QMetaEnum>
#include <QtQml>

#include "Common/utils/Log.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/localization/services/LocalizationService.h"

// Outside any namespace, as the resource initialiser must be.
static void initNotificationWindowResources() { Q_INIT_RESOURCE(notificationwindow); }

namespace {

// valueToKey returns null for a value that is not exactly one key, such as a combination of flags;
// the result is then an empty string.
QString optionKey(notification::Option option) {
  return QString::fromLatin1(QMetaEnum::fromType<notification::Options>().valueToKey(option));
}

}  // namespace

NotificationWindowBackend::NotificationWindowBackend(NotificationService& notices,
                                                     ApplicationSettings& settings, QObject* parent)
    : QObject(parent), m_settings(settings), m_standardButtons(notificationWindowButtons()) {
  connect(&notices, &NotificationService::notificationChanged, this,
          &NotificationWindowBackend::onNotificationDataChanged);
}

NotificationWindowBackend::NotificationWindowBackend(NotificationService& notices,
                                                     LocalizationService& localization,
                                                     ApplicationSettings& settings, QObject* parent)
    : NotificationWindowBackend(notices, settings, parent) {
  // The standard buttons are built by the delegated constructor; a language change has to rebuild
  // them. Without this overload they keep the texts they were built with.
  connect(&localization, &LocalizationService::languageChanged, this,
          &NotificationWindowBackend::initializeNotificationButtons);
}

void NotificationWindowBackend::onNotificationDataChanged(const NotificationDataPtr& notification) {
  if (m_current && notification) {
    m_waiting.push_back(notification);
    return;
  }
  // Past the first check at least one of the two pointers is null, so equal means both are: a
  // withdrawal with nothing on show is ignored.
  if (notification == m_current) return;
  if (!notification) {  // withdrawn: the waiting notices stay
    m_current = nullptr;
    clearNotification();
    setVisible(false);
    return;
  }
  show(notification);
}

QList<QObject*> NotificationWindowBackend::standardButtons(notification::Options options) const {
  QList<QObject*> shown;
  for (const auto& button : m_standardButtons) {
    // Every bit of the button's option must be set, not just one of them. The result follows the
    // order of m_standardButtons, which also keeps ownership.
    if ((options & button->option()) == button->option()) shown.append(button.get());
  }
  return shown;
}

// Needs a non-null notice. Buttons of its own take precedence, and the notice's options are then
// not looked at.
void NotificationWindowBackend::show(const NotificationDataPtr& notification) {
  m_current = notification;
  if (notification->buttons.isEmpty()) {
    m_showsStandardButtons = true;
    setButtons(standardButtons(notification->options));
  } else {
    m_showsStandardButtons = false;
    setButtons({});  // before the objects QML shows go
    m_customButtons.clear();
    QList<QObject*> shown;
    for (const auto& pair : notification->buttons) {
      // Entries for NONE get no button. In the others the first part is the option sent back on a
      // click and the second is the label.
      if (pair.first == notification::NONE) continue;
      m_customButtons.push_back(
          std::make_unique<NotificationWindowButton>(pair.second, pair.first));
      shown.append(m_customButtons.back().get());
    }
    setButtons(shown);
  }
  setTitle(notification->title);
  setMessage(notification->message);
  setLinkText(notification->linkText);
  setLinkUrl(notification->linkUrl);
  setType(notification->type);
  setCanDisableNotification(notification->canDisable);
  // A tick set for an earlier notice must not carry over to this one.
  setNotificationDisabled(false);
  // Comes last, so the window appears with its texts and buttons already in place.
  setVisible(true);
}

void NotificationWindowBackend::clicked(notification::Option option) {
  if (!m_current) return;  // the dialog never answers an empty window
  if (quarn::log::getLogLevel() >= quarn::log::LogLevel::NOTICE) {
    QUARN_LOG(quarn::log::LogLevel::NOTICE) << "NotificationWindowBackend: Notification option "
                                            << optionKey(option).toStdString() << " selected.";
  }
  // The callback is copied because clearNotification() gives up the notice that holds it. An
  // option without a callback leaves `action` empty, and the click merely closes the notice.
  std::function<void()> action;
  const auto found = m_current->callbacks.find(option);
  if (found != m_current->callbacks.end()) action = found->second;
  // Also has to happen before clearing, which resets the flag and drops the code.
  if (m_notificationDisabled) {
    m_settings.setNotificationDisabled(m_current->code, QString());
  }
  // Following the link is not an answer: the notice stays open and its callback may run again on
  // the next click.
  if (option != notification::EXTERNAL_LINK) {
    clearNotification();
    if (!m_waiting.empty()) {
      NotificationDataPtr next = m_waiting.back();
      m_waiting.pop_back();
      show(next);
    }
  }
  // Runs last, when the window already shows the next notice or is free. A notice raised by the
  // callback is therefore shown or queued like any other, without disturbing a half-changed state.
  if (action) action();
}

void NotificationWindowBackend::clearNotification() {
  m_current = nullptr;
  m_visible = false;
  m_canDisableNotification = false;
  m_notificationDisabled = false;
  // Visibility goes first, so QML learns that the window is closed before its texts are emptied.
  emit visibleChanged();
  setTitle({});
  setMessage({});
  setLinkText({});
  setLinkUrl({});
  setButtons({});
}

void NotificationWindowBackend::initializeNotificationButtons() {
  NotificationWindowButtons fresh = notificationWindowButtons();
  // The shown list must not keep the objects released below.
  if (m_current && m_showsStandardButtons) {
    // After the swap `fresh` owns the old buttons until the function returns, so they are still
    // alive while setButtons() replaces the list. Being alive, they also cannot share an address
    // with the new ones, so the list compares as different and the change is announced.
    std::swap(fresh, m_standardButtons);
    setButtons(standardButtons(m_current->options));
  } else {
    // Custom buttons or none are on show, so the list does not refer to the objects being
    // replaced.
    std::swap(fresh, m_standardButtons);
  }
}

// Emits on every call, even when the value stays the same.
void NotificationWindowBackend::setVisible(bool visible) {
  m_visible = visible;
  emit visibleChanged();
}

void NotificationWindowBackend::setTitle(const QString& title) {
  if (title == m_title) return;
  m_title = title;
  emit titleChanged();
}

void NotificationWindowBackend::setMessage(const QString& message) {
  if (message == m_message) return;
  m_message = message;
  emit messageChanged();
}

// Text and URL share one signal, and show() sets the text first, so a listener may briefly see the
// new text with the old URL.
void NotificationWindowBackend::setLinkText(const QString& text) {
  if (text == m_linkText) return;
  m_linkText = text;
  emit linkChanged();
}

void NotificationWindowBackend::setLinkUrl(const QUrl& url) {
  if (url == m_linkUrl) return;
  m_linkUrl = url;
  emit linkChanged();
}

void NotificationWindowBackend::setType(notification::Type type) {
  if (type == m_type) return;
  m_type = type;
  emit typeChanged();
}

void NotificationWindowBackend::setCanDisableNotification(bool can) {
  if (can == m_canDisableNotification) return;
  m_canDisableNotification = can;
  emit canDisableNotificationChanged();
}

// Only remembers the choice; the settings are written in clicked(), so a notice that is withdrawn
// leaves them unchanged.
void NotificationWindowBackend::setNotificationDisabled(bool disabled) {
  if (disabled == m_notificationDisabled) return;
  m_notificationDisabled = disabled;
  emit notificationDisabledChanged();
}

// Compares pointers, not labels, and takes no ownership.
void NotificationWindowBackend::setButtons(const QList<QObject*>& buttons) {
  if (buttons == m_buttons) return;
  m_buttons = buttons;
  emit buttonsChanged();
}

namespace notification {

// Has to run before QML that uses these types is loaded. QML can name the backend type but not
// create one, and the button type has no QML name at all.
void registerNotificationWindowQmlTypes() {
  initNotificationWindowResources();
  qRegisterMetaType<notification::Option>("notification::Option");
  qmlRegisterUncreatableType<NotificationWindowBackend>("com.velmora.Backend", 1, 0,
                                                        "NotificationWindowBackend", QString());
  qmlRegisterAnonymousType<NotificationWindowButton>("com.velmora.Backend", 1);
}

namespace handler {

// Returns without waiting for the answer. For Code::NONE the callback has already run with YES by
// then; otherwise it runs when the user picks YES or NO, and not at all if the notice is
// withdrawn.
void showWarningNotificationOnCancel(NotificationService& notices,
                                     const std::function<void(Option)>& callback, Code code) {
  if (code == Code::NONE) {
    callback(YES);
    return;
  }
  NotificationData data = notices.composeNotification(Type::QUESTION, code, 0);
  // Captured by value, since the caller's function object may be gone when the answer comes.
  data.callbacks.insert({YES, [callback] { callback(YES); }});
  data.callbacks.insert({NO, [callback] { callback(NO); }});
  notices.show(data);
}

}  // namespace handler
}  // namespace notification
