// The trimming service over a real open project: the new layers go into its layer list and its
// names, so that trimming the same layer with the same boundary again gives another name.

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <functional>

#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/testing/TestRasters.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/entities/Project.h"
#include "domain/core/entities/ProjectFactory.h"
#include "domain/core/entities/tests/ProjectTestSupport.h"
#include "domain/core/models/BoundaryItem.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/project/LayerService.h"
#include "domain/core/services/trim/TrimLayersService.h"
#include "domain/storage/Boundary.h"

namespace core::services {
namespace {

using quarn::coordinates::LatLng;

// Runs the trimming service against a generated project. The busy state is the fixture's own, so
// that a test can see when a run has let go of it.
class TrimLayersProjectTest : public core::testing::ProjectStoreFixture {
 protected:
  void SetUp() override {
    ProjectStoreFixture::SetUp();
    GDALAllRegister();
    // Keeps GDAL from writing .aux.xml side files next to the rasters.
    CPLSetConfigOption("GDAL_PAM_ENABLED", "NO");
    // Reports 2^50 free bytes, so that the low-space warning does not depend on the machine's
    // disk.
    lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(1) << 50; });
    // Must be set before the project is generated, which receives the dependencies.
    dependencies.busyStateController = &m_busy;
    m_project.reset(ProjectFactory::generate(QUuid::createUuid(), "Harbour", dependencies));
  }
  void TearDown() override {
    // The project goes first and pending work settles while the fixture still stands. The
    // free-space source is global, so it is reset for later tests.
    m_project.reset();
    settle();
    lowDiskSpaceChecker::setFreeSpaceSource({});
    ProjectStoreFixture::TearDown();
  }

  // Runs the event loop in slices of up to 5 ms until the condition holds or 60 seconds have
  // passed. The condition is asked once more at the end, so its last state decides.
  bool waitUntil(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 60000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return done();
  }
  QStringList layerNames() const {
    QStringList names;
    const LayersListModel& layers = *m_project->layersModel();
    for (int row = 0; row < layers.rowCount(); ++row) {
      names << layers.index(row, 0).data(AbstractLayerItemModel::DisplayName).toString();
    }
    return names;
  }

  // Declared before the project, so that it is destroyed after it.
  BusyStateController m_busy{0, nullptr};
  std::unique_ptr<Project> m_project;
};

TEST_F(TrimLayersProjectTest, aSecondTrimOfTheSamePairGetsAnotherName) {
  // The project's layer, its raster in the Data folder.
  std::unique_ptr<ImageLayerItem> ortho = LayerService::createEmptyOrthomosaicLayer(
      m_project->capabilities(), "Ortho", m_project->imageManager(), {});
  // The raster has to lie under the layer's own file name before it is attached to the layer.
  const QString raster = data() + ortho->fileName();
  quarn::imageio::testing::writeRaster(raster.toStdString(), {64, 48, 3, GDT_Byte, true, true});
  ASSERT_EQ(LayerService::addGeolocatedImageToImageLayer(*ortho, raster, m_project->imageManager()),
            application::LayerServiceErrorCode::NONE);
  // Taken before the pointer is released to the project, as the id is needed for the selection.
  const QUuid orthoId = ortho->id();
  m_project->insertLayerIntoModel(ortho.release());
  // The selected layer is the one the service checks at its creation, hence the single checked
  // item expected below.
  m_project->setSelectedLayer(orthoId);

  // A boundary over part of it.
  const quarn::imageio::GeoTiffReader reader(raster.toStdString(), false, true);
  const auto transform = reader.getGeoImageTransform();
  quarn::geometry::Geometry<LatLng> polygon;
  polygon.type = quarn::geometry::GeometryType::Polygon;
  std::vector<LatLng> ring;
  // Row and column pairs, closed by repeating the first corner. Rows 6.2 to 40.4 of 48 and columns
  // 8.3 to 50.1 of 64 keep the polygon within the raster.
  for (const auto& [row, col] :
       {std::pair{6.2, 8.3}, {6.2, 50.1}, {40.4, 50.1}, {40.4, 8.3}, {6.2, 8.3}}) {
    ring.push_back(transform.pixelToLatLng(row, col));
  }
  polygon.polygons.push_back({ring, {}});
  data::storage::Boundary record(QUuid::createUuid(), "Field A", "field_a.geojson");
  auto* boundary = new BoundaryItem(record, nullptr);
  boundary->setGeometry(GeometryItem::create(polygon, nullptr));
  // Opening for writing creates an empty file, so that the boundary's data file exists. The
  // geometry itself was set in memory.
  QFile(data() + "field_a.geojson").open(QIODevice::WriteOnly);
  m_project->insertLayerIntoModel(boundary);

  TrimLayersService trim(m_project.get(), folders(), progressService, noticeService,
                         *dependencies.usageEvents, dependencies.busyStateController, nullptr);
  ASSERT_EQ(trim.layersToTrimModel()->numberOfCheckedItems(), 1);
  // One layer is there at the start, so the first trim makes 2 and the second 3. The wait also
  // covers the busy handles, because a start during a run is refused.
  for (const int layers : {2, 3}) {
    trim.doTrim();
    ASSERT_TRUE(waitUntil([&] {
      return m_project->layersModel()->rowCount() == layers && m_busy.activeBusyHandleCount() == 0;
    }));
  }
  settle();
  const QStringList names = layerNames();
  ASSERT_EQ(names.size(), 3);
  EXPECT_TRUE(names.contains("Ortho - Field A"));
  // The filter matches substrings, so it finds the plain name as well as the numbered variant that
  // begins with it.
  const QStringList trimmed = names.filter("Ortho - Field A");
  ASSERT_EQ(trimmed.size(), 2);
  EXPECT_NE(trimmed[0], trimmed[1]);
  EXPECT_TRUE(m_project->layerNames().contains(trimmed[0]));
  EXPECT_TRUE(m_project->layerNames().contains(trimmed[1]));
  EXPECT_TRUE(noticesOf(notification::Code::TRIM_LAYERS_FAILED).empty());
}

}  // namespace
}  // namespace core::services
