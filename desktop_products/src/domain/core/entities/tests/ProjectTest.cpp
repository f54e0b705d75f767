/*
 * Drives an open Project through its public calls and checks the result from outside: what reached
 * the JSON store, which files are left in the Data folder, which notices and usage events went
 * out, and which signals fired. Rasters and annotation files are made by the free functions, and
 * the fixture turns them into stored layer records, loads them and inserts them into its one live
 * project. The store's write counter sees what the project writes, while the fixture prepares and
 * reads records through the real store behind it, so preparation does not count. Queued work must
 * be settled before its effect is checked. Tests that run several cases close one project before
 * they make the next.
 */
#include "domain/core/entities/Project.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogr_spatialref.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <array>
#include <map>

#include "Common/utils/testing/LogCapture.h"
#include "domain/core/entities/ProjectData.h"
#include "domain/core/entities/ProjectFactory.h"
#include "domain/core/entities/ProjectLayerProviderInterface.h"
#include "domain/core/entities/tests/ProjectTestSupport.h"
#include "domain/core/helpers/statistics/AbstractAsyncStatistics.h"
#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/BoundaryModel.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/models/MeasurementItem.h"
#include "domain/core/services/annotation/AnnotationBackend.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/measurement/MeasurementBackend.h"
#include "domain/core/services/project/LayerService.h"
#include "domain/mixpanel/services/MixpanelEnums.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "domain/storage/Layer.h"

namespace {

using application::ImageLayerType;
using application::MapPosition;
using application::ProjectState;
using core::testing::ProjectStoreFixture;
using quarn::log::LogLevel;
namespace mixpanel = application::mixpanel;

// ORTHO rasters count as multi-band layers and DSM rasters as single-band ones in the layer count
// test, so the band numbers written for each kind matter.
enum class Raster { ORTHO, DSM };

// A small GeoTIFF in UTM 15N of 5 cm pixels: three byte bands, or one float
// band.
void writeRaster(const QString& path, Raster kind) {
  // Registering again is harmless, so the function can also be called before any fixture has set
  // GDAL up. A failed ASSERT in here returns from this helper only: the failure is recorded, but
  // the caller goes on.
  GDALAllRegister();
  const bool ortho = kind == Raster::ORTHO;
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
  // The dataset closes when the function returns, which flushes pixels and overview to disk.
  // Layers are loaded from the path after that, so the handle must not be kept open longer.
  GDALDatasetUniquePtr dataset(driver->Create(path.toUtf8().constData(), 8, 6, ortho ? 3 : 1,
                                              ortho ? GDT_Byte : GDT_Float32, nullptr));
  ASSERT_TRUE(dataset);
  OGRSpatialReference srs;
  srs.importFromEPSG(32615);
  dataset->SetSpatialRef(&srs);
  // GDAL's order is west edge, pixel width, row rotation, north edge, column rotation, pixel
  // height; the height is negative because rows run south. With 8 by 6 pixels the raster covers
  // eastings 500000.00 to 500000.40 and northings 4499999.70 to 4500000.00. That lies on the
  // zone's central meridian, 93 degrees west.
  std::array<double, 6> transform = {500000.0, 0.05, 0.0, 4500000.0, 0.0, -0.05};
  dataset->SetGeoTransform(transform.data());
  // One value for each of the 8 x 6 = 48 pixels, row by row: the pixel in row 2, column 3 holds 2
  // * 8 + 3 = 19. The values 0 to 47 fit a byte, so the conversion to byte bands loses nothing.
  // The statistics test relies on this range.
  std::vector<float> pixels(48);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<float>(i);
  for (int band = 1; band <= dataset->GetRasterCount(); ++band) {
    ASSERT_EQ(dataset->GetRasterBand(band)->RasterIO(GF_Write, 0, 0, 8, 6, pixels.data(), 8, 6,
                                                     GDT_Float32, 0, 0, nullptr),
              CE_None);
  }
  // An overview of its own, so that the snapshot that adding a layer asks
  // for builds none beside the side files the tests write.
  int level = 2;
  // Level 2 halves both sides, so the overview is 4 by 3 pixels.
  ASSERT_EQ(dataset->BuildOverviews("NEAREST", 1, &level, 0, nullptr, nullptr, nullptr), CE_None);
}

// Replaces a file that exists already. The file closes as the function returns, so the content is
// on disk for the next step. The one-byte default serves where only the existence of the file
// counts.
void writeFile(const QString& path, const QByteArray& content = "x") {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
}

// Annotations as the application writes them: one feature per entry of
// `types` ("Point" or "Polygon"), each naming `attachments` image files.
void writeAnnotations(const QString& path, const QStringList& types, const QStringList& files) {
  QJsonArray features;
  for (const QString& type : types) {
    // GeoJSON puts longitude before latitude, the reverse of LatLng and QGeoCoordinate used
    // further down. A ring must end on the position it starts with, hence four positions for a
    // triangle.
    const QJsonArray point{-93.0, 40.6};
    const QJsonArray ring{QJsonArray{-93.0, 40.6}, QJsonArray{-93.0, 40.7}, QJsonArray{-92.9, 40.7},
                          QJsonArray{-93.0, 40.6}};
    // Names and paths get the same list of bare file names, so the files are looked for beside the
    // annotations. An empty list leaves both properties as empty arrays.
    features.append(QJsonObject{
        {"type", "Feature"},
        {"geometry",
         QJsonObject{{"type", type}, {"coordinates", type == "Point" ? point : QJsonArray{ring}}}},
        {"properties", QJsonObject{{"name", "marker"},
                                   {"attachmentName", QJsonArray::fromStringList(files)},
                                   {"attachmentPath", QJsonArray::fromStringList(files)}}}});
  }
  writeFile(
      path,
      QJsonDocument(QJsonObject{{"type", "FeatureCollection"}, {"features", features}}).toJson());
}

// Holds the one open project of a test and the steps that fill it. newProject has to run before
// addLayer, which reads the image manager and capabilities from the current project.
class ProjectTest : public ProjectStoreFixture {
 protected:
  void SetUp() override {
    ProjectStoreFixture::SetUp();
    GDALAllRegister();
  }
  // The order matters. The project goes first, while the store and its services are still there to
  // take what closing it causes; settle then runs the deletions it queued. The shared annotation
  // controller is static and would otherwise be carried into the next test. The base class
  // releases the store last.
  void TearDown() override {
    m_project.reset();
    settle();
    AbstractLayerItem::removeSharedAnnotationController();
    ProjectStoreFixture::TearDown();
  }

  // A new project, stored once it has a layer.
  Project& newProject() {
    // The new project is built before reset() deletes the old one, so calling this with a project
    // still open has both alive for a moment. Tests that loop over cases reset m_project and
    // settle first.
    m_project.reset(ProjectFactory::generate(QUuid::createUuid(), "Harbour", dependencies));
    return *m_project;
  }
  // A stored layer record with its raster in the Data folder, loaded and
  // inserted into the project.
  AbstractLayerItem* addLayer(const QString& fileName, Raster kind, ImageLayerType type,
                              const QString& annotationFileName = {}) {
    // A raster that exists is kept. Calling this twice with one name therefore gives two layer
    // records that name the same data file, which the removal test uses.
    if (!QFile::exists(data() + fileName)) writeRaster(data() + fileName, kind);
    data::storage::Layer record(nullptr);
    record.setId(QUuid::createUuid());
    record.setName(fileName);
    record.setType(application::LayerType::IMAGE);
    record.setImageLayerType(type);
    record.setFileName(fileName);
    record.setAnnotationFileName(annotationFileName);
    // Saved through the real store, past the counter, so that writes() shows only what the project
    // itself writes. These are EXPECTs because an ASSERT can only stand in a function that returns
    // void.
    EXPECT_TRUE(store().real().saveLayer(record));
    auto loaded =
        layers.loadLayer(m_project->capabilities(), data(), record, m_project->imageManager());
    EXPECT_EQ(loaded.second, application::LayerServiceErrorCode::NONE);
    // From here the project's model has charge of the item. The pointer returned is for looking at
    // and must not be deleted by the test, nor used after the layer is removed.
    AbstractLayerItem* item = loaded.first.release();
    m_project->insertLayerIntoModel(item);
    return item;
  }
  using Properties = QMultiMap<QString, QVariant>;
  // The events sent from now on, by name.
  std::shared_ptr<std::vector<std::pair<QString, Properties>>> recordEvents() {
    // The list is shared between the caller and the connection's lambda, so it stays alive as long
    // as either needs it. It keeps growing over all projects closed in a test, which is why
    // lastEvent looks for the latest one.
    auto events = std::make_shared<std::vector<std::pair<QString, Properties>>>();
    QObject::connect(&usageEvents,
                     &application::mixpanel::testing::MixpanelEventRecorder::eventReceived,
                     &m_eventReceiver, [events](const QString& name, const Properties& properties) {
                       events->emplace_back(name, properties);
                     });
    return events;
  }
  // The properties of the last event of that type sent.
  static Properties lastEvent(const std::vector<std::pair<QString, Properties>>& events,
                              mixpanel::MixpanelEventType type) {
    Properties found;
    // Later matches overwrite earlier ones. With no match the map stays empty, and every property
    // read from it then converts to 0, false or an empty string.
    for (const auto& event : events) {
      if (event.first == mixpanel::toString(type)) found = event.second;
    }
    return found;
  }
  // Context object of the connection made in recordEvents, which ends when this object goes. It is
  // declared before m_project and so is destroyed after it.
  QObject m_eventReceiver;

  // Reset by TearDown at the latest, so a project outlives the local objects of the test body.
  // Local providers registered with it must be unregistered before the test returns.
  std::unique_ptr<Project> m_project;
};

TEST_F(ProjectTest, aNewProjectIsCurrentDatedNowAndShowsOneMap) {
  const QDateTime before = QDateTime::currentDateTimeUtc();
  Project& project = newProject();
  const data::storage::Project& record = project.projectData()->storageObject();
  EXPECT_EQ(record.metaData().getVersion(), 20);
  EXPECT_EQ(record.metaData().creationDate(), record.metaData().modificationDate());
  EXPECT_EQ(record.metaData().creationDate().timeSpec(), Qt::UTC);
  // The second of slack allows for a stamp of coarser resolution than `before`: if `before` is
  // 12:00:00.900, a stamp cut to 12:00:00 still passes.
  EXPECT_GE(record.metaData().creationDate(), before.addSecs(-1));
  EXPECT_EQ(project.mapDisplayMode(), application::MapDisplayMode::NORMAL);
  // The state stays INVALID until endLoadProject gives another one, and generating a project
  // writes nothing by itself.
  EXPECT_EQ(project.projectState(), ProjectState::INVALID);
  EXPECT_EQ(project.numLayers(), 0);
  EXPECT_EQ(project.projectName(), "Harbour");
  EXPECT_EQ(store().writes(), 0);
}

TEST_F(ProjectTest, nothingIsWrittenInsideTheLoadingWindow) {
  Project& project = newProject();
  // Between beginLoadProject and endLoadProject changes stay in memory. Closing the window does
  // not write either, so whoever loads a project does not store it again just by opening it.
  project.beginLoadProject();
  addLayer("img_a.tif", Raster::ORTHO, ImageLayerType::ORTHOMOSAIC);
  project.setProjectName("Harbour north");
  project.boundaryModel()->setFieldSize(12.5);
  EXPECT_EQ(store().writes(), 0);
  project.endLoadProject(ProjectState::DEFAULT);
  EXPECT_EQ(store().writes(), 0);
  EXPECT_EQ(project.projectState(), ProjectState::DEFAULT);

  // The next change writes the record with what changed meanwhile.
  project.setProjectDescription("Quay");
  // One write carries the layer, the name and the field size set inside the window, together with
  // the description that triggers it.
  EXPECT_EQ(store().projectWrites(), 1);
  const auto stored = store().real().loadProject(QUuid(project.projectId()));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->getName(), "Harbour north");
  EXPECT_DOUBLE_EQ(stored->getFieldSize(), 12.5);
  EXPECT_EQ(stored->layers().size(), 1);
}

// The record keeps the count of annotations the start page's card shows,
// after every save of them.
TEST_F(ProjectTest, theRecordCountsTheAnnotationsAsTheyAreSaved) {
  Project& project = newProject();
  AbstractLayerItem* layer = addLayer("img_a.tif", Raster::ORTHO, ImageLayerType::ORTHOMOSAIC);
  AnnotationController* controller = layer->annotationController();
  ASSERT_NE(controller, nullptr);
  if (!controller->annotationModel()) controller->createAnnotationModel();
  AnnotationModel* model = controller->annotationModel();
  // Settles first, because the count may reach the record through queued calls. A missing record
  // gives -1, so the 0 expected below also proves that the record has been stored.
  const auto storedCount = [&] {
    settle();
    const auto stored = store().real().loadProject(QUuid(project.projectId()));
    return stored ? stored->getNumberOfAnnotations() : -1;
  };
  EXPECT_EQ(storedCount(), 0);
  QVector<AnnotationItem*> added;
  // LatLng takes latitude first. Saving inside the loop makes the record follow two separate
  // saves, from 0 to 2 annotations; deleting one and saving again brings it to 1.
  for (const double lat : {40.6, 40.61}) {
    quarn::geometry::Geometry<quarn::coordinates::LatLng> point;
    point.type = quarn::geometry::GeometryType::Point;
    point.point = {lat, -93.0};
    added.append(AnnotationItem::create(point, qobject_cast<ImageLayerItem*>(layer),
                                        edition::noEdition(), nullptr));
    model->addAnnotation(added.back());
    ASSERT_TRUE(controller->saveAnnotations());
  }
  EXPECT_EQ(storedCount(), 2);
  model->deleteAnnotation(added.front()->id());
  ASSERT_TRUE(controller->saveAnnotations());
  EXPECT_EQ(storedCount(), 1);
}

// In the edition where every layer shows the orthomosaic's annotations, so
// do layers added after the project was opened, and an annotation gives the
// values of the layer shown.
TEST_F(ProjectTest, sharedAnnotationsAreMeasuredOnTheLayerShown) {
  Project& project = newProject();
  AbstractLayerItem* ortho = addLayer("img_a.tif", Raster::ORTHO, ImageLayerType::ORTHOMOSAIC);
  AbstractLayerItem* dsm = addLayer("img_b.tif", Raster::DSM, ImageLayerType::DSM);
  ASSERT_TRUE(ortho && dsm);
  // The elevation layer answers with the orthomosaic's own controller, not with one of its own.
  // That makes the annotation added below visible on both layers.
  EXPECT_EQ(dsm->annotationController(), ortho->ownAnnotationController());
  AnnotationController* shared = ortho->annotationController();
  if (!shared->annotationModel()) shared->createAnnotationModel();
  const QGeoRectangle box = dsm->boundingBox();
  quarn::geometry::Geometry<quarn::coordinates::LatLng> area;
  area.type = quarn::geometry::GeometryType::Polygon;
  const QGeoCoordinate nw = box.topLeft();
  const QGeoCoordinate se = box.bottomRight();
  // Quarters of the elevation raster's box. Corner (i, j) lies i quarters south and j quarters
  // east of the north-west corner, so the area from (1, 1) to (3, 3) is the middle half in both
  // directions, about 0.20 m by 0.15 m. It keeps clear of the raster's edges.
  const double dLat = (nw.latitude() - se.latitude()) / 4;
  const double dLng = (se.longitude() - nw.longitude()) / 4;
  const auto corner = [&](int i, int j) {
    return quarn::coordinates::LatLng{nw.latitude() - i * dLat, nw.longitude() + j * dLng};
  };
  area.polygons.push_back({{corner(1, 1), corner(1, 3), corner(3, 3), corner(3, 1), corner(1, 1)}, {}});
  AnnotationItem* dune = AnnotationItem::create(area, qobject_cast<ImageLayerItem*>(ortho),
                                                edition::noEdition(), nullptr);
  shared->annotationModel()->addAnnotation(dune);
  struct Case {
    AbstractLayerItem* shown;
    bool measured;
  };
  // The orthomosaic comes twice, so that the last round shows the annotation losing its
  // eligibility again once the elevation layer is no longer shown.
  for (const Case& c : {Case{ortho, false}, Case{dsm, true}, Case{ortho, false}}) {
    SCOPED_TRACE(c.shown->displayName().toStdString());
    project.setSelectedLayer(c.shown->id());
    EXPECT_EQ(dune->isEligibleForStatistics(), c.measured);
    if (!c.measured) continue;
    AbstractAsyncStatistics* statistics = dune->annotationAsyncStatistics();
    ASSERT_NE(statistics, nullptr);
    // The calculation is asynchronous: the measurement may be read only after waitOnFinished has
    // returned.
    statistics->requestStatistics();
    statistics->waitOnFinished();
    const application::Measurement values = statistics->measurement();
    ASSERT_TRUE(values.meanValid && values.stddevValid && values.areaValid);
    // The elevation raster's pixels count 0 to 47.
    EXPECT_GT(values.mean, 0.0);
    // The bounds are strict because the extreme values 0 and 47 sit in the north-west and
    // south-east corner pixels, outside the middle area. Neighbouring pixels differ, so the
    // deviation cannot be 0 either.
    EXPECT_LT(values.mean, 47.0);
    EXPECT_GT(values.stddev, 0.0);
  }
}

TEST_F(ProjectTest, renamesAreCleanedAndWrittenOnlyWhenTheyChangeTheName) {
  Project& project = newProject();
  AbstractLayerItem* layer = addLayer("img_a.tif", Raster::ORTHO, ImageLayerType::ORTHOMOSAIC);
  // Answers for one item only and gives nullptr for other ids, or while it has no item.
  struct OtherLayer : ProjectLayerProviderInterface {
    AbstractLayerItem* item = nullptr;
    AbstractLayerItem* layerItem(const QUuid& id) const override {
      return item && item->id() == id ? item : nullptr;
    }
  } provider;
  // Never inserted into the project, so only the provider can lead to it, and the test keeps
  // ownership.
  std::unique_ptr<AbstractLayerItem> outside(LayerService::createEmptyInvalidLayer(
      project.capabilities(), "Outside", project.imageManager()));
  provider.item = outside.get();
  project.registerLayerProvider(&provider);

  struct Case {
    const char* what;
    QUuid id;
    QString name;
    bool renamed;
    QString expected;
  };
  // The cases build on each other: the first one sets the name that the following ones must leave
  // alone. Cleaning trims both ends and turns each run of blanks, tabs included, into one space. "
  // Harbour north " therefore becomes the name the layer already has, and nothing is written.
  const Case cases[] = {
      {"blanks around and between words", layer->id(), "  Harbour \t  north  ", true,
       "Harbour north"},
      {"the current name once cleaned", layer->id(), " Harbour north ", false, "Harbour north"},
      {"an unknown id", QUuid::createUuid(), "Other", false, "Harbour north"},
      {"an item only a provider knows", outside->id(), "Inside", false, "Harbour north"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int writesBefore = store().writes();
    EXPECT_EQ(project.renameItem(c.id, c.name), c.renamed);
    EXPECT_EQ(layer->displayName(), c.expected);
    // Asks only whether anything was written, not how often, since one rename may touch more than
    // one record.
    EXPECT_EQ(store().writes() > writesBefore, c.renamed);
  }
  EXPECT_EQ(store().real().loadLayer(layer->id())->getName(), "Harbour north");
  // Names for validation come in lower case, and the provider's item is not among them.
  EXPECT_EQ(project.layerNamesForValidation(), QStringList{"harbour north"});
  // The project lives on until TearDown, while the provider ends with this function, so it has to
  // be taken out here.
  project.unregisterLayerProvider(&provider);
}

TEST_F(ProjectTest, layerProvidersAnswerInOrderAndLeaveWhole) {
  Project& project = newProject();
  // Counts the lookups that reach it. The counter is mutable because the interface's lookup is
  // const.
  struct Provider : ProjectLayerProviderInterface {
    AbstractLayerItem* item = nullptr;
    mutable int asked = 0;
    AbstractLayerItem* layerItem(const QUuid& id) const override {
      ++asked;
      return item && item->id() == id ? item : nullptr;
    }
  } first, second;
  std::unique_ptr<AbstractLayerItem> layer(LayerService::createEmptyInvalidLayer(
      project.capabilities(), "Outside", project.imageManager()));
  first.item = second.item = layer.get();
  project.registerLayerProvider(&first);
  project.registerLayerProvider(&second);
  // Registering a provider a second time must not make it stay after one unregister call. The
  // lookup below stops at the first answer, so `second` is not asked while `first` is registered.
  project.registerLayerProvider(&first);
  EXPECT_EQ(project.abstractLayerItem(layer->id()), layer.get());
  EXPECT_EQ(first.asked, 1);
  EXPECT_EQ(second.asked, 0);
  project.unregisterLayerProvider(&first);
  EXPECT_EQ(project.abstractLayerItem(layer->id()), layer.get());
  // Still 1: a single unregister call has removed `first` completely, and the lookup went straight
  // to `second`.
  EXPECT_EQ(first.asked, 1);
  EXPECT_EQ(second.asked, 1);
  project.unregisterLayerProvider(&second);
  EXPECT_EQ(project.abstractLayerItem(layer->id()), nullptr);
}

TEST_F(ProjectTest, removalDeletesTheFilesNoOtherLayerOrEditionKeeps) {
  // The two "goes" flags give the expected fate of the files: dataFileGoes covers the raster and
  // both side files, annotationFileGoes the annotations named by the removed layer's record.
  struct Case {
    const char* what;
    application::ProductId edition;
    Raster kind;
    ImageLayerType type;
    bool sharedDataFile;
    bool refuseRecordRemoval;
    bool dataFileGoes;
    bool annotationFileGoes;
  };
  // The second and third case differ in the edition alone. Where annotations are shared, removing
  // the elevation layer must leave the annotation file; in the agriculture edition the layer has
  // its own and the file goes with it. In the fourth case another record names the raster, so only
  // the annotations go. In the last one the store refuses, and nothing may be deleted.
  const Case cases[] = {
      {"an orthomosaic", application::ProductId::VELMORAQUILLON, Raster::ORTHO,
       ImageLayerType::ORTHOMOSAIC, false, false, true, true},
      {"an elevation layer, annotations shared", application::ProductId::VELMORAQUILLON,
       Raster::DSM, ImageLayerType::DSM, false, false, true, false},
      {"an elevation layer, agriculture edition", application::ProductId::VELMORAOSTREL,
       Raster::DSM, ImageLayerType::DSM, false, false, true, true},
      {"a data file another layer names", application::ProductId::VELMORAQUILLON, Raster::ORTHO,
       ImageLayerType::ORTHOMOSAIC, true, false, false, true},
      {"a record the store keeps", application::ProductId::VELMORAQUILLON, Raster::ORTHO,
       ImageLayerType::ORTHOMOSAIC, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The settings store keeps its name: only the edition's kind changes.
    capabilities() = application::testing::capabilitiesOf(c.edition);
    Project& project = newProject();
    // The index of the case makes the names: the third case uses img_2.tif and ann_2.geojson. No
    // case can find files left by another one.
    const QString name = QString("img_%1.tif").arg(static_cast<int>(&c - cases));
    const QString annotations = QString("ann_%1.geojson").arg(static_cast<int>(&c - cases));
    writeAnnotations(data() + annotations, {"Point"}, {});
    AbstractLayerItem* layer = addLayer(name, c.kind, c.type, annotations);
    const QUuid id = layer->id();
    // The raster exists by now, so this adds a second record for the same file, without
    // annotations.
    if (c.sharedDataFile) addLayer(name, c.kind, c.type);
    // GDAL's usual companions of a raster: .aux.xml for metadata and .ovr for external overviews.
    // They must share the fate of the raster.
    writeFile(data() + name + ".aux.xml");
    writeFile(data() + name + ".ovr");
    project.setSelectedLayer(id);
    // Set after the layer is in place, so that only the removal meets the refusal, and taken back
    // right after it.
    store().refuseLayerRemoval(c.refuseRecordRemoval);
    QSignalSpy removed(&project, &Project::onLayerRemovedFromStorage);
    QSignalSpy refused(&project, &Project::onLayerRemoveFromStorageFailed);

    project.removeLayer(id);
    settle();
    store().refuseLayerRemoval(false);

    EXPECT_EQ(removed.count(), c.refuseRecordRemoval ? 0 : 1);
    EXPECT_EQ(refused.count(), c.refuseRecordRemoval ? 1 : 0);
    // A refused removal leaves the layer whole: it is still in the project, its record is in the
    // store and its files are on disk.
    EXPECT_EQ(project.abstractLayerItem(id) != nullptr, c.refuseRecordRemoval);
    EXPECT_EQ(store().real().loadLayer(id) != nullptr, c.refuseRecordRemoval);
    for (const QString& file : {name, name + ".aux.xml", name + ".ovr"}) {
      EXPECT_EQ(QFile::exists(data() + file), !c.dataFileGoes) << file.toStdString();
    }
    EXPECT_EQ(QFile::exists(data() + annotations), !c.annotationFileGoes);
    if (!c.refuseRecordRemoval) {
      EXPECT_FALSE(store().real().loadProject(QUuid(project.projectId()))->layers().contains(id));
    }
    // The same order as in TearDown, needed here because the next case starts with other
    // capabilities and a new project.
    m_project.reset();
    settle();
    AbstractLayerItem::removeSharedAnnotationController();
  }
}

// A project and its backends raise their notices on the service the
// project was given: two projects with services of their own never see each
// other's notices.
TEST_F(ProjectTest, eachProjectRaisesItsNoticesOnItsOwnService) {
  // Gives the codes in the order they were raised. Comparing whole lists below also shows that no
  // other notice reached the service.
  const auto codesOf = [](const QSignalSpy& spy) {
    std::vector<notification::Code> codes;
    for (const QList<QVariant>& arguments : spy)
      codes.push_back(arguments.at(0).value<NotificationDataPtr>()->code);
    return codes;
  };
  // Declared before the projects, so they outlive them: the projects hold plain pointers to these
  // services.
  NotificationService firstNotices;
  NotificationService secondNotices;
  QSignalSpy first(&firstNotices, &NotificationService::notificationChanged);
  QSignalSpy second(&secondNotices, &NotificationService::notificationChanged);
  // A copy that differs from the fixture's dependencies in the notice service alone. Store,
  // settings and the other services stay shared by both projects.
  ProjectDependencies own = dependencies;
  own.notices = &firstNotices;
  const std::unique_ptr<Project> one(ProjectFactory::generate(QUuid::createUuid(), "One", own));
  own.notices = &secondNotices;
  const std::unique_ptr<Project> two(ProjectFactory::generate(QUuid::createUuid(), "Two", own));

  one->notifyItemMissingData();
  one->annotationBackend()->notifyOnInvalidGeometry();
  one->initMeasurementBackend();
  one->measurementBackend()->enterMeasurementMode(application::GeometryType::POLYGON);
  // One corner cannot make an area, so validating this polygon raises FAILED_TO_CREATE_AREA. It is
  // the second such notice; the first comes from the annotation backend.
  one->measurementBackend()->addMeasurement(QGeoCoordinate(46.8425, -91.9940));
  one->measurementBackend()->validateMeasurementWithNotification();
  // The question is raised even for an id the project does not know.
  two->askRemoveLayer(QUuid::createUuid());
  settle();

  EXPECT_EQ(codesOf(first),
            (std::vector<notification::Code>{notification::Code::UNAVAILABLE_DATA_ITEM,
                                             notification::Code::FAILED_TO_CREATE_AREA,
                                             notification::Code::FAILED_TO_CREATE_AREA}));
  EXPECT_EQ(codesOf(second),
            std::vector<notification::Code>{notification::Code::CONFIRM_REMOVE_LAYER});
}

TEST_F(ProjectTest, aLayerIsRemovedOnlyWhenTheUserSaysYes) {
  Project& project = newProject();
  AbstractLayerItem* layer = addLayer("img_a.tif", Raster::ORTHO, ImageLayerType::ORTHOMOSAIC);
  const QUuid id = layer->id();
  project.askRemoveLayer(id);
  settle();
  const auto asked = noticesOf(notification::Code::CONFIRM_REMOVE_LAYER);
  ASSERT_EQ(asked.size(), 1U);
  EXPECT_EQ(asked.front().type, notification::Type::QUESTION);
  // Only YES has an action: every other answer leaves the layer.
  ASSERT_EQ(asked.front().callbacks.size(), 1U);
  EXPECT_TRUE(project.abstractLayerItem(id));
  // Stands in for the user's click. There is no settle before the checks that follow, so layer and
  // file must be gone by the time the callback returns.
  asked.front().callbacks.at(notification::YES)();
  EXPECT_FALSE(project.abstractLayerItem(id));
  EXPECT_FALSE(QFile::exists(data() + "img_a.tif"));
}

TEST_F(ProjectTest, closingSendsTheAnnotationCountsByType) {
  // Attachments are read in the agriculture edition.
  capabilities() = application::testing::capabilitiesOf(application::ProductId::VELMORAOSTREL);
  // Connected once for both cases, before a project exists, so that the event sent while a project
  // is destroyed is caught.
  const auto events = recordEvents();
  struct Case {
    const char* what;
    QStringList types;
    QStringList attachments;
    int points, polygons, average;
    bool haveAttachments;
  };
  // In the second case three features name two photos each: 6 attachments over 3 annotations give
  // an average of 2.
  const Case cases[] = {
      {"no annotations", {}, {}, 0, 0, 0, false},
      {"two points and an area with two photos each",
       {"Point", "Point", "Polygon"},
       {"photo_1.png", "photo_2.png"},
       2,
       1,
       2,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const QString& photo : c.attachments) writeFile(data() + photo);
    newProject();
    // The file has to be there before the layer is loaded, since the layer's record names it.
    if (!c.types.isEmpty()) writeAnnotations(data() + "ann_c.geojson", c.types, c.attachments);
    addLayer("img_a.tif", Raster::ORTHO, ImageLayerType::ORTHOMOSAIC,
             c.types.isEmpty() ? QString() : "ann_c.geojson");
    // Taken now, because the project is gone when the event is compared. Destroying the project is
    // what sends PROJECT_CLOSED.
    const QString id = m_project->projectId();
    m_project.reset();
    settle();
    const auto event = lastEvent(*events, mixpanel::MixpanelEventType::PROJECT_CLOSED);
    auto value = [&](mixpanel::MixpanelProperty property) {
      return event.value(mixpanel::toString(property));
    };
    // Without an event the zero counts of the first case would match by accident. The project id
    // and the single data unit checked at the end rule that out.
    EXPECT_EQ(value(mixpanel::MixpanelProperty::PROJECT_ID).toString(), id);
    EXPECT_EQ(value(mixpanel::MixpanelProperty::TOTAL_NUMBER_OF_ANNOTATIONS).toInt(),
              c.types.size());
    EXPECT_EQ(value(mixpanel::MixpanelProperty::TOTAL_NUMBER_OF_POINT_ANNOTATIONS).toInt(),
              c.points);
    EXPECT_EQ(value(mixpanel::MixpanelProperty::TOTAL_NUMBER_OF_POLYGON_ANNOTATIONS).toInt(),
              c.polygons);
    EXPECT_EQ(value(mixpanel::MixpanelProperty::TOTAL_NUMBER_OF_LINE_ANNOTATIONS).toInt(), 0);
    EXPECT_EQ(value(mixpanel::MixpanelProperty::AVERAGE_ATTACHMENT_COUNT).toInt(), c.average);
    EXPECT_EQ(value(mixpanel::MixpanelProperty::ANNOTATIONS_HAVE_ATTACHMENT).toBool(),
              c.haveAttachments);
    EXPECT_EQ(value(mixpanel::MixpanelProperty::TOTAL_NUMBER_OF_DATA_UNITS).toInt(), 1);
    AbstractLayerItem::removeSharedAnnotationController();
  }
}

TEST_F(ProjectTest, anInsertedItemTakesTheProjectsDataFolder) {
  Project& project = newProject();
  std::unique_ptr<ImageLayerItem> made =
      LayerService::createEmptyInvalidLayer(project.capabilities(), "Made", project.imageManager());
  // Deliberately a different folder: insertion must replace it, or the item would look for its
  // files outside the project.
  made->setDataFolder(root() + "/elsewhere/");
  ImageLayerItem* item = made.release();
  project.insertLayerIntoModel(item);
  EXPECT_EQ(item->dataFolder(), project.folders().dataFolder());
}

TEST_F(ProjectTest, layerCountsFollowTheRastersTheImageManagerHolds) {
  Project& project = newProject();
  addLayer("img_a.tif", Raster::ORTHO, ImageLayerType::ORTHOMOSAIC);
  addLayer("img_b.tif", Raster::DSM, ImageLayerType::DSM);
  const AbstractLayerItem* dropped = addLayer("img_c.tif", Raster::DSM, ImageLayerType::DSM);
  EXPECT_EQ(project.numAvailableImageLayers(), 3);
  EXPECT_EQ(project.numAvailableMultiBandLayers(), 1);
  EXPECT_EQ(project.numAvailableSingleBandLayers(), 2);
  // Created after the layers are in, so the spies count only the signals of the update below.
  QSignalSpy images(&project, &Project::numAvailableImageLayersChanged);
  QSignalSpy multi(&project, &Project::numAvailableMultiBandLayersChanged);
  QSignalSpy single(&project, &Project::numAvailableSingleBandLayersChanged);
  // Only the image manager is told here. The project's counts follow when updateLayerCounts asks
  // it again: from 3 images to 2 and from 2 single-band ones to 1. The multi-band count stays 1
  // and so sends no signal.
  project.imageManager()->removeImageCompletely(application::Uuid(dropped->id()));
  project.updateLayerCounts();
  EXPECT_EQ(project.numAvailableImageLayers(), 2);
  EXPECT_EQ(project.numAvailableSingleBandLayers(), 1);
  EXPECT_EQ(images.count(), 1);
  EXPECT_EQ(multi.count(), 0);
  EXPECT_EQ(single.count(), 1);
}

TEST_F(ProjectTest, selectionEdgeCases) {
  Project& project = newProject();
  // Leaves the INVALID state of a new project, so that the later return to DEFAULT is a real
  // change of state.
  project.endLoadProject(ProjectState::DEFAULT);
  AbstractLayerItem* ortho = addLayer("img_a.tif", Raster::ORTHO, ImageLayerType::ORTHOMOSAIC);
  AbstractLayerItem* second = addLayer("img_b.tif", Raster::ORTHO, ImageLayerType::ORTHOMOSAIC);

  // A map position other than RIGHT is the left map.
  project.setSelectedLayer(ortho->id(), MapPosition::INVALID);
  EXPECT_EQ(project.selectedLayer(), ortho);
  EXPECT_EQ(project.rightMapSelectedLayer(), nullptr);

  // Without a DSM this edition leaves the right map as it is.
  project.setSelectedLayersForComparison();
  EXPECT_EQ(project.rightMapSelectedLayer(), nullptr);
  project.setRightMapSelectedLayer(second->id());
  EXPECT_EQ(project.rightMapSelectedLayer(), second);
  // Called without an id, this clears the right map.
  project.setRightMapSelectedLayer();
  EXPECT_EQ(project.rightMapSelectedLayer(), nullptr);

  // An unknown id in ANNOTATE clears the selection and goes back to DEFAULT.
  project.setProjectState(ProjectState::ANNOTATE);
  project.setSelectedLayer(QUuid::createUuid());
  EXPECT_EQ(project.selectedLayer(), nullptr);
  EXPECT_EQ(project.projectState(), ProjectState::DEFAULT);

  // While an annotation is edited, the user is asked; NO keeps the selection.
  project.setSelectedLayer(ortho->id());
  // Turns a measured line into a new annotation that is still being edited, which is the condition
  // for the question below.
  project.annotationBackend()->asAnnotation(
      new MeasurementItem(application::GeometryType::LINE, QGeoCoordinate(40.6, -93.0), nullptr),
      nullptr);
  ASSERT_TRUE(project.annotationBackend()->editingAnnotation());
  // Drops what was shown so far, so that exactly one notice can be expected afterwards.
  notices.clear();
  project.setSelectedLayer(second->id());
  settle();
  // A new annotation being filled in is unsaved content.
  const auto asked = noticesOf(notification::Code::CONFIRM_DISCARD_UNSAVED_ANNOTATION);
  ASSERT_EQ(asked.size(), 1U);
  EXPECT_EQ(project.selectedLayer(), ortho);
  // NO may come without an action. With or without one, the selection has to stay as it was.
  if (asked.front().callbacks.count(notification::NO))
    asked.front().callbacks.at(notification::NO)();
  EXPECT_EQ(project.selectedLayer(), ortho);
  // The notice is a copy, so its answers can still be run one after the other; YES now makes the
  // switch that was held back.
  asked.front().callbacks.at(notification::YES)();
  EXPECT_EQ(project.selectedLayer(), second);

  // Removing the selected layer's row clears the selection before the row goes.
  QSignalSpy selected(&project, &Project::selectedLayerChanged);
  project.removeLayer(second->id());
  ASSERT_GE(selected.count(), 1);
  // Listeners hear of nullptr first and can let go of the item before it is destroyed. A second
  // signal then brings the replacement.
  EXPECT_EQ(selected.first().at(0).value<AbstractLayerItem*>(), nullptr);
  // Then the first layer with data is selected again.
  EXPECT_EQ(project.selectedLayer(), ortho);
}

TEST_F(ProjectTest, pageModeBackendsComeAndGo) {
  Project& project = newProject();
  QSignalSpy measurement(&project, &Project::measurementBackendChanged);
  QSignalSpy boundary(&project, &Project::boundaryBackendChanged);
  // The two setters differ: setting nullptr over nullptr is silent for the measurement backend but
  // signals for the boundary backend.
  project.setMeasurementBackend(nullptr);
  EXPECT_EQ(measurement.count(), 0);
  project.setBoundaryBackend(nullptr);
  EXPECT_EQ(boundary.count(), 1);
  project.initBoundaryBackend();  // none in this edition
  EXPECT_EQ(project.boundaryBackend(), nullptr);
  EXPECT_EQ(boundary.count(), 1);

  project.initMeasurementBackend();
  // A QPointer turns null when its object is deleted, which shows that the replaced backend does
  // not leak.
  QPointer<MeasurementBackend> first = project.measurementBackend();
  ASSERT_TRUE(first);
  project.initMeasurementBackend();
  // One signal for each init call. The old backend is deleted later, through the event loop, so it
  // is checked only after settle.
  EXPECT_EQ(measurement.count(), 2);
  settle();
  EXPECT_TRUE(first.isNull());
  project.setMeasurementBackend(nullptr);
  EXPECT_EQ(project.measurementBackend(), nullptr);

  // A state value out of range changes the state and writes nothing.
  project.setProjectState(static_cast<ProjectState>(99));
  EXPECT_EQ(static_cast<int>(project.projectState()), 99);
  EXPECT_EQ(store().writes(), 0);
}

TEST_F(ProjectTest, anItemTheStoreDoesNotHoldIsNotStored) {
  Project& project = newProject();
  quarn::testing::LogCapture log(LogLevel::ERROR);
  // The project lives on this thread, so the call by name runs at once and the log line is there
  // to be counted. The message ends in the id, which is random here, so the text expected stops
  // before it.
  QMetaObject::invokeMethod(&project, "storeObject", Q_ARG(QUuid, QUuid::createUuid()));
  EXPECT_EQ(log.count(LogLevel::ERROR,
                      "Failed to save project item, could not find project item with id: "),
            1U);
  EXPECT_EQ(store().writes(), 0);
}

}  // namespace
