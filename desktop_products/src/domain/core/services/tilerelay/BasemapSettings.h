#pragma once

// Where the basemaps' tile templates and the tile service's access token
// are kept: the application settings handed in. The token is stored through the
// settings protector; when none is stored it is the build's value
// (QUARN_BASEMAP_ACCESS_TOKEN, empty unless the build names one). Read anew
// on every call.

#include <QString>

#include "application/desktop_common/ApplicationEnums.h"

class ApplicationSettings;

namespace tilerelay {

QString accessToken(ApplicationSettings& settings);
// Stores `token` protected; an empty token removes the stored one, so that
// the build's value applies again.
void setAccessToken(ApplicationSettings& settings, const QString& token);

// The template of SATELLITE, STREET or CUSTOM; empty for NONE and other
// values, and when none is set.
QString basemapTemplate(ApplicationSettings& settings, application::MapType type);

}  // namespace tilerelay
