/*
 * Turns settings, build and machine facts, and Qt's messages into entries of the one CrashClient,
 * which holds the record and the crash handler. The constructor starts the client, tags it and
 * then hooks into Qt's message handling; the destructor closes the client. The reporter itself
 * stores just the list of running processes, while the replaced message handler is kept for the
 * whole process.
 */
#include "application/desktop_common/sentry/Sentry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <atomic>

#include "Common/utils/Log.h"
#include "application/desktop_common/sentry/detail/CrashClient.h"
#include "domain/common/utils/Hardware.h"

namespace vlm::sentry {
namespace {

using detail::CrashClient;

// The build's source revision, 10 hexadecimal digits taken at configure time.
constexpr char kRevision[] = QUARN_SOURCE_REVISION;

// Atomic because messages arrive on any thread, while a constructor stores the handler on its own.
std::atomic<QtMessageHandler> previousHandler{nullptr};

std::string utf8(const QString& text) { return text.toStdString(); }

// A failure is only logged, and the path is returned all the same. The final "/" is needed,
// because the crash handler appends file names directly to this text.
QString reportFolder() {
  const QString folder =
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Sentry/";
  // Reports describe the machine: for its owner only.
  if (!QDir().mkpath(folder) ||
      !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
    QUARN_LOG(quarn::log::LogLevel::WARNING)
        << "Sentry: cannot prepare the report folder " << utf8(folder);
  }
  return folder;
}

// Qt leaves the context's texts null in builds without message log context.
QString latin1(const char* text) { return QString::fromLatin1(text ? text : ""); }

}  // namespace

// Counts the parts between hyphens. "2.4.0" has one and becomes releaseName + "-2.4.0".
// "2.4.0-rc1" has two, so it is a release candidate and also a development build, with the release
// "0.0.0-dev". "2.4.0-7-abc" has three and is a development build only.
ReleaseRules releaseRules(const QString& version, const QString& releaseName) {
  const int parts = version.split('-', Qt::KeepEmptyParts).size();
  const bool dev = version.contains(QLatin1String("dev"));
  ReleaseRules rules;
  rules.development = dev || parts >= 2;
  rules.releaseCandidate = parts == 2 && !dev;
  rules.release = rules.development ? QStringLiteral("0.0.0-dev") : releaseName + '-' + version;
  return rules;
}

// The shift divides by 2^30 and rounds down, so 7.8 GiB gives "7GB" and anything below one GiB
// "0GB".
QString memoryTag(std::uint64_t bytes) { return QStringLiteral("%1GB").arg(bytes >> 30); }

Sentry::Sentry(const Settings& settings) {
  const QString version =
      settings.version.isEmpty() ? QCoreApplication::applicationVersion() : settings.version;
  const ReleaseRules rules = releaseRules(version, settings.releaseName);
  detail::ClientOptions options;
  options.databasePath = utf8(reportFolder());
  options.release = utf8(rules.release);
  options.environment = utf8(settings.environment);
  options.debug = settings.debug || rules.development;
  options.maxBreadcrumbs = 1000;
  CrashClient& client = CrashClient::instance();
  // Comes before the tags, because the client drops entries while it is not running.
  client.start(options);

  const QString cpu = hardware::cpuInfo();
  client.setTag("commit", kRevision);
  client.setTag("devbuild", rules.development ? "yes" : "no");
  client.setTag("rcbuild", rules.releaseCandidate ? "yes" : "no");
  client.setTag("qt", QT_VERSION_STR);
  client.setTag("CPU", utf8(cpu));
  client.setTag("RAM", utf8(memoryTag(hardware::totalRAMBytes())));
  client.setExtra("CPU", utf8(cpu));

  const QtMessageHandler replaced = qInstallMessageHandler(customMessageHandler);
  // A second reporter must not make the handler its own predecessor.
  if (replaced != customMessageHandler) previousHandler = replaced;
}

// The message handler stays installed; with the client closed its breadcrumbs are dropped, but
// messages still reach the previous handler.
Sentry::~Sentry() { CrashClient::instance().close(); }

void Sentry::setGpuInformation() {
  const hardware::GraphicsCard card = hardware::GraphicsCard::current();
  CrashClient& client = CrashClient::instance();
  client.setExtra("GPU", utf8(card.toString()));
  client.setTag("gpu.renderer", utf8(card.renderer()));
  client.setTag("gpu.vendor", utf8(card.vendor()));
  client.setTag("gpu.opengl", utf8(card.version()));
}

void Sentry::setApplicationId(const QString& id) {
  CrashClient::instance().setTag("application.id", utf8(id));
}

namespace {

QString shortProcessName(const std::string& name) {
  const QString text = QString::fromStdString(name);
  // "a::b::Import" gives "Import". Without a ":" lastIndexOf returns -1, so the text is taken from
  // 0, whole.
  return text.mid(text.lastIndexOf(':') + 1);
}

}  // namespace

void Sentry::addActiveProcess(const std::string& name) {
  const QString process = shortProcessName(name);
  // Nothing is counted: a name added twice is gone after one removal, and names with the same last
  // part share one entry.
  if (!m_activeProcesses.contains(process)) m_activeProcesses << process;
  updateActiveProcess();
}

void Sentry::removeActiveProcess(const std::string& name) {
  m_activeProcesses.removeAll(shortProcessName(name));
  updateActiveProcess();
}

void Sentry::updateActiveProcess() {
  CrashClient& client = CrashClient::instance();
  if (m_activeProcesses.isEmpty()) {
    // With no process left the tag goes away entirely instead of staying with an empty value.
    client.removeTag("process");
  } else {
    client.setTag("process", utf8(m_activeProcesses.join(QStringLiteral(", "))));
  }
}

void customMessageHandler(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
  // The breadcrumb comes before the previous handler, which may not return. Qt aborts after a
  // fatal message, and the report written for SIGABRT then already contains it.
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    // The four texts are filled in by one call, so a "%1" inside a function name is not replaced
    // in its turn.
    const QString where =
        QStringLiteral("category: %1\nfile: %2\nfunction: %3\nline: %4")
            .arg(latin1(context.category), QFileInfo(latin1(context.file)).fileName(),
                 latin1(context.function), QString::number(context.line));
    CrashClient::instance().addBreadcrumb(
        {"error", utf8(where), "error", "error", QDateTime::currentSecsSinceEpoch()});
  }
  if (const QtMessageHandler previous = previousHandler.load()) previous(type, context, message);
}

}  // namespace vlm::sentry
