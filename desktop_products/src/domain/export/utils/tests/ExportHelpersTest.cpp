/*
 * Checks the export options and the helpers that pick and order layers for an export. The
 * ExportOptions tests pin the meaning, names and numbers of the enumerations, including values
 * outside them. The ExportLayers fixture creates layers over empty files in the test's Data
 * folder, puts them in a check list with check(), and compares what the helpers extract, by
 * pointer or by display name. The fixture owns the layers, while the model's rows only point to
 * them.
 */
#include "domain/export/utils/ExportHelpers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaEnum>
#include <QVariant>

#include <memory>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/models/BoundaryItem.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/tests/CoreTestSupport.h"

namespace {

using application::ImageLayerType;
using application::LayerType;
using application::exports::ImageScale;
using quarn::log::LogLevel;
using quarn::testing::LogCapture;

// The factor is a divisor for each side: at SCALE_25 a side of 1000 pixels becomes 250. A value
// outside the enumeration gives 1.0, the full size.
TEST(ExportOptions, scaleFactorsDivideTheSides) {
  struct Case {
    ImageScale scale;
    double divisor;
  };
  const Case cases[] = {{ImageScale::SCALE_25, 4.0},
                        {ImageScale::SCALE_50, 2.0},
                        {ImageScale::SCALE_100, 1.0},
                        // Not an enumerator (a stored setting): no read past the table.
                        {static_cast<ImageScale>(7), 1.0},
                        {static_cast<ImageScale>(-1), 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.scale));
    EXPECT_EQ(application::exports::scaleFactor(c.scale), c.divisor);
  }
}

TEST(ExportOptions, pageSizesAndImageExtensions) {
  using application::exports::PaperSize;
  EXPECT_EQ(application::exports::toQPageSize(PaperSize::A4).id(), QPageSize::A4);
  EXPECT_EQ(application::exports::toQPageSize(PaperSize::Letter).id(), QPageSize::Letter);
  // 1 is the gap between A4 (0) and Letter (2). Any such unknown value is expected to fall back to
  // Letter, and an unknown image format to JPG.
  EXPECT_EQ(application::exports::toQPageSize(static_cast<PaperSize>(1)).id(), QPageSize::Letter);

  using application::exports::ImageFormat;
  using Extension = FileExtensionHelper::Extension;
  EXPECT_EQ(application::exports::toFileExtension(ImageFormat::PNG), Extension::PNG);
  EXPECT_EQ(application::exports::toFileExtension(ImageFormat::JPEG), Extension::JPG);
  EXPECT_EQ(application::exports::toFileExtension(static_cast<ImageFormat>(5)), Extension::JPG);
}

// QML and queued signals know the options by these names and values.
TEST(ExportOptions, enumerationsAreScopedMetaEnumsOfTheNamespace) {
  const QMetaObject& meta = application::exports::staticMetaObject;
  // With this class info set to "false", QML reaches a value only through its enumeration's name,
  // as in ImageScale.SCALE_50, so equal keys in two enumerations cannot clash.
  const int info = meta.indexOfClassInfo("RegisterEnumClassesUnscoped");
  ASSERT_GE(info, 0);
  EXPECT_STREQ(meta.classInfo(info).value(), "false");

  struct Case {
    const char* enumeration;
    const char* keys;  // key=value, in order
  };
  // Both names and numbers are pinned, so renumbering or reordering an enumerator fails here.
  // PaperSize has no value 1.
  const Case cases[] = {
      {"GeometryFormat", "SHAPEFILE=0 GEOJSON=1 KML=2"},
      {"AttributesFormat", "REGULAR=0 MJDCOMPATIBLE=1"},
      {"ImageFormat", "JPEG=0 PNG=1"},
      {"ImageScale", "SCALE_25=0 SCALE_50=1 SCALE_100=2"},
      {"LayerExportType", "RGB=0 DATA=1 BOTH=2"},
      {"SnapshotExportType", "CURRENT_VIEW=0 FULL_MAP=1"},
      {"OverviewsType", "NONE=0 EMBEDDED=1"},
      {"PaperSize", "A4=0 Letter=2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enumeration);
    const int index = meta.indexOfEnumerator(c.enumeration);
    // Stops the test on -1, as there would be no enumeration to read keys from.
    ASSERT_GE(index, 0);
    const QMetaEnum enumeration = meta.enumerator(index);
    EXPECT_TRUE(enumeration.isScoped());
    QStringList keys;
    for (int k = 0; k < enumeration.keyCount(); ++k) {
      keys << QStringLiteral("%1=%2").arg(enumeration.key(k)).arg(enumeration.value(k));
    }
    EXPECT_EQ(keys.join(' ').toStdString(), c.keys);
  }
  // The variant can give the key as text only because the enumeration is registered with the
  // meta-object system.
  EXPECT_EQ(QVariant::fromValue(ImageScale::SCALE_50).toString(), QStringLiteral("SCALE_50"));
}

// Layers over files of the test's Data folder, in a check list.
class ExportLayers : public application::testing::CoreFoldersTest {
 protected:
  void SetUp() override {
    CoreFoldersTest::SetUp();
    ASSERT_TRUE(QDir().mkpath(folders().dataFolder()));
  }
  // The model is emptied first because its rows hold plain pointers to the layers. The posted
  // deferred deletions are then carried out by hand, as no event loop runs.
  void TearDown() override {
    m_model.clear();
    m_layers.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CoreFoldersTest::TearDown();
  }

  // An image layer whose data file exists unless `withData` is false.
  ImageLayerItem* image(const QString& name, ImageLayerType type, bool withData = true) {
    data::storage::Layer record;
    record.setId(QUuid::createUuid());
    record.setName(name);
    record.setType(LayerType::IMAGE);
    // The number of layers so far makes the file name unique: img_0.tif, then img_1.tif. It is
    // read before keep() adds this layer.
    record.setFileName(QStringLiteral("img_%1.tif").arg(m_layers.size()));
    auto* layer = new ImageLayerItem(record, type, nullptr, capabilities(), nullptr);
    keep(layer, withData);
    return layer;
  }
  // A layer of a kind other than image, whose data file always exists.
  AbstractLayerItem* other(const QString& name, LayerType type) {
    auto* layer = new AbstractLayerItem(
        name, QUuid::createUuid(), type, application::LayerCreationType::UNKNOWN,
        QStringLiteral("layer_%1.zip").arg(m_layers.size()), data::storage::MetaData(), nullptr);
    keep(layer, true);
    return layer;
  }
  // Takes ownership of the layer and creates its data file, empty, since the helpers are tested on
  // whether it exists and not on what it holds. It is a void function of its own because
  // ASSERT_TRUE returns without a value; a failure here is recorded but does not stop the caller.
  void keep(AbstractLayerItem* layer, bool withData) {
    layer->setDataFolder(folders().dataFolder());
    m_layers.emplace_back(layer);
    if (withData) {
      QFile file(folders().dataFolder() + layer->fileName());
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
  }
  // Replaces the model's rows with these, in this order. The pointer is stored as a QObject*, the
  // type the extraction tests also pass, and a null object gives a row with an empty text.
  void check(const std::vector<std::pair<QObject*, bool>>& rows) {
    QVector<CheckableItem> items;
    for (const auto& [object, checked] : rows) {
      items.append(CheckableItem(object ? object->objectName() : QString(), checked,
                                 QVariant::fromValue(object), true));
    }
    m_model.setItems(items);
  }
  static QStringList names(const QVector<AbstractLayerItem*>& layers) {
    QStringList result;
    for (const AbstractLayerItem* layer : layers) result << layer->displayName();
    return result;
  }

  std::vector<std::unique_ptr<AbstractLayerItem>> m_layers;
  CheckableItemModel m_model;
};

TEST_F(ExportLayers, leavesOutRowsWithoutALayerOrWithoutData) {
  AbstractLayerItem* first = image("First", ImageLayerType::ORTHOMOSAIC);
  AbstractLayerItem* missing = image("Missing", ImageLayerType::DSM, false);
  QObject notALayer;
  AbstractLayerItem* last = other("Zones", LayerType::ZONATION);

  // Capturing must start before the call whose messages are counted.
  LogCapture log(LogLevel::ERROR);
  // Six rows, of which two survive in their order. The layer without a file gives the "no data"
  // message; the plain object, the null pointer and the text give the other message, three times
  // in all.
  const QVector<QVariant> items = {
      QVariant::fromValue<QObject*>(first), QVariant::fromValue<QObject*>(missing),
      QVariant::fromValue(&notALayer),      QVariant::fromValue<QObject*>(nullptr),
      QVariant(QStringLiteral("text")),     QVariant::fromValue<QObject*>(last)};
  EXPECT_EQ(exportHelpers::extractValidLayers(items), (QVector<AbstractLayerItem*>{first, last}));
  EXPECT_EQ(log.count(LogLevel::ERROR, "Export: Layer has no data. Cannot export."), 1U);
  EXPECT_EQ(log.count(LogLevel::ERROR,
                      "Export: Cannot extract ImageLayerItem while extracting layers to export."),
            3U);
  EXPECT_TRUE(exportHelpers::extractValidLayers({}).isEmpty());
}

TEST_F(ExportLayers, checkedRowsAllRowsAndTheExportOrder) {
  AbstractLayerItem* zones = other("A zones", LayerType::ZONATION);
  AbstractLayerItem* index = image("A index", ImageLayerType::INDEX);
  AbstractLayerItem* dsm = image("Map 1", ImageLayerType::DSM);
  AbstractLayerItem* ortho10 = image("map 10", ImageLayerType::ORTHOMOSAIC);
  AbstractLayerItem* unchecked = image("Unchecked", ImageLayerType::ORTHOMOSAIC);
  AbstractLayerItem* ortho2 = image("Map 2", ImageLayerType::ORTHOMOSAIC);
  AbstractLayerItem* noData = image("No data", ImageLayerType::ORTHOMOSAIC, false);
  check({{zones, true},
         {index, true},
         {dsm, true},
         {ortho10, true},
         {unchecked, false},
         {ortho2, true},
         {noData, true}});

  // Keeps the order of the rows, not a sorted one. "Unchecked" is left out for its box, "No data"
  // for its missing file although it is checked.
  EXPECT_EQ(names(exportHelpers::extractLayersToExport(&m_model)),
            QStringList({"A zones", "A index", "Map 1", "map 10", "Map 2"}));
  // Ignores the boxes but still requires data, so "Unchecked" joins and "No data" does not.
  EXPECT_EQ(names(exportHelpers::extractAllExportableLayers(&m_model)),
            QStringList({"A zones", "A index", "Map 1", "map 10", "Unchecked", "Map 2"}));
  // Image before zonation, orthomosaic before DSM before index whatever the
  // names, then by name with numbers by value and letters in any case.
  EXPECT_EQ(names(exportHelpers::extractSotredLayersToExport(&m_model)),
            QStringList({"Map 2", "map 10", "Map 1", "A index", "A zones"}));
}

// With one kind only, the name alone decides. Plain text order would put "Field 100" before "Field
// 9" and the capital L before the small one whatever the number.
TEST_F(ExportLayers, sortsLayersOfOneKindByName) {
  struct Case {
    QStringList names;
    QStringList sorted;
  };
  const Case cases[] = {
      {{"layer 10", "Layer 2"}, {"Layer 2", "layer 10"}},
      {{"b", "A", "c"}, {"A", "b", "c"}},
      {{"Field 100", "Field 9", "Field 10"}, {"Field 9", "Field 10", "Field 100"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names.join(", ").toStdString());
    std::vector<std::pair<QObject*, bool>> rows;
    // Layers of earlier cases stay alive in the fixture until TearDown; only the rows are
    // replaced, so they do not turn up in later results.
    for (const QString& name : c.names) rows.push_back({image(name, ImageLayerType::DSM), true});
    check(rows);
    EXPECT_EQ(names(exportHelpers::extractSotredLayersToExport(&m_model)), c.sorted);
  }
}

// A third kind of layer gets its own place after both, so the ordering stays
// one that std::sort can use.
TEST_F(ExportLayers, anotherKindOfLayerComesLast) {
  // By name, and by its place in the list, the border would come first; only its kind puts it
  // last.
  AbstractLayerItem* border = other("A border", LayerType::BORDER);
  AbstractLayerItem* zones = other("C zones", LayerType::ZONATION);
  AbstractLayerItem* ortho = image("B ortho", ImageLayerType::ORTHOMOSAIC);
  check({{border, true}, {zones, true}, {ortho, true}});
  EXPECT_EQ(names(exportHelpers::extractSotredLayersToExport(&m_model)),
            QStringList({"B ortho", "C zones", "A border"}));
}

TEST_F(ExportLayers, toImageLayerItemGivesImageLayersAndNullForOthers) {
  ImageLayerItem* ortho = image("Ortho", ImageLayerType::ORTHOMOSAIC);
  // The very same object must come back, not a copy.
  EXPECT_EQ(exportHelpers::toImageLayerItem(ortho), ortho);

  // Starts after the successful call, so the two messages counted belong to the boundary and to
  // the null pointer.
  LogCapture log(LogLevel::ERROR);
  BoundaryItem boundary(QUuid::createUuid(), QStringLiteral("Field"), QStringLiteral("geojson"),
                        nullptr);
  EXPECT_EQ(exportHelpers::toImageLayerItem(&boundary), nullptr);
  EXPECT_EQ(exportHelpers::toImageLayerItem(nullptr), nullptr);
  EXPECT_EQ(log.count(LogLevel::ERROR, "Export: Cannot extract ImageLayerItem."), 2U);
}

}  // namespace
