/*
 * Builds a complete legacy project on disk and offers helpers to compare folders before and after
 * a migration. makeLegacyProject is the entry point: it copies the sample images, has ogr2ogr
 * write the boundary and adds the JSON and side files. The sample data folder and an ogr2ogr on
 * the search path are therefore required. projectJson and obsoleteAnnotations only build JSON and
 * can be used alone.
 */
#pragma once

// A legacy per-folder project laid out by the tests: GeoTIFFs of the sample
// data, a boundary shapefile folder made by ogr2ogr, an annotation file of
// the obsolete format (1.5) with DJI photos attached, a log file, a
// snapshot and an Export folder.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <map>

namespace projectMigration::testing {

// Fixed ids let a test look up what became of each item. The ortho layer names the boundary as its
// source layer, so the tie between them can be followed through the change of ids.
inline const QString kBoundaryId = "00000001-0000-4000-8000-0000000000b1";
inline const QString kOrthoId = "00000002-0000-4000-8000-0000000000a1";
inline const QString kUtmId = "00000003-0000-4000-8000-0000000000a2";

inline QString sample(const QString& relative) {
  return QString(QUARN_SHARED_DATA_DIR) + "/" + relative;
}

// The marker tells an unreadable file from an empty one. Two unreadable files still compare as
// equal, in sha256 as well.
inline QByteArray bytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline QByteArray sha256(const QString& path) {
  return QCryptographicHash::hash(bytesOf(path), QCryptographicHash::Sha256);
}

// Creates missing parent folders and replaces an existing file. ASSERT_TRUE needs a function
// returning void and leaves only this one, so the caller carries on after a failure.
inline void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(bytes);
}

inline void writeJson(const QString& path, const QJsonObject& object) {
  writeFile(path, QJsonDocument(object).toJson());
}

// Every file below `folder` (links as links) with its digest, by path
// relative to the folder.
inline std::map<QString, QByteArray> tree(const QString& folder) {
  std::map<QString, QByteArray> files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    // A link is recorded by its target and a file by its digest, so a link replaced by a copy of
    // its content shows up as a difference. Empty folders leave no entry.
    files[QDir(folder).relativeFilePath(path)] =
        QFileInfo(path).isSymLink() ? QFileInfo(path).symLinkTarget().toUtf8() : sha256(path);
  }
  return files;
}

// The boundary folder: a shapefile of three polygons, written by ogr2ogr.
inline void makeBoundaryFolder(const QString& folder) {
  // For ".../Data/borders" this is a file beside Data, not in it, so the input never lies among
  // the project's data. Data must exist already for the ".." to resolve.
  const QString source = QFileInfo(folder).path() + "/../boundaries.geojson";
  QJsonArray features;
  for (int i = 0; i < 3; ++i) {
    // The parts start at x = 10.0, 10.01 and 10.02 and are 0.005 wide, so they do not touch. Each
    // ring has four positions, the last repeating the first, which makes a triangle.
    const double x = 10.0 + i * 0.01;
    features.append(QJsonObject{
        {"type", "Feature"},
        {"properties", QJsonObject{{"name", QString("Part %1").arg(i)}}},
        {"geometry",
         QJsonObject{{"type", "Polygon"},
                     {"coordinates", QJsonArray{QJsonArray{
                                         QJsonArray{x, 50.0}, QJsonArray{x + 0.005, 50.0},
                                         QJsonArray{x + 0.005, 50.005}, QJsonArray{x, 50.0}}}}}}});
  }
  writeJson(source, QJsonObject{{"type", "FeatureCollection"}, {"features", features}});
  QProcess ogr;
  ogr.start("ogr2ogr", {"-f", "ESRI Shapefile", folder, source});
  // False as well when ogr2ogr cannot be started, not only after 30 seconds without an end.
  ASSERT_TRUE(ogr.waitForFinished(30000));
  ASSERT_EQ(ogr.exitCode(), 0) << ogr.readAllStandardError().toStdString();
  // Left in place, the GeoJSON would be an extra entry in the project folder, which
  // holdsOnlyLegacyProject takes for a user's file.
  QFile::remove(source);
}

// An annotation file of the obsolete format whose one feature has two photos.
inline QJsonObject obsoleteAnnotations() {
  const QJsonObject point{{"type", "Point"}, {"coordinates", QJsonArray{10.0, 50.0}}};
  // The third attachment has a name but no path, so it adds a case without a file to the two
  // photos.
  return QJsonObject{
      {"type", "FeatureCollection"},
      {"version", "1.5"},
      {"features",
       QJsonArray{
           QJsonObject{
               {"type", "Feature"},
               {"geometry", point},
               {"properties", QJsonObject{{"name", "Cow"}, {"color", "#ff0000"}}},
               {"attachments", QJsonArray{QJsonObject{{"attachmentName", "First photo"},
                                                      {"attachmentPath", "photos/DJI_0020.JPG"}},
                                          QJsonObject{{"attachmentName", "Second photo"},
                                                      {"attachmentPath", "photos/DJI_0025.JPG"}},
                                          QJsonObject{{"attachmentName", "no path"}}}}},
           // lacks "attachments": dropped by the conversion
           QJsonObject{{"type", "Feature"}, {"geometry", point}, {"properties", QJsonObject{}}}}}};
}

// The project file's items, with `change` applied to the object of the
// ortho layer (to try bad names).
inline QJsonObject projectJson(const QJsonObject& orthoChanges = {}) {
  QJsonObject ortho{{"uuid", kOrthoId},
                    {"layerType", 0},
                    {"name", "Ortho"},
                    {"fileName", "ortho.tif"},
                    {"annotationFileName", "notes.json"},
                    {"sourceLayerUuid", kBoundaryId},
                    {"imageIndexName", "MyIndex"},
                    {"imageIndexFormula", "(nir-red)/(nir+red)"}};
  // A key that exists is replaced and a new one is added: {"fileName", "../x.tif"} swaps the file
  // name and leaves the rest. Keys cannot be removed this way.
  for (auto it = orthoChanges.begin(); it != orthoChanges.end(); ++it) ortho[it.key()] = it.value();
  // The boundary has no "layerType", the case migrateLayers turns into a boundary, and its file
  // name is a folder. The second layer's source id matches no item here, so it covers a reference
  // that cannot be mapped.
  return QJsonObject{
      {"version", 15},
      {"name", "Legacy name"},
      {"uuid", "00000009-0000-4000-8000-000000000009"},
      {"description", "kept"},
      {"farm", "Home farm"},
      {"client", "00000005-0000-4000-8000-000000000005"},
      {"borders",
       QJsonArray{QJsonObject{{"uuid", kBoundaryId}, {"name", "Field"}, {"fileName", "borders"}}}},
      {"layers", QJsonArray{ortho, QJsonObject{{"uuid", kUtmId},
                                               {"layerType", 0},
                                               {"name", "Utm"},
                                               {"fileName", "utm.tif"},
                                               {"sourceLayerUuid",
                                                "00000000-0000-4000-8000-00000000dead"}}}}};
}

// Lays the legacy project out in `folder`; returns the project file.
inline QString makeLegacyProject(const QString& folder,
                                 const QJsonObject& project = projectJson()) {
  const QString data = folder + "/Data/";
  // Must come first: QFile::copy() does not create folders, and makeBoundaryFolder needs Data to
  // exist.
  QDir().mkpath(data + "photos");
  QFile::copy(sample("rasterio-testdata/tests/data/RGB.byte.tif"), data + "ortho.tif");
  QFile::copy(sample("geotiff-test-data/files/utm.tif"), data + "utm.tif");
  QFile::copy(sample("brighton-beach-dji/images/DJI_0020.JPG"), data + "photos/DJI_0020.JPG");
  QFile::copy(sample("brighton-beach-dji/images/DJI_0025.JPG"), data + "photos/DJI_0025.JPG");
  // Lies beside the ortho image under its full name, so the copying of sidecars in migrateLayer
  // has something to find.
  writeFile(data + "ortho.tif.aux.xml", "<PAMDataset/>\n");
  makeBoundaryFolder(data + "borders");
  writeJson(data + "notes.json", obsoleteAnnotations());
  writeFile(folder + "/Log/logfile.log", "legacy log\n");
  writeFile(folder + "/snapshot.png", "not really a png");
  writeFile(folder + "/Export/report.csv", "a,b\n");
  // The file is called "Field" while the default JSON inside says "Legacy name", so a test can
  // tell which of the two names was used.
  writeJson(folder + "/Field.json", project);
  return folder + "/Field.json";
}

}  // namespace projectMigration::testing
