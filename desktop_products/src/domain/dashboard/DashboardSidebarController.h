#pragma once

// The state of the start page's sliding sidebar: the page it shows
// (settings, help, the selected project's settings), whether it is shown,
// whether a sub page is open on top of it and which QML document that is,
// and a pass-through for the coordinate display format. Each signal is
// emitted only on a change, except where an operation says otherwise.
// Main thread only.

#include <QObject>
#include <QUrl>

#include "application/desktop_common/ApplicationEnums.h"

class ApplicationSettings;

class DashboardSidebarController : public QObject {
  Q_OBJECT
  // QML names the pages and levels through their enumeration
  // (DashboardSidebarController.Page.SETTINGS): unscoped, they would clash
  // with the application's enumerators that the coordinates format brings in.
  Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
  Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
  Q_PROPERTY(Level level READ level NOTIFY levelChanged)
  Q_PROPERTY(Page page READ page NOTIFY pageChanged)
  Q_PROPERTY(QUrl subContentUrl READ subContentUrl NOTIFY subContentUrlChanged)
  Q_PROPERTY(application::CoordinatesFormat coordinatesFormat READ coordinatesFormat WRITE
                 setCoordinatesFormat NOTIFY coordinatesFormatChanged)

 public:
  enum class Page { INVALID = 0, SETTINGS = 1, HELP = 2, PROJECT = 3 };
  Q_ENUM(Page)
  enum class Level { MAIN = 0, SUB = 1 };
  Q_ENUM(Level)

  // The coordinates format is kept in `settings`, which must outlive the
  // controller.
  DashboardSidebarController(ApplicationSettings& settings, QObject* parent);

  bool shown() const { return m_shown; }
  Level level() const { return m_level; }
  Page page() const { return m_page; }
  QUrl subContentUrl() const { return m_subContentUrl; }
  application::CoordinatesFormat coordinatesFormat() const;

  // Shows or hides the sidebar on `page`; a shown sidebar switches to
  // another page without hiding. The level drops back to MAIN.
  Q_INVOKABLE void toggle(Page page);
  // Always announces the URL and the opening, even when unchanged.
  Q_INVOKABLE void openSubPage(QUrl subContentUrl);
  // Hides; page, level and URL stay, so reactions to hiding see the page
  // that was shown.
  Q_INVOKABLE void close();
  Q_INVOKABLE void back();

  void setLevel(Level level);
  void setShown(bool shown);
  void setSubContentUrl(const QUrl& subContentUrl);
  // Steps back from the sub level; false when already at MAIN.
  bool exitCurrentState();
  void setCoordinatesFormat(application::CoordinatesFormat format);

 signals:
  void pageChanged();
  void levelChanged();
  void shownChanged();
  void subContentUrlChanged();
  void subContentOpened();
  void coordinatesFormatChanged();

 private:
  ApplicationSettings& m_settings;
  Page m_page = Page::INVALID;
  Level m_level = Level::MAIN;
  bool m_shown = false;
  QUrl m_subContentUrl;
};
