/*
 * Turns a basemap's URL template and a tile address into the URL to request, or into an empty QUrl
 * when the template cannot be used. fillTemplate first runs checkTemplate, which blanks out the
 * supported placeholders and takes an opening brace that is left as a problem, then walks the
 * template once and puts in the values. The supported names, {token} aside, are held both in
 * withoutSupportedPlaceholders and in placeholderValue, so a new one has to go into both.
 */
#include "domain/core/services/tilerelay/TileUrlTemplate.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace tilerelay {

namespace {

// Half the side of the Web Mercator square in metres, pi times the radius 6378137.
constexpr double kMercatorHalfWorldM = 20037508.342789244;
const char* const kTokenPlaceholder = "{token}";

QString withoutSupportedPlaceholders(QString text) {
  for (const char* name : {"{x}", "{y}", "{-y}", "{z}", "{r}", "{q}"}) {
    text.replace(QLatin1String(name), QLatin1String("0"));
  }
  // Lazy matches end at the first closing brace; greedy ones would run on to the last and hide an
  // unsupported name in between.
  static const QRegularExpression bbox(QStringLiteral("{bbox.*?}"));
  static const QRegularExpression server(QStringLiteral("{s.*?}"));
  text.replace(bbox, QStringLiteral("0"));
  text.replace(server, QStringLiteral("0"));
  return text;
}

// Fixed notation, since the default format would write large metre values with an exponent.
QString number(double value) { return QString::number(value, 'f', 9); }

QString boundsText(const QString& name, const TileAddress& tile) {
  const MercatorBounds m = mercatorBounds(tile);
  if (!name.contains(QLatin1String("4326"))) {
    return QStringList{number(m.west), number(m.south), number(m.east), number(m.north)}.join(',');
  }
  auto longitude = [](double xM) { return xM / kMercatorHalfWorldM * 180.0; };
  // Inverse Mercator: the top edge of the square gives atan(sinh(pi)), about 85.0511 degrees.
  auto latitude = [](double yM) {
    return std::atan(std::sinh(yM / kMercatorHalfWorldM * M_PI)) * 180.0 / M_PI;
  };
  return QStringList{number(longitude(m.west)), number(latitude(m.south)),
                     number(longitude(m.east)), number(latitude(m.north))}
      .join(',');
}

QString serverText(const QString& name, const TileAddress& tile) {
  QStringList choices{"a", "b", "c"};
  if (name.startsWith(QLatin1String("switch:"))) {
    choices = name.mid(7).split(',', Qt::SkipEmptyParts);
    // The null string makes fillTemplate give up, and the modulo below never sees a size of 0.
    if (choices.isEmpty()) return QString();
  }
  // The same tile always gets the same server: x 5 and y 6 give 11 % 3 = 2, so "c" of the default
  // three.
  return choices.at(static_cast<int>((tile.x + tile.y) % static_cast<quint32>(choices.size())));
}

// The value of the placeholder `name` (braces excluded) for `tile`; the null
// string for a name that is not supported.
QString placeholderValue(const QString& name, const TileAddress& tile, const QString* token) {
  if (name == QLatin1String("x")) return QString::number(tile.x);
  if (name == QLatin1String("y")) return QString::number(tile.y);
  if (name == QLatin1String("-y")) {
    // Counts rows from the south: at zoom 3, y 2 becomes 8 - 1 - 2 = 5.
    return QString::number((quint64(1) << tile.z) - 1 - tile.y);
  }
  if (name == QLatin1String("z")) return QString::number(tile.z);
  if (name == QLatin1String("r")) return QStringLiteral("@2x");
  if (name == QLatin1String("q")) return quadkey(tile);
  if (name == QLatin1String("token") && token != nullptr) return *token;
  if (name.startsWith(QLatin1String("bbox"))) return boundsText(name, tile);
  if (name.startsWith('s')) return serverText(name, tile);
  return QString();
}

}  // namespace

TemplateCheck checkTemplate(const QString& urlTemplate) {
  const QString text = withoutSupportedPlaceholders(urlTemplate);
  const int open = text.indexOf('{');
  if (open < 0) {
    return QUrl(text, QUrl::TolerantMode).isValid()
               ? TemplateCheck{}
               : TemplateCheck{TemplateCheck::Problem::INVALID_URL, {}};
  }
  const int close = text.indexOf('}', open);
  if (close < 0) return {TemplateCheck::Problem::INVALID_URL, {}};
  return {TemplateCheck::Problem::UNSUPPORTED_PLACEHOLDER, text.mid(open, close - open + 1)};
}

QUrl fillTemplate(const QString& urlTemplate, const TileAddress& tile, const QString* token) {
  QString checked = urlTemplate;
  // Only the copy to be checked loses {token}; without a token it stays in and is reported as
  // unsupported.
  if (token != nullptr) checked.replace(QLatin1String(kTokenPlaceholder), QLatin1String("0"));
  if (checkTemplate(checked).problem != TemplateCheck::Problem::NONE) return {};

  QString filled;
  int from = 0;
  while (true) {
    const int open = urlTemplate.indexOf('{', from);
    if (open < 0) break;
    const int close = urlTemplate.indexOf('}', open);
    if (close < 0) return {};
    const QString value =
        placeholderValue(urlTemplate.mid(open + 1, close - open - 1), tile, token);
    if (value.isNull()) return {};
    // Values go straight to the output and are not scanned again, so braces inside a token are not
    // expanded.
    filled += urlTemplate.midRef(from, open - from) + value;
    from = close + 1;
  }
  filled += urlTemplate.midRef(from);
  const QUrl url(filled, QUrl::TolerantMode);
  const QString scheme = url.scheme();
  // A relative URL can be valid too, hence the separate tests for scheme and host.
  if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
      url.host().isEmpty()) {
    return {};
  }
  return url;
}

QString quadkey(const TileAddress& tile) {
  QString key;
  for (int level = tile.z; level > 0; --level) {
    // One digit per level, highest bit first: x 3, y 5 at zoom 3 gives "213".
    const quint32 mask = quint32(1) << (level - 1);
    int digit = 0;
    if (tile.x & mask) digit += 1;
    if (tile.y & mask) digit += 2;
    key += QChar('0' + digit);
  }
  return key;
}

MercatorBounds mercatorBounds(const TileAddress& tile) {
  // Rows count down from the north edge: at zoom 1, tile x 1, y 0 has its west and south at 0.
  const double sizeM = 2.0 * kMercatorHalfWorldM / std::ldexp(1.0, tile.z);
  const double west = -kMercatorHalfWorldM + tile.x * sizeM;
  const double north = kMercatorHalfWorldM - tile.y * sizeM;
  return {west, north - sizeM, west + sizeM, north};
}

}  // namespace tilerelay
