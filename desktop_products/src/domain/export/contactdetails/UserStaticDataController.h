#pragma once

// The contact details and logo of customised PDF reports for one user, kept
// in the user's static-data folder: "cd.dat", a JSON object whose "info" is
// the details' JSON text protected by the settings protector (EncryptionUtils),
// and the logo, a copy of a JPEG or PNG image the user chose, scaled down to
// kLogoStoredMaxSidePx when it is larger. Every change of
// the details is saved at once; the logo operations save too. Failures are
// logged without any of the user's data and shown as notices (40 to 42) on
// the service set, if any: a controller that only reads needs none. The
// details load once both the user id and the application's local data folder
// are set; whoever makes the controller hands that folder in.
//
// Lives on the thread that created it (QML on the GUI thread, the report
// generator on its worker thread); not thread-safe. Two controllers of one
// user write the same file; the last write wins.

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/export/contactdetails/UserContactDetails.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

class UserStaticDataController : public QObject {
  Q_OBJECT
  Q_PROPERTY(UserContactDetails* userContactDetails READ userContactDetails NOTIFY
                 userContactDetailsChanged)
  Q_PROPERTY(QString logoFilePath READ logoFilePath NOTIFY logoFilePathChanged)
  Q_PROPERTY(QString userId READ userId WRITE setUserId NOTIFY userIdChanged)
  Q_PROPERTY(QString appLocalDataFolder READ appLocalDataFolder WRITE setAppLocalDataFolder NOTIFY
                 appLocalDataFolderChanged)
  Q_PROPERTY(NotificationService* notices READ notices WRITE setNotices NOTIFY noticesChanged)
  Q_PROPERTY(application::mixpanel::MixpanelRecorder* usageEvents READ usageEvents WRITE
                 setUsageEvents NOTIFY usageEventsChanged)

 public:
  // Source files above this size still become the logo, with a warning.
  static constexpr qint64 kLogoSizeWarningBytes = 1024000;
  // Images of more pixels are refused before they are decoded: the header
  // alone decides what decoding would cost.
  static constexpr qint64 kLogoMaxSourcePixels = 40000000;
  // The longest side of the stored copy; a report draws the logo in a box
  // far smaller.
  static constexpr int kLogoStoredMaxSidePx = 1024;

  explicit UserStaticDataController(QObject* parent = nullptr);

  // Owned by the controller; null before a user id is set. Replaced (the old
  // one deleted later) when the user id changes.
  UserContactDetails* userContactDetails() const { return m_details; }
  // The logo's file URL as text; empty without a logo or when its file is gone.
  QString logoFilePath() const;
  const QString& userId() const { return m_userId; }
  // Accepts a non-null UUID in its 36-character text form (no braces) and
  // reports whether it did; a changed id loads that user's details before this
  // returns. Any other text is refused with an ERROR line and changes nothing.
  bool setUserId(const QString& userId);
  // The folder below which every user's static-data folder lies (the
  // application folders' appLocalDataFolder). A changed folder reloads the
  // details when the user id is known.
  const QString& appLocalDataFolder() const { return m_appLocalDataFolder; }
  void setAppLocalDataFolder(const QString& folder);
  // Where the failures are told; null (the default, or once it is
  // destroyed): nowhere.
  NotificationService* notices() const { return m_notices; }
  void setNotices(NotificationService* notices);
  // Where the custom report settings are recorded in the pending
  // APP_SETTINGS_CLOSED event; null (the default): nowhere. Not owned; it must
  // outlive the controller.
  application::mixpanel::MixpanelRecorder* usageEvents() const { return m_usageEvents; }
  void setUsageEvents(application::mixpanel::MixpanelRecorder* usageEvents);

  // The logo decoded for a report, at most kLogoStoredMaxSidePx a side; null
  // without a logo or for a file that is not an image within the bounds.
  QImage logoImage() const;

  // Copies a JPEG or PNG file as the user's logo (scaled down when larger
  // than kLogoStoredMaxSidePx) and removes the logo it replaces; anything
  // else, and an image of more than kLogoMaxSourcePixels, is refused with
  // notice 41. A missing file changes nothing.
  Q_INVOKABLE void saveLogoFile(const QUrl& userFilePath);
  // Forgets the logo and deletes its file; when the details cannot be saved
  // the logo stays.
  Q_INVOKABLE void deleteLogoFile();

 signals:
  void userContactDetailsChanged();
  void logoFilePathChanged();
  void userIdChanged();
  void appLocalDataFolderChanged();
  void noticesChanged();
  void usageEventsChanged();

 private:
  // Loads the details once the user id and the folder are both known.
  void loadWhenComplete();
  void initUserContactDetails();
  QString folder() const;
  // The logo's local path; empty without a logo name or for a name that is
  // not a bare file name.
  QString logoLocalPath() const;
  bool saveContactDetails();
  void onDataChanged();
  void updateAnalytics();
  void showNotice(notification::Type type, notification::Code code);
  void showNotice(const NotificationData& notice);

  QString m_userId;
  QString m_appLocalDataFolder;
  QPointer<NotificationService> m_notices;
  application::mixpanel::MixpanelRecorder* m_usageEvents = nullptr;
  QPointer<UserContactDetails> m_details;
};
