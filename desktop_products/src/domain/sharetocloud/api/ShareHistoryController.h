#pragma once

// Loads the share history of the open project for the history view: as
// soon as both the project and the authentication provider are set, and
// again whenever either changes, with a fresh share service client. A
// failed load keeps the rows already shown.

#include <QObject>

#include <memory>

#include "domain/cloud/AuthenticationProviderInterface.h"
#include "domain/sharetocloud/api/SharedProjectModel.h"

class Project;

namespace cloud::api {
class ShareToCloudAPI;
}

class ShareHistoryController : public QObject {
  Q_OBJECT
  Q_PROPERTY(Project* project READ project WRITE setProject NOTIFY projectChanged REQUIRED)
  Q_PROPERTY(cloud::interfaces::AuthenticationProviderInterface* authProvider READ authProvider
                 WRITE setAuthProvider NOTIFY authProviderChanged)
  Q_PROPERTY(SharedProjectModel* sharedProjects READ sharedProjects NOTIFY sharedProjectsChanged)

 public:
  explicit ShareHistoryController(QObject* parent = nullptr);
  ~ShareHistoryController() override;

  Project* project() const { return m_project; }
  void setProject(Project* project);
  cloud::interfaces::AuthenticationProviderInterface* authProvider() const {
    return m_authProvider;
  }
  void setAuthProvider(cloud::interfaces::AuthenticationProviderInterface* provider);
  SharedProjectModel* sharedProjects() const { return m_sharedProjects; }

  void doLoadSharedProjects();

 signals:
  void projectChanged();
  void authProviderChanged();
  void sharedProjectsChanged();

 private:
  Project* m_project = nullptr;
  cloud::interfaces::AuthenticationProviderInterface* m_authProvider = nullptr;
  std::shared_ptr<cloud::api::ShareToCloudAPI> m_api;
  SharedProjectModel* m_sharedProjects;
};
