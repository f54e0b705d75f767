/*
 * Keeps the application's persistent settings behind typed getters and setters. Most of them go
 * through get and set, which turn a Section and a Key into their stored names and pass them to
 * read and write. These address the settings store by an application name built from the edition
 * name and the suffix. Nothing is cached here, so each getter asks the store again. Some getters
 * also write: they save a default, convert an old value or drop a leftover entry.
 */
#include "application/desktop_common/settings/ApplicationSettings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QRandomGenerator64>
#include <QUrl>

#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "UiToolkit/theme/Style.h"
#include "application/desktop_common/EnumConversions.h"
#include "application/desktop_common/settings/detail/SettingsStore.h"
#include "domain/common/utils/Hardware.h"
#include "domain/core/services/FileService.h"

namespace {

using Key = ApplicationSettings::Key;
using Section = ApplicationSettings::Section;

// Indexed by the numeric value of Section, so the order must follow the enum. The texts are the
// names in the store: changing one makes the values saved under the old name unreachable.
const std::array<const char*, 8> kSections = {"Internal", "Development", "ProjectInfo",
                                              "Settings", "LoginInfo",   "UserLocation",
                                              "UserSettings", "Notifications"};

// Indexed by the numeric value of Key, in the same way as kSections. A new key needs its text at
// the matching position and a larger array size. A text too many does not compile, but one too few
// leaves a null pointer at the end, which gives an empty name.
const std::array<const char*, 44> kKeys = {"projectLocation",
                                           "UserEmail",
                                           "UserInfo",
                                           "CustomAppLocalDataFolder",
                                           "h",
                                           "n",
                                           "s",
                                           "t",
                                           "LatestImportFilesLocation",
                                           "LastAttachmentImportPath",
                                           "LastExportPath",
                                           "LastAnnotationColor",
                                           "LogLevel",
                                           "LogToConsole",
                                           "EnableMapPluginLogging",
                                           "FreeDiskSpaceBytes",
                                           "LatestGpsPositionLat",
                                           "LatestGpsPositionLng",
                                           "LatestGpsPositionCountryCode",
                                           "LastMapCenterLat",
                                           "LastMapCenterLng",
                                           "MeasurementSystem",
                                           "MapType",
                                           "Language",
                                           "Country",
                                           "LastLoadingProject",
                                           "NotifiedForProjectsOwnership",
                                           "DisabledNotifications",
                                           "LastApplicationVersion",
                                           "CameraParametersFile",
                                           "CustomBasemapUrl",
                                           "CoordinatesFormat",
                                           "SendingFootprintAreaNeeded",
                                           "ApplicationID",
                                           "StagingServers",
                                           "Page",
                                           "System",
                                           "Project",
                                           "ProjectState",
                                           "Product",
                                           "LoadOnStart",
                                           "SatelliteBasemapUrl",
                                           "StreetBasemapUrl",
                                           "BasemapAccessToken"};

// Written by earlier versions only.
const char* const kLastFailedProjectId = "LastFailedProjectId";

// Names without a section in front, handed to removeKey just as they stand by removeObsoleteKeys.
const char* const kObsoleteKeys[] = {"UserAcceptedNoteDataSyncEnd",
                                     "UserAcceptedWarnKestraneOstrelVersionCompatibility",
                                     "EnableCouchbaseLogging",
                                     "EnableS3Logging",
                                     "syncEnabled",
                                     "AutoMigrateProjects"};

// N is deduced from the array, so the range check follows the size of the table. For the 8
// sections, index 7 gives "Notifications", while 8 or -1 gives a null string instead of reading
// outside the array.
template <std::size_t N>
QString textOf(const std::array<const char*, N>& texts, int index) {
  return index >= 0 && index < static_cast<int>(N) ? QString::fromLatin1(texts[index]) : QString();
}

// The marker of a user in lists of acknowledgements: 24 characters.
QByteArray userMarker(const QByteArray& emailUtf8) {
  // MD5 yields 16 bytes, which Base64 writes as 24 characters including the padding. Base64 has no
  // semicolon, so that character can separate markers in a list. Another hash or encoding would no
  // longer match the acknowledgements already stored.
  return QCryptographicHash::hash(emailUtf8, QCryptographicHash::Md5).toBase64();
}

}  // namespace

// Only keeps the edition name; the store is not touched before the first value is read or written.
ApplicationSettings::ApplicationSettings(QString editionName)
    : m_editionName(std::move(editionName)) {}

// Takes effect with the next access, because application() builds the store name anew for each
// one. Values saved under the former suffix are not carried over.
void ApplicationSettings::setSettingsSuffix(const QString& suffix) { m_suffix = suffix; }

QString ApplicationSettings::application() const {
  return common::helpers::detail::storeApplicationName(m_editionName, m_suffix);
}

QString ApplicationSettings::toString(Section section) {
  return textOf(kSections, static_cast<int>(section));
}

QString ApplicationSettings::toString(Key key) { return textOf(kKeys, static_cast<int>(key)); }

// All values set through this class pass through here. The text parameters also allow names that
// have no enumerator.
void ApplicationSettings::write(const QString& section, const QString& key, const QVariant& value,
                                const QString& subKey) {
  common::helpers::detail::writeValue(application(), section, key, value, subKey);
}

// The counterpart of write, with the same addressing, so a value is found again only under the
// same section, key, subkey and suffix. The default is handed on to the store helper.
QVariant ApplicationSettings::read(const QString& section, const QString& key,
                                   const QVariant& defaultValue, const QString& subKey) const {
  return common::helpers::detail::readValue(application(), section, key, defaultValue, subKey);
}

// No section is passed on, so a key inside a section has to be given with its path, as
// getLastLoadingProject does with "ProjectInfo/LastFailedProjectId".
void ApplicationSettings::removeKey(const QString& key) {
  common::helpers::detail::removeValue(application(), QString(), key);
}

// The section name takes the place of the key here, which addresses the whole group and not one
// value in it.
void ApplicationSettings::removeSection(const QString& section) {
  common::helpers::detail::removeValue(application(), QString(), section);
}

// An enumerator outside the tables turns into an empty name without any error, so the tables and
// the enums have to be kept in step.
QVariant ApplicationSettings::get(Section section, Key key, const QVariant& defaultValue) const {
  return read(toString(section), toString(key), defaultValue, QString());
}

void ApplicationSettings::set(Section section, Key key, const QVariant& value) {
  write(toString(section), toString(key), value, QString());
}

bool ApplicationSettings::useStagingServers() {
  return get(Section::DEVELOPMENT, Key::STAGING_SERVERS, false).toBool();
}

QString ApplicationSettings::getCustomAppLocalDataFolder() {
  return get(Section::DEVELOPMENT, Key::CUSTOM_APP_LOCAL_DATA_FOLDER, QString()).toString();
}

QString ApplicationSettings::getUserEmail() {
  return get(Section::LOGIN_INFO, Key::USER_EMAIL, QString()).toString();
}
void ApplicationSettings::setUserEmail(const QString& email) {
  set(Section::LOGIN_INFO, Key::USER_EMAIL, email);
}

QByteArray ApplicationSettings::getUserInfo() {
  return get(Section::LOGIN_INFO, Key::USER_INFO, QByteArray()).toByteArray();
}
void ApplicationSettings::setUserInfo(const QByteArray& info) {
  set(Section::LOGIN_INFO, Key::USER_INFO, info);
}

QByteArray ApplicationSettings::getAccessToken() {
  return get(Section::LOGIN_INFO, Key::ACCESS_TOKEN, QByteArray()).toByteArray();
}
void ApplicationSettings::setAccessToken(const QByteArray& token) {
  set(Section::LOGIN_INFO, Key::ACCESS_TOKEN, token);
}

QByteArray ApplicationSettings::getRefreshToken() {
  return get(Section::LOGIN_INFO, Key::REFRESH_TOKEN, QByteArray()).toByteArray();
}
void ApplicationSettings::setRefreshToken(const QByteArray& token) {
  set(Section::LOGIN_INFO, Key::REFRESH_TOKEN, token);
}

QByteArray ApplicationSettings::getTokenType() {
  return get(Section::LOGIN_INFO, Key::TOKEN_TYPE, QByteArray()).toByteArray();
}
void ApplicationSettings::setTokenType(const QByteArray& type) {
  set(Section::LOGIN_INFO, Key::TOKEN_TYPE, type);
}

// Seconds since the epoch. With nothing stored, or with a value that is not a number, the result
// is 0, which as a time lies in 1970 and so reads as long expired.
long long ApplicationSettings::getTokenExpiry() {
  return get(Section::LOGIN_INFO, Key::TOKEN_EXPIRY, 0LL).toLongLong();
}
void ApplicationSettings::setTokenExpiry(long long secondsSinceEpoch) {
  set(Section::LOGIN_INFO, Key::TOKEN_EXPIRY, secondsSinceEpoch);
}

// Removes the expiry and both tokens with a single call to the store helper. The token type, the
// email and the user info stay, so the user is still known afterwards.
void ApplicationSettings::clearOAuth2Token() {
  common::helpers::detail::removeValues(
      application(), toString(Section::LOGIN_INFO),
      {toString(Key::TOKEN_EXPIRY), toString(Key::REFRESH_TOKEN), toString(Key::ACCESS_TOKEN)});
}

// Returns the project folder and repairs the entry on the way. An empty entry is replaced by a
// default, a file URL by its plain path, and another value is returned unchanged. Whether the
// folder exists is not checked here.
QString ApplicationSettings::getStorageFolder() {
  const QString stored = get(Section::PROJECT_INFO, Key::PROJECT_LOCATION, QString()).toString();
  if (stored.isEmpty()) {
    const QString folder = QDir::homePath() + '/' + QCoreApplication::applicationName();
    // The default is saved at once. A later change of the application name or the home folder then
    // does not move the storage folder away from existing projects.
    setStorageFolder(folder);
    return folder;
  }
  if (fileService::isFilePrefixedPath(stored)) {
    // Tolerant parsing lets QUrl correct small mistakes, such as a space that is not encoded. The
    // plain path is written back, so the conversion is needed only once.
    const QString path = fileService::urlToPath(QUrl(stored, QUrl::TolerantMode));
    setStorageFolder(path);
    return path;
  }
  return stored;
}
void ApplicationSettings::setStorageFolder(const QString& folder) {
  set(Section::PROJECT_INFO, Key::PROJECT_LOCATION, folder);
}

QString ApplicationSettings::getCameraParametersFile() {
  return get(Section::SETTINGS, Key::CAMERA_PARAMETERS_FILE, QString()).toString();
}
void ApplicationSettings::setCameraParametersFile(const QString& file) {
  set(Section::SETTINGS, Key::CAMERA_PARAMETERS_FILE, file);
}

// For folder keys of the Settings section. When nothing is stored, the home folder is not only
// returned but also saved, so after the first call the entry is filled.
QString ApplicationSettings::homeFolderDefault(Key key) {
  QString folder = get(Section::SETTINGS, key, QString()).toString();
  if (folder.isEmpty()) {
    folder = QDir::homePath();
    set(Section::SETTINGS, key, folder);
  }
  return folder;
}

QString ApplicationSettings::getLastFileImportPath() {
  return homeFolderDefault(Key::LATEST_IMPORT_FILES_LOCATION);
}
void ApplicationSettings::setLastFileImportPath(const QString& folder) {
  set(Section::SETTINGS, Key::LATEST_IMPORT_FILES_LOCATION, folder);
}

// Unlike the import and export paths this one has no home folder default: it stays empty until a
// folder has been set, and the caller has to deal with that.
QString ApplicationSettings::getLastAttachmentImportPath() {
  return get(Section::SETTINGS, Key::LAST_ATTACHMENT_IMPORT_PATH, QString()).toString();
}
void ApplicationSettings::setLastAttachmentImportPath(const QString& folder) {
  set(Section::SETTINGS, Key::LAST_ATTACHMENT_IMPORT_PATH, folder);
}

QString ApplicationSettings::getLastExportPath() { return homeFolderDefault(Key::LAST_EXPORT_PATH); }
void ApplicationSettings::setLastExportPath(const QString& folder) {
  set(Section::SETTINGS, Key::LAST_EXPORT_PATH, folder);
}

// A stored value that does not convert to a number falls back to the default level. Without the
// isNumber check toInt would give 0, which would be taken for a level.
quarn::log::LogLevel ApplicationSettings::logLevel() {
  const int defaultLevel = static_cast<int>(quarn::log::getLogLevelDefault());
  bool isNumber = false;
  const int level = get(Section::DEVELOPMENT, Key::LOG_LEVEL, defaultLevel).toInt(&isNumber);
  return static_cast<quarn::log::LogLevel>(isNumber ? level : defaultLevel);
}
void ApplicationSettings::setLogLevel(quarn::log::LogLevel level) {
  set(Section::DEVELOPMENT, Key::LOG_LEVEL, static_cast<int>(level));
}

bool ApplicationSettings::enableMapPluginLogging() {
  return get(Section::DEVELOPMENT, Key::ENABLE_MAP_PLUGIN_LOGGING, false).toBool();
}
void ApplicationSettings::setEnableMapPluginLogging(bool enable) {
  set(Section::DEVELOPMENT, Key::ENABLE_MAP_PLUGIN_LOGGING, enable);
}

// The default of -1 means that no value is set, which keeps it apart from a stored 0.
int ApplicationSettings::freeDiskSpaceBytes() {
  return get(Section::DEVELOPMENT, Key::FREE_DISK_SPACE_BYTES, -1).toInt();
}
void ApplicationSettings::setFreeDiskSpaceBytes(int bytes) {
  set(Section::DEVELOPMENT, Key::FREE_DISK_SPACE_BYTES, bytes);
}

bool ApplicationSettings::logToConsole() {
  return get(Section::DEVELOPMENT, Key::LOG_TO_CONSOLE, false).toBool();
}
void ApplicationSettings::setLogToConsole(bool enable) {
  set(Section::DEVELOPMENT, Key::LOG_TO_CONSOLE, enable);
}

// The type is stored by name and not by number, so reordering the enum does no harm, while
// changing a name in the conversion affects saved values. The default takes the same way through
// text and back.
application::MapType ApplicationSettings::getMapType() {
  const QString name =
      get(Section::SETTINGS, Key::MAP_TYPE, application::mapTypeToString(application::MapType::SATELLITE))
          .toString();
  return application::stringToMapType(name);
}
void ApplicationSettings::setMapType(application::MapType type) {
  set(Section::SETTINGS, Key::MAP_TYPE, application::mapTypeToString(type));
}

QString ApplicationSettings::lastApplicationVersion() {
  return get(Section::SETTINGS, Key::LAST_APPLICATION_VERSION, QString()).toString();
}
void ApplicationSettings::setLastApplicationVersion(const QString& version) {
  set(Section::SETTINGS, Key::LAST_APPLICATION_VERSION, version);
}

// Stored as text like the map type, with decimal degrees when there is no entry.
application::CoordinatesFormat ApplicationSettings::coordinatesFormat() {
  const QString name =
      get(Section::SETTINGS, Key::COORDINATES_FORMAT,
          application::coordinatesFormatToString(application::CoordinatesFormat::DECIMAL_DEGREES))
          .toString();
  return application::stringToCoordinatesFormat(name);
}
void ApplicationSettings::setCoordinatesFormat(application::CoordinatesFormat format) {
  set(Section::SETTINGS, Key::COORDINATES_FORMAT, application::coordinatesFormatToString(format));
}

// Empty when no address has been set, as for the satellite and street addresses below.
QString ApplicationSettings::customBasemapUrl() {
  return get(Section::INTERNAL, Key::CUSTOM_BASEMAP_URL, QString()).toString();
}
void ApplicationSettings::setCustomBasemapUrl(const QString& url) {
  set(Section::INTERNAL, Key::CUSTOM_BASEMAP_URL, url);
}

QString ApplicationSettings::satelliteBasemapUrl() {
  return get(Section::INTERNAL, Key::SATELLITE_BASEMAP_URL, QString()).toString();
}
void ApplicationSettings::setSatelliteBasemapUrl(const QString& url) {
  set(Section::INTERNAL, Key::SATELLITE_BASEMAP_URL, url);
}

QString ApplicationSettings::streetBasemapUrl() {
  return get(Section::INTERNAL, Key::STREET_BASEMAP_URL, QString()).toString();
}
void ApplicationSettings::setStreetBasemapUrl(const QString& url) {
  set(Section::INTERNAL, Key::STREET_BASEMAP_URL, url);
}

QByteArray ApplicationSettings::getBasemapAccessToken() {
  return get(Section::INTERNAL, Key::BASEMAP_ACCESS_TOKEN, QByteArray()).toByteArray();
}
void ApplicationSettings::setBasemapAccessToken(const QByteArray& token) {
  set(Section::INTERNAL, Key::BASEMAP_ACCESS_TOKEN, token);
}

// True until false has been stored, so a fresh installation counts as still having to send.
bool ApplicationSettings::sendingFootprintAreaNeeded() {
  return get(Section::INTERNAL, Key::SENDING_FOOTPRINT_AREA_NEEDED, true).toBool();
}
void ApplicationSettings::setSendingFootprintAreaNeeded(bool needed) {
  set(Section::INTERNAL, Key::SENDING_FOOTPRINT_AREA_NEEDED, needed);
}

// Reads a position from two separate entries. If either is missing the result is an invalid
// coordinate, so that half a position is never returned.
QGeoCoordinate ApplicationSettings::readLatLng(const QString& section, const QString& latitudeKey,
                                               const QString& longitudeKey) {
  // NaN marks a missing entry because 0 cannot: latitude 0 and longitude 0 is a real place.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double latitude = read(section, latitudeKey, nan, QString()).toDouble();
  const double longitude = read(section, longitudeKey, nan, QString()).toDouble();
  if (std::isnan(latitude) || std::isnan(longitude)) return QGeoCoordinate();
  return QGeoCoordinate(latitude, longitude);
}

QGeoCoordinate ApplicationSettings::latestGpsPosition() {
  return readLatLng(toString(Section::USER_LOCATION), toString(Key::LATEST_GPS_POSITION_LAT),
                    toString(Key::LATEST_GPS_POSITION_LNG));
}
// Only latitude and longitude are kept; an altitude in the coordinate is lost.
void ApplicationSettings::setLatestGpsPosition(const QGeoCoordinate& position) {
  set(Section::USER_LOCATION, Key::LATEST_GPS_POSITION_LAT, position.latitude());
  set(Section::USER_LOCATION, Key::LATEST_GPS_POSITION_LNG, position.longitude());
}

QString ApplicationSettings::latestGpsPositionCountryCode() {
  return get(Section::USER_LOCATION, Key::LATEST_GPS_POSITION_COUNTRY_CODE, QString()).toString();
}
void ApplicationSettings::setLatestGpsPositionCountryCode(const QString& code) {
  set(Section::USER_LOCATION, Key::LATEST_GPS_POSITION_COUNTRY_CODE, code);
}

QGeoCoordinate ApplicationSettings::lastMapCenter() {
  return readLatLng(toString(Section::USER_LOCATION), toString(Key::LAST_MAP_CENTER_LAT),
                    toString(Key::LAST_MAP_CENTER_LNG));
}
// Uses the same section as the GPS position but its own pair of keys, so neither overwrites the
// other.
void ApplicationSettings::setLastMapCenter(const QGeoCoordinate& center) {
  set(Section::USER_LOCATION, Key::LAST_MAP_CENTER_LAT, center.latitude());
  set(Section::USER_LOCATION, Key::LAST_MAP_CENTER_LNG, center.longitude());
}

// The colour is kept as the text from QColor::name(), in the form #rrggbb, so transparency is not
// preserved.
QColor ApplicationSettings::getLastAnnotationColor() {
  const QString name =
      get(Section::SETTINGS, Key::LAST_ANNOTATION_COLOR, style::annotation::defaultColor().name())
          .toString();
  return QColor(name);
}
void ApplicationSettings::setLastAnnotationColor(const QColor& color) {
  // An invalid colour would have the name #000000 and come back as a valid black, so it is ignored
  // and the previous colour stays.
  if (color.isValid()) set(Section::SETTINGS, Key::LAST_ANNOTATION_COLOR, color.name());
}

QString ApplicationSettings::getApplicationId() const {
  return get(Section::INTERNAL, Key::APPLICATION_ID, QString()).toString();
}
void ApplicationSettings::setApplicationId(const QString& id) {
  set(Section::INTERNAL, Key::APPLICATION_ID, id);
}

// The id is made on first use and then stays the same until it is reset. It is read back from the
// store after the reset, so the caller gets what was really saved.
QString ApplicationSettings::getOrCreateApplicationId() {
  const QString id = getApplicationId();
  if (!id.isEmpty()) return id;
  resetApplicationId();
  return getApplicationId();
}

// Replaces the id by a SHA-256 over the time in seconds, the machine's uuid and four random bytes,
// written as 64 hex digits. The random part tells apart ids made on one machine within the same
// second.
void ApplicationSettings::resetApplicationId() {
  QString random;
  for (int i = 0; i < 4; ++i) {
    const auto byte = static_cast<uint>(QRandomGenerator64::global()->generate() & 0xFF);
    // Two digits in base 16, padded with a zero: 10 becomes "0a" and 255 becomes "ff". Four rounds
    // therefore give exactly 8 characters.
    random += QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0'));
  }
  const QString source = QString::number(QDateTime::currentSecsSinceEpoch()) +
                         hardware::machineUuid() + random;
  setApplicationId(QString::fromLatin1(
      QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Sha256).toHex()));
}

// An id left under the old key wins over the current entry, but only once. If the old key holds A
// and the current one B, the first call returns A and the next one B.
QString ApplicationSettings::getLastLoadingProject() {
  const QString section = toString(Section::PROJECT_INFO);
  const QString leftOver = read(section, kLastFailedProjectId, QString(), QString()).toString();
  // Removed before the value is returned, and also when it is empty, so the old entry cannot come
  // back at the next start.
  removeKey(section + '/' + kLastFailedProjectId);
  if (!leftOver.isEmpty()) return leftOver;
  return get(Section::PROJECT_INFO, Key::LAST_LOADING_PROJECT, QString()).toString();
}
void ApplicationSettings::setLastLoadingProject(const QString& projectId) {
  set(Section::PROJECT_INFO, Key::LAST_LOADING_PROJECT, projectId);
}

// Tells whether the current user is in the list stored under the key. Without an email nobody is
// logged in to ask about, so the answer is no.
bool ApplicationSettings::checkUserAcceptedWarning(Key key) {
  const QByteArray accepted = get(Section::SETTINGS, key, QString()).toString().toUtf8();
  if (accepted.isEmpty()) return false;
  const QByteArray email = getUserEmail().toUtf8();
  if (email.isEmpty()) return false;
  // A plain search is enough: each marker has 24 characters and contains no semicolon, so a match
  // cannot run across two entries.
  return accepted.contains(userMarker(email));
}

// Adds the current user's marker and keeps those of others, so several users of one machine accept
// separately. Two markers give 24 + 1 + 24 = 49 characters. Without an email nothing is recorded.
void ApplicationSettings::setUserAcceptedWarning(Key key) {
  const QByteArray email = getUserEmail().toUtf8();
  if (email.isEmpty()) return;
  const QString accepted = get(Section::SETTINGS, key, QString()).toString();
  const QString marker = QString::fromLatin1(userMarker(email));
  set(Section::SETTINGS, key, accepted.isEmpty() ? marker : accepted + ';' + marker);
}

bool ApplicationSettings::checkUserAcceptedProjectsOwnership() {
  return checkUserAcceptedWarning(Key::NOTIFIED_FOR_PROJECTS_OWNERSHIP);
}
void ApplicationSettings::setUserAcceptedProjectsOwnership() {
  setUserAcceptedWarning(Key::NOTIFIED_FOR_PROJECTS_OWNERSHIP);
}

// All disabled messages, dialogs and notification codes share this one list, kept apart by the
// prefix of the entry. An entry already in it is not added again.
void ApplicationSettings::setNotificationDisabled(const QString& entry) {
  QStringList entries = get(Section::NOTIFICATIONS, Key::DISABLED_NOTIFICATIONS, QStringList()).toStringList();
  if (entries.contains(entry)) return;
  entries.append(entry);
  set(Section::NOTIFICATIONS, Key::DISABLED_NOTIFICATIONS, entries);
}

bool ApplicationSettings::notificationDisabled(const QString& entry) {
  return get(Section::NOTIFICATIONS, Key::DISABLED_NOTIFICATIONS, QStringList())
      .toStringList()
      .contains(entry);
}

// Empties the shared list, which brings back messages and dialogs as well as notifications.
void ApplicationSettings::resetDisabledNotifications() {
  set(Section::NOTIFICATIONS, Key::DISABLED_NOTIFICATIONS, QStringList());
}

// The check and the setter must build the same text, or a disabled message would still appear. The
// id "7" with the suffix "a" gives "msg_7a".
bool ApplicationSettings::messageDisabled(const QString& messageId, const QString& suffix) {
  return notificationDisabled("msg_" + messageId + suffix);
}
void ApplicationSettings::setMessageDisabled(const QString& messageId, const QString& suffix) {
  setNotificationDisabled("msg_" + messageId + suffix);
}

// The entry holds the enumerator's name, not its number. Dialogs can be reordered freely, but
// renaming one forgets that the user has disabled it.
bool ApplicationSettings::dialogDisabled(application::OverlayControllerDialog dialog,
                                         const QString& suffix) {
  return notificationDisabled("dlg_" + application::enumeratorName(dialog) + suffix);
}
void ApplicationSettings::setDialogDisabled(application::OverlayControllerDialog dialog,
                                            const QString& suffix) {
  setNotificationDisabled("dlg_" + application::enumeratorName(dialog) + suffix);
}

// Builds the entry and passes it to the overload that takes plain text. The prefix "n_" keeps a
// code apart from a dialog or message of the same name.
bool ApplicationSettings::notificationDisabled(notification::Code code, const QString& suffix) {
  return notificationDisabled("n_" + application::enumeratorName(code) + suffix);
}
void ApplicationSettings::setNotificationDisabled(notification::Code code, const QString& suffix) {
  setNotificationDisabled("n_" + application::enumeratorName(code) + suffix);
}

// Without an entry the result is an invalid QVariant, so the caller can tell a missing value from
// a stored false, 0 or empty text.
QVariant ApplicationSettings::readDevelopmentValue(Key key) {
  return get(Section::DEVELOPMENT, key, QVariant());
}
void ApplicationSettings::writeDevelopmentValue(Key key, const QVariant& value) {
  set(Section::DEVELOPMENT, key, value);
}

// Can be called repeatedly, since it depends on no stored state and goes through the whole list
// each time.
void ApplicationSettings::removeObsoleteKeys() {
  for (const char* key : kObsoleteKeys) removeKey(QString::fromLatin1(key));
}
