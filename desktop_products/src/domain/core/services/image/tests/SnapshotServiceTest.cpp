#include "domain/core/services/image/SnapshotService.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFutureWatcher>
#include <QImage>
#include <QTest>

#include <string>
#include <thread>

#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"
#include "Velmora/sys/testing/SharedData.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"

namespace {

using Mode = application::ProjectState;
using quarn::log::LogLevel;

constexpr int kWaitMs = 30000;

// The open project's picture follows its image layers.
class SnapshotServiceTest : public core::testing::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    QDir().mkpath(folders().dataFolder());
    m_brighton = core::testing::brightonOrthomosaic(m_scratch.path().toStdString());
    ASSERT_FALSE(m_brighton.empty());
  }
  QString picture() const { return folders().snapshotFilePath(m_project->projectId()); }
  // The Brighton orthomosaic at cols x rows in the Data folder.
  QString orthomosaic(const QString& name, int cols, int rows) const {
    const QString path = folders().dataFolder() + name;
    EXPECT_TRUE(
        quarn::testing::runProgram({"gdal_translate", "-q", "-outsize", std::to_string(cols),
                                    std::to_string(rows), m_brighton, path.toStdString()})
            .succeeded());
    return path;
  }
  bool waitForPictureOf(QSize size) const {
    return QTest::qWaitFor([&] { return QImage(picture()).size() == size; }, kWaitMs);
  }
  bool waitForNoPicture() const {
    return QTest::qWaitFor([&] { return !QFile::exists(picture()); }, kWaitMs);
  }

  QTemporaryDir m_scratch;
  std::string m_brighton;
};

// Loading adds layers without touching the picture; its end renders the
// newest orthomosaic anew.
TEST_F(SnapshotServiceTest, openingRendersTheNewestOrthomosaic) {
  Project& project = open();
  QFile stale(picture());
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.write("an old picture");
  stale.close();

  project.beginLoadProject();
  addImageLayer(project, orthomosaic("wide.tif", 400, 100), 1);
  addImageLayer(project, orthomosaic("plain.tif", 300, 200), 5);
  QCoreApplication::processEvents();
  QFile loading(picture());
  ASSERT_TRUE(loading.open(QIODevice::ReadOnly));
  EXPECT_EQ(loading.readAll(), QByteArray("an old picture"));
  loading.close();

  project.endLoadProject(Mode::DEFAULT);
  EXPECT_TRUE(waitForPictureOf(QSize(512, 341)));
}

// Asked from another thread, the refresh skipped while loading runs on the
// service's.
TEST_F(SnapshotServiceTest, loadingEndedOnAnotherThreadRendersThePicture) {
  Project& project = open();
  project.beginLoadProject();
  addImageLayer(project, orthomosaic("plain.tif", 300, 200), 5);
  std::thread loader([&] { project.endLoadProject(Mode::DEFAULT); });
  loader.join();
  EXPECT_TRUE(waitForPictureOf(QSize(512, 341)));
}

TEST_F(SnapshotServiceTest, aProjectWithoutImageLayersLosesItsPicture) {
  Project& project = open();
  const QString file = orthomosaic("plain.tif", 300, 200);
  addImageLayer(project, file, 1);
  ASSERT_TRUE(waitForPictureOf(QSize(512, 341)));

  // The layer's data file goes: no image layer is left to show.
  quarn::testing::LogCapture log(LogLevel::WARNING);
  ASSERT_TRUE(QFile::remove(file));
  project.updateLayerCounts();
  EXPECT_TRUE(waitForNoPicture());
  EXPECT_EQ(log.count(LogLevel::WARNING,
                      "SnapshotService Request:  no valid layer is found for "
                      "shapshot generation!"),
            1);
}

// The project waits for the rendering it started last as it closes.
TEST_F(SnapshotServiceTest, closingWaitsForTheRendering) {
  Project& project = open();
  addImageLayer(project, orthomosaic("plain.tif", 300, 200), 1);
  const QString path = picture();
  // Once the rendering has started (or, on a fast machine, already ended).
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return !project.findChildren<QFutureWatcherBase*>().isEmpty() ||
               QImage(path).size() == QSize(512, 341);
      },
      kWaitMs));
  m_project.reset();
  EXPECT_EQ(QImage(path).size(), QSize(512, 341));
}

}  // namespace
