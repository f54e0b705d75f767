// The annotation file of a layer as GeoJSON: the model's geometry group with
// the geometry attributes, written by the vector-file service and read back
// by GDAL's ogrinfo, an independent reader.

#include <gtest/gtest.h>

#include <QColor>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "Common/utils/testing/RunProgram.h"
#include "Velmora/ioimage/gdal/Gdal.h"
#include "Velmora/sys/testing/TemporaryFolder.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/tests/AnnotationFixtures.h"
#include "domain/core/services/VectorFiles.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "testing/QtPrinters.h"

namespace {

using application::GeometryType;

// The tests run on the shared folders fixture, while GDAL is set up once for the whole suite
// instead of once per test.
class AnnotationGeoJsonTest : public application::testing::CoreFoldersTest {
 protected:
  static void SetUpTestSuite() { velmora::gdal::init(); }
  static void TearDownTestSuite() { velmora::gdal::finalize(); }
};

// An annotation as the loader makes it: from a file geometry with a name
// and a colour.
std::unique_ptr<AnnotationItem> loaded(const char* name, GeometryType type, const char* color) {
  // Name and colour travel as plain text attributes, so create() has to parse them just as it
  // would for a loaded file.
  annotationtest::LatLngGeometry geometry = annotationtest::shapeOf(type);
  geometry.setAttribute("name", std::string(name));
  geometry.setAttribute("color", std::string(color));
  // There is no layer and no parent here, so the returned pointer is the sole owner. A failed
  // creation shows up as an empty pointer, which the test checks before using the items.
  return std::unique_ptr<AnnotationItem>(
      AnnotationItem::create(geometry, nullptr, edition::noEdition(), nullptr));
}

// Twice the signed area of a ring in (longitude, latitude): positive for a
// counter-clockwise ring.
double signedArea(const QString& ring) {
  // Shoelace sum over neighbouring points. The ring must repeat its first point at the end, since
  // the loop does not wrap around. For "0 0,1 0,1 1,0 1,0 0" the terms are 0, 1, 1 and 0, giving 2
  // for a unit square; the reversed ring gives -2.
  std::vector<std::pair<double, double>> points;
  for (const QString& point : ring.split(',', Qt::SkipEmptyParts)) {
    const QStringList xy = point.trimmed().split(' ');
    points.push_back({xy[0].toDouble(), xy[1].toDouble()});
  }
  double area = 0;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    area += points[i].first * points[i + 1].second - points[i + 1].first * points[i].second;
  }
  return area;
}

// The rings of each polygon of ogrinfo's POLYGON ((...),(...)) or
// MULTIPOLYGON (((...),(...)),((...))) text, each ring as "x y,x y,...".
std::vector<QStringList> polygonsOf(const QString& wkt) {
  // The text is walked by bracket depth. Coordinates of a POLYGON sit two brackets deep and those
  // of a MULTIPOLYGON three, and one level above the ring a new polygon starts. For "POLYGON
  // ((a),(b))" the first bracket adds a polygon, and the next two each collect a ring. Commas
  // between rings lie at a shallower depth and are dropped.
  const int ringDepth = wkt.startsWith("MULTIPOLYGON") ? 3 : 2;
  std::vector<QStringList> polygons;
  int depth = 0;
  QString ring;
  for (const QChar ch : wkt) {
    if (ch == '(') {
      ++depth;
      if (depth == ringDepth - 1) polygons.emplace_back();
      if (depth == ringDepth) ring.clear();
    } else if (ch == ')') {
      if (depth == ringDepth) polygons.back() << ring;
      --depth;
    } else if (depth == ringDepth) {
      ring += ch;
    }
  }
  return polygons;
}

TEST_F(AnnotationGeoJsonTest, theFileCarriesTheAttributesAndRfc7946Rings) {
  velmora::sys::testing::TemporaryFolder folder;
  AnnotationModel model(nullptr);
  std::vector<std::unique_ptr<AnnotationItem>> items;
  // The colour goes in with capital letters and is expected back as "#ff0000", so the test also
  // covers the normalised spelling.
  items.push_back(loaded("Spot", GeometryType::POINT, "#FF0000"));
  items.push_back(loaded("Track", GeometryType::LINE, "#ffe600"));
  items.push_back(loaded("Holed field", GeometryType::POLYGON, "#7c4dff"));
  items.push_back(loaded("Two plots", GeometryType::MULTIPOLYGON, "#40c4ff"));
  // Null items have to stop the test here, before the list is moved into the model and its text is
  // compared by position.
  for (const auto& item : items) ASSERT_NE(item, nullptr);
  model.addAnnotations(std::move(items));

  const QString path = QString::fromStdString(folder.path()) + "/ann.geojson";
  ASSERT_EQ(fileService::writeGeoJson(path, model.toGeometryGroup(true), {}),
            application::Result::SUCCESS);
  const auto info = quarn::testing::runProgram({"ogrinfo", "-ro", "-al", path.toStdString()}, true);
  ASSERT_TRUE(info.succeeded());
  const QString text = QString::fromStdString(info.output);

  // One block per feature, in row order.
  QStringList features = text.split(QRegularExpression("OGRFeature\\([^)]*\\):\\d+\\n"));
  // What precedes the first feature heading is the description of the layer, not a feature.
  features.removeFirst();
  ASSERT_EQ(features.size(), 4);
  struct Case {
    const char* name;
    const char* color;
    const char* shape;
    bool geometryAttributes;
  };
  const Case cases[] = {{"Spot", "#ff0000", "POINT", false},
                        {"Track", "#ffe600", "LINESTRING", false},
                        {"Holed field", "#7c4dff", "POLYGON", true},
                        {"Two plots", "#40c4ff", "MULTIPOLYGON", true}};
  for (int i = 0; i < 4; ++i) {
    const Case& c = cases[i];
    const QString& feature = features[i];
    SCOPED_TRACE(feature.toStdString());
    EXPECT_TRUE(feature.contains(QString("name (String) = %1\n").arg(c.name)));
    EXPECT_TRUE(feature.contains(QString("color (String) = %1\n").arg(c.color)));
    // The geometry is the last line of a feature block. Trimming comes first because the block
    // ends in line breaks, which would otherwise make the last section empty.
    const QString shapeLine = feature.trimmed().section('\n', -1).trimmed();
    EXPECT_TRUE(shapeLine.startsWith(QString(c.shape) + " ")) << shapeLine.toStdString();
    if (!c.geometryAttributes) continue;
    EXPECT_TRUE(feature.contains("visualType (String) = ANNOTATION\n"));
    // The type in brackets is left open; what counts is that the attribute is there with a value
    // that is not blank.
    EXPECT_TRUE(QRegularExpression("highestPoint \\([^)]*\\) = \\S").match(feature).hasMatch());
    EXPECT_TRUE(QRegularExpression("lowestPoint \\([^)]*\\) = \\S").match(feature).hasMatch());

    // RFC 7946: outer rings counter-clockwise, holes clockwise.
    const std::vector<QStringList> polygons = polygonsOf(shapeLine);
    // This must be fatal, because polygons[0] is read after the loop.
    ASSERT_EQ(int(polygons.size()), c.shape == QString("POLYGON") ? 1 : 2);
    for (const QStringList& polygon : polygons) {
      ASSERT_FALSE(polygon.isEmpty());
      EXPECT_GT(signedArea(polygon[0]), 0) << "outer " << polygon[0].toStdString();
      // Ring 0 is the outer ring, so holes start at index 1 and must have a negative area.
      for (int hole = 1; hole < polygon.size(); ++hole) {
        EXPECT_LT(signedArea(polygon[hole]), 0) << "hole " << polygon[hole].toStdString();
      }
    }
    // The holed field has its outer ring and one hole; the first of the two plots has no hole.
    EXPECT_EQ(polygons[0].size(), c.shape == QString("POLYGON") ? 2 : 1);
  }
}

}  // namespace
