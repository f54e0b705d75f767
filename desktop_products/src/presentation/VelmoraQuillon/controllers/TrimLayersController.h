#pragma once

// The trimming page's hold on the trimming service of the open project: the
// service is made for the project the page is given and goes with the page
// (or when the project changes), so that it lives exactly while the page of
// the trimming mode is shown. Main thread.

#include <QObject>
#include <QPointer>

#include "domain/core/entities/Project.h"
#include "domain/core/services/trim/TrimLayersService.h"

namespace quillon::controllers {

class TrimLayersController : public QObject {
  Q_OBJECT
  Q_PROPERTY(Project* project READ project WRITE setProject NOTIFY projectChanged REQUIRED)
  Q_PROPERTY(core::services::TrimLayersService* service READ service NOTIFY serviceChanged)

 public:
  explicit TrimLayersController(QObject* parent = nullptr);

  Project* project() const { return m_project; }
  // Replaces the service by one of the new project; none without a project.
  void setProject(Project* project);

  core::services::TrimLayersService* service() const { return m_service; }

 signals:
  void projectChanged();
  void serviceChanged();

 private:
  QPointer<Project> m_project;
  core::services::TrimLayersService* m_service = nullptr;  // a child
};

}  // namespace quillon::controllers
