#pragma once

// Configures the process-wide log for the desktop application: the level
// from the settings and the command line, Qt's own messages routed into the
// log, and the output switched between the application log, the open
// project's log and the console. Every switch writes a separator and a
// version header into the new output, so each log file tells where a new
// stretch of writing begins. Lines read "[date] [time] LEVEL: text".
//
// All members are static. The switching operations and the level belong to
// the main thread; qtMessageHandler runs on whichever thread Qt reports from.
// The log is one per process, switched wherever a project opens or closes:
// level, LogToConsole, the application identifier of the header and the Log
// folder come from the settings each call is handed.

#include <QString>
#include <QtGlobal>

class ApplicationSettings;

class LoggingService {
 public:
  // Installs the Qt message handler, sets the line tags (date, time, level)
  // and the level from the settings. Output stays standard output until the
  // first switch.
  static void initialize(ApplicationSettings& settings);

  // "qt-msg: " and the text, at the level of the Qt message type; warnings
  // from QQuickItem::stackAfter are dropped, critical and fatal messages
  // flush the log. Access tokens and bearer credentials in the text (after
  // "access_token=", "token=" and "Bearer ") are written as "***": logs are
  // exported for support.
  static void qtMessageHandler(QtMsgType type, const QMessageLogContext& context,
                               const QString& text);

  // "critical", "error", "warning", "info", "debug" or "verbose" in any
  // letter case; another word leaves the level with a WARNING line. Any
  // non-empty text turns flushing after every message on for good.
  static void setLogLevelFromCommandLine(const QString& level);

  // Sends the log to the rotating file `fileName` of `folder` (10 MiB, 50
  // archives), or to the console when the settings' LogToConsole is set.
  // Returns the error text, empty on success; on an error the log goes to
  // standard output.
  static QString beginLogging(ApplicationSettings& settings, const QString& folder,
                              const QString& fileName);
  // Into the application log or the project's log in the Log folder of the
  // settings' folders.
  static void resumeApplicationLevelLogging(ApplicationSettings& settings, const QString& reason);
  static void resumeProjectLevelLogging(ApplicationSettings& settings, const QString& projectId,
                                        const QString& projectName);

  static void logApplicationVersion(ApplicationSettings& settings);
  static void logSeparator();

  static bool logToConsole(ApplicationSettings& settings);
  // Switches between the console and the last log file and stores the
  // choice in `settings`; going back to a file needs one that was opened
  // successfully and a folder that exists or can be made.
  static void setLogToConsole(ApplicationSettings& settings, bool enable);

  static void enableQtMessageLogging();
  static void disableQtMessageLogging();

  // Rotation of the log files.
  static constexpr long long kMaxLogFileBytes = 10485760;
  static constexpr int kArchivedLogFiles = 50;
};
