/*
 * Turns a change of page into signals and a QML source. setPage stores the page, announces it so
 * that the dashboard reacts, and only then switches the source to which the window's loader is
 * bound.
 */
#include "application/desktop_common/services/ApplicationPageService.h"

#include "domain/dashboard/services/Dashboard.h"

namespace application::services {

namespace {

// INVALID and values outside the enum give an empty string, which setPage takes as "keep the
// current source".
QString pageSource(ApplicationPage page) {
  switch (page) {
    case ApplicationPage::LOGIN:
      return QStringLiteral("qrc:/Login.qml");
    case ApplicationPage::LOCALIZATION:
      return QStringLiteral("qrc:/Localization.qml");
    case ApplicationPage::DASHBOARD:
      return QStringLiteral("qrc:/Dashboard/Dashboard.qml");
    case ApplicationPage::PROJECT:
      return QStringLiteral("qrc:/ProjectView.qml");
    case ApplicationPage::GETTING_STARTED:
      return QStringLiteral("qrc:/GettingStarted.qml");
    case ApplicationPage::INVALID:
      break;
  }
  return {};
}

}  // namespace

ApplicationPageService::ApplicationPageService(Dashboard* dashboard) : m_dashboard(dashboard) {
  // The dashboard prepares for the page before its sidebar closes.
  connect(this, &ApplicationPageService::pageChanged, m_dashboard,
          &Dashboard::initializeFromApplicationPage);
  // Slots run in the order they were connected, so this connection must stay second.
  connect(this, &ApplicationPageService::pageChanged, m_dashboard->dashboardSidebarController(),
          &DashboardSidebarController::close);
}

ApplicationPageService::~ApplicationPageService() = default;

void ApplicationPageService::setPage(ApplicationPage page) {
  if (page == m_page) return;
  const ApplicationPage previous = m_page;
  // Stored before the signal, so slots that read page() see the new value.
  m_page = page;
  emit pageChanged(page);
  // The page cannot be INVALID here, since an unchanged page returned above.
  if (previous == ApplicationPage::INVALID) emit firstPageReached();
  const QString source = pageSource(page);
  if (!source.isEmpty()) setCurrentPageSource(source);
}

void ApplicationPageService::setCurrentPageSource(const QString& source) {
  if (source == m_currentPageSource) return;
  m_currentPageSource = source;
  emit currentPageSourceChanged();
}

}  // namespace application::services
