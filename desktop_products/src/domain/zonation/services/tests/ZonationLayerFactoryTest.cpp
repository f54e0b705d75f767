/*
 * Sends zone layers through the factory in both directions: made from geometry or measured zones,
 * saved as an archive in the data folder, and loaded again from a stored record. A load gives an
 * item together with a status, and the two are independent: a missing archive still gives an empty
 * layer, an unreadable one gives no item, and bad annotations give an error status beside intact
 * zones.
 */
#include "domain/zonation/services/ZonationLayerFactory.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <QFile>

#include "Common/utils/testing/LogCapture.h"
#include "domain/core/services/indexgenerator/testing/IndexLayersTest.h"
#include "domain/zonation/entities/ZonationLayerItem.h"
#include "domain/zonation/testing/ZoneGeometries.h"

namespace {

using application::LayerServiceErrorCode;
using quarn::log::LogLevel;
using namespace zonationTesting;

class ZonationLayerFactoryTest : public indexTesting::IndexLayersTest {
 protected:
  void SetUp() override {
    IndexLayersTest::SetUp();
    GDALAllRegister();
  }

  // Builds the stored description of a zone layer without touching the disk, so a test can name
  // files that are missing, damaged or out of bounds. The annotation name stays unset when it is
  // empty.
  std::unique_ptr<data::storage::Layer> record(const QString& fileName,
                                               const QString& annotations = {}) {
    auto layer = std::make_unique<data::storage::Layer>();
    layer->setId(QUuid::createUuid());
    layer->setName("Zones");
    layer->setType(application::LayerType::ZONATION);
    layer->setFileName(fileName);
    if (!annotations.isEmpty()) layer->setAnnotationFileName(annotations);
    return layer;
  }

  // A failed ASSERT leaves this helper but not the calling test. The file is closed, and so
  // flushed, when the helper returns.
  void writeFile(const QString& name, const QByteArray& content) {
    QFile file(data() + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  ZonationLayerFactory m_factory;
};

TEST_F(ZonationLayerFactoryTest, storedRecordsLoadWithTheirStatus) {
  {
    // The inner scope destroys the created layer before its archive is read back, so the cases
    // below depend on the file alone.
    const auto zones = m_factory.createLayer(edition::noEdition(), ringAndIsland(), m_manager, {},
                                             QUuid::createUuid(), "zon_stored.zip", "Zones");
    zones->setDataFolder(data());
    ASSERT_TRUE(zones->saveWithCurrentFileName());
  }
  writeFile("zon_corrupt.zip", "no archive");
  writeFile("ann_corrupt.geojson", "{ not json");
  struct Case {
    const char* name;
    QString fileName, annotations;
    LayerServiceErrorCode status;
    int zones;  // -1: no item
  };
  // A missing archive is no error and loads as zero zones. The path "../zon_stored.zip" names no
  // file the test wrote, yet it gives a parse error instead of the missing result, which shows
  // that leaving the folder is itself refused. Annotation errors keep both zones.
  const Case cases[] = {
      {"stored", "zon_stored.zip", {}, LayerServiceErrorCode::NONE, 2},
      {"missing", "zon_missing.zip", {}, LayerServiceErrorCode::NONE, 0},
      {"corrupt", "zon_corrupt.zip", {}, LayerServiceErrorCode::PARSE_SHAPE_FILE_ERROR, -1},
      {"outside the data folder",
       "../zon_stored.zip",
       {},
       LayerServiceErrorCode::PARSE_SHAPE_FILE_ERROR,
       -1},
      {"corrupt annotations", "zon_stored.zip", "ann_corrupt.geojson",
       LayerServiceErrorCode::PARSE_ANNOTATION_FILE_FAILED, 2},
      {"annotations outside", "zon_stored.zip", "../ann.geojson",
       LayerServiceErrorCode::PARSE_ANNOTATION_FILE_FAILED, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh capture for each case keeps the notice of the missing archive out of the later
    // counts.
    quarn::testing::LogCapture log;
    auto [item, status] = m_factory.loadLayer(edition::noEdition(), data(), m_manager,
                                              *record(c.fileName, c.annotations));
    EXPECT_EQ(status, c.status);
    if (c.zones < 0) {
      EXPECT_EQ(item, nullptr);
      continue;
    }
    auto* zones = qobject_cast<ZonationLayerItem*>(item.get());
    ASSERT_NE(zones, nullptr);
    EXPECT_EQ(zones->mapZones().size(), c.zones);
    EXPECT_EQ(zones->dataFolder(), data());
    EXPECT_EQ(zones->dataItemAvailable(), c.zones > 0);
    EXPECT_EQ(log.count(LogLevel::NOTICE, "unvailable."), c.zones == 0 ? 1u : 0u);
  }
}

TEST_F(ZonationLayerFactoryTest, storedZonesKeepTheirOrderColoursAndFigures) {
  ZoneData::LatLngGroup three = ringAndIsland();
  // Appended last, but its 0.5 lies between 0.2 and 0.8, so it is expected at index 1 after
  // loading: zones are ordered by value, not by insertion.
  three.geometries.push_back(zone(rectangle(300, 0, 400, 100), 0.5));
  const QUuid source = QUuid::createUuid();
  const auto created = m_factory.createLayer(edition::noEdition(), three, m_manager, source,
                                             QUuid::createUuid(), "zon_three.zip", "Z");
  EXPECT_EQ(created->sourceLayerId(), source);
  EXPECT_EQ(created->displayName(), "Z");
  // The rate has to be set before saving, or the loaded zone could not match it below.
  ASSERT_TRUE(created->setZoneRate(1, 0.002));
  created->setDataFolder(data());
  ASSERT_TRUE(created->saveWithCurrentFileName());

  auto [item, status] =
      m_factory.loadLayer(edition::noEdition(), data(), m_manager, *record("zon_three.zip"));
  auto* loaded = qobject_cast<ZonationLayerItem*>(item.get());
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(loaded->mapZones().size(), 3);
  const char* colors[] = {"#ff0000", "#ff6600", "#ffbb00"};
  const double values[] = {0.2, 0.5, 0.8};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(loaded->mapZones()[i]->color().name().toStdString(), colors[i]);
    EXPECT_DOUBLE_EQ(loaded->mapZones()[i]->avgValue(), values[i]);
    EXPECT_NEAR(loaded->mapZones()[i]->area(), created->mapZones()[i]->area(), 1e-6);
    EXPECT_NEAR(loaded->mapZones()[i]->rate(), created->mapZones()[i]->rate(), 1e-12);
  }
  EXPECT_NEAR(loaded->totalAmount(), created->totalAmount(), 1e-6);
}

// The backend hands over the zones it measured for the rendering: the layer is the one the
// geometry makes.
TEST_F(ZonationLayerFactoryTest, measuredZonesMakeTheLayerTheirGeometryMakes) {
  ZoneData::LatLngGroup three = ringAndIsland();
  three.geometries.push_back(zone(rectangle(300, 0, 400, 100), 0.5));
  const auto fromGeometry = m_factory.createLayer(edition::noEdition(), three, m_manager, {},
                                                  QUuid::createUuid(), "zon_a.zip", "A");
  const auto measured =
      m_factory.createLayer(edition::noEdition(), ZoneData::zoneDataFromGeometry(three), m_manager,
                            {}, QUuid::createUuid(), "zon_b.zip", "B");
  // Exact comparison is meant, even for the floating-point figures: no file lies between the two
  // layers, so both ways must arrive at identical numbers.
  EXPECT_EQ(measured->boundingBox(), fromGeometry->boundingBox());
  EXPECT_EQ(measured->totalArea(), fromGeometry->totalArea());
  ASSERT_EQ(measured->mapZones().size(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(measured->mapZones()[i]->color(), fromGeometry->mapZones()[i]->color());
    EXPECT_EQ(measured->mapZones()[i]->avgValue(), fromGeometry->mapZones()[i]->avgValue());
    EXPECT_EQ(measured->mapZones()[i]->area(), fromGeometry->mapZones()[i]->area());
  }
}

TEST_F(ZonationLayerFactoryTest, theLayerServiceLoadsZoneRecordsThroughTheFactory) {
  LayerService layers;
  ZonationLayerFactory::registerWith(layers);
  // The archive does not exist, so the expected result is the empty layer with status NONE. The
  // cast shows that the service reached the zone factory through the registration.
  auto [item, status] =
      layers.loadLayer(edition::noEdition(), data(), *record("zon_none.zip"), m_manager);
  EXPECT_EQ(status, LayerServiceErrorCode::NONE);
  EXPECT_NE(qobject_cast<ZonationLayerItem*>(item.get()), nullptr);
}

}  // namespace
