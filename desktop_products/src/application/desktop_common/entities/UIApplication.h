#pragma once

// The application's QGuiApplication. Beyond being the Qt application it holds
// the objects of process lifetime that the shell reaches through it: the
// settings it was made with, the QML engine, the configuration filled from
// the command line, the localization service, the QML text helpers, the
// image provider, the single-instance lock file, the session start and the
// project file to open. It defines and
// applies the command line, selects the QML file variants of the edition and
// platform, takes its name, version, organisation and icon from the edition
// object it is made with, and quits in an orderly way.
//
// `main` builds it on the stack after installing the edition; everything
// here runs on the main thread.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDateTime>
#include <QGuiApplication>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

#include "Common/utils/Config.h"

class ApplicationSettings;
class ImageProvider;
class LocalizationService;
class MixpanelService;
class Product;
class Project;
class QLockFile;
class QQmlApplicationEngine;
class QmlTrHelperObject;

namespace core::services {
class BackgroundServiceInterface;
}

namespace data::common {
class CommandLineOperation;
}

class UIApplication : public QGuiApplication {
  Q_OBJECT

 public:
  using CommandLineOptionHandler = QPair<QCommandLineOption, std::function<void(QStringList)>>;
  using CommandLineOperations = QVector<std::shared_ptr<data::common::CommandLineOperation>>;

  // `settings` (not owned) outlives the application; start-up and the
  // command line work on them, and their folders hold the lock file and
  // the usage events. `edition` (not owned), the edition the process runs
  // as, outlives it too.
  UIApplication(int& argc, char** argv, ApplicationSettings& settings, const Product& edition);
  ~UIApplication() override;

  ApplicationSettings& settings() const { return m_settings; }

  quarn::config::Config* config() { return &m_config; }

  QQmlApplicationEngine* qmlEngine() const { return m_qmlEngine.get(); }
  // Deletes the engine held so far, if any, keeps `engine` (owned from now
  // on) and hands it to the localization service. setQmlEngine(nullptr)
  // destroys the QML world.
  void setQmlEngine(QQmlApplicationEngine* engine);

  LocalizationService* localizationService() const { return m_localizationService; }
  // The recorder and sender of the usage events, which start-up hands to
  // the services; it lives as long as the application.
  MixpanelService& usageEvents() const { return *m_usageEvents; }
  // The service whose work quitting waits for; not owned. Handed over once
  // made: a background service needs the application's event loop.
  void setBackgroundService(core::services::BackgroundServiceInterface* service) {
    m_background = service;
  }
  QmlTrHelperObject* qmlTrHelperHolder() const { return m_qmlTrHelper; }

  // Not owned: the QML engine owns the provider.
  ImageProvider* imageProvider() const { return m_imageProvider; }
  void setImageProvider(ImageProvider* provider) { m_imageProvider = provider; }

  QString qmlDirsString() const { return m_qmlDirsString; }
  void setQmlDirsString(const QString& text) { m_qmlDirsString = text; }

  // The project file to open, from the command line or the operating system.
  QString importProjectPath() const { return m_importProjectPath; }
  // Emits importProjectPathChanged only when `path` differs from the stored one.
  void setImportProjectPath(const QString& path);

  // The single-instance lock on the lock file of the settings' folders,
  // named after the edition as the application is, made on the
  // first call; later calls give the same object. The application keeps a
  // reference until it is destroyed, so a lock taken on it is held for the
  // application's lifetime.
  std::shared_ptr<QLockFile> lockFile();

  // The session starts now (the start page is entered after login).
  void startSession();
  QDateTime sessionStart() const { return m_sessionStart; }

  // Adds an option with the handler that applies its values. A name already
  // taken is logged and the application is asked to exit with -1; the pair is
  // kept either way.
  void addCommandLineOption(CommandLineOptionHandler option);
  void addCommandLineOptions(const QVector<CommandLineOptionHandler>& options);

  // Applies the command line: the first positional argument becomes the
  // import project path, then each set option's handler gets all its values
  // in command-line order. Called once, after the main QML file is loaded.
  // The help options print the help text (the hidden options left out) to
  // standard output and give 0; an unknown option or a missing value prints
  // the error to standard error and gives 1. The process is never ended
  // here: a value means start-up should stop and return it as exit code;
  // none means go on.
  std::optional<int> parseCommandLineOptions();
  // The help text of the options defined so far.
  QString helpText() const { return m_parser.helpText(); }

  // Accepted only when `operations` holds exactly one operation and none is
  // held yet: its switch is added to the command line (call it before
  // parseCommandLineOptions, or the switch is refused as unknown).
  bool addCommandLineOperations(CommandLineOperations operations);
  // True when an operation is held and its switch was given.
  bool hasCommandLineOperations() const;
  // Runs the held operation on the opened project; its end is signalled by
  // commandLineOperationRunningFinished.
  void runCommandLineOperations(Project* project);

  // Sets the engine's extra file selectors to the edition's name and the
  // platform's ("linux"). Needs the engine.
  void updateQmlFileSelector();

 signals:
  void importProjectPathChanged();
  void commandLineOperationRunningFinished();
  // The background service still runs when quitting: the wait begins.
  void startWaitingForAllTasksFinished();

 public slots:
  // Application name and version, organisation name and domain and the
  // product information of the libraries from `edition`; the window icon
  // too once a QGuiApplication exists. Safe to call before the application
  // object is made, so that `main` can name the application before logging
  // starts (the log folders are named after it); the constructor calls it
  // again.
  static void setProductRelatedProperties(const Product& edition);
  // Ends the session's analytics and quits: at the next turn of the event
  // loop, or once the background service's threads have ended (without a
  // service handed over, at the next turn).
  void quitApplication();

 protected:
  // A file-open event of the operating system names the project file to open.
  bool event(QEvent* event) override;

 private:
  void addBasicCommandLineOptions();

  ApplicationSettings& m_settings;
  const Product& m_edition;
  std::unique_ptr<QQmlApplicationEngine> m_qmlEngine;
  quarn::config::Config m_config;
  ImageProvider* m_imageProvider = nullptr;
  LocalizationService* m_localizationService = nullptr;
  std::unique_ptr<MixpanelService> m_usageEvents;
  core::services::BackgroundServiceInterface* m_background = nullptr;
  QDateTime m_sessionStart;
  std::shared_ptr<QLockFile> m_lockFile;
  QmlTrHelperObject* m_qmlTrHelper = nullptr;
  QString m_qmlDirsString;
  QString m_importProjectPath;
  QCommandLineParser m_parser;
  QVector<CommandLineOptionHandler> m_commandLineOptions;
  CommandLineOperations m_commandLineOperations;
};
