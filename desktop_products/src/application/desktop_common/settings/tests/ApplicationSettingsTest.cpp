/*
 * Exercises the typed settings accessors against a real store on disk. The tests act through the
 * holder and, where the stored form matters, look at the same store with a bare QSettings, so that
 * a mistake in composing paths or opening the store cannot cancel itself out. The fixture empties
 * the edition's store and its "beta" store before a test, which makes absent keys the starting
 * point. A table covers single accessors with their defaults and stored forms; the tests after it
 * cover what spans several calls, such as markers, leftovers, suffixes, file mode and overriding.
 */
#include "application/desktop_common/settings/ApplicationSettings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <functional>

#include <sys/stat.h>

#include "application/desktop_common/settings/SettingsBase.h"
#include "application/desktop_common/settings/tests/SettingsStoreFixture.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "testing/QtPrinters.h"

namespace {

using application::CoordinatesFormat;
using application::MapType;
using Key = ApplicationSettings::Key;

class ApplicationSettingsTest : public common::helpers::testing::SettingsStoreTest {
 protected:
  // Google Test builds the fixture object before it calls SetUp, so this holder exists before the
  // test edition is installed and before the stores are emptied. It is therefore given its edition
  // by name.
  ApplicationSettings settings{application::testing::testEditionName()};
};

// Permission bits of the file, without the bits for its type: a regular file's 0100600 comes out
// as 0600. When stat fails the test is marked failed but goes on, and the zeroed struct makes the
// result 0.
mode_t modeOf(const QString& path) {
  struct stat status {};
  EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
  return status.st_mode & 07777;
}

// The marker expected for an email, computed by the openssl tool so that the expectation does not
// rest on the code under test. MD5 gives 16 bytes, which base64 turns into 24 characters. When the
// tools cannot run the result is empty, which the length check of the calling test notices.
QByteArray opensslMarker(const QByteArray& email) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The address travels in the environment and not in the command text, so the shell does not
  // interpret any character of it.
  environment.insert("MAIL", QString::fromUtf8(email));
  process.setProcessEnvironment(environment);
  // printf adds no newline, which would otherwise be hashed with the address; the newline that
  // base64 appends is trimmed off below.
  process.start("sh", {"-c", "printf %s \"$MAIL\" | openssl dgst -md5 -binary | base64"});
  process.waitForFinished(10000);
  return process.readAllStandardOutput().trimmed();
}

// One behaviour of an accessor: what is stored before, what the call gives,
// and what the store holds under `storedKey` afterwards (invalid: nothing).
struct Case {
  const char* what;
  // Gets a bare QSettings, so a row can store texts the typed setters would not produce, such as a
  // map type in lower case.
  std::function<void(QSettings&)> arrange;
  std::function<QVariant(ApplicationSettings&)> act;
  QVariant expected;
  // Need not be the key that was arranged: the row "half a position" stores a latitude and checks
  // that reading it adds no longitude.
  const char* storedKey;
  QVariant storedAfter;
};

// Each row starts from an empty store and states both the result and the trace left behind. The
// second half matters because some getters write: asking for the storage folder for the first time
// stores the default.
TEST_F(ApplicationSettingsTest, accessorsDefaultsNamesAndForms) {
  const QString home = QDir::homePath();
  const QString appFolder = home + "/" + QCoreApplication::applicationName();
  auto nothing = [](QSettings&) {};
  // The returned function runs long after this call has ended, so key and value are captured by
  // copy; the key must be a literal, since only its pointer is copied.
  auto store = [](const char* key, QVariant value) {
    return [key, value](QSettings& raw) { raw.setValue(key, value); };
  };
  // An absent folder for storage, import or export has its default written back, while the
  // attachment folder, the log level and the map type answer with a default and store nothing. A
  // text that cannot be used stays in the store as it is. The answer for it can differ from the
  // one for an absent key: free disk bytes give -1 when absent but 0 for "lots". A storage folder
  // kept as a URL is the exception, as reading it replaces the URL by the plain path.
  const Case cases[] = {
      {"storage folder absent", nothing, [](auto& s) { return QVariant(s.getStorageFolder()); },
       appFolder, "ProjectInfo/projectLocation", appFolder},
      {"storage folder as URL", store("ProjectInfo/projectLocation", "file:///data/My%20Maps"),
       [](auto& s) { return QVariant(s.getStorageFolder()); }, "/data/My Maps",
       "ProjectInfo/projectLocation", "/data/My Maps"},
      {"storage folder plain", store("ProjectInfo/projectLocation", "/data/maps"),
       [](auto& s) { return QVariant(s.getStorageFolder()); }, "/data/maps",
       "ProjectInfo/projectLocation", "/data/maps"},
      {"import folder absent", nothing, [](auto& s) { return QVariant(s.getLastFileImportPath()); },
       home, "Settings/LatestImportFilesLocation", home},
      {"export folder absent", nothing, [](auto& s) { return QVariant(s.getLastExportPath()); },
       home, "Settings/LastExportPath", home},
      {"attachment folder absent", nothing,
       [](auto& s) { return QVariant(s.getLastAttachmentImportPath()); }, "",
       "Settings/LastAttachmentImportPath", QVariant()},
      {"log level absent", nothing, [](auto& s) { return QVariant(int(s.logLevel())); }, 3,
       "Development/LogLevel", QVariant()},
      {"log level no number", store("Development/LogLevel", "verbose"),
       [](auto& s) { return QVariant(int(s.logLevel())); }, 3, "Development/LogLevel", "verbose"},
      {"log level 6", store("Development/LogLevel", 6),
       [](auto& s) { return QVariant(int(s.logLevel())); }, 6, "Development/LogLevel", 6},
      {"free disk bytes absent", nothing, [](auto& s) { return QVariant(s.freeDiskSpaceBytes()); },
       -1, "Development/FreeDiskSpaceBytes", QVariant()},
      {"free disk bytes no number", store("Development/FreeDiskSpaceBytes", "lots"),
       [](auto& s) { return QVariant(s.freeDiskSpaceBytes()); }, 0,
       "Development/FreeDiskSpaceBytes", "lots"},
      {"map type absent", nothing, [](auto& s) { return QVariant(int(s.getMapType())); },
       int(MapType::SATELLITE), "Settings/MapType", QVariant()},
      {"map type in lower case", store("Settings/MapType", "street"),
       [](auto& s) { return QVariant(int(s.getMapType())); }, int(MapType::NONE),
       "Settings/MapType", "street"},
      {"map type written", nothing,
       [](auto& s) {
         // The enumerator's name is stored, not its number, so stored choices do not depend on how
         // the enumeration is numbered.
         s.setMapType(MapType::STREET);
         return QVariant(int(s.getMapType()));
       },
       int(MapType::STREET), "Settings/MapType", "STREET"},
      {"coordinates format unknown", store("Settings/CoordinatesFormat", "UTM"),
       [](auto& s) { return QVariant(int(s.coordinatesFormat())); },
       int(CoordinatesFormat::DECIMAL_DEGREES), "Settings/CoordinatesFormat", "UTM"},
      {"coordinates format written", nothing,
       [](auto& s) {
         s.setCoordinatesFormat(CoordinatesFormat::DEGREE_MINUTE_SECOND);
         return QVariant(int(s.coordinatesFormat()));
       },
       int(CoordinatesFormat::DEGREE_MINUTE_SECOND), "Settings/CoordinatesFormat",
       "DEGREE_MINUTE_SECOND"},
      {"annotation colour absent", nothing,
       [](auto& s) { return QVariant(s.getLastAnnotationColor().name()); }, "#40c4ff",
       "Settings/LastAnnotationColor", QVariant()},
      {"annotation colour without alpha", nothing,
       [](auto& s) {
         // The alpha of 100 is lost on the way: red 255, green 16 and blue 0 are stored as
         // #ff1000, which reads back fully opaque as #ffff1000.
         s.setLastAnnotationColor(QColor(255, 16, 0, 100));
         return QVariant(s.getLastAnnotationColor().name(QColor::HexArgb));
       },
       "#ffff1000", "Settings/LastAnnotationColor", "#ff1000"},
      {"annotation colour invalid", nothing,
       [](auto& s) {
         // An invalid colour is not written at all, so the key stays absent; the row's result of
         // true only says that the call returned.
         s.setLastAnnotationColor(QColor());
         return QVariant(true);
       },
       true, "Settings/LastAnnotationColor", QVariant()},
      {"annotation colour no name", store("Settings/LastAnnotationColor", "sea"),
       [](auto& s) { return QVariant(s.getLastAnnotationColor().isValid()); }, false,
       "Settings/LastAnnotationColor", "sea"},
      {"half a position", store("UserLocation/LatestGpsPositionLat", 47.5),
       [](auto& s) { return QVariant(s.latestGpsPosition().isValid()); }, false,
       "UserLocation/LatestGpsPositionLng", QVariant()},
      {"position without altitude", nothing,
       [](auto& s) {
         // The altitude of 410 is dropped, and the type checked below shows that the coordinate
         // read back is two-dimensional, not one with altitude 0.
         s.setLastMapCenter(QGeoCoordinate(47.5, 8.25, 410));
         const QGeoCoordinate center = s.lastMapCenter();
         return QVariant(QStringList{QString::number(center.latitude()),
                                     QString::number(center.longitude()),
                                     QString::number(center.type())});
       },
       QStringList{"47.5", "8.25", QString::number(QGeoCoordinate::Coordinate2D)},
       "UserLocation/LastMapCenterLng", 8.25},
      {"message disabled twice", nothing,
       [](auto& s) {
         // The second call must not add a second entry: the stored list holds one. The lookup is
         // case-sensitive, as the capital U below shows.
         s.setMessageDisabled("using_multiple_accounts", "");
         s.setMessageDisabled("using_multiple_accounts", "");
         return QVariant(s.messageDisabled("using_multiple_accounts", "") &&
                         !s.messageDisabled("Using_multiple_accounts", ""));
       },
       true, "Notifications/DisabledNotifications", QStringList{"msg_using_multiple_accounts"}},
      {"footprint default", nothing, [](auto& s) { return QVariant(s.sendingFootprintAreaNeeded()); },
       true, "Internal/SendingFootprintAreaNeeded", QVariant()},
      {"token expiry absent", nothing, [](auto& s) { return QVariant(s.getTokenExpiry()); }, 0LL,
       "LoginInfo/s", QVariant()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The temporary QSettings is destroyed at the end of the statement, which writes the emptied
    // store out before the row begins.
    raw()->clear();
    {
      // Lives in a block of its own so that its destructor writes the arranged values before the
      // accessor runs.
      auto before = raw();
      c.arrange(*before);
    }
    // The accessor must run before the store is looked at, because the row's last two fields
    // describe what the call leaves behind.
    EXPECT_EQ(c.act(settings), c.expected);
    const QVariant stored = raw()->value(c.storedKey);
    // Presence is compared on its own first, so that an absent key is told apart from a stored
    // empty value.
    EXPECT_EQ(stored.isValid(), c.storedAfter.isValid());
    if (c.storedAfter.isValid()) {
      EXPECT_EQ(stored, c.storedAfter);
    }
  }
}

// These texts are the names used in stored files. Changing one makes values stored under the old
// name unreachable, even where it looks arbitrary, as with "h" for the access token. A number that
// has no key, such as 44, gives an empty text.
TEST_F(ApplicationSettingsTest, textsOfSectionsAndKeysInTheirOrder) {
  EXPECT_EQ(ApplicationSettings::toString(ApplicationSettings::Section::INTERNAL), "Internal");
  EXPECT_EQ(ApplicationSettings::toString(ApplicationSettings::Section::NOTIFICATIONS),
            "Notifications");
  EXPECT_EQ(ApplicationSettings::toString(Key::PROJECT_LOCATION), "projectLocation");
  EXPECT_EQ(ApplicationSettings::toString(Key::ACCESS_TOKEN), "h");
  EXPECT_EQ(ApplicationSettings::toString(Key::TOKEN_TYPE), "t");
  EXPECT_EQ(ApplicationSettings::toString(Key::APPLICATION_ID), "ApplicationID");
  EXPECT_EQ(ApplicationSettings::toString(Key::LOAD_ON_START), "LoadOnStart");
  EXPECT_EQ(ApplicationSettings::toString(static_cast<Key>(44)), "");
}

TEST_F(ApplicationSettingsTest, applicationIdIsMadeOnceAndResetToAnother) {
  const QString id = settings.getOrCreateApplicationId();
  // 64 lower-case hexadecimal digits, which is 256 bits. The value itself cannot be predicted, so
  // only its form and its stability between calls are checked.
  EXPECT_TRUE(QRegularExpression("^[0-9a-f]{64}$").match(id).hasMatch()) << id.toStdString();
  EXPECT_EQ(settings.getOrCreateApplicationId(), id);
  EXPECT_EQ(raw()->value("Internal/ApplicationID").toString(), id);
  settings.resetApplicationId();
  EXPECT_NE(settings.getApplicationId(), id);
}

TEST_F(ApplicationSettingsTest, acknowledgementsAreMarkersOfTheUsersEmail) {
  // A value under the key is not enough: the text has to contain the marker of the current user's
  // email.
  settings.write("Settings", "NotifiedForProjectsOwnership", "whatever", "");
  EXPECT_FALSE(settings.checkUserAcceptedProjectsOwnership());
  raw()->clear();
  // Without an email there is nothing to make a marker from, so accepting leaves the store
  // untouched.
  settings.setUserAcceptedProjectsOwnership();
  EXPECT_FALSE(raw()->contains("Settings/NotifiedForProjectsOwnership"));

  settings.setUserEmail("anna@example.org");
  settings.setUserAcceptedProjectsOwnership();
  // The second address has letters outside ASCII, so its marker also depends on the text being
  // hashed as the right bytes.
  settings.setUserEmail("jürgen.müller@example.de");
  EXPECT_FALSE(settings.checkUserAcceptedProjectsOwnership());
  settings.setUserAcceptedProjectsOwnership();
  EXPECT_TRUE(settings.checkUserAcceptedProjectsOwnership());
  // Returning to the first user finds the earlier acceptance, as a second user's marker is added
  // beside the first and does not replace it.
  settings.setUserEmail("anna@example.org");
  EXPECT_TRUE(settings.checkUserAcceptedProjectsOwnership());

  // Markers stand in the order of acceptance with ";" between them: 24 + 1 + 24 = 49 bytes for
  // two.
  const QByteArray expected = opensslMarker("anna@example.org") + ";" +
                              opensslMarker("jürgen.müller@example.de");
  EXPECT_EQ(raw()->value("Settings/NotifiedForProjectsOwnership").toByteArray(), expected);
  EXPECT_EQ(expected.size(), 2 * 24 + 1);

  // Accepting again appends once more, even though the first user's marker is already in the list:
  // three markers and two separators, 74 bytes. Disabled messages differ here, as they are kept
  // once.
  settings.setUserAcceptedProjectsOwnership();
  EXPECT_EQ(raw()->value("Settings/NotifiedForProjectsOwnership").toByteArray(),
            expected + ";" + opensslMarker("anna@example.org"));
  EXPECT_TRUE(settings.checkUserAcceptedProjectsOwnership());
}

TEST_F(ApplicationSettingsTest, disabledNoticeEntriesByKind) {
  // The version is part of the entry, so a notice dismissed for 1.5.0 appears again for 1.5.1.
  settings.setDialogDisabled(application::OverlayControllerDialog::RELEASE_NOTES, "1.5.0");
  EXPECT_TRUE(settings.dialogDisabled(application::OverlayControllerDialog::RELEASE_NOTES, "1.5.0"));
  EXPECT_FALSE(settings.dialogDisabled(application::OverlayControllerDialog::RELEASE_NOTES, "1.5.1"));
  settings.setNotificationDisabled(
      notification::Code::CONFIRM_MULTIPOLYGON_METADATA_NOT_INHERITED_BY_DESCENDANTS, "");
  // A code without a name contributes nothing between the prefix and the extra text, which leaves
  // "n_x".
  settings.setNotificationDisabled(static_cast<notification::Code>(9999), "x");
  EXPECT_EQ(raw()->value("Notifications/DisabledNotifications").toStringList(),
            (QStringList{"dlg_RELEASE_NOTES1.5.0",
                         "n_CONFIRM_MULTIPOLYGON_METADATA_NOT_INHERITED_BY_DESCENDANTS", "n_x"}));
  settings.resetDisabledNotifications();
  // The question is asked with the whole stored entry, prefix included.
  EXPECT_FALSE(settings.notificationDisabled("n_x"));
}

TEST_F(ApplicationSettingsTest, projectLeftByAnEarlierVersionIsReportedOnce) {
  // Plants a project under a key that the current setter does not use. The first read reports it
  // in preference to the newer "B" and uses it up; the second read gives "B".
  raw()->setValue("ProjectInfo/LastFailedProjectId", "A");
  settings.setLastLoadingProject("B");
  EXPECT_EQ(settings.getLastLoadingProject(), "A");
  EXPECT_EQ(settings.getLastLoadingProject(), "B");
  settings.setLastLoadingProject("");
  EXPECT_EQ(settings.getLastLoadingProject(), "");
}

TEST_F(ApplicationSettingsTest, clearingTheTokenKeepsTypeInformationAndEmail) {
  settings.setAccessToken("access");
  settings.setRefreshToken("refresh");
  settings.setTokenType("type");
  settings.setTokenExpiry(1700000000);
  settings.setUserInfo("info");
  settings.setUserEmail("anna@example.org");
  // Removes access token, refresh token and expiry together. The absent expiry then reads as 0,
  // and the values that describe the user remain.
  settings.clearOAuth2Token();
  EXPECT_TRUE(settings.getAccessToken().isEmpty());
  EXPECT_TRUE(settings.getRefreshToken().isEmpty());
  EXPECT_EQ(settings.getTokenExpiry(), 0);
  EXPECT_EQ(settings.getTokenType(), "type");
  EXPECT_EQ(settings.getUserInfo(), "info");
  EXPECT_EQ(settings.getUserEmail(), "anna@example.org");
}

TEST_F(ApplicationSettingsTest, obsoleteRootKeysAreRemoved) {
  raw()->setValue("keep", 1);
  // With no obsolete key in the store this must change nothing, so "keep" is the complete list
  // afterwards.
  settings.removeObsoleteKeys();
  EXPECT_EQ(raw()->allKeys(), QStringList{"keep"});
  raw()->setValue("syncEnabled", true);
  // The same name inside a section is a different path and must survive the removal at the root.
  raw()->setValue("Settings/syncEnabled", true);
  settings.removeObsoleteKeys();
  EXPECT_FALSE(raw()->contains("syncEnabled"));
  EXPECT_TRUE(raw()->contains("Settings/syncEnabled"));
}

TEST_F(ApplicationSettingsTest, theSuffixSeparatesTheStores) {
  // Redirects the existing holder: what it writes from here on goes to the "beta" store, and
  // common settings made without the suffix do not see it.
  settings.setSettingsSuffix("beta");
  EXPECT_EQ(settings.application(), "VelmoraQuillon-beta");
  settings.setUserEmail("beta@example.org");
  settings.write("Development", "StagingServers", true, "");
  EXPECT_EQ(raw("VelmoraQuillon-beta")->value("LoginInfo/UserEmail").toString(), "beta@example.org");
  EXPECT_FALSE(raw()->contains("LoginInfo/UserEmail"));
  EXPECT_FALSE(
      common::helpers::CommonSettings(application::testing::testEditionName()).useStagingServers());
  EXPECT_TRUE(settings.useStagingServers());
}

// The store is that of the edition the holder is made for, whichever is
// installed; for the installed edition it is the common holders' store.
TEST_F(ApplicationSettingsTest, theStoreIsThatOfTheEditionHandedIn) {
  ApplicationSettings other(QStringLiteral("VelmoraOstrel"));
  EXPECT_EQ(other.application(), "VelmoraOstrel");
  other.setUserEmail("other@example.org");
  EXPECT_EQ(raw("VelmoraOstrel")->value("LoginInfo/UserEmail").toString(), "other@example.org");
  EXPECT_FALSE(raw()->contains("LoginInfo/UserEmail"));
  // The fixture empties only the stores of the test edition, so this one has to be cleared here or
  // its email would stay for later tests.
  raw("VelmoraOstrel")->clear();
  settings.write("Development", "StagingServers", true, "");
  EXPECT_TRUE(
      common::helpers::CommonSettings(application::testing::testEditionName()).useStagingServers());
}

TEST_F(ApplicationSettingsTest, storeFileIsOwnerOnlyFromItsCreationAndStaysSo) {
  const QString file = raw()->fileName();
  // Removed so that the next write has to create the file; a file that already existed would only
  // show that its mode was kept.
  QFile::remove(file);
  settings.setAccessToken("secret");
  EXPECT_EQ(modeOf(file), 0600u);
  settings.setRefreshToken("another");  // a rewrite
  EXPECT_EQ(modeOf(file), 0600u);
  ::chmod(QFile::encodeName(file).constData(), 0644);  // as earlier versions left it
  // Reading works on a file with the wider mode; it is the write after it that brings the mode
  // back to 0600.
  EXPECT_EQ(settings.getAccessToken(), "secret");
  settings.setTokenType("Bearer");
  EXPECT_EQ(modeOf(file), 0600u);
}

// A holder made in place of the default one sees every access.
class CountingSettings : public ApplicationSettings {
 public:
  using ApplicationSettings::ApplicationSettings;
  // Counts the access and then reads as the base class does, so results stay the same. The counter
  // is mutable because this method is const.
  QVariant read(const QString& section, const QString& key, const QVariant& defaultValue,
                const QString& subKey) const override {
    ++reads;
    return ApplicationSettings::read(section, key, defaultValue, subKey);
  }
  mutable int reads = 0;
};

TEST_F(ApplicationSettingsTest, aSubclassSeesTheTypedAccessors) {
  CountingSettings counting{application::testing::testEditionName()};
  // Called through the base type, so the count rises only if the accessors go through the virtual
  // read. One read for the format and one each for latitude and longitude make 3; an accessor that
  // reads one key more or less changes this number.
  ApplicationSettings& holder = counting;
  holder.coordinatesFormat();
  holder.latestGpsPosition();
  EXPECT_EQ(counting.reads, 3);
}

}  // namespace
