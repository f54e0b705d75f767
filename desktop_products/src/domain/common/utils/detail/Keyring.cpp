/*
 * Turns QtKeychain's asynchronous jobs into blocking calls. Reading and writing share one
 * template, which runs the job and its event loop on a new thread and waits for that thread before
 * it returns. The check for a running service stands apart: neither reading nor writing makes it
 * first.
 */
#include "domain/common/utils/detail/Keyring.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QEventLoop>
#include <QThread>

#include <qt5keychain/keychain.h>

#include <functional>
#include <memory>

#include "Common/utils/Log.h"

namespace protector::detail {
namespace {

// Runs `job` to its end on a thread of its own and reports whether it ended
// without error; `onSuccess` reads the job's result on that thread.
template <typename Job, typename Done>
bool runJob(const QString& service, const QString& key, Done onSuccess,
            const std::function<void(Job&)>& prepare = {}) {
  bool succeeded = false;
  std::unique_ptr<QThread> thread(QThread::create([&] {
    Job job(service);
    // The job lives on this stack frame and its error is read after it finishes, so it must not
    // delete itself.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(key);
    if (prepare) prepare(job);
    QEventLoop loop;
    // Connected before the start, so that the end of the job cannot be missed.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    if (job.error() == QKeychain::NoError) {
      succeeded = true;
      onSuccess(job);
    } else if (job.error() != QKeychain::EntryNotFound) {
      QUARN_LOG(quarn::log::LogLevel::WARNING)
          << "Settings protector: the desktop keyring failed: " << job.errorString().toStdString();
    }
  }));
  thread->start();
  // The thread writes to locals of this function and its callers by reference; returning earlier
  // would leave those references dangling.
  thread->wait();
  return succeeded;
}

}  // namespace

bool secretServiceRuns() {
  if (QCoreApplication::instance() == nullptr ||
      qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
    return false;
  }
  const QDBusConnection bus = QDBusConnection::sessionBus();
  return bus.isConnected() && bus.interface() != nullptr &&
         bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets"));
}

std::optional<QByteArray> readSecret(const QString& service, const QString& key) {
  QByteArray secret;
  const bool found = runJob<QKeychain::ReadPasswordJob>(
      service, key, [&](QKeychain::ReadPasswordJob& job) { secret = job.binaryData(); });
  // An entry that exists but holds no bytes counts as absent.
  if (!found || secret.isEmpty()) return std::nullopt;
  return secret;
}

bool writeSecret(const QString& service, const QString& key, const QByteArray& secret) {
  return runJob<QKeychain::WritePasswordJob>(
      service, key, [](QKeychain::WritePasswordJob&) {},
      [&](QKeychain::WritePasswordJob& job) { job.setBinaryData(secret); });
}

}  // namespace protector::detail
