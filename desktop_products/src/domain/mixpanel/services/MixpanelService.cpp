/*
 * Queues usage events as JSON and sends them one request at a time: single events first, then
 * bulks, and with both queues empty it loads a bulk file from an earlier failure or run. addEvent
 * hands over through a signal, so the queues are touched on the service's own thread and need no
 * lock; file work runs in jobs that get their data by value. A failed request puts its item back,
 * and onOffline decides whether the queues go to file. Nothing is sent before startProcessing,
 * which needs the provider set by initalize.
 */
#include "domain/mixpanel/services/MixpanelService.h"

#include <QCoreApplication>
#include <QJsonValue>
#include <QLocale>
#include <QSysInfo>
#include <QUuid>

#include "Common/utils/Log.h"
#include "domain/cloud/CommonAPI.h"
#include "domain/common/utils/Hardware.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/mixpanel/services/MixpanelEnums.h"
#include "domain/mixpanel/services/MixpanelEventsStorage.h"

namespace {

using namespace application::mixpanel;
using quarn::log::LogLevel;

// Upper limit in milliseconds for the last write at quit; the log line shows it as 5 s.
constexpr int kCloseWaitMs = 5000;

QString newSessionId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

QString key(MixpanelProperty property) { return toString(property); }

}  // namespace

// The prefix is fixed here, so the application name must be set before construction: with the name
// "X", events go out as "X app SESSION_ENDED".
MixpanelService::MixpanelService(const application::paths::Folders& folders)
    : m_folders(folders),
      m_sessionId(newSessionId()),
      m_eventNamePrefix(QCoreApplication::applicationName() + QStringLiteral(" app ")) {
  // An event added on another thread travels as a queued call, which copies the map by its meta
  // type; hence the registration before the connect.
  qRegisterMetaType<QMultiMap<QString, QVariant>>("QMultiMap<QString,QVariant>");
  // The default connection type calls directly on the service's thread and queues from others,
  // which keeps addEventImpl on one thread.
  connect(this, &MixpanelService::eventReceived, this, &MixpanelService::addEventImpl);
}

void MixpanelService::initalize(cloud::interfaces::CloudAPIProviderInterface* provider) {
  m_provider = provider;
}

void MixpanelService::addEvent(const QString& eventName,
                               const QMultiMap<QString, QVariant>& eventProperties) {
  if (QCoreApplication::closingDown()) {
    QUARN_LOG(LogLevel::DEBUG) << "Mixpanel: Dropping Mixpanel event " << eventName.toStdString()
                               << " as it was added while the application is closing down.";
    return;
  }
  emit eventReceived(eventName, eventProperties);
}

void MixpanelService::addEventImpl(const QString& eventName,
                                   const QMultiMap<QString, QVariant>& eventProperties) {
  QUARN_LOG(LogLevel::DEBUG) << "Mixpanel: Adding event " << eventName.toStdString();
  m_events.push_back(eventToJson(eventName, eventProperties));
  // Compared with the bare name, as the prefix is added only inside the JSON.
  if (eventName == toString(MixpanelEventType::SESSION_ENDED)) {
    // The session's last event is kept for the offline files and sent in a
    // later run, so is the one in flight.
    if (!m_currentEvent.isEmpty()) {
      // Moved, not just copied: onCloseCleanup queues a current event that is still set, and would
      // write this one twice.
      m_events.push_back(m_currentEvent);
      m_currentEvent = QJsonObject();
    }
    return;
  }
  sendNextMixpanelEvents();
}

// Defaults are put in after the event's own properties and replace those of the same name; the
// session id comes last. IS_ONLINE starts as true and is turned to false only if the sending
// fails.
QJsonObject MixpanelService::eventToJson(
    const QString& eventName, const QMultiMap<QString, QVariant>& eventProperties) const {
  QMultiMap<QString, QVariant> params = eventProperties;
  params.replace(key(MixpanelProperty::IS_ONLINE), true);
  const QMultiMap<QString, QVariant>& defaults = defaultEventProperties();
  for (auto it = defaults.cbegin(); it != defaults.cend(); ++it)
    params.replace(it.key(), it.value());
  addSessionID(params);
  QJsonObject json;
  for (auto it = params.cbegin(); it != params.cend(); ++it) {
    json.insert(it.key(), QJsonValue::fromVariant(it.value()));
  }
  return QJsonObject{{"event_name", m_eventNamePrefix + eventName}, {"params", json}};
}

// Built at the first event and kept for the service's lifetime, reset() included, so the hardware
// is queried once.
const QMultiMap<QString, QVariant>& MixpanelService::defaultEventProperties() const {
  if (!m_defaults) {
    m_defaults = std::make_unique<QMultiMap<QString, QVariant>>();
    QMultiMap<QString, QVariant>& d = *m_defaults;
    d.replace(key(MixpanelProperty::APPLICATION_NAME), QCoreApplication::applicationName());
    d.replace(key(MixpanelProperty::SOFTWARE_VERSION), QCoreApplication::applicationVersion());
    d.replace(key(MixpanelProperty::OPERATING_SYSTEM), hardware::osInfo());
    d.replace(key(MixpanelProperty::OS_KERNEL_VERSION), QSysInfo::kernelVersion());
    d.replace(key(MixpanelProperty::CPU), hardware::cpuInfo());
    d.replace(key(MixpanelProperty::CPU_ARCHITECTURE), hardware::cpuArchitecture());
    d.replace(key(MixpanelProperty::GPU), hardware::GraphicsCard::current().toString());
    // Bytes to GiB, divided as doubles to keep the fraction: 17179869184 bytes give 16.0.
    d.replace(key(MixpanelProperty::RAM),
              static_cast<double>(hardware::totalRAMBytes()) / 1073741824.0);
    d.replace(key(MixpanelProperty::SYSTEM_LANGUAGE),
              QLocale::languageToString(hardware::languageInfo()));
  }
  return *m_defaults;
}

// Stamped when the event is added, not when it is sent, so an event sent from a file in a later
// run keeps the id of its own session.
void MixpanelService::addSessionID(QMultiMap<QString, QVariant>& properties) const {
  properties.replace(QStringLiteral("session_id"), m_sessionId);
}

void MixpanelService::sendNextMixpanelEvents() {
  // Nothing is lost by returning: a successful reply calls this method again and takes the next
  // item.
  if (m_sendingState != IDLE) {
    QUARN_LOG(LogLevel::DEBUG)
        << "Mixpanel: Sending events already in progress, deferring sending of event.";
    return;
  }
  if (!m_sendingAllowed) {
    QUARN_LOG(LogLevel::DEBUG)
        << "Mixpanel: Startup page not reached yet, deferring sending of event.";
    // With nothing in flight this only limits the queue: once enough events wait, or any bulk
    // does, they are written to file and not read back.
    onOffline();
    return;
  }
  QUARN_LOG(LogLevel::DEBUG) << "Mixpanel: Sending next Mixpanel events, " << m_events.size()
                             << " unsent events, " << m_bulks.size() << " unsent bulks";
  if (!m_events.empty()) {
    // Kept as the current event until the reply, so that a failure or a quit can put it back in
    // the queue.
    m_currentEvent = m_events.front();
    m_events.pop_front();
    QUARN_LOG(LogLevel::DEBUG) << "Mixpanel: Sending single event: "
                               << m_currentEvent["event_name"].toString().toStdString();
    m_sendingState = SINGLE;
    send(QJsonArray{m_currentEvent});
  } else if (!m_bulks.empty()) {
    m_currentBulk = m_bulks.front();
    m_bulks.pop_front();
    QUARN_LOG(LogLevel::DEBUG) << "Mixpanel: Sending bulk events.";
    m_sendingState = BULK;
    send(m_currentBulk);
  } else if (!m_loading) {
    // Allows one load at a time, as each event sent meanwhile leads back here with empty queues.
    m_loading = true;
    const QString folder = m_folders.logFolder();
    const QStringList done = std::exchange(m_filesToRemove, {});
    // The job works on copies of the folder and the paths, not on members. It first deletes files
    // whose bulks are done, then loads; a job without a value counts as an empty load.
    m_load = jobs::runJob(
        this,
        [folder, done] {
          removeLoadedEventsFiles(done);
          LoadedEvents loaded;
          loaded.bulks = loadEvents(folder);
          loaded.file = takeLoadedEventsFile();
          return loaded;
        },
        [this](jobs::JobResult<LoadedEvents> loaded) { onEventsLoaded(loaded.valueOr({})); });
  }
}

void MixpanelService::send(const QJsonArray& events) {
  m_replyHandle = m_provider->getCommonAPI()->sendMixpanelEvents(
      events, this,
      [this](cloud::GenericStatus status) { handleSendMixpanelEventsResult(status); });
}

void MixpanelService::onEventsLoaded(LoadedEvents loaded) {
  m_loading = false;
  QUARN_LOG(LogLevel::DEBUG) << "Mixpanel: Done loading events from file, " << loaded.bulks.size()
                             << " bulks loaded.";
  queueLoadedEvents(std::move(loaded));
}

void MixpanelService::queueLoadedEvents(LoadedEvents loaded) {
  // Ends the chain: calling sendNextMixpanelEvents here would start a load after every empty load,
  // without end.
  if (loaded.bulks.empty()) return;
  int queued = 0;
  for (QJsonArray& bulk : loaded.bulks) {
    // A fragment written with bulks but no single events has an empty array as its first member;
    // there is nothing in it to send.
    if (bulk.isEmpty()) continue;
    m_bulks.push_front(std::move(bulk));
    ++queued;
  }
  // The file must outlive its unsent bulks, so it waits in m_loadedFiles. If only empty bulks
  // came, it can go with the next job.
  if (!loaded.file.isEmpty()) (queued > 0 ? m_loadedFiles : m_filesToRemove).append(loaded.file);
  m_loadedBulksPending += queued;
  sendNextMixpanelEvents();
}

void MixpanelService::handleSendMixpanelEventsResult(cloud::GenericStatus status) {
  const int previous = m_sendingState;
  m_sendingState = IDLE;
  m_replyHandle.reset();
  // The item stays current, so that onCloseCleanup, which cancels the request, can still queue it
  // for the files.
  if (status == cloud::GenericStatus::CANCELED) return;
  if (status != cloud::GenericStatus::SUCCESS) {
    onOffline();
    return;
  }
  if (previous == BULK) {
    m_currentBulk = QJsonArray();
    // Counts down to the last loaded bulk: with three bulks the count goes 2, 1, 0, and only then
    // are their files marked for deletion. A crash before that leaves the file for a later run.
    if (m_loadedBulksPending > 0 && --m_loadedBulksPending == 0) {
      m_filesToRemove += std::exchange(m_loadedFiles, {});
    }
  } else {
    m_currentEvent = QJsonObject();
  }
  sendNextMixpanelEvents();
}

void MixpanelService::onOffline() {
  QUARN_LOG(LogLevel::INFO) << "Mixpanel: Offline";
  if (!m_currentEvent.isEmpty()) {
    setLastEventToOffline();
    m_events.push_back(m_currentEvent);
    m_currentEvent = QJsonObject();
  }
  if (!m_currentBulk.isEmpty()) {
    m_bulks.push_back(m_currentBulk);
    m_currentBulk = QJsonArray();
  }
  // A failed bulk goes to file at once; single events wait in memory until the threshold. Below it
  // nothing is retried here: the next call of sendNextMixpanelEvents does that.
  if (static_cast<int>(m_events.size()) >= m_offlineThreshold || !m_bulks.empty()) {
    saveEventsInFile(m_sendingAllowed);
  }
}

// toObject() gives a copy, so the changed parameters must be stored back into the event. The false
// value stays with it through the files and a later successful send.
void MixpanelService::setLastEventToOffline() {
  QVariantMap params = m_currentEvent["params"].toObject().toVariantMap();
  params.insert(key(MixpanelProperty::IS_ONLINE), false);
  m_currentEvent["params"] = QJsonObject::fromVariantMap(params);
}

void MixpanelService::saveEventsInFile(bool readBack) {
  const QString folder = m_folders.logFolder();
  QUARN_LOG(LogLevel::DEBUG) << "Mixpanel: Saving events to folder " << folder.toStdString() << ", "
                             << m_events.size() << " single events, " << m_bulks.size() << " bulks";
  // The copies carry every loaded bulk still unsent, so the files those came
  // from are no longer needed once the copies are written.
  QStringList done = std::exchange(m_filesToRemove, {});
  done += std::exchange(m_loadedFiles, {});
  // The bulks come back, if at all, as a new load with a count of its own.
  m_loadedBulksPending = 0;
  if (readBack) {
    // Sending goes on: the written file is taken back at once and its records
    // queued as a bulk. Left unread, it would be rotated away by the second
    // save after it, as saves follow each other without a load while new
    // events keep the queue full.
    m_save.detach();
    m_save = jobs::runJob(
        this,
        [events = std::move(m_events), bulks = std::move(m_bulks), folder,
         done] {
          LoadedEvents loaded;
          // Written before the old files are deleted: a crash in between can repeat events but not
          // lose them.
          loaded.bulks = dumpAndLoadEvents(events, bulks, folder, loaded.file);
          removeLoadedEventsFiles(done);
          return loaded;
        },
        [this, session = m_sessionId](jobs::JobResult<LoadedEvents> loaded) {
          // After a reset() the id differs and the bulks are dropped instead of being queued in
          // the new session; their file stays on disk for a later run.
          if (session == m_sessionId) queueLoadedEvents(loaded.valueOr({}));
        });
  } else {
    m_save.detach();
    m_save = jobs::runJob(
        this,
        [events = std::move(m_events), bulks = std::move(m_bulks), folder,
         done] {
          dumpEvents(events, bulks, folder.toStdString());
          removeLoadedEventsFiles(done);
        },
        [](jobs::JobResult<jobs::NoValue>) {});
  }
  // A moved-from deque has no guaranteed content, so both are emptied explicitly before new events
  // arrive.
  m_events.clear();
  m_bulks.clear();
}

// Cancels first, then puts the unfinished items back, so that the save takes in whatever was not
// confirmed, SESSION_ENDED included. Nothing is read back, as no sending follows.
void MixpanelService::onCloseCleanup() {
  QUARN_LOG(LogLevel::DEBUG) << "Mixpanel: Closing Mixpanel service.";
  if (m_replyHandle) {
    m_replyHandle->cancel();
    m_replyHandle.reset();
  }
  m_sendingState = IDLE;
  if (!m_currentEvent.isEmpty()) m_events.push_back(std::exchange(m_currentEvent, {}));
  if (!m_currentBulk.isEmpty()) m_bulks.push_back(std::exchange(m_currentBulk, {}));
  saveEventsInFile(false);
  // The application quits right after: without waiting, the pool write may
  // never run.
  if (!m_save.waitForFinished(kCloseWaitMs)) {
    QUARN_LOG(LogLevel::ERROR) << "Mixpanel: The offline events were not written within "
                               << kCloseWaitMs / 1000 << " s of quitting";
  }
}

void MixpanelService::startProcessing() {
  if (m_sendingAllowed) return;
  // Set before the call, which would otherwise take the deferring path. With empty queues this
  // first call loads what earlier runs left.
  m_sendingAllowed = true;
  sendNextMixpanelEvents();
}

// A request in flight goes on; after its reply the next item is deferred.
void MixpanelService::stopProcessing() { m_sendingAllowed = false; }

// Drops queued events without saving them, while a save already begun may still finish writing.
// Permission to send, the default properties and the files awaiting deletion are kept.
void MixpanelService::reset() {
  resetFileRotator();
  m_events.clear();
  m_bulks.clear();
  m_currentEvent = QJsonObject();
  m_currentBulk = QJsonArray();
  m_load.reset();
  m_loading = false;
  m_save.detach();
  m_sendingState = IDLE;
  m_replyHandle.reset();
  // Only the list is forgotten: the files were not fully sent, and a later run can read them
  // again.
  m_loadedFiles.clear();
  m_loadedBulksPending = 0;
  // Also marks a pending read-back as belonging to the old session, so its result is ignored.
  m_sessionId = newSessionId();
}
