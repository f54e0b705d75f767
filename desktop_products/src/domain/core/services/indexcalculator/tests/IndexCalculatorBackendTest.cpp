/*
 * Tests the custom index backend through its public calls: checking formulas, saving an index as a
 * raster layer, keeping named formulas in a store, and previewing an index on the map. A base
 * fixture builds the backend over a layer model with real services; one derived fixture adds a
 * JSON store and another runs previews on a pool thread. Part of the backend's work arrives as
 * queued calls, so tests deliver these explicitly before they look at the outcome. Log messages
 * and signals are counted to show that something happened exactly once or not at all. Tests on the
 * shared multi-band stack are skipped when that data is absent.
 */
#include "domain/core/services/indexcalculator/IndexCalculatorBackend.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QtConcurrent>

#include <cmath>
#include <memory>
#include <optional>

#include "Common/geoimage/GeolocatedImage.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/SharedData.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/entities/image/ColorMapData.h"
#include "domain/core/entities/image/HistogramLegendData.h"
#include "domain/core/entities/image/MapImageData.h"
#include "domain/core/models/CustomIndexModel.h"
#include "domain/core/services/indexgenerator/IndexGeneratorBackend.h"
#include "domain/core/services/indexgenerator/testing/IndexLayersTest.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "domain/storage/IndexFormula.h"
#include "infrastructure/json_storage/JsonStorage.h"
#include "testing/QtPrinters.h"

namespace {

using application::Result;
using quarn::agIndex::ErrorType;
using quarn::image::BandType;
using quarn::log::LogLevel;

const QString kNdvi = "(nir - red) / (nir + red)";

// Delivers only the queued slot calls posted to objects of the calling thread, and no timers or
// other events. A test thereby decides when queued work takes effect and can check the state
// before and after it.
void runQueuedCalls() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }

class IndexCalculatorTest : public indexTesting::IndexLayersTest {
 protected:
  // The backend was given the layers, the storage and the other services, so it goes first, then
  // the storage is released, and the base fixture is torn down last.
  void TearDown() override {
    m_backend.reset();
    m_storage.releaseStorage();
    IndexLayersTest::TearDown();
  }
  // Builds a backend on the first source layer and delivers the calls this queues, so tests start
  // from a settled state. A second call destroys the earlier backend, so a reference from the
  // previous call must not be used after it.
  IndexCalculatorBackend& backend(const AbstractLayerItem* current) {
    m_backend = std::make_unique<IndexCalculatorBackend>(m_layers.get(), current, m_manager,
                                                         m_storage, m_progress, m_notices,
                                                         m_usageEvents, folders(), nullptr);
    m_backend->setSelectedSourceLayer(0);
    runQueuedCalls();
    return *m_backend;
  }
  ImageLayerItem* stackLayer() {
    return addSourceLayer(QString::fromStdString(quarn::agIndex::testing::micaSenseStack()));
  }
  // Needs no shared data: it writes a raster with just NIR and red. Formulas naming blue or
  // thermal can therefore be used to ask for a band the source lacks.
  ImageLayerItem* smallLayer() {
    const QString path = QString::fromStdString(m_folder.file("nir_red.tif"));
    indexTesting::writeBandsRaster(path, {BandType::NIR, BandType::RED});
    return addSourceLayer(path);
  }
  QThread* mainThread() const { return QCoreApplication::instance()->thread(); }

  core::DataStorageManager m_storage;
  ProgressService m_progress;
  NotificationService m_notices;
  application::mixpanel::testing::MixpanelEventRecorder m_usageEvents;
  // Declared after the services it was given, so that it is destroyed before them even without the
  // reset in TearDown.
  std::unique_ptr<IndexCalculatorBackend> m_backend;
  velmora::sys::testing::TemporaryFolder m_folder;
};

// Every result kind of the formula checker has its text, and the position marks a character of
// the formula or nothing (-1). Kinds the checker never gives are set directly; a kind without a
// text of its own never leaves an earlier text standing.
TEST_F(IndexCalculatorTest, formulaErrorsShowTheirTextAndPosition) {
  IndexCalculatorBackend& calculator = backend(smallLayer());
  ASSERT_EQ(calculator.bandNames(), (QStringList{"nir", "red"}));
  struct Case {
    int type;
    QString formula;  // empty: the kind is set directly
    QString text;
    qlonglong position;
  };
  // The error position is counted from zero, so the 64 expected below is the 65th opening bracket,
  // the first one too many.
  const QString tooDeep = QString(65, '(') + "nir" + QString(65, ')');
  // Positions are zero-based: in "nir # red" the '#' is character 4, and for 4097 digits the
  // position is 4096, the last one. An unclosed bracket is reported where it opens, a surplus
  // closing one where it stands. Kind 10 appears twice, because it can come with a position or
  // without one (-1).
  const std::vector<Case> cases = {
      {0, kNdvi, "", -1},
      {1, "nir # red", "Invalid character", 4},
      {2, "   ", "Invalid formula", -1},
      {3, "* nir", "Syntax error", 0},
      {4, "nir +", "Syntax error", 4},
      {5, "nir red", "Syntax error", 4},
      {6, "log nir", "Missing brackets", 0},
      {7, "nir)", "Incorrect brackets", 3},
      {8, "(nir", "Incorrect brackets", 0},
      {9, "max(nir)", "Incorrect argument count", 0},
      {10, "nir + * red", "Syntax error", 4},
      {10, "(nir)2", "Syntax error", -1},
      {11, "", "Unexpected symbol", 0},
      {12, "", "Syntax error", 0},
      {13, "thermal * 2", "Variable not available", 0},
      {14, "", "Syntax error", 0},
      {15, QString(4097, '1'), "Formula too long", 4096},
      {16, tooDeep, "Too many nested brackets", 64},
      {17, "", "Invalid formula", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The kind alone does not identify a case, as 10 occurs twice; the formula is cut to 20
    // characters to keep the one with 4097 digits out of the message.
    SCOPED_TRACE(c.formula.left(20).toStdString());
    // A text of another kind stands before each case.
    calculator.setFormulaError("Variable not available");
    // The kinds set directly expect this 0 back, as setting an error kind brings no position with
    // it. The cases expecting -1 show that a real check overwrites it.
    calculator.setFormulaErrorPosition(0);
    if (c.formula.isEmpty()) {
      // Goes round the checker, so nothing has to be delivered before the text is read, unlike the
      // branch below.
      calculator.setFormulaError(ErrorType(c.type));
    } else {
      calculator.setFormula(c.formula);
      runQueuedCalls();
    }
    EXPECT_EQ(calculator.formulaError(), c.text);
    EXPECT_EQ(calculator.formulaErrorPosition(), c.position);
    EXPECT_EQ(calculator.formulaValid(), c.type == 0);
  }
}

TEST_F(IndexCalculatorTest, nameAndKeywordsAsTheEditorNeedsThem) {
  IndexCalculatorBackend& calculator = backend(smallLayer());
  QSignalSpy names(&calculator, &IndexCalculatorBackend::indexNameChanged);
  // Outer blanks go and inner runs of whitespace, tabs included, shrink to one blank. The second
  // name, with its trailing blank, comes out as the same "My index", so it raises no second change
  // signal.
  calculator.setIndexName("  My \t  index  ");
  EXPECT_EQ(calculator.indexName(), "My index");
  calculator.setIndexName("My index ");
  EXPECT_EQ(names.count(), 1);
  EXPECT_EQ(calculator.keyWords().value(0), "C");
  EXPECT_TRUE(calculator.keyWords().contains("sqrt"));
}

// The formula of NDVI over NIR and red gives the NDVI layer itself.
TEST_F(IndexCalculatorTest, ndviFormulaEqualsTheNdviLayer) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  ImageLayerItem* source = stackLayer();
  ASSERT_NE(source, nullptr);
  IndexCalculatorBackend& calculator = backend(source);
  calculator.setIndexName("My NDVI");
  calculator.setFormula(kNdvi);
  runQueuedCalls();
  ASSERT_TRUE(calculator.formulaValid());
  jobs::JobFeedback feedback;
  // The list holds the layer names already taken. As "My NDVI" is among them, the layer is shown
  // as "My NDVI 2", while the index name stored with it stays "My NDVI". The thread argument is
  // the one the finished item must belong to, whichever thread did the saving.
  const auto [item, code] = calculator.saveCustomIndex({"My NDVI"}, mainThread(), feedback);
  ASSERT_EQ(code, Result::SUCCESS);
  ASSERT_NE(item, nullptr);
  // The returned item is a raw pointer that no layer model has taken over here, so the test owns
  // it and must delete it.
  const std::unique_ptr<ImageLayerItem> custom(item);
  EXPECT_EQ(custom->displayName(), "My NDVI 2");
  EXPECT_EQ(custom->imageIndexName(), "My NDVI");
  EXPECT_EQ(custom->imageIndexFormula(), kNdvi);
  EXPECT_EQ(custom->thread(), mainThread());
  indexTesting::expectTheHistogramOfAFullScan(data() + custom->fileName());

  // The built-in generator runs on the same source file, so the two rasters can be compared pixel
  // by pixel; the tolerance of 1e-6 leaves room for rounding only.
  const auto ndvi = IndexGeneratorBackend::generateIndex(
      edition::noEdition(), m_usageEvents, data() + source->fileName(),
      quarn::agIndex::BuiltinIndex::NDVI, "NDVI", data(), {}, m_manager, mainThread(), {});
  ASSERT_EQ(ndvi.result, Result::SUCCESS);
  const std::unique_ptr<ImageLayerItem> builtin(ndvi.layer);
  indexTesting::expectSameIndex(indexTesting::bandAsNaN(data() + custom->fileName()),
                                indexTesting::bandAsNaN(data() + builtin->fileName()), 1e-6);
}

// A failed save makes no layer and leaves no file: an unreadable source, and a formula naming a
// band the source lacks.
TEST_F(IndexCalculatorTest, aFailedSaveLeavesNoFile) {
  ImageLayerItem* source = smallLayer();
  ASSERT_NE(source, nullptr);
  IndexCalculatorBackend& calculator = backend(source);
  calculator.setIndexName("Bad");
  struct Case {
    const char* what;
    QString formula;
    bool breakSource;
  };
  // The order matters: the second case ruins the source file for good, so any case that needs a
  // readable source has to stand before it.
  const Case cases[] = {{"a band the source lacks", "blue * 2", false},
                        {"an unreadable source", kNdvi, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.breakSource) {
      // The file object closes at the end of this block, which puts the text on disk before the
      // save below opens the raster.
      QFile file(data() + source->fileName());
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write("not a raster");
    }
    // No queued calls are delivered between this and the save, so the save itself has to fail on
    // the missing band.
    calculator.setFormula(c.formula);
    // Created anew in each round, so the expected count of one error applies to each case alone.
    quarn::testing::LogCapture log(LogLevel::ERROR);
    jobs::JobFeedback feedback;
    const auto result = calculator.saveCustomIndex({}, mainThread(), feedback);
    EXPECT_EQ(result.result, Result::FAILED);
    EXPECT_TRUE(feedback.isMarkedFailed());
    EXPECT_EQ(result.layer, nullptr);
    EXPECT_EQ(producedFiles(), QStringList());
    EXPECT_EQ(log.count(LogLevel::ERROR,
                        "Index calculator: Failed to generate geolocated image for custom index"),
              1u);
  }
}

// A cancel during the computation ends with SUCCESS and no layer, stops the bar and keeps no
// raster.
TEST_F(IndexCalculatorTest, cancelledSaveKeepsNoLayerAndNoRaster) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  IndexCalculatorBackend& calculator = backend(stackLayer());
  calculator.setIndexName("Slow");
  // Arguments of a function are separated by a semicolon here, not by a comma.
  calculator.setFormula("sqrt(abs(nir - red)) / (exp(log(nir + red + 1)) + max(green; blue))");
  ProgressService* progress = &m_progress;
  QSignalSpy stopped(progress, &ProgressService::requestStopProgress);
  // Declared before the connection because the lambda refers to it. The calculator is the context
  // object, so a progress signal from a worker thread is queued to this thread and reaches the
  // lambda only while events are processed, by which time runJob has assigned the handle.
  jobs::JobHandle job;
  // At the first progress the bar shows, the job is cancelled.
  QObject::connect(progress, &ProgressService::requestSetProgress, &calculator,
                   [&job] { job.cancel(); });
  quarn::testing::LogCapture log(LogLevel::NOTICE);
  // Stays empty until the job's completion callback fills it; the wait below polls for that.
  std::optional<jobs::JobResult<IndexCalculatorBackend::LayerResult>> run;
  QThread* target = mainThread();
  job = jobs::runJob(
      &calculator,
      [&calculator, target](jobs::JobFeedback& feedback) {
        return calculator.saveCustomIndex({}, target, feedback);
      },
      [&run](jobs::JobResult<IndexCalculatorBackend::LayerResult> outcome) { run = outcome; },
      calculator.saveJobOptions());
  // The wait processes events, which is what lets the queued cancel and the completion callback
  // run at all. The limit is 120 seconds; a plain sleep in its place would deliver neither.
  ASSERT_TRUE(QTest::qWaitFor([&run] { return run.has_value(); }, 120000));
  // Delivers what is still pending, so that a late request to stop the progress bar is counted
  // too.
  QCoreApplication::processEvents();
  // Cancelling does not make the job outcome empty: saveCustomIndex still returns normally, with
  // SUCCESS and a null layer. Callers therefore have to test the layer and not just the result
  // code.
  ASSERT_TRUE(run->hasValue());
  EXPECT_EQ(run->value().result, Result::SUCCESS);
  EXPECT_EQ(run->value().layer, nullptr);
  EXPECT_EQ(log.count(LogLevel::NOTICE, "Index calculator: Cancelled index generation"), 1u);
  EXPECT_GE(stopped.count(), 1);
  EXPECT_EQ(producedFiles(), QStringList());
}

// Adds a JSON store in the test's own folder. Tests write and count records directly in that
// store, past the backend, so they can compare what is stored with what the backend lists. The
// store must be set up before backend() is called, since the stored formulas are read then.
class StoredFormulasTest : public IndexCalculatorTest {
 protected:
  void SetUp() override {
    IndexCalculatorTest::SetUp();
    m_store = new json_storage::JsonStorage(json_storage::JsonStorage::ENCODED_JSON);
    ASSERT_TRUE(m_store->openStorage(root() + "/DB"));
    m_storage.setupStorage(m_store);
  }
  // Writes a record without the backend noticing, so tests call this before backend(). The new id
  // is returned because deletion goes by id and not by name.
  QUuid store(const QString& name, const QString& formula) {
    data::storage::IndexFormula record;
    record.setId(QUuid::createUuid());
    record.setName(name);
    record.setFormula(formula);
    EXPECT_TRUE(m_store->saveIndexFormula(record));
    return record.getId();
  }
  // Loads the records again on each call, so it counts what the store holds, including a record
  // the backend refuses to list.
  std::size_t storedCount() const { return m_store->loadIndexFormulas().size(); }
  // Reads the filtered model, so the result depends on the current index name, which acts as the
  // filter. The names come in the model's order.
  QStringList shownNames() const {
    QStringList names;
    const QAbstractItemModel* model = m_backend->customIndexFilterModel();
    for (int row = 0; row < model->rowCount(); ++row) {
      names << model->data(model->index(row, 0), CustomIndexModel::Name).toString();
    }
    return names;
  }

  json_storage::JsonStorage* m_store = nullptr;  // owned by m_storage
};

TEST_F(StoredFormulasTest, aNameIsADuplicateOnlyWithAnotherFormula) {
  store("Green ratio", "nir / green");
  // A record without a formula is left out of the list and reported with one error. The log
  // capture has to start before backend(), because the records are read while the backend is set
  // up.
  store("Broken", "");
  quarn::testing::LogCapture log(LogLevel::ERROR);
  IndexCalculatorBackend& calculator = backend(smallLayer());
  EXPECT_EQ(log.count(LogLevel::ERROR, "Could not retrieve custom index formula for Broken"), 1u);
  EXPECT_EQ(shownNames(), QStringList{"Green ratio"});
  // Case and spacing do not make another formula: " nir  /  GREEN " counts as "nir / green", so
  // saving it would only overwrite the record. The next line keeps the name but changes the
  // formula, which is a duplicate; the last one uses a name that is not stored.
  EXPECT_FALSE(calculator.isIndexDuplicate("GREEN  ratio", " nir  /  GREEN "));
  EXPECT_TRUE(calculator.isIndexDuplicate("Green ratio", "red / green"));
  EXPECT_FALSE(calculator.isIndexDuplicate("Red ratio", "red / green"));
}

TEST_F(StoredFormulasTest, theTypedNameFiltersTheList) {
  store("Green ratio", "nir / green");
  store("Red ratio", "nir / red");
  IndexCalculatorBackend& calculator = backend(smallLayer());
  // The name typed for the new index is also the list's filter, and it takes effect at once,
  // without queued calls.
  calculator.setIndexName("Green");
  EXPECT_EQ(shownNames(), QStringList{"Green ratio"});
  calculator.setIndexName("green");  // case-sensitive
  EXPECT_EQ(shownNames(), QStringList());
  // Matches inside a name and not only at its start, so both entries appear. They are sorted
  // before the comparison because their order is not under test.
  calculator.setIndexName("ratio");
  QStringList both = shownNames();
  both.sort();
  EXPECT_EQ(both, (QStringList{"Green ratio", "Red ratio"}));
}

TEST_F(StoredFormulasTest, savingOverwritesTheSameNameAndFormula) {
  const ImageLayerItem* source = smallLayer();
  // Each call builds a new backend that reads the store again, so an overwrite is decided by the
  // stored records and not by anything an earlier backend remembered.
  const auto apply = [&](const QString& name, const QString& formula) {
    IndexCalculatorBackend& calculator = backend(source);
    calculator.setIndexName(name);
    calculator.setFormula(formula);
    calculator.saveCustomIndexToDatabase();
  };
  apply("Ratio", "nir / red");
  // Differs from the first save only in case and spacing, in the name as well as in the formula,
  // so it replaces that record and the count stays 1.
  apply("ratio", " nir  /  RED ");
  EXPECT_EQ(storedCount(), 1u);
  // The same name with another formula is kept as a second record. Names are thus not unique in
  // the store, and only the ids tell the two apart.
  apply("Ratio", "red / nir");
  ASSERT_EQ(storedCount(), 2u);
  const auto records = m_store->loadIndexFormulas();
  EXPECT_NE(records[0]->getId(), records[1]->getId());

  quarn::testing::LogCapture log(LogLevel::ERROR);
  // An empty name makes the index invalid even with a good formula: nothing is written, and one
  // error is logged.
  apply("", "nir");
  EXPECT_EQ(storedCount(), 2u);
  EXPECT_EQ(log.count(LogLevel::ERROR, "Invalid custom index will not be saved"), 1u);
}

// Deleting asks first; only YES deletes, and the list loses the entry only when the store lost
// the record.
TEST_F(StoredFormulasTest, deletionNeedsYesAndAStoreThatRemoved) {
  const QUuid id = store("Green ratio", "nir / green");
  IndexCalculatorBackend& calculator = backend(smallLayer());
  QSignalSpy notices(&m_notices, &NotificationService::notificationChanged);
  // Requests the deletion and returns a copy of the single notice it raised. The spy is cleared
  // first so that earlier notices do not count. ADD_FAILURE is used because the ASSERT macros
  // return without a value, which a lambda with a result type cannot do.
  const auto ask = [&]() -> NotificationData {
    notices.clear();
    calculator.deleteCustomIndexFromDatabase(id);
    if (notices.count() != 1) {
      ADD_FAILURE() << notices.count() << " notices";
      return {};
    }
    return *notices.at(0).at(0).value<NotificationDataPtr>();
  };

  const NotificationData question = ask();
  EXPECT_EQ(question.type, notification::Type::QUESTION);
  EXPECT_EQ(question.code, notification::Code::CONFIRM_DELETE_CUSTOM_INDEX);
  EXPECT_TRUE(question.message.contains("'Green ratio'"));
  EXPECT_EQ(question.callbacks.count(notification::NO), 0u);  // NO does nothing
  // Asking alone changes nothing; the record and the list entry remain until the YES callback is
  // run.
  EXPECT_EQ(storedCount(), 1u);
  EXPECT_EQ(shownNames(), QStringList{"Green ratio"});

  // A store that does not remove it (here closed) keeps the entry listed.
  quarn::testing::LogCapture log(LogLevel::ERROR);
  ASSERT_TRUE(m_store->closeStorage());
  // The question still comes although the store is closed, so the entry is found in the backend's
  // own list. The callback then fails to remove the record and must leave that entry in place, or
  // the list would hide a formula that is still stored.
  ask().callbacks.at(notification::YES)();
  EXPECT_EQ(shownNames(), QStringList{"Green ratio"});
  EXPECT_EQ(log.count(LogLevel::ERROR, "Failed to delete custom index Green ratio"), 1u);
}

TEST_F(StoredFormulasTest, yesDeletesTheRecordAndTheEntry) {
  const QUuid id = store("Green ratio", "nir / green");
  IndexCalculatorBackend& calculator = backend(smallLayer());
  QSignalSpy notices(&m_notices, &NotificationService::notificationChanged);
  calculator.deleteCustomIndexFromDatabase(id);
  ASSERT_EQ(notices.count(), 1);
  // Runs the callback the way a YES answer would. With the store open, the record and the list
  // entry both go.
  notices.at(0).at(0).value<NotificationDataPtr>()->callbacks.at(notification::YES)();
  EXPECT_EQ(storedCount(), 0u);
  EXPECT_EQ(shownNames(), QStringList());

  quarn::testing::LogCapture log(LogLevel::ERROR);
  notices.clear();
  // The id is now unknown, so the request ends with an error and no question is asked. The message
  // shows the id without braces.
  calculator.deleteCustomIndexFromDatabase(id);
  EXPECT_EQ(notices.count(), 0);
  EXPECT_EQ(log.count(LogLevel::ERROR, "Failed to find custom index with id " +
                                           id.toString(QUuid::WithoutBraces).toStdString()),
            1u);
}

// Separates the two halves of a preview: the computation on a pool thread, and the display, which
// waits as queued calls for the main thread. Tests can thus check that nothing visible changes
// until runQueuedCalls is called.
class PreviewTest : public IndexCalculatorTest {
 protected:
  // generatePreview on a pool thread, as the index service runs it.
  bool previewOnWorker() {
    // The main thread only sleeps while this runs, so it does not touch the backend at the same
    // time. As it processes no events either, generatePreview must not wait for the main thread,
    // or neither would go on.
    auto run = QtConcurrent::run([this] { return m_backend->generatePreview(mainThread()); });
    // Not waitForFinished: it may run a task not yet started on this thread.
    while (!run.isFinished()) QThread::msleep(1);
    return run.result();
  }
};

TEST(PreviewBudget, twentyMegapixelsSpreadOverTheLayers) {
  // The budget is 20 megapixels divided by the number of layers: 20 / 5 = 4 and 20 / 4 = 5.
  EXPECT_DOUBLE_EQ(IndexCalculatorBackend::previewReadBudgetMPx(5), 4.0);
  EXPECT_DOUBLE_EQ(IndexCalculatorBackend::previewReadBudgetMPx(4), 5.0);
}

// The preview is computed on the worker and shown by the main thread: the map image, colour map,
// legend and source layer change there, in one go, and the source is read once.
TEST_F(PreviewTest, previewReplacesTheSourceOnTheMapWithItsOwnRange) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  ImageLayerItem* source = stackLayer();
  ASSERT_NE(source, nullptr);
  IndexCalculatorBackend& calculator = backend(source);
  calculator.setFormula(kNdvi);
  runQueuedCalls();
  // Kept for its address only: showing a preview puts a new map image object in place of this one,
  // so comparing pointers tells whether that has happened.
  const MapImageData* before = calculator.previewMapImageData();
  QSignalSpy shown(&calculator, &IndexCalculatorBackend::previewDataChanged);

  // Captures from before the first preview to the end of the test, so the counts of read messages
  // further down cover all previews together.
  quarn::testing::LogCapture log(LogLevel::DEBUG);
  ASSERT_TRUE(previewOnWorker());
  // Nothing of the main thread has changed yet.
  EXPECT_EQ(calculator.previewMapImageData(), before);
  EXPECT_TRUE(source->mapImageData()->visible());
  EXPECT_EQ(shown.count(), 0);
  // The whole display step happens in this call and raises one change signal. The source layer is
  // hidden in the same step, so the map does not show both images.
  runQueuedCalls();
  EXPECT_EQ(shown.count(), 1);
  EXPECT_NE(calculator.previewMapImageData(), before);
  EXPECT_EQ(calculator.previewMapImageData()->thread(), mainThread());
  EXPECT_TRUE(calculator.previewMapImageData()->visible());
  EXPECT_FALSE(calculator.previewMapImageData()->imageSource().isEmpty());
  EXPECT_FALSE(source->mapImageData()->visible());
  EXPECT_TRUE(calculator.previewedFormula());
  EXPECT_TRUE(m_manager->hasQImage(calculator.previewImageId()));
  EXPECT_FALSE(calculator.previewColorMapData()->colorConversionShaderImageSource().isEmpty());
  EXPECT_EQ(calculator.previewHistogramLegendData()->legendType(), application::LegendType::NONE);

  // Read within 4 megapixels: the 1.2-megapixel stack at full size.
  const auto* image = calculator.previewSourceImage()->getImagePtr();
  // Five layers give a budget of 20 / 5 = 4 megapixels, and 1280 x 960 is 1,228,800 pixels, so the
  // image is not reduced.
  EXPECT_EQ(image->numLayers(), 5u);
  EXPECT_EQ(image->cols(), 1280);
  EXPECT_EQ(image->rows(), 960);

  // The range cuts 1 % off each end, as numpy's percentiles do, within one bucket.
  const auto peer = quarn::testing::runProgram(
      {"/usr/bin/python3", "-c",
       "import sys, numpy as np\n"
       "from osgeo import gdal\n"
       "d = gdal.Open(sys.argv[1])\n"
       "n, r = (d.GetRasterBand(i).ReadAsArray().astype(np.float32) for i in (4, 3))\n"
       "print(*np.nanpercentile((n - r) / (n + r), [1, 99]))\n",
       quarn::agIndex::testing::micaSenseStack()},
      true);
  // The script computes the same ratio from bands 4 and 3 of the stack, which GDAL counts from 1,
  // and ignores NaN pixels when it takes the 1st and 99th percentiles.
  ASSERT_TRUE(peer.succeeded());
  double p1 = 0.0;
  double p99 = 0.0;
  ASSERT_EQ(std::sscanf(peer.output.c_str(), "%lf %lf", &p1, &p99), 2);
  const auto& histogram = calculator.previewHistogramLegendData()->histogram();
  ASSERT_EQ(histogram.buckets.size(), 256u);
  // The range is taken from a histogram, so its ends can be no finer than one bucket. With values
  // from -0.28 to 1.0, for example, the width and so the tolerance would be 1.28 / 256 = 0.005.
  const double bucket = (histogram.max - histogram.min) / 256.0;
  EXPECT_NEAR(calculator.previewColorMapData()->userSetMinValue(), p1, bucket);
  EXPECT_NEAR(calculator.previewColorMapData()->userSetMaxValue(), p99, bucket);

  // A second preview of the same layer reads nothing.
  EXPECT_EQ(log.count(LogLevel::DEBUG, "Index calculator: Reading preview source image"), 1u);
  // Another formula on the same layer can use the source image kept from the first preview. The
  // read message therefore stays at one, and the message that no read was needed appears instead.
  calculator.setFormula("(nir - rededge) / (nir + rededge)");
  runQueuedCalls();
  EXPECT_FALSE(calculator.previewedFormula());  // edited after the preview
  ASSERT_TRUE(previewOnWorker());
  runQueuedCalls();
  EXPECT_EQ(log.count(LogLevel::DEBUG, "Index calculator: Reading preview source image"), 1u);
  EXPECT_EQ(log.count(LogLevel::DEBUG, "Index calculator: No need to read preview source image"),
            1u);
  EXPECT_TRUE(calculator.previewedFormula());

  // A formula that cannot be evaluated leaves the preview as it was.
  const MapImageData* shownImage = calculator.previewMapImageData();
  // The stack has no thermal band, so the worker returns false. Nothing is replaced: the last good
  // preview stays on the map and the source layer stays hidden.
  calculator.setFormula("thermal * 2");
  EXPECT_FALSE(previewOnWorker());
  runQueuedCalls();
  EXPECT_EQ(calculator.previewMapImageData(), shownImage);
  EXPECT_FALSE(source->mapImageData()->visible());

  // Clearing resets the formula and drops the preview and its cached source.
  calculator.clearPreview();
  EXPECT_EQ(calculator.formula(), "");
  EXPECT_EQ(calculator.formulaError(), "Invalid formula");
  // Clearing leaves position 0, whereas a formula of blanks typed by the user gives the same text
  // with -1.
  EXPECT_EQ(calculator.formulaErrorPosition(), 0);
  EXPECT_FALSE(calculator.previewedFormula());
  EXPECT_EQ(calculator.previewSourceImage(), nullptr);
  EXPECT_FALSE(m_manager->hasQImage(calculator.previewImageId()));
  EXPECT_TRUE(calculator.previewMapImageData()->imageSource().isEmpty());

  // Leaving the calculator shows the source layer again.
  m_backend.reset();
  EXPECT_TRUE(source->mapImageData()->visible());
}

TEST_F(PreviewTest, anUnreadableSourceGivesNoPreview) {
  ImageLayerItem* source = smallLayer();
  ASSERT_NE(source, nullptr);
  IndexCalculatorBackend& calculator = backend(source);
  QFile file(data() + source->fileName());
  // Opening with Truncate is enough to empty the raster, so nothing needs to be written. The layer
  // was added while the file was still good, and only the preview's own read fails.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  calculator.setFormula(kNdvi);
  runQueuedCalls();
  quarn::testing::LogCapture log(LogLevel::ERROR);
  EXPECT_FALSE(previewOnWorker());
  EXPECT_EQ(log.count(LogLevel::ERROR, "Index calculator: Cannot read geoTiff for preview"), 1u);
  EXPECT_EQ(calculator.previewSourceImage(), nullptr);
  // The source layer is hidden only when a preview is actually shown, so after a failed read the
  // map still has an image.
  EXPECT_TRUE(source->mapImageData()->visible());
}

}  // namespace
