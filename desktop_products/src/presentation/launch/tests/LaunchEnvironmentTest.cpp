/*
 * Checks the launch set-up by calling its functions in the test process and reading back the
 * environment, the text codec, the log and the returned strings. The functions change variables of
 * the whole process, so a guard object saves each variable a test touches and restores it at the
 * end of the scope, even after a failed assertion. Most tests walk from the cases in which nothing
 * may change to the one in which the variable is set.
 */
#include "presentation/launch/LaunchEnvironment.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>

#include "Common/utils/testing/LogCapture.h"

namespace {

using quarn::log::LogLevel;

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedVariable {
 public:
  // Whether the variable was set is kept apart from its value: one set to an empty string is
  // restored as empty, not removed.
  explicit ScopedVariable(const char* name) : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)) {
    if (m_wasSet) m_value = qgetenv(name);
  }
  ~ScopedVariable() {
    if (m_wasSet) {
      qputenv(m_name, m_value);
    } else {
      qunsetenv(m_name);
    }
  }
  void set(const QByteArray& value) { qputenv(m_name, value); }
  void unset() { qunsetenv(m_name); }

 private:
  // Not copied, so the name has to outlive the guard; the tests pass string literals.
  const char* m_name;
  bool m_wasSet;
  QByteArray m_value;
};

struct LaunchLineCase {
  QStringList arguments;
  QString expected;
};

// The expected lines are written out in full, so a lost argument or a changed order fails too, not
// only a visible password.
TEST(LaunchLine, writesThePasswordAsStarsInEverySpelling) {
  const QString prefix = QStringLiteral("Launching app with arguments: '%1'");
  const LaunchLineCase cases[] = {
      {{"VelmoraQuillon"}, prefix.arg("VelmoraQuillon")},
      {{"app", "--login::password", "s3cret"}, prefix.arg("app --login::password ***")},
      {{"app", "--login::password=s3cret"}, prefix.arg("app --login::password=***")},
      {{"app", "-login::password", "s3cret"}, prefix.arg("app -login::password ***")},
      {{"app", "-login::password=s3cret"}, prefix.arg("app -login::password=***")},
      {{"app", "--login::password", "a", "--login::password=b", "-login::password", "c"},
       prefix.arg("app --login::password *** --login::password=*** -login::password ***")},
      // the other options keep their values, the password file's path too
      {{"app", "--login::username", "pilot", "--login::password-file", "/home/pilot/pw",
        "-l", "debug", "/maps/site.qln"},
       prefix.arg("app --login::username pilot --login::password-file /home/pilot/pw -l debug "
                  "/maps/site.qln")},
      // a password option at the end has no value to hide
      {{"app", "--login::password"}, prefix.arg("app --login::password")},
  };
  for (const LaunchLineCase& c : cases) {
    const QString line = launch::launchLine(c.arguments);
    EXPECT_EQ(line, c.expected) << c.arguments.join(' ').toStdString();
    // Bites in the cases that use this password; the one with "a", "b" and "c" relies on the
    // comparison above.
    EXPECT_FALSE(line.contains("s3cret"));
  }
}

TEST(VulkanDriverManifest, isUsedOnlyWhenItExistsAndNothingIsSet) {
  ScopedVariable variable("VK_ICD_FILENAMES");
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString manifest = folder.filePath("icd.json");
  const QString missing = folder.filePath("missing.json");
  // Left empty on purpose: the function asks only whether the file exists and never reads it.
  QFile file(manifest);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();

  // A manifest that is not there would hide the system's drivers.
  variable.unset();
  launch::useVulkanDriverManifest(missing);
  EXPECT_FALSE(qEnvironmentVariableIsSet("VK_ICD_FILENAMES"));
  launch::useVulkanDriverManifest(folder.path());  // a folder is no manifest
  EXPECT_FALSE(qEnvironmentVariableIsSet("VK_ICD_FILENAMES"));

  // The user's own choice wins.
  variable.set("/usr/share/vulkan/icd.d/lvp_icd.x86_64.json");
  launch::useVulkanDriverManifest(manifest);
  EXPECT_EQ(qgetenv("VK_ICD_FILENAMES"), "/usr/share/vulkan/icd.d/lvp_icd.x86_64.json");

  variable.unset();
  // Starts after the refused calls, so the single INFO line counted below belongs to the call that
  // sets the variable.
  quarn::testing::LogCapture log(LogLevel::INFO);
  launch::useVulkanDriverManifest(manifest);
  EXPECT_EQ(QString::fromLocal8Bit(qgetenv("VK_ICD_FILENAMES")), manifest);
  EXPECT_EQ(log.count(LogLevel::INFO, "Setting icd filename to " + manifest.toStdString()), 1u);
}

TEST(VulkanDriverManifest, isLookedForInTheResourceFolder) {
  EXPECT_TRUE(launch::bundledVulkanDriverManifest().endsWith("/vulkan/icd.d/MoltenVK_icd.json"));
}

TEST(HelpPlatform, isOffscreenOnlyForHelpWithoutADisplayOrAChosenPlatform) {
  ScopedVariable platform("QT_QPA_PLATFORM");
  ScopedVariable display("DISPLAY");
  ScopedVariable wayland("WAYLAND_DISPLAY");
  struct Case {
    QStringList arguments;
    // An empty string means set but empty, which is not the same as null: the "-h" row passes ""
    // and still expects "offscreen".
    const char* display;  // null: unset
    const char* wayland;
    const char* chosenPlatform;
    const char* expectedPlatform;  // null: left unset
  };
  const Case cases[] = {
      {{"app", "--help"}, nullptr, nullptr, nullptr, "offscreen"},
      {{"app", "-h"}, "", nullptr, nullptr, "offscreen"},
      {{"app", "-?"}, nullptr, nullptr, nullptr, "offscreen"},
      {{"app", "-l", "debug", "--help-all"}, nullptr, nullptr, nullptr, "offscreen"},
      {{"app", "--help"}, ":0", nullptr, nullptr, nullptr},
      {{"app", "--help"}, nullptr, "wayland-0", nullptr, nullptr},
      {{"app", "--help"}, nullptr, nullptr, "xcb", "xcb"},
      {{"app"}, nullptr, nullptr, nullptr, nullptr},
      {{"app", "/maps/help.qln"}, nullptr, nullptr, nullptr, nullptr},
  };
  // Keeps the table's distinction between null and "", which a plain set() would lose.
  const auto put = [](ScopedVariable& variable, const char* value) {
    if (value == nullptr) {
      variable.unset();
    } else {
      variable.set(value);
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    put(display, c.display);
    put(wayland, c.wayland);
    // Put back for every row, because an earlier row's call may have left "offscreen" behind, and
    // that would count as a chosen platform in the next one.
    put(platform, c.chosenPlatform);
    launch::useOffscreenPlatformForHelpWithoutDisplay(c.arguments);
    // Checked apart from the value, since qgetenv returns an empty array for an unset variable as
    // well.
    EXPECT_EQ(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), c.expectedPlatform != nullptr);
    if (c.expectedPlatform != nullptr) {
      EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), c.expectedPlatform);
    }
  }
}

TEST(CLocale, isSetOnlyWhenUnsetAndKeepsTheTextCodec) {
  ScopedVariable variable("LC_ALL");
  // Qt owns the codec, so comparing pointers is enough to show that the same one is still in use.
  // As the calls leave it in place, only LC_ALL needs a guard.
  QTextCodec* codec = QTextCodec::codecForLocale();

  variable.unset();
  launch::useCLocaleKeepingTextCodec();
  EXPECT_EQ(qgetenv("LC_ALL"), "C");
  EXPECT_EQ(QTextCodec::codecForLocale(), codec);

  // With a value present the function must not write LC_ALL, yet it still sets the codec again.
  variable.set("de_DE.UTF-8");
  launch::useCLocaleKeepingTextCodec();
  EXPECT_EQ(qgetenv("LC_ALL"), "de_DE.UTF-8");
  EXPECT_EQ(QTextCodec::codecForLocale(), codec);
}

}  // namespace
