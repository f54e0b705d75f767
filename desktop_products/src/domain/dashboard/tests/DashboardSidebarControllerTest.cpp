/*
 * Drives the sidebar's state, made up of page, level, visibility and sub-page URL, and checks
 * which signals each call emits and in what order. Most tests attach a SignalLog to a new sidebar,
 * act, and compare the names logged since the last take(). Settings are kept in memory and
 * declared before the sidebar, so they outlive it.
 */
#include "domain/dashboard/DashboardSidebarController.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringList>

#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "testing/QtPrinters.h"

using Page = DashboardSidebarController::Page;
using Level = DashboardSidebarController::Level;

namespace {

// Records every signal by name, in order.
struct SignalLog {
  // The lambdas hold `this`, so the log must not be moved or copied while the sidebar can still
  // emit.
  explicit SignalLog(DashboardSidebarController& sidebar) {
    QObject::connect(&sidebar, &DashboardSidebarController::pageChanged, [this] { names << "page"; });
    QObject::connect(&sidebar, &DashboardSidebarController::levelChanged,
                     [this] { names << "level"; });
    QObject::connect(&sidebar, &DashboardSidebarController::shownChanged,
                     [this] { names << "shown"; });
    QObject::connect(&sidebar, &DashboardSidebarController::subContentUrlChanged,
                     [this] { names << "url"; });
    QObject::connect(&sidebar, &DashboardSidebarController::subContentOpened,
                     [this] { names << "opened"; });
  }
  // Empties the log as it returns it, so each check sees only the signals emitted since the
  // previous one.
  QStringList take() { return std::exchange(names, {}); }
  QStringList names;
};

}  // namespace

TEST(DashboardSidebarController, toggleShowsSwitchesAndHides) {
  application::testing::MemorySettings settings;
  DashboardSidebarController sidebar(settings, nullptr);
  SignalLog log(sidebar);

  // The page is announced before the sidebar is shown, so a listener to shownChanged already finds
  // the new page.
  sidebar.toggle(Page::SETTINGS);
  EXPECT_EQ(log.take(), QStringList({"page", "shown"}));
  EXPECT_TRUE(sidebar.shown());

  sidebar.openSubPage(QUrl("qrc:/menu.qml"));
  // Drops the signals of opening the sub-page, which have a test of their own.
  log.take();
  sidebar.toggle(Page::HELP);  // shown at SUB: switches without hiding
  EXPECT_EQ(log.take(), QStringList({"page", "level"}));
  EXPECT_TRUE(sidebar.shown());

  // Toggling the page that is already shown hides the sidebar and leaves the page unchanged, so
  // "shown" is the only signal.
  sidebar.toggle(Page::HELP);
  EXPECT_EQ(log.take(), QStringList({"shown"}));
  EXPECT_FALSE(sidebar.shown());

  sidebar.toggle(Page::PROJECT);  // hidden: shows on the new page
  EXPECT_EQ(log.take(), QStringList({"page", "shown"}));
  EXPECT_EQ(sidebar.page(), Page::PROJECT);
}

TEST(DashboardSidebarController, subPageOpensEveryTimeButEntersTheLevelOnce) {
  application::testing::MemorySettings settings;
  DashboardSidebarController sidebar(settings, nullptr);
  SignalLog log(sidebar);

  sidebar.openSubPage(QUrl("qrc:/farms.qml"));
  sidebar.openSubPage(QUrl("qrc:/farms.qml"));

  // The second call repeats "url" and "opened" although the URL is the same, so asking for the
  // same sub-page again still reaches the view. "level" is missing from it because the sidebar is
  // already at SUB.
  EXPECT_EQ(log.take(), QStringList({"url", "level", "opened", "url", "opened"}));
  // Returns true because there was a sub-page to leave; at MAIN with the sidebar hidden it returns
  // false.
  EXPECT_TRUE(sidebar.exitCurrentState());
  EXPECT_EQ(sidebar.level(), Level::MAIN);
}

TEST(DashboardSidebarController, idleOperationsEmitNothing) {
  application::testing::MemorySettings settings;
  DashboardSidebarController sidebar(settings, nullptr);
  SignalLog log(sidebar);

  sidebar.close();
  sidebar.back();
  EXPECT_FALSE(sidebar.exitCurrentState());
  // The URL is already empty, so setting it again is not a change. This differs from
  // openSubPage(), which announces a repeated URL.
  sidebar.setSubContentUrl(QUrl());

  EXPECT_TRUE(log.take().isEmpty());
}

TEST(DashboardSidebarController, closeKeepsThePage) {
  application::testing::MemorySettings settings;
  DashboardSidebarController sidebar(settings, nullptr);
  sidebar.toggle(Page::SETTINGS);
  sidebar.close();
  EXPECT_FALSE(sidebar.shown());
  // The page survives closing, so code that reacts to the sidebar being hidden can still read
  // which page it was.
  EXPECT_EQ(sidebar.page(), Page::SETTINGS);
}

TEST(DashboardSidebarController, theCoordinatesFormatIsKeptInItsSettings) {
  application::testing::MemorySettings settings;
  DashboardSidebarController sidebar(settings, nullptr);
  QSignalSpy changed(&sidebar, &DashboardSidebarController::coordinatesFormatChanged);
  EXPECT_EQ(sidebar.coordinatesFormat(), application::CoordinatesFormat::DECIMAL_DEGREES);

  // Setting the current default is no change: nothing is announced and no entry is written to the
  // settings.
  sidebar.setCoordinatesFormat(application::CoordinatesFormat::DECIMAL_DEGREES);
  EXPECT_EQ(changed.count(), 0);
  EXPECT_TRUE(settings.paths().isEmpty());

  // Changed behind the sidebar's back: the getter reads the settings each time and so follows, but
  // no signal is sent. The single change counted at the end comes from the sidebar's own setter.
  settings.setCoordinatesFormat(application::CoordinatesFormat::PLUS_CODE);
  EXPECT_EQ(sidebar.coordinatesFormat(), application::CoordinatesFormat::PLUS_CODE);
  sidebar.setCoordinatesFormat(application::CoordinatesFormat::DEGREE_MINUTE_SECOND);
  EXPECT_EQ(settings.coordinatesFormat(), application::CoordinatesFormat::DEGREE_MINUTE_SECOND);
  EXPECT_EQ(changed.count(), 1);
}
