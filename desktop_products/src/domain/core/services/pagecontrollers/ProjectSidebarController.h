#pragma once

// Which content a sidebar of the project page shows, the QML page that shows
// it, and whether the sidebar is collapsed. The edition's left and right
// sidebar controllers derive from it and decide the content; this class
// holds the state and announces its changes. The content and the path are
// independent: setting the content alone keeps the old path. Pages ask for
// a content through setSidebarContent, which an edition's controller
// overrides to give the content its page.
// Main thread.

#include <QObject>
#include <QString>

#include "application/desktop_common/ApplicationEnums.h"

class ProjectSidebarController : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool sidebarCollapsed READ sidebarCollapsed WRITE setSidebarCollapsed NOTIFY
                 sidebarCollapsedChanged)
  Q_PROPERTY(QString sidebarContentPath READ sidebarContentPath NOTIFY sidebarContentPathChanged)
  Q_PROPERTY(
      application::SidebarContent sidebarContent READ sidebarContent NOTIFY sidebarContentChanged)

 public:
  explicit ProjectSidebarController(QObject* parent);

  application::SidebarContent sidebarContent() const { return m_sidebarContent; }
  const QString& sidebarContentPath() const { return m_sidebarContentPath; }
  bool sidebarCollapsed() const { return m_sidebarCollapsed; }

  // Here the content alone is stored, as storeContent does.
  Q_INVOKABLE virtual void setSidebarContent(application::SidebarContent content);
  // The content as above, then a different path stored and announced.
  void setSidebarContent(application::SidebarContent content, const QString& path);
  void setSidebarContentPath(const QString& path);
  // INVALID and the empty path.
  void clearSidebarContent();
  void setSidebarCollapsed(bool collapsed);

 protected:
  // A different content is logged, announced as about to change, stored and
  // announced; an equal one does nothing at all.
  void storeContent(application::SidebarContent content);

 signals:
  void sidebarContentPathChanged();
  void sidebarCollapsedChanged(bool collapsed);
  void sidebarContentChanged(application::SidebarContent content);
  // Before the content changes, so that QML can leave the old page first.
  void sidebarContentAboutToBeChanged();

 private:
  application::SidebarContent m_sidebarContent = application::SidebarContent::INVALID;
  bool m_sidebarCollapsed = false;
  QString m_sidebarContentPath;
};
