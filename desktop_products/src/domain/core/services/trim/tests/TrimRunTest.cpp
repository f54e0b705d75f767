/*
 * Runs trimLayers on real rasters and checks the layers it returns, the files left in the data
 * folder and the registrations in the image manager. The fixture builds a complete request and
 * context, and each test alters one part before the run: taken names, a missing registration, a
 * cancel from the layerDone callback, or an absent boundary or layer list. Returned layers are raw
 * pointers that the tests have to delete.
 */
#include "domain/core/services/trim/TrimRun.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include "Common/geoimage/GeoImageTransform.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/testing/TestRasters.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/job/JobFeedback.h"

namespace core::services {
namespace {

using application::ImageLayerType;
using application::Result;
using quarn::coordinates::LatLng;

// Three source layers registered in an image manager, a boundary over them and an empty data
// folder.
struct Fixture {
  Fixture() {
    GDALAllRegister();
    // Keeps GDAL from writing .aux.xml side files, which would show up in dataFiles() and upset
    // the exact comparisons.
    CPLSetConfigOption("GDAL_PAM_ENABLED", "NO");
    images = std::make_shared<ImageManager>();
    addSource("Ortho", ImageLayerType::ORTHOMOSAIC, 3, GDT_Byte);
    addSource("DSM", ImageLayerType::DSM, 1, GDT_Float32);
    addSource("NDVI", ImageLayerType::INDEX, 1, GDT_Float32);
    const quarn::imageio::GeoTiffReader reader(sources.filePath("Ortho.tif").toStdString(), false,
                                               true);
    const auto transform = reader.getGeoImageTransform();
    quarn::geometry::Geometry<LatLng> polygon;
    polygon.type = quarn::geometry::GeometryType::Polygon;
    std::vector<LatLng> ring;
    // A closed ring over rows 6 to 40 and columns 8 to 50, inside the 48 by 64 pixels that all
    // three sources share; hence Ortho's transform is enough.
    for (const auto& [row, col] : {std::pair{6, 8}, {6, 50}, {40, 50}, {40, 8}, {6, 8}}) {
      ring.push_back(transform.pixelToLatLng(row, col));
    }
    polygon.polygons.push_back({ring, {}});
    request.boundary.geometries.push_back(polygon);
    request.boundaryId = QUuid::createUuid();
    request.boundaryName = "Field A";
    // QTemporaryDir returns its path without a closing slash, so one is added.
    context.dataFolder = data.path() + "/";
    // The run is called on this same thread, and the layers it returns must belong to it.
    context.projectThread = QThread::currentThread();
    context.imageManager = images;
  }
  // One id ties the file, its registration in the manager and the request entry together; the run
  // reaches the raster through that registration, so removing it makes the layer fail.
  void addSource(const QString& name, ImageLayerType type, int bands, GDALDataType pixel) {
    const QString path = sources.filePath(name + ".tif");
    quarn::imageio::testing::writeRaster(path.toStdString(), {64, 48, bands, pixel, true, true});
    TrimLayerData layer;
    layer.id = QUuid::createUuid();
    layer.displayName = name;
    layer.imageLayerType = type;
    layer.imageIndexName = type == ImageLayerType::INDEX ? name : QString();
    // A failed ASSERT leaves just this method: the constructor goes on, and the layer is missing
    // from the request.
    ASSERT_TRUE(images->addGeoTiffImage(layer.id, path));
    request.layers.push_back(layer);
  }
  QStringList dataFiles() const { return QDir(data.path()).entryList(QDir::Files); }

  // Sources and results live in separate folders, so whatever is found in data was written by the
  // run.
  QTemporaryDir sources, data;
  std::shared_ptr<ImageManager> images;
  TrimRequest request;
  TrimRunContext context;
  jobs::JobFeedback feedback;  // the run's job's
};

// Deletes the returned layers at the end of the test, also when an ASSERT leaves early. Use one
// per run, as a second over the same pointers would delete them twice.
struct Owned {
  explicit Owned(QVector<ImageLayerItem*> items) : items(std::move(items)) {}
  ~Owned() { qDeleteAll(items); }
  QVector<ImageLayerItem*> items;
};

TEST(TrimRun, trimsEveryLayerIntoANewNamedLayer) {
  Fixture fixture;
  // "DSM - Field A" is already taken, so the DSM result needs a different name with that
  // beginning, while "Ortho - Field A" is free and used as it is.
  fixture.context.takenNames = {"Ortho", "DSM", "NDVI", "DSM - Field A"};
  const TrimRunResult run = trimLayers(fixture.request, fixture.context, fixture.feedback);
  const Owned owned(run.layers);
  EXPECT_EQ(run.result, Result::SUCCESS);
  ASSERT_EQ(run.layers.size(), 3);
  QStringList files;
  for (const ImageLayerItem* layer : run.layers) {
    files << layer->fileName();
    EXPECT_TRUE(fixture.images->hasGeoTiffImage(layer->id()));
    EXPECT_EQ(layer->thread(), QThread::currentThread());
  }
  EXPECT_EQ(run.layers[0]->displayName(), "Ortho - Field A");
  EXPECT_NE(run.layers[1]->displayName(), "DSM - Field A");
  EXPECT_TRUE(run.layers[1]->displayName().startsWith("DSM - Field A"));
  EXPECT_EQ(run.layers[1]->imageLayerType(), ImageLayerType::DSM);
  EXPECT_EQ(run.layers[2]->imageLayerType(), ImageLayerType::INDEX);
  files.sort();
  // An exact match: one raster per new layer and no temporary left over.
  EXPECT_EQ(fixture.dataFiles(), files);
}

// A layer whose raster is gone fails alone; the others are handed back and only their files
// stay.
TEST(TrimRun, aFailedLayerIsNamedAndLeavesNoFile) {
  Fixture fixture;
  fixture.images->removeGeoTiffImage(fixture.request.layers[1].id);
  QStringList done;  // name, outcome and written raster of each layer as it ended
  fixture.context.layerDone = [&done](const TrimLayerData& layer, bool trimmed,
                                      const QString& path) {
    // The booleans print as 1 or 0: "Ortho 1 1" means trimmed with its raster already on disk when
    // the callback ran, "DSM 0 0" failed with no file. The callback thus runs for failed layers
    // too.
    done << QString("%1 %2 %3").arg(layer.displayName).arg(trimmed).arg(QFileInfo::exists(path));
  };
  const TrimRunResult run = trimLayers(fixture.request, fixture.context, fixture.feedback);
  const Owned owned(run.layers);
  EXPECT_EQ(run.result, Result::INCOMPLETE);
  ASSERT_EQ(run.layers.size(), 2);
  EXPECT_EQ(run.failedLayers, QStringList{"DSM"});
  EXPECT_EQ(done, (QStringList{"Ortho 1 1", "DSM 0 0", "NDVI 1 1"}));
  QStringList files{run.layers[0]->fileName(), run.layers[1]->fileName()};
  files.sort();
  EXPECT_EQ(fixture.dataFiles(), files);
}

// A cancel of the run's feedback after the first of three layers hands back nothing and leaves
// the data folder empty, the first layer's raster and registration included.
TEST(TrimRun, aCancelDiscardsEverythingMadeSoFar) {
  Fixture fixture;
  int layersDone = 0;
  fixture.context.layerDone = [&](const TrimLayerData&, bool, const QString&) {
    ++layersDone;
    EXPECT_NEAR(fixture.feedback.progress(), 1.0F / 3, 1e-5F);  // the first layer's share
    fixture.feedback.cancel();
  };
  // The three sources are registered by now; the same count after the run shows that the first
  // layer's new registration was withdrawn.
  const int managedBefore = fixture.images->geoTiffImageCount();
  const TrimRunResult run = trimLayers(fixture.request, fixture.context, fixture.feedback);
  EXPECT_EQ(layersDone, 1);
  // A cancel is not reported as an error: the result is SUCCESS with an empty layer list, so the
  // result code alone does not reveal it.
  EXPECT_EQ(run.result, Result::SUCCESS);
  EXPECT_TRUE(run.layers.isEmpty());
  EXPECT_TRUE(fixture.dataFiles().isEmpty()) << fixture.dataFiles().join(' ').toStdString();
  EXPECT_EQ(fixture.images->geoTiffImageCount(), managedBefore);
}

TEST(TrimRun, failsWithoutBoundaryOrLayers) {
  Fixture fixture;
  TrimRequest noBoundary = fixture.request;
  // The geometry stays in the request; the null id alone marks the boundary as absent.
  noBoundary.boundaryId = QUuid();
  TrimRequest noLayers = fixture.request;
  noLayers.layers.clear();
  for (const TrimRequest& request : {noBoundary, noLayers}) {
    const TrimRunResult run = trimLayers(request, fixture.context, fixture.feedback);
    EXPECT_EQ(run.result, Result::FAILED);
    EXPECT_TRUE(run.layers.isEmpty());
  }
  EXPECT_TRUE(fixture.dataFiles().isEmpty());
}

}  // namespace
}  // namespace core::services
