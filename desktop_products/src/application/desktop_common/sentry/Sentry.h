#pragma once

// Crash reporting for the whole process, kept on this machine. Creating the
// reporter installs a crash handler that writes one text report per crash
// into the folder "Sentry" of the application's writable data folder
// (owner-only): the signal, the time, the release and environment, tags
// describing the build and the machine, extras, the last breadcrumbs and
// the stack. Nothing is sent anywhere and no memory image is written.
//
// Qt's critical and fatal messages become breadcrumbs through
// customMessageHandler, which the constructor installs on top of the
// handler in place before and which passes every message on to it.
// Breadcrumbs record where a message came from (category, file, function,
// line), never its text, which may carry user data or tokens.
//
// Create one reporter, on the main thread, early at start-up, and keep it
// until the end; destroying it removes the crash handler. The active-process
// operations belong to one thread.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdint>
#include <string>

namespace vlm::sentry {

class Sentry {
 public:
  struct Settings {
    QString environment;  // the edition's product name
    QString releaseName;  // the release name's first part, before "-" and the version
    bool debug = false;   // log what the reports record
    // The application's version; empty for QCoreApplication::applicationVersion().
    QString version;
  };

  explicit Sentry(const Settings& settings);
  ~Sentry();
  Sentry(const Sentry&) = delete;
  Sentry& operator=(const Sentry&) = delete;

  // The tags "gpu.renderer", "gpu.vendor", "gpu.opengl" and the extra "GPU"
  // from the graphics card, once it has been probed.
  void setGpuInformation();
  void setApplicationId(const QString& id);

  // The tag "process" lists the running processes by their short names (the
  // part after the last ":"), in the order they were added, each once.
  void addActiveProcess(const std::string& name);
  void removeActiveProcess(const std::string& name);
  void updateActiveProcess();

 private:
  QStringList m_activeProcesses;
};

// The release of a version text: "0.0.0-dev" for a development build (the
// text contains "dev" or a "-"), else releaseName, "-" and the version. A
// release candidate has exactly one "-" and no "dev".
struct ReleaseRules {
  bool development = false;
  bool releaseCandidate = false;
  QString release;
};
ReleaseRules releaseRules(const QString& version, const QString& releaseName);

// "%1GB" with the whole gibibytes of `bytes`: 17179869184 gives "16GB".
QString memoryTag(std::uint64_t bytes);

// A Qt message handler: breadcrumbs of critical and fatal messages, then the
// message to the handler that was in place before the first reporter. Any
// thread.
void customMessageHandler(QtMsgType type, const QMessageLogContext& context,
                          const QString& message);

}  // namespace vlm::sentry
