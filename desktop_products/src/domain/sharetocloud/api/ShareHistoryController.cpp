/*
 * Fetches the earlier shares of one project and hands them to a model the controller owns as its
 * child. Both setters emit a change signal which the constructor ties to doLoadSharedProjects(),
 * so setting either value starts a load.
 */
#include "domain/sharetocloud/api/ShareHistoryController.h"

#include "Common/utils/Log.h"
#include "domain/cloud/api/ShareToCloudAPI.h"
#include "domain/cloud/helpers/ShareStatus.h"
#include "domain/core/entities/Project.h"

ShareHistoryController::ShareHistoryController(QObject* parent)
    : QObject(parent), m_sharedProjects(new SharedProjectModel(this)) {
  connect(this, &ShareHistoryController::projectChanged, this,
          &ShareHistoryController::doLoadSharedProjects);
  connect(this, &ShareHistoryController::authProviderChanged, this,
          &ShareHistoryController::doLoadSharedProjects);
}

ShareHistoryController::~ShareHistoryController() = default;

void ShareHistoryController::setProject(Project* project) {
  // Setting the same pointer again starts no load. Setting null does emit the change, but the load
  // then returns early and the rows stay.
  if (project == m_project) return;
  m_project = project;
  emit projectChanged();
}

void ShareHistoryController::setAuthProvider(
    cloud::interfaces::AuthenticationProviderInterface* provider) {
  if (provider == m_authProvider) return;
  m_authProvider = provider;
  emit authProviderChanged();
}

void ShareHistoryController::doLoadSharedProjects() {
  if (m_project == nullptr || m_authProvider == nullptr) return;
  // Held in a member so that the client outlives this call and can still deliver its answer.
  m_api = std::make_shared<cloud::api::ShareToCloudAPI>(m_authProvider);
  m_api->retrieveSharedProjects(
      m_project->projectId(), this,
      [this](cloud::ShareToCloudStatus status,
             const QVector<cloud::entities::ShareableProjectData>& list) {
        if (!cloud::helpers::status::isStatusOk(status)) {
          QUARN_LOG(quarn::log::LogLevel::NOTICE)
              << "Share To Brenmark: failed to get the share history list";
          return;
        }
        m_sharedProjects->setSharedProjects(list);
        emit sharedProjectsChanged();
      });
}
