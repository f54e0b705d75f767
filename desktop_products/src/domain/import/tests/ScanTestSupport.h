#pragma once

// What the scan's tests share: the usage events and notices the application
// would send, waits on signals, and the editions.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMultiMap>
#include <QObject>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <mutex>
#include <utility>

#include "Velmora/sys/ThreadSanitizer.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/import/ScanImagesSummaryModel.h"
#include "domain/mixpanel/services/MixpanelService.h"

namespace import::testing {

inline void installEdition(bool quillon) {
  using application::testing::TestEdition;
  if (quillon) {
    Product::setInstance(std::make_unique<TestEdition>());
  } else {
    Product::setInstance(std::make_unique<TestEdition>(QStringLiteral("VelmoraOstrel"),
                                                       application::ProductId::VELMORAOSTREL));
  }
}

// Usage events as the analytics service receives them.
class ReceivedEvents {
 public:
  using Properties = QMultiMap<QString, QVariant>;
  ReceivedEvents() {
    m_connection = QObject::connect(MixpanelService::instance(), &MixpanelService::eventReceived,
                                    [this](const QString& name, const Properties& properties) {
                                      const std::lock_guard<std::mutex> lock(m_mutex);
                                      m_events.append({name, properties});
                                    });
  }
  ~ReceivedEvents() { QObject::disconnect(m_connection); }
  QVector<Properties> named(const QString& name) const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    QVector<Properties> found;
    for (const auto& event : m_events) {
      if (event.first == name) found << event.second;
    }
    return found;
  }

 private:
  mutable std::mutex m_mutex;
  QVector<QPair<QString, Properties>> m_events;
  QMetaObject::Connection m_connection;
};

// Notices in the order shown.
class ShownNotices {
 public:
  ShownNotices() {
    QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                     &m_context, [this](const NotificationDataPtr& notice) {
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
