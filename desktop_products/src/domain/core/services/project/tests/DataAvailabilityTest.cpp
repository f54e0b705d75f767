/*
 * Exercises hasUnavailableDataItems against projects, layers and boundaries saved in a store, with
 * real files written under a Data folder. The fixture prepares annotation files whose attachments
 * are present, missing or outside that folder. One test walks a table of file names and expected
 * answers; the other checks ids that have no stored record, including the errors logged for them.
 */
#include "domain/core/services/project/DataAvailability.h"

#include <gtest/gtest.h>

#include "Common/utils/testing/LogCapture.h"
#include "domain/core/services/project/tests/StoredProjectFixture.h"

namespace projectService {
namespace {

using quarn::log::LogLevel;
using quarn::testing::LogCapture;

class DataAvailabilityTest : public testing::StoredProjectTest {
 protected:
  void SetUp() override {
    StoredProjectTest::SetUp();
    makeProjects();
    // Of the two attachments named here only gone.txt is missing, and its unsupported type keeps
    // it from making the project unavailable.
    writeAnnotations(data() + "present.geojson", {{{"Photo", "Gone"}, {"photo.png", "gone.txt"}}});
    writeAnnotations(data() + "missing.geojson", {{{"Gone"}, {"gone.jpg"}}});
    writeAnnotations(data() + "outside.geojson", {{{"Up", "Abs"}, {"../gone.png", "/gone.png"}}});
    writeFile(data() + "not-vector.geojson", 40);
  }
};

TEST_F(DataAvailabilityTest, aProjectLacksDataWhenANamedFileIsMissing) {
  struct Case {
    const char* what;
    QString dataFile;
    QString annotationFile;
    // Unlike the layer's two names, which are stored even when empty, an empty name here means no
    // boundary record is created.
    QString boundaryFile;  // none when empty
    bool unavailable;
  };
  const Case cases[] = {
      {"all there, a missing unsupported attachment", "img_q.tif", "present.geojson", "", false},
      {"a missing image attachment", "img_q.tif", "missing.geojson", "", true},
      {"attachments outside the Data folder", "img_q.tif", "outside.geojson", "", false},
      {"an annotation file that is no vector file", "img_q.tif", "not-vector.geojson", "", false},
      {"the data file missing", "img_gone.tif", "", "", true},
      {"the annotation file missing", "", "gone.geojson", "", true},
      {"the boundary file missing", "img_q.tif", "", "bdr_gone.zip", true},
      {"no files named at all", "", "", "", false},
      {"a data file beside the Data folder", "../sentinel.png", "", "", true},
      {"an absolute annotation path", "", sentinel(), "", true},
  };
  // Location matters differently by kind: a layer file named outside the Data folder counts as
  // unavailable, while an attachment outside it is ignored. So "../sentinel.png" expects true, but
  // "../gone.png" inside outside.geojson expects false.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QVector<QUuid> boundaries;
    if (!c.boundaryFile.isEmpty()) boundaries << storeBoundary(c.boundaryFile);
    const QString project =
        storeProject(c.what, {storeLayer(c.dataFile, c.annotationFile)}, boundaries);
    EXPECT_EQ(hasUnavailableDataItems(data(), &store(), project), c.unavailable);
  }
  // The sentinel still exists, so the absolute path case reported true because of where the file
  // lies, not because it was absent.
  EXPECT_TRUE(QFileInfo::exists(sentinel()));
}

TEST_F(DataAvailabilityTest, recordsThatCannotBeLoadedCountAsAvailable) {
  // Must be created before the calls below, since the counts rely on the errors they log.
  const LogCapture log;
  const QUuid gone = QUuid::createUuid();
  const QString project = storeProject("Dangling", {gone}, {QUuid::createUuid()});
  EXPECT_FALSE(hasUnavailableDataItems(data(), &store(), project));
  EXPECT_FALSE(hasUnavailableDataItems(data(), &store(), QUuid::createUuid().toString()));
  // The layer and boundary errors come from the first call, the project error from the second,
  // whose random id matches no project. Counting happens before the fixture projects are queried,
  // so their logging cannot affect these totals.
  EXPECT_EQ(log.count(LogLevel::ERROR, "listFilesFromLayer: Error during loading JSON for layer " +
                                           gone.toString(QUuid::WithoutBraces).toStdString()),
            1U);
  EXPECT_EQ(log.count(LogLevel::ERROR, "listFilesFromBoundary: Error during loading JSON"), 1U);
  EXPECT_EQ(log.count(LogLevel::ERROR,
                      "When listing project files, error during loading json for project : "),
            1U);
  // The stored fixture project lacks img_missing.tif.
  EXPECT_TRUE(hasUnavailableDataItems(data(), &store(), m_project));
  EXPECT_FALSE(hasUnavailableDataItems(data(), &store(), m_other));
}

}  // namespace
}  // namespace projectService
