#include "domain/core/services/project/LayerService.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogr_spatialref.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

#include <array>
#include <memory>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/entities/image/ColorMapData.h"
#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "domain/storage/RecordJson.h"
#include "domain/storage/testing/SampleRecords.h"
#include "infrastructure/json_storage/JsonStorage.h"
#include "testing/QtPrinters.h"

namespace {

using application::AnnotationDisplayState;
using application::ColorMapEqualizationMode;
using application::ColorMapOutOfBoundsMode;
using application::ColorMode;
using application::ImageLayerType;
using application::LayerServiceErrorCode;
using application::Result;
using json_storage::JsonStorage;
using quarn::log::LogLevel;

const QString kUser = "7c9e6679-7425-40de-944b-e07fc1f90ae7";

enum class Raster { ORTHO, FLOAT, POLAR };

// A small GeoTIFF: three byte bands of 5 cm pixels in UTM 15N, one float band
// there, or three byte bands centred on the north pole, where no placement
// on the map can be fitted.
bool writeRaster(const QString& path, Raster kind) {
  GDALAllRegister();
  const bool polar = kind == Raster::POLAR;
  const int cols = polar ? 600 : 8;
  const int rows = polar ? 400 : 6;
  const int bands = kind == Raster::FLOAT ? 1 : 3;
  const GDALDataType type = kind == Raster::FLOAT ? GDT_Float32 : GDT_Byte;
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
  GDALDatasetUniquePtr dataset(
      driver->Create(path.toUtf8().constData(), cols, rows, bands, type, nullptr));
  if (!dataset) return false;
  OGRSpatialReference srs;
  srs.importFromEPSG(polar ? 3413 : 32615);
  dataset->SetSpatialRef(&srs);
  std::array<double, 6> transform = {500000.0, 0.05, 0.0, 4500000.0, 0.0, -0.05};
  if (polar) transform = {-10.0 * cols / 2, 10.0, 0.0, 10.0 * rows / 2, 0.0, -10.0};
  dataset->SetGeoTransform(transform.data());
  std::vector<float> pixels(static_cast<std::size_t>(cols) * rows);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<float>(i % 200) / 10.0f;
  for (int band = 1; band <= bands; ++band) {
    if (dataset->GetRasterBand(band)->RasterIO(GF_Write, 0, 0, cols, rows, pixels.data(), cols,
                                               rows, GDT_Float32, 0, 0, nullptr) != CE_None) {
      return false;
    }
  }
  return true;
}

QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeText(const QString& path, const QByteArray& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
}

std::unique_ptr<data::storage::Layer> record(const QString& fileName,
                                             const QString& annotationFileName = {}) {
  auto layer = std::make_unique<data::storage::Layer>();
  layer->setId(QUuid::createUuid());
  layer->setName("Layer");
  layer->setType(application::LayerType::IMAGE);
  layer->setFileName(fileName);
  layer->setAnnotationFileName(annotationFileName);
  return layer;
}

// The test edition, the storage folder's Data folder and the record store,
// all in folders of the test.
class LayerServiceTest : public application::testing::CoreFoldersTest {
 protected:
  void SetUp() override {
    CoreFoldersTest::SetUp();
    QDir().mkpath(data());
    openStore();
  }
  void TearDown() override {
    m_storage.releaseStorage();
    CoreFoldersTest::TearDown();
  }

  QString data() const { return folders().dataFolder(); }
  QString storeFolder() const { return folders().dbFolder(kUser); }
  void openStore() {
    auto* store = new JsonStorage(JsonStorage::ENCODED_JSON);
    m_storage.setupStorage(store);
    ASSERT_TRUE(store->openStorage(storeFolder()));
  }
  LayerService::LoadResult load(const data::storage::Layer& layer) {
    return m_layers.loadLayer(capabilities(), data(), layer, m_manager);
  }
  ImageLayerItem* image(const LayerService::LoadResult& result) {
    return static_cast<ImageLayerItem*>(result.first.get());
  }

  std::shared_ptr<ImageManager> m_manager = std::make_shared<ImageManager>();
  core::DataStorageManager m_storage;
  LayerService m_layers;
};

TEST_F(LayerServiceTest, aMissingRasterGivesAnItemWithoutDataAndANotice) {
  quarn::testing::LogCapture log(LogLevel::NOTICE);
  const auto layer = record("img_gone.tif");
  const auto [item, code] = load(*layer);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(code, LayerServiceErrorCode::NONE);
  EXPECT_EQ(item->id(), layer->getId());
  EXPECT_EQ(item->parent(), nullptr);
  EXPECT_EQ(item->dataFolder(), data());
  EXPECT_FALSE(item->dataItemAvailable());
  EXPECT_EQ(m_manager->geoTiffImageCount(), 0);
  const std::string notice =
      "Image data file " + (data() + "img_gone.tif").toStdString() + " unvailable.";
  EXPECT_EQ(log.count(LogLevel::NOTICE, notice), 1u);
}

TEST_F(LayerServiceTest, aRasterThatCannotBeUsedLeavesNoItemAndNothingRegistered) {
  writeText(data() + "img_text.tif", "not a GeoTIFF");
  ASSERT_TRUE(writeRaster(data() + "img_polar.tif", Raster::POLAR));
  ASSERT_TRUE(writeRaster(data() + "img_ortho.tif", Raster::ORTHO));
  struct Case {
    const char* file;
    LayerServiceErrorCode code;
    const char* error;  // a part of the ERROR line
  };
  const Case cases[] = {
      {"img_text.tif", LayerServiceErrorCode::CANNOT_LOAD_PIPELINE_GEO_IMAGE, "img_text.tif"},
      {"img_polar.tif", LayerServiceErrorCode::CANNOT_COMPUTE_HOMOGRAPHY,
       "Failed to populate MapImageData"},
      {"img_ortho.tif", LayerServiceErrorCode::NONE, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    quarn::testing::LogCapture log(LogLevel::ERROR);
    const auto layer = record(c.file);
    const auto result = load(*layer);
    EXPECT_EQ(result.second, c.code);
    const bool kept = c.code == LayerServiceErrorCode::NONE;
    EXPECT_EQ(result.first != nullptr, kept);
    EXPECT_EQ(m_manager->hasGeoTiffImage(layer->getId()), kept);
    EXPECT_FALSE(m_manager->hasQImage(layer->getId()));
    if (c.error) {
      EXPECT_GE(log.count(LogLevel::ERROR, c.error), 1u);
    }
    if (kept) {
      EXPECT_EQ(image(result)->imageLayerType(), ImageLayerType::ORTHOMOSAIC);
    }
  }
}

TEST_F(LayerServiceTest, annotationFilesAreReadAndAnUnreadableOneIsKeptAsItIs) {
  ASSERT_TRUE(writeRaster(data() + "img_ortho.tif", Raster::ORTHO));
  writeText(data() + "ann_bad.geojson", "{ not json");
  writeText(data() + "ann_good.geojson",
            R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":)"
            R"({"name":"well","color":"#ffe600"},"geometry":{"type":"Point",)"
            R"("coordinates":[-93.0,45.0]}}]})");
  struct Case {
    const char* annotationFile;
    LayerServiceErrorCode code;
    bool modelMade;
    bool unreadable;
  };
  const Case cases[] = {
      {"", LayerServiceErrorCode::NONE, false, false},
      {"ann_gone.geojson", LayerServiceErrorCode::NONE, false, false},
      {"ann_good.geojson", LayerServiceErrorCode::NONE, true, false},
      {"ann_bad.geojson", LayerServiceErrorCode::PARSE_ANNOTATION_FILE_FAILED, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.annotationFile);
    const QByteArray before = contentOf(data() + c.annotationFile);
    const auto layer = record("img_ortho.tif", c.annotationFile);
    const auto result = load(*layer);
    EXPECT_EQ(result.second, c.code);
    ASSERT_NE(result.first, nullptr);
    const AnnotationController* controller = result.first->annotationController();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->annotationModel() != nullptr, c.modelMade);
    EXPECT_EQ(controller->annotationFileUnreadable(), c.unreadable);
    EXPECT_EQ(controller->annotationFileName(), QString(c.annotationFile));
    EXPECT_EQ(m_manager->hasGeoTiffImage(layer->getId()), true);
    // the stored name survives a save, and the file is not touched
    EXPECT_EQ(
        LayerService::saveLayer(capabilities(), result.first.get(), m_storage.storage().get()),
        Result::SUCCESS);
    EXPECT_EQ(m_storage.storage()->loadLayer(layer->getId())->getAnnotationFileName(),
              QString(c.annotationFile));
    EXPECT_EQ(contentOf(data() + c.annotationFile), before);
  }
}

// The record must never name a deleted file: a replaced annotation file
// goes only once the record naming the new one is stored.
TEST_F(LayerServiceTest, aReplacedAnnotationFileGoesOnceTheRecordIsStored) {
  ASSERT_TRUE(writeRaster(data() + "img_ortho.tif", Raster::ORTHO));
  writeText(data() + "ann_old.geojson",
            R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":)"
            R"({"name":"well","color":"#ffe600"},"geometry":{"type":"Point",)"
            R"("coordinates":[-93.0,45.0]}}]})");
  const auto layer = record("img_ortho.tif", "ann_old.geojson");
  const auto result = load(*layer);
  ASSERT_NE(result.first, nullptr);
  AnnotationController* controller = result.first->annotationController();
  ASSERT_TRUE(controller->saveAnnotations());
  const QString current = controller->annotationFileName();
  ASSERT_NE(current, QString("ann_old.geojson"));
  EXPECT_TRUE(QFile::exists(data() + "ann_old.geojson"));

  EXPECT_EQ(LayerService::saveLayer(capabilities(), result.first.get(), m_storage.storage().get()),
            Result::SUCCESS);
  EXPECT_EQ(m_storage.storage()->loadLayer(layer->getId())->getAnnotationFileName(), current);
  EXPECT_FALSE(QFile::exists(data() + "ann_old.geojson"));
  EXPECT_TRUE(QFile::exists(data() + current));
}

TEST_F(LayerServiceTest, namesOutsideTheDataFolderAreRefusedAndNeverOpened) {
  // sentinels beside the Data folder that a joined path would reach
  const QString outside = folders().storageFolder() + "/";
  ASSERT_TRUE(writeRaster(outside + "outside.tif", Raster::ORTHO));
  writeText(outside + "outside.geojson", "{ not json either");
  ASSERT_TRUE(writeRaster(data() + "img_ortho.tif", Raster::ORTHO));
  const QByteArray raster = contentOf(outside + "outside.tif");
  const QByteArray annotations = contentOf(outside + "outside.geojson");
  const QStringList entriesBefore = QDir(outside).entryList(QDir::AllEntries | QDir::Hidden);

  for (const QString& name : {QString("../outside.tif"), outside + "outside.tif"}) {
    SCOPED_TRACE(name.toStdString());
    quarn::testing::LogCapture log(LogLevel::ERROR);
    const auto layer = record(name);
    const auto result = load(*layer);
    EXPECT_EQ(result.first, nullptr);
    EXPECT_EQ(result.second, LayerServiceErrorCode::CANNOT_LOAD_PIPELINE_GEO_IMAGE);
    EXPECT_EQ(log.count(LogLevel::ERROR, "Refusing the data file name \"" + name.toStdString()),
              1u);
  }
  EXPECT_EQ(m_manager->geoTiffImageCount(), 0);

  for (const QString& name : {QString("../outside.geojson"), outside + "outside.geojson"}) {
    SCOPED_TRACE(name.toStdString());
    quarn::testing::LogCapture log(LogLevel::ERROR);
    const auto layer = record("img_ortho.tif", name);
    const auto result = load(*layer);
    ASSERT_NE(result.first, nullptr);
    EXPECT_EQ(result.second, LayerServiceErrorCode::PARSE_ANNOTATION_FILE_FAILED);
    EXPECT_EQ(log.count(LogLevel::ERROR, "Refusing the annotation file name"), 1u);
    const AnnotationController* controller = result.first->annotationController();
    EXPECT_EQ(controller->annotationModel(), nullptr);
    EXPECT_TRUE(controller->annotationFileUnreadable());
    // saved as it was stored, neither dropped nor resolved
    EXPECT_EQ(
        LayerService::saveLayer(capabilities(), result.first.get(), m_storage.storage().get()),
        Result::SUCCESS);
    EXPECT_EQ(m_storage.storage()->loadLayer(layer->getId())->getAnnotationFileName(), name);
  }
  EXPECT_EQ(contentOf(outside + "outside.tif"), raster);
  EXPECT_EQ(contentOf(outside + "outside.geojson"), annotations);
  EXPECT_EQ(QDir(outside).entryList(QDir::AllEntries | QDir::Hidden), entriesBefore);
}

TEST_F(LayerServiceTest, emptyLayersAreMadeWithTheirKindAndSettings) {
  const application::ColorMapSettings settings{ColorMode::GLOW,
                                               ColorMapEqualizationMode::ENABLED,
                                               ColorMapOutOfBoundsMode::SOLID,
                                               {-1.5, 2.5}};
  const QJsonObject options{{"workFlowType", "standard"}};
  struct Case {
    const char* name;
    std::unique_ptr<ImageLayerItem> item;
    ImageLayerType type;
    ColorMode mode;
    ColorMapEqualizationMode equalization;
    double minimum;
    QString indexName;
    QJsonObject options;
  };
  Case cases[] = {
      {"invalid",
       LayerService::createEmptyInvalidLayer(capabilities(), "invalid", m_manager),
       ImageLayerType::INVALID,
       ColorMode::INVALID,
       ColorMapEqualizationMode::INVALID,
       std::nan(""),
       {},
       {}},
      {"orthomosaic",
       LayerService::createEmptyOrthomosaicLayer(capabilities(), "orthomosaic", m_manager, options),
       ImageLayerType::ORTHOMOSAIC,
       ColorMode::INVALID,
       ColorMapEqualizationMode::INVALID,
       std::nan(""),
       {},
       options},
      {"index",
       LayerService::createEmptyIndexLayer(capabilities(), "index", m_manager, "NDVI",
                                           "(NIR-R)/(NIR+R)", settings, options),
       ImageLayerType::INDEX, ColorMode::GLOW, ColorMapEqualizationMode::ENABLED, -1.5, "NDVI",
       options},
      {"dsm",
       LayerService::createEmptyDSMLayer(capabilities(), "dsm", m_manager, settings, options),
       ImageLayerType::DSM,
       ColorMode::GLOW,
       ColorMapEqualizationMode::DISABLED,
       -1.5,
       {},
       options}};
  QSet<QUuid> ids;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ImageLayerItem& item = *c.item;
    ids.insert(item.id());
    EXPECT_FALSE(item.id().isNull());
    EXPECT_EQ(item.parent(), nullptr);
    EXPECT_EQ(item.displayName(), QString(c.name));
    EXPECT_EQ(item.layerType(), application::LayerType::IMAGE);
    EXPECT_EQ(item.imageLayerType(), c.type);
    EXPECT_EQ(item.fileName(), "img_" + item.idAsString() + ".tif");
    EXPECT_EQ(item.layerData().getColorMapEqualizationMode(), c.equalization);
    EXPECT_EQ(item.colorMapData()->equalizationMode(), c.equalization);
    if (c.type != ImageLayerType::ORTHOMOSAIC) {
      EXPECT_EQ(item.colorMapData()->mode(), c.mode);
    }
    EXPECT_TRUE(
        data::storage::testing::sameDouble(item.colorMapData()->userSetMinValue(), c.minimum));
    EXPECT_EQ(item.imageIndexName(), c.indexName);
    EXPECT_EQ(item.processingOptions(), c.options);
    EXPECT_FALSE(item.dataItemAvailable());
  }
  EXPECT_EQ(ids.size(), 4);
  EXPECT_EQ(cases[2].item->imageIndexFormula(), QString("(NIR-R)/(NIR+R)"));
  EXPECT_EQ(cases[2].item->colorMapData()->outOfBoundsMode(), ColorMapOutOfBoundsMode::SOLID);
  EXPECT_EQ(m_manager->geoTiffImageCount(), 0);
}

TEST_F(LayerServiceTest, attachingARasterKeepsTheItemWhateverHappens) {
  ASSERT_TRUE(writeRaster(data() + "img_polar.tif", Raster::POLAR));
  ASSERT_TRUE(writeRaster(data() + "img_ortho.tif", Raster::ORTHO));
  struct Case {
    const char* file;
    LayerServiceErrorCode code;
  };
  const Case cases[] = {{"img_gone.tif", LayerServiceErrorCode::CANNOT_LOAD_PIPELINE_GEO_IMAGE},
                        {"img_polar.tif", LayerServiceErrorCode::CANNOT_COMPUTE_HOMOGRAPHY},
                        {"img_ortho.tif", LayerServiceErrorCode::NONE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const auto item = LayerService::createEmptyInvalidLayer(capabilities(), "new", m_manager);
    quarn::testing::LogCapture log(LogLevel::ERROR);
    EXPECT_EQ(LayerService::addGeolocatedImageToImageLayer(*item, data() + c.file, m_manager),
              c.code);
    if (c.code == LayerServiceErrorCode::CANNOT_LOAD_PIPELINE_GEO_IMAGE) {
      EXPECT_EQ(log.lines().size(), 0u);
    }
  }
}

TEST_F(LayerServiceTest, savesThatCannotOrNeedNotBeWritten) {
  quarn::testing::LogCapture log(LogLevel::INFO);
  EXPECT_EQ(LayerService::saveLayer(capabilities(), nullptr, m_storage.storage().get()),
            Result::FAILED);
  EXPECT_EQ(log.count(LogLevel::ERROR, "Can't save an invalid layer!"), 1u);

  const auto withoutData = LayerService::createEmptyInvalidLayer(capabilities(), "new", m_manager);
  EXPECT_EQ(LayerService::saveLayer(capabilities(), withoutData.get(), m_storage.storage().get()),
            Result::CANCELLED);
  EXPECT_EQ(log.count(LogLevel::INFO, "Skipping save of layer with no data item: " +
                                          withoutData->fileName().toStdString() + " " +
                                          withoutData->idAsString().toStdString()),
            1u);
  EXPECT_EQ(m_storage.storage()->loadLayer(withoutData->id()), nullptr);

  ASSERT_TRUE(writeRaster(data() + "img_ortho.tif", Raster::ORTHO));
  const auto result = load(*record("img_ortho.tif"));
  ASSERT_NE(result.first, nullptr);
  m_storage.releaseStorage();
  EXPECT_EQ(LayerService::saveLayer(capabilities(), result.first.get(), m_storage.storage().get()),
            Result::FAILED);

  // a record file that cannot be read is set aside, and the layer goes into a fresh one
  QDir().mkpath(storeFolder());
  writeText(storeFolder() + "/layers.json", "[ broken");
  writeText(storeFolder() + "/.layers.json.backup", "[ broken");
  openStore();
  EXPECT_EQ(LayerService::saveLayer(capabilities(), result.first.get(), m_storage.storage().get()),
            Result::SUCCESS);
  EXPECT_EQ(m_storage.storage()->setAsideFiles().size(), 2);
  EXPECT_NE(m_storage.storage()->loadLayer(result.first->id()), nullptr);
}

// Loads every layer as a bare item of its type, and counts its calls.
class CountingFactory : public LayerService::LayerFactory {
 public:
  application::LayerType layerType() const override { return application::LayerType::ZONATION; }
  LoadResult loadLayer(const edition::Capabilities&, const QString&,
                       const std::shared_ptr<ImageManager>&,
                       const data::storage::Layer& layer) override {
    ++calls;
    return {std::make_unique<AbstractLayerItem>(layer.getName(), layer.getId(), layerType(),
                                                layer.getCreationType(), layer.getFileName(),
                                                layer.metaData(), nullptr),
            LayerServiceErrorCode::PARSE_SHAPE_FILE_ERROR};
  }
  int calls = 0;
};

TEST_F(LayerServiceTest, theFirstFactoryOfATypeLoadsItsLayers) {
  const auto first = std::make_shared<CountingFactory>();
  const auto second = std::make_shared<CountingFactory>();
  m_layers.setupFactory(first);
  m_layers.setupFactory(second);
  auto zones = record("zon_1.zip");
  zones->setType(application::LayerType::ZONATION);
  const auto result = load(*zones);
  EXPECT_EQ(result.second, LayerServiceErrorCode::PARSE_SHAPE_FILE_ERROR);
  ASSERT_NE(result.first, nullptr);
  EXPECT_EQ(result.first->layerType(), application::LayerType::ZONATION);
  EXPECT_EQ(first->calls, 1);
  EXPECT_EQ(second->calls, 0);
  // other types still take the image path
  EXPECT_NE(image(load(*record("img_gone.tif"))), nullptr);
  EXPECT_EQ(first->calls, 1);
  // a service of its own knows none of these factories
  const auto apart = LayerService().loadLayer(capabilities(), data(), *zones, m_manager);
  EXPECT_EQ(apart.second, LayerServiceErrorCode::NONE);
  EXPECT_NE(dynamic_cast<ImageLayerItem*>(apart.first.get()), nullptr);
  EXPECT_EQ(first->calls, 1);
}

TEST_F(LayerServiceTest, onlyImageAndZonationLayersHaveASourceLayer) {
  auto derived = record("img_index.tif");
  derived->setSourceLayerUuid(QUuid::createUuid());
  const ImageLayerItem index(*derived, ImageLayerType::INDEX, m_manager, capabilities(), nullptr);
  const AbstractLayerItem border("Field", derived->getId(), application::LayerType::BORDER,
                                 application::LayerCreationType::UNKNOWN, "bdr.geojson",
                                 data::storage::MetaData(), nullptr);
  EXPECT_EQ(getSourceLayerId(&index), derived->getSourceLayerUuid());
  EXPECT_TRUE(getSourceLayerId(&border).isNull());
  EXPECT_TRUE(getSourceLayerId(nullptr).isNull());
}

QByteArray shell(const QString& command) {
  QProcess process;
  process.start("sh", {"-c", command});
  EXPECT_TRUE(process.waitForFinished(10000)) << command.toStdString();
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  return process.readAllStandardOutput();
}

TEST_F(LayerServiceTest, aSavedRecordReadsBackWithEveryFieldInBothEditions) {
  if (QStandardPaths::findExecutable("jq").isEmpty()) GTEST_SKIP() << "jq is not installed";
  ASSERT_TRUE(writeRaster(data() + "img_ortho.tif", Raster::ORTHO));
  ASSERT_TRUE(writeRaster(data() + "img_index.tif", Raster::FLOAT));
  struct Case {
    const char* name;
    application::ProductId edition;
    const char* file;
    bool controllerOwnsAnnotations;
  };
  // In the emergency-response edition only orthomosaics store their
  // annotations; there the stored name and state of other layers stay.
  const Case cases[] = {
      {"quillon orthomosaic", application::ProductId::VELMORAQUILLON, "img_ortho.tif", true},
      {"quillon index", application::ProductId::VELMORAQUILLON, "img_index.tif", false},
      {"ostrel index", application::ProductId::VELMORAOSTREL, "img_index.tif", true}};
  int seed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    capabilities() = application::testing::capabilitiesOf(c.edition);
    // every field set, with the settings of a spray operation on an image layer
    const auto stored = data::storage::testing::sampleLayer(seed += 2);
    stored->setFileName(c.file);
    const auto result = load(*stored);
    ASSERT_EQ(result.second, LayerServiceErrorCode::NONE);
    ImageLayerItem& item = *image(result);
    AnnotationController& controller = *item.annotationController();
    controller.setAnnotationFileName("ann_renamed.geojson");
    controller.setAnnotationDisplayState(AnnotationDisplayState::INVISIBLE);
    item.setDisplayName("Renamed");

    ASSERT_EQ(LayerService::saveLayer(capabilities(), &item, m_storage.storage().get()),
              Result::SUCCESS);
    m_storage.releaseStorage();  // waits for the file
    const QString id = stored->getId().toString(QUuid::WithoutBraces);
    const QByteArray text =
        shell("jq -r --arg id " + id + " '.[]|to_entries[0]|select(.key==$id).value' '" +
              storeFolder() + "/layers.json' | base64 -d");
    openStore();
    const QJsonObject saved = QJsonDocument::fromJson(text).object();

    data::storage::Layer expected;
    expected.assign(*stored);
    expected.setName("Renamed");
    expected.setImageLayerType(item.imageLayerType());
    expected.setColorMode(item.colorMapData()->mode());
    expected.setColorMapEqualizationMode(item.colorMapData()->equalizationMode());
    expected.setColorMapOutOfBoundsMode(item.colorMapData()->outOfBoundsMode());
    expected.setColorMapMinMaxValue(item.colorMapData()->userSetMinValue(),
                                    item.colorMapData()->userSetMaxValue());
    expected.metaData().assign(item.metaData());
    if (c.controllerOwnsAnnotations) {
      expected.setAnnotationFileName("ann_renamed.geojson");
      expected.setAnnotationDisplayState(AnnotationDisplayState::INVISIBLE);
    }
    EXPECT_EQ(saved, helpers::serializers::layerToJson(expected));
    EXPECT_EQ(saved.value("annotationFileName").toString().isEmpty(), false);
  }
}

}  // namespace
