#pragma once

// Which top-level page the main window shows, and the QML file of that page.
// The window's page loader is bound to currentPageSource; the login state
// machine, the facade, the projects service and QML move the page. Every
// change lets the dashboard prepare for the new page and closes its sidebar.
// Main thread only.

#include <QObject>
#include <QString>

#include "application/desktop_common/ApplicationEnums.h"

class Dashboard;

namespace application::services {

class ApplicationPageService : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString currentPageSource READ currentPageSource NOTIFY currentPageSourceChanged)
  Q_PROPERTY(application::ApplicationPage currentPage READ page WRITE setPage NOTIFY pageChanged)

 public:
  explicit ApplicationPageService(Dashboard* dashboard);
  ~ApplicationPageService() override;

  application::ApplicationPage page() const { return m_page; }
  QString currentPageSource() const { return m_currentPageSource; }

  // INVALID, and values without a page file, keep the current source.
  void setPage(application::ApplicationPage page);
  void setCurrentPageSource(const QString& source);

 signals:
  void currentPageSourceChanged();
  void pageChanged(application::ApplicationPage page);
  // Once the window leaves its start-up splash for a real page.
  void firstPageReached();

 private:
  QString m_currentPageSource;
  application::ApplicationPage m_page = application::ApplicationPage::INVALID;
  Dashboard* m_dashboard;
};

}  // namespace application::services
