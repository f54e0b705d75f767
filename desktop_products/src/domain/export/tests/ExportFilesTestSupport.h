#pragma once

// What the tests of the project and log copies share: the stored projects of
// the project-service tests, the notices shown, the folders the desktop is
// asked to open, a wait for the background copy, and byte comparisons by
// `cmp`.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QUrl>

#include <functional>
#include <vector>

#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/core/services/project/tests/StoredProjectFixture.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"

namespace exportfilestest {

// Receives the local folders the desktop would open.
class OpenedUrls : public QObject {
  Q_OBJECT

 public:
  OpenedUrls() { QDesktopServices::setUrlHandler("file", this, "open"); }
  ~OpenedUrls() override { QDesktopServices::unsetUrlHandler("file"); }
  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened.append(url); }
};

// Runs the event loop until `done` holds or 30 s passed; false on timeout.
inline bool waitUntil(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > 30000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// Whether `cmp` finds the two files equal.
inline bool sameBytes(const QString& a, const QString& b) {
  QProcess cmp;
  cmp.start("cmp", {"-s", a, b});
  return cmp.waitForFinished(30000) && cmp.exitStatus() == QProcess::NormalExit &&
         cmp.exitCode() == 0;
}

// The entries of a folder, hidden ones included, sorted.
inline QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

class ExportFilesTest : public projectService::testing::StoredProjectTest {
 protected:
  void SetUp() override {
    StoredProjectTest::SetUp();
    QObject::connect(&m_noticeService, &NotificationService::notificationChanged, &m_receiver,
                     [this](const NotificationDataPtr& notice) {
                       if (notice) notices.push_back(*notice);
                     });
  }
  // The notices the export under test raises, gathered in `notices`.
  NotificationService& noticeService() { return m_noticeService; }
  // The bar it shows.
  ProgressService& progressService() { return m_progressService; }
  // Where it records its usage.
  application::mixpanel::testing::MixpanelEventRecorder& usageEvents() { return m_usageEvents; }
  std::vector<NotificationData> noticesOf(notification::Code code) const {
    std::vector<NotificationData> found;
    for (const NotificationData& notice : notices) {
      if (notice.code == code) found.push_back(notice);
    }
    return found;
  }
  // Lets the deferred deletions of finished copies happen.
  static void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  std::vector<NotificationData> notices;
  OpenedUrls opened;

 private:
  NotificationService m_noticeService;
  ProgressService m_progressService;
  application::mixpanel::testing::MixpanelEventRecorder m_usageEvents;
  QObject m_receiver;
};

}  // namespace exportfilestest
