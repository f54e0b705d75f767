#include "application/desktop_common/entities/UIApplication.h"

#include <QFileOpenEvent>
#include <QIcon>
#include <QLockFile>
#include <QQmlApplicationEngine>
#include <QQmlFileSelector>
#include <QTimer>

#include <cstdio>

#include "Common/utils/Log.h"
#include "Common/utils/ProductInfo.h"
#include "application/desktop_common/entities/System.h"
#include "application/desktop_common/qml/QmlTrHelperObject.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_quillon_assembly/entities/Product.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/BackgroundServiceInterface.h"
#include "domain/core/LoggingService.h"
#include "domain/core/entities/Project.h"
#include "domain/core/models/base/CommandLineOperation.h"
#include "domain/localization/services/LocalizationService.h"
#include "domain/mixpanel/services/MixpanelService.h"

namespace {

using quarn::log::LogLevel;

// Writes a text of the parser to a standard stream whole, ending it with a
// line break.
void print(std::FILE* stream, const QString& text) {
  QByteArray bytes = text.toLocal8Bit();
  if (!bytes.endsWith('\n')) bytes.append('\n');
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
  std::fflush(stream);
}

}  // namespace

UIApplication::UIApplication(int& argc, char** argv, ApplicationSettings& settings,
                             const Product& edition)
    : QGuiApplication(argc, argv),
      m_settings(settings),
      m_edition(edition),
      m_localizationService(new LocalizationService(m_edition.name(), this, this)),
      m_qmlTrHelper(new QmlTrHelperObject(this)) {
  m_localizationService->initialize();
  QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath() + "/plugins");
  addBasicCommandLineOptions();
  setProductRelatedProperties(m_edition);
  // After the edition named the application: the events carry its name.
  m_usageEvents = std::make_unique<MixpanelService>(application::paths::Folders(m_settings));
}

UIApplication::~UIApplication() { m_qmlEngine.reset(); }

void UIApplication::setQmlEngine(QQmlApplicationEngine* engine) {
  m_qmlEngine.reset(engine);
  m_localizationService->setQmlEngine(engine);
}

void UIApplication::setImportProjectPath(const QString& path) {
  if (path == m_importProjectPath) return;
  m_importProjectPath = path;
  emit importProjectPathChanged();
}

std::shared_ptr<QLockFile> UIApplication::lockFile() {
  if (!m_lockFile) {
    m_lockFile = std::make_shared<QLockFile>(
        application::paths::Folders(m_settings).applicationLockFilePath(m_edition.name()));
  }
  return m_lockFile;
}

void UIApplication::startSession() { m_sessionStart = QDateTime::currentDateTime(); }

void UIApplication::addCommandLineOption(CommandLineOptionHandler option) {
  if (!m_parser.addOption(option.first)) {
    QUARN_LOG(LogLevel::ERROR) << "Duplicated command line option "
                               << option.first.valueName().toStdString();
    QCoreApplication::exit(-1);
  }
  m_commandLineOptions.append(std::move(option));
}

void UIApplication::addCommandLineOptions(const QVector<CommandLineOptionHandler>& options) {
  for (const CommandLineOptionHandler& option : options) addCommandLineOption(option);
}

void UIApplication::addBasicCommandLineOptions() {
  addCommandLineOption(
      {QCommandLineOption(QStringLiteral("settingsSuffix"),
                          QStringLiteral("Use a different settings file or registry key by "
                                         "appending a suffix to the name."),
                          QStringLiteral("suffix")),
       [this](const QStringList& values) { m_settings.setSettingsSuffix(values.value(0)); }});
  addCommandLineOption(
      {QCommandLineOption({QStringLiteral("config"), QStringLiteral("c")},
                          QStringLiteral("Add the supplied config option to the config."),
                          QStringLiteral("config-option")),
       [this](const QStringList& values) {
         // A shell line cannot easily carry a line break: "\n" stands for one.
         for (const QString& value : values)
           m_config.addFromString(quarn::config::replaceAll(value.toStdString(), "\\n", "\n"));
       }});
  addCommandLineOption(
      {QCommandLineOption({QStringLiteral("config-file"), QStringLiteral("f")},
                          QStringLiteral("Add all config options found in the file to the config."),
                          QStringLiteral("config-file")),
       [this](const QStringList& values) {
         for (const QString& path : values) m_config.addFromFile(path.toStdString());
       }});
  QCommandLineOption logLevel({QStringLiteral("log-level"), QStringLiteral("l")},
                              QStringLiteral("Run with a specific log level"),
                              QStringLiteral("log-level"));
  logLevel.setFlags(QCommandLineOption::HiddenFromHelp);
  addCommandLineOption({logLevel, [](const QStringList& values) {
                          LoggingService::setLogLevelFromCommandLine(values.value(0));
                        }});
  m_parser.addPositionalArgument(
      QStringLiteral("project-file"),
      QStringLiteral("Open the project of the supplied %1 project file.")
          .arg(m_edition.projectFileSuffix())
          .simplified(),
      QStringLiteral("[project-file]"));
  m_parser.addHelpOption();
}

std::optional<int> UIApplication::parseCommandLineOptions() {
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.isEmpty()) return std::nullopt;
  // Qt's process() would end the process from inside start-up, with the
  // edition, the engine and the services still alive: report instead.
  if (!m_parser.parse(arguments)) {
    print(stderr, QCoreApplication::applicationName() + ": " + m_parser.errorText());
    return 1;
  }
  if (m_parser.isSet(QStringLiteral("help")) || m_parser.isSet(QStringLiteral("help-all"))) {
    print(stdout, m_parser.helpText());
    return 0;
  }
  const QStringList positional = m_parser.positionalArguments();
  if (!positional.isEmpty()) setImportProjectPath(positional.first());
  for (const CommandLineOptionHandler& option : m_commandLineOptions) {
    if (m_parser.isSet(option.first)) option.second(m_parser.values(option.first));
  }
  return std::nullopt;
}

bool UIApplication::addCommandLineOperations(CommandLineOperations operations) {
  if (operations.size() != 1 || !operations.first() || !m_commandLineOperations.isEmpty())
    return false;
  m_commandLineOperations = std::move(operations);
  m_parser.addOption(m_commandLineOperations.first()->commandLineOption());
  return true;
}

bool UIApplication::hasCommandLineOperations() const {
  return !m_commandLineOperations.isEmpty() &&
         m_parser.isSet(m_commandLineOperations.first()->optionName());
}

void UIApplication::runCommandLineOperations(Project* project) {
  if (m_commandLineOperations.isEmpty()) return;
  data::common::CommandLineOperation* operation = m_commandLineOperations.first().get();
  connect(operation, &data::common::CommandLineOperation::finished, this,
          &UIApplication::commandLineOperationRunningFinished, Qt::UniqueConnection);
  operation->run(project);
}

void UIApplication::updateQmlFileSelector() {
  if (!m_qmlEngine) {
    QUARN_LOG(LogLevel::ERROR) << "QML file selectors need the QML engine";
    return;
  }
  QQmlFileSelector::get(m_qmlEngine.get())
      ->setExtraSelectors({m_edition.name(), platform::fileSelector(platform::currentSystem())});
}

void UIApplication::setProductRelatedProperties(const Product& edition) {
  QCoreApplication::setApplicationName(edition.name());
  QCoreApplication::setApplicationVersion(edition.displayVersionString());
  QCoreApplication::setOrganizationName(Product::defaultOrganizationName());
  QCoreApplication::setOrganizationDomain(Product::defaultOrganizationDomain());
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QGuiApplication::setWindowIcon(QIcon(edition.applicationIconPath()));
  quarn::product_info::setApplicationName(edition.name().toStdString());
  quarn::product_info::setFormattedVersionString(
      QCoreApplication::applicationVersion().toStdString());
}

void UIApplication::quitApplication() {
  namespace mixpanel = application::mixpanel;
  QUARN_LOG(LogLevel::NOTICE) << "Quitting application...";
  m_usageEvents->updateMixpanelEvent(
      mixpanel::MixpanelEventType::SESSION_ENDED, mixpanel::MixpanelProperty::SESSION_DURATION,
      m_sessionStart.secsTo(QDateTime::currentDateTime()), mixpanel::ValueSetMethod::SET);
  m_usageEvents->finishMixpanelEvent(mixpanel::MixpanelEventType::SESSION_ENDED);
  m_usageEvents->checkUnfinishedMixpanelEvents();
  m_usageEvents->onCloseCleanup();

  if (m_background != nullptr && m_background->isRunning()) {
    QUARN_LOG(LogLevel::NOTICE) << "BackgroundService is still running, waiting for finish";
    emit startWaitingForAllTasksFinished();
    connect(m_background, &core::services::BackgroundServiceInterface::onFinished, this,
            &QCoreApplication::quit, Qt::UniqueConnection);
    m_background->stop();
    return;
  }
  QTimer::singleShot(0, this, &QCoreApplication::quit);
}

bool UIApplication::event(QEvent* event) {
  if (event->type() == QEvent::FileOpen) {
    const QString path = static_cast<QFileOpenEvent*>(event)->url().toLocalFile();
    // Only a local file can be a project file; anything else is not stored.
    if (!path.isEmpty()) setImportProjectPath(path);
    return true;
  }
  return QGuiApplication::event(event);
}
