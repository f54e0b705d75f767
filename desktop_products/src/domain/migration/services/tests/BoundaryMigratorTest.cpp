/*
 * Tests the step that splits a boundary file with several areas into one boundary record and one
 * file per area. Each test writes vector files into the Data folder, builds user stores whose
 * boundaries name those files, runs a BoundaryMigrator and then reopens the stores to compare
 * records, files and the backup. The failure tests run the step in a child process, on a small
 * disk or killed at a marker, and check what is left on disk.
 */
#include "domain/migration/services/BoundaryMigrator.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QTest>

#include <gdal.h>
#include <ogr_api.h>

#include <optional>

#include "Velmora/sys/testing/SmallDisk.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/services/VectorFiles.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "domain/migration/services/tests/KilledChild.h"
#include "infrastructure/json_storage/JsonStorage.h"
#include "testing/QtPrinters.h"

namespace migration::services {
namespace {

using Group = BoundaryMigrator::Group;
using quarn::coordinates::LatLng;
using quarn::geometry::GeometryType;

// A file that cannot be opened gives an empty array, which differs from any real digest, so a
// missing backup fails the comparison with the original.
QByteArray sha256(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly)
             ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
             : QByteArray();
}

// Three triangles side by side; the second is named North.
Group threeAreas(bool withLine = false) {
  Group group;
  for (int i = 0; i < 3; ++i) {
    auto& geometry = group.geometries.emplace_back();
    geometry.type = GeometryType::Polygon;
    const double x = 10.0 + i * 0.01;
    // The ring repeats its first point to close. Each triangle is 0.005 wide and starts 0.01 after
    // the one before, so they never touch. The heights are 0.005, 0.006 and 0.007, which gives
    // three different areas, 4.5e-5 square degrees in all; a lost or doubled part therefore
    // changes the sum.
    geometry.polygons.push_back(
        {{{50.0, x}, {50.005 + i * 0.001, x}, {50.0, x + 0.005}, {50.0, x}}, {}});
    // The other two stay unnamed, so the tests see both ways a part gets its name: from its own
    // attribute or from the boundary's name and a number.
    if (i == 1) geometry.setAttribute("name", "North");
  }
  if (withLine) {
    auto& line = group.geometries.emplace_back();
    line.type = GeometryType::LineString;
    // A line keeps its points in the outer ring of a polygon entry; unlike the rings above, it is
    // not closed.
    line.polygons.push_back({{{49.0, 9.0}, {49.1, 9.1}}, {}});
  }
  return group;
}

// The sum of the OGR areas of the features of a vector file.
double ogrArea(const QString& path) {
  // GDAL reads a dataset inside an archive through its /vsizip/ prefix, without unpacking it
  // first.
  const QString name = path.endsWith(".zip") ? "/vsizip/" + path : path;
  GDALDatasetH dataset =
      GDALOpenEx(name.toUtf8().constData(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr);
  EXPECT_NE(dataset, nullptr) << path.toStdString();
  // EXPECT_NE does not end the function, so this keeps the null handle from being used. No real
  // sum is negative, so -1 cannot pass for an area.
  if (!dataset) return -1;
  double area = 0;
  for (int l = 0; l < GDALDatasetGetLayerCount(dataset); ++l) {
    OGRLayerH layer = GDALDatasetGetLayer(dataset, l);
    OGR_L_ResetReading(layer);
    while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
      // The geometry belongs to the feature and must not be freed on its own; it is gone once the
      // feature is destroyed, so the area is taken before that.
      if (OGRGeometryH geometry = OGR_F_GetGeometryRef(feature)) area += OGR_G_Area(geometry);
      OGR_F_Destroy(feature);
    }
  }
  GDALClose(dataset);
  return area;
}

// Gives each test initialised application folders and registered GDAL drivers, which ogrArea()
// needs before it can open anything. Vector files live in the shared data() folder, while each
// user's records live in a store of their own below local().
class BoundaryMigratorTest : public application::testing::CoreFoldersTest {
 protected:
  void SetUp() override {
    CoreFoldersTest::SetUp();
    GDALAllRegister();
    ASSERT_TRUE(folders().init());
  }

  QString data() const { return folders().dataFolder(); }
  QString userFolder(const QString& user) const { return local() + "/DBS/" + user + "/DB/"; }

  // A user's store with one project listing one boundary per file, named
  // "Field"; the boundary ids in order.
  std::vector<QUuid> makeUser(const QString& user, const QStringList& files) {
    // The store is local to this method, so it is gone before a migrator or a test opens the same
    // folder.
    json_storage::JsonStorage store(json_storage::JsonStorage::ENCODED_JSON);
    EXPECT_TRUE(store.openStorage(userFolder(user)));
    data::storage::Project project(nullptr);
    project.setId(QUuid::createUuid());
    std::vector<QUuid> ids;
    for (const QString& file : files) {
      data::storage::Boundary boundary(nullptr);
      boundary.setId(QUuid::createUuid());
      // All boundaries share one name, so a number in a name found later can only come from the
      // split.
      boundary.setName("Field");
      boundary.setFileName(file);
      EXPECT_TRUE(store.saveBoundary(boundary));
      // The project lists the boundaries in the order of `files`, which lets a test check the
      // place of the parts in the list.
      project.addBoundary(boundary.getId());
      ids.push_back(boundary.getId());
    }
    EXPECT_TRUE(store.saveProject(project));
    return ids;
  }

  // Runs the step to its end and returns what it reported. The callback arrives through the event
  // loop, so the wait has to process events; the limit is 60 seconds.
  bool run(BoundaryMigrator& migrator) {
    QObject context;
    int calls = 0;
    bool result = false;
    migrator.migrateIfNeeded(&context, [&](bool ok) {
      ++calls;
      result = ok;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls > 0; }, 60000));
    // Keeps the event loop going a little longer, so that a second callback would still be counted
    // and fail the check below.
    QTest::qWait(20);
    EXPECT_EQ(calls, 1);
    return result;
  }

  ProgressService m_progress;  // the bar the steps report on
};

TEST_F(BoundaryMigratorTest, ABoundaryOfThreeAreasBecomesThreeInItsOwnUsersStore) {
  ASSERT_EQ(fileService::writeShapefile(data() + "bdr_multi.zip", threeAreas(),
                                        fileService::WriteMode::DEFAULT, {}),
            application::Result::SUCCESS);
  // A file with a single area is the counterexample: the step must leave its record alone.
  Group one = threeAreas();
  one.geometries.resize(1);
  ASSERT_EQ(
      fileService::writeShapefile(data() + "bdr_one.zip", one, fileService::WriteMode::DEFAULT, {}),
      application::Result::SUCCESS);
  ASSERT_EQ(fileService::writeGeoJson(data() + "bdr_mixed.geojson", threeAreas(true), {}),
            application::Result::SUCCESS);
  const auto alice = makeUser("alice", {"bdr_one.zip", "bdr_multi.zip"});
  const auto bob = makeUser("bob", {"bdr_mixed.geojson"});
  // Digest and area are taken now because the step moves this file out of the Data folder.
  const QByteArray original = sha256(data() + "bdr_multi.zip");
  const double area = ogrArea(data() + "bdr_multi.zip");

  BoundaryMigrator migrator(m_progress, folders(), local() + "/");
  EXPECT_TRUE(run(migrator));

  json_storage::JsonStorage store(json_storage::JsonStorage::ENCODED_JSON);
  ASSERT_TRUE(store.openStorage(userFolder("alice")));
  EXPECT_FALSE(store.loadBoundary(alice[1]));
  ASSERT_TRUE(store.loadBoundary(alice[0]));  // one area: untouched
  const auto project = store.loadProjects().front();
  // The untouched boundary plus three parts in place of the split one: 1 + 3 = 4.
  ASSERT_EQ(project->boundaries().size(), 4);
  EXPECT_EQ(project->boundaries()[0], alice[0]);
  QStringList names;
  double splitArea = 0;
  // Index 0 is the untouched boundary, so the parts start at 1.
  for (int i = 1; i < 4; ++i) {
    const auto record = store.loadBoundary(project->boundaries()[i]);
    ASSERT_TRUE(record);
    names << record->getName();
    // Each part's file is named after the id of its own record, which keeps the names of the parts
    // from clashing.
    EXPECT_EQ(record->getFileName(),
              "bdr_" + record->getId().toString(QUuid::WithoutBraces) + ".zip");
    Group group;
    ASSERT_EQ(fileService::parseVectorFile(data() + record->getFileName(), group, true),
              application::Result::SUCCESS);
    EXPECT_EQ(group.geometries.size(), 1U);
    splitArea += ogrArea(data() + record->getFileName());
  }
  // The number counts the unnamed parts, not the position: the third area is Field1, since North
  // used up no number.
  EXPECT_EQ(names, (QStringList{"Field0", "North", "Field1"}));
  // The areas add up to about 4.5e-5, so this tolerance is far below the size of even the smallest
  // triangle.
  EXPECT_NEAR(splitArea, area, 1e-12);
  EXPECT_FALSE(QFileInfo::exists(data() + "bdr_multi.zip"));
  EXPECT_EQ(sha256(storage() + "/backup_migrated_boundaries/bdr_multi.zip"), original);
  // Both users' files share one Data folder, so this shows that the parts went to the store that
  // listed the boundary.
  EXPECT_EQ(store.loadBoundaries().size(), 4U);  // nothing of bob's

  // Bob's GeoJSON boundary: its line dropped, two... three areas as GeoJSON.
  ASSERT_TRUE(store.openStorage(userFolder("bob")));
  EXPECT_FALSE(store.loadBoundary(bob[0]));
  // The file held four geometries, three polygons and a line; a record for the line would make
  // this 4.
  ASSERT_EQ(store.loadBoundaries().size(), 3U);
  for (const auto& record : store.loadBoundaries()) {
    EXPECT_TRUE(record->getFileName().endsWith(".geojson")) << record->getFileName().toStdString();
  }
}

// After a change of the storage folder the step runs on the open store,
// which stays open and sees the split at once.
TEST_F(BoundaryMigratorTest, AGivenStoreIsSplitInPlaceAndStaysOpen) {
  ASSERT_EQ(fileService::writeShapefile(data() + "bdr_multi.zip", threeAreas(),
                                        fileService::WriteMode::DEFAULT, {}),
            application::Result::SUCCESS);
  const auto ids = makeUser("alice", {"bdr_multi.zip"});
  // The migrator gets this open store instead of a folder of users, and the test keeps its own
  // share to look at it afterwards.
  auto store = std::make_shared<json_storage::JsonStorage>(json_storage::JsonStorage::ENCODED_JSON);
  ASSERT_TRUE(store->openStorage(userFolder("alice")));
  BoundaryMigrator migrator(m_progress, folders(), store);
  EXPECT_TRUE(run(migrator));
  EXPECT_TRUE(store->isStorageOpened());
  // Read through the same object without reopening it, so stale records held in memory would show
  // here.
  EXPECT_FALSE(store->loadBoundary(ids[0]));
  EXPECT_EQ(store->loadProjects().front()->boundaries().size(), 3);
  EXPECT_TRUE(QFileInfo::exists(storage() + "/backup_migrated_boundaries/bdr_multi.zip"));
}

// The area count alone does not decide: three areas are split after a full or incomplete read, but
// not when holes were removed, parsing failed or the geometry is unsupported. A single area is
// never split.
TEST_F(BoundaryMigratorTest, MigrationIsNeededForTwoAreasReadWholeOrIncomplete) {
  using boundary::ShapeFileErrorCode;
  BoundaryMigrator migrator(m_progress, folders(), local() + "/");
  struct Case {
    ShapeFileErrorCode code;
    int count;
    bool needed;
  } cases[] = {
      {ShapeFileErrorCode::NONE, 2, true},
      {ShapeFileErrorCode::PARSE_INCOMPLETE, 3, true},
      {ShapeFileErrorCode::NONE, 1, false},
      {ShapeFileErrorCode::HOLES_REMOVED, 3, false},
      {ShapeFileErrorCode::PARSE_FAILED, 3, false},
      {ShapeFileErrorCode::UNSUPPORTED_GEOMETRY, 3, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(migrator.isMigrationNeeded(c.code, c.count), c.needed)
        << static_cast<int>(c.code) << " " << c.count;
  }
}

// New files that cannot be written (a full disk) leave the old boundary, its file and its project
// as they were, and the step fails.
TEST_F(BoundaryMigratorTest, ASplitThatCannotBeWrittenKeepsTheOldBoundary) {
  // Made before the limit: the test runs again in the child up to the call.
  ASSERT_EQ(fileService::writeGeoJson(data() + "bdr_multi.geojson", threeAreas(), {}),
            application::Result::SUCCESS);
  const QByteArray before = sha256(data() + "bdr_multi.geojson");
  const auto ids = makeUser("alice", {"bdr_multi.geojson"});
  constexpr std::size_t kLimit = 100;
  // The lambda runs in a child process, so it reports through its return value; the digest and the
  // ids made above are still known there.
  const auto result = velmora::sys::testing::runOnSmallDisk(kLimit, [&](const std::string& disk) {
    // Where the small disk is a mount of its own, it becomes the storage
    // folder, filled up; where it is a limit of the file size, the limit
    // already reaches the test's Data folder.
    QFile probe(data() + "probe");
    // Tries one byte more than the limit, 101 bytes. The flush matters because QFile buffers: a
    // short write can seem to succeed until the data reaches the disk.
    const bool limited = !probe.open(QIODevice::WriteOnly) ||
                         probe.write(QByteArray(kLimit + 1, 'x')) != kLimit + 1 || !probe.flush();
    probe.remove();
    QString dataFolder = data();
    if (!limited) {
      settings().setStorageFolder(QString::fromStdString(disk));
      dataFolder = folders().dataFolder();
      QDir().mkpath(dataFolder);
      // The source file must be copied before the disk is filled, or the step would find nothing
      // to split.
      if (!QFile::copy(storage() + "/Data/bdr_multi.geojson", dataFolder + "bdr_multi.geojson"))
        return false;
      QFile filler(dataFolder + "filler");
      // Unbuffered single bytes make the loop end when not one more byte fits, so no later write
      // finds room.
      filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
      while (filler.write("x", 1) == 1) {
      }
    }
    BoundaryMigrator migrator(m_progress, folders(), local() + "/");
    const bool done = run(migrator);
    json_storage::JsonStorage store(json_storage::JsonStorage::ENCODED_JSON);
    store.openStorage(userFolder("alice"));
    // Kept means the same single record, the same project list, an unchanged source file and no
    // other bdr_ file. The pattern leaves the filler file out of the comparison.
    const bool kept =
        store.loadBoundary(ids[0]) && store.loadBoundaries().size() == 1 &&
        store.loadProjects().front()->boundaries() == QVector<QUuid>{ids[0]} &&
        sha256(dataFolder + "bdr_multi.geojson") == before &&
        QDir(dataFolder).entryList({"bdr_*"}, QDir::Files) == QStringList{"bdr_multi.geojson"};
    if (done || !kept) fprintf(stderr, "done %d kept %d\n", done, kept);
    return !done && kept;
  });
  if (result == velmora::sys::testing::ChildResult::SKIPPED) GTEST_SKIP() << "no small disk";
  EXPECT_EQ(result, velmora::sys::testing::ChildResult::PASSED);
}

// Killed before, between and after the writes of the new files, the next
// start finds the old boundary or the finished split, and ends as a run
// that was never interrupted.
TEST_F(BoundaryMigratorTest, ASplitKilledAtAnyPointEndsLikeAnUninterruptedRun) {
  // The child starts this same test from the top and branches off here. It works on the parent's
  // folders, handed over in the environment, not on those of its own fixture.
  if (testing::isKilledChild()) {
    settings().setStorageFolder(qEnvironmentVariable("QUARN_V12_STORAGE"));
    BoundaryMigrator migrator(m_progress, folders(), qEnvironmentVariable("QUARN_V12_LOCAL") + "/");
    run(migrator);
    // Ends the process at once, without destructors or test teardown, so the child never goes on
    // into the parent's part below.
    std::_Exit(3);  // the marker never came
  }
  // Each marker goes with the number of times it must come before the kill; the second "Writing
  // GeoJSON file" falls among the writes of the parts.
  const std::pair<const char*, int> points[] = {
      {"create single shapefile", 1}, {"Writing GeoJSON file", 2}, {"original multi-shapefile", 1}};
  for (const auto& [marker, count] : points) {
    SCOPED_TRACE(marker);
    // Every kill point starts from fresh folders, so the leavings of one cannot help or spoil the
    // next.
    QDir(storage()).removeRecursively();
    QDir(local()).removeRecursively();
    ASSERT_TRUE(folders().init());
    ASSERT_EQ(fileService::writeGeoJson(data() + "bdr_multi.geojson", threeAreas(), {}),
              application::Result::SUCCESS);
    const QByteArray original = sha256(data() + "bdr_multi.geojson");
    const auto ids = makeUser("alice", {"bdr_multi.geojson"});
    ASSERT_TRUE(testing::runKilledAt(
        marker, count, {{"QUARN_V12_STORAGE", storage()}, {"QUARN_V12_LOCAL", local()}}));

    // This run stands for the next start of the application and must cope with whatever the killed
    // child left.
    BoundaryMigrator migrator(m_progress, folders(), local() + "/");
    EXPECT_TRUE(run(migrator));
    json_storage::JsonStorage store(json_storage::JsonStorage::ENCODED_JSON);
    ASSERT_TRUE(store.openStorage(userFolder("alice")));
    const auto project = store.loadProjects().front();
    QStringList names;
    // Each listed id must lead to a record and that record to a file, so a project pointing at a
    // half-made part fails here.
    for (const QUuid& id : project->boundaries()) {
      const auto record = store.loadBoundary(id);
      ASSERT_TRUE(record);
      ASSERT_TRUE(QFileInfo::exists(data() + record->getFileName()));
      names << record->getName();
    }
    EXPECT_EQ(names, (QStringList{"Field0", "North", "Field1"}));
    EXPECT_FALSE(store.loadBoundary(ids[0]));
    EXPECT_EQ(sha256(storage() + "/backup_migrated_boundaries/bdr_multi.geojson"), original);
  }
}

}  // namespace
}  // namespace migration::services
