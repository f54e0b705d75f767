#pragma once

// Tile URL templates of the basemaps: "https://host/{z}/{x}/{y}.png" and the
// like. Supported placeholders: {x}, {y}, {-y} (the row counted from the
// south), {z}, {r} (the high-resolution suffix "@2x"), {q} (the quadkey),
// every name beginning with "bbox" (the tile's bounds: EPSG:4326 degrees
// when the name holds "4326", else EPSG:3857 metres, as
// "west,south,east,north"), and every name beginning with "s" (a server
// letter: one of the comma-separated choices after "switch:", else one of
// "a", "b" and "c"). The built-in templates may also hold {token}, the
// basemap service's access token; a user's template may not.

#include <QString>
#include <QUrl>

namespace tilerelay {

struct TemplateCheck {
  enum class Problem { NONE, INVALID_URL, UNSUPPORTED_PLACEHOLDER };
  Problem problem = Problem::NONE;
  QString placeholder;  // braces included, for UNSUPPORTED_PLACEHOLDER
};

// The check of a user's template: each supported placeholder is replaced by
// "0" (case-sensitive), then the first brace left over names the problem; a
// template without one must parse as a URL (tolerant mode).
TemplateCheck checkTemplate(const QString& urlTemplate);

struct TileAddress {
  int z = 0;
  quint32 x = 0;
  quint32 y = 0;
};

// `urlTemplate` filled for `tile`; an empty URL when the template does not
// pass checkTemplate (with {token} allowed when `token` is given) or is not
// an http or https URL.
QUrl fillTemplate(const QString& urlTemplate, const TileAddress& tile,
                  const QString* token = nullptr);

// The quadkey of a tile: one digit per zoom level, most significant first.
QString quadkey(const TileAddress& tile);

struct MercatorBounds {
  double west, south, east, north;  // metres, EPSG:3857
};
MercatorBounds mercatorBounds(const TileAddress& tile);

}  // namespace tilerelay
