/*
 * Turns the stored settings into the token and tile templates the caller needs, keeping no state
 * of its own; setAccessToken() and accessToken() must stay exact opposites.
 */
#include "domain/core/services/tilerelay/BasemapSettings.h"

#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/common/utils/EncryptionUtils.h"

namespace tilerelay {

QString accessToken(ApplicationSettings& settings) {
  const QByteArray stored = settings.getBasemapAccessToken();
  // QStringLiteral needs a string literal, so this fallback is fixed at compile time.
  if (stored.isEmpty()) return QStringLiteral(QUARN_BASEMAP_ACCESS_TOKEN);
  return QString::fromUtf8(EncryptionUtils::decryptFromBase64(stored));
}

void setAccessToken(ApplicationSettings& settings, const QString& token) {
  settings.setBasemapAccessToken(
      token.isEmpty() ? QByteArray() : EncryptionUtils::encryptToBase64(token.toUtf8()));
}

QString basemapTemplate(ApplicationSettings& settings, application::MapType type) {
  switch (type) {
    case application::MapType::SATELLITE:
      return settings.satelliteBasemapUrl();
    case application::MapType::STREET:
      return settings.streetBasemapUrl();
    case application::MapType::CUSTOM:
      return settings.customBasemapUrl();
    default:
      return QString();
  }
}

}  // namespace tilerelay
