/*
 * Runs MultiPolygonGeometryMigrator on real vector files and on per-user stores whose records name
 * those files. The fixture fills the stores, starts the migrator and turns the event loop until
 * its callback answers. Checks then compare SHA-256 hashes from before and after, and compare the
 * extreme points read back from a migrated file with ones recomputed from its vertices. Later
 * tests take away what a run relies on: the backup folder, the free disk space, or the process
 * itself, which a child loses at a chosen log line.
 */
#include "domain/migration/services/MultiPolygonGeometryMigrator.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <gdal.h>

#include <optional>

#include "Velmora/sys/testing/SmallDisk.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/helpers/GeometryAttributes.h"
#include "domain/core/services/VectorFiles.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "domain/migration/services/tests/KilledChild.h"
#include "infrastructure/json_storage/JsonStorage.h"
#include "testing/QtPrinters.h"

namespace migration::services {
namespace {

using Group = MultiPolygonGeometryMigrator::Group;
using quarn::coordinates::LatLng;
using quarn::geometry::GeometryType;

// A missing or unreadable file gives an empty array, while a readable empty file still gives a
// 32-byte digest. Equality with the hash of a file that was read therefore also proves that the
// other file exists.
QByteArray sha256(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly)
             ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
             : QByteArray();
}

// Keys are paths relative to `folder`, so an added, removed or renamed file makes two maps differ
// just as changed content does. Hidden files count too, which exposes leftovers under a dot name;
// empty folders do not show.
std::map<QString, QByteArray> tree(const QString& folder) {
  std::map<QString, QByteArray> files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    files[QDir(folder).relativeFilePath(path)] = sha256(path);
  }
  return files;
}

// Pairs are longitude first, as GeoJSON wants them and the reverse of LatLng's name. Nothing
// closes the ring, so callers repeat the first point for an area and leave it out for a line.
QJsonArray ring(std::initializer_list<std::pair<double, double>> lngLat) {
  QJsonArray points;
  for (const auto& [lng, lat] : lngLat) points.append(QJsonArray{lng, lat});
  return points;
}

// The nesting of `coordinates` is up to the caller: one pair for a Point, a list of pairs for a
// LineString, a list of rings for a Polygon and a list of such lists for a MultiPolygon.
QJsonObject feature(const QString& type, const QJsonArray& coordinates, const QString& name) {
  return QJsonObject{{"type", "Feature"},
                     {"properties", QJsonObject{{"name", name}}},
                     {"geometry", QJsonObject{{"type", type}, {"coordinates", coordinates}}}};
}

// A multipolygon of two parts apart whose northernmost vertex is in the
// second part and occurs twice (the first one counts), a hole reaching
// further south than nothing, a polygon, a line and a point.
QJsonObject mixedFile() {
  const QJsonArray first{
      ring({{10.0, 50.0}, {10.01, 50.0}, {10.01, 50.01}, {10.0, 50.0}}),
      ring({{10.004, 50.002}, {10.006, 50.002}, {10.006, 50.004}, {10.004, 50.002}})};
  // Latitude 50.2 occurs at longitudes 11.01 and 11.02, so the highest point must be 50.2 at 11.01
  // and the lowest 49.5 at 11.0. Looking at the first part alone would give 50.01 and 50.0
  // instead.
  const QJsonArray second{ring({{11.0, 49.5}, {11.01, 50.2}, {11.02, 50.2}, {11.0, 49.5}})};
  return QJsonObject{
      {"type", "FeatureCollection"},
      {"features",
       QJsonArray{
           feature("MultiPolygon", QJsonArray{first, second}, "multi"),
           feature("Polygon",
                   QJsonArray{ring({{12.0, 48.0}, {12.01, 48.3}, {12.02, 48.0}, {12.0, 48.0}})},
                   "poly"),
           feature("LineString", ring({{13.0, 47.0}, {13.1, 47.5}}), "line"),
           feature("Point", QJsonArray{14.0, 46.0}, "point")}}};
}

// Counterpart of mixedFile(): it has an area but no MultiPolygon, which shows that a polygon alone
// does not get a file rewritten, although polygons beside a multipolygon do receive the
// attributes.
QJsonObject polygonsOnly() {
  return QJsonObject{
      {"type", "FeatureCollection"},
      {"features",
       QJsonArray{feature(
           "Polygon", QJsonArray{ring({{1.0, 1.0}, {1.1, 1.2}, {1.2, 1.0}, {1.0, 1.0}})}, "p")}}};
}

// Missing parent folders are made first. A failed ASSERT leaves only this helper, so the calling
// test goes on, already marked as failed.
void writeJsonFile(const QString& path, const QJsonObject& object) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QJsonDocument(object).toJson());
}

// The northernmost and southernmost outer vertex of an area, by brute
// force; the first one wins a tie.
std::pair<LatLng, LatLng> bruteForce(const quarn::geometry::Geometry<LatLng>& geometry) {
  std::optional<LatLng> north, south;
  for (const auto& polygon : geometry.polygons) {
    for (const LatLng& point : polygon.outer) {
      if (!north || point.lat > north->lat) north = point;
      if (!south || point.lat < south->lat) south = point;
    }
  }
  // Dereferencing needs at least one outer vertex, so callers pass only polygons and
  // multipolygons. Holes are never looked at.
  return {*north, *south};
}

class MultiPolygonGeometryMigratorTest : public application::testing::CoreFoldersTest {
 protected:
  void SetUp() override {
    CoreFoldersTest::SetUp();
    // GDAL can open or create a format only after its driver is registered, and the tests write
    // files before any migrator exists.
    GDALAllRegister();
    ASSERT_TRUE(folders().init());
  }

  QString data() const { return folders().dataFolder(); }
  // The migrator is given just local() and has to find the users through this folder layout, so
  // the two must agree.
  QString userFolder(const QString& user) const { return local() + "/DBS/" + user + "/DB"; }

  // A user's store with a layer per annotation file and a boundary per
  // boundary file.
  void makeUser(const QString& user, const QStringList& annotations,
                const QStringList& boundaries) {
    // Names go into the records as given and no file is made for them, which lets a test list a
    // missing file or an empty name. The ids are random, so two users naming one file still have
    // separate records.
    json_storage::JsonStorage store(json_storage::JsonStorage::ENCODED_JSON);
    ASSERT_TRUE(store.openStorage(userFolder(user)));
    for (const QString& name : annotations) {
      data::storage::Layer layer;
      layer.setId(QUuid::createUuid());
      layer.setAnnotationFileName(name);
      ASSERT_TRUE(store.saveLayer(layer));
    }
    for (const QString& name : boundaries) {
      data::storage::Boundary boundary(nullptr);
      boundary.setId(QUuid::createUuid());
      boundary.setFileName(name);
      ASSERT_TRUE(store.saveBoundary(boundary));
    }
  }

  bool run() {
    MultiPolygonGeometryMigrator migrator(m_progress, folders(), local() + "/");
    QObject context;
    // A counter instead of a flag, so that a second call of the callback is noticed. If no answer
    // comes within 60 seconds, `result` stays false and the expectations fail.
    int calls = 0;
    bool result = false;
    migrator.migrateIfNeeded(&context, [&](bool ok) {
      ++calls;
      result = ok;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls > 0; }, 60000));
    // Keeps the event loop turning a little after the first answer, giving a wrongly queued second
    // one the chance to arrive before the count is checked.
    QTest::qWait(20);
    EXPECT_EQ(calls, 1);
    return result;
  }

  // Each run that backs something up gets its own subfolder here; with no such folder backupRuns()
  // is simply empty.
  QString backupRoot() const { return storage() + "/backup_migrated_multipolygon"; }
  QStringList backupRuns() const {
    return QDir(backupRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  }

  ProgressService m_progress;  // the bar the steps report on
};

TEST_F(MultiPolygonGeometryMigratorTest,
       AreasGetTheirExtremeOuterVerticesAndASecondRunChangesNothing) {
  writeJsonFile(data() + "ann_mixed.geojson", mixedFile());
  writeJsonFile(data() + "ann_polygons.json", polygonsOnly());
  // The parsed group is written out again as KML and as a zipped shapefile, so all three formats
  // start from the same geometries.
  Group group;
  ASSERT_EQ(fileService::parseVectorFile(data() + "ann_mixed.geojson", group, true),
            application::Result::SUCCESS);
  ASSERT_EQ(fileService::writeKML(data() + "bdr_kml.kml", group), application::Result::SUCCESS);
  ASSERT_EQ(fileService::writeShapefile(data() + "bdr_zip.zip", group,
                                        fileService::WriteMode::DEFAULT, {}),
            application::Result::SUCCESS);
  // One file named by both users' records: handled once.
  makeUser("alice", {"ann_mixed.geojson", "ann_polygons.json"}, {"bdr_kml.kml", "bdr_zip.zip"});
  // Bob's boundary names lead to no file: one was never written and the other is empty. The run
  // must still answer true.
  makeUser("bob", {"ann_mixed.geojson"}, {"bdr_missing.zip", ""});
  const auto before = tree(data());

  EXPECT_TRUE(run());
  // Two users were handled, yet one run makes one backup folder.
  ASSERT_EQ(backupRuns().size(), 1);
  const QString backup = backupRoot() + "/" + backupRuns()[0];
  EXPECT_EQ(sha256(data() + "ann_polygons.json"),
            before.at("ann_polygons.json"));  // no multipolygon
  EXPECT_FALSE(QFileInfo::exists(backup + "/ann_polygons.json"));
  for (const char* name : {"ann_mixed.geojson", "bdr_kml.kml", "bdr_zip.zip"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(sha256(backup + "/" + name), before.at(name));  // the original, kept
  }
  // Shapefiles cannot hold the point lists; the other formats changed.
  EXPECT_NE(sha256(data() + "ann_mixed.geojson"), before.at("ann_mixed.geojson"));
  EXPECT_NE(sha256(data() + "bdr_kml.kml"), before.at("bdr_kml.kml"));

  // The GeoJSON annotation file, attribute by attribute.
  Group migrated;
  ASSERT_EQ(fileService::parseVectorFile(data() + "ann_mixed.geojson", migrated, true),
            application::Result::SUCCESS);
  ASSERT_EQ(migrated.geometries.size(), 4U);
  for (const auto& geometry : migrated.geometries) {
    QGeoCoordinate highest, lowest;
    const bool area =
        geometry.type == GeometryType::Polygon || geometry.type == GeometryType::MultiPolygon;
    // Comparing with `area` checks both directions: areas must have the attribute, and the line
    // and the point must not have gained one.
    EXPECT_EQ(geometry::extractHighestPointAttribute(geometry, highest), area);
    EXPECT_EQ(geometry::extractLowestPointAttribute(geometry, lowest), area);
    if (!area) continue;
    const auto [north, south] = bruteForce(geometry);
    EXPECT_NEAR(highest.latitude(), north.lat, 1e-6);
    // The tolerance is far below the 0.01 degrees between the two vertices that tie at 50.2, so
    // picking 11.02 instead of 11.01 fails here.
    EXPECT_NEAR(highest.longitude(), north.lng, 1e-6);
    EXPECT_NEAR(lowest.latitude(), south.lat, 1e-6);
    EXPECT_NEAR(lowest.longitude(), south.lng, 1e-6);
  }
  EXPECT_EQ(geometry::extractNameAttribute(migrated.geometries[0]), "multi");

  // A second run finds every file written and unchanged.
  const auto after = tree(storage());
  EXPECT_TRUE(run());
  // The whole storage folder is compared, backups included, so a needless second backup would fail
  // as well as a rewritten file.
  EXPECT_EQ(tree(storage()), after);
}

TEST_F(MultiPolygonGeometryMigratorTest, AGivenStoreIsUsedAsItIsAndNotClosed) {
  writeJsonFile(data() + "ann_mixed.geojson", mixedFile());
  makeUser("alice", {"ann_mixed.geojson"}, {});
  const QByteArray before = sha256(data() + "ann_mixed.geojson");
  auto store = std::make_shared<json_storage::JsonStorage>(json_storage::JsonStorage::ENCODED_JSON);
  ASSERT_TRUE(store->openStorage(userFolder("alice")));
  MultiPolygonGeometryMigrator migrator(m_progress, folders(), store);
  QObject context;
  // Empty until the callback runs, which keeps "no answer yet" apart from an answer of false.
  std::optional<bool> done;
  migrator.migrateIfNeeded(&context, [&](bool ok) { done = ok; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return done.has_value(); }, 60000));
  EXPECT_TRUE(*done);
  // The caller opened this store and may go on using it, so the migrator must leave it open.
  EXPECT_TRUE(store->isStorageOpened());
  EXPECT_NE(sha256(data() + "ann_mixed.geojson"), before);
}

TEST_F(MultiPolygonGeometryMigratorTest, NothingToDoSucceeds) {
  EXPECT_TRUE(run());  // no DBS folder
  makeUser("alice", {}, {});
  EXPECT_TRUE(run());
  // Checked after both runs: the backup folder may appear only once there is a file to put in it.
  EXPECT_FALSE(QFileInfo::exists(backupRoot()));
}

TEST_F(MultiPolygonGeometryMigratorTest, ABackupFolderThatCannotBeMadeFailsTouchingNothing) {
  writeJsonFile(data() + "ann_mixed.geojson", mixedFile());
  makeUser("alice", {"ann_mixed.geojson"}, {});
  // A plain file at this path stops the folder from being made whatever rights the test runs with,
  // which permissions would not do for root.
  QFile blocker(backupRoot());  // a file where the folder should be
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const auto before = tree(data());
  EXPECT_FALSE(run());
  EXPECT_EQ(tree(data()), before);
}

// On a full disk (no room for a backup or for the new version beside the
// file) every file keeps its content.
TEST_F(MultiPolygonGeometryMigratorTest, AFullDiskLeavesEveryFileAsItWas) {
  QJsonObject padded = mixedFile();
  // Qt's JSON conversions return copies, so the changed feature has to be put back into the array
  // and the array back into the object.
  QJsonArray features = padded["features"].toArray();
  QJsonObject first = features[0].toObject();
  first["properties"] = QJsonObject{{"name", "multi"}, {"description", QString(6000, 'x')}};
  features[0] = first;
  padded["features"] = features;
  const QByteArray original = QJsonDocument(padded).toJson(QJsonDocument::Compact);
  // Only 16 more than the file itself, while a backup or a rewritten version would need over 6000
  // because of the padded description.
  const std::size_t limit = static_cast<std::size_t>(original.size()) + 16;
  const auto result = velmora::sys::testing::runOnSmallDisk(limit, [&](const std::string& disk) {
    const QString storageFolder = QString::fromStdString(disk);
    // Only the storage folder moves to the small disk. The stores stay under local(), so their
    // records take none of the limited room.
    settings().setStorageFolder(storageFolder);
    QDir().mkpath(storageFolder + "/Data");
    QFile file(storageFolder + "/Data/ann_mixed.geojson");
    if (!file.open(QIODevice::WriteOnly) || file.write(original) != original.size()) return false;
    file.close();
    makeUser("alice", {"ann_mixed.geojson"}, {});
    std::optional<bool> done;
    MultiPolygonGeometryMigrator migrator(m_progress, folders(), local() + "/");
    QObject context;
    migrator.migrateIfNeeded(&context, [&](bool ok) { done = ok; });
    if (!QTest::qWaitFor([&] { return done.has_value(); }, 60000)) return false;
    QFile back(storageFolder + "/Data/ann_mixed.geojson");
    const bool kept = back.open(QIODevice::ReadOnly) && back.readAll() == original;
    if (!*done || !kept) fprintf(stderr, "done %d kept %d\n", *done, kept);
    // The run must answer true even though the file stayed unmigrated, unlike a backup folder that
    // cannot be made, which fails the run.
    return *done && kept;
  });
  if (result == velmora::sys::testing::ChildResult::SKIPPED) GTEST_SKIP() << "no small disk";
  EXPECT_EQ(result, velmora::sys::testing::ChildResult::PASSED);
}

// Killed before the backup, before the first rewrite and between two, the
// next start ends with every file migrated, and the originals of the files
// the killed run touched lie in its backup.
TEST_F(MultiPolygonGeometryMigratorTest, ARunKilledAtAnyPointEndsLikeAnUninterruptedRun) {
  // The child runs this same test by name, so the branch must come first. Its own fixture has
  // other temporary folders, hence the parent's paths from the environment.
  if (testing::isKilledChild()) {
    settings().setStorageFolder(qEnvironmentVariable("QUARN_V20_STORAGE"));
    MultiPolygonGeometryMigrator migrator(m_progress, folders(),
                                          qEnvironmentVariable("QUARN_V20_LOCAL") + "/");
    QObject context;
    bool finished = false;
    migrator.migrateIfNeeded(&context, [&](bool) { finished = true; });
    (void)QTest::qWaitFor([&] { return finished; }, 60000);
    // A normal exit is not a CrashExit, so runKilledAt() in the parent reports the marker that
    // never came.
    std::_Exit(3);  // the marker never came
  }
  const QStringList files{"ann_a.geojson", "ann_b.geojson", "ann_c.geojson"};
  // These texts must match lines the run logs. At the second "Writing GeoJSON file" one file has
  // already been through its rewrite and the others have not.
  const std::pair<const char*, int> points[] = {
      {"start migrating annotation/boundary geometries.", 1},
      {"Writing GeoJSON file", 1},
      {"Writing GeoJSON file", 2}};
  for (const auto& [marker, count] : points) {
    SCOPED_TRACE(std::string(marker) + " " + std::to_string(count));
    // Backups of the previous round have to go, since the files have the same content each time
    // and an old copy would satisfy the search below.
    QDir(storage()).removeRecursively();
    QDir(local()).removeRecursively();
    ASSERT_TRUE(folders().init());
    for (const QString& name : files) writeJsonFile(data() + name, mixedFile());
    makeUser("alice", files, {});
    // All three files are written from mixedFile(), so one hash stands for each of them.
    const QByteArray original = sha256(data() + files[0]);
    ASSERT_TRUE(testing::runKilledAt(
        marker, count, {{"QUARN_V20_STORAGE", storage()}, {"QUARN_V20_LOCAL", local()}}));

    EXPECT_TRUE(run());
    for (const QString& name : files) {
      SCOPED_TRACE(name.toStdString());
      Group migrated;
      ASSERT_EQ(fileService::parseVectorFile(data() + name, migrated, true),
                application::Result::SUCCESS);
      ASSERT_EQ(migrated.geometries.size(), 4U);
      for (const auto& geometry : migrated.geometries) {
        if (geometry.type != GeometryType::Polygon && geometry.type != GeometryType::MultiPolygon)
          continue;
        QGeoCoordinate highest;
        ASSERT_TRUE(geometry::extractHighestPointAttribute(geometry, highest));
        EXPECT_NEAR(highest.latitude(), bruteForce(geometry).first.lat, 1e-6);
      }
      // Some backup holds the original.
      bool backedUp = false;
      // Every backup folder is searched, because the original may lie in the killed run's folder
      // or in that of the run that followed.
      for (const QString& run : backupRuns()) {
        backedUp = backedUp || sha256(backupRoot() + "/" + run + "/" + name) == original;
      }
      EXPECT_TRUE(backedUp);
    }
  }
}

}  // namespace
}  // namespace migration::services
