#pragma once

// Boundaries for the boundary tests: square areas near Zurich (UTM zone 32N)
// with a visual type, their data files in a Data folder, and GDAL's own
// command-line tools as independent readers.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include "Common/coordinates/LatLng.h"
#include "Common/geometry/Geometry.h"
#include "Common/geometry/GeometryGroup.h"
#include "Velmora/ioimage/gdal/Gdal.h"
#include "application/desktop_common/VisualGeometryType.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/helpers/GeometryAttributes.h"
#include "domain/core/models/BoundaryItem.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/models/tests/GeometryFixtures.h"
#include "domain/core/tests/CoreTestSupport.h"

namespace boundarytest {

using LatLngGeometry = quarn::geometry::Geometry<quarn::coordinates::LatLng>;
using LatLngGroup = quarn::geometry::GeometryGroup<quarn::coordinates::LatLng>;

// A square of `sizeDeg` whose south-west corner is (lat, lng), of visual
// type `type` (no attribute for UNSET).
inline LatLngGeometry area(double lat, double lng, double sizeDeg,
                           geometry::VisualGeometryType type) {
  LatLngGeometry geometry = geometrytest::quarnGeometry(
      quarn::geometry::GeometryType::Polygon, {geometrytest::squarePolygon(lat, lng, sizeDeg)});
  if (type != geometry::VisualGeometryType::UNSET) geometry::addVisualTypeAttribute(geometry, type);
  return geometry;
}

inline LatLngGroup groupOf(std::vector<LatLngGeometry> geometries) {
  LatLngGroup group;
  group.geometries = std::move(geometries);
  return group;
}

// GDAL's drivers for the suite, and the Data folder of the test's own folders.
class DataFolderTest : public application::testing::CoreFoldersTest {
 protected:
  static void SetUpTestSuite() { velmora::gdal::init(); }
  static void TearDownTestSuite() { velmora::gdal::finalize(); }
  void SetUp() override {
    CoreFoldersTest::SetUp();
    ASSERT_TRUE(QDir().mkpath(folders().dataFolder()));
  }
  QString dataPath(const QString& name) const { return folders().dataFolder() + name; }
};

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A boundary named `name` with a square geometry, its data file being
// `fileName` in `dataFolder` (an empty file is written there when
// `withDataFile`; the models only ask whether it exists).
inline std::unique_ptr<BoundaryItem> boundary(const QString& name, const QString& fileName,
                                              const LatLngGeometry& geometry, bool withDataFile,
                                              const QString& dataFolder) {
  data::storage::Boundary record(QUuid::createUuid(), name, fileName);
  auto item = std::make_unique<BoundaryItem>(record, nullptr);
  item->setDataFolder(dataFolder);
  item->setGeometry(GeometryItem::create(geometry, nullptr));
  if (withDataFile) {
    QDir().mkpath(dataFolder);
    writeBytes(dataFolder + fileName, QByteArray());
  }
  return item;
}

inline bool hasGdalTools() {
  return !QStandardPaths::findExecutable("ogrinfo").isEmpty() &&
         !QStandardPaths::findExecutable("ogr2ogr").isEmpty();
}

// Standard output of a GDAL tool; none when it failed.
inline std::optional<QString> runTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    return std::nullopt;
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// ogrinfo's summary of every layer and feature of a vector file (empty when
// it failed); zipped shapefile sets are read through GDAL's zip prefix.
inline QString ogrinfo(const QString& path) {
  const QString source = path.endsWith(".zip", Qt::CaseInsensitive) ? "/vsizip/" + path : path;
  return runTool("ogrinfo", {"-ro", "-al", source}).value_or(QString());
}

}  // namespace boundarytest
