#pragma once

// What the scan's tests share: the usage events and notices the application
// would send, waits on signals, the editions, and the left map that the
// capture events are laid out on.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QMultiMap>
#include <QObject>
#include <QSignalSpy>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <mutex>
#include <utility>

#include "Velmora/sys/ThreadSanitizer.h"
#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/import/ScanImagesSummaryModel.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"

namespace import::testing {

// Installs the emergency-response edition or the agriculture one, for what
// asks its name, and gives its capabilities, for the tests to hand to the
// code they run.
inline const edition::Capabilities& installEdition(bool quillon) {
  using application::testing::TestEdition;
  if (quillon) {
    Product::setInstance(std::make_unique<TestEdition>());
  } else {
    Product::setInstance(std::make_unique<TestEdition>(QStringLiteral("VelmoraOstrel"),
                                                       application::ProductId::VELMORAOSTREL));
  }
  return application::testing::capabilitiesOf(quillon ? application::ProductId::VELMORAQUILLON
                                                      : application::ProductId::VELMORAOSTREL);
}

// The left map view of a map service, as the QML map behaves towards it: it
// answers each viewport request at once, at a fixed zoom level.
class LeftMapView : public QObject {
 public:
  explicit LeftMapView(double zoomLevel = 18.0) : m_zoomLevel(zoomLevel) {
    connect(&service, &MapService::requestViewport, this, [this](application::MapPosition map) {
      if (map != application::MapPosition::LEFT) return;
      const QGeoCoordinate center(47.0, 8.0);
      emit service.sendViewport(map, QGeoRectangle(center, 0.01, 0.01), QSize(800, 600), center,
                                m_zoomLevel);
    });
  }
  // The settings of the map and of the backends the test makes over it.
  application::testing::MemorySettings settings;
  MapService service{settings};

 private:
  double m_zoomLevel;
};

// Usage events as the analytics service receives them, from the recorder
// the test hands to the code under test: its own, or one the fixture made.
class ReceivedEvents {
 public:
  using Recorder = application::mixpanel::testing::MixpanelEventRecorder;
  using Properties = QMultiMap<QString, QVariant>;
  ReceivedEvents() : m_own(std::make_unique<Recorder>()), m_recorder(*m_own) { listen(); }
  explicit ReceivedEvents(Recorder& recorder) : m_recorder(recorder) { listen(); }
  ~ReceivedEvents() { QObject::disconnect(m_connection); }
  Recorder& recorder() { return m_recorder; }
  QVector<Properties> named(const QString& name) const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    QVector<Properties> found;
    for (const auto& event : m_events) {
      if (event.first == name) found << event.second;
    }
    return found;
  }

 private:
  void listen() {
    m_connection = QObject::connect(&m_recorder, &Recorder::eventReceived,
                                    [this](const QString& name, const Properties& properties) {
                                      const std::lock_guard<std::mutex> lock(m_mutex);
                                      m_events.append({name, properties});
                                    });
  }

  mutable std::mutex m_mutex;
  QVector<QPair<QString, Properties>> m_events;
  std::unique_ptr<Recorder> m_own;
  Recorder& m_recorder;
  QMetaObject::Connection m_connection;
};

// The notices a service shows, in order.
class ShownNotices {
 public:
  explicit ShownNotices(NotificationService* service) {
    QObject::connect(service, &NotificationService::notificationChanged, &m_context,
                     [this](const NotificationDataPtr& notice) {
                       if (notice) notices.push_back(notice);
                     });
  }
  std::vector<NotificationDataPtr> notices;
  int count(notification::Code code) const {
    int n = 0;
    for (const auto& notice : notices) n += notice->code == code ? 1 : 0;
    return n;
  }

 private:
  QObject m_context;
};

// Whether `shown` is the one notice, the read-only storage error naming `folder`.
inline ::testing::AssertionResult onlyReadOnlyStorageNotice(const ShownNotices& shown,
                                                            const QString& folder) {
  if (shown.notices.size() != 1) {
    return ::testing::AssertionFailure() << shown.notices.size() << " notices";
  }
  const NotificationData& notice = *shown.notices.back();
  const QString expected =
      "The folder '" + QDir::toNativeSeparators(folder) + "' is on a read-only volume";
  if (notice.code != notification::Code::STORAGE_FOLDER_READ_ONLY ||
      notice.type != notification::Type::ERROR || !notice.message.contains(expected)) {
    return ::testing::AssertionFailure() << notification::codeName(notice.code).toStdString()
                                         << ": " << notice.message.toStdString();
  }
  return ::testing::AssertionSuccess();
}

// The titles and texts of a warnings or errors model, by row.
struct ModelTexts {
  QStringList summaries;
  QStringList descriptions;
};
inline ModelTexts texts(const ScanImagesSummaryModel* model) {
  ModelTexts t;
  for (int row = 0; model && row < model->rowCount(); ++row) {
    t.summaries << model->data(model->index(row), 257).toString();
    t.descriptions << model->data(model->index(row), 258).toString();
  }
  return t;
}

// Processes events until the spy has `count` signals or `ms` passed.
inline bool waitForCount(QSignalSpy& spy, int count,
                         int ms = 30000 * velmora::sys::kThreadSanitizerSlowdown) {
  QElapsedTimer clock;
  clock.start();
  while (spy.count() < count && clock.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  QCoreApplication::processEvents();
  return spy.count() >= count;
}

}  // namespace import::testing
