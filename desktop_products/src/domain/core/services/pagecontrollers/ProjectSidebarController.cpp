/*
 * Each content change goes through storeContent and each path change through
 * setSidebarContentPath, and both drop equal values on their own. One call can therefore announce
 * the content, the path, both or neither. The content goes first, so a direct listener of
 * sidebarContentChanged still reads the old path.
 */
#include "domain/core/services/pagecontrollers/ProjectSidebarController.h"

#include <QMetaEnum>

#include "Common/utils/Log.h"

ProjectSidebarController::ProjectSidebarController(QObject* parent) : QObject(parent) {
  // The content travels in signal arguments, also across queued connections.
  qRegisterMetaType<application::SidebarContent>();
}

void ProjectSidebarController::setSidebarContent(application::SidebarContent content) {
  storeContent(content);
}

void ProjectSidebarController::storeContent(application::SidebarContent content) {
  if (content == m_sidebarContent) return;
  // valueToKey gives null for a value the enum does not declare; the log line then ends without a
  // name.
  const char* name = QMetaEnum::fromType<application::SidebarContent>().valueToKey(int(content));
  QUARN_LOG(quarn::log::LogLevel::INFO)
      << "ProjectSidebarController: Switching sidebar content to " << (name ? name : "");
  emit sidebarContentAboutToBeChanged();
  m_sidebarContent = content;
  emit sidebarContentChanged(content);
}

void ProjectSidebarController::setSidebarContent(application::SidebarContent content,
                                                 const QString& path) {
  // Not the virtual one-argument overload: an override that calls this method would otherwise
  // re-enter itself.
  storeContent(content);
  setSidebarContentPath(path);
}

void ProjectSidebarController::setSidebarContentPath(const QString& path) {
  if (path == m_sidebarContentPath) return;
  m_sidebarContentPath = path;
  emit sidebarContentPathChanged();
}

void ProjectSidebarController::clearSidebarContent() {
  storeContent(application::SidebarContent::INVALID);
  setSidebarContentPath(QString());
}

void ProjectSidebarController::setSidebarCollapsed(bool collapsed) {
  if (collapsed == m_sidebarCollapsed) return;
  m_sidebarCollapsed = collapsed;
  emit sidebarCollapsedChanged(collapsed);
}
