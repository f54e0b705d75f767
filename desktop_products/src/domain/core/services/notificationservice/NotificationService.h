#pragma once

// A source of in-app notices. A caller composes the notice of a code from the
// catalogue, fills its placeholders, attaches actions and shows it; showing
// emits notificationChanged with a copy, which the notification window and
// the service's own log slot receive. The service keeps no notices.
//
// The texts follow the edition the service was made with: its wording ("map"
// or "project"), its product name and the pages its links open.
//
// Notices may be composed and raised from any thread: composing reads only
// what the constructor set, show() copies the record, and notificationChanged
// is always emitted on the service's thread (the main thread for the
// application's); notices raised on one thread arrive in that thread's order.

#include <QObject>
#include <QString>

#include <deque>
#include <mutex>

#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/edition/EditionIdentity.h"
#include "domain/core/services/notification/NotificationEnums.h"
#include "domain/core/services/notificationservice/NotificationData.h"

class NotificationService : public QObject {
  Q_OBJECT

 public:
  // The titles shared by several codes that read differently in the map
  // wording ("map", "marker") and in the project wording ("project",
  // "annotation").
  enum class Title {
    MAP_CREATED_IN_NEWER_VERSION,
    MAP_STORAGE_ERROR,
    FAILED_TO_RENAME_MAP,
    FAILED_TO_LOAD_MAP,
    CONFIRM_TO_DISCARD_MAP,
    CONFIRM_TO_DELETE_MAP,
    CONFIRM_TO_IMPORT_MAP,
    CONFIRM_TO_EXPORT_MAP,
    CONFIRM_TO_DELETE_MARKER,
    CONFIRM_TO_DISCARD_MARKER,
    MAPS_AND_ACCOUNT_NOTIFICATION
  };
  Q_ENUM(Title)

  // Notices in the wording of `capabilities`, naming `identity`'s product and
  // linking to its pages. Start-up makes the application's with its edition
  // and hands it to the services it builds; without an edition (a test's) the
  // notices read "project", name no product and their links open nothing.
  // Lives on the creating thread.
  explicit NotificationService(const edition::Capabilities& capabilities = edition::noEdition(),
                               edition::Identity identity = {});

  // The record of `code` from the catalogue in the current language, with
  // `type` and `code` set (also for a code without a notice, whose texts stay
  // empty). `n` is the count of a plural text, 0 otherwise. Placeholders "%1"
  // to "%4" are left for the caller; the record carries no callbacks.
  NotificationData composeNotification(notification::Type type, notification::Code code,
                                       int n) const;

  void showNotification(notification::Type type, notification::Code code);
  void showNotificationWithPlural(notification::Type type, notification::Code code, int n);
  // Emits a copy of `data`; an ERROR or WARNING notice gets the code prefix
  // "R0011: " before its message.
  void show(const NotificationData& data);
  // Emits `data` as it is: no copy, no prefix.
  void setNotification(const NotificationDataPtr& data);
  // Withdraws the notice on screen; the waiting ones stay.
  void hide();

  // The translated shared title, in the service's wording.
  QString getTitle(Title title) const;

 public slots:
  // "Notification: Type: ERROR, Code: R0011: (EXPORT_FAILED)" at the level of
  // the type; INVALID and values outside the type are not logged, and the
  // message text never is.
  void logNotification(const NotificationDataPtr& data);

 signals:
  void notificationChanged(NotificationDataPtr notification);

 private slots:
  void emitPending();

 private:
  // Emits on the service's thread at once; from another thread, queues the
  // notice for emitPending.
  void publish(NotificationDataPtr data);

  const bool m_mapWording;
  const edition::Identity m_identity;

  // A standard mutex, which ThreadSanitizer follows: Qt's queued copy of a
  // signal's argument is made inside the emission, where no mark can cover it.
  std::mutex m_pendingMutex;
  std::deque<NotificationDataPtr> m_pending;  // under m_pendingMutex
};
