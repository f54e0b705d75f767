#pragma once

// The application's preferences and small pieces of state kept across runs,
// in the platform settings store of the edition named at construction; for
// the installed edition that is the store of the holders derived from
// common::helpers::SettingsBase (same names and composition, a suffix of its
// own): storage and dialog folders, logging switches, map choices, the
// signed-in user's e-mail and protected login values, positions, the
// application identifier, the project whose creation was under way, and the
// notices the user switched off.
//
// Nothing is cached: every accessor opens the store anew. Enumerations are
// stored as their enumerator names, colours as "#rrggbb", positions as two
// doubles, the protected login values as the Base64 text the cloud client
// hands over (this class passes those bytes through unchanged). Getters fall
// back to the default of their key; no operation reports an error. No locks:
// the read-modify-write operations are not atomic.

#include <QByteArray>
#include <QColor>
#include <QGeoCoordinate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "Common/utils/Log.h"
#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/services/notification/NotificationEnums.h"

class ApplicationSettings {
 public:
  enum class Section {
    INTERNAL,
    DEVELOPMENT,
    PROJECT_INFO,
    SETTINGS,
    LOGIN_INFO,
    USER_LOCATION,
    USER_SETTINGS,
    NOTIFICATIONS
  };

  enum class Key {
    PROJECT_LOCATION,
    USER_EMAIL,
    USER_INFO,
    CUSTOM_APP_LOCAL_DATA_FOLDER,
    ACCESS_TOKEN,
    REFRESH_TOKEN,
    TOKEN_EXPIRY,
    TOKEN_TYPE,
    LATEST_IMPORT_FILES_LOCATION,
    LAST_ATTACHMENT_IMPORT_PATH,
    LAST_EXPORT_PATH,
    LAST_ANNOTATION_COLOR,
    LOG_LEVEL,
    LOG_TO_CONSOLE,
    ENABLE_MAP_PLUGIN_LOGGING,
    FREE_DISK_SPACE_BYTES,
    LATEST_GPS_POSITION_LAT,
    LATEST_GPS_POSITION_LNG,
    LATEST_GPS_POSITION_COUNTRY_CODE,
    LAST_MAP_CENTER_LAT,
    LAST_MAP_CENTER_LNG,
    MEASUREMENT_SYSTEM,
    MAP_TYPE,
    LANGUAGE,
    COUNTRY,
    LAST_LOADING_PROJECT,
    NOTIFIED_FOR_PROJECTS_OWNERSHIP,
    DISABLED_NOTIFICATIONS,
    LAST_APPLICATION_VERSION,
    CAMERA_PARAMETERS_FILE,
    CUSTOM_BASEMAP_URL,
    COORDINATES_FORMAT,
    SENDING_FOOTPRINT_AREA_NEEDED,
    APPLICATION_ID,
    STAGING_SERVERS,
    PAGE,
    SYSTEM,
    PROJECT,
    PROJECT_STATE,
    PRODUCT,
    LOAD_ON_START,
    SATELLITE_BASEMAP_URL,
    STREET_BASEMAP_URL,
    BASEMAP_ACCESS_TOKEN
  };

  // The store of the edition called `editionName` (its product name; empty
  // for no edition): start-up names the installed edition, a test the
  // edition it installs or none.
  explicit ApplicationSettings(QString editionName);
  virtual ~ApplicationSettings() = default;

  // Gives these settings a store of their own ("settingsSuffix" on the
  // command line); effective from the next operation on.
  void setSettingsSuffix(const QString& suffix);
  QString settingsSuffix() const { return m_suffix; }
  QString editionName() const { return m_editionName; }
  QString application() const;

  // The texts of the sections and keys as stored; empty for other values.
  static QString toString(Section section);
  static QString toString(Key key);

  // As common::helpers::SettingsBase.
  virtual void write(const QString& section, const QString& key, const QVariant& value,
                     const QString& subKey);
  virtual QVariant read(const QString& section, const QString& key, const QVariant& defaultValue,
                        const QString& subKey) const;
  // `key` is a path from the root of the store: "Section/Key" for a key of a
  // section.
  virtual void removeKey(const QString& key);
  virtual void removeSection(const QString& section);

  bool useStagingServers();
  QString getCustomAppLocalDataFolder();

  QString getUserEmail();
  void setUserEmail(const QString& email);
  QByteArray getUserInfo();
  void setUserInfo(const QByteArray& info);
  QByteArray getAccessToken();
  void setAccessToken(const QByteArray& token);
  QByteArray getRefreshToken();
  void setRefreshToken(const QByteArray& token);
  QByteArray getTokenType();
  void setTokenType(const QByteArray& type);
  // Seconds since 1970-01-01 UTC; 0 when absent.
  long long getTokenExpiry();
  void setTokenExpiry(long long secondsSinceEpoch);
  // Clears the expiry, the refresh token and the access token in one change
  // of the store; the token type stays.
  void clearOAuth2Token();

  // The home folder, "/" and the application's name when absent (stored
  // then); a "file:" URL is stored back as its local path.
  QString getStorageFolder();
  void setStorageFolder(const QString& folder);
  QString getCameraParametersFile();
  void setCameraParametersFile(const QString& file);
  // The home folder when absent, stored then.
  QString getLastFileImportPath();
  void setLastFileImportPath(const QString& folder);
  QString getLastAttachmentImportPath();
  void setLastAttachmentImportPath(const QString& folder);
  // The home folder when absent, stored then.
  QString getLastExportPath();
  void setLastExportPath(const QString& folder);

  // NOTICE when absent or not a number.
  quarn::log::LogLevel logLevel();
  void setLogLevel(quarn::log::LogLevel level);
  bool enableMapPluginLogging();
  void setEnableMapPluginLogging(bool enable);
  int freeDiskSpaceBytes();
  void setFreeDiskSpaceBytes(int bytes);
  bool logToConsole();
  void setLogToConsole(bool enable);

  // SATELLITE when absent, NONE for a name that is no enumerator.
  application::MapType getMapType();
  void setMapType(application::MapType type);
  QString lastApplicationVersion();
  void setLastApplicationVersion(const QString& version);
  // DECIMAL_DEGREES when absent or unknown. Read for every coordinate shown.
  application::CoordinatesFormat coordinatesFormat();
  void setCoordinatesFormat(application::CoordinatesFormat format);
  QString customBasemapUrl();
  void setCustomBasemapUrl(const QString& url);
  // The tile URL templates of the satellite and street basemaps; empty when
  // absent (no basemap is fetched then).
  QString satelliteBasemapUrl();
  void setSatelliteBasemapUrl(const QString& url);
  QString streetBasemapUrl();
  void setStreetBasemapUrl(const QString& url);
  // The basemap tile service's access token, as the protector's Base64
  // envelope (passed through unchanged, as the login values).
  QByteArray getBasemapAccessToken();
  void setBasemapAccessToken(const QByteArray& token);
  bool sendingFootprintAreaNeeded();
  void setSendingFootprintAreaNeeded(bool needed);

  // Positions without altitude; the invalid coordinate unless both halves
  // are stored.
  QGeoCoordinate latestGpsPosition();
  void setLatestGpsPosition(const QGeoCoordinate& position);
  QString latestGpsPositionCountryCode();
  void setLatestGpsPositionCountryCode(const QString& code);
  QGeoCoordinate lastMapCenter();
  void setLastMapCenter(const QGeoCoordinate& center);
  QGeoCoordinate readLatLng(const QString& section, const QString& latitudeKey,
                            const QString& longitudeKey);

  // The default annotation colour when absent; invalid for a stored text
  // that is no colour name. An invalid colour is not stored.
  QColor getLastAnnotationColor();
  void setLastAnnotationColor(const QColor& color);

  // 64 lower-case hex digits identifying this installation of this version.
  QString getApplicationId() const;
  void setApplicationId(const QString& id);
  // The identifier, made first when there is none.
  QString getOrCreateApplicationId();
  // SHA-256 of the time, the machine identifier and four random bytes.
  void resetApplicationId();

  // The project whose creation was under way. A value left by an earlier
  // version (LastFailedProjectId) is reported once and removed.
  QString getLastLoadingProject();
  void setLastLoadingProject(const QString& projectId);

  // Whether the signed-in user acknowledged the notice of `key`: users are
  // kept as the Base64 of the MD5 of their e-mail, joined by ";".
  bool checkUserAcceptedWarning(Key key);
  void setUserAcceptedWarning(Key key);
  bool checkUserAcceptedProjectsOwnership();
  void setUserAcceptedProjectsOwnership();

  // Notices the user asked not to see again, as entries of one list.
  void setNotificationDisabled(const QString& entry);
  bool notificationDisabled(const QString& entry);
  void resetDisabledNotifications();
  bool messageDisabled(const QString& messageId, const QString& suffix);
  void setMessageDisabled(const QString& messageId, const QString& suffix);
  bool dialogDisabled(application::OverlayControllerDialog dialog, const QString& suffix);
  void setDialogDisabled(application::OverlayControllerDialog dialog, const QString& suffix);
  bool notificationDisabled(notification::Code code, const QString& suffix);
  void setNotificationDisabled(notification::Code code, const QString& suffix);

  // Unconverted values of section Development.
  QVariant readDevelopmentValue(Key key);
  void writeDevelopmentValue(Key key, const QVariant& value);

  // Removes the root keys of earlier versions.
  void removeObsoleteKeys();

 private:
  QVariant get(Section section, Key key, const QVariant& defaultValue) const;
  void set(Section section, Key key, const QVariant& value);
  QString homeFolderDefault(Key key);

  QString m_editionName;
  QString m_suffix;
};
