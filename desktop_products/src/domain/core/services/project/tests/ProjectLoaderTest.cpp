/*
 * Runs projectService::loadProject against a store and data folder filled by each test, and checks
 * what it delivers, what it reports and what it leaves untouched. Records are stored through
 * store().real(), so that store().writes() counts what the loader and the open project write.
 * load() then starts the work and runs the event loop until the callback has come, because items
 * are read on a pool thread and the project is handed over on the main one. listing() compares the
 * data folder before and after a load.
 */
#include "domain/core/services/project/ProjectLoader.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogr_spatialref.h>

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/SharedData.h"
#include "domain/core/entities/Project.h"
#include "domain/core/entities/ProjectData.h"
#include "domain/core/entities/tests/ProjectTestSupport.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"
#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/models/BoundaryModel.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/overlay/MapOverlayController.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/core/testing/ScopedBackgroundService.h"
#include "domain/mixpanel/services/MixpanelEnums.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "domain/storage/Boundary.h"
#include "domain/storage/Layer.h"
#include "domain/storage/Project.h"

namespace {

using application::AnnotationDisplayState;
using application::ImageLayerType;
using application::ProjectState;
using core::testing::ProjectStoreFixture;
using quarn::log::LogLevel;

// Receives the URLs the desktop would open.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;

 public slots:
  // setUrlHandler calls this slot by its name, given as the string "open", so renaming it here
  // alone still compiles but stops the URLs from arriving.
  void open(const QUrl& url) { opened.append(url); }
};

// An area around the Brighton orthomosaic (UTM 15N), as a one-feature
// GeoJSON; with `pointsOnly` a file holding a point, no boundary.
void writeBoundaryFile(const QString& path, bool pointsOnly) {
  // Positions are longitude, then latitude. Four corners take five entries because a GeoJSON ring
  // has to end on the position it starts with. The area is 0.0013 by 0.0008 degrees, roughly 100
  // by 90 metres at this latitude.
  const QJsonArray ring{QJsonArray{-93.9905, 46.8393}, QJsonArray{-93.9892, 46.8393},
                        QJsonArray{-93.9892, 46.8385}, QJsonArray{-93.9905, 46.8385},
                        QJsonArray{-93.9905, 46.8393}};
  const QJsonObject geometry =
      pointsOnly ? QJsonObject{{"type", "Point"}, {"coordinates", QJsonArray{-93.99, 46.839}}}
                 : QJsonObject{{"type", "Polygon"}, {"coordinates", QJsonArray{ring}}};
  const QJsonObject feature{
      {"type", "Feature"}, {"geometry", geometry}, {"properties", QJsonObject{{"name", "Field"}}}};
  QFile file(path);
  // A fatal assertion needs a function returning void, and leaves just this helper: the calling
  // test goes on after the failure is recorded.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      QJsonDocument(QJsonObject{{"type", "FeatureCollection"}, {"features", QJsonArray{feature}}})
          .toJson());
}

// Three byte bands centred on the north pole, where no placement on the map
// can be fitted.
void writePolarRaster(const QString& path) {
  GDALAllRegister();
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
  // The file is complete only once the dataset is closed, which the unique pointer does on leaving
  // the function. A caller can therefore read the raster as soon as this returns.
  GDALDatasetUniquePtr dataset(
      driver->Create(path.toUtf8().constData(), 600, 400, 3, GDT_Byte, nullptr));
  ASSERT_TRUE(dataset);
  OGRSpatialReference srs;
  srs.importFromEPSG(3413);
  dataset->SetSpatialRef(&srs);
  // Origin and pixel size, in metres. From x = -3000, 600 pixels of 10 reach 3000; from y = 2000,
  // 400 rows of -10 reach -2000. The middle is thus at (0, 0), which in this polar projection is
  // the pole itself.
  std::array<double, 6> transform = {-3000.0, 10.0, 0.0, 2000.0, 0.0, -10.0};
  dataset->SetGeoTransform(transform.data());
  // One buffer of 240000 equal bytes serves all three bands.
  std::vector<unsigned char> pixels(600 * 400, 90);
  // GDAL numbers bands from 1, not 0.
  for (int band = 1; band <= 3; ++band) {
    ASSERT_EQ(dataset->GetRasterBand(band)->RasterIO(GF_Write, 0, 0, 600, 400, pixels.data(), 600,
                                                     400, GDT_Byte, 0, 0, nullptr),
              CE_None);
  }
}

void writeText(const QString& path, const QByteArray& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

// Every file of the folder with its size and modification time, but for the
// histogram caches that rasters get beside them when they are first read.
QStringList listing(const QString& folder) {
  // Sorted by name, so two listings of an unchanged folder are equal as lists. Subfolders are not
  // entered.
  QStringList entries;
  for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
    // Opening makes the rasters' side files (histograms, overviews) and the
    // snapshot picture; the records and data files are what must not change.
    const QString name = info.fileName();
    if (name.endsWith(".aux.json") || name.contains(".ovr") || name.endsWith("_snapshot.png"))
      continue;
    // The time is kept in milliseconds so that a file rewritten with the same size can still show
    // up as changed.
    entries << QString("%1 %2 %3")
                   .arg(info.fileName())
                   .arg(info.size())
                   .arg(info.lastModified().toMSecsSinceEpoch());
  }
  return entries;
}

// What the global bar was asked to show, in order.
struct BarEvent {
  // The kind decides which of the other fields count: START fills cancellable and visible, MESSAGE
  // the text, SET an absolute value and INCREMENT a step. The rest keep their defaults.
  enum Kind { START, MESSAGE, SET, INCREMENT, COMPLETE } kind;
  bool cancellable = false;
  bool visible = false;
  QString message;
  double value = 0.0;
};

// Writes down the bar requests of a ProgressService for as long as it lives. The connections hang
// on `receiver`, so they end with this object, and requests emitted on another thread are queued
// to the thread that made it. The vector is therefore changed on that one thread alone.
struct BarRecord {
  explicit BarRecord(ProgressService* service) {
    QObject::connect(service, &ProgressService::requestStartProgress, &receiver,
                     [this](bool cancellable, bool visible, bool) {
                       events.push_back({BarEvent::START, cancellable, visible, {}, 0.0});
                     });
    QObject::connect(service, &ProgressService::requestSetProgressMessage, &receiver,
                     [this](const QString& text) {
                       events.push_back({BarEvent::MESSAGE, false, false, text, 0.0});
                     });
    QObject::connect(service, &ProgressService::requestSetProgress, &receiver, [this](float value) {
      events.push_back({BarEvent::SET, false, false, {}, double(value)});
    });
    QObject::connect(service, &ProgressService::requestIncrementProgress, &receiver,
                     [this](float step) {
                       events.push_back({BarEvent::INCREMENT, false, false, {}, double(step)});
                     });
    QObject::connect(service, &ProgressService::requestCompleteProgress, &receiver, [this] {
      events.push_back({BarEvent::COMPLETE, false, false, {}, 0.0});
    });
  }
  QObject receiver;
  std::vector<BarEvent> events;
};

class ProjectLoaderTest : public ProjectStoreFixture {
 protected:
  void SetUp() override {
    ProjectStoreFixture::SetUp();
    GDALAllRegister();
    // Made here, as the application makes it at start: made first by a
    // loading task, it reached this thread through Qt's event queue.
    m_background = std::make_unique<core::services::testing::ScopedBackgroundService>();
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the background service goes while what the base
    // fixture set up still exists.
    m_background.reset();
    ProjectStoreFixture::TearDown();
  }
  // Records hold bare file names, while the raster helpers return whole paths.
  QString name(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).fileName();
  }
  // Saved through real(), which leaves the write counts at 0; the tests depend on this when they
  // expect no writes after a load. The raster need not exist, and some tests name one that is
  // missing or unreadable.
  QUuid storeLayer(const QString& fileName, ImageLayerType type,
                   const QString& annotationFileName = {}) {
    data::storage::Layer layer(nullptr);
    layer.setId(QUuid::createUuid());
    layer.setName(fileName);
    layer.setType(application::LayerType::IMAGE);
    layer.setImageLayerType(type);
    layer.setFileName(fileName);
    layer.setAnnotationFileName(annotationFileName);
    EXPECT_TRUE(store().real().saveLayer(layer));
    return layer.getId();
  }
  QUuid storeBoundary(const QString& fileName) {
    const data::storage::Boundary boundary(QUuid::createUuid(), "Field", fileName, nullptr);
    EXPECT_TRUE(store().real().saveBoundary(boundary));
    return boundary.getId();
  }
  // The ids are stored as given, without a check that such records exist, which lets a test store
  // a project with a wrong reference. The default version, 20, is the highest that the version
  // test expects to load.
  QString storeProject(const QVector<QUuid>& layers, const QVector<QUuid>& boundaries,
                       int version = 20) {
    data::storage::Project project;
    project.setId(QUuid::createUuid());
    project.setName("Harbour");
    project.metaData().setVersion(version);
    project.setFieldSize(1234.5);  // as the boundaries measured it when stored
    for (const QUuid& id : layers) project.addLayer(id);
    for (const QUuid& id : boundaries) project.addBoundary(id);
    EXPECT_TRUE(store().real().saveProject(project));
    return project.getId().toString(QUuid::WithoutBraces);
  }
  // The three rasters and a boundary of the task's survey, stored.
  QString storeSurvey() {
    // One multi-band raster, the orthomosaic, and two single-band ones, which the counts of
    // available layers in the first test rest on.
    const QString dsm = name(core::testing::dsmCopy(data().toStdString()));
    const QString ortho = name(core::testing::brightonOrthomosaic(data().toStdString()));
    const QString ndvi = name(core::testing::ndviLayer(data().toStdString()));
    writeBoundaryFile(data() + "bdr_field.geojson", false);
    return storeProject(
        {storeLayer(dsm, ImageLayerType::DSM), storeLayer(ortho, ImageLayerType::ORTHOMOSAIC),
         storeLayer(ndvi, ImageLayerType::INDEX)},
        {storeBoundary("bdr_field.geojson")});
  }

  // Starts a load and waits for its callback; null when it delivered none.
  Project* load(const QString& id, ProjectState state = ProjectState::DEFAULT) {
    // Kept apart from the pointer, because a refused load also calls back, with null. Only
    // `called` can tell that from no callback at all.
    bool called = false;
    Project* delivered = nullptr;
    // The caller owns the delivered project; the tests put it in a unique_ptr at once.
    projectService::loadProject(id, state, dependencies, &m_receiver, [&](Project* project) {
      called = true;
      delivered = project;
      // Read inside the callback, since later events could still change the state and hide that it
      // was not yet set at delivery.
      m_stateAtDelivery = project ? project->projectState() : ProjectState::INVALID;
    });
    QElapsedTimer waited;
    waited.start();
    // The callback arrives through this thread's event loop, so waiting without processing events
    // would never see it. After 60 seconds the wait is given up and reported as a failure.
    while (!called && waited.elapsed() < 60000) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    EXPECT_TRUE(called) << "no project delivered";
    settle();
    return delivered;
  }

  std::unique_ptr<core::services::testing::ScopedBackgroundService> m_background;
  QObject m_receiver;
  ProjectState m_stateAtDelivery = ProjectState::INVALID;  // of the last load()
};

TEST_F(ProjectLoaderTest, aStoredSurveyLoadsOnAPoolThreadWritingNothing) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const QString id = storeSurvey();
  // Taken after the survey is stored and before the load, so a difference at the end can come only
  // from opening, changing or closing the project.
  const QStringList filesBefore = listing(data());
  const BarRecord bar(&progressService);

  std::unique_ptr<Project> project(load(id));
  ASSERT_TRUE(project);

  // Read on a pool thread; delivered with every child on the main thread.
  QThread* main = QCoreApplication::instance()->thread();
  EXPECT_FALSE(store().itemReadingThreads().isEmpty());
  EXPECT_FALSE(store().itemReadingThreads().contains(main));
  EXPECT_EQ(project->thread(), main);
  for (const QObject* child : project->findChildren<QObject*>()) {
    EXPECT_EQ(child->thread(), main) << child->metaObject()->className();
  }
  EXPECT_EQ(project->imageManager()->thread(), main);

  // The page mode, entered on the main thread as the load ended, reached its
  // receivers before the project reached the callback.
  EXPECT_EQ(m_stateAtDelivery, ProjectState::DEFAULT);
  EXPECT_EQ(project->projectState(), ProjectState::DEFAULT);
  EXPECT_EQ(project->mapOverlayController()->overlay(), application::MapOverlay::DEFAULT);
  EXPECT_TRUE(dependencies.mapService->hoverEnabled());
  EXPECT_EQ(project->mapDisplayMode(), application::MapDisplayMode::NORMAL);
  EXPECT_EQ(project->numLayers(), 3);
  EXPECT_EQ(project->numBoundaries(), 1);
  EXPECT_EQ(project->numAvailableImageLayers(), 3);
  EXPECT_EQ(project->numAvailableMultiBandLayers(), 1);
  EXPECT_EQ(project->numAvailableSingleBandLayers(), 2);
  EXPECT_TRUE(noticesOf(notification::Code::PROJECT_LOAD_FAIL).empty());

  // Opening writes nothing: no record, no stamp, no data file.
  EXPECT_EQ(store().writes(), 0);
  EXPECT_EQ(store().real().loadProject(QUuid(id))->metaData().getVersion(), 20);

  // The loader's bar: visible, not cancellable, its message; 0.1, then four
  // equal steps up to the whole (consecutive values may arrive as one), then
  // complete. The opened layers may start bars of their own (their overviews,
  // cancellable), which take the bar over from then on.
  const auto start = std::find_if(bar.events.begin(), bar.events.end(), [](const BarEvent& e) {
    return e.kind == BarEvent::START && !e.cancellable;
  });
  // Both positions are checked before they are read, as the bar may have recorded nothing, or a
  // start with nothing after it.
  ASSERT_NE(start, bar.events.end());
  EXPECT_TRUE(start->visible);
  ASSERT_NE(start + 1, bar.events.end());
  EXPECT_EQ(start[1].kind, BarEvent::MESSAGE);
  EXPECT_EQ(start[1].message, QString::fromUtf8("Loading map\u2026"));
  // The first event that is not a SET closes the loader's run of values. It is either the
  // completion or the start of another bar.
  const auto end = std::find_if(start + 2, bar.events.end(),
                                [](const BarEvent& e) { return e.kind != BarEvent::SET; });
  ASSERT_NE(end, start + 2) << "the loader's bar got no value";
  double previous = 0.0;
  for (auto e = start + 2; e != end; ++e) {
    // Turns a value back into its step number: (0.1 - 0.1) / 0.225 = 0, (0.55 - 0.1) / 0.225 = 2
    // and (1.0 - 0.1) / 0.225 = 4. A whole result is a legal value even if steps between were
    // merged. The tolerance is for values that travelled as float.
    const double steps = (e->value - 0.1) / 0.225;
    EXPECT_NEAR(steps, std::round(steps), 1e-4) << e->value;
    EXPECT_GE(steps, -1e-4) << e->value;
    EXPECT_GT(e->value, previous);
    previous = e->value;
  }
  ASSERT_NE(end, bar.events.end()) << "the loader's bar was not ended";
  // When another bar took over, the loader's values may stop short of 1, so completion is asked
  // for only if no START cut the run off.
  if (end->kind != BarEvent::START) {
    EXPECT_EQ(end->kind, BarEvent::COMPLETE);
    EXPECT_NEAR(previous, 1.0, 1e-5);
  }

  // Once open, a change writes the record; a boundary's change goes through
  // the boundary service, then the record.
  project->setProjectName("Harbour 2");
  // The first write counted since the test began, so the count rises from 0 to 1 here and to 2
  // after the boundary is renamed.
  EXPECT_EQ(store().projectWrites(), 1);
  const QUuid boundary = project->boundaryModel()->find(0);
  ASSERT_TRUE(project->renameItem(boundary, "North field"));
  EXPECT_EQ(store().real().loadBoundary(boundary)->getName(), "North field");
  EXPECT_EQ(store().projectWrites(), 2);
  // Closed and settled before the comparison, so that closing is covered too. The renames above
  // changed records, but no file in the data folder may differ.
  project.reset();
  settle();
  EXPECT_EQ(listing(data()), filesBefore);
}

TEST_F(ProjectLoaderTest, versionsOutsideTheSupportedRangeAreRefused) {
  UrlRecorder recorder;
  // The handler holds for the whole process and points at a local object, so it is removed again
  // at the end of the test.
  QDesktopServices::setUrlHandler("https", &recorder, "open");
  edition::Identity identity;
  identity.name = QStringLiteral("Harbour Maps");
  identity.versionUpdateDownloadUrl = QUrl("https://example.org/download");
  // Handed over as a pointer: `identity` has to outlive the loads and the notice callback run
  // below.
  dependencies.identity = &identity;
  struct Case {
    int version;
    bool loads;
    notification::Code notice;
    bool warningLine;
  };
  // 1 and 20 are the ends of the supported range; 0 and 21 lie just outside it and lead to the
  // update notice with a warning line. -1 is treated differently, as an invalid project file, and
  // logs no such line.
  const Case cases[] = {{1, true, notification::Code::NONE, false},
                        {20, true, notification::Code::NONE, false},
                        {0, false, notification::Code::PROJECT_VERSION_NOT_SUPPORTED, true},
                        {21, false, notification::Code::PROJECT_VERSION_NOT_SUPPORTED, true},
                        {-1, false, notification::Code::INVALID_PROJECT_FILE, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    // Notices gather across loads, so they are emptied for the counts below to concern this case
    // alone.
    notices.clear();
    const QString id = storeProject({}, {}, c.version);
    if (c.loads) {
      std::unique_ptr<Project> project(load(id));
      EXPECT_TRUE(project);
      EXPECT_TRUE(notices.empty());
      continue;
    }
    quarn::testing::LogCapture log;
    // Calls loadProject directly and not through load(), which would run the event loop and hide
    // whether a refusal is delivered before the function returns.
    int calls = 0;
    projectService::loadProject(id, ProjectState::DEFAULT, dependencies, &m_receiver,
                                [&](Project* project) {
                                  ++calls;
                                  EXPECT_EQ(project, nullptr);
                                });
    EXPECT_EQ(calls, 1);  // at once, before loadProject returns
    EXPECT_EQ(log.count(LogLevel::WARNING,
                        "The following version of project is not supported for loading: " +
                            std::to_string(c.version)),
              c.warningLine ? 1U : 0U);
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices.front().code, c.notice);
    if (c.notice == notification::Code::PROJECT_VERSION_NOT_SUPPORTED) {
      EXPECT_EQ(notices.front().type, notification::Type::WARNING);
      EXPECT_TRUE(notices.front().message.contains("Harbour Maps"));
      ASSERT_EQ(notices.front().callbacks.size(), 1U);
      // Plays the user pressing OK, which has to open the download address of the identity; the
      // recorder catches it in place of a browser.
      notices.front().callbacks.at(notification::OK)();
      ASSERT_FALSE(recorder.opened.isEmpty());
      EXPECT_EQ(recorder.opened.takeLast(), identity.versionUpdateDownloadUrl);
    } else {
      EXPECT_EQ(notices.front().type, notification::Type::ERROR);
      EXPECT_TRUE(notices.front().message.contains(QCoreApplication::applicationName()));
    }
  }
  QDesktopServices::unsetUrlHandler("https");
}

TEST_F(ProjectLoaderTest, noReceiverOrNoCallbackDoesNothingAtAll) {
  // An unsupported version is chosen on purpose: had either call gone on to look at the project,
  // it would have raised a notice. With an empty callback there is no other sign to check.
  const QString id = storeProject({}, {}, 21);
  int calls = 0;
  projectService::loadProject(id, ProjectState::DEFAULT, dependencies, nullptr,
                              [&](Project*) { ++calls; });
  projectService::loadProject(id, ProjectState::DEFAULT, dependencies, &m_receiver, {});
  settle();
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(notices.empty());
}

// The layers loaded for a project follow the project's edition, whichever
// edition is installed (here always the emergency one).
TEST_F(ProjectLoaderTest, loadedLayersTakeTheProjectsEdition) {
  struct Case {
    application::ProductId edition;
    // The state expected for a layer stored as INVISIBLE. The first edition overrides the stored
    // value, the second keeps it, so the two rows together show that the project's edition
    // decides.
    AnnotationDisplayState shown;
  };
  // The emergency edition shows annotations whatever the layer stored.
  const Case cases[] = {
      {application::ProductId::VELMORAQUILLON, AnnotationDisplayState::VISIBLE},
      {application::ProductId::VELMORAOSTREL, AnnotationDisplayState::INVISIBLE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.edition));
    // Set anew for each case before the project is stored and loaded, as the load has to pick up
    // the edition in force then.
    capabilities() = application::testing::capabilitiesOf(c.edition);
    // No raster and no annotation file: the layer loads without data.
    data::storage::Layer record(nullptr);
    record.setId(QUuid::createUuid());
    record.setType(application::LayerType::IMAGE);
    record.setImageLayerType(ImageLayerType::DSM);
    record.setFileName("img_missing.tif");
    record.setAnnotationFileName("ann_missing.geojson");
    record.setAnnotationDisplayState(AnnotationDisplayState::INVISIBLE);
    ASSERT_TRUE(store().real().saveLayer(record));

    std::unique_ptr<Project> project(load(storeProject({record.getId()}, {})));
    ASSERT_TRUE(project);
    const auto* layer =
        qobject_cast<const ImageLayerItem*>(project->layersModel()->findLayer(record.getId()));
    // The cast gives null both when the layer was not found and when it is of another type, so
    // this stops the test before the pointer is used.
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->ownAnnotationController()->annotationDisplayState(), c.shown);
    project.reset();
    settle();
  }
}

TEST_F(ProjectLoaderTest, itemsThatCannotBeLoadedAreCountedInOneNotice) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const QString ndvi = name(core::testing::ndviLayer(data().toStdString()));
  writeText(data() + "img_garbage.tif", "not a raster");
  writePolarRaster(data() + "img_polar.tif");
  writeText(data() + "ann_broken.geojson", "{ not json");
  writeBoundaryFile(data() + "bdr_points.geojson", true);
  // Its id is kept because this is the one item expected to survive, and it is looked up by id
  // further down.
  const QUuid broken = storeLayer(ndvi, ImageLayerType::INDEX, "ann_broken.geojson");
  const QString id =
      storeProject({storeLayer("img_garbage.tif", ImageLayerType::ORTHOMOSAIC),
                    storeLayer("img_polar.tif", ImageLayerType::ORTHOMOSAIC), broken},
                   {storeBoundary("bdr_points.geojson")});
  const QStringList filesBefore = listing(data());

  std::unique_ptr<Project> project(load(id));
  ASSERT_TRUE(project);
  // The raster that cannot be read, the one that cannot be placed and the
  // boundary without area stay out and are counted; the layer whose
  // annotation file cannot be read stays, its annotations unavailable.
  const auto failures = noticesOf(notification::Code::PROJECT_LOAD_FAIL);
  // Two rasters and one boundary fail, and together they give one notice with the number 3, not
  // three notices. The fourth item is kept and not counted.
  ASSERT_EQ(failures.size(), 1U);
  EXPECT_EQ(failures.front().type, notification::Type::ERROR);
  EXPECT_TRUE(failures.front().message.contains("3 layer(s) or boundary(s) could not be loaded"))
      << failures.front().message.toStdString();
  EXPECT_EQ(project->numLayers(), 1);
  EXPECT_EQ(project->numBoundaries(), 0);
  // Being loaded is not enough: the layer must still have its annotation controller, and that must
  // say the file was unreadable so that it is not taken for one without annotations.
  const AbstractLayerItem* kept = project->abstractLayerItem(broken);
  ASSERT_TRUE(kept);
  ASSERT_TRUE(kept->annotationController());
  EXPECT_TRUE(kept->annotationController()->annotationFileUnreadable());

  // Log lines may still be waiting to be written, so they are flushed before the file is read.
  quarn::log::flush();
  QFile log(folders().projectLogFilePath(id));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QByteArray lines = log.readAll();
  EXPECT_TRUE(lines.contains(
      ("Failed to read the raster of layer: " + data() + "img_garbage.tif").toUtf8()));
  EXPECT_TRUE(lines.contains(
      ("Failed to place the raster of layer on the map: " + data() + "img_polar.tif").toUtf8()));
  EXPECT_TRUE(lines.contains(("Failed to parse annotation file: " + data() +
                              "ann_broken.geojson for layer: " + data() + ndvi)
                                 .toUtf8()));
  EXPECT_EQ(store().writes(), 0);
  project.reset();
  settle();
  EXPECT_EQ(listing(data()), filesBefore);
}

TEST_F(ProjectLoaderTest, badInputNeitherCrashesNorWrites) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const QString ortho = name(core::testing::brightonOrthomosaic(data().toStdString()));
  writeText(data() + "bdr_text.geojson", "this is no vector data");
  writeBoundaryFile(data() + "bdr_field.geojson", false);
  // Used in the last case both as a layer id and as a boundary id, though it is stored as a
  // boundary only.
  const QUuid boundary = storeBoundary("bdr_field.geojson");
  struct Case {
    const char* what;
    QString projectId;
    ProjectState state;
    int layers;
    int boundaries;
  };
  // A layer whose raster file is missing still counts and raises no notice, unlike a raster that
  // is there but unreadable; the boundary file holding plain text is kept as well. In the last row
  // no layer record has the boundary's id, which gives 0 layers and 1 boundary.
  const std::vector<Case> cases = {
      {"a record naming a missing raster",
       storeProject({storeLayer("img_missing.tif", ImageLayerType::ORTHOMOSAIC),
                     storeLayer(ortho, ImageLayerType::ORTHOMOSAIC)},
                    {}),
       ProjectState::DEFAULT, 2, 0},
      {"a boundary file that is no vector data",
       storeProject({}, {storeBoundary("bdr_text.geojson")}), ProjectState::DEFAULT, 0, 1},
      {"a state value out of range", storeProject({}, {}), static_cast<ProjectState>(99), 0, 0},
      {"a layer id that is the boundary's id", storeProject({boundary}, {boundary}),
       ProjectState::DEFAULT, 0, 1},
  };
  // Taken after the table is built, because building it stores the projects.
  const QStringList filesBefore = listing(data());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<Project> project(load(c.projectId, c.state));
    ASSERT_TRUE(project);
    EXPECT_EQ(project->numLayers(), c.layers);
    EXPECT_EQ(project->numBoundaries(), c.boundaries);
    EXPECT_TRUE(noticesOf(notification::Code::PROJECT_LOAD_FAIL).empty());
  }
  // A text that is no identifier still has to bring a callback, with null: load() reports a
  // failure if none comes.
  EXPECT_EQ(load("not-an-id"), nullptr);
  EXPECT_EQ(load(""), nullptr);
  settle();
  EXPECT_EQ(store().writes(), 0);
  EXPECT_EQ(listing(data()), filesBefore);
}

TEST_F(ProjectLoaderTest, aLoadWhoseReceiverIsGoneClosesItsProject) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const QString ortho = name(core::testing::brightonOrthomosaic(data().toStdString()));
  const QString id = storeProject({storeLayer(ortho, ImageLayerType::ORTHOMOSAIC)}, {});
  QSignalSpy events(&usageEvents,
                    &application::mixpanel::testing::MixpanelEventRecorder::eventReceived);
  // One load in the middle loses its receiver while ordinary loads run before and after it, so
  // that harm done by the abandoned one can show in those that follow.
  constexpr int kLoads = 20;
  constexpr int kClosed = 7;
  int delivered = 0;
  for (int i = 0; i < kLoads; ++i) {
    SCOPED_TRACE(i);
    if (i != kClosed) {
      std::unique_ptr<Project> project(load(id));
      ASSERT_TRUE(project);
      EXPECT_EQ(project->numAvailableImageLayers(), 1);
      ++delivered;
      continue;
    }
    auto receiver = std::make_unique<QObject>();
    int calls = 0;
    // Atomic, because the hook below runs on the pool thread while this thread sets and reads the
    // flags.
    std::atomic<bool> reading{false};
    std::atomic<bool> released{false};
    // Holds the loading thread at the start of an item read until `released` is set. Once set it
    // stays so, and later reads pass straight through.
    store().setBeforeItemRead([&] {
      reading = true;
      while (!released) QThread::msleep(1);
    });
    projectService::loadProject(id, ProjectState::DEFAULT, dependencies, receiver.get(),
                                [&](Project*) { ++calls; });
    // Waits until the load is truly under way. Destroying the receiver earlier could hit the load
    // before it had begun to read, which is another case.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reading.load(); }, 60000));
    receiver.reset();  // the page is closed while the project loads
    released = true;   // so the project is made, and nobody takes it
    // Waits for the loading thread to end before the hook is taken away, since the hook refers to
    // flags that live in this pass of the loop only.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(60000));
    store().setBeforeItemRead({});
    // Runs the events the finished load left for this thread; only then does a call count of 0
    // mean that the callback will not come.
    settle();
    EXPECT_EQ(calls, 0);
  }
  settle();
  // Every project was closed: the delivered ones by the test, the other one
  // by the loader, each sending its PROJECT_CLOSED event.
  int closed = 0;
  // The spy holds one argument list for each event, with the event's name first, so other usage
  // events are passed over.
  for (const QList<QVariant>& event : events) {
    if (event.at(0).toString() ==
        application::mixpanel::toString(application::mixpanel::MixpanelEventType::PROJECT_CLOSED)) {
      ++closed;
    }
  }
  // 20 loads with one abandoned give 19 deliveries but 20 closings. A closing count of 19 would
  // mean that the abandoned project was never closed.
  EXPECT_EQ(delivered, kLoads - 1);
  EXPECT_EQ(closed, kLoads);
  EXPECT_EQ(store().writes(), 0);
}

TEST(ProjectFiles, onlyTheEditionsOwnSuffixNamesAProjectFile) {
  struct Case {
    const char* path;
    bool projectFile;
  };
  // The suffix has to be the very end of the path and match in case, so .QLN and .qln.zip are
  // turned down, while another dot earlier in the name does no harm.
  const Case cases[] = {{"/maps/harbour.qln", true},
                        {"/maps/harbour.backup.qln", true},
                        {"/maps/harbour.QLN", false},
                        {"/maps/harbour", false},
                        {"/maps/harbour.qln.zip", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(projectService::isProjectFile(c.path, ".qln"), c.projectFile);
  }
  EXPECT_FALSE(projectService::isProjectFile("/maps/harbour", ""));
}

}  // namespace

#include "ProjectLoaderTest.moc"
