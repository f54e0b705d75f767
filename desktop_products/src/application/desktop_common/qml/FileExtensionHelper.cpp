/*
 * Answers questions about file suffixes from one table keyed by the Extension value. Lookups go
 * through group(), and the dotted text, the filters and the suffix checks are built from the list
 * it returns, so a new group takes an enumerator and a table row. A value without a row acts as a
 * group with no suffixes and no default.
 */
#include "application/desktop_common/qml/FileExtensionHelper.h"

#include <QHash>

namespace {

using Extension = FileExtensionHelper::Extension;

const QStringList kTif = {"tif", "tiff"};
const QStringList kJpg = {"jpg", "jpeg"};
const QStringList kPng = {"png"};
const QStringList kSvg = {"svg"};
const QStringList kGeoJson = {"geojson", "json"};

struct Group {
  QStringList suffixes;
  // Where it is set, it is also one of the group's suffixes, so a URL completed with it is
  // recognised the next time and not extended twice.
  QString defaultSuffix;
};

// The table is built on the first call and not changed afterwards, so the references handed out by
// group() and suffixes() stay valid. It copies the lists above, which must be initialised before
// that call.
const QHash<int, Group>& groups() {
  static const QHash<int, Group> table = {
      {static_cast<int>(Extension::TIF), {kTif, "tif"}},
      {static_cast<int>(Extension::JPG), {kJpg, "jpeg"}},
      {static_cast<int>(Extension::TIF_AND_JPG), {kTif + kJpg, {}}},
      {static_cast<int>(Extension::PNG), {kPng, "png"}},
      {static_cast<int>(Extension::ATTACHMENT_IMAGE), {kPng + kSvg + kJpg + kTif, {}}},
      {static_cast<int>(Extension::GEOJSON), {kGeoJson, "geojson"}},
      {static_cast<int>(Extension::GEOMETRY),
       {kGeoJson + QStringList{"zip", "tar", "tgz", "gz", "shp", "kml"}, "zip"}},
      {static_cast<int>(Extension::SVG), {kSvg, "svg"}},
      {static_cast<int>(Extension::PDF), {{"pdf"}, "pdf"}},
      {static_cast<int>(Extension::XML), {{"xml"}, "xml"}},
      {static_cast<int>(Extension::ZIP), {{"zip"}, "zip"}},
      {static_cast<int>(Extension::KML), {{"kml"}, "kml"}},
      {static_cast<int>(Extension::PLAN), {{"plan"}, "plan"}},
      {static_cast<int>(Extension::JSON), {{"json"}, "json"}},
      {static_cast<int>(Extension::TFW), {{"tfw"}, "tfw"}},
      {static_cast<int>(Extension::SHP), {{"shp"}, "shp"}},
  };
  return table;
}

// The static empty group gives a value without a row, such as INVALID, something to refer to.
const Group& group(Extension extension) {
  static const Group none;
  const auto found = groups().constFind(static_cast<int>(extension));
  return found == groups().constEnd() ? none : *found;
}

const QStringList& suffixes(Extension extension) { return group(extension).suffixes; }

}  // namespace

FileExtensionHelper::FileExtensionHelper(QObject* parent) : QObject(parent) {}

QObject* FileExtensionHelper::createQMLInstance(QQmlEngine*, QJSEngine*) {
  return new FileExtensionHelper;
}

bool FileExtensionHelper::isSupportedFile(Extension extension, const QFileInfo& file) {
  // The lists are lower case and contains() is case-sensitive, hence toLower(). A name without a
  // dot has an empty suffix, which is in no list.
  return suffixes(extension).contains(file.suffix().toLower());
}

QString FileExtensionHelper::asString(Extension extension) {
  QStringList dotted;
  for (const QString& suffix : suffixes(extension)) dotted << QLatin1Char('.') + suffix;
  return dotted.join(QLatin1Char(' '));
}

QStringList FileExtensionHelper::dirNameFilter(Extension extension) {
  QStringList patterns;
  for (const QString& suffix : suffixes(extension)) patterns << QStringLiteral("*.%1").arg(suffix);
  return patterns;
}

QString FileExtensionHelper::fileDialogNameFilter(Extension extension) {
  return QStringLiteral(" (%1)").arg(dirNameFilter(extension).join(QLatin1Char(' ')));
}

QString FileExtensionHelper::defaultSuffix(Extension extension) {
  return group(extension).defaultSuffix;
}

QUrl FileExtensionHelper::appendDefaultSuffix(const QUrl& filePathUrl, Extension extension) {
  const QString text = filePathUrl.toString();
  for (const QString& suffix : suffixes(extension)) {
    if (text.endsWith(suffix) || text.endsWith(suffix.toUpper())) return filePathUrl;
  }
  const QString suffix = defaultSuffix(extension);
  // Without this return a group such as TIF_AND_JPG would turn "image" into "image." with a bare
  // dot.
  if (suffix.isEmpty()) return filePathUrl;
  // Both texts go into one arg() call, which fills the markers in a single pass. With chained
  // calls an escape in the URL such as %2F would have its %2 taken for the second marker.
  return QUrl(QStringLiteral("%1.%2").arg(text, suffix), QUrl::TolerantMode);
}
