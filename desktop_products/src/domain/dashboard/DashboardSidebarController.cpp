/*
 * Holds the sidebar's page, level, visibility and sub page URL, and tells QML about changes
 * through signals. The user's actions end in setLevel and setShown, which stay silent when nothing
 * changes; the coordinates format is not held here but read from and written to the settings.
 */
#include "domain/dashboard/DashboardSidebarController.h"

#include "application/desktop_common/settings/ApplicationSettings.h"

DashboardSidebarController::DashboardSidebarController(ApplicationSettings& settings,
                                                       QObject* parent)
    : QObject(parent), m_settings(settings) {}

application::CoordinatesFormat DashboardSidebarController::coordinatesFormat() const {
  return m_settings.coordinatesFormat();
}

// With HELP shown, toggle(SETTINGS) changes the page and returns with the sidebar still open; a
// second toggle(SETTINGS) hides it. When hidden, page and level are set before shownChanged goes
// out.
void DashboardSidebarController::toggle(Page page) {
  if (page != m_page) {
    m_page = page;
    emit pageChanged();
    setLevel(Level::MAIN);
    if (m_shown) return;
  } else {
    setLevel(Level::MAIN);
  }
  setShown(!m_shown);
}

// The URL is stored before the level changes, so handlers of levelChanged and subContentOpened
// already see the new document.
void DashboardSidebarController::openSubPage(QUrl subContentUrl) {
  m_subContentUrl = subContentUrl;
  emit subContentUrlChanged();
  setLevel(Level::SUB);
  emit subContentOpened();
}

void DashboardSidebarController::close() { setShown(false); }

void DashboardSidebarController::back() { setLevel(Level::MAIN); }

void DashboardSidebarController::setLevel(Level level) {
  if (level == m_level) return;
  m_level = level;
  emit levelChanged();
}

void DashboardSidebarController::setShown(bool shown) {
  if (shown == m_shown) return;
  m_shown = shown;
  emit shownChanged();
}

void DashboardSidebarController::setSubContentUrl(const QUrl& subContentUrl) {
  if (subContentUrl == m_subContentUrl) return;
  m_subContentUrl = subContentUrl;
  emit subContentUrlChanged();
}

// The result tells the caller whether the step back was used up here.
bool DashboardSidebarController::exitCurrentState() {
  if (m_level != Level::SUB) return false;
  setLevel(Level::MAIN);
  return true;
}

void DashboardSidebarController::setCoordinatesFormat(application::CoordinatesFormat format) {
  if (format == coordinatesFormat()) return;
  m_settings.setCoordinatesFormat(format);
  emit coordinatesFormatChanged();
}
