#include "domain/core/services/project/BoundaryService.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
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
using boundarytest::dataPath;
using boundarytest::groupOf;
using geometry::VisualGeometryType;
using json_storage::JsonStorage;
using quarn::log::LogLevel;
using quarn::testing::LogCapture;

constexpr double kLat = geometrytest::kLat;
constexpr double kLng = geometrytest::kLng;

class BoundaryServiceTest : public boundarytest::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    openStore();
  }
  void TearDown() override {
    core::DataStorageManager::releaseStorage();
    DataFolderTest::TearDown();
  }

  // The JSON store on its folder, installed; the records it had are read
  // from disk again.
  void openStore() {
    auto* store = new JsonStorage(JsonStorage::ENCODED_JSON);
    ASSERT_TRUE(store->openStorage(m_storeFolder.path()));
    core::DataStorageManager::setupStorage(store);
  }
  static std::shared_ptr<interfaces::storage::DataStorageInterface> store() {
    return core::DataStorageManager::storage();
  }

  // A stored boundary record whose data file holds `group`, written in the
  // format of `extension`.
  static std::unique_ptr<data::storage::Boundary> storedBoundary(
      const QString& extension, const boundarytest::LatLngGroup& group) {
    const QUuid id = QUuid::createUuid();
    auto record = std::make_unique<data::storage::Boundary>(
        id, "Field", fileService::buildFileName(application::LayerType::BORDER, id, extension));
    const QString path = dataPath(record->getFileName());
    const QString lower = extension.toLower();
    const application::ResultWrapper written =
        lower == "kml" ? fileService::writeKML(path, group)
        : lower == "geojson"
            ? fileService::writeGeoJson(path, group, {})
            : fileService::writeShapefile(path, group, fileService::WriteMode::DEFAULT, {});
    EXPECT_EQ(written, Result::SUCCESS);
    EXPECT_TRUE(store()->saveBoundary(*record));
    return record;
  }

  QTemporaryDir m_storeFolder;
};

TEST_F(BoundaryServiceTest, savingWritesTheSameFormatUnderANewNameAndDropsTheOldFileOnceStored) {
  if (!boundarytest::hasGdalTools()) GTEST_SKIP() << "ogrinfo is not installed";
  for (const QString extension : {"KML", "geojson", "zip"}) {
    SCOPED_TRACE(extension.toStdString());
    const auto record =
        storedBoundary(extension, groupOf({area(kLat, kLng, 0.001, VisualGeometryType::OBSTACLE)}));
    LoadedBoundary loaded = loadBoundary(application::paths::dataFolder(), *record);
    ASSERT_EQ(loaded.result, ShapeFileErrorCode::NONE);
    BoundaryItem& item = *loaded.value;
    const QString oldName = item.fileName();

    ASSERT_TRUE(item.saveBoundary());
    const QString newName = item.fileName();
    const QRegularExpression pattern("^bdr_([0-9a-f-]{36})\\." + extension + "$");
    const QRegularExpressionMatch match = pattern.match(newName);
    ASSERT_TRUE(match.hasMatch()) << newName.toStdString();
    EXPECT_NE(match.captured(1), item.idAsString());
    EXPECT_NE(newName, oldName);
    EXPECT_EQ(item.id(), record->getId());
    // Until the record names the new file, the old one stays.
    EXPECT_TRUE(QFileInfo::exists(dataPath(oldName)));

    EXPECT_EQ(saveBoundary(&item), Result::SUCCESS);
    EXPECT_FALSE(QFileInfo::exists(dataPath(oldName)));
    EXPECT_EQ(store()->loadBoundary(item.id())->getFileName(), newName);

    const QString info = boundarytest::ogrinfo(dataPath(newName));
    EXPECT_EQ(info.count("Feature Count: 1"), 1) << info.toStdString();
    EXPECT_EQ(info.count(QRegularExpression("\\n  POLYGON \\(\\(")), 1) << info.toStdString();
    EXPECT_TRUE(info.contains("visualType (String) = OBSTACLE")) << info.toStdString();
  }
}

TEST_F(BoundaryServiceTest, aStoredRecordNeverNamesADeletedFile) {
  const auto record =
      storedBoundary("geojson", groupOf({area(kLat, kLng, 0.001, VisualGeometryType::BOUNDARY)}));
  LoadedBoundary loaded = loadBoundary(application::paths::dataFolder(), *record);
  ASSERT_EQ(loaded.result, ShapeFileErrorCode::NONE);
  BoundaryItem& item = *loaded.value;
  const QString oldName = item.fileName();

  // The store refuses the record naming the new file (closed, its records
  // written), as a crash before the store would.
  ASSERT_TRUE(store()->closeStorage());
  ASSERT_TRUE(item.saveBoundary());
  EXPECT_EQ(saveBoundary(&item), Result::FAILED);
  EXPECT_TRUE(QFileInfo::exists(dataPath(oldName)));
  EXPECT_TRUE(QFileInfo::exists(dataPath(item.fileName())));

  openStore();
  const auto stored = store()->loadBoundary(item.id());
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->getFileName(), oldName);
  EXPECT_EQ(loadBoundary(application::paths::dataFolder(), *stored).result,
            ShapeFileErrorCode::NONE);

  // The next store that takes the record also drops the replaced file.
  EXPECT_EQ(saveBoundary(&item), Result::SUCCESS);
  EXPECT_FALSE(QFileInfo::exists(dataPath(oldName)));
  EXPECT_EQ(QDir(application::paths::dataFolder()).entryList(QDir::Files),
            QStringList{item.fileName()});
  EXPECT_TRUE(item.replacedFileNames().isEmpty());
}

TEST_F(BoundaryServiceTest, aFailedWriteKeepsTheOldFileAndLeavesNoNewOne) {
  // Far more than the small disk holds in every format.
  QList<QGeoCoordinate> ring;
  for (int i = 0; i < 20000; ++i) {
    const double angle = 2 * M_PI * i / 20000;
    ring.append({kLat + 0.01 * std::cos(angle), kLng - 0.01 * std::sin(angle)});
  }
  const auto big =
      geometrytest::quarnGeometry(quarn::geometry::GeometryType::Polygon, {QGeoPolygon(ring)});
  const auto result =
      velmora::sys::testing::runOnSmallDisk(64 * 1024, [&](const std::string& disk) {
        const QString folder = QString::fromStdString(disk) + "/";
        for (const QString extension : {"kml", "json", "zip"}) {
          QDir(folder).removeRecursively();
          QDir().mkpath(folder);
          const QString oldName = "bdr_old." + extension;
          boundarytest::writeBytes(folder + oldName, "old");
          data::storage::Boundary record(QUuid::createUuid(), "Big", oldName);
          BoundaryItem item(record, nullptr);
          item.setGeometry(GeometryItem::create(big, nullptr));
          const LogCapture log(LogLevel::ERROR);
          const bool saved = item.saveBoundary(folder);
          const QStringList left =
              QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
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
  const auto boundaryArea = area(kLat, kLng, 0.001, VisualGeometryType::UNSET);
  auto holed = geometrytest::quarnGeometry(quarn::geometry::GeometryType::Polygon,
                                           {geometrytest::squarePolygon(kLat, kLng, 0.002, 0.001)});
  boundarytest::LatLngGroup pointAndLine;
  pointAndLine.addPoint({kLat, kLng});
  pointAndLine.addLine({{kLat, kLng}, {kLat + 0.001, kLng}});
  boundarytest::LatLngGroup lineAndObstacle = pointAndLine;
  lineAndObstacle.geometries.push_back(area(kLat, kLng, 0.002, VisualGeometryType::OBSTACLE));

  struct Case {
    const char* what;
    boundarytest::LatLngGroup group;
    ShapeFileErrorCode status;
    VisualGeometryType visualType;  // UNSET: no geometry
    double areaDeg;                 // side of the square loaded
  };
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
    const LoadedBoundary loaded = loadBoundary(application::paths::dataFolder(), *record);
    EXPECT_EQ(loaded.result, c.status);
    ASSERT_NE(loaded.value, nullptr);
    EXPECT_EQ(loaded.value->id(), record->getId());
    EXPECT_EQ(loaded.value->displayName(), "Field");
    EXPECT_EQ(loaded.value->fileName(), record->getFileName());
    EXPECT_EQ(loaded.value->parent(), nullptr);
    GeometryItem* geometry = loaded.value->geometry();
    if (c.visualType == VisualGeometryType::UNSET) {
      EXPECT_EQ(geometry, nullptr);
      continue;
    }
    ASSERT_NE(geometry, nullptr);
    EXPECT_EQ(geometry->visualType(), c.visualType);
    if (c.areaDeg > 0) {
      const double expected =
          GeometryItem::calculateArea(geometrytest::square(kLat, kLng, c.areaDeg));
      EXPECT_NEAR(loaded.value->area(), expected, expected * 1e-6);
    } else {
      EXPECT_TRUE(geometry->hasHoles());
    }
  }
}

TEST_F(BoundaryServiceTest, aMissingOrUnreadableFileGivesAnItemWithoutGeometry) {
  struct Case {
    const char* what;
    QString fileName;
    QByteArray content;  // null: no file
    const char* logged;
  };
  const Case cases[] = {
      {"missing", "bdr_missing.zip", QByteArray(), " unvailable."},
      {"text as GeoJSON", "bdr_text.geojson", "not vector data", ""},
      {"noise as zip", "bdr_noise.zip", QByteArray(300, '\x9c'), ""},
      {"half a KML", "bdr_half.kml", "<?xml version=\"1.0\"?><kml><Document><Placemark>", ""},
      {"empty", "bdr_empty.json", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.content.isNull()) ASSERT_TRUE(boundarytest::writeBytes(dataPath(c.fileName), c.content));
    const data::storage::Boundary record(QUuid::createUuid(), "Broken", c.fileName);
    const LogCapture log(LogLevel::WARNING);
    const LoadedBoundary loaded = loadBoundary(application::paths::dataFolder(), record);
    EXPECT_EQ(loaded.result, ShapeFileErrorCode::PARSE_FAILED);
    ASSERT_NE(loaded.value, nullptr);
    EXPECT_EQ(loaded.value->geometry(), nullptr);
    EXPECT_EQ(loaded.value->fileName(), c.fileName);
    EXPECT_GE(log.count(LogLevel::ERROR, c.logged), 1u);
    if (!c.content.isNull()) EXPECT_EQ(boundarytest::readBytes(dataPath(c.fileName)), c.content);
  }
}

TEST_F(BoundaryServiceTest, aRecordNamingAPathIsRefusedAndTouchesNothingOutsideTheDataFolder) {
  const QString sentinel = application::paths::storageFolder() + "sentinel";
  ASSERT_TRUE(boundarytest::writeBytes(sentinel, "keep me"));
  for (const QString name : {QString("../sentinel"), sentinel, QString()}) {
    SCOPED_TRACE(name.toStdString());
    const data::storage::Boundary record(QUuid::createUuid(), "Outside", name);
    const LogCapture log(LogLevel::INFO);
    LoadedBoundary loaded = loadBoundary(application::paths::dataFolder(), record);
    EXPECT_EQ(loaded.result, ShapeFileErrorCode::PARSE_FAILED);
    ASSERT_NE(loaded.value, nullptr);
    EXPECT_EQ(loaded.value->geometry(), nullptr);
    EXPECT_EQ(log.count(LogLevel::ERROR, "Refused data file name"), 1u);

    EXPECT_FALSE(loaded.value->saveBoundary());
    EXPECT_EQ(saveBoundary(loaded.value.get()), Result::CANCELLED);
    EXPECT_EQ(store()->loadBoundary(record.getId()), nullptr);
    EXPECT_EQ(boundarytest::readBytes(sentinel), "keep me");
  }
  QFile::remove(sentinel);
}

TEST_F(BoundaryServiceTest, storingARecordFailsOrSkipsWithoutChangingFiles) {
  const LogCapture log(LogLevel::INFO);
  EXPECT_EQ(saveBoundary(nullptr), Result::FAILED);
  EXPECT_EQ(log.count(LogLevel::ERROR, "Can't save an invalid boundary!"), 1u);

  auto withoutFile = boundarytest::boundary(
      "Drawn", "bdr_drawn.zip", area(kLat, kLng, 0.001, VisualGeometryType::BOUNDARY), false);
  EXPECT_EQ(saveBoundary(withoutFile.get()), Result::CANCELLED);
  EXPECT_EQ(log.count(LogLevel::INFO, "Skipping save of boundary with no data item: bdr_drawn.zip"),
            1u);
  EXPECT_EQ(store()->loadBoundary(withoutFile->id()), nullptr);

  // Its first save writes the file; storing it keeps every field.
  ASSERT_TRUE(withoutFile->saveBoundary());
  EXPECT_EQ(saveBoundary(withoutFile.get()), Result::SUCCESS);
  const auto stored = store()->loadBoundary(withoutFile->id());
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->getName(), "Drawn");
  EXPECT_EQ(stored->getFileName(), withoutFile->fileName());
  EXPECT_EQ(stored->metaData().modificationDate(), withoutFile->metaData().modificationDate());
  EXPECT_EQ(stored->metaData().creationDate(), withoutFile->metaData().creationDate());

  core::DataStorageManager::releaseStorage();
  EXPECT_EQ(saveBoundary(withoutFile.get()), Result::FAILED);
  EXPECT_TRUE(QFileInfo::exists(dataPath(withoutFile->fileName())));
}

}  // namespace
}  // namespace boundary
