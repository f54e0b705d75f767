/*
 * Checks the untyped layer under the settings holders: how edition, suffix, section, key and
 * sub-key select a store and a path in it, and how batches of keys behave. Results are compared
 * with a bare QSettings on the same store. Two tests go beyond values: one uses the file's inode
 * to see whether it was rewritten, the other runs a writer thread against a reader to show that a
 * batch is seen whole.
 */
#include "application/desktop_common/settings/SettingsBase.h"

#include <gtest/gtest.h>

#include <QFile>

#include <atomic>
#include <thread>

#include <sys/stat.h>

#include "application/desktop_common/settings/tests/SettingsStoreFixture.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "testing/QtPrinters.h"

namespace common::helpers {
namespace {

class SettingsBaseTest : public testing::SettingsStoreTest {
 protected:
  SettingsBase settings{application::testing::testEditionName()};
};

TEST_F(SettingsBaseTest, applicationNameIsTheEditionWithItsSuffix) {
  EXPECT_EQ(settings.application(), "VelmoraQuillon");
  settings.write("Development", "X", 5, "");
  settings.setSettingsSuffix("beta");
  EXPECT_EQ(settings.application(), "VelmoraQuillon-beta");
  // The suffix takes effect at once for a holder already in use: the "beta" store has no X, so the
  // default 7 comes back, while the 5 written before stays in the first store.
  EXPECT_EQ(settings.read("Development", "X", 7, "").toInt(), 7);
  EXPECT_EQ(raw("VelmoraQuillon")->value("Development/X").toInt(), 5);
}

TEST_F(SettingsBaseTest, sectionKeyAndSubKeyComposeTheStoredName) {
  // Without a section the sub-key plays no part, in writing or in reading, so "ignored" and
  // "other" lead to the same root key.
  settings.write("", "RootKey", "root", "ignored");
  EXPECT_EQ(raw()->value("RootKey").toString(), "root");
  EXPECT_EQ(settings.read("", "RootKey", "none", "other").toString(), "root");

  settings.write("Development", "A", 1, "b");
  EXPECT_EQ(raw()->value("Development/A/b").toInt(), 1);
  EXPECT_EQ(settings.read("Development", "A", 7, "").toInt(), 7);  // A is a group now
  EXPECT_EQ(settings.read("Development", "A", 7, "b").toInt(), 1);
}

TEST_F(SettingsBaseTest, removingKeysAndSections) {
  // The same key name at the root and in a section, to show that removing one leaves the other.
  settings.write("", "X", 1, "");
  settings.write("S", "X", 2, "");
  settings.write("Development", "StagingServers", true, "");
  EXPECT_TRUE(CommonSettings(application::testing::testEditionName()).useStagingServers());

  settings.removeKey("S", "X");
  EXPECT_EQ(raw()->value("X").toInt(), 1);
  EXPECT_FALSE(raw()->contains("S/X"));
  settings.removeKey("", "X");
  EXPECT_FALSE(raw()->contains("X"));

  // Takes the whole group, after which the common settings fall back to their default of no
  // staging servers.
  settings.removeSection("Development");
  EXPECT_FALSE(raw()->contains("Development/StagingServers"));
  EXPECT_FALSE(CommonSettings(application::testing::testEditionName()).useStagingServers());
}

// Identifies the file behind the path, or gives 0 when it cannot be examined. Old and new file
// exist together while one replaces the other, so a single rewrite always changes the number.
// Compare across one rewrite only, as a freed number may be used again later.
ino_t inodeOf(const QString& path) {
  struct stat status {};
  return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

TEST_F(SettingsBaseTest, keysOfASectionWrittenReadAndRemovedTogether) {
  settings.write("LoginInfo", "kept", "k", "");
  settings.writeValues("LoginInfo", {{"a", 1}, {"b", "x"}});
  EXPECT_EQ(raw()->value("LoginInfo/a").toInt(), 1);
  EXPECT_EQ(raw()->value("LoginInfo/b").toString(), "x");
  // Asked in another order than written, with an unknown key at the end: answers follow the order
  // of the question, and the missing key keeps its place as an invalid value.
  const QVariantList read = settings.readValues("LoginInfo", {"b", "a", "missing"});
  // Stops the test on a wrong size, because the lines below index the list.
  ASSERT_EQ(read.size(), 3);
  EXPECT_EQ(read[0].toString(), "x");
  EXPECT_EQ(read[1].toInt(), 1);
  EXPECT_FALSE(read[2].isValid());

  settings.removeKeys("LoginInfo", {"a", "b", "missing"});
  EXPECT_FALSE(raw()->contains("LoginInfo/a"));
  EXPECT_FALSE(raw()->contains("LoginInfo/b"));
  EXPECT_EQ(raw()->value("LoginInfo/kept").toString(), "k");

  // Removing keys that are not stored leaves the file as it was: every
  // rewrite replaces it with a new one.
  const QString file = raw()->fileName();
  const ino_t before = inodeOf(file);
  settings.removeKeys("LoginInfo", {"a", "b"});
  EXPECT_EQ(inodeOf(file), before);
  // The counterpart of the check above: a real change does give a new inode, so the equality there
  // means something.
  settings.writeValues("LoginInfo", {{"a", 2}});
  EXPECT_NE(inodeOf(file), before);
}

TEST_F(SettingsBaseTest, aBatchReadNeverSeesAnotherBatchHalfWritten) {
  std::atomic<bool> done{false};
  std::thread writer([&] {
    // A holder of its own, so the two threads share nothing but the store itself.
    SettingsBase own{application::testing::testEditionName()};
    // Both keys get the same number in each batch, so a reader that finds 7 beside 6 has caught a
    // batch half written.
    for (int n = 1; n <= 200; ++n) own.writeValues("LoginInfo", {{"first", n}, {"second", n}});
    done = true;
  });
  int mixed = 0;
  while (!done) {
    const QVariantList pair = settings.readValues("LoginInfo", {"first", "second"});
    // Before the first batch both values are invalid and count as equal. Mismatches are counted
    // and judged once after the loop.
    if (pair[0] != pair[1]) ++mixed;
  }
  // The thread refers to locals of this test and must have ended before they go; the last batch is
  // then known to be stored.
  writer.join();
  EXPECT_EQ(mixed, 0);
  EXPECT_EQ(raw()->value("LoginInfo/second").toInt(), 200);
}

// The store is that of the edition the holder is made for, whichever is
// installed; a holder made for no edition has a store of no name.
TEST_F(SettingsBaseTest, theStoreIsThatOfTheEditionHandedIn) {
  CommonSettings other(QStringLiteral("VelmoraOstrel"));
  EXPECT_EQ(other.editionName(), "VelmoraOstrel");
  EXPECT_EQ(other.application(), "VelmoraOstrel");
  other.write("Development", "StagingServers", true, "");
  EXPECT_TRUE(raw("VelmoraOstrel")->value("Development/StagingServers").toBool());
  EXPECT_FALSE(raw()->contains("Development/StagingServers"));
  EXPECT_TRUE(other.useStagingServers());
  EXPECT_FALSE(CommonSettings(application::testing::testEditionName()).useStagingServers());
  // This edition's store is not among those the fixture empties, so it must not be left filled.
  raw("VelmoraOstrel")->clear();

  EXPECT_EQ(SettingsBase(QString()).application(), "");
}

TEST_F(SettingsBaseTest, commonSettingsTexts) {
  EXPECT_EQ(CommonSettings::toString(CommonSettings::Section::DEVELOPMENT), "Development");
  EXPECT_EQ(CommonSettings::toString(CommonSettings::Key::STAGING_SERVERS), "StagingServers");
  // Numbers without an enumerator give an empty text.
  EXPECT_EQ(CommonSettings::toString(static_cast<CommonSettings::Section>(1)), "");
  EXPECT_EQ(CommonSettings::toString(static_cast<CommonSettings::Key>(-1)), "");
}

}  // namespace
}  // namespace common::helpers
