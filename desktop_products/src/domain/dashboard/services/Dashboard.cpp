/*
 * Connects the start page with the project storage and the settings. The backend exists only while
 * the start page is open, so m_backend is null on other pages and the methods that use it test it
 * first. Opening the page creates the backend and fills it from storage. Setting, adding, renaming
 * or deleting a group value goes to storage first and reaches the backend only after that
 * succeeded. The sidebar's signals separately control the license model, the camera file status
 * and the usage events.
 */
#include "domain/dashboard/services/Dashboard.h"

#include <QFileInfo>
#include <QPointer>

#include <array>

#include "Common/utils/Log.h"
#include "Meridane/cameradb/include/cameradb/Cameradb.h"
#include "application/desktop_common/EnumConversions.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/models/licenses/ThirdPartyLicenseModel.h"
#include "domain/core/services/JsonTextFiles.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/project/DataAvailability.h"
#include "domain/core/services/project/ProjectGroups.h"
#include "domain/localization/services/LocalizationService.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"
#include "domain/storage/ValueConversions.h"

using application::ProjectGroupType;
using Page = DashboardSidebarController::Page;
namespace mixpanel = application::mixpanel;
using mixpanel::MixpanelEventType;
using mixpanel::MixpanelProperty;

namespace {

// Drives both the filling of the group models and the reading of each card's group values, so a
// type left out here would get neither. NONE is absent because it holds no value.
constexpr std::array<ProjectGroupType, 5> kGroupTypes = {
    ProjectGroupType::FARM, ProjectGroupType::CLIENT, ProjectGroupType::COMPANY,
    ProjectGroupType::CROP_TYPE, ProjectGroupType::CROP_VARIETY};

// Group names come from the user; the notice text is rich text, so they go
// in escaped and show as typed.
void showErrorWithName(NotificationService& notices, notification::Code code, int count,
                       const QString& name) {
  NotificationData notice = notices.composeNotification(notification::Type::ERROR, code, count);
  notice.message = notice.message.arg(name.toHtmlEscaped());
  notices.show(notice);
}

// The checks run from cheap to costly: path, existence and readability, size, and only then
// reading and validating the content.
Dashboard::CameraParametersFileStatus checkCameraParametersFile(const QString& path) {
  if (path.isEmpty()) return Dashboard::NO_FILE_PROVIDED;
  const QFileInfo file(path);
  if (!file.exists() || !file.isReadable()) return Dashboard::FILE_NOT_READABLE;
  // Tested before the read, so an oversized file is never loaded into memory. A file of exactly
  // the limit is still read, and a larger one is reported the same way as a malformed document.
  if (file.size() > Dashboard::kMaxCameraParametersFileBytes) {
    QUARN_LOG(quarn::log::LogLevel::WARNING)
        << "Dashboard: camera parameters file of " << file.size()
        << " bytes is too large to be a camera document";
    return Dashboard::INVALID_XML;
  }
  const QByteArray xml = fileService::readTextFile(path).toUtf8();
  return quarn::cameradb::isValidCameraXML(xml.toStdString()) ? Dashboard::VALID_FILE
                                                               : Dashboard::INVALID_XML;
}

}  // namespace

Dashboard::Dashboard(const LocalizationService& localizationService, ApplicationSettings& settings,
                     core::DataStorageManager& storage, NotificationService& notices,
                     application::mixpanel::MixpanelRecorder& usageEvents,
                     const edition::Capabilities& capabilities, QObject* parent)
    : QObject(parent),
      m_localizationService(localizationService),
      m_settings(settings),
      m_storage(storage),
      m_dashboardSettings(settings),
      m_notices(notices),
      m_usageEvents(usageEvents),
      m_capabilities(capabilities),
      m_sidebar(new DashboardSidebarController(settings, this)) {
  connect(m_sidebar, &DashboardSidebarController::shownChanged, this,
          &Dashboard::updateSidebarToggeledMixpanelEvent);
  // The page and the visibility both decide whether the settings page is on screen, so either
  // change runs the same update.
  connect(m_sidebar, &DashboardSidebarController::pageChanged, this,
          &Dashboard::updateModelsForDashboardSidebar);
  connect(m_sidebar, &DashboardSidebarController::shownChanged, this,
          &Dashboard::updateModelsForDashboardSidebar);
}

// Can be called repeatedly for the same page: creating an existing backend and removing an absent
// one both return at once.
void Dashboard::initializeFromApplicationPage(application::ApplicationPage appPage) {
  if (appPage == application::ApplicationPage::DASHBOARD) {
    initializeDashboardBackend();
  } else {
    finalizeDashboardBackend();
  }
}

void Dashboard::initializeDashboardBackend() {
  if (m_backend) return;
  m_backend = new DashboardBackend(m_dashboardSettings, application::paths::Folders(m_settings),
                                   m_capabilities, this);
  // The backend is the receiver, so Qt drops this connection when the backend is destroyed.
  connect(&m_localizationService, &LocalizationService::languageChanged, m_backend,
          &DashboardBackend::retranslate);
  // Announced before the fill, so the page can attach to the new backend before fillProjectModel
  // passes it the cards.
  emit dashboardBackendChanged();
  fillProjectModel();
}

void Dashboard::finalizeDashboardBackend() {
  if (!m_backend) return;
  // The page must hear nothing more from a backend on its way out.
  m_backend->disconnect();
  // Deletion waits for the event loop, so a call that began in the backend can still return
  // through it. The pointer is cleared before the signal, so listeners that read it back get null.
  m_backend->deleteLater();
  m_backend = nullptr;
  emit dashboardBackendChanged();
}

void Dashboard::fillProjectModel() {
  // Without a backend this method still collects and reports the project names; only the models
  // and cards are skipped.
  if (m_backend) {
    for (ProjectGroupType type : kGroupTypes) {
      // A type for which the backend has no model is passed over.
      if (ProjectGroupModel* model = m_backend->projectGroupModel(type)) {
        model->setItemValues(globalDataService::listPropertyNames(m_storage.storage().get(), type));
      }
    }
  }
  // Held for the whole method, so the raw pointers taken from it below stay valid. Without a
  // storage the record list is empty, which sets an empty card list and reports no names.
  const auto storage = m_storage.storage();
  const auto records = storage ? storage->loadProjects()
                               : std::vector<std::shared_ptr<data::storage::Project>>();
  const QString dataFolder = application::paths::Folders(m_settings).dataFolder();
  QVector<ProjectItem*> cards;
  QStringList projectNames;
  for (const auto& record : records) {
    if (m_backend) {
      const QString id = helpers::toString(record->getId());
      // The image source stays empty, so the list model looks for the snapshot file stored under
      // the project's id. The card gets no parent here; the project list model releases it.
      auto* item = new ProjectItem(
          record->getName(), id, record->metaData().modificationDate(), record->getDescription(),
          QString(), record->getFieldSize(), record->getNumberOfAnnotations(),
          projectService::hasUnavailableDataItems(dataFolder, storage.get(), id),
          application::ProjectType::STORAGE_DOCUMENT,
          static_cast<application::ProjectVersion>(record->metaData().getVersion()));
      cards.append(item);
      for (ProjectGroupType type : kGroupTypes) {
        // Records refer to a group property by id while cards carry its name, so the id is
        // translated here. A null id means the project has no value of this type, and the card
        // then gets no entry for it.
        const QUuid groupId = projectService::getValueByProjectGroupType(record, type);
        if (!groupId.isNull())
          item->setGroup(type, globalDataService::getNameById(storage.get(), type, groupId));
      }
    }
    // "North Field" is reported as "north field", so a listener has to lower the case of a name
    // before comparing it with this list.
    projectNames << record->getName().toLower();
  }
  if (m_backend) m_backend->setProjects(cards);
  emit projectModelFilled(projectNames);
}

void Dashboard::setProjectGroup(QString projectId, ProjectGroupType groupType, QString value) {
  if (!m_backend) return;
  // Only two results lead to a reaction: SUCCESS updates the card and FAILED shows a notice. Any
  // other result ends the call without either.
  application::Result result = application::Result::FAILED;
  // A name is first turned into the id of its stored property, which is created if needed, because
  // the project stores the id. An empty value skips this and is written as it is, which clears the
  // project's group.
  if (!value.isEmpty()) {
    const QUuid id = globalDataService::getOrCreateGlobalPropertyData(m_storage.storage().get(),
                                                                      groupType, value, {});
    if (id.isNull()) return;
    result = projectService::updateProjectProperty(m_storage.storage().get(), projectId, groupType,
                                                   helpers::toString(id));
  } else {
    result = projectService::updateProjectProperty(m_storage.storage().get(), projectId, groupType,
                                                   value);
  }
  if (result == application::Result::SUCCESS) {
    m_backend->setProjectGroup(projectId, groupType, value);
  } else if (result == application::Result::FAILED) {
    showErrorWithName(m_notices, application::projectGroupTypeToSetFailedCode(groupType), 0, value);
  }
}

void Dashboard::moveProjectGroup(ProjectGroupType groupType, int oldIndex, int newIndex) {
  if (m_backend) m_backend->moveProjectGroup(groupType, oldIndex, newIndex);
}

void Dashboard::appendProjectGroup(ProjectGroupType groupType, QString value) {
  // The value goes into storage even when no backend exists; the next fill then lists it.
  const QUuid id = globalDataService::getOrCreateGlobalPropertyData(m_storage.storage().get(),
                                                                    groupType, value, {});
  if (id.isNull()) {
    QUARN_LOG(quarn::log::LogLevel::ERROR)
        << "Failed to get or create project group property: " << value.toUtf8().constData();
    return;
  }
  if (m_backend) m_backend->appendProjectGroup(groupType, value);
}

void Dashboard::deleteProjectGroup(ProjectGroupType groupType, QString value) {
  NotificationData question = m_notices.composeNotification(
      notification::Type::QUESTION, application::projectGroupTypeToConfirmDeleteCode(groupType), 0);
  question.message = question.message.arg(value.toHtmlEscaped());
  // The callback is stored in the notice and may run after this object is gone. The guarded
  // pointer turns null in that case, and the other captures are copies.
  const QPointer<Dashboard> self(this);
  question.callbacks[notification::YES] = [self, groupType, value] {
    if (self) self->onDeleteProjectGroupAccepted(groupType, value);
  };
  m_notices.show(question);
}

// Works in three steps: clear the value on the projects that use it, remove the stored property,
// then remove the group from the page. Each step runs only if the one before it fully succeeded,
// so the property is not removed while a listed project may still refer to it.
void Dashboard::onDeleteProjectGroupAccepted(ProjectGroupType groupType, const QString& value) {
  // Tested again because the user may have left the start page between the question and the
  // answer.
  if (!m_backend) return;
  int failures = 0;
  for (const ProjectItem* card : m_backend->projects()) {
    if (card->groupValue(groupType) != value) continue;
    const QString id = card->id();
    if (projectService::updateProjectProperty(m_storage.storage().get(), id, groupType,
                                              QString()) == application::Result::SUCCESS) {
      m_backend->setProjectGroup(id, groupType, QString());
    } else {
      ++failures;
    }
  }
  // If five projects use the value and one write fails, four cards are already cleared, the notice
  // is composed with the count 1, and the group itself stays in storage and on the page.
  if (failures > 0) {
    showErrorWithName(m_notices, application::projectGroupTypeToDeleteFailedCode(groupType),
                      failures, value);
    return;
  }
  if (!globalDataService::removePropertyByName(m_storage.storage().get(), groupType, value)) {
    // The group is still stored and comes back at the next fill: keep it
    // on the page too.
    showErrorWithName(m_notices, notification::Code::CANNOT_DELETE_ITEM, 0, value);
    return;
  }
  m_backend->deleteProjectGroup(groupType, value);
}

bool Dashboard::renameProjectGroup(ProjectGroupType groupType, QString oldValue,
                                   QString newValue) {
  // False means that nothing was renamed, which includes a new name equal to the old one.
  if (oldValue == newValue || !m_backend) return false;
  if (!projectService::updateProjectGroupProperty(m_storage.storage().get(), groupType, oldValue,
                                                  newValue)) {
    showErrorWithName(m_notices, application::projectGroupTypeToSetFailedCode(groupType), 0,
                      newValue);
    return false;
  }
  // Projects refer to the property by id, so the single storage update above covers them all. The
  // loop only brings the names shown on the cards in line, before the group entry itself is
  // renamed.
  for (const ProjectItem* card : m_backend->projects()) {
    if (card->groupValue(groupType) == oldValue) {
      m_backend->setProjectGroup(card->id(), groupType, newValue);
    }
  }
  m_backend->renameProjectGroup(groupType, oldValue, newValue);
  return true;
}

QUrl Dashboard::cameraParametersFile() const {
  const QString path = m_settings.getCameraParametersFile();
  return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

void Dashboard::setCameraParametersFile(QUrl cameraParametersFile) {
  // A URL that does not name a local file gives an empty path, so passing one clears the setting.
  const QString path = cameraParametersFile.toLocalFile();
  if (path == m_settings.getCameraParametersFile()) return;
  m_settings.setCameraParametersFile(path);
  // The check reads the path back from the settings, so it has to follow the write. It runs before
  // cameraParametersFileChanged, so listeners of that signal find the status that matches the new
  // path.
  updateCameraParametersFileStatus();
  emit cameraParametersFileChanged();
}

// The same path can give a different result later, when the file was removed or edited. That is
// why the check also runs when the settings page comes up and not only when the path changes.
void Dashboard::updateCameraParametersFileStatus() {
  const CameraParametersFileStatus status =
      checkCameraParametersFile(m_settings.getCameraParametersFile());
  if (status == m_cameraFileStatus) return;
  m_cameraFileStatus = status;
  emit cameraParametersFileStatusChanged();
}

// Keeps the license model alive only while the settings page is on screen. Both branches tolerate
// repeated calls, so it does not matter which of the two sidebar signals arrives first.
void Dashboard::updateModelsForDashboardSidebar() {
  if (m_sidebar->shown() && m_sidebar->page() == Page::SETTINGS) {
    initializeThirdPartyLicenseModel();
    updateCameraParametersFileStatus();
  } else {
    finalizeThirdPartyLicenseModel();
  }
}

void Dashboard::initializeThirdPartyLicenseModel() {
  if (m_licenseModel) return;
  m_licenseModel = new ThirdPartyLicenseModel(this);
  // Filled before the signal, so the page never receives a model that is not initialized.
  m_licenseModel->initialize();
  emit thirdPartyLicenseModelChanged();
}

void Dashboard::finalizeThirdPartyLicenseModel() {
  if (!m_licenseModel) return;
  m_licenseModel->deleteLater();
  m_licenseModel = nullptr;
  emit thirdPartyLicenseModelChanged();
}

// Opening the sidebar starts an event with initial values, and closing it finishes that event.
// This handler is connected to shownChanged, so shown() here tells which of the two has just
// happened.
void Dashboard::updateSidebarToggeledMixpanelEvent() {
  const Page page = m_sidebar->page();
  // Other sidebar pages have no usage event.
  if (page != Page::PROJECT && page != Page::SETTINGS) return;
  if (m_sidebar->shown() && page == Page::PROJECT) {
    m_usageEvents.initMixpanelEvent(
        MixpanelEventType::PROJECT_SETTINGS_CLOSED,
        {{MixpanelProperty::PROJECT_EXPORTED, false},
         {MixpanelProperty::PROJECT_DELETED, false},
         {MixpanelProperty::PROJECT_RENAMED, false},
         {MixpanelProperty::LOW_DISK_SPACE_WARNED_PROJECT_EXPORT, false},
         {MixpanelProperty::NEEDED_DISK_SPACE_PROJECT_EXPORT, 0}});
  } else if (m_sidebar->shown()) {
    // These values stand for a visit in which nothing was changed. The measurement system starts
    // with the current one, since it has no neutral value.
    m_usageEvents.initMixpanelEvent(
        MixpanelEventType::APP_SETTINGS_CLOSED,
        {{MixpanelProperty::PROJECT_LOCATION_CHANGED, false},
         {MixpanelProperty::LOGOUT, false},
         {MixpanelProperty::CUSTOM_BASEMAP_URL, QString()},
         {MixpanelProperty::MEASUREMENT_SYSTEM,
          QVariant::fromValue(m_localizationService.measurementSystem())},
         {MixpanelProperty::CUSTOM_PDF, false},
         {MixpanelProperty::CUSTOM_PDF_LOGO_FORMAT, QString()},
         {MixpanelProperty::CUSTOM_PDF_LOGO_SIZE, 0}});
  } else if (page == Page::PROJECT) {
    m_usageEvents.finishMixpanelEvent(MixpanelEventType::PROJECT_SETTINGS_CLOSED);
  } else {
    // Only the host is recorded; path, query and user information of the address are left out. An
    // empty setting gives an empty text.
    const QString host = QUrl(m_settings.customBasemapUrl()).host(QUrl::FullyDecoded);
    // The address and the measurement system can change while the page is open, so they are read
    // again here, before the event is finished with the values it holds.
    m_usageEvents.updateMixpanelEvent(
        MixpanelEventType::APP_SETTINGS_CLOSED,
        {{MixpanelProperty::CUSTOM_BASEMAP_URL, host},
         {MixpanelProperty::MEASUREMENT_SYSTEM,
          QVariant::fromValue(m_localizationService.measurementSystem())}});
    m_usageEvents.finishMixpanelEvent(MixpanelEventType::APP_SETTINGS_CLOSED);
  }
}

bool Dashboard::exitCurrentMode() { return m_sidebar->exitCurrentState(); }

void Dashboard::setCanInteractWithProjects(bool value) {
  // An equal value returns early, so a binding that writes back what it has just read does not set
  // off another signal.
  if (value == m_canInteractWithProjects) return;
  m_canInteractWithProjects = value;
  emit canInteractWithProjectsChanged();
}
