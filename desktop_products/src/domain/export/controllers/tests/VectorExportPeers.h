#pragma once

// What the vector-export tests read exported files with: GDAL's and zip's
// own command-line tools, so that a file is checked by a reader other than
// the writer's, and a recorder of the folders the desktop is asked to open.

#include <QDesktopServices>
#include <QDir>
#include <QList>
#include <QObject>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include "domain/core/models/tests/BoundaryFixtures.h"

namespace vectorexporttest {

// ogrinfo's summary of every layer and feature.
inline QString ogrinfo(const QString& path) { return boundarytest::ogrinfo(path); }

inline QString gdalSource(const QString& path) {
  return path.endsWith(".zip", Qt::CaseInsensitive) ? "/vsizip/" + path : path;
}

// The names of the layers ogrinfo lists, in its order.
inline QStringList layerNames(const QString& path) {
  QStringList names;
  const QRegularExpression line("^Layer name: (.*)$", QRegularExpression::MultilineOption);
  auto match = line.globalMatch(ogrinfo(path));
  while (match.hasNext()) names << match.next().captured(1);
  return names;
}

// The text values of one attribute, feature by feature, as ogrinfo shows them;
// an empty text is read back from a shapefile as unset, shown as "(null)".
inline QStringList attributeValues(const QString& path, const QString& key) {
  QStringList values;
  const QRegularExpression line("^  " + QRegularExpression::escape(key) + R"( \(String\) = ?(.*)$)",
                                QRegularExpression::MultilineOption);
  auto match = line.globalMatch(ogrinfo(path));
  while (match.hasNext()) {
    const QString value = match.next().captured(1);
    values << (value == "(null)" ? QString() : value);
  }
  return values;
}

// The area of each feature in square metres, as GDAL computes it after
// reprojecting into UTM zone 32N; empty when a tool failed.
inline std::vector<double> featureAreasM2(const QString& path, const QString& workFolder) {
  const QString projected = workFolder + "/projected.gpkg";
  QFile::remove(projected);
  if (!boundarytest::runTool("ogr2ogr", {"-f", "GPKG", "-t_srs", "EPSG:32632", "-nln", "a",
                                         projected, gdalSource(path)})) {
    return {};
  }
  const auto listing =
      boundarytest::runTool("ogrinfo", {"-ro", "-q", "-dialect", "OGRSQL", "-sql",
                                        "SELECT OGR_GEOM_AREA AS area FROM a", projected});
  std::vector<double> areas;
  if (!listing) return areas;
  const QRegularExpression line(R"(^  area \(Real\) = (\S+)$)",
                                QRegularExpression::MultilineOption);
  auto match = line.globalMatch(*listing);
  while (match.hasNext()) areas.push_back(match.next().captured(1).toDouble());
  return areas;
}

// The names zipinfo lists in an archive.
inline QStringList zipEntries(const QString& archive) {
  const auto listing = boundarytest::runTool("zipinfo", {"-1", archive});
  return listing ? listing->split('\n', Qt::SkipEmptyParts) : QStringList();
}

// The entries of a folder, hidden ones included, sorted.
inline QStringList folderEntries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Receives the local folders the desktop would open.
class OpenedUrls : public QObject {
  Q_OBJECT

 public:
  OpenedUrls() { QDesktopServices::setUrlHandler("file", this, "open"); }
  ~OpenedUrls() override { QDesktopServices::unsetUrlHandler("file"); }
  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened.append(url); }
};

}  // namespace vectorexporttest
