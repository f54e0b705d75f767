#pragma once

// The model of the application's one notification dialog: shows one notice
// at a time, keeps those that arrive meanwhile waiting (the newest waiting one
// comes next), turns the notice's options or custom buttons into button
// objects for QML, stores a request not to see a code again (in the settings
// handed in, which must outlive the backend) and runs the action the notice
// attached to the answer.
//
// Main thread only; notices raised elsewhere arrive queued, in the order
// emitted. The button objects QML shows belong to the backend.

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <deque>

#include "domain/core/services/notification/NotificationEnums.h"
#include "domain/core/services/notificationservice/NotificationData.h"
#include "domain/core/services/notificationwindow/NotificationWindowButton.h"

class ApplicationSettings;
class LocalizationService;
class NotificationService;

class NotificationWindowBackend : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
  Q_PROPERTY(QString title READ title NOTIFY titleChanged)
  Q_PROPERTY(QString message READ message NOTIFY messageChanged)
  Q_PROPERTY(QString linkText READ linkText NOTIFY linkChanged)
  Q_PROPERTY(QUrl linkUrl READ linkUrl NOTIFY linkChanged)
  Q_PROPERTY(notification::Type type READ type NOTIFY typeChanged)
  Q_PROPERTY(QList<QObject*> buttons READ buttons NOTIFY buttonsChanged)
  Q_PROPERTY(
      bool canDisableNotification READ canDisableNotification NOTIFY canDisableNotificationChanged)
  Q_PROPERTY(bool notificationDisabled READ notificationDisabled WRITE setNotificationDisabled
                 NOTIFY notificationDisabledChanged)

 public:
  // Shows the notices of `notices`; both it and `settings` outlive the window.
  NotificationWindowBackend(NotificationService& notices, ApplicationSettings& settings,
                            QObject* parent = nullptr);
  // Also rebuilds the standard buttons when the language changes.
  NotificationWindowBackend(NotificationService& notices, LocalizationService& localization,
                            ApplicationSettings& settings, QObject* parent = nullptr);

  bool visible() const { return m_visible; }
  QString title() const { return m_title; }
  QString message() const { return m_message; }
  QString linkText() const { return m_linkText; }
  QUrl linkUrl() const { return m_linkUrl; }
  notification::Type type() const { return m_type; }
  QList<QObject*> buttons() const { return m_buttons; }
  bool canDisableNotification() const { return m_canDisableNotification; }
  bool notificationDisabled() const { return m_notificationDisabled; }

  // The user's answer; ignored while no notice is shown.
  Q_INVOKABLE void clicked(notification::Option option);
  // Empties the dialog; the type and the waiting notices stay.
  void clearNotification();

  void setVisible(bool visible);  // always signals
  void setTitle(const QString& title);
  void setMessage(const QString& message);
  void setLinkText(const QString& text);
  void setLinkUrl(const QUrl& url);
  void setType(notification::Type type);
  void setCanDisableNotification(bool can);
  void setNotificationDisabled(bool disabled);
  void setButtons(const QList<QObject*>& buttons);

 signals:
  void canDisableNotificationChanged();
  void notificationDisabledChanged();
  void titleChanged();
  void buttonsChanged();
  void visibleChanged();
  void messageChanged();
  void typeChanged();
  void linkChanged();

 private slots:
  void onNotificationDataChanged(const NotificationDataPtr& notification);
  void initializeNotificationButtons();

 private:
  void show(const NotificationDataPtr& notification);
  QList<QObject*> standardButtons(notification::Options options) const;

  ApplicationSettings& m_settings;
  NotificationDataPtr m_current;
  std::deque<NotificationDataPtr> m_waiting;
  bool m_visible = false;
  bool m_canDisableNotification = false;
  bool m_notificationDisabled = false;
  QList<QObject*> m_buttons;
  QString m_title;
  QString m_message;
  QString m_linkText;
  QUrl m_linkUrl;
  notification::Type m_type = notification::Type::INVALID;
  NotificationWindowButtons m_standardButtons;
  NotificationWindowButtons m_customButtons;
  bool m_showsStandardButtons = false;
};

namespace notification {

// The backend as "NotificationWindowBackend" and the button objects as
// anonymous QML types, and the dialog's QML files
// (qrc:/qml/NotificationWindow.qml) and icons.
void registerNotificationWindowQmlTypes();

namespace handler {

// Asks before discarding work: the QUESTION of `code` on `notices` whose YES
// and NO call `callback` with the answer; with code NONE, callback(YES) at
// once.
void showWarningNotificationOnCancel(NotificationService& notices,
                                     const std::function<void(Option)>& callback, Code code);

}  // namespace handler
}  // namespace notification
