/*
 * Checks the file listings made for a project, a layer, a boundary and an annotation file against
 * what lies on disk. makeProjects runs before each fixture test to store the records that are
 * listed. The tests compare returned names with find() and returned sizes with du(), so expected
 * sizes are measured, not typed in. Bad references, such as paths leading out of the data folder
 * or identifiers with no record, must give empty or shortened results and counted log lines. The
 * last test runs shouldIncludeType by itself, without a stored project.
 */
#include "domain/core/services/project/ProjectFileInventory.h"

#include <gtest/gtest.h>

#include "Common/utils/testing/LogCapture.h"
#include "domain/core/services/project/tests/StoredProjectFixture.h"
#include "testing/QtPrinters.h"

namespace projectService {
namespace {

using namespace project::listFiles;
using quarn::log::LogLevel;
using quarn::testing::LogCapture;
using Names = QSet<QString>;

class ProjectFileInventoryTest : public testing::StoredProjectTest {
 protected:
  void SetUp() override {
    StoredProjectTest::SetUp();
    makeProjects();
  }
  // Keeps the order of the "layers" array, so comparing the result with a list checks order as
  // well as content. If the value is absent, toArray() gives an empty array and the result is
  // empty.
  QStringList layerIds(const QJsonObject& json) const {
    QStringList ids;
    for (const QJsonValue& layer : json.value("layers").toArray()) {
      ids << layer.toObject().value("uuid").toString();
    }
    return ids;
  }
};

const Names kData{"img_a.tif", "img_a.tif.aux.xml"};
// Expected in every row of the table below, even for boundaries only, so none of the filters used
// there removes it.
const Names kGrid{"grid_1.zip"};
const Names kAnnotations{"ann_1.geojson", "ann_2.geojson"};
const Names kAttachments{"photo.png", "notes.docx", "photo2.jpg"};
const Names kBoundary{"bdr_b.geojson"};

TEST_F(ProjectFileInventoryTest, listsEachKindAsFindAndDuSeeIt) {
  const Names all = kData + kGrid + kAnnotations + kAttachments + kBoundary + Names{snapshot()};
  // The snapshot is in `all` but not here: it can be listed, yet its bytes are not expected in
  // result.size.
  const Names counted = kData + kGrid + kAnnotations + kAttachments + kBoundary;
  // `listed` and `missing` together must equal result.files. They are kept apart because the first
  // must be found on disk and the second must not.
  struct Case {
    const char* what;
    Strategies strategy;
    FilterTypes filter;
    Names listed;   // existing files
    Names missing;  // listed too with LIST_MISSING_FILES
    Names counted;
    // Counts records, not files. Without LIST_MISSING_FILES the layer whose raster is gone is left
    // out (2), with it the layer appears (3), and a filter that drops layer data gives 0.
    int layersInJson;
    int bordersInJson;
    bool snapshotExists;
    // Concerns the kinds examined, whether or not missing files are listed. No boundary file is
    // missing, so the boundaries-only row expects false even with LIST_MISSING_FILES.
    bool hasMissingFiles;
  };
  // A filter has an effect only with exactly one of the two filter flags. In the second row
  // ATTACHMENT_FILES therefore narrows nothing, and with both flags BOUNDARY_FILES leaves the full
  // list, as with none.
  const Case cases[] = {
      {"no flag: every kind", {}, SNAPSHOT_FILE, all, {}, counted, 2, 1, true, true},
      {"missing files too", LIST_MISSING_FILES, ATTACHMENT_FILES, all,
       Names{"img_missing.tif", "gone.jpg", "gone.txt"}, counted, 3, 1, true, true},
      {"data files only",
       INCLUDE_FILTERED,
       LAYER_DATA_FILES,
       kData + kGrid,
       {},
       kData + kGrid,
       2,
       0,
       false,
       true},
      {"all but the snapshot",
       EXCLUDE_FILTERED,
       SNAPSHOT_FILE,
       all - Names{snapshot()},
       {},
       counted,
       2,
       1,
       false,
       true},
      // The annotation files are read and counted, not listed.
      {"attachments only",
       INCLUDE_FILTERED,
       ATTACHMENT_FILES,
       kAttachments + kGrid,
       {},
       kAttachments + kAnnotations + kGrid,
       0,
       0,
       false,
       true},
      {"both filter flags",
       Strategies(INCLUDE_FILTERED | EXCLUDE_FILTERED),
       BOUNDARY_FILES,
       all,
       {},
       counted,
       2,
       1,
       true,
       true},
      {"boundaries only",
       Strategies(INCLUDE_FILTERED | LIST_MISSING_FILES),
       BOUNDARY_FILES,
       kBoundary + kGrid,
       {},
       kBoundary + kGrid,
       0,
       1,
       false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProjectListResult result =
        listFilesFromProject(data(), &store(), m_project, false, c.strategy, c.filter);
    ASSERT_FALSE(result.loadFailed);
    // Checks the table itself: the expected names have to be on disk and the missing ones absent,
    // or the comparisons that follow would prove little.
    EXPECT_EQ(find(data(), c.listed), c.listed);
    EXPECT_TRUE(find(data(), c.missing).isEmpty());
    EXPECT_EQ(result.files, c.listed + c.missing);
    EXPECT_EQ(result.size, du(data(), c.counted));
    EXPECT_EQ(result.hasMissingFiles, c.hasMissingFiles);
    EXPECT_EQ(result.snapshotExists, c.snapshotExists);
    EXPECT_EQ(result.name, "Harbour survey");
    EXPECT_EQ(result.json.value("layers").toArray().size(), c.layersInJson);
    EXPECT_EQ(result.json.value("borders").toArray().size(), c.bordersInJson);
    EXPECT_TRUE(result.json.value("exported").toBool());
    EXPECT_FALSE(result.json.contains("channels"));
  }
}

TEST_F(ProjectFileInventoryTest, theExportListingCarriesTheListedRecordsAndGroupNames) {
  const ProjectListResult result = listFilesFromProject(data(), &store(), m_project, true, {}, {});
  // Layer 2, whose raster is missing, stays out because no flag asks for missing files.
  EXPECT_EQ(layerIds(result.json), (QStringList{layer(0), layer(1)}));
  EXPECT_EQ(result.json.value("borders").toArray().at(0).toObject().value("fileName").toString(),
            "bdr_b.geojson");
  EXPECT_EQ(result.json.value("farm").toString(), "North");
  EXPECT_EQ(result.json.value("client").toString(), "");
  // Without the export argument the same project must not carry the farm's name, so it is that
  // argument which adds it.
  EXPECT_FALSE(listFilesFromProject(data(), &store(), m_project, false, {}, {})
                   .json.value("farm")
                   .toString() == "North");
}

TEST_F(ProjectFileInventoryTest, oneLayersListingCountsWhatItExamines) {
  // The second layer shares the first one's raster.
  for (int index : {0, 1}) {
    SCOPED_TRACE(index);
    const ItemListResult result = listFilesFromLayer(data(), &store(), layer(index), {}, {});
    EXPECT_TRUE(result.files.contains("img_a.tif"));
    EXPECT_EQ(result.size, du(data(), result.files));
    EXPECT_EQ(result.json.value("uuid").toString(), layer(index));
  }
  const ItemListResult missing = listFilesFromLayer(data(), &store(), layer(2), {}, {});
  EXPECT_TRUE(missing.files.isEmpty());
  EXPECT_TRUE(missing.hasMissingFiles);
  EXPECT_TRUE(missing.json.isEmpty());
  // The flag alone turns the empty listing above into one name.
  EXPECT_EQ(listFilesFromLayer(data(), &store(), layer(2), LIST_MISSING_FILES, {}).files,
            Names{"img_missing.tif"});

  const ItemListResult boundary =
      listFilesFromBoundary(data(), &store(), m_boundary.toString(), {});
  EXPECT_EQ(boundary.files, kBoundary);
  EXPECT_EQ(boundary.size, du(data(), kBoundary));
}

TEST_F(ProjectFileInventoryTest, attachmentsOutsideTheDataFolderAreNeverListed) {
  const LogCapture log;
  const AttachmentListResult result = listAnnotationAttachments(data() + "ann_1.geojson", {});
  using Pair = std::pair<QString, QString>;
  EXPECT_EQ(result.attachments,
            (std::vector<Pair>{{"Photo", "photo.png"}, {"Notes", "notes.docx"}}));
  EXPECT_TRUE(result.hasMissingFiles);  // gone.jpg; gone.txt is unsupported
  EXPECT_EQ(result.size, du(data(), {"photo.png", "notes.docx"}));
  // Counted before the same annotation file is listed again below, which could log these warnings
  // a second time.
  EXPECT_EQ(log.count(LogLevel::WARNING, "Annotation attachment " + sentinel().toStdString() +
                                             " is not in data folder, unable to list it."),
            1U);
  EXPECT_EQ(
      log.count(LogLevel::WARNING,
                "Annotation attachment ../sentinel.png is not in data folder, unable to list it."),
      1U);

  const AttachmentListResult withMissing =
      listAnnotationAttachments(data() + "ann_1.geojson", LIST_MISSING_FILES);
  // Two existing and two missing attachments make 4, so the two paths outside the folder stay out
  // even when missing files are asked for.
  EXPECT_EQ(withMissing.attachments.size(), 4U);
  EXPECT_EQ(withMissing.attachments.back(), (Pair{"Gone text", "gone.txt"}));

  const AttachmentListResult unequal = listAnnotationAttachments(data() + "ann_2.geojson", {});
  EXPECT_EQ(unequal.attachments, (std::vector<Pair>{{"Second", "photo2.jpg"}}));
  EXPECT_EQ(
      log.count(LogLevel::ERROR, "Attachments integrity in annotation file " +
                                     (data() + "ann_2.geojson").toStdString() + " is broken."),
      1U);
  EXPECT_TRUE(
      listAnnotationAttachments(data() + "img_a.tif", LIST_MISSING_FILES).attachments.empty());
}

TEST_F(ProjectFileInventoryTest, recordsNamingFilesOutsideTheDataFolderListNothing) {
  const LogCapture log;
  // The layer carries three names outside the data folder and the boundary one, hence at least 4
  // refusals below.
  const QString project =
      storeProject("Broken", {storeLayer("../sentinel.png", sentinel(), "../sentinel.png")},
                   {storeBoundary(sentinel())});
  // With LIST_MISSING_FILES a refused name must not come back even as a missing file. The snapshot
  // is excluded so that the result holds just what the records name.
  const ProjectListResult result =
      listFilesFromProject(data(), &store(), project, false,
                           Strategies(LIST_MISSING_FILES | EXCLUDE_FILTERED), SNAPSHOT_FILE);
  EXPECT_TRUE(result.files.isEmpty());
  EXPECT_EQ(result.size, 0);
  EXPECT_TRUE(result.hasMissingFiles);
  EXPECT_TRUE(result.json.value("layers").toArray().isEmpty());
  EXPECT_TRUE(result.json.value("borders").toArray().isEmpty());
  EXPECT_GE(log.count(LogLevel::ERROR, "Refusing data file name"), 4U);
  // The file does exist, so the empty result comes from the refusal and not from its absence.
  EXPECT_TRUE(QFileInfo::exists(sentinel()));
}

TEST_F(ProjectFileInventoryTest, unknownRecordsGiveEmptyResults) {
  const LogCapture log;
  const QString unknown = QUuid::createUuid().toString(QUuid::WithoutBraces);
  const ProjectListResult project = listFilesFromProject(data(), &store(), unknown, true, {}, {});
  // This flag tells an unknown project from one that has no files, as the file set is empty in
  // both cases.
  EXPECT_TRUE(project.loadFailed);
  EXPECT_TRUE(project.name.isEmpty());
  EXPECT_TRUE(project.files.isEmpty());
  EXPECT_TRUE(listFilesFromLayer(data(), &store(), unknown, {}, {}).files.isEmpty());
  EXPECT_TRUE(listFilesFromBoundary(data(), &store(), unknown, LIST_MISSING_FILES).json.isEmpty());
  EXPECT_EQ(log.count(LogLevel::ERROR,
                      "When listing project files, error during loading json for project : " +
                          unknown.toStdString()),
            1U);
  EXPECT_EQ(log.count(LogLevel::ERROR, "listFilesFromLayer: Error during loading JSON for layer " +
                                           unknown.toStdString()),
            1U);
}

TEST_F(ProjectFileInventoryTest, logFilesAreThoseStartingWithTheProjectsIdentifier) {
  Names listed;
  for (const QFileInfo& file : listLogFilesFromProject(folders().logFolder(), m_project)) {
    EXPECT_TRUE(file.isAbsolute());
    listed << file.fileName();
  }
  EXPECT_EQ(listed, find(logs(), QStringList{m_project + "*.log"}));
  EXPECT_EQ(listed.size(), 2);
  const LogCapture log;
  // Put in front of a wildcard, the first two would match the logs of all projects and the third
  // would lead out of the folder. One error line for each gives the 3 below.
  for (const QString& bad : {QString(), QString("*"), QString("../Log")}) {
    SCOPED_TRACE(bad.toStdString());
    EXPECT_TRUE(listLogFilesFromProject(folders().logFolder(), bad).isEmpty());
  }
  EXPECT_EQ(log.count(LogLevel::ERROR, "Not listing the log files of"), 3U);
}

TEST(ShouldIncludeType, followsTheFilterFlags) {
  struct Case {
    Strategies strategy;
    FilterTypes filter;
    bool snapshot;
    bool boundaries;
  };
  // With no filter flag, or with both, the filter is ignored and both kinds pass. With one flag,
  // SNAPSHOT_FILE passes alone (true, false) or is held back alone (false, true).
  const Case cases[] = {
      {{}, SNAPSHOT_FILE, true, true},
      {LIST_MISSING_FILES, {}, true, true},
      {INCLUDE_FILTERED, SNAPSHOT_FILE, true, false},
      {EXCLUDE_FILTERED, SNAPSHOT_FILE, false, true},
      {Strategies(INCLUDE_FILTERED | EXCLUDE_FILTERED), SNAPSHOT_FILE, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.strategy));
    EXPECT_EQ(shouldIncludeType(c.strategy, c.filter, SNAPSHOT_FILE), c.snapshot);
    EXPECT_EQ(shouldIncludeType(c.strategy, c.filter, BOUNDARY_FILES), c.boundaries);
  }
}

}  // namespace
}  // namespace projectService
