// One edition's settings journey through its real window, in process, on the
// journey programs' set-up (JourneyApplication.h).
//
// The user picks German on the localization page of the first sign-in and
// meets a German start page; then, from the start page's settings, goes
// back to English in the language-and-region menu and picks imperial units
// in the units menu, which the menu shows again when reopened. Only the
// controls shown are worked.
//
// Built twice: QUARN_AGRICULTURE_EDITION chooses the edition.

#include <gtest/gtest.h>

#include <QQuickItem>

#include "presentation/tests/JourneyApplication.h"

namespace {

using desktop::testing::Journey;
using desktop::testing::waitUntil;
using presentation::testing::choose;
using presentation::testing::journey;

constexpr bool kAgriculture = QUARN_AGRICULTURE_EDITION;

// Opens the settings page's menu entry named `entry`, until its page shows.
void openSettingsMenu(Journey& j, const QString& entry, const QString& page) {
  if (j.named(QStringLiteral("settingsPage")) == nullptr) {
    ASSERT_TRUE(j.clickNamed(QStringLiteral("settingsButton")));
    ASSERT_TRUE(j.waitForNamed(QStringLiteral("settingsPage"), 5000));
  }
  ASSERT_TRUE(j.clickNamed(entry));
  ASSERT_TRUE(j.waitForNamed(page, 5000)) << page.toStdString() << " not shown";
}

class SettingsJourney : public presentation::testing::JourneyTest {};

TEST_F(SettingsJourney, a1_germanChosenAtTheFirstSignInShowsAGermanStartPage) {
  Journey& j = journey();
  presentation::testing::signIn(j, [&] {
    choose(j, QStringLiteral("languageBox"), QStringLiteral("Deutsch"));
    j.step("german-chosen");
  });
  ASSERT_FALSE(HasFatalFailure());
  for (const char* text : {"Projekte", "Einstellungen", "Hilfe"}) {
    EXPECT_TRUE(j.waitForText(QString::fromUtf8(text), 5000)) << text;
  }
  if (!kAgriculture) {
    EXPECT_NE(j.showing(QStringLiteral("Neue Karte")), nullptr);
  }
  EXPECT_EQ(j.showing(QStringLiteral("Settings")), nullptr);
  j.step("german-start-page");
}

TEST_F(SettingsJourney, a2_englishAgainFromTheLanguageMenu) {
  Journey& j = journey();
  openSettingsMenu(j, QStringLiteral("languageAndRegionEntry"), QStringLiteral("languageAndRegionSettings"));
  j.step("language-menu");
  choose(j, QStringLiteral("languageBox"), QStringLiteral("English"));
  // The page still speaks German: the choice applies when it is left.
  EXPECT_NE(j.showing(QStringLiteral("Sprache")), nullptr);
  ASSERT_TRUE(j.clickNamed(QStringLiteral("subPageBackButton")));
  EXPECT_TRUE(j.waitForText(QStringLiteral("Settings"), 5000));
  EXPECT_NE(j.showing(QStringLiteral("Projects")), nullptr);
  EXPECT_EQ(j.showing(QStringLiteral("Einstellungen")), nullptr);
  j.step("english-start-page");
}

TEST_F(SettingsJourney, a3_imperialUnitsAreKeptByTheUnitsMenu) {
  Journey& j = journey();
  openSettingsMenu(j, QStringLiteral("unitsEntry"), QStringLiteral("unitsSettings"));
  ASSERT_FALSE(HasFatalFailure());
  const QString before = j.named(QStringLiteral("unitsBox"))->property("displayText").toString();
  const QString other = before == QStringLiteral("Imperial") ? QStringLiteral("Metric")
                                                             : QStringLiteral("Imperial");
  choose(j, QStringLiteral("unitsBox"), other);
  j.step("units-chosen");
  ASSERT_TRUE(j.clickNamed(QStringLiteral("subPageBackButton")));
  ASSERT_TRUE(waitUntil([&] { return j.named(QStringLiteral("unitsSettings")) == nullptr; }, 5000));
  openSettingsMenu(j, QStringLiteral("unitsEntry"), QStringLiteral("unitsSettings"));
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(j.named(QStringLiteral("unitsBox"))->property("displayText").toString(), other);
  j.step("units-kept");
  ASSERT_TRUE(j.clickNamed(QStringLiteral("subPageBackButton")));
}

TEST_F(SettingsJourney, a4_closingTheWindowQuits) {
  presentation::testing::closeWindowUntilItQuits(journey());
}

}  // namespace

int main(int argc, char** argv) {
  return presentation::testing::runJourneyProgram(argc, argv, "settings", kAgriculture);
}
