#include "presentation/VelmoraQuillon/controllers/ShareToCloudController.h"

#include <gdal.h>
#include <cpl_conv.h>
#include <gdal_utils.h>
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <optional>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_common/helpers/DateTimeHelpers.h"
#include "application/desktop_common/qml/QmlMisc.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/cloud/CloudSettings.h"
#include "domain/cloud/services/AuthenticationService.h"
#include "domain/cloud/testing/CloudTestServer.h"
#include "domain/cloud/testing/CloudTestSession.h"
#include "domain/cloud/testing/LocalCloudService.h"
#include "domain/cloud/testing/NoCredentials.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/helpers/filesize/FileSizeEstimator.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/localization/services/testing/ScopedLanguage.h"
#include "infrastructure/AwsUploader/testing/S3TestPeer.h"

namespace {

using application::ImageLayerType;
using application::exports::ImageScale;
using quarn::log::LogLevel;
using quillon::controllers::ShareToCloudController;
using LatLngGeometry = quarn::geometry::Geometry<quarn::coordinates::LatLng>;

constexpr qint64 kMiB = 1024 * 1024;

// Answers isAlive with a fixed value, as the cloud provider would.
class Reachability : public cloud::interfaces::CloudAPIProviderInterface {
 public:
  explicit Reachability(bool online) : m_online(online) {}
  // The answer comes from a zero timer and so after this call has returned, as a network answer
  // would. The timer is bound to the context object: if that is destroyed first, the callback is
  // dropped.
  void isAlive(QObject* context, std::function<void(bool)> callback) override {
    // The value is copied so that the lambda does not need this object, which may be gone by the
    // time the timer fires.
    const bool online = m_online;
    QTimer::singleShot(0, context, [callback, online] { callback(online); });
  }

 private:
  bool m_online;
};

// A polygon of `vertices` corners around (41, -75), or a point.
LatLngGeometry shape(int vertices) {
  // One vertex gives a point, larger counts a closed ring. Coordinates are latitude, then
  // longitude.
  LatLngGeometry geometry;
  if (vertices == 1) {
    geometry.type = quarn::geometry::GeometryType::Point;
    geometry.point = {41.0, -75.0};
    return geometry;
  }
  geometry.type = quarn::geometry::GeometryType::Polygon;
  quarn::geometry::Polygon<quarn::coordinates::LatLng> ring;
  for (int i = 0; i < vertices; ++i) {
    // The corners are spread evenly over a circle of 0.01 degrees. For four vertices they are (41,
    // -74.99), (41.01, -75), (41, -75.01) and (40.99, -75).
    const double angle = 2 * M_PI * i / vertices;
    ring.outer.push_back({41.0 + 0.01 * std::sin(angle), -75.0 + 0.01 * std::cos(angle)});
  }
  // The first corner is repeated to close the ring, so a polygon of four vertices holds five
  // points.
  ring.outer.push_back(ring.outer.front());
  geometry.polygons.push_back(ring);
  return geometry;
}

void addAnnotations(ImageLayerItem* layer, const std::vector<int>& vertexCounts) {
  AnnotationController* controller = layer->annotationController();
  ASSERT_NE(controller, nullptr);
  // A model that exists already is kept, so annotations are added to those the layer has.
  if (!controller->annotationModel()) controller->createAnnotationModel();
  for (int vertices : vertexCounts) {
    auto* item = new AnnotationItem(nullptr, edition::noEdition(), nullptr);
    item->setGeometry(GeometryItem::create(shape(vertices), nullptr));
    // The shared page lists markers by this name, which the last test of the file compares.
    item->setDisplayName(QStringLiteral("Marker"));
    controller->annotationModel()->addAnnotation(item);
  }
}

// Exact minimum, maximum and mean of the first band's valid pixels; empty
// for a file GDAL cannot read. No-data values may differ between files.
std::vector<double> validPixelStatistics(const QString& path) {
  // With GDAL's side files off, statistics stored next to a raster are not picked up and no
  // .aux.xml file is written into the data folder. The option stays set for the rest of the
  // process.
  CPLSetConfigOption("GDAL_PAM_ENABLED", "NO");
  GDALDatasetH dataset = GDALOpen(path.toUtf8().constData(), GA_ReadOnly);
  if (dataset == nullptr) return {};
  double minimum = 0, maximum = 0, mean = 0, deviation = 0;
  // FALSE asks for exact figures, so GDAL reads all pixels and does not estimate from an overview.
  // No-data pixels are left out. A band without a valid pixel gives an error and, below, an empty
  // result.
  const CPLErr error = GDALComputeRasterStatistics(GDALGetRasterBand(dataset, 1), FALSE, &minimum,
                                                   &maximum, &mean, &deviation, nullptr, nullptr);
  GDALClose(dataset);
  if (error != CE_None) return {};
  return {minimum, maximum, mean};
}

// An overview level of its own, so that the size estimates need not wait
// for the project to build one.
void addOverview(const QString& path) {
  // Opened for update, a GeoTIFF takes the overviews into the file itself. Opened read-only, they
  // would go to a separate .ovr file.
  GDALDatasetH dataset = GDALOpen(path.toUtf8().constData(), GA_Update);
  ASSERT_NE(dataset, nullptr);
  // Level 2 halves each side, so the 791 by 718 sample gets an overview of 396 by 359. The band
  // count of 0 in the next call stands for all bands.
  int level = 2;
  EXPECT_EQ(GDALBuildOverviews(dataset, "NEAREST", 1, &level, 0, nullptr, nullptr, nullptr),
            CE_None);
  // Closing writes the overview out, which has to happen before the project opens the file as a
  // layer.
  GDALClose(dataset);
}

// A project of the test's own with orthomosaics and elevation models made
// from a small RGB sample in its Data folder.
class ShareProjectFixture : public core::testing::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // GDAL needs its drivers registered before the first raster is opened, and the data folder
    // must exist before a layer file is put there.
    GDALAllRegister();
    // This plain pointer hides the base class's member of the same name. It has to be set again
    // after each open(), because that closes the previous project.
    m_project = &open();
    ASSERT_TRUE(QDir().mkpath(folders().dataFolder()));
  }
  void TearDown() override {
    // The free space source is shared by the whole process. The empty function takes away what a
    // test installed, so the next test does not see its fake figure.
    lowDiskSpaceChecker::setFreeSpaceSource({});
    ProjectFixture::TearDown();
  }
  // Each layer below has an overview level of its own unless `overviews` is false.
  ImageLayerItem* addOrthomosaic(const QString& name = QStringLiteral("ortho"),
                                 bool overviews = true) {
    const QString copy = folders().dataFolder() + name + ".tif";
    // QFile::copy does not overwrite, so a file left from an earlier project is removed first.
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(
        QStringLiteral(QUARN_SHARED_DATA_DIR "/rasterio-testdata/tests/data/RGB.byte.tif"), copy));
    // The copy inherits the sample's permissions. If those are read-only, opening the file for
    // update to add overviews would fail.
    QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (overviews) addOverview(copy);
    // The day sets the order in the layer list, newest first: orthomosaics have day 1, surface
    // models day 2 and indices day 3.
    return addImageLayer(*m_project, copy, 1, ImageLayerType::ORTHOMOSAIC);
  }
  // The sample's first band as Float32.
  ImageLayerItem* addDsm(const QString& name = QStringLiteral("dsm"), bool overviews = true) {
    return addSingleBand(name, "1", 2, ImageLayerType::DSM, overviews);
  }
  // Another band as Float32, newer than the surface model: the layer list
  // shows it first.
  ImageLayerItem* addIndex(const QString& name, const char* band, bool overviews = true) {
    return addSingleBand(name, band, 3, ImageLayerType::INDEX, overviews);
  }
  ImageLayerItem* addSingleBand(const QString& name, const char* band, int day, ImageLayerType type,
                                bool overviews) {
    const QString path = folders().dataFolder() + name + ".tif";
    QFile::remove(path);
    GDALDatasetH source =
        GDALOpen(QUARN_SHARED_DATA_DIR "/rasterio-testdata/tests/data/RGB.byte.tif", GA_ReadOnly);
    EXPECT_NE(source, nullptr);
    // GDAL takes the options as a list of strings ended by a null pointer, as on the
    // gdal_translate command line. For band "2" they read -ot Float32 -b 2.
    char* argv[] = {const_cast<char*>("-ot"), const_cast<char*>("Float32"), const_cast<char*>("-b"),
                    const_cast<char*>(band), nullptr};
    GDALTranslateOptions* options = GDALTranslateOptionsNew(argv, nullptr);
    // The translated raster is closed at once, since it is complete on disk only then and is
    // opened again below.
    GDALClose(GDALTranslate(path.toUtf8().constData(), source, options, nullptr));
    GDALTranslateOptionsFree(options);
    GDALClose(source);
    if (overviews) addOverview(path);
    ImageLayerItem* layer = addImageLayer(*m_project, path, day, type);
    layer->setDisplayName(name);
    return layer;
  }
  // Waits for the size estimates of the layers.
  static bool waitReady(ShareToCloudController& controller) {
    // There is no estimator before the controller has a backend, so a missing one counts as not
    // ready. The wait runs the event loop, which lets the estimates arrive.
    return QTest::qWaitFor(
        [&] { return controller.fileSizeEstimator() && controller.fileSizeEstimator()->isReady(); },
        30000);
  }

  Project* m_project = nullptr;
};

class ShareToCloudControllerTest : public ShareProjectFixture {
 protected:
  // All three providers: the controller makes its backend.
  void connectAll(ShareToCloudController& controller) {
    // The setters may be called before a backend exists, as the next test shows. Choices of
    // layers, name and scale come after this call.
    controller.setProject(m_project);
    controller.setBusyStateController(&m_busy);
    controller.setProgressService(&m_progressService);
    controller.setNotificationService(&m_noticeService);
    controller.setUsageEvents(&m_usageEvents);
    controller.setApiProvider(&m_online);
    controller.setAuthProvider(&m_auth);
  }

  // The providers are members while the controllers are locals of the tests, so they outlive the
  // controllers that hold their addresses.
  Reachability m_online{true};
  cloud::testing::NoCredentials m_auth{application::testing::testEditionName()};
};

TEST_F(ShareToCloudControllerTest, noBackendUntilAllThreeProvidersAreSet) {
  addOrthomosaic();
  ShareToCloudController controller;
  QSignalSpy online(&controller, &ShareToCloudController::isOnlineChanged);
  // Everything but the sign-in provider is set here. Until that arrives the getters must give
  // empty answers: no estimator, no layer, size 0 and an empty name.
  controller.setProject(m_project);
  controller.setBusyStateController(&m_busy);
  controller.setProgressService(&m_progressService);
  controller.setNotificationService(&m_noticeService);
  controller.setUsageEvents(&m_usageEvents);
  controller.setApiProvider(&m_online);
  EXPECT_EQ(controller.fileSizeEstimator(), nullptr);
  EXPECT_FALSE(controller.containsVisualLayer());
  EXPECT_EQ(controller.estimatedFileSize(), 0);
  EXPECT_TRUE(controller.projectName().isEmpty());

  quarn::testing::LogCapture log(LogLevel::WARNING);
  // An upload asked for too early is turned away with a single warning.
  controller.doUpload();
  EXPECT_EQ(log.count(LogLevel::WARNING, "Share To Brenmark: no upload without"), 1U);

  // The last provider completes the set. The backend is made within this call and finds the layer
  // that was added long before.
  controller.setAuthProvider(&m_auth);
  ASSERT_NE(controller.fileSizeEstimator(), nullptr);
  EXPECT_TRUE(controller.containsVisualLayer());
  // The provider answers from the event loop, so being online cannot be checked straight after the
  // setter.
  EXPECT_TRUE(QTest::qWaitFor([&] { return controller.isOnline(); }, 5000));
  EXPECT_GE(online.count(), 1);

  // Another provider makes a new backend, offline until it hears otherwise.
  Reachability offline(false);
  controller.setApiProvider(&offline);
  // The wait gives the new provider's answer time to arrive, and also a late true from the
  // previous backend, which must not count any more.
  QTest::qWait(50);
  EXPECT_FALSE(controller.isOnline());
}

TEST_F(ShareToCloudControllerTest, flagsAndSelectionsOfTheProjectsLayers) {
  // The fields fall into three groups: the layers to make, the three boxes to tick, and what the
  // controller must report. Ticks are wishes: a ticked box whose layer is missing selects nothing,
  // as the first row shows.
  struct Case {
    const char* what;
    bool ortho, secondOrtho, dsm, indices;  // indices: two, newer than the rest
    std::vector<int> markers;  // vertex counts of the first ortho's annotations
    bool visual, elevation, marks;
    bool containsVisual, containsElevation, containsMarkers;
    std::vector<const char*> selected;
    const char* markersLayer;
    // The layer the project must have selected afterwards. With both boxes ticked it is the
    // orthomosaic, with elevation alone the surface model, and with neither there is none.
    const char* centred;
  };
  // Selected layers come in the order of the layer list, so dsm (day 2) stands before ortho (day
  // 1). Indices are newer than both and single-band too, yet they must not be taken for the
  // elevation. Polygons of 1200 and 1000 corners, 2200 in all, are too many to offer markers,
  // while a polygon of 4 is accepted.
  const Case cases[] = {
      {"nothing", false, false, false, false, {}, true, true, true, false, false, false, {}, "",
       ""},
      {"ortho and dsm, both chosen", true, false, true, false, {}, true, true, false, true, true,
       false, {"dsm", "ortho"}, "", "ortho"},  // in model order, newest first
      {"ortho and dsm, elevation only", true, false, true, false, {}, false, true, false, true,
       true, false, {"dsm"}, "", "dsm"},
      {"ortho, dsm and indices, both chosen", true, false, true, true, {}, true, true, false, true,
       true, false, {"dsm", "ortho"}, "", "ortho"},
      {"ortho, dsm and indices, elevation only", true, false, true, true, {}, false, true, false,
       true, true, false, {"dsm"}, "", "dsm"},
      {"ortho and indices: no elevation", true, false, false, true, {}, true, true, false, true,
       false, false, {"ortho"}, "", "ortho"},
      {"two orthos: only the first", true, true, false, false, {}, true, false, false, true, false,
       false, {"ortho"}, "", "ortho"},
      {"a point marker", true, false, false, false, {1}, true, false, true, true, false, true,
       {"ortho"}, "ortho", "ortho"},
      {"small polygon", true, false, false, false, {4}, true, false, true, true, false, true,
       {"ortho"}, "ortho", "ortho"},
      {"polygons over the vertex limit", true, false, false, false, {1200, 1000}, true, false, true,
       true, false, false, {"ortho"}, "ortho", "ortho"},
      {"markers without a visual choice", true, false, true, false, {1}, false, false, true, true,
       true, true, {}, "ortho", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty project. The layer pointers of the case before are gone with
    // its project, so the map is made anew as well.
    m_project = &open();
    std::map<std::string, ImageLayerItem*> layers;
    if (c.ortho) layers["ortho"] = addOrthomosaic();
    if (c.secondOrtho) layers["ortho2"] = addOrthomosaic("ortho2");
    if (c.dsm) layers["dsm"] = addDsm();
    if (c.indices) {
      addIndex("NDVI", "2");
      addIndex("GRVI", "3");
    }
    // Each row with markers also has an orthomosaic, so the lookup finds a layer here.
    if (!c.markers.empty()) addAnnotations(layers["ortho"], c.markers);
    ShareToCloudController controller;
    connectAll(controller);
    QSignalSpy centred(m_project, &Project::selectedLayerChanged);
    // The boxes are set after the layers and providers are in place, with the visual one last.
    controller.setMarkersSelected(c.marks);
    controller.setElevationLayerSelected(c.elevation);
    controller.setVisualLayerSelected(c.visual);
    EXPECT_EQ(controller.containsVisualLayer(), c.containsVisual);
    EXPECT_EQ(controller.containsElevationLayer(), c.containsElevation);
    EXPECT_EQ(controller.containsMarkers(), c.containsMarkers);
    // The boxes name the layers they stand for.
    EXPECT_EQ(controller.visualLayer(), c.ortho ? layers.at("ortho") : nullptr);
    // The layers offered do not depend on the ticks: they are named whenever the project has them.
    EXPECT_EQ(controller.elevationLayer(), c.dsm ? layers.at("dsm") : nullptr);
    QVector<AbstractLayerItem*> expected;
    // at() throws for a name that the row did not create, so a mistyped row fails and does not
    // compare against null.
    for (const char* name : c.selected) expected.append(layers.at(name));
    EXPECT_EQ(controller.selectedLayers(), expected);
    EXPECT_EQ(controller.selectedLayers().size(), int(c.selected.size()));
    if (std::string(c.centred).empty()) {
      EXPECT_EQ(m_project->selectedLayer(), nullptr);
    } else {
      EXPECT_EQ(m_project->selectedLayer(), layers.at(c.centred));
    }
  }
}

TEST_F(ShareToCloudControllerTest, estimatesRoundAsThePageShowsThem) {
  struct Case {
    double bytes;
    qint64 shown;
  };
  // The size is rounded up to a step that grows with it. Below 1 MiB, and for zero, negative or
  // NaN input, it is 1 MiB. From 1 MiB to 100 MiB it goes up to the next 10, so 35 becomes 40.
  // Above that it goes up to the next 100, so 250 becomes 300. The edges are uneven: exactly 1 MiB
  // already shows as 10, while exactly 10 and 100 stay as they are.
  const Case cases[] = {
      {0.0, kMiB},
      {-5.0, kMiB},
      {std::nan(""), kMiB},
      {0.4 * kMiB, kMiB},
      {kMiB - 1.0, kMiB},
      {kMiB, 10 * kMiB},
      {10 * kMiB, 10 * kMiB},
      {10 * kMiB + 1.0, 20 * kMiB},
      {35 * kMiB, 40 * kMiB},
      {100 * kMiB - 1.0, 100 * kMiB},
      {100 * kMiB, 100 * kMiB},
      {100 * kMiB + 1.0, 200 * kMiB},
      {250 * kMiB, 300 * kMiB},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(ShareToCloudController::roundedUploadSize(c.bytes), c.shown);
  }
}

TEST_F(ShareToCloudControllerTest, theEstimateFollowsSelectionAndScale) {
  ImageLayerItem* ortho = addOrthomosaic();
  ImageLayerItem* dsm = addDsm();
  ShareToCloudController controller;
  connectAll(controller);
  ASSERT_TRUE(waitReady(controller));
  // Nothing chosen: the smallest size.
  EXPECT_EQ(controller.estimatedFileSize(), kMiB);

  // Sums of the layers, each truncated, as the estimator tells them.
  FileSizeEstimator& estimator = *controller.fileSizeEstimator();
  // Repeats the controller's sum, including the truncation after each layer. Estimates of 10.7 and
  // 5.6 give 10, then 15.6 cut to 15, where truncating once at the end would give 16. The
  // orthomosaic is estimated as a colour rendering (true), the surface model as a data file
  // (false).
  const auto expected = [&](double factor) {
    float sum = std::trunc(estimator.estimate(ortho->id(), factor, true, false));
    sum = std::trunc(sum + estimator.estimate(dsm->id(), factor, false, false));
    return ShareToCloudController::roundedUploadSize(sum);
  };
  controller.setVisualLayerSelected(true);
  controller.setElevationLayerSelected(true);
  ASSERT_TRUE(waitReady(controller));
  EXPECT_EQ(controller.estimatedFileSize(), expected(1.0));
  QSignalSpy changed(&controller, &ShareToCloudController::estimatedFileSizeChanged);
  // A scale of 25 percent corresponds to a factor of 4 in the estimator, since 100 / 25 = 4.
  controller.setScale(ImageScale::SCALE_25);
  EXPECT_EQ(controller.estimatedFileSize(), expected(4.0));
  // The size shown is rounded, so both scales may give the same figure and no signal at all. More
  // than one signal for one change would be wrong.
  EXPECT_LE(changed.count(), 1);
  // Setting the scale it already has must not add a signal.
  controller.setScale(ImageScale::SCALE_25);
  EXPECT_LE(changed.count(), 1);
}

// The page reads "Calculating…" while the size is 0, so the size must come
// as soon as the chosen layers are estimated: a colour rendering of an
// orthomosaic once its ratio is known, which waits for the overviews the
// map builds when it shows the layer; a data file at once; and a layer
// nobody chose, whose raster may never get overviews, holds nothing back.
TEST_F(ShareToCloudControllerTest, theSizeArrivesOnceTheChosenLayersAreEstimated) {
  // The project's own overview builds ask for disk space first and never
  // hear enough: only the build below makes overviews.
  lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(1000); });
  ImageLayerItem* ortho = addOrthomosaic(QStringLiteral("ortho"), false);
  ImageLayerItem* dsm = addDsm(QStringLiteral("dsm"), false);
  // This index is not chosen and gets no overviews during the test. If the estimate waited for all
  // layers of the project, the wait below would time out.
  addIndex(QStringLiteral("ndvi"), "2", false);
  ShareToCloudController controller;
  connectAll(controller);
  ASSERT_NE(controller.fileSizeEstimator(), nullptr);
  const FileSizeEstimator& estimator = *controller.fileSizeEstimator();
  EXPECT_EQ(controller.estimatedFileSize(), kMiB) << "nothing chosen";

  // The size of a data file must be there right after the choice. The event loop does not run
  // between this line and the check.
  controller.setElevationLayerSelected(true);
  const float dataFile = estimator.estimate(dsm->id(), 1.0, false, false);
  EXPECT_EQ(controller.estimatedFileSize(),
            ShareToCloudController::roundedUploadSize(std::trunc(dataFile)));

  // The elevation is taken out first, so that the size depends on the orthomosaic alone and has to
  // fall back to 0 until its ratio is known.
  controller.setElevationLayerSelected(false);
  controller.setVisualLayerSelected(true);
  EXPECT_EQ(controller.estimatedFileSize(), 0) << "the orthomosaic's ratio is not known yet";
  // The callback writes into this vector by reference, so it is declared outside the wait that
  // runs the build.
  std::vector<application::Result> built;
  ortho->getGeoTiffImage()->operateOnOverviews(
      {}, [&built](application::Result result) { built.push_back(result); }, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return controller.estimatedFileSize() > 0; }, 30000))
      << "no size once the orthomosaic's overviews were built";
  // The build must report exactly once. A second result would make the vectors differ as surely as
  // a failure would.
  EXPECT_EQ(built, std::vector<application::Result>{application::Result::SUCCESS});
  // The estimate is read after the wait, since the ratio it rests on does not exist earlier.
  const float rendering = estimator.estimate(ortho->id(), 1.0, true, false);
  EXPECT_GT(rendering, 0.0F) << "the size came before the ratio";
  EXPECT_EQ(controller.estimatedFileSize(),
            ShareToCloudController::roundedUploadSize(std::trunc(rendering)));
}

// The name offered is one a user would type: the project's, then today's
// date written out in the user's language; a long project name is cut, not
// the date.
TEST_F(ShareToCloudControllerTest, theDefaultNameIsTheProjectsNameAndToday) {
  struct Case {
    QLocale locale;
    localization::Language language;
  };
  const Case cases[] = {{QLocale("en_US"), localization::Language::EN_US},
                        {QLocale("de_DE"), localization::Language::DE_DE}};
  for (const Case& c : cases) {
    // The language holds for one round of the loop and is put back when this object goes out of
    // scope.
    const localization::testing::ScopedLanguage scoped(c.locale, c.language);
    // This is the year alone. The whole date depends on the language, so the test checks its
    // parts: the year at the end and the month's full name somewhere in the text.
    const QString today = c.locale.toString(QDate::currentDate(), QStringLiteral("yyyy"));
    for (const QString& project : {QStringLiteral("Fire north"), QString(120, 'x')}) {
      SCOPED_TRACE((c.locale.name() + " " + project.left(12)).toStdString());
      m_project->setProjectName(project);
      ShareToCloudController controller;
      connectAll(controller);
      const QString name = controller.projectName();
      const QString date = helpers::datetime::formatDateForName(QDate::currentDate());
      // The limit of 100 counts the name, one space and the date. A date of 14 characters leaves
      // 85 for the project, so 120 x's are cut to 85, and 85 + 1 + 14 = 100. "Fire north" is
      // shorter than that and stays whole.
      EXPECT_EQ(name, project.left(100 - date.size() - 1) + ' ' + date);
      EXPECT_LE(name.size(), 100);
      EXPECT_TRUE(name.endsWith(today));
      EXPECT_TRUE(name.contains(c.locale.monthName(QDate::currentDate().month()))) << name.toStdString();
      EXPECT_TRUE(QmlMisc::validFileOrFolderName(name, QmlMisc::InvalidCharsOption::SEPARATOR_ONLY));
    }
  }
}

TEST_F(ShareToCloudControllerTest, namesAreTrimmedCutAndSeparatorsRefused) {
  // There is no project and no provider here: the name can be checked and stored without a
  // backend.
  ShareToCloudController controller;
  controller.setProjectName("Beach");
  struct Case {
    QString typed;
    QString stored;
  };
  // The rows share one controller and depend on their order. A refused name leaves the one before
  // it, which is why "Beach north" from the first row is expected five more times. Text is trimmed
  // before it is judged, so " .. " is refused as "..". Spaces alone are not refused but stored as
  // an empty name.
  const Case cases[] = {
      {"  Beach north  ", "Beach north"},
      {"a/b", "Beach north"},
      {"///", "Beach north"},
      {"\\\\", "Beach north"},
      {" .. ", "Beach north"},
      {"tab\tname", "Beach north"},
      {QString(150, 'n'), QString(100, 'n')},
      {"   ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    controller.setProjectName(c.typed);
    EXPECT_EQ(controller.projectName(), c.stored);
  }
}

TEST_F(ShareToCloudControllerTest, uploadsWithoutLayersOrNameAreRefused) {
  addOrthomosaic();
  ShareToCloudController controller;
  connectAll(controller);
  quarn::testing::LogCapture log(LogLevel::WARNING);
  // The controller has offered a default name by now, so the missing layer is the one thing that
  // stops this upload.
  controller.doUpload();
  EXPECT_EQ(log.count(LogLevel::WARNING, "Share To Brenmark: no layer chosen"), 1U);
  controller.setVisualLayerSelected(true);
  // The blank name is accepted and stored as empty, so it is doUpload() that has to refuse it.
  controller.setProjectName("   ");
  controller.doUpload();
  EXPECT_EQ(log.count(LogLevel::WARNING, "Share To Brenmark: no valid name"), 1U);
  EXPECT_EQ(log.count(LogLevel::INFO, "Starting upload"), 0U);
}

TEST_F(ShareToCloudControllerTest, aRemovedLayerLeavesTheSelection) {
  ImageLayerItem* ortho = addOrthomosaic();
  ShareToCloudController controller;
  connectAll(controller);
  controller.setVisualLayerSelected(true);
  ASSERT_EQ(controller.selectedLayers().size(), 1);
  // The controller hands out plain layer pointers, so a removed layer has to leave the selection
  // at once, without the event loop running.
  m_project->removeLayer(ortho->id());
  EXPECT_TRUE(controller.selectedLayers().isEmpty());
}

TEST_F(ShareToCloudControllerTest, aClosedProjectLeavesNothingToUpload) {
  addOrthomosaic();
  ShareToCloudController controller;
  connectAll(controller);
  controller.setVisualLayerSelected(true);
  // Waiting until the controller is online makes the later check meaningful: it has to go offline
  // because the project was closed, not because no answer had come yet.
  ASSERT_TRUE(QTest::qWaitFor([&] { return controller.isOnline(); }, 5000));
  m_project = &open();  // the previous project is closed
  EXPECT_TRUE(controller.selectedLayers().isEmpty());
  EXPECT_FALSE(controller.isOnline());
  // Closing the project takes the backend with it. The controller is then in the same state as
  // before its providers were set, down to the warning for an upload.
  EXPECT_EQ(controller.fileSizeEstimator(), nullptr);
  quarn::testing::LogCapture log(LogLevel::WARNING);
  controller.doUpload();
  EXPECT_EQ(log.count(LogLevel::WARNING, "Share To Brenmark: no upload without"), 1U);
}

// The upload to the loopback cloud service and the S3 peer.
class ShareUploadTest : public ShareProjectFixture {
 protected:
  void SetUp() override {
    ShareProjectFixture::SetUp();
    // When an ASSERT fails in SetUp(), the test body is skipped but TearDown() still runs, so
    // TearDown() has to work with the optionals still empty.
    ASSERT_GT(s3::testing::S3TestPeer::port(), 0) << "the S3Peer fixture is not running";
    ASSERT_TRUE(m_server.started());
    ASSERT_TRUE(m_authorities.isValid());
    // The authorities of both servers go into one folder, whose path the session receives. Both
    // files must be complete before the session is made.
    ASSERT_TRUE(QFile::copy(m_server.certificatePath(), m_authorities.filePath("cloud.pem")));
    QFile peer(m_authorities.filePath("s3.pem"));
    ASSERT_TRUE(peer.open(QIODevice::WriteOnly));
    peer.write(s3::testing::S3TestPeer::authorityPem());
    // Closing writes the buffered bytes to the file.
    peer.close();
    m_session.emplace(m_server, m_authorities.path());
    // This value is stored under the edition's name and would outlast the test, so TearDown()
    // clears it again.
    cloud::testing::setDevelopmentValue(application::testing::testEditionName(),
                                        QStringLiteral("ShareBase"), m_server.webBase());
    ASSERT_EQ(m_session->signIn(), cloud::AuthenticationStatus::SUCCESS);
    m_endpoint.emplace(application::testing::testEditionName());
  }
  void TearDown() override {
    // The controller holds the address of the session's sign-in service, so it goes first. The
    // short wait then lets events that are still queued run while the endpoint and the session
    // exist.
    m_controller.reset();
    QTest::qWait(100);
    m_endpoint.reset();
    cloud::testing::setDevelopmentValue(application::testing::testEditionName(),
                                        QStringLiteral("ShareBase"), QVariant());
    m_session.reset();
    ShareProjectFixture::TearDown();
  }
  QString key(const char* kind) const {
    // The process id keeps runs that share one S3 peer apart. For process 4321 the surface model
    // is stored as "ctl-4321/dsm.tif".
    return QStringLiteral("ctl-%1/%2").arg(QCoreApplication::applicationPid()).arg(kind);
  }
  void planShare() {
    using s3::testing::S3TestPeer;
    // Keys for both layers are planned although the test uploads the surface model alone. The same
    // key() names the object when the test looks for it afterwards.
    const QJsonObject keys{{"ortho", key("ortho.tif")}, {"dsm", key("dsm.tif")}};
    const QJsonObject credentials{{"aws_access_key_id", S3TestPeer::kAccessKeyId},
                                  {"aws_secret_access_key", S3TestPeer::kSecretAccessKey},
                                  {"aws_session_token", "token"},
                                  {"aws_region", "us-east-1"},
                                  {"bucket", S3TestPeer::kBucket},
                                  {"keys", keys}};
    // The id 57 ties the answers together: the finalize and cancel paths planned below contain it.
    const QJsonObject created{{"id", 57},
                              {"cloud_id", "c-57"},
                              {"status", "In progress"},
                              {"layer_ortho_post_url", "https://post.example/ortho"},
                              {"layer_dsm_post_url", "https://post.example/dsm"},
                              {"multipart_credentials", credentials}};
    using cloud::testing::CloudTestServer;
    m_server.plan("/api/v2/shareables/",
                  {CloudTestServer::body(QJsonDocument(created).toJson(QJsonDocument::Compact))});
    // Finishing the share returns the three links. The controller's signal must carry them in this
    // order: private, readable, writable.
    m_server.plan("/api/v2/shareables/57/finalize/",
                  {CloudTestServer::body(R"({"id": 57, "cloud_id": "c-57", "status": "Done",
      "links": {"private_link": "https://cloud.example/p/57",
                "readable_link": "https://cloud.example/v/57",
                "writable_link": "https://cloud.example/e/57"}})")});
    m_server.plan("/api/v2/shareables/57/cancel/",
                  {CloudTestServer::body(R"({"status": "Canceled"})")});
  }

  cloud::testing::CloudTestServer m_server;
  QTemporaryDir m_authorities;
  std::optional<cloud::testing::CloudTestSession> m_session;
  std::optional<s3::testing::S3TestPeer::UseEndpoint> m_endpoint;
  Reachability m_online{true};
  std::unique_ptr<ShareToCloudController> m_controller;
};

// The index layers, newer than the surface model, come first in the layer
// list: the elevation uploaded is the surface model all the same.
TEST_F(ShareUploadTest, anUploadEndsWithTheThreeLinksAndTheLayersStored) {
  ImageLayerItem* dsm = addDsm();
  addIndex("NDVI", "2");
  addIndex("GRVI", "3");
  // The controller lives on the heap, unlike in the other tests, so that TearDown() can destroy it
  // before the session and the endpoint.
  m_controller = std::make_unique<ShareToCloudController>();
  m_controller->setProject(m_project);
  m_controller->setBusyStateController(&m_busy);
  m_controller->setProgressService(&m_progressService);
  m_controller->setNotificationService(&m_noticeService);
  m_controller->setUsageEvents(&m_usageEvents);
  m_controller->setApiProvider(&m_online);
  m_controller->setAuthProvider(&m_session->authentication());
  m_controller->setElevationLayerSelected(true);
  m_controller->setProjectName("Beach");
  // The server's answers have to be planned before the upload starts, since its first request asks
  // for the share.
  planShare();
  QSignalSpy finished(m_controller.get(), &ShareToCloudController::uploadFinished);
  quarn::testing::LogCapture log(LogLevel::INFO);
  // The call returns while the upload is still running, which goes on in the event loop. That is
  // why the second call right after it meets an upload in progress.
  m_controller->doUpload();
  // A second request while the first runs is refused.
  m_controller->doUpload();
  EXPECT_EQ(log.count(LogLevel::INFO, "Share To Brenmark: Starting upload to Brenmark"), 1U);
  EXPECT_EQ(log.count(LogLevel::WARNING, "Share To Brenmark: an upload is running already"), 1U);
  ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, 120000));
  // The wait ends at the first signal. An exact count of one shows that the refused second request
  // did not end in a signal as well.
  ASSERT_EQ(finished.count(), 1);
  EXPECT_EQ(finished.at(0).at(0).toString(), "https://cloud.example/p/57");
  EXPECT_EQ(finished.at(0).at(1).toString(), "https://cloud.example/v/57");
  EXPECT_EQ(finished.at(0).at(2).toString(), "https://cloud.example/e/57");

  // The stored object holds the elevation model's values at full scale.
  const QString object = s3::testing::S3TestPeer::objectPath(key("dsm.tif"));
  // The peer keeps its objects as files, so the uploaded raster can be opened directly.
  ASSERT_TRUE(QFile::exists(object));
  GDALDatasetH stored = GDALOpen(object.toUtf8().constData(), GA_ReadOnly);
  ASSERT_NE(stored, nullptr);
  // 791 by 718 with one band is the size of the sample's own raster, so nothing was scaled down or
  // turned into a colour picture.
  EXPECT_EQ(GDALGetRasterXSize(stored), 791);
  EXPECT_EQ(GDALGetRasterYSize(stored), 718);
  EXPECT_EQ(GDALGetRasterCount(stored), 1);
  GDALClose(stored);
  const std::vector<double> statistics = validPixelStatistics(object);
  // An unreadable file gives an empty vector, and two empty ones would compare equal. The size
  // check rules that out.
  ASSERT_EQ(statistics.size(), 3U);
  // The comparison is exact and not within a tolerance: the upload must keep the pixel values, not
  // merely come close to them.
  EXPECT_EQ(statistics, validPixelStatistics(folders().dataFolder() + dsm->fileName()));
  // The peer serves other tests too, so the object is not left behind.
  QFile::remove(object);
}

// The whole road of ticked markers, in a build made for the local cloud
// service: the share page's choice, the upload and the share's own page on
// the service, which names them.
class LocalCloudShareTest : public ShareProjectFixture {
 protected:
  void TearDown() override {
    // The service's address and the sign-in token are stored under the edition's name, outside the
    // fixture. They are cleared here even if the test was skipped or failed half way.
    cloud::testing::LocalCloudService::clearUse(application::testing::testEditionName());
    cloud::common::CloudSettings(application::testing::testEditionName()).clearOAuth2Token();
    ShareProjectFixture::TearDown();
  }
  // The JSON object at `link`, trusting the service's authority alone.
  static QJsonObject page(const cloud::testing::LocalCloudService& service, const QString& link) {
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(link)};
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // This replaces the default list of authorities and does not add to it, so a link that led to
    // some other host would fail its handshake.
    tls.setCaCertificates(QSslCertificate::fromPath(service.authorityPath()));
    request.setSslConfiguration(tls);
    // The reply is declared after the manager and so destroyed before it. If the request fails or
    // times out, the body does not parse and the result is an empty object, which the caller's
    // comparisons then report.
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    EXPECT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 30000));
    return QJsonDocument::fromJson(reply->readAll()).object();
  }
};

TEST_F(LocalCloudShareTest, tickedMarkersAreNamedOnTheSharesPage) {
  using cloud::testing::LocalCloudService;
  // The check comes before anything is started or stored, so a default build leaves without
  // contacting a service.
  if (!LocalCloudService::builtFor()) GTEST_SKIP() << "a default build trusts no local authority";
  LocalCloudService service;
  ASSERT_TRUE(service.started());
  // The service has to be entered in the settings before the sign-in service below is built on
  // them.
  service.use(application::testing::testEditionName());
  common::helpers::CommonSettings development{
      application::testing::testEditionName()};  // the platform store's, which use() fills
  cloud::services::AuthenticationService authentication{QString(), development};
  QSignalSpy signedIn(&authentication,
                      &cloud::services::AuthenticationService::authenticationFinished);
  authentication.logIn(LocalCloudService::kAccount, service.password());
  // The sign-in finishes in the event loop. The status is read only after the signal has come,
  // since the spy's first entry does not exist before.
  ASSERT_TRUE(signedIn.wait(30000));
  ASSERT_EQ(signedIn.at(0).at(0).value<cloud::AuthenticationStatus>(),
            cloud::AuthenticationStatus::SUCCESS);

  // One point and one polygon of four corners, both named "Marker", so the shared page has to list
  // that name twice.
  addAnnotations(addOrthomosaic(), {1, 4});
  Reachability online{true};
  // Declared after the providers it points to, so it is destroyed before them.
  ShareToCloudController controller;
  controller.setProject(m_project);
  controller.setBusyStateController(&m_busy);
  controller.setProgressService(&m_progressService);
  controller.setNotificationService(&m_noticeService);
  controller.setUsageEvents(&m_usageEvents);
  controller.setApiProvider(&online);
  controller.setAuthProvider(&authentication);
  controller.setVisualLayerSelected(true);
  // Markers have to be offered before they are ticked. A tick without them would upload the layer
  // alone, and the test would fail far from the cause.
  ASSERT_TRUE(controller.containsMarkers());
  controller.setMarkersSelected(true);
  controller.setProjectName("Beach");
  QSignalSpy finished(&controller, &ShareToCloudController::uploadFinished);
  controller.doUpload();
  ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, 120000));

  // Entry 1 of the signal is the readable link, the page that a recipient of the share would open.
  const QJsonObject shown = page(service, finished.at(0).at(1).toString());
  EXPECT_EQ(shown["name"].toString(), "Beach");
  // The markers do not count as a layer of the share: the page lists the orthomosaic alone and
  // names the markers in an array of their own.
  EXPECT_EQ(shown["layers"].toObject().keys(), QStringList{"ortho"});
  EXPECT_EQ(shown["markers"].toArray(), (QJsonArray{"Marker", "Marker"}));
}

}  // namespace
