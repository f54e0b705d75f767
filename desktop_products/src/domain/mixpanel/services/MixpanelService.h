#pragma once

// Receives every finished usage event, turns it into a JSON record with the
// session identifier and the machine's default properties, queues it and
// sends it to the analytics proxy through the cloud client, one request at a
// time: single events first, one per request, then the bulks read back from
// the offline files. Until sending is allowed, and after a failed send, the
// records stay queued and go to the offline files once 30 have piled up; at
// quit everything queued goes there. A write while sending is allowed takes
// its records back at once as a bulk, the file staying as their copy until
// they are sent.
//
// It is the application's recorder of usage events too: start-up makes one
// on the main thread and hands it to every component that records events.
// The recorder's functions and addEvent may be called from any thread;
// everything else runs on the service's thread. File input and output runs
// on the global thread pool.

#include <QJsonArray>
#include <QJsonObject>
#include <QMultiMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <deque>
#include <memory>

#include "domain/cloud/BaseReplyHandle.h"
#include "domain/cloud/CloudAPIProviderInterface.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/services/job/BackgroundJob.h"
#include "domain/mixpanel/services/MixpanelEventTable.h"

class MixpanelService : public application::mixpanel::MixpanelEventTable {
  Q_OBJECT

 public:
  // What a load of the offline files gave: the bulks and the file they wait
  // in until sent.
  struct LoadedEvents {
    std::deque<QJsonArray> bulks;
    QString file;
  };

  // The events are named after the application's name as it is now; the
  // offline files lie in the Log folder of `folders`.
  explicit MixpanelService(const application::paths::Folders& folders);

  // The provider of every send; not owned. Call before startProcessing.
  void initalize(cloud::interfaces::CloudAPIProviderInterface* provider);

  // A finished event; dropped (with a DEBUG line) while the application is
  // closing down.
  void addEvent(const QString& eventName,
                const QMultiMap<QString, QVariant>& eventProperties) override;

  void startProcessing();  // allows sending; sends what is queued
  void stopProcessing();   // forbids further sends; one in flight completes
  // A fresh session: empty queues, a new session identifier.
  void reset();

 public slots:
  void sendNextMixpanelEvents();
  void onOffline();
  // Called at quit, after SESSION_ENDED: cancels the request in flight and
  // writes everything queued to the offline files, waiting up to 5 s for the
  // write.
  void onCloseCleanup();

 signals:
  void eventReceived(QString eventName, QMultiMap<QString, QVariant> eventProperties);

 private slots:
  void addEventImpl(const QString& eventName, const QMultiMap<QString, QVariant>& eventProperties);

 private:
  QJsonObject eventToJson(const QString& eventName,
                          const QMultiMap<QString, QVariant>& eventProperties) const;
  const QMultiMap<QString, QVariant>& defaultEventProperties() const;
  void addSessionID(QMultiMap<QString, QVariant>& properties) const;
  void handleSendMixpanelEventsResult(cloud::GenericStatus status);
  void onEventsLoaded(LoadedEvents loaded);
  void queueLoadedEvents(LoadedEvents loaded);
  void setLastEventToOffline();
  // Writes both queues to the offline files and empties them; with
  // `readBack`, takes the written records back as a bulk to send next.
  void saveEventsInFile(bool readBack);
  void send(const QJsonArray& events);

  const application::paths::Folders m_folders;
  const int m_offlineThreshold = 30;
  jobs::JobHandle m_load;
  jobs::JobHandle m_save;  // the latest save; earlier ones end on their own
  QString m_sessionId;
  std::deque<QJsonObject> m_events;
  std::deque<QJsonArray> m_bulks;
  QJsonObject m_currentEvent;
  QJsonArray m_currentBulk;
  QString m_eventNamePrefix;
  enum SendingState { IDLE = 0, SINGLE = 1, BULK = 2 };
  int m_sendingState = IDLE;
  std::shared_ptr<cloud::entities::BaseReplyHandle> m_replyHandle;
  cloud::interfaces::CloudAPIProviderInterface* m_provider = nullptr;
  bool m_sendingAllowed = false;
  bool m_loading = false;
  // Offline files moved aside by loads: those whose bulks are still queued or
  // in flight, and those no longer needed, deleted by the next pool task.
  QStringList m_loadedFiles;
  int m_loadedBulksPending = 0;
  QStringList m_filesToRemove;
  mutable std::unique_ptr<QMultiMap<QString, QVariant>> m_defaults;
};
