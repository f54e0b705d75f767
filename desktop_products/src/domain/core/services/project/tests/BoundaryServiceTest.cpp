/*
 * Checks that boundary records and their data files stay in step while boundaries are loaded,
 * rewritten, stored, imported and deleted. A rewrite takes two calls in a fixed order: the item's
 * own saveBoundary() writes a new file under a new name, then the free function saveBoundary()
 * stores the record and drops the replaced file, so a stored record does not name a deleted file
 * in between. The first fixture opens a JSON store on a temporary folder and builds stored
 * boundaries; the second adds a folder of source files for imports. Tests that need GDAL's command
 * line tools or a small disk are skipped where these are missing.
 */
#include "domain/core/services/project/BoundaryService.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <iostream>

#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/SmallDisk.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/models/tests/BoundaryFixtures.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/services/VectorFiles.h"
#include "infrastructure/json_storage/JsonStorage.h"
#include "testing/QtPrinters.h"

namespace boundary {
namespace {

using application::Result;
using boundarytest::area;
using boundarytest::groupOf;
using geometry::VisualGeometryType;
using json_storage::JsonStorage;
using quarn::log::LogLevel;
using quarn::testing::LogCapture;

constexpr double kLat = geometrytest::kLat;
constexpr double kLng = geometrytest::kLng;

// Gives each test a data folder and, beside it, a JSON store in a folder of its own, so that a
// listing of the data folder shows data files and nothing of the store.
class BoundaryServiceTest : public boundarytest::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    openStore();
  }
  void TearDown() override {
    m_storage.releaseStorage();
    DataFolderTest::TearDown();
  }

  // The JSON store on its folder, installed; the records it had are read
  // from disk again.
  void openStore() {
    // A new store object, not the old one reopened: what a test reads afterwards comes from disk
    // and not from records still in memory.
    auto* store = new JsonStorage(JsonStorage::ENCODED_JSON);
    ASSERT_TRUE(store->openStorage(m_storeFolder.path()));
    m_storage.setupStorage(store);
  }
  std::shared_ptr<interfaces::storage::DataStorageInterface> store() const {
    return m_storage.storage();
  }

  // A stored boundary record whose data file holds `group`, written in the
  // format of `extension`.
  std::unique_ptr<data::storage::Boundary> storedBoundary(const QString& extension,
                                                          const boundarytest::LatLngGroup& group) {
    // The same id goes into the record and into the file name, so before the first rewrite the
    // name can be told from the id.
    const QUuid id = QUuid::createUuid();
    auto record = std::make_unique<data::storage::Boundary>(
        id, "Field", fileService::buildFileName(application::LayerType::BORDER, id, extension));
    const QString path = dataPath(record->getFileName());
    // Lower case is used to choose the writer only. The file name keeps the spelling it was given,
    // so "KML" yields a name ending in ".KML".
    const QString lower = extension.toLower();
    // Whatever is neither "kml" nor "geojson" is written as a shapefile, which is meant for "zip".
    const application::ResultWrapper written =
        lower == "kml" ? fileService::writeKML(path, group)
        : lower == "geojson"
            ? fileService::writeGeoJson(path, group, {})
            : fileService::writeShapefile(path, group, fileService::WriteMode::DEFAULT, {});
    // An EXPECT, because a fatal assertion returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_EQ(written, Result::SUCCESS);
    EXPECT_TRUE(store()->saveBoundary(*record));
    return record;
  }

  QTemporaryDir m_storeFolder;
  core::DataStorageManager m_storage;  // after its folder: closed first
};

// Follows a rewrite through both of its steps and looks at the files after each, then lets ogrinfo
// read the result, so that the check does not rest on the code that wrote it.
TEST_F(BoundaryServiceTest, savingWritesTheSameFormatUnderANewNameAndDropsTheOldFileOnceStored) {
  if (!boundarytest::hasGdalTools()) GTEST_SKIP() << "ogrinfo is not installed";
  // "KML" in capitals shows that the spelling of the extension survives a rewrite.
  for (const QString extension : {"KML", "geojson", "zip"}) {
    SCOPED_TRACE(extension.toStdString());
    const auto record =
        storedBoundary(extension, groupOf({area(kLat, kLng, 0.001, VisualGeometryType::OBSTACLE)}));
    LoadedBoundary loaded = loadBoundary(folders().dataFolder(), *record);
    ASSERT_EQ(loaded.result, ShapeFileErrorCode::NONE);
    BoundaryItem& item = *loaded.boundary;
    EXPECT_EQ(item.dataFolder(), folders().dataFolder());
    const QString oldName = item.fileName();

    ASSERT_TRUE(item.saveBoundary());
    const QString newName = item.fileName();
    // The extension is matched with its case, so a "KML" file that came back as ".kml" would fail.
    // The group takes the 36 characters of the UUID.
    const QRegularExpression pattern("^bdr_([0-9a-f-]{36})\\." + extension + "$");
    const QRegularExpressionMatch match = pattern.match(newName);
    ASSERT_TRUE(match.hasMatch()) << newName.toStdString();
    // The UUID in the new name is a fresh one and not the item's id. The first file was named
    // after that id, so using it again would overwrite the file the stored record still names.
    EXPECT_NE(match.captured(1), item.idAsString());
    EXPECT_NE(newName, oldName);
    EXPECT_EQ(item.id(), record->getId());
    // Until the record names the new file, the old one stays.
    EXPECT_TRUE(QFileInfo::exists(dataPath(oldName)));

    // The record now names the new file, and only with that may the old one go.
    EXPECT_EQ(saveBoundary(&item, store().get()), Result::SUCCESS);
    EXPECT_FALSE(QFileInfo::exists(dataPath(oldName)));
    EXPECT_EQ(store()->loadBoundary(item.id())->getFileName(), newName);

    const QString info = boundarytest::ogrinfo(dataPath(newName));
    // One feature, one polygon with its type: nothing was doubled, and the visual type went
    // through all three formats.
    EXPECT_EQ(info.count("Feature Count: 1"), 1) << info.toStdString();
    EXPECT_EQ(info.count(QRegularExpression("\\n  POLYGON \\(\\(")), 1) << info.toStdString();
    EXPECT_TRUE(info.contains("visualType (String) = OBSTACLE")) << info.toStdString();
  }
}

// Plays a failure between the two steps of a rewrite. The new file exists, the record is refused,
// and a store opened afresh must still find a record whose file can be loaded.
TEST_F(BoundaryServiceTest, aStoredRecordNeverNamesADeletedFile) {
  const auto record =
      storedBoundary("geojson", groupOf({area(kLat, kLng, 0.001, VisualGeometryType::BOUNDARY)}));
  LoadedBoundary loaded = loadBoundary(folders().dataFolder(), *record);
  ASSERT_EQ(loaded.result, ShapeFileErrorCode::NONE);
  BoundaryItem& item = *loaded.boundary;
  const QString oldName = item.fileName();

  // The store refuses the record naming the new file (closed, its records
  // written), as a crash before the store would.
  ASSERT_TRUE(store()->closeStorage());
  // Writing the data file does not involve the store, so it succeeds although the store is closed.
  ASSERT_TRUE(item.saveBoundary());
  EXPECT_EQ(saveBoundary(&item, store().get()), Result::FAILED);
  // Both files are needed now: the stored record names the old one, the item in memory the new
  // one.
  EXPECT_TRUE(QFileInfo::exists(dataPath(oldName)));
  EXPECT_TRUE(QFileInfo::exists(dataPath(item.fileName())));

  openStore();
  const auto stored = store()->loadBoundary(item.id());
  ASSERT_NE(stored, nullptr);
  // Read from disk, the record is still the one from before the rewrite, and its file loads.
  EXPECT_EQ(stored->getFileName(), oldName);
  EXPECT_EQ(loadBoundary(folders().dataFolder(), *stored).result, ShapeFileErrorCode::NONE);

  // The next store that takes the record also drops the replaced file.
  EXPECT_EQ(saveBoundary(&item, store().get()), Result::SUCCESS);
  EXPECT_FALSE(QFileInfo::exists(dataPath(oldName)));
  EXPECT_EQ(QDir(folders().dataFolder()).entryList(QDir::Files), QStringList{item.fileName()});
  EXPECT_TRUE(item.replacedFileNames().isEmpty());
}

TEST_F(BoundaryServiceTest, aFailedWriteKeepsTheOldFileAndLeavesNoNewOne) {
  // Far more than the small disk holds in every format.
  QList<QGeoCoordinate> ring;
  // A ring of 20000 corners on a circle with a radius of 0.01 degrees. As pairs of 8-byte doubles,
  // the way a shapefile stores them, they take 320000 bytes, almost five times the 65536 of the
  // small disk.
  for (int i = 0; i < 20000; ++i) {
    const double angle = 2 * M_PI * i / 20000;
    ring.append({kLat + 0.01 * std::cos(angle), kLng - 0.01 * std::sin(angle)});
  }
  const auto big =
      geometrytest::quarnGeometry(quarn::geometry::GeometryType::Polygon, {QGeoPolygon(ring)});
  // The outcome comes back as a ChildResult, so the lambda reports by its return value and on
  // std::cerr instead of using EXPECT.
  const auto result =
      velmora::sys::testing::runOnSmallDisk(64 * 1024, [&](const std::string& disk) {
        const QString folder = QString::fromStdString(disk) + "/";
        for (const QString extension : {"kml", "json", "zip"}) {
          // Each format starts with a folder that holds nothing but the old file, so that
          // leftovers of one round neither use up space nor appear in the next listing.
          QDir(folder).removeRecursively();
          QDir().mkpath(folder);
          const QString oldName = "bdr_old." + extension;
          boundarytest::writeBytes(folder + oldName, "old");
          data::storage::Boundary record(QUuid::createUuid(), "Big", oldName);
          BoundaryItem item(record, nullptr);
          item.setGeometry(GeometryItem::create(big, nullptr));
          const LogCapture log(LogLevel::ERROR);
          const bool saved = item.saveBoundary(folder);
          // Hidden entries are listed too, as a temporary file whose name starts with a dot would
          // otherwise go unnoticed.
          const QStringList left =
              QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
          // A failed write must leave everything as before: the item's name, the old file and its
          // bytes, no further file, and no name noted as replaced, since a later store would
          // delete that file. It is logged once.
          const bool ok = !saved && item.fileName() == oldName && left == QStringList{oldName} &&
                          boundarytest::readBytes(folder + oldName) == "old" &&
                          item.replacedFileNames().isEmpty() &&
                          log.count(LogLevel::ERROR, " file to " + folder.toStdString()) == 1;
          if (!ok) {
            std::cerr << extension.toStdString() << ": saved " << saved << ", left "
                      << left.join(' ').toStdString() << "\n";
            return false;
          }
        }
        return true;
      });
  if (result == velmora::sys::testing::ChildResult::SKIPPED) GTEST_SKIP() << "no small disk here";
  EXPECT_EQ(result, velmora::sys::testing::ChildResult::PASSED);
}

TEST_F(BoundaryServiceTest, loadingGivesOneStatusAndAGeometryOnlyForUsableFiles) {
  // Has no visual type on purpose: an area like this is expected to load as BOUNDARY.
  const auto boundaryArea = area(kLat, kLng, 0.001, VisualGeometryType::UNSET);
  auto holed = geometrytest::quarnGeometry(quarn::geometry::GeometryType::Polygon,
                                           {geometrytest::squarePolygon(kLat, kLng, 0.002, 0.001)});
  boundarytest::LatLngGroup pointAndLine;
  pointAndLine.addPoint({kLat, kLng});
  pointAndLine.addLine({{kLat, kLng}, {kLat + 0.001, kLng}});
  // The point and the line cannot be used, but the obstacle can. The result is therefore
  // PARSE_INCOMPLETE with a geometry and not UNSUPPORTED_GEOMETRY without one.
  boundarytest::LatLngGroup lineAndObstacle = pointAndLine;
  lineAndObstacle.geometries.push_back(area(kLat, kLng, 0.002, VisualGeometryType::OBSTACLE));

  // `visualType` doubles as a switch: UNSET expects no geometry at all. An `areaDeg` of 0 on a row
  // with a geometry means that the hole is checked in place of the area.
  struct Case {
    const char* what;
    boundarytest::LatLngGroup group;
    ShapeFileErrorCode status;
    VisualGeometryType visualType;  // UNSET: no geometry
    double areaDeg;                 // side of the square loaded
  };
  // In the row with three areas the first has a side of 0.003 degrees and the others 0.001. Its
  // area is about nine times as large, so picking the wrong one cannot pass.
  const Case cases[] = {
      {"one area without visual type", groupOf({boundaryArea}), ShapeFileErrorCode::NONE,
       VisualGeometryType::BOUNDARY, 0.001},
      {"three areas: the first",
       groupOf({area(kLat, kLng, 0.003, VisualGeometryType::BOUNDARY_TOPS), boundaryArea,
                boundaryArea}),
       ShapeFileErrorCode::NONE, VisualGeometryType::BOUNDARY_TOPS, 0.003},
      {"an area with a hole kept", groupOf({holed}), ShapeFileErrorCode::NONE,
       VisualGeometryType::BOUNDARY, 0},
      {"lines and points only", pointAndLine, ShapeFileErrorCode::UNSUPPORTED_GEOMETRY,
       VisualGeometryType::UNSET, 0},
      {"lines, points and an area", lineAndObstacle, ShapeFileErrorCode::PARSE_INCOMPLETE,
       VisualGeometryType::OBSTACLE, 0.002},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto record = storedBoundary("geojson", c.group);
    const LoadedBoundary loaded = loadBoundary(folders().dataFolder(), *record);
    EXPECT_EQ(loaded.result, c.status);
    // Even a file without a usable area gives an item with the record's id, name and file name;
    // what it lacks is the geometry.
    ASSERT_NE(loaded.boundary, nullptr);
    EXPECT_EQ(loaded.boundary->id(), record->getId());
    EXPECT_EQ(loaded.boundary->displayName(), "Field");
    EXPECT_EQ(loaded.boundary->fileName(), record->getFileName());
    // Without a QObject parent the smart pointer in the result is the item's one owner.
    EXPECT_EQ(loaded.boundary->parent(), nullptr);
    GeometryItem* geometry = loaded.boundary->geometry();
    if (c.visualType == VisualGeometryType::UNSET) {
      EXPECT_EQ(geometry, nullptr);
      continue;
    }
    ASSERT_NE(geometry, nullptr);
    EXPECT_EQ(geometry->visualType(), c.visualType);
    if (c.areaDeg > 0) {
      const double expected =
          GeometryItem::calculateArea(geometrytest::square(kLat, kLng, c.areaDeg));
      // The tolerance is a millionth of the expected area, as coordinates lose a little when they
      // are written to a file and read back.
      EXPECT_NEAR(loaded.boundary->area(), expected, expected * 1e-6);
    } else {
      EXPECT_TRUE(geometry->hasHoles());
    }
  }
}

// A boundary whose file cannot be used is not dropped on loading: the caller gets PARSE_FAILED
// together with an item that keeps the record's file name but has no geometry.
TEST_F(BoundaryServiceTest, aMissingOrUnreadableFileGivesAnItemWithoutGeometry) {
  struct Case {
    const char* what;
    QString fileName;
    QByteArray content;  // null: no file
    const char* logged;
  };
  // The last file holds two areas, the first at latitude 100, beyond the limit of 90, the second a
  // valid one at 47. The first area decides, so loading fails and does not fall back to the
  // second. The row before it is an empty file, which differs from the null content of a missing
  // one.
  const Case cases[] = {
      {"missing", "bdr_missing.zip", QByteArray(), " unvailable."},
      {"text as GeoJSON", "bdr_text.geojson", "not vector data", ""},
      {"noise as zip", "bdr_noise.zip", QByteArray(300, '\x9c'), ""},
      {"half a KML", "bdr_half.kml", "<?xml version=\"1.0\"?><kml><Document><Placemark>", ""},
      {"empty", "bdr_empty.json", "", ""},
      {"a first area beyond the pole", "bdr_beyond.geojson",
       "{\"type\":\"FeatureCollection\",\"features\":[{\"type\":\"Feature\",\"properties\":{},"
       "\"geometry\":{\"type\":\"Polygon\",\"coordinates\":[[[8,100],[8.001,100],[8.001,100.001],"
       "[8,100]]]}},{\"type\":\"Feature\","
       "\"properties\":{},\"geometry\":{\"type\":\"Polygon\",\"coordinates\":[[[8,47],[8.001,47],"
       "[8.001,47.001],[8,47]]]}}]}",
       "Boundary: The first area of "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.content.isNull()) {
      ASSERT_TRUE(boundarytest::writeBytes(dataPath(c.fileName), c.content));
    }
    const data::storage::Boundary record(QUuid::createUuid(), "Broken", c.fileName);
    const LogCapture log(LogLevel::WARNING);
    const LoadedBoundary loaded = loadBoundary(folders().dataFolder(), record);
    EXPECT_EQ(loaded.result, ShapeFileErrorCode::PARSE_FAILED);
    ASSERT_NE(loaded.boundary, nullptr);
    EXPECT_EQ(loaded.boundary->geometry(), nullptr);
    EXPECT_EQ(loaded.boundary->fileName(), c.fileName);
    EXPECT_GE(log.count(LogLevel::ERROR, c.logged), 1u);
    if (!c.content.isNull()) {
      // Loading must leave a broken file as it is, byte for byte.
      EXPECT_EQ(boundarytest::readBytes(dataPath(c.fileName)), c.content);
    }
  }
}

// The file name in a record has to be a plain name. Refused are one that climbs out of the folder,
// an absolute path and an empty name, in each case with one log line and before any file is
// touched.
TEST_F(BoundaryServiceTest, aRecordNamingAPathIsRefusedAndTouchesNothingOutsideTheDataFolder) {
  // Lies in the folder above the data folder, exactly where "../sentinel" leads.
  const QString sentinel = folders().storageFolder() + "sentinel";
  ASSERT_TRUE(boundarytest::writeBytes(sentinel, "keep me"));
  for (const QString& name : {QString("../sentinel"), sentinel, QString()}) {
    SCOPED_TRACE(name.toStdString());
    const data::storage::Boundary record(QUuid::createUuid(), "Outside", name);
    const LogCapture log(LogLevel::INFO);
    LoadedBoundary loaded = loadBoundary(folders().dataFolder(), record);
    EXPECT_EQ(loaded.result, ShapeFileErrorCode::PARSE_FAILED);
    ASSERT_NE(loaded.boundary, nullptr);
    EXPECT_EQ(loaded.boundary->geometry(), nullptr);
    EXPECT_EQ(log.count(LogLevel::ERROR, "Refused data file name"), 1u);

    // The item has no geometry to write, so this fails. The call after it gives CANCELLED, not
    // FAILED, and stores no record.
    EXPECT_FALSE(loaded.boundary->saveBoundary());
    EXPECT_EQ(saveBoundary(loaded.boundary.get(), store().get()), Result::CANCELLED);
    EXPECT_EQ(store()->loadBoundary(record.getId()), nullptr);
    EXPECT_EQ(boundarytest::readBytes(sentinel), "keep me");
  }
  QFile::remove(sentinel);
}

// Tells the outcomes of the free saveBoundary() apart: FAILED for a null item or a released store,
// CANCELLED for an item that has no data file yet, SUCCESS once its file is written.
TEST_F(BoundaryServiceTest, storingARecordFailsOrSkipsWithoutChangingFiles) {
  const LogCapture log(LogLevel::INFO);
  EXPECT_EQ(saveBoundary(nullptr, store().get()), Result::FAILED);
  EXPECT_EQ(log.count(LogLevel::ERROR, "Can't save an invalid boundary!"), 1u);

  // Has a geometry and a file name, but no file has been written under that name yet.
  auto withoutFile = boundarytest::boundary("Drawn", "bdr_drawn.zip",
                                            area(kLat, kLng, 0.001, VisualGeometryType::BOUNDARY),
                                            false, folders().dataFolder());
  EXPECT_EQ(saveBoundary(withoutFile.get(), store().get()), Result::CANCELLED);
  EXPECT_EQ(log.count(LogLevel::INFO, "Skipping save of boundary with no data item: bdr_drawn.zip"),
            1u);
  EXPECT_EQ(store()->loadBoundary(withoutFile->id()), nullptr);

  // Its first save writes the file; storing it keeps every field.
  ASSERT_TRUE(withoutFile->saveBoundary());
  EXPECT_EQ(saveBoundary(withoutFile.get(), store().get()), Result::SUCCESS);
  const auto stored = store()->loadBoundary(withoutFile->id());
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->getName(), "Drawn");
  EXPECT_EQ(stored->getFileName(), withoutFile->fileName());
  // The dates in the record are the item's own: storing must not stamp them anew.
  EXPECT_EQ(stored->metaData().modificationDate(), withoutFile->metaData().modificationDate());
  EXPECT_EQ(stored->metaData().creationDate(), withoutFile->metaData().creationDate());

  m_storage.releaseStorage();
  EXPECT_EQ(saveBoundary(withoutFile.get(), store().get()), Result::FAILED);
  // The failed store takes nothing from the item, so its data file stays on disk.
  EXPECT_TRUE(QFileInfo::exists(dataPath(withoutFile->fileName())));
}

// GeoJSON text of features near the fixtures' corner: each entry is a
// geometry object's text and the feature's name ("" for none).
QByteArray featureCollection(const std::vector<std::pair<QString, QString>>& features) {
  // An empty list yields "features":[], a valid collection without features, which one of the
  // import tests uses as its source.
  QStringList parts;
  for (const auto& [geometry, name] : features) {
    // The name goes in without escaping, so it must not contain quotes or backslashes.
    const QString properties = name.isEmpty() ? "{}" : QString("{\"name\":\"%1\"}").arg(name);
    // The two-argument arg() fills both places in one pass; chained calls would also replace a
    // "%2" that came in with the first text.
    parts << QString("{\"type\":\"Feature\",\"properties\":%1,\"geometry\":%2}")
                 .arg(properties, geometry);
  }
  return QString("{\"type\":\"FeatureCollection\",\"features\":[%1]}")
      .arg(parts.join(','))
      .toUtf8();
}

// A square of `sizeDeg` east of the corner by `offsetDeg`, with a hole of
// half its size when asked for.
QString squareText(double offsetDeg, double sizeDeg, bool withHole) {
  // Gives the corners as longitude, latitude, the order GeoJSON uses, starting in the south-west
  // and going counter-clockwise. The first position is repeated at the end, as a GeoJSON ring has
  // to be closed.
  auto ring = [](double lng, double lat, double size) {
    // %1 and %2 are the south-west corner, %3 and %4 the north-east one. The fixed format with six
    // decimals matters: by default arg() writes six significant digits, which would swallow small
    // offsets.
    return QString("[[%1,%2],[%3,%2],[%3,%4],[%1,%4],[%1,%2]]")
        .arg(lng, 0, 'f', 6)
        .arg(lat, 0, 'f', 6)
        .arg(lng + size, 0, 'f', 6)
        .arg(lat + size, 0, 'f', 6);
  };
  const double lng = kLng + offsetDeg;
  QString rings = ring(lng, kLat, sizeDeg);
  // A quarter of the size is left on each side. With 0.002 degrees the hole starts 0.0005 in from
  // the corner, is 0.001 wide and ends 0.0005 before the far edge.
  if (withHole) rings += "," + ring(lng + sizeDeg / 4, kLat + sizeDeg / 4, sizeDeg / 2);
  return QString("{\"type\":\"Polygon\",\"coordinates\":[%1]}").arg(rings);
}

const QString kLine = QString("{\"type\":\"LineString\",\"coordinates\":[[%1,%2],[%3,%2]]}")
                          .arg(kLng)
                          .arg(kLat)
                          .arg(kLng + 0.001);
const QString kPoint = QString("{\"type\":\"Point\",\"coordinates\":[%1,%2]}").arg(kLng).arg(kLat);

// Keeps import sources in a folder apart from the data folder, so that the listing of the latter
// shows just what the import wrote.
class BoundaryImportTest : public BoundaryServiceTest {
 protected:
  // A GeoJSON source in the source folder.
  QString writeSource(const QString& name, const QByteArray& content) {
    const QString path = m_sources.filePath(name);
    EXPECT_TRUE(boundarytest::writeBytes(path, content));
    return path;
  }
  // `name` converted by ogr2ogr from a GeoJSON source.
  QString convertedSource(const QString& name, const QString& driver, const QByteArray& content) {
    // The intermediate file has the same name each time, so a second conversion in a test
    // overwrites the text of the first.
    const QString geojson = writeSource("source.geojson", content);
    const QString path = m_sources.filePath(name);
    // ogr2ogr takes the destination before the source.
    EXPECT_TRUE(boundarytest::runTool("ogr2ogr", {"-f", driver, path, geojson}).has_value());
    return path;
  }
  // Includes folders and hidden files, so that temporary leftovers of an import count as well.
  QStringList dataFiles() const {
    return QDir(folders().dataFolder())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }

  QTemporaryDir m_sources;
};

// Takes sources of several formats and spellings through the import and holds the result against a
// table: the flags, the names, the endings of the data files and the exact content of the data
// folder. Every file written is then loaded again and deleted.
TEST_F(BoundaryImportTest, importsGiveTheFlagsNamesAndOneDataFileEachInTheSourcesFormat) {
  if (!boundarytest::hasGdalTools()) GTEST_SKIP() << "ogr2ogr is not installed";
  const QByteArray twoAreasAndALine = featureCollection({{squareText(0, 0.001, false), "North"},
                                                         {kLine, "Track"},
                                                         {squareText(0.002, 0.001, false), ""}});
  const QByteArray holedArea = featureCollection({{squareText(0, 0.002, true), "Holed"}});
  const QByteArray holedAreaAndALine =
      featureCollection({{squareText(0, 0.002, true), "Holed"}, {kLine, ""}});
  const QByteArray oneArea = featureCollection({{squareText(0, 0.001, false), ""}});

  // `source` is a function so that the file is made when its case runs. Some cases write to the
  // same path, and files made up front would overwrite one another.
  struct Case {
    const char* what;
    std::function<QString()> source;
    bool keepHoles;
    ShapeFileErrorCode code;
    QStringList names;
    QString nameEnding;  // of every data file
    bool holes;          // the first boundary keeps its hole
  };
  // A line beside the areas gives PARSE_INCOMPLETE, a dropped hole gives HOLES_REMOVED, and where
  // both happen just PARSE_INCOMPLETE is expected. An area without a name keeps its place with an
  // empty one.
  const Case cases[] = {
      {"two areas and a line",
       [&] { return writeSource("field.geojson", twoAreasAndALine); },
       true,
       ShapeFileErrorCode::PARSE_INCOMPLETE,
       {"North", ""},
       ".geojson",
       false},
      {"a hole kept",
       [&] { return writeSource("holed.json", holedArea); },
       true,
       ShapeFileErrorCode::NONE,
       {"Holed"},
       ".json",
       true},
      {"a hole dropped",
       [&] { return writeSource("holed.json", holedArea); },
       false,
       ShapeFileErrorCode::HOLES_REMOVED,
       {"Holed"},
       ".json",
       false},
      {"a hole dropped beside a line",
       [&] { return writeSource("h.geojson", holedAreaAndALine); },
       false,
       ShapeFileErrorCode::PARSE_INCOMPLETE,
       {"Holed"},
       ".geojson",
       false},
      {"Field.SHP",
       [&] {
         // Converted under the usual name and renamed afterwards. Only the main file gets
         // capitals; its side files stay Field.shx, Field.dbf and so on.
         const QString shp = convertedSource("Field.shp", "ESRI Shapefile", oneArea);
         const QString upper = m_sources.filePath("Field.SHP");
         EXPECT_TRUE(QFile::rename(shp, upper));
         return upper;
       },
       true,
       ShapeFileErrorCode::NONE,
       {""},
       ".zip",
       false},
      {"a.b.shp",
       [&] { return convertedSource("a.b.shp", "ESRI Shapefile", holedArea); },
       true,
       ShapeFileErrorCode::NONE,
       {"Holed"},
       ".b.shp",
       true},
      {"parcels.zip",
       [&] {
         // GDAL's shapefile driver writes a zipped set when the name ends in ".shp.zip", so the
         // source is made under that name and renamed to a plain ".zip".
         const QString zip = convertedSource("parcels.shp.zip", "ESRI Shapefile", oneArea);
         const QString renamed = m_sources.filePath("parcels.zip");
         EXPECT_TRUE(QFile::rename(zip, renamed));
         return renamed;
       },
       true,
       ShapeFileErrorCode::NONE,
       {""},
       ".zip",
       false},
      {"x.KML",
       [&] { return convertedSource("x.KML", "KML", holedAreaAndALine); },
       true,
       ShapeFileErrorCode::PARSE_INCOMPLETE,
       {"Holed"},
       ".KML",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString source = c.source();
    const CreatedBoundaries created =
        createBoundaryFromFile(source, folders().dataFolder(), c.keepHoles);
    // Compares the whole set of flags, so one flag too many fails as well.
    EXPECT_EQ(created.result, ShapeFileErrorCodes(c.code));
    // Must stop the test on a difference, as c.names is indexed by the same counter below.
    ASSERT_EQ(created.boundaries.size(), std::size_t(c.names.size()));
    QStringList written;
    for (std::size_t i = 0; i < created.boundaries.size(); ++i) {
      const BoundaryItem& item = *created.boundaries[i];
      EXPECT_EQ(item.displayName(), c.names[int(i)]);
      EXPECT_EQ(item.parent(), nullptr);
      // An import names the file after the item's own id, unlike a rewrite, which takes a fresh
      // UUID.
      EXPECT_EQ(item.fileName(), "bdr_" + item.idAsString() + c.nameEnding);
      EXPECT_TRUE(item.dataItemAvailable());
      ASSERT_NE(item.geometry(), nullptr);
      EXPECT_EQ(item.geometry()->visualType(), VisualGeometryType::BOUNDARY);
      if (i == 0) {
        EXPECT_EQ(item.geometry()->hasHoles(), c.holes);
      }
      written << item.fileName();
      // A shapefile written as such is a set of files. Cutting the 4 characters of ".shp" from
      // bdr_<id>.b.shp leaves bdr_<id>.b, to which the endings of the side files are added.
      if (item.fileName().endsWith(".shp")) {
        for (const char* side : {".shx", ".dbf", ".prj", ".cpg"}) {
          written << item.fileName().chopped(4) + side;
        }
      }

      const QString info = boundarytest::ogrinfo(dataPath(item.fileName()));
      EXPECT_EQ(info.count("Feature Count: 1"), 1) << info.toStdString();
      EXPECT_TRUE(info.contains("\nvisualType: ")) << info.toStdString();
      // Shapefiles and KML have no field for the points' text lists.
      if (c.nameEnding.contains("json")) {
        for (const char* field : {"highestPoint", "lowestPoint"}) {
          EXPECT_TRUE(info.contains(QString("\n%1: ").arg(field))) << field << info.toStdString();
        }
      }
      // Read back, it is the same boundary.
      const data::storage::Boundary record(item.id(), item.displayName(), item.fileName());
      const LoadedBoundary loaded = loadBoundary(folders().dataFolder(), record);
      EXPECT_EQ(loaded.result, ShapeFileErrorCode::NONE);
      if (loaded.boundary->geometry() != nullptr) {
        EXPECT_NEAR(loaded.boundary->area(), item.area(), item.area() * 1e-6);
        EXPECT_EQ(loaded.boundary->geometry()->hasHoles(), item.geometry()->hasHoles());
      }
    }
    // The listing from QDir comes sorted by name, so the collected names are sorted too before the
    // two are compared.
    written.sort();
    EXPECT_EQ(dataFiles(), written);
    // Part of the test and also its clean-up: the next case expects to find the data folder empty.
    for (const auto& item : created.boundaries)
      EXPECT_TRUE(deleteBoundaryDataFile(item->dataFolder(), item->fileName()));
    EXPECT_TRUE(dataFiles().isEmpty()) << dataFiles().join(' ').toStdString();
  }
}

// Without a usable area the import creates no boundary and writes no file. A file that cannot be
// read gives PARSE_FAILED and an error; one that was read but holds no area gives
// UNSUPPORTED_GEOMETRY and a warning.
TEST_F(BoundaryImportTest, unusableFilesGiveTheirCodeAndWriteNothing) {
  struct Case {
    const char* what;
    QString name;
    QByteArray content;  // null: no file
    ShapeFileErrorCode code;
    LogLevel level;
    const char* logged;
  };
  const Case cases[] = {
      {"missing", "missing.geojson", QByteArray(), ShapeFileErrorCode::PARSE_FAILED,
       LogLevel::ERROR, " unvailable."},
      {"unreadable", "noise.zip", QByteArray(300, '\x9c'), ShapeFileErrorCode::PARSE_FAILED,
       LogLevel::ERROR, ""},
      {"points and lines", "lines.geojson", featureCollection({{kLine, "a"}, {kPoint, "b"}}),
       ShapeFileErrorCode::UNSUPPORTED_GEOMETRY, LogLevel::WARNING,
       "does not contained any geometries"},
      {"empty", "empty.geojson", featureCollection({}), ShapeFileErrorCode::UNSUPPORTED_GEOMETRY,
       LogLevel::WARNING, "does not contained any geometries"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path =
        c.content.isNull() ? m_sources.filePath(c.name) : writeSource(c.name, c.content);
    const LogCapture log(LogLevel::WARNING);
    const CreatedBoundaries created = createBoundaryFromFile(path, folders().dataFolder(), true);
    EXPECT_EQ(created.result, ShapeFileErrorCodes(c.code));
    EXPECT_TRUE(created.boundaries.empty());
    EXPECT_TRUE(dataFiles().isEmpty());
    EXPECT_GE(log.count(c.level, c.logged), 1u);

    // Starts with one point in the group, to see that a failed parse leaves the caller's group as
    // it was. The other codes are not checked for this, as there the file was read.
    BoundaryItem::LatLngGroup kept;
    kept.addPoint({1, 2});
    EXPECT_EQ(ensureExistsAndParseShapeFile(path, kept, true), c.code);
    if (c.code == ShapeFileErrorCode::PARSE_FAILED) {
      EXPECT_EQ(kept.geometries.size(), 1u);
    }
  }
}

// One area that cannot be written must not stop the import: the next one is still tried, and the
// flag reports the loss.
TEST_F(BoundaryImportTest, areasWhoseFileCannotBeWrittenAreLeftOutWithWriteFailed) {
  // The Data folder lies under a regular file: nothing can be made in it.
  const QString blocker = m_sources.filePath("blocker");
  // A path below a regular file cannot be created by anybody, not even by an administrator, which
  // makes this more dependable than taking away write permission.
  ASSERT_TRUE(boundarytest::writeBytes(blocker, "file"));
  const QString folder = blocker + "/Data/";
  const QByteArray areas = featureCollection(
      {{squareText(0, 0.001, false), "A"}, {kLine, ""}, {squareText(0.002, 0.001, false), "B"}});
  struct Case {
    QString name;
    const char* logged;
    LogLevel level;
  };
  const Case cases[] = {{"f.geojson", "Failed to write geojson file to ", LogLevel::ERROR},
                        {"f.kml", "Failed to write kml file to ", LogLevel::ERROR},
                        {"f.zip", "Boundary: Failed to write shapefile bdr_", LogLevel::WARNING}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    QString source = writeSource("areas.geojson", areas);
    if (!c.name.endsWith(".geojson")) {
      // The GeoJSON case comes first in the table and has run by the time a missing tool leads to
      // the skip.
      if (!boundarytest::hasGdalTools()) GTEST_SKIP() << "ogr2ogr is not installed";
      // The source for the zip case leaves the line out, since a shapefile holds one type of
      // geometry. Nothing is passed over in reading it, and that is why NONE remains below where
      // the other formats give PARSE_INCOMPLETE.
      source = c.name.endsWith(".kml")
                   ? convertedSource(c.name, "KML", areas)
                   : convertedSource("f.shp.zip", "ESRI Shapefile",
                                     featureCollection({{squareText(0, 0.001, false), "A"},
                                                        {squareText(0.002, 0.001, false), "B"}}));
    }
    const LogCapture log(LogLevel::WARNING);
    const CreatedBoundaries created = createBoundaryFromFile(source, folder, true);
    EXPECT_TRUE(created.boundaries.empty());
    EXPECT_TRUE(created.result.testFlag(ShapeFileErrorCode::WRITE_FAILED));
    // Masks out WRITE_FAILED to compare the flags that are left with what reading the source
    // should give.
    EXPECT_EQ(created.result & ~ShapeFileErrorCodes(ShapeFileErrorCode::WRITE_FAILED),
              ShapeFileErrorCodes(c.name.endsWith(".zip") ? ShapeFileErrorCode::NONE
                                                          : ShapeFileErrorCode::PARSE_INCOMPLETE));
    // Two lines, one for each of the areas A and B.
    EXPECT_EQ(log.count(c.level, c.logged), 2u);
  }
}

// A data file cut short by a full disk reads back as no geometry: the boundary is left out with
// WRITE_FAILED, and no file of it stays.
TEST_F(BoundaryImportTest, anImportOnAFullDiskGivesWriteFailedAndLeavesNoFile) {
  QStringList points;
  // Runs to 20000 inclusive, and the remainder takes the last step back to angle 0: 20001
  // positions of which the last equals the first, so the ring is closed. At more than 20
  // characters each the text exceeds 400000 bytes, against 65536 on the small disk.
  for (int i = 0; i <= 20000; ++i) {
    const double angle = 2 * M_PI * (i % 20000) / 20000;
    points << QString("[%1,%2]")
                  .arg(kLng + 0.01 * std::cos(angle), 0, 'f', 7)
                  .arg(kLat + 0.01 * std::sin(angle), 0, 'f', 7);
  }
  const QByteArray big = featureCollection(
      {{QString("{\"type\":\"Polygon\",\"coordinates\":[[%1]]}").arg(points.join(',')), "Big"}});
  // The sources are made on the ordinary disk beforehand, so that it is the data file which runs
  // out of space.
  QStringList sources{writeSource("big.geojson", big)};
  if (boundarytest::hasGdalTools()) sources << convertedSource("big.kml", "KML", big);
  const auto result =
      velmora::sys::testing::runOnSmallDisk(64 * 1024, [&](const std::string& disk) {
        const QString folder = QString::fromStdString(disk) + "/";
        // Collects the outcome instead of returning at the first failure, so that both sources are
        // reported.
        bool ok = true;
        for (const QString& source : sources) {
          const CreatedBoundaries created = createBoundaryFromFile(source, folder, true);
          const QStringList left =
              QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
          if (!created.boundaries.empty() ||
              !created.result.testFlag(ShapeFileErrorCode::WRITE_FAILED) || !left.isEmpty()) {
            std::cerr << source.toStdString() << ": " << created.boundaries.size()
                      << " created, flags " << int(created.result) << ", left "
                      << left.join(' ').toStdString() << "\n";
            ok = false;
          }
        }
        return ok;
      });
  if (result == velmora::sys::testing::ChildResult::SKIPPED) GTEST_SKIP() << "no small disk here";
  EXPECT_EQ(result, velmora::sys::testing::ChildResult::PASSED);
}

// A drawn boundary lives in memory at first: it has an id and a file name ending in ".zip", but
// nothing is written until it is saved.
TEST_F(BoundaryImportTest, aDrawnGeometryBecomesABoundaryWithoutAFile) {
  const auto drawn = area(kLat, kLng, 0.001, VisualGeometryType::OBSTACLE);
  const LoadedBoundary created = createBoundary(drawn, "Pond");
  EXPECT_EQ(created.result, ShapeFileErrorCode::NONE);
  ASSERT_NE(created.boundary, nullptr);
  EXPECT_FALSE(created.boundary->id().isNull());
  EXPECT_EQ(created.boundary->displayName(), "Pond");
  EXPECT_EQ(created.boundary->fileName(), "bdr_" + created.boundary->idAsString() + ".zip");
  EXPECT_FALSE(created.boundary->dataItemAvailable());
  ASSERT_NE(created.boundary->geometry(), nullptr);
  EXPECT_EQ(created.boundary->geometry()->visualType(), VisualGeometryType::OBSTACLE);
  // The same geometry and name give a new id on every call, so drawn copies do not share a file
  // name.
  EXPECT_NE(createBoundary(drawn, "Pond").boundary->id(), created.boundary->id());
  EXPECT_TRUE(dataFiles().isEmpty());

  // A polygon without rings gives no item at all. That differs from loading a stored record, where
  // the caller gets an item even if its file is of no use.
  BoundaryItem::LatLngGeometry noRings;
  noRings.type = quarn::geometry::GeometryType::Polygon;
  const LoadedBoundary none = createBoundary(noRings, "Empty");
  EXPECT_EQ(none.boundary, nullptr);
  EXPECT_EQ(none.result, ShapeFileErrorCode::UNSUPPORTED_GEOMETRY);
}

// A shapefile lies on disk as five files. Replacing or deleting a boundary has to take the whole
// set along, and nothing that belongs to a neighbour.
TEST_F(BoundaryImportTest, aRewrittenShapefileBoundaryLeavesNoFileOrSideFileBehind) {
  if (!boundarytest::hasGdalTools()) GTEST_SKIP() << "ogr2ogr is not installed";
  const QString source = convertedSource("a.b.shp", "ESRI Shapefile",
                                         featureCollection({{squareText(0, 0.001, false), "A"}}));
  CreatedBoundaries created = createBoundaryFromFile(source, folders().dataFolder(), true);
  ASSERT_EQ(created.boundaries.size(), 1u);
  BoundaryItem& item = *created.boundaries.front();
  ASSERT_TRUE(item.saveBoundary());
  // This step drops the imported set. The listing below would show any side file of it that stayed
  // behind.
  ASSERT_EQ(saveBoundary(&item, store().get()), Result::SUCCESS);
  // The rewrite is a shapefile set of its own.
  const QString base = item.fileName().chopped(4);
  // Five files of the new set and no other, in the order of their names, as the listing is sorted.
  EXPECT_EQ(dataFiles(), QStringList({base + ".cpg", base + ".dbf", base + ".prj", base + ".shp",
                                      base + ".shx"}));

  // A shapefile set that lies beside its data file goes with it.
  const QString plain = "bdr_plain.shp";
  // The additional ".SHX" shows that side files are recognised in capitals too.
  for (const QString ending : {".shp", ".shx", ".dbf", ".prj", ".cpg", ".SHX"}) {
    ASSERT_TRUE(boundarytest::writeBytes(dataPath("bdr_plain" + ending), "x"));
  }
  // Begins with the same letters as the deleted set. It has to stay, so the base name must match
  // as a whole and not as a prefix.
  ASSERT_TRUE(boundarytest::writeBytes(dataPath("bdr_plainer.dbf"), "other"));
  EXPECT_TRUE(deleteBoundaryDataFile(item.dataFolder(), plain));
  EXPECT_TRUE(deleteBoundaryDataFile(item.dataFolder(), item.fileName()));
  EXPECT_EQ(dataFiles(), QStringList{"bdr_plainer.dbf"});
  // Deleting follows the same rule as loading: a name that contains a path is refused.
  EXPECT_FALSE(deleteBoundaryDataFile(item.dataFolder(), "../bdr_plainer.dbf"));
}

}  // namespace
}  // namespace boundary
