/*
 * Checks index generation at three levels: single rasters from the static generateIndex against
 * gdal_calc.py, the list of indices a backend offers for a source, and whole runs of
 * generateIndices with their names, result codes, cancel and partial failure. The fixture takes
 * the layer model, the image manager and the data folder from its base class and adds a backend,
 * which a test builds with backend() once its source layers are in the model. Layers come back as
 * raw pointers that the test then owns, so tests wrap them in unique_ptr or end with qDeleteAll.
 * Many checks look at the files left in the data folder as well as at the returned result, since a
 * failed or cancelled index must leave no raster.
 */
#include "domain/core/services/indexgenerator/IndexGeneratorBackend.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonObject>
#include <QTest>
#include <QThread>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/ThreadSanitizer.h"
#include "Velmora/sys/testing/SharedData.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "domain/core/entities/image/ColorMapData.h"
#include "domain/core/entities/image/MapImageData.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/services/indexgenerator/testing/IndexLayersTest.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"

namespace {

using application::ColorMapEqualizationMode;
using application::ColorMapOutOfBoundsMode;
using application::ColorMode;
using application::Result;
using indexTesting::sample;
using quarn::agIndex::BuiltinIndex;
using quarn::image::BandType;
using quarn::log::LogLevel;

using LayersResult = IndexGeneratorBackend::LayersResult;

// Relative to the shared sample data, so they go through sample() before use, and the tests that
// use them start with QUARN_SKIP_WITHOUT_SHARED_DATA.
const QString kRgb = "rasterio-testdata/tests/data/RGB.byte.tif";
const QString kCog = "rasterio-testdata/tests/data/cogeo.tif";

// A failed gdalinfo run gives a JSON null here instead of an exception. at() on a null value
// throws, so test the result with is_null() before reading fields from it.
nlohmann::json gdalInfo(const QString& path) {
  const auto result = quarn::testing::runProgram({"gdalinfo", "-json", path.toStdString()}, true);
  if (!result.succeeded()) return nullptr;
  return nlohmann::json::parse(result.output);
}

// The normalising maximum of TGI and MCARI: the power of two from 1 up not below 0.99999 times
// the largest value of the operand bands.
double normalisingMaximum(const QString& path, const std::vector<int>& bands) {
  // Starting from zero means that bands without a positive value end with a maximum of 1, so the
  // formulas that divide by M never divide by zero.
  float largest = 0.0f;
  for (const int band : bands) {
    for (const float value : indexTesting::bandAsNaN(path, band)) {
      if (!std::isnan(value)) largest = std::max(largest, value);
    }
  }
  // Doubles until the largest value is covered: 255 gives 256, since 128 is below 254.997 and 256
  // is not. The factor lets a value a hair above a power of two stay with that power: 256.001
  // becomes about 255.998 and still gives 256, not 512.
  double m = 1.0;
  while (m < largest * 0.99999f) m *= 2.0;
  return m;
}

class IndexGeneratorTest : public indexTesting::IndexLayersTest {
 protected:
  // The backend was built on a raw pointer to the base class's layer model, so it has to go before
  // the base class takes its part of the fixture down.
  void TearDown() override {
    m_backend.reset();
    IndexLayersTest::TearDown();
  }
  // Replaces the backend of an earlier call, so a reference from that call dangles afterwards. The
  // last constructor argument is null, which leaves the unique_ptr as the owner. Without `current`
  // the backend starts with no selected layer.
  IndexGeneratorBackend& backend(const AbstractLayerItem* current = nullptr) {
    m_backend = std::make_unique<IndexGeneratorBackend>(m_layers.get(), current, m_manager,
                                                        m_progress, m_usageEvents, nullptr);
    return *m_backend;
  }
  // One name is one path in the temporary folder: a test that needs several rasters at the same
  // time gives each its own name, or the later one would take the place of the earlier.
  QString raster(const std::vector<BandType>& types, const QString& name = "bands.tif") {
    const QString path = QString::fromStdString(m_folder.file(name.toStdString()));
    indexTesting::writeBandsRaster(path, types);
    return path;
  }
  // Read in row order, so comparing the result with a list checks the sorting too. Like
  // checkedNames it needs a backend made before.
  QStringList rowNames() const {
    QStringList names;
    const auto* model = m_backend->availableIndicesModel();
    for (int row = 0; row < model->rowCount(); ++row) {
      names << model->data(model->index(row), CheckableItemModel::Name).toString();
    }
    return names;
  }
  QStringList checkedNames() const {
    QStringList names;
    // A checked item carries the number of its BuiltinIndex, which is turned back into the name
    // the tests compare.
    for (const QVariant& value : m_backend->availableIndicesModel()->extractCheckedItems()) {
      names << helpers::nameForBuiltinIndex(static_cast<BuiltinIndex>(value.toInt()));
    }
    return names;
  }
  // Asked of the application object and not of QThread::currentThread(), because the processing
  // test calls this from inside a pool task, where the current thread is the wrong one.
  QThread* mainThread() const { return QCoreApplication::instance()->thread(); }

  ProgressService m_progress;  // the runs' bar
  application::mixpanel::testing::MixpanelEventRecorder
      m_usageEvents;  // and where they are recorded
  // Declared after the two objects handed to its constructor. Members are destroyed in reverse
  // order, so the backend goes before them even without the reset in TearDown.
  std::unique_ptr<IndexGeneratorBackend> m_backend;
  velmora::sys::testing::TemporaryFolder m_folder;
};

// Each built-in layer of each sample is gdal_calc.py's result for its formula, on the source's
// grid, with the colour map a new index layer gets.
TEST_F(IndexGeneratorTest, indexRastersEqualGdalCalcOnTheSourceGrid) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const QString stack = QString::fromStdString(quarn::agIndex::testing::micaSenseStack());
  // The stack has no thermal band, so the Thermal case gets a one-band raster of its own.
  const QString thermal = raster({BandType::THERMAL_IR}, "thermal.tif");
  // The factor 1.0 makes numpy compute in floating point; on 8-bit bands a plain 10-20 would wrap
  // to 246 instead of giving -10. The floor of 1e-5 under the sum turns a pixel with A and B both
  // 0 into 0 rather than 0/0.
  const QString normalised = "(1.0*A-B)/maximum(1.0*A+B,1e-5)";
  // A denominator closer to zero than 1e-5 is replaced by 1e-5 with its own sign, zero counting as
  // positive. With A=3, B=1, C=4 it is 0, so the quotient becomes 2/1e-5 = 200000 and the clip
  // brings it down to 1.
  const QString vari =
      "clip((1.0*A-B)/where(abs(1.0*A+B-C)<1e-5,where(1.0*A+B-C<0,-1e-5,1e-5),1.0*A+B-C),-1,1)";
  struct Case {
    QString source;
    BuiltinIndex index;
    QString calc;            // gdal_calc.py's formula; M is the normalising maximum
    std::vector<int> bands;  // of A, B, C
  };
  // The stack's bands: 1 blue, 2 green, 3 red, 4 NIR, 5 red edge; RGB samples: red, green, blue.
  const std::vector<Case> cases = {
      {stack, BuiltinIndex::NDVI, normalised, {4, 3}},
      {stack, BuiltinIndex::NDRE, normalised, {4, 5}},
      {stack, BuiltinIndex::VARI, vari, {2, 3, 1}},
      {stack, BuiltinIndex::TGI, "((1.0*A-0.39*B)-0.61*C)/M", {2, 3, 1}},
      {stack, BuiltinIndex::SIPI2, "clip((1.0*A-B)/(1.0*A-C),-1,1)", {4, 2, 3}},
      {stack, BuiltinIndex::LCI, "clip((1.0*A-B)/(1.0*A+C),-1,1)", {4, 5, 3}},
      {stack, BuiltinIndex::BNDVI, normalised, {4, 1}},
      {stack, BuiltinIndex::GNDVI, normalised, {4, 2}},
      {stack, BuiltinIndex::MCARI, "((2.5*(1.0*A-B)-1.3*(1.0*A-C))*1.2)/M", {4, 3, 2}},
      {thermal, BuiltinIndex::Thermal, "1.0*A", {1}},
      {stack, BuiltinIndex::NirBand, "1.0*A", {4}},
      {stack, BuiltinIndex::RedEdgeBand, "1.0*A", {5}},
      {stack, BuiltinIndex::RedBand, "1.0*A", {3}},
      {stack, BuiltinIndex::GreenBand, "1.0*A", {2}},
      {stack, BuiltinIndex::BlueBand, "1.0*A", {1}},
      {sample(kRgb), BuiltinIndex::VARI, vari, {2, 1, 3}},
      {sample(kRgb), BuiltinIndex::TGI, "((1.0*A-0.39*B)-0.61*C)/M", {2, 1, 3}},
      {sample(kCog), BuiltinIndex::VARI, vari, {2, 1, 3}},
      {sample(kCog), BuiltinIndex::TGI, "((1.0*A-0.39*B)-0.61*C)/M", {2, 1, 3}},
  };
  for (const Case& c : cases) {
    const QString name = helpers::nameForBuiltinIndex(c.index);
    SCOPED_TRACE((QFileInfo(c.source).fileName() + " " + name).toStdString());
    const auto [item, code] =
        IndexGeneratorBackend::generateIndex(edition::noEdition(), m_usageEvents, c.source, c.index,
                                             name, data(), {}, m_manager, mainThread(), {});
    ASSERT_EQ(code, Result::SUCCESS);
    ASSERT_NE(item, nullptr);
    // Taken into ownership at once, so the layer is freed at the end of each pass and also when a
    // later ASSERT leaves the test.
    const std::unique_ptr<ImageLayerItem> owned(item);
    const QString ours = data() + item->fileName();

    QString calc = c.calc;
    // The replacement is case sensitive, so the lower-case m in `maximum` stays as it is and only
    // the formulas with a capital M change. Seventeen significant digits carry a double through
    // text without loss.
    calc.replace("M", QString::number(normalisingMaximum(c.source, c.bands), 'g', 17));
    const QString theirs = QString::fromStdString(m_folder.file("gdal_calc.tif"));
    // All cases write to the same gdal_calc.tif, hence --overwrite. Float32 is the type the
    // generated raster is expected to have, so both sides are rounded alike.
    std::vector<std::string> command{"gdal_calc.py",
                                     "--quiet",
                                     "--overwrite",
                                     "--type=Float32",
                                     "--outfile=" + theirs.toStdString(),
                                     "--calc=" + calc.toStdString()};
    const char* letters[] = {"A", "B", "C"};
    // Gives each letter its file and band. For NDVI with bands {4, 3} this adds -A stack
    // --A_band=4 -B stack --B_band=3: the same file twice, read at different bands.
    for (std::size_t i = 0; i < c.bands.size(); ++i) {
      command.push_back(std::string("-") + letters[i]);
      command.push_back(c.source.toStdString());
      command.push_back(std::string("--") + letters[i] + "_band=" + std::to_string(c.bands[i]));
    }
    ASSERT_TRUE(quarn::testing::runProgram(command).succeeded());
    indexTesting::expectSameIndex(indexTesting::bandAsNaN(ours), indexTesting::bandAsNaN(theirs),
                                  1e-6);

    const nlohmann::json info = gdalInfo(ours);
    const nlohmann::json input = gdalInfo(c.source);
    ASSERT_FALSE(info.is_null());
    EXPECT_EQ(info.at("size"), input.at("size"));
    EXPECT_EQ(info.at("geoTransform"), input.at("geoTransform"));
    EXPECT_EQ(info.at("coordinateSystem").at("wkt"), input.at("coordinateSystem").at("wkt"));
    EXPECT_EQ(info.at("bands").at(0).at("type"), "Float32");

    const ColorMapData& colours = *item->colorMapData();
    EXPECT_EQ(colours.mode(),
              c.index == BuiltinIndex::Thermal ? ColorMode::GLOW : ColorMode::RED_GREEN);
    EXPECT_EQ(colours.equalizationMode(), ColorMapEqualizationMode::DISABLED);
    EXPECT_EQ(colours.outOfBoundsMode(), ColorMapOutOfBoundsMode::TRANSPARENT);
    EXPECT_EQ(item->imageLayerType(), application::ImageLayerType::INDEX);
    EXPECT_EQ(item->imageIndexName(), name);
    // Nothing has touched the manager since the call, so this shows that generateIndex itself
    // attaches the raster under the layer's id.
    EXPECT_TRUE(m_manager->hasGeoTiffImage(item->id()));
    indexTesting::expectTheHistogramOfAFullScan(ours);
  }
}

TEST(IndexGeneratorSettings, newLayersHaveNoUserRangeAndThermalGlows) {
  // Goes by number instead of by enumerator, so a renumbering of BuiltinIndex that moves the
  // glowing entry away from 9 fails here.
  for (int value = 0; value <= 14; ++value) {
    SCOPED_TRACE(value);
    const auto settings = IndexGeneratorBackend::colorMapSettingsFor(BuiltinIndex(value));
    EXPECT_EQ(settings.colorMode, value == 9 ? ColorMode::GLOW : ColorMode::RED_GREEN);
    EXPECT_EQ(settings.equalizationMode, ColorMapEqualizationMode::DISABLED);
    EXPECT_EQ(settings.outOfBoundsMode, ColorMapOutOfBoundsMode::TRANSPARENT);
    // NaN stands for "no range set by the user". It never equals itself, so it needs isnan in
    // place of EXPECT_EQ.
    EXPECT_TRUE(std::isnan(settings.minMaxValue.min));
    EXPECT_TRUE(std::isnan(settings.minMaxValue.max));
  }
}

// What a source offers follows its bands; the rows are sorted by name, at most one of NDVI and
// VARI starts checked (VARI first), and generation runs from the last checked row up.
TEST_F(IndexGeneratorTest, offeredAndCheckedIndicesFollowTheBands) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  struct Case {
    const char* what;
    QString source;
    QStringList rows;
    QStringList checked;
  };
  const Case cases[] = {
      {"RGB", sample(kRgb), {"TGI", "VARI"}, {"VARI"}},
      {"five bands",
       QString::fromStdString(quarn::agIndex::testing::micaSenseStack()),
       {"BNDVI", "GNDVI", "LCI", "MCARI", "NDRE", "NDVI", "SIPI2", "TGI", "VARI"},
       {"VARI"}},
      {"red, green, blue and NIR",
       raster({BandType::RED, BandType::GREEN, BandType::BLUE, BandType::NIR}, "rgbn.tif"),
       {"BNDVI", "GNDVI", "MCARI", "NDVI", "SIPI2", "TGI", "VARI"},
       {"VARI"}},
      {"NIR and red", raster({BandType::NIR, BandType::RED}, "nr.tif"), {"NDVI"}, {"NDVI"}},
      {"NIR and red edge", raster({BandType::NIR, BandType::RED_EDGE}, "ne.tif"), {"NDRE"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The layers stay in the model from case to case, and the checks after the loop count on that:
    // the order of the cases fixes both m_items[1] and row 3.
    const ImageLayerItem* source = addSourceLayer(c.source, c.what);
    ASSERT_NE(source, nullptr);
    IndexGeneratorBackend& generator = backend(source);
    ASSERT_EQ(generator.selectedSourceLayer(), source);
    EXPECT_EQ(rowNames(), c.rows);
    EXPECT_EQ(checkedNames(), c.checked);
    EXPECT_EQ(generator.numberOfIndiciesToGenerate(), c.checked.size());
  }

  // The five-band source, NDVI checked besides VARI: VARI (the later row) comes first.
  IndexGeneratorBackend& generator = backend(m_items[1].get());
  // The nine rows put NDVI in row 5 and VARI in row 8. The row is looked up by name, so the test
  // does not depend on these numbers.
  generator.availableIndicesModel()->setItemChecked(int(rowNames().indexOf("NDVI")), true);
  EXPECT_EQ(generator.indicesToGenerate(),
            (std::vector<BuiltinIndex>{BuiltinIndex::VARI, BuiltinIndex::NDVI}));
  EXPECT_EQ(generator.namesOfIndicesToGenerate(), (QStringList{"VARI", "NDVI"}));

  // Choosing another source refills the list.
  generator.setSelectedSourceLayer(3);
  EXPECT_EQ(rowNames(), QStringList{"NDVI"});
}

// Names already in the project, and those of the run, are not given again.
TEST_F(IndexGeneratorTest, generatedLayersGetUniqueNames) {
  const ImageLayerItem* source =
      addSourceLayer(raster({BandType::NIR, BandType::RED_EDGE, BandType::RED}));
  ASSERT_NE(source, nullptr);
  IndexGeneratorBackend& generator = backend(source);
  generator.availableIndicesModel()->checkAll();
  ASSERT_EQ(generator.namesOfIndicesToGenerate(), (QStringList{"NDVI", "NDRE", "LCI"}));
  jobs::JobFeedback feedback;
  // Runs synchronously on the test's own thread with a local feedback object. With these names
  // taken, NDVI becomes "NDVI 2"; for NDRE the 2 is taken as well, so it gets 3; LCI is free and
  // keeps its plain name.
  const LayersResult result =
      generator.generateIndices(data(), data(), {"NDVI", "NDRE", "NDRE 2"}, mainThread(), feedback);
  ASSERT_EQ(result.result, Result::SUCCESS);
  QStringList names;
  for (ImageLayerItem* item : result.layers) names << item->displayName();
  EXPECT_EQ(names, (QStringList{"NDVI 2", "NDRE 3", "LCI"}));
  qDeleteAll(result.layers);
}

// The processing run calls generateIndex from a pool thread with no progress function: the layer
// it gets back lives on its own thread, or there is neither a layer nor a file.
TEST_F(IndexGeneratorTest, processingRoadGivesALayerOnTheCallersThreadOrNothing) {
  const QString source = raster({BandType::BLUE, BandType::GREEN, BandType::RED, BandType::NIR});
  const auto run = [&](const QString& path) {
    // The inner lambda copies `path`, because the reference may be gone by the time the pool runs
    // the task: the second call passes a temporary that dies at the end of its statement.
    return QtConcurrent::run([=] {
      return IndexGeneratorBackend::generateIndex(edition::noEdition(), m_usageEvents, path,
                                                  BuiltinIndex::NDVI, "NDVI", data(), {}, m_manager,
                                                  mainThread(), {});
    });
  };
  auto made = run(source);
  // Not waitForFinished: it may run a task not yet started on this thread.
  while (!made.isFinished()) QThread::msleep(1);
  ASSERT_EQ(made.result().result, Result::SUCCESS);
  const std::unique_ptr<ImageLayerItem> item(made.result().layer);
  ASSERT_NE(item, nullptr);
  // A pool thread filled the layer. takeOver comes before the first access to its members here,
  // the order that IndexService keeps in its `done` callbacks too.
  velmora::sys::takeOver(item.get());
  EXPECT_EQ(item->thread(), mainThread());
  EXPECT_TRUE(item->mapImageData()->visible());
  EXPECT_TRUE(QFileInfo::exists(data() + item->fileName()));

  quarn::testing::LogCapture log(LogLevel::ERROR);
  // The first run's raster is still in the folder, so the failed run is measured against this list
  // and not against an empty one.
  const QStringList before = producedFiles();
  auto failed = run(data() + "missing.tif");
  while (!failed.isFinished()) QThread::msleep(1);
  EXPECT_EQ(failed.result().result, Result::FAILED);
  EXPECT_EQ(failed.result().layer, nullptr);
  EXPECT_EQ(producedFiles(), before);
  EXPECT_EQ(log.count(LogLevel::ERROR, "Generate Indices: Failed to calculate index because: "),
            1u);
}

// A raster that cannot be placed on the map is not handed on, and neither is its file kept.
TEST_F(IndexGeneratorTest, aLayerThatCannotBeAttachedLeavesNoRaster) {
  quarn::testing::LogCapture log(LogLevel::ERROR);
  // Builds the layer by hand, without computing anything, so that attaching the raster is the one
  // step left to fail.
  std::unique_ptr<ImageLayerItem> item = LayerService::createEmptyIndexLayer(
      edition::noEdition(), "NDVI", m_manager, "NDVI", {},
      IndexGeneratorBackend::colorMapSettingsFor(BuiltinIndex::NDVI), {});
  // Worked out now because updateIndexLayer takes ownership of the item, which is null here after
  // the move.
  const QString path = data() + item->fileName();
  // Opening for writing creates an empty file, and the temporary QFile closes it again at once.
  // The file exists but holds no image to load.
  ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));  // no raster
  ASSERT_TRUE(QFile(path + ".aux.json").open(QIODevice::WriteOnly));
  IndexGeneratorBackend::LayerResult result{nullptr, Result::FAILED};
  EXPECT_FALSE(IndexGeneratorBackend::updateIndexLayer(std::move(item), path, mainThread(),
                                                       m_manager, result));
  EXPECT_EQ(result.layer, nullptr);
  EXPECT_EQ(producedFiles(), QStringList());
  EXPECT_EQ(log.count(LogLevel::ERROR, ". Cannot load GeoTiffImage."), 1u);
}

TEST_F(IndexGeneratorTest, runCodesCountTheLayersMade) {
  IndexGeneratorBackend& generator = backend();
  struct Case {
    int made, expected;
    Result code;
  };
  const Case cases[] = {
      {0, 3, Result::FAILED}, {2, 3, Result::INCOMPLETE}, {3, 3, Result::SUCCESS}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.made);
    // Starts as FAILED, so INCOMPLETE and SUCCESS can come only from the method under test.
    LayersResult result{{}, Result::FAILED};
    // Owns the layers while result.layers merely borrows them. The method must leave the layers of
    // these runs alone, or they would be freed twice at the end of the pass.
    std::vector<std::unique_ptr<ImageLayerItem>> items;
    for (int i = 0; i < c.made; ++i) {
      items.push_back(LayerService::createEmptyIndexLayer(edition::noEdition(), "NDVI", m_manager,
                                                          "NDVI", {}, {}, {}));
      result.layers.append(items.back().get());
    }
    generator.determineIndicesGenerationSuccess(result, c.expected, false, data());
    EXPECT_EQ(result.result, c.code);
    EXPECT_EQ(result.layers.size(), c.made);
  }
}

// A user cancel in the middle of a run: the layers made so far go, with their rasters; the run
// reports SUCCESS without layers and stops the bar.
TEST_F(IndexGeneratorTest, cancelDeletesTheLayersMadeAndTheirRasters) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const ImageLayerItem* source =
      addSourceLayer(QString::fromStdString(quarn::agIndex::testing::micaSenseStack()));
  ASSERT_NE(source, nullptr);
  IndexGeneratorBackend& generator = backend(source);
  generator.availableIndicesModel()->checkAll();
  // All nine indices are checked so that much of the run is still ahead when the first raster
  // appears and the cancel comes.
  ASSERT_EQ(generator.numberOfIndiciesToGenerate(), 9);

  quarn::testing::LogCapture log(LogLevel::NOTICE);
  // Empty until the completion callback fills it, so it serves both as the outcome and as the sign
  // that the run is over.
  std::optional<jobs::JobResult<LayersResult>> run;
  QThread* target = mainThread();
  const jobs::JobHandle job = jobs::runJob(
      &generator,
      [&generator, this, target](jobs::JobFeedback& feedback) {
        return generator.generateIndices(data(), data(), {}, target, feedback);
      },
      [&run](jobs::JobResult<LayersResult> outcome) { run = outcome; },
      generator.generateJobOptions());
  // As soon as the first layer's raster is in place, the user cancels.
  while (!run && producedFiles().filter(QRegExp("^img_.*\\.tif$")).isEmpty()) {
    // Events are processed while waiting, so that callbacks for this thread can arrive. The test
    // on `run` ends the loop if the run is over before any raster appears, which would otherwise
    // wait forever.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  emit m_progress.progressCancelled();
  // Up to ten minutes, given in milliseconds. qWaitFor returns as soon as the condition holds, so
  // the limit costs time only when the run hangs.
  ASSERT_TRUE(QTest::qWaitFor([&run] { return run.has_value(); }, 600000));
  // An object given to deleteLater lives until its DeferredDelete event is delivered. Delivering
  // these now means the files and images below are counted after such deletions.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  ASSERT_TRUE(run->hasValue());
  EXPECT_EQ(run->value().result, Result::SUCCESS);
  EXPECT_TRUE(run->value().layers.isEmpty());
  EXPECT_EQ(log.count(LogLevel::NOTICE, "Generate Indices: Cancelled index generation"), 1u);
  EXPECT_EQ(producedFiles(), QStringList());
  EXPECT_EQ(m_manager->geoTiffImageCount(), 1);  // the source's
}

// A failed index does not stop the others: here the source loses its blue band after the list
// was made, so that BNDVI cannot be computed any more while NDVI still can.
TEST_F(IndexGeneratorTest, aFailedIndexDoesNotStopTheOthers) {
  const ImageLayerItem* source =
      addSourceLayer(raster({BandType::BLUE, BandType::RED, BandType::NIR}));
  ASSERT_NE(source, nullptr);
  IndexGeneratorBackend& generator = backend(source);
  ASSERT_EQ(rowNames(), (QStringList{"BNDVI", "NDVI"}));
  generator.availableIndicesModel()->checkAll();
  const QString replacement = raster({BandType::NIR, BandType::RED}, "nir_red.tif");
  // Replaces the source's file under its old name while the backend keeps the list it made from
  // the three-band version. A rename cannot cross file systems, so both folders have to be on the
  // same one.
  std::filesystem::rename(replacement.toStdString(), (data() + source->fileName()).toStdString());

  quarn::testing::LogCapture log(LogLevel::ERROR);
  jobs::JobFeedback feedback;
  const LayersResult result = generator.generateIndices(data(), data(), {}, mainThread(), feedback);
  EXPECT_EQ(result.result, Result::INCOMPLETE);
  // One failure is enough to mark the whole job as failed, even though the run goes on and returns
  // a layer.
  EXPECT_TRUE(feedback.isMarkedFailed());
  ASSERT_EQ(result.layers.size(), 1);
  EXPECT_EQ(result.layers.front()->displayName(), "NDVI");
  EXPECT_EQ(producedFiles().filter(QRegExp("^img_.*\\.tif$")),
            QStringList{result.layers.front()->fileName()});
  // The message gives the index as a number; 6 belongs to BNDVI, the one index that fails here.
  EXPECT_EQ(log.count(LogLevel::ERROR,
                      "Generate Indices: Failed to generate geolocated image for index: 6"),
            1u);
  qDeleteAll(result.layers);
}

}  // namespace
