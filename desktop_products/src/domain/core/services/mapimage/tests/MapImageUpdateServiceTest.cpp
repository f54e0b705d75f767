/*
 * Runs MapImageUpdateService against real rasters on disk, with the map's side played by the
 * tests, which emit the signals of a MapService by hand. A view change or a viewport answer goes
 * in through such a signal, the service decides between a read and a refit, and the outcome is
 * observed through the requester's status and through spies on the layer's image data. Reads
 * finish asynchronously, so a test that expects one runs the event loop until the signal comes,
 * while a test that expects none waits a short fixed time and checks that the counts stayed put.
 * The fixture owns the service and tears it down before the objects it points to.
 */
#include "domain/core/services/mapimage/MapImageUpdateService.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogr_spatialref.h>

#include <QGeoRectangle>
#include <QSignalSpy>
#include <QTest>
#include <QtMath>

#include <cmath>
#include <string>

#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"
#include "Velmora/sys/testing/SharedData.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/entities/image/MapImageData.h"
#include "domain/common/helpers/CoordinatesHelpers/MapProjection.h"
#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"
#include "domain/core/services/notificationservice/NotificationService.h"

namespace {

using application::MapPosition;
using core::services::MapImageUpdateService;
using quarn::log::LogLevel;
using Status = readImage::RequestStatus;

// An upper bound, not a delay: the waits return as soon as their condition holds, so the full
// minute is spent only when something expected does not happen.
constexpr int kWaitMs = 60000;

// The region of an 800 x 600 pixel view at `zoom` centred at `center`.
QGeoRectangle view(const QGeoCoordinate& center, double zoom) {
  // The world is 256 pixels wide at zoom 0 and doubles with every level. At zoom 19 that is
  // 134217728 pixels, about 0.00000268 degrees each, so half of the 800 pixels covers about
  // 0.00107 degrees of longitude.
  const double degreesPerPx = 360.0 / (256.0 * std::pow(2.0, zoom));
  const double halfWidth = 400.0 * degreesPerPx;
  // Mercator stretches north-south distances by 1 / cos(latitude), so a pixel covers fewer degrees
  // of latitude than of longitude. Taking the cosine at the centre alone is close enough for views
  // as small as these.
  const double halfHeight = 300.0 * degreesPerPx * std::cos(qDegreesToRadians(center.latitude()));
  return QGeoRectangle(
      QGeoCoordinate(center.latitude() + halfHeight, center.longitude() - halfWidth),
      QGeoCoordinate(center.latitude() - halfHeight, center.longitude() + halfWidth));
}

// The centre moved east by a fraction of the region's width: 0.05 is 40 of the 800 pixels. The
// longitude is not wrapped, so the region must lie well away from the 180 degree meridian.
QGeoCoordinate panned(const QGeoRectangle& region, double eastFraction) {
  QGeoCoordinate center = region.center();
  center.setLongitude(center.longitude() + eastFraction * region.width());
  return center;
}

// Supplies a temporary copy source for the orthomosaic and one service wired to the fixture's map,
// progress, notice and busy-state objects. Tests open a project and add layers first, then call
// service(), then fetch the requesters.
class MapImageUpdateServiceTest : public core::testing::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    // Drivers have to be registered before smallElevation() looks up "GTiff"; without this the
    // lookup gives null.
    GDALAllRegister();
    qRegisterMetaType<application::MapPosition>();
    // Reports 2 to the power of 50 bytes free, so that the state of the machine's disk cannot
    // bring up a low-space question in the middle of a test. The cast comes before the shift
    // because a 32-bit int cannot be shifted that far.
    lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(1) << 50; });
    // QFile::copy does not create missing folders, so the folder must exist before a test puts a
    // raster in it.
    QDir().mkpath(folders().dataFolder());
    ASSERT_TRUE(m_scratch.isValid());
    const std::string made = core::testing::brightonOrthomosaic(m_scratch.path().toStdString());
    ASSERT_FALSE(made.empty());
    m_brighton = QString::fromStdString(made);
  }
  // The service goes first, while the map and the services it was given still exist. The
  // free-space source is then put back to its default, so that neither the large value of SetUp
  // nor the small one of the overview test reaches a later test.
  void TearDown() override {
    m_service.reset();
    lowDiskSpaceChecker::setFreeSpaceSource({});
    ProjectFixture::TearDown();
  }
  // A layer over a copy of the Brighton orthomosaic in the Data folder.
  ImageLayerItem* addBrighton(Project& project, const QString& name) {
    // Folder and name are joined without a separator, so the folder's path must already end in
    // one.
    const QString path = folders().dataFolder() + name;
    // QFile::copy refuses to overwrite, so a test that adds two layers needs two names. This is an
    // EXPECT because an ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(QFile::copy(m_brighton, path));
    return addImageLayer(project, path, 1);
  }
  // A second call destroys the service of the first, and with it the requesters, which the service
  // owns. Requesters need both a project and a notification service, and are replaced for a new
  // project, so a test must take their pointers after this call and again after setProject().
  MapImageUpdateService& service(Project& project) {
    m_service = std::make_unique<MapImageUpdateService>();
    m_service->setProject(&project);
    m_service->setMapService(&m_map);
    m_service->setBusyStateController(&m_busy);
    m_service->setProgressService(&m_progressService);
    m_service->setNotificationService(&m_noticeService);
    return *m_service;
  }
  // Runs the event loop while it polls, which is what lets the result of a read be delivered. True
  // at once when the status already matches, false after the timeout.
  static bool waitForStatus(DynamicMapImageRequester* requester, Status status) {
    return QTest::qWaitFor([&] { return requester->requestStatus() == status; }, kWaitMs);
  }
  // Reads the layer's raster, so it cannot be called once that raster has been removed or the
  // project has closed.
  QGeoCoordinate centreOf(ImageLayerItem* layer) const {
    return layer->getGeoTiffImage()->boundingBoxLatLng().center();
  }

  QTemporaryDir m_scratch;
  QString m_brighton;
  std::unique_ptr<MapImageUpdateService> m_service;
};

// Three views of one layer in a row: a first one that must read, one moved by 40 pixels that must
// only refit, and one at zoom 19 after 20.5 that must read again. The order matters, as the second
// and third are judged against the read before them.
TEST_F(MapImageUpdateServiceTest, aSmallPanRefitsAndAZoomAcrossAPowerOfTwoReads) {
  Project& project = open();
  ImageLayerItem* layer = addBrighton(project, "ortho.tif");
  project.setSelectedLayer(layer->id(), MapPosition::LEFT);
  MapImageUpdateService& updates = service(project);
  DynamicMapImageRequester* left = updates.leftDynamicMapImageRequester();
  MapImageData* mapImage = layer->mapImageData();
  ASSERT_NE(mapImage, nullptr);
  // The view lies inside the raster, so that a pan changes the part shown.
  const double zoom = 20.5;
  const QGeoRectangle first = view(centreOf(layer), zoom);

  // The first view reads.
  QSignalSpy sources(mapImage, &MapImageData::imageSourceChanged);
  emit m_map.mapCenterChanged(MapPosition::LEFT, first, first.center(), zoom);
  ASSERT_TRUE(sources.wait(kWaitMs));
  EXPECT_EQ(left->requestStatus(), Status::DONE);
  EXPECT_TRUE(project.imageManager()->hasQImage(layer->id()));

  // A pan by 5 % of the view only refits.
  QSignalSpy statuses(left, &DynamicMapImageRequester::requestStatusChanged);
  // A refit shows as a new transform and a new coordinate on the same image, so these two are
  // expected to fire while the image source is not.
  QSignalSpy transforms(mapImage, &MapImageData::transformChanged);
  QSignalSpy coordinates(mapImage, &MapImageData::coordinateChanged);
  const QGeoRectangle pan = view(panned(first, 0.05), zoom);
  emit m_map.mapCenterChanged(MapPosition::LEFT, pan, pan.center(), zoom);
  // An unwanted read would run asynchronously, so the loop is given time to show one before the
  // counts are checked. The count of 1 below is the first view's read, since the spy keeps
  // counting.
  QTest::qWait(200);
  EXPECT_EQ(statuses.count(), 0);
  EXPECT_EQ(sources.count(), 1);
  EXPECT_GE(transforms.count(), 1);
  EXPECT_GE(coordinates.count(), 1);

  // Zooming out across a power of two reads again.
  const QGeoRectangle wider = view(centreOf(layer), 19.0);
  emit m_map.mapZoomLevelChanged(MapPosition::LEFT, wider, wider.center(), 19.0);
  // The slots run inside the emit, so the request has begun by now, but its result can only arrive
  // once the event loop runs in the wait below.
  EXPECT_EQ(left->requestStatus(), Status::IN_PROGRESS);
  ASSERT_TRUE(sources.wait(kWaitMs));
  EXPECT_EQ(left->requestStatus(), Status::DONE);
}

// A small elevation model, as a trimmed one: 1 m pixels in UTM at
// Brighton, sizes that no power of two divides, with overviews of its own.
QString smallElevation(const QString& folder) {
  // Returns the path, or an empty string when a step fails. The raster is 108 columns by 99 rows.
  const QString path = folder + "small_dsm.tif";
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
  GDALDatasetUniquePtr dataset(
      driver->Create(path.toUtf8().constData(), 108, 99, 1, GDT_Float32, nullptr));
  if (!dataset) return {};
  OGRSpatialReference utm;
  utm.importFromEPSG(32615);
  dataset->SetSpatialRef(&utm);
  // In GDAL's order: west edge, pixel width, rotation, north edge, rotation, pixel height. The
  // height is negative because rows run south, so the south-east corner lies at 576662 + 108 =
  // 576770 east and 5188212 - 99 = 5188113 north.
  double transform[6] = {576662.0, 1.0, 0.0, 5188212.0, 0.0, -1.0};
  dataset->SetGeoTransform(transform);
  std::vector<float> heights(108 * 99);
  // i % 108 is the column, so the heights rise from 150.0 in the west to 160.7 in the east and are
  // the same in all rows.
  for (std::size_t i = 0; i < heights.size(); ++i) heights[i] = 150.0f + float(i % 108) / 10.0f;
  if (dataset->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, 108, 99, heights.data(), 108, 99,
                                          GDT_Float32, 0, 0, nullptr) != CE_None) {
    return {};
  }
  // Closes the dataset, which writes it out in full. gdaladdo is another process and would
  // otherwise open an unfinished file.
  dataset.reset();
  // GDAL rounds overview sizes up, which is what makes this raster a hard case. At level 8 it
  // becomes 14 by 13 pixels, so an overview pixel covers 108 / 14 = 7.71 m by 99 / 13 = 7.62 m,
  // not 8 m. Counting 8 m for each would put the east edge at 112 m, 4 m off.
  const bool overviews =
      quarn::testing::runProgram({"gdaladdo", "-q", "-r", "average", path.toStdString(), "2",
                                  "4", "8", "16"})
          .succeeded();
  return overviews ? path : QString();
}

// Where the map puts a pixel of the image it shows, in the map's unit
// square: the image data's anchor and transform, at its zoom.
Eigen::Vector2d placed(const MapImageData& data, QPointF pixel) {
  // The transform yields an offset from the anchor in map pixels, not a position, so it has to be
  // scaled before it can be added to the anchor.
  const QPointF offset = data.transform().map(pixel);
  const Eigen::Vector2d anchor = helpers::coordinates::latLngToSquareUnitEarthTopLeft(
      {data.coordinate().latitude(), data.coordinate().longitude()});
  // The zoom is the one stored with the image data, which need not be that of the current view.
  // Anchor, transform and zoom belong together and must come from the same object.
  const double factor = helpers::coordinates::squareUnitToPixelFactor(data.zoomLevel());
  return anchor + Eigen::Vector2d(offset.x(), offset.y()) / factor;
}

// A small raster read at any zoom lies where its georeference says: the
// corners of each image shown land on the raster's corners, to a tenth of a
// metre, whatever the overview read.
TEST_F(MapImageUpdateServiceTest, aSmallRasterLiesOnItsGeoreferenceAtEveryZoom) {
  Project& project = open();
  const QString path = smallElevation(folders().dataFolder());
  ASSERT_FALSE(path.isEmpty());
  ImageLayerItem* layer = addImageLayer(project, path, 1, application::ImageLayerType::DSM);
  ASSERT_NE(layer, nullptr);
  project.setSelectedLayer(layer->id(), MapPosition::LEFT);
  MapImageUpdateService& updates = service(project);
  DynamicMapImageRequester* left = updates.leftDynamicMapImageRequester();
  const auto& raster = layer->getGeoTiffImage()->geoImageTransform();
  // One unit of the square is the length of the equator, and the cosine undoes Mercator's stretch
  // at this latitude, so a distance in the square becomes metres on the ground. The limit of 0.1 m
  // below is a tenth of a raster pixel.
  const double metresPerUnit = 40075016.686 * std::cos(qDegreesToRadians(centreOf(layer).latitude()));
  // Half steps are exact in binary, so the loop does reach 21.0 and makes 15 passes.
  for (double zoom = 14.0; zoom <= 21.0; zoom += 0.5) {
    SCOPED_TRACE(zoom);
    const QGeoRectangle region = view(centreOf(layer), zoom);
    QSignalSpy sources(layer->mapImageData(), &MapImageData::imageSourceChanged);
    emit m_map.mapZoomLevelChanged(MapPosition::LEFT, region, region.center(), zoom);
    // Not every half step has to lead to a new read. When the view was only refitted no image
    // source signal comes, and waiting for one would run into the timeout and fail.
    if (left->requestStatus() == Status::IN_PROGRESS) ASSERT_TRUE(sources.wait(kWaitMs));
    ASSERT_TRUE(waitForStatus(left, Status::DONE));
    const QImage shown = project.imageManager()->getQImage(layer->id());
    ASSERT_FALSE(shown.isNull());
    const struct {
      const char* name;
      QPointF pixel;
      double row, col;
    } corners[] = {{"north-west", {0, 0}, 0, 0},
                   {"south-east", QPointF(shown.width(), shown.height()), 99, 108}};
    // Pixels are given as x, y but raster positions as row, column, hence 99 before 108. The check
    // relies on the image covering the whole raster even at zoom 21, where the view spans only
    // about 41 m by 31 m.
    for (const auto& corner : corners) {
      SCOPED_TRACE(corner.name);
      const Eigen::Vector2d expected =
          helpers::coordinates::latLngToSquareUnitEarthTopLeft(raster.pixelToLatLng(corner.row, corner.col));
      const double errorM = (placed(*layer->mapImageData(), corner.pixel) - expected).norm() * metresPerUnit;
      EXPECT_LT(errorM, 0.1) << shown.width() << " x " << shown.height();
    }
  }
}

// A map not laid out yet has no region, and a zone layer whose raster is
// still to be rendered no image: neither is an error, and nothing is placed.
TEST_F(MapImageUpdateServiceTest, nothingToPlaceIsNoError) {
  Project& project = open();
  ImageLayerItem* layer = addBrighton(project, "ortho.tif");
  project.setSelectedLayer(layer->id(), MapPosition::LEFT);
  MapImageUpdateService& updates = service(project);
  const QGeoCoordinate before = layer->mapImageData()->coordinate();
  QSignalSpy statuses(updates.leftDynamicMapImageRequester(),
                      &DynamicMapImageRequester::requestStatusChanged);
  quarn::testing::LogCapture log(LogLevel::ERROR);
  // Two different cases: a default rectangle is not valid, while one of zero width and height is
  // valid but empty. Both must be turned down before a requester is involved.
  for (const QGeoRectangle& region : {QGeoRectangle(), QGeoRectangle(centreOf(layer), 0.0, 0.0)}) {
    EXPECT_FALSE(updates.updateMapImage(MapPosition::LEFT, layer->id(), region, 18.0));
  }
  QTest::qWait(50);
  EXPECT_EQ(statuses.count(), 0);
  EXPECT_EQ(layer->mapImageData()->coordinate(), before);

  // Has a zoom level but never had an image, so the region passed is a good one and only the
  // missing image can make updateHomography() return false.
  MapImageData unplaced;
  unplaced.setZoomLevel(19.0);
  const QGeoRectangle region = view(centreOf(layer), 18.0);
  EXPECT_FALSE(unplaced.updateHomography({region.topLeft().latitude(), region.topLeft().longitude()},
                                         {region.bottomRight().latitude(),
                                          region.bottomRight().longitude()}));
  EXPECT_FALSE(unplaced.coordinate().isValid());
  // The message is evaluated only when the expectation fails, that is when the list is not empty,
  // so front() is never called on an empty list.
  EXPECT_TRUE(log.texts(LogLevel::ERROR).empty()) << log.texts(LogLevel::ERROR).front();
}

TEST_F(MapImageUpdateServiceTest, eachMapUsesItsRequesterAndProcessingLayersStay) {
  Project& project = open();
  ImageLayerItem* a = addBrighton(project, "a.tif");
  ImageLayerItem* b = addBrighton(project, "b.tif");
  project.setSelectedLayer(a->id(), MapPosition::LEFT);
  project.setRightMapSelectedLayer(b->id());
  MapImageUpdateService& updates = service(project);
  DynamicMapImageRequester* left = updates.leftDynamicMapImageRequester();
  DynamicMapImageRequester* right = updates.rightDynamicMapImageRequester();
  EXPECT_EQ(left->objectName(), "L");
  EXPECT_EQ(right->objectName(), "R");

  const QGeoRectangle region = view(centreOf(b), 19.0);
  QSignalSpy rightSources(b->mapImageData(), &MapImageData::imageSourceChanged);
  // The width signal here and the height signal further down stand in for the centre and zoom
  // signals used elsewhere, so that all four are shown to reach the service.
  emit m_map.mapWidthChanged(MapPosition::RIGHT, region, region.center(), 19.0);
  ASSERT_TRUE(rightSources.wait(kWaitMs));
  // START means that no request was ever made on this requester, so the right map's view did not
  // leak into the left one.
  EXPECT_EQ(left->requestStatus(), Status::START);
  EXPECT_EQ(right->requestStatus(), Status::DONE);

  // While the layer is processed, no view change touches it.
  b->setProcessing(true);
  QSignalSpy rightStatuses(right, &DynamicMapImageRequester::requestStatusChanged);
  QSignalSpy transforms(b->mapImageData(), &MapImageData::transformChanged);
  // Going from zoom 19 to 21 would normally call for a read, so the zero counts below can only
  // come from the processing flag. The transform count shows that there is no refit either.
  const QGeoRectangle closer = view(centreOf(b), 21.0);
  emit m_map.mapHeightChanged(MapPosition::RIGHT, closer, closer.center(), 21.0);
  QTest::qWait(100);
  EXPECT_EQ(rightStatuses.count(), 0);
  EXPECT_EQ(transforms.count(), 0);
  b->setProcessing(false);

  // An explicit fit on a position other than LEFT reads on the right
  // requester, whatever the criteria.
  QSignalSpy asked(&m_map, &MapService::requestViewport);
  // True means only that the map was asked for its viewport. The read starts when the answer for
  // the same position arrives.
  ASSERT_TRUE(updates.updateMapImageToFitCurrentlyVisibleMapRegion(MapPosition::INVALID, b));
  ASSERT_EQ(asked.count(), 1);
  // Region and zoom are those of the last read, for which the usual criteria would ask for
  // nothing, so the IN_PROGRESS below shows that an explicit fit goes past them.
  emit m_map.sendViewport(MapPosition::INVALID, region, QSize(800, 600), region.center(), 19.0);
  EXPECT_EQ(right->requestStatus(), Status::IN_PROGRESS);
  EXPECT_EQ(left->requestStatus(), Status::START);
  // The spy already holds the first read; wait() returns only on a further signal.
  ASSERT_TRUE(rightSources.wait(kWaitMs));
}

TEST_F(MapImageUpdateServiceTest, anOverlayLayerOutsideTheProjectFollowsTheLeftMap) {
  Project& project = open();
  ImageLayerItem* shown = addBrighton(project, "shown.tif");
  project.setSelectedLayer(shown->id(), MapPosition::LEFT);
  // A preview: its raster in the project's image manager, the item not in
  // the project.
  const QString path = folders().dataFolder() + "preview.tif";
  ASSERT_TRUE(QFile::copy(m_brighton, path));
  data::storage::Layer record;
  record.setId(QUuid::createUuid());
  record.setName("Preview");
  record.setFileName("preview.tif");
  record.setType(application::LayerType::IMAGE);
  // A local object, so it is destroyed before TearDown destroys the service. The service holds it
  // by a guarded pointer, which also covers an ASSERT that leaves the test early.
  ImageLayerItem preview(record, application::ImageLayerType::INVALID, project.imageManager(),
                         project.capabilities(), nullptr);
  // The raster is registered under the item's own id, which is the key by which both it and the
  // image read later are looked up.
  ASSERT_TRUE(project.imageManager()->addGeoTiffImage(preview.id(), path));
  // Guards the point of the test: the id must not be found in the project, so that only the
  // overlay can supply the layer.
  ASSERT_EQ(project.abstractLayerItem(preview.id()), nullptr);
  MapImageUpdateService& updates = service(project);
  DynamicMapImageRequester* left = updates.leftDynamicMapImageRequester();

  // Set, it is read for the left map's view at once, on a requester of its own.
  const QGeoRectangle region = view(centreOf(shown), 19.0);
  QSignalSpy asked(&m_map, &MapService::requestViewport);
  QSignalSpy previewSources(preview.mapImageData(), &MapImageData::imageSourceChanged);
  updates.setOverlayLayer(&preview);
  ASSERT_EQ(asked.count(), 1);
  emit m_map.sendViewport(MapPosition::LEFT, region, QSize(800, 600), region.center(), 19.0);
  ASSERT_TRUE(previewSources.wait(kWaitMs));
  EXPECT_TRUE(project.imageManager()->hasQImage(preview.id()));
  // The preview's read has finished and the left map's requester was never used, so the overlay
  // ran on its own.
  EXPECT_EQ(left->requestStatus(), Status::START);

  // A view change of the left map reads both; of the right one, neither.
  QSignalSpy shownSources(shown->mapImageData(), &MapImageData::imageSourceChanged);
  const QGeoRectangle closer = view(centreOf(shown), 21.0);
  emit m_map.mapZoomLevelChanged(MapPosition::LEFT, closer, closer.center(), 21.0);
  // For the project's layer this is the first read; for the preview it is the second, after the
  // one made when it was set.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return shownSources.count() == 1 && previewSources.count() == 2; }, kWaitMs));
  emit m_map.mapZoomLevelChanged(MapPosition::RIGHT, region, region.center(), 19.0);
  QTest::qWait(200);
  EXPECT_EQ(previewSources.count(), 2);

  // Cleared, it is left alone.
  updates.setOverlayLayer(nullptr);
  emit m_map.mapZoomLevelChanged(MapPosition::LEFT, region, region.center(), 19.0);
  // The read of the project's layer proves that the view change arrived, so the preview's
  // unchanged count below means it was left out and not that nothing happened.
  ASSERT_TRUE(shownSources.wait(kWaitMs));
  QTest::qWait(200);
  EXPECT_EQ(previewSources.count(), 2);
}

TEST_F(MapImageUpdateServiceTest, aFitAnsweredAfterTheProjectClosedDoesNothing) {
  Project& project = open();
  ImageLayerItem* layer = addBrighton(project, "ortho.tif");
  MapImageUpdateService& updates = service(project);
  DynamicMapImageRequester* left = updates.leftDynamicMapImageRequester();
  ASSERT_TRUE(updates.updateMapImageToFitCurrentlyVisibleMapRegion(MapPosition::LEFT, layer));
  // Worked out before the project closes, since the layer and its raster go with it.
  const QGeoRectangle region = view(centreOf(layer), 19.0);
  m_project.reset();
  emit m_map.sendViewport(MapPosition::LEFT, region, QSize(800, 600), region.center(), 19.0);
  // The requester belongs to the service and not to the project, so its pointer can still be read
  // here.
  EXPECT_EQ(left->requestStatus(), Status::START);
  EXPECT_EQ(updates.project(), nullptr);
  // A view change without a project does nothing either.
  emit m_map.mapCenterChanged(MapPosition::LEFT, region, region.center(), 19.0);
  EXPECT_EQ(left->requestStatus(), Status::START);
}

TEST_F(MapImageUpdateServiceTest, anEarlierProjectAndMapServiceReachNothing) {
  Project& first = open();
  ImageLayerItem* layer = addBrighton(first, "ortho.tif");
  MapImageUpdateService& updates = service(first);
  // Kept alive past the opening of the second project, so that its signals can still be emitted
  // and shown to reach nothing.
  std::unique_ptr<Project> earlier = std::move(m_project);
  Project& second = open();
  updates.setProject(&second);
  MapService otherMap{settings()};
  updates.setMapService(&otherMap);
  // Taken after setProject(), which replaced the requesters made for the first project.
  DynamicMapImageRequester* left = updates.leftDynamicMapImageRequester();

  QSignalSpy asked(&m_map, &MapService::requestViewport);
  QSignalSpy askedOther(&otherMap, &MapService::requestViewport);
  // While connected, this signal would make the service ask a map for its viewport. Both maps are
  // watched, because the request could otherwise slip through to the new one.
  emit earlier->requestMapImageUpdate(MapPosition::LEFT, layer);
  EXPECT_EQ(asked.count() + askedOther.count(), 0);

  // The earlier map service's view changes no longer arrive.
  ImageLayerItem* shown = addBrighton(second, "second.tif");
  second.setSelectedLayer(shown->id(), MapPosition::LEFT);
  EXPECT_EQ(askedOther.count(), 1);  // the selection's own fit
  // The fit asked for above is never answered and so starts no read; a status change from here on
  // could only come from a view change.
  QSignalSpy statuses(left, &DynamicMapImageRequester::requestStatusChanged);
  const QGeoRectangle region = view(centreOf(shown), 19.0);
  emit m_map.mapCenterChanged(MapPosition::LEFT, region, region.center(), 19.0);
  QTest::qWait(200);
  EXPECT_EQ(statuses.count(), 0);
  // The same view sent by the current map service does lead to a read, which shows that the
  // silence before came from the dropped connection and not from the view.
  emit otherMap.mapCenterChanged(MapPosition::LEFT, region, region.center(), 19.0);
  ASSERT_TRUE(waitForStatus(left, Status::DONE));
  earlier.reset();
}

TEST_F(MapImageUpdateServiceTest, failedAndMisplacedResultsAreLoggedAndChangeNothing) {
  Project& project = open();
  ImageLayerItem* layer = addBrighton(project, "ortho.tif");
  MapImageUpdateService& updates = service(project);
  quarn::testing::LogCapture log(LogLevel::ERROR);
  QSignalSpy sources(layer->mapImageData(), &MapImageData::imageSourceChanged);
  const QGeoRectangle region = view(centreOf(layer), 19.0);
  const std::string id = application::Uuid(layer->id()).toStdString();

  readImage::Result failed;
  failed.error = readImage::Error::FAILED;
  failed.imageId = layer->id();
  // Emitting the requester's own signal hands the service a made-up result without any read. The
  // left requester is used here and the right one below, so the connections of both are covered.
  emit updates.leftDynamicMapImageRequester()->updateMapImageDone(failed, region);
  EXPECT_EQ(log.count(LogLevel::ERROR,
                      "Dynamic MapImage Request: Invalid read image result for layer " + id),
            1u);

  readImage::Result unknown;
  unknown.imageId = QUuid::createUuid();
  // The image itself is usable, so the unknown id is the only reason for the result to be turned
  // down.
  unknown.image = QImage(4, 4, QImage::Format_RGBA8888);
  emit updates.rightDynamicMapImageRequester()->updateMapImageDone(unknown, region);
  EXPECT_EQ(log.count(LogLevel::ERROR, "Dynamic MapImage Request: Cannot find layer " +
                                           application::Uuid(unknown.imageId).toStdString()),
            1u);
  EXPECT_EQ(sources.count(), 0);

  // A layer id the image manager has no raster for.
  EXPECT_FALSE(updates.updateMapImage(MapPosition::LEFT, QUuid::createUuid(), region, 19.0));
  // The layer stays in the project but loses its raster. This comes last because the region above
  // was computed from that raster.
  project.imageManager()->removeGeoTiffImage(layer->id());
  EXPECT_FALSE(updates.updateMapImage(MapPosition::LEFT, layer->id(), region, 19.0));
  EXPECT_EQ(log.count(LogLevel::ERROR, "updateMapImage: Cannot find geoTiffImage with id" + id),
            1u);
}

// The end of a selection lets every raster try its overviews again.
TEST_F(MapImageUpdateServiceTest, aFinishedSelectionClearsTheOverviewResults) {
  // Short of space, the project's snapshot asks before building overviews,
  // and the user cancels.
  lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(1000); });
  QObject receiver;
  std::vector<NotificationDataPtr> questions;
  // The connection ends with the receiver, so a notice raised later, during TearDown, cannot reach
  // the local list that the lambda refers to.
  QObject::connect(
      &m_noticeService, &NotificationService::notificationChanged, &receiver,
      [&](const NotificationDataPtr& notice) {
        // The signal can carry a null notice, and other notices may come as well; only the
        // question about overviews is kept.
        if (notice && notice->code == notification::Code::LOW_DISK_SPACE_FOR_OVERVIEWS_GENERATION)
          questions.push_back(notice);
      });
  Project& project = open();
  ImageLayerItem* layer = addBrighton(project, "ortho.tif");
  // The service is not used directly, but it must exist for the project's signal below to have any
  // effect.
  service(project);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !questions.empty(); }, kWaitMs));
  // Answers the question as the user would by choosing to cancel, which is recorded on the raster
  // as the result of its overview generation.
  questions.back()->callbacks.at(notification::CANCEL)();
  GeoTiffImage& raster = *layer->getGeoTiffImage();
  // Without this precondition the last check could pass on a raster that had never been asked
  // about.
  ASSERT_EQ(raster.lastOverviewsGenerationResult(), application::Result::CANCELLED);

  emit project.setSelectedLayersFinished();
  EXPECT_EQ(raster.lastOverviewsGenerationResult(), application::Result::INCOMPLETE);
}

}  // namespace
