/*
 * Sends the application's log, and Qt's own messages with credentials masked, to the console or to
 * a rotating file, as the settings say. Both resume methods go through beginLogging, which
 * remembers the chosen file in variables shared by the whole process; setLogToConsole uses them
 * later to return to that file. These variables have no lock, so switches must not run at the same
 * time.
 */
#include "domain/core/LoggingService.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <exception>

#include "Common/utils/Log.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/services/FileService.h"

namespace {

using quarn::log::LogLevel;

// The file of the last successful switch.
QString currentLogFolder;
QString currentLogFileName;
// beginLogging sets flushing anew at each switch; this flag keeps the flushing after every message
// that setLogLevelFromCommandLine turned on.
bool logLevelFromCommandLine = false;

bool admits(LogLevel level) { return quarn::log::getLogLevel() >= level; }

// Network and map-plugin messages may carry the basemap's access token or an
// authorization header.
QString withoutCredentials(const QString& text) {
  // The prefix is kept and the value ends at a delimiter: "?access_token=abc&x=1" becomes
  // "?access_token=***&x=1". The bare "token=" also catches the end of longer names such as
  // "refresh_token=".
  static const QRegularExpression kCredential(
      QStringLiteral("(access_token=|token=|Bearer )[^\\s&\"',;<>)]+"));
  QString redacted = text;
  return redacted.replace(kCredential, QStringLiteral("\\1***"));
}

void writeQtMessage(LogLevel level, const QString& text) {
  if (!admits(level)) return;
  QUARN_LOG(level) << "qt-msg: " << withoutCredentials(text).toStdString();
}

void toRotatingFile(const QString& folder, const QString& fileName) {
  quarn::log::setOutputStreamToRotatedFile(folder.toStdString(), fileName.toStdString(),
                                           LoggingService::kMaxLogFileBytes,
                                           LoggingService::kArchivedLogFiles);
}

// The switch comes first, so that the separator, version and heading open the new destination. The
// final flush is needed because a log file is normally not flushed after each message.
void resume(ApplicationSettings& settings, const QString& fileName, const QString& filePath,
            const QString& heading) {
  const QString error = LoggingService::beginLogging(
      settings, application::paths::Folders(settings).logFolder(), fileName);
  LoggingService::logSeparator();
  LoggingService::logApplicationVersion(settings);
  QUARN_LOG(LogLevel::NOTICE) << heading.toStdString();
  if (!error.isEmpty()) {
    QUARN_LOG(LogLevel::ERROR) << "Failed to log to file: " << error.toStdString();
  } else {
    QUARN_LOG(LogLevel::NOTICE) << "Logging to: " << filePath.toStdString();
  }
  quarn::log::flush();
}

}  // namespace

// Takes the level from the settings, so setLogLevelFromCommandLine has to come afterwards or its
// level is overwritten. The output is not chosen here.
void LoggingService::initialize(ApplicationSettings& settings) {
  enableQtMessageLogging();
  quarn::log::setLogTags(
      {quarn::log::LogTag::DATE, quarn::log::LogTag::TIME, quarn::log::LogTag::LEVEL});
  quarn::log::setLogLevel(settings.logLevel());
}

void LoggingService::qtMessageHandler(QtMsgType type, const QMessageLogContext&,
                                      const QString& text) {
  switch (type) {
    case QtDebugMsg:
      writeQtMessage(LogLevel::DEBUG, text);
      break;
    case QtWarningMsg:
      if (!text.startsWith(QStringLiteral("QQuickItem::stackAfter"))) {
        writeQtMessage(LogLevel::WARNING, text);
      }
      break;
    case QtCriticalMsg:
    case QtFatalMsg:
      // Qt ends the process once the handler returns from a fatal message, so buffered lines must
      // be written out now.
      writeQtMessage(LogLevel::CRITICAL, text);
      quarn::log::flush();
      break;
    case QtInfoMsg:
    default:
      writeQtMessage(LogLevel::INFO, text);
      break;
  }
}

void LoggingService::setLogLevelFromCommandLine(const QString& level) {
  if (level.isEmpty()) return;
  struct Word {
    const char* text;
    LogLevel level;
  };
  static const Word kWords[] = {{"critical", LogLevel::CRITICAL}, {"error", LogLevel::ERROR},
                                {"warning", LogLevel::WARNING},   {"info", LogLevel::INFO},
                                {"debug", LogLevel::DEBUG},       {"verbose", LogLevel::VERBOSE}};
  bool known = false;
  for (const Word& word : kWords) {
    // The whole word must match, in upper or lower case: "Debug" selects DEBUG, while "debugging"
    // is unknown and leaves the level as it was.
    if (level.compare(QLatin1String(word.text), Qt::CaseInsensitive) == 0) {
      quarn::log::setLogLevel(word.level);
      known = true;
      break;
    }
  }
  if (!known) {
    QUARN_LOG(LogLevel::WARNING) << "Unknown log level provided : " << level.toStdString();
  }
  quarn::log::setFlushEveryLogMessage(true);
  logLevelFromCommandLine = true;
}

// Returns an empty text on success, otherwise the reason, with the log going to standard output.
// The console setting is tested before the name, so an empty name is no error while logging to the
// console.
QString LoggingService::beginLogging(ApplicationSettings& settings, const QString& folder,
                                     const QString& fileName) {
  QString error;
  try {
    const bool console = logToConsole(settings);
    quarn::log::setFlushEveryLogMessage(logLevelFromCommandLine || console);
    if (console) {
      quarn::log::setOutputStreamToStdCout();
    } else if (fileName.isEmpty()) {
      error = QStringLiteral("No log file name");
      quarn::log::setOutputStreamToStdCout();
    } else if (fileService::ensureFolderExists(folder)) {
      toRotatingFile(folder, fileName);
    } else {
      error = QStringLiteral("Could not create log directory: ") + folder;
      quarn::log::setOutputStreamToStdCout();
    }
  } catch (const std::exception& exception) {
    quarn::log::setOutputStreamToStdCout();
    quarn::log::setFlushEveryLogMessage(true);
    error = QString::fromLocal8Bit(exception.what());
  }
  // The file is remembered for console output too, so that setLogToConsole can move to it later.
  // After an error both parts are cleared, which makes it refuse that move.
  currentLogFolder = error.isEmpty() ? folder : QString();
  currentLogFileName = error.isEmpty() ? fileName : QString();
  return error;
}

void LoggingService::resumeApplicationLevelLogging(ApplicationSettings& settings,
                                                   const QString& reason) {
  resume(settings, application::paths::applicationLevelLogFileName(),
         application::paths::Folders(settings).applicationLevelLogFilePath(),
         QStringLiteral("Resuming application-level logging (%1).").arg(reason));
}

// The two-argument arg fills both places in one pass, so a project name that contains "%2" is not
// altered by the identifier.
void LoggingService::resumeProjectLevelLogging(ApplicationSettings& settings,
                                               const QString& projectId,
                                               const QString& projectName) {
  resume(settings, application::paths::projectLogFileName(projectId),
         application::paths::Folders(settings).projectLogFilePath(projectId),
         QStringLiteral("Project: %1 (%2) ").arg(projectName, projectId));
}

void LoggingService::logApplicationVersion(ApplicationSettings& settings) {
  if (!admits(LogLevel::NOTICE)) return;
  QUARN_LOG(LogLevel::NOTICE) << QCoreApplication::applicationName().toStdString() << ": "
                              << QCoreApplication::applicationVersion().toStdString();
  QUARN_LOG(LogLevel::NOTICE) << "Qt (runtime): " << qVersion();
  QUARN_LOG(LogLevel::NOTICE) << "Qt (build-time): " << QT_VERSION_STR;
  QUARN_LOG(LogLevel::NOTICE) << "Application: "
                              << settings.getOrCreateApplicationId().toStdString();
}

void LoggingService::logSeparator() {
  QUARN_LOG(LogLevel::NOTICE) << std::string(64, '-');
}

bool LoggingService::logToConsole(ApplicationSettings& settings) { return settings.logToConsole(); }

void LoggingService::setLogToConsole(ApplicationSettings& settings, bool enable) {
  if (logToConsole(settings) == enable) return;
  // Without a remembered file there is nothing to go back to, and the setting stays on console.
  if (!enable && (currentLogFolder.isEmpty() || currentLogFileName.isEmpty())) return;
  // A switch made while logging to the console never made the folder, and
  // the rotating file drops every line it cannot write.
  if (!enable && !fileService::ensureFolderExists(currentLogFolder)) return;
  try {
    // Lines still buffered belong to the old destination and are written there before the switch.
    quarn::log::flush();
    if (enable) {
      quarn::log::setOutputStreamToStdCout();
      quarn::log::setFlushEveryLogMessage(true);
    } else {
      toRotatingFile(currentLogFolder, currentLogFileName);
      quarn::log::setFlushEveryLogMessage(false);
    }
    // Stored after the switch has worked, so that the setting matches the real output. The handler
    // below stores true for the same reason, even when the console was to be turned off.
    settings.setLogToConsole(enable);
  } catch (const std::exception&) {
    quarn::log::setOutputStreamToStdCout();
    quarn::log::setFlushEveryLogMessage(true);
    settings.setLogToConsole(true);
  }
}

void LoggingService::enableQtMessageLogging() { qInstallMessageHandler(&qtMessageHandler); }

// Null gives the messages back to Qt's default handler.
void LoggingService::disableQtMessageLogging() { qInstallMessageHandler(nullptr); }
