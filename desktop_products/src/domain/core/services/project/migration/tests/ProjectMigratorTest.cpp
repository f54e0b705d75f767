/*
 * Runs ProjectMigrator on a small legacy project and compares the outcome on three sides: the
 * records in the store, the files in the storage folder and the legacy folder itself. The
 * fixture's import() works on whatever store is installed in the DataStorageManager singleton, so
 * a test that needs a refusing, cancelling or killing store has to install it first. Snapshots of
 * the legacy tree and of the storage folder are taken after the legacy project is built and before
 * the import, since they are the measure for "nothing changed". One test starts its own program
 * again as a child process, to have an import killed half way.
 */
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/services/project/migration/ProjectMigrator.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

#include <csignal>
#include <optional>

#include <gdal.h>

#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/SharedData.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/services/VectorFiles.h"
#include "domain/core/services/job/BarFeedback.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/core/services/project/ProjectGroups.h"
#include "domain/core/services/project/migration/tests/LegacyProjectFixture.h"
#include "domain/core/services/project/tests/StoreTestSupport.h"
#include "testing/ChildTemporaryFolder.h"
#include "testing/QtPrinters.h"

namespace {

using namespace projectMigration::testing;
using quarn::log::LogLevel;
using Status = ProjectMigrator::ProjectMigrationStatus;

// A fixed id lets a test work out names such as the snapshot's or the log file's in advance. A
// test that imports successfully more than once into one store passes a fresh id for the further
// imports.
const QString kNewId = "0000000a-0000-4000-8000-00000000000a";

// The JSON store with one operation changed, to refuse a save, to cancel
// the import from inside it as the user would on `bar`, or to kill the
// process.
class ScriptedStore : public json_storage::JsonStorage {
 public:
  // NONE lets the save through, REFUSE makes it return false with nothing stored, CANCEL sends the
  // bar's signal but still saves, and KILL ends the process before the save.
  enum class Act { NONE, REFUSE, CANCEL, KILL };
  // `bar` may stay null as long as neither act is CANCEL, because that act is the one which uses
  // it.
  ScriptedStore(Act onLayer, Act onProject, ProgressService* bar = nullptr)
      : JsonStorage(ENCODED_JSON), m_onLayer(onLayer), m_onProject(onProject), m_bar(bar) {}
  // The act comes before the real save: a refusal short-circuits the `&&`, so no record is
  // written. A cancel is signalled first and the layer is stored all the same, which leaves the
  // import with a record to take back.
  bool saveLayer(const data::storage::Layer& layer) override {
    return act(m_onLayer) && JsonStorage::saveLayer(layer);
  }
  // Differs from saveLayer() in its order for CANCEL: act() gets NONE, the project is stored, and
  // the signal follows. That gives the latest moment for a cancel, with the project's record
  // already in the store. REFUSE and KILL still act before the save.
  bool saveProject(const data::storage::Project& project) override {
    const bool saved = act(m_onProject == Act::CANCEL ? Act::NONE : m_onProject) &&
                       JsonStorage::saveProject(project);
    if (m_onProject == Act::CANCEL) emit m_bar->progressCancelled();
    return saved;
  }

 private:
  // Tells whether the save may go on, which is false for REFUSE alone. SIGKILL cannot be caught,
  // so no destructor or clean-up code runs after it, just as in a sudden end of the application.
  bool act(Act what) {
    if (what == Act::KILL) ::raise(SIGKILL);
    if (what == Act::CANCEL) emit m_bar->progressCancelled();
    return what != Act::REFUSE;
  }
  Act m_onLayer, m_onProject;
  // Not owned: the fixture's bar has to live longer than the store's last save.
  ProgressService* m_bar;
};

// Adds to StoreTest what an import needs: the bar it can show, a legacy folder under root(), and
// the means to run it and look at what it left.
class ProjectMigratorTest : public projectService::testing::StoreTest {
 protected:
  void SetUp() override {
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    StoreTest::SetUp();
    GDALAllRegister();  // as the application does at start-up
    lowDiskSpaceChecker::setFreeSpaceSource({});
  }
  void TearDown() override {
    // The source of the free space figure is shared by the whole process. Resetting it here rather
    // than at the end of a test body also covers a test that an ASSERT leaves early with a faked
    // figure in place.
    lowDiskSpaceChecker::setFreeSpaceSource({});
    StoreTest::TearDown();
  }

  QString legacy() const { return root() + "/legacy/Field 12"; }
  // Ends in a slash, so a file name is appended without a separator.
  QString data() const { return storage() + "/Data/"; }
  // Looked up anew at each call. After another store was installed the next call gives that one,
  // whereas a pointer kept from before would still lead to the old store.
  std::shared_ptr<interfaces::storage::DataStorageInterface> store() const {
    return core::DataStorageManager::instance().storage();
  }
  // Puts a new scripted store over the same database folder, so records an earlier store left on
  // disk would show up in it. The ASSERT leaves this helper, not the test that calls it.
  void install(ScriptedStore::Act onLayer, ScriptedStore::Act onProject) {
    auto* scripted = new ScriptedStore(onLayer, onProject, &m_progress);
    ASSERT_TRUE(scripted->openStorage(dbFolder()));
    core::DataStorageManager::instance().setupStorage(scripted);
  }

  // Runs one import against the store installed at this moment and keeps the progress it reached.
  // `showProgress` is needed wherever the store cancels: only then is the import's feedback that
  // of m_progress, on which the cancel signal is sent.
  Status import(const QString& projectFile, ProjectMigrator::MigrationMode mode,
                bool showProgress = false, const QString& id = kNewId) {
    // Shown, the import's feedback is that of a bar the store cancels on.
    jobs::JobOptions shown;
    shown.progressMessage = ProjectMigrator::progressMessage(edition::noEdition());
    shown.cancellable = true;
    shown.bar = &m_progress;
    // Declared at function level and filled on demand, because `feedback` may refer into it and
    // the migrator uses that reference until the import is over.
    std::optional<jobs::BarFeedback> bar;
    if (showProgress) bar.emplace(shown);
    jobs::JobFeedback unshown;
    jobs::JobFeedback& feedback = bar ? bar->feedback() : unshown;
    ProjectMigrator migrator(store(), storage(), "Field 12", id, mode, feedback);
    const Status status = migrator.migrateLocalProject(projectFile);
    // Has to be read here: both possible feedback objects are locals and are gone once the
    // function returns.
    m_progressReached = feedback.progress();
    return status;
  }

  // The storage folder's files apart from those the set-up made.
  std::map<QString, QByteArray> written() const {
    // Snapshot of the storage folder without the paths below Temp/. A comparison of two such
    // snapshots therefore says nothing about files left in Temp. erase() returns the next entry,
    // so the loop has no step of its own.
    auto files = tree(storage());
    for (auto it = files.begin(); it != files.end();) {
      it = it->first.startsWith("Temp/") ? files.erase(it) : std::next(it);
    }
    return files;
  }
  // Covers projects, layers, boundaries, index formulas and farms. If an import comes to write a
  // further kind of record, its rollback is tested only once that kind is added here.
  bool storeIsEmpty() {
    auto s = store();
    return s->loadProjects().empty() && s->loadLayers().empty() && s->loadBoundaries().empty() &&
           s->loadIndexFormulas().empty() && s->loadFarms().empty();
  }
  ProgressService m_progress;  // the bar an import shows and the user cancels on
  float m_progressReached = 0.0F;  // by the last import's feedback
};

TEST_F(ProjectMigratorTest, CopyImportsEveryItemAndLeavesTheLegacyTreeAsItWas) {
  // The snapshot below must follow this call and precede the import, so that it holds the complete
  // legacy project.
  const QString file = makeLegacyProject(legacy());
  const auto before = tree(legacy());
  ASSERT_EQ(import(file, ProjectMigrator::COPY), Status::SUCCESS);

  const auto project = store()->loadProject(QUuid::fromString(kNewId));
  ASSERT_TRUE(project);
  EXPECT_EQ(project->getName(), "Field 12");
  EXPECT_EQ(project->getDescription(), "kept");
  ASSERT_EQ(project->layers().size(), 2);
  ASSERT_EQ(project->boundaries().size(), 1);
  // The project record holds the farm's id, so the name is found by way of the store; this fails
  // if the farm's own record was not written.
  EXPECT_EQ(globalDataService::getNameById(store().get(), application::ProjectGroupType::FARM,
                                           project->getFarm()),
            "Home farm");
  EXPECT_EQ(project->getClient(),
            QUuid::fromString(QStringLiteral("00000005-0000-4000-8000-000000000005")));

  const auto boundary = store()->loadBoundary(project->boundaries()[0]);
  ASSERT_TRUE(boundary);
  // The name is built from a prefix and a UUID without braces, which is 36 characters long: 32 hex
  // digits and 4 hyphens.
  EXPECT_TRUE(
      QRegularExpression("^bdr_[0-9a-f-]{36}\\.zip$").match(boundary->getFileName()).hasMatch())
      << boundary->getFileName().toStdString();
  fileService::LatLngGroup group;
  EXPECT_EQ(fileService::parseVectorFile(data() + boundary->getFileName(), group, true),
            application::Result::SUCCESS);
  EXPECT_EQ(group.geometries.size(), 3U);

  // Layers are taken by position: the first is the RGB image, the second the UTM one. The digests
  // below fail if the import changes their order.
  const auto ortho = store()->loadLayer(project->layers()[0]);
  const auto utm = store()->loadLayer(project->layers()[1]);
  // Both pointers are dereferenced from here on, so the test has to stop if one record is missing.
  ASSERT_TRUE(ortho && utm);
  EXPECT_EQ(ortho->getFileName(), "img_" + ortho->getId().toString(QUuid::WithoutBraces) + ".tif");
  // Equal digests show that the image was copied as it is and not written anew by a raster
  // library.
  EXPECT_EQ(sha256(data() + ortho->getFileName()),
            sha256(sample("rasterio-testdata/tests/data/RGB.byte.tif")));
  EXPECT_EQ(sha256(data() + utm->getFileName()), sha256(sample("geotiff-test-data/files/utm.tif")));
  // GDAL finds this side file by the image's full name plus ".aux.xml". It thus has to take the
  // new name too: ortho.tif.aux.xml becomes img_<id>.tif.aux.xml.
  EXPECT_EQ(bytesOf(data() + ortho->getFileName() + ".aux.xml"), QByteArray("<PAMDataset/>\n"));
  EXPECT_EQ(ortho->getSourceLayerUuid(), boundary->getId());  // boundaries come first
  EXPECT_TRUE(utm->getSourceLayerUuid().isNull());
  EXPECT_EQ(ortho->getImageIndexName(), "MyIndex");
  ASSERT_EQ(store()->loadIndexFormulas().size(), 1U);
  EXPECT_EQ(store()->loadIndexFormulas()[0]->getFormula(), "(nir-red)/(nir+red)");

  // The obsolete annotations, converted, with the photos renamed beside them.
  const QJsonObject annotations =
      QJsonDocument::fromJson(bytesOf(data() + ortho->getAnnotationFileName())).object();
  const QJsonArray features = annotations.value("features").toArray();
  ASSERT_EQ(features.size(), 1);
  const QJsonObject properties = features[0].toObject().value("properties").toObject();
  // Names and paths are parallel arrays: entry 0 of one belongs to entry 0 of the other, so the
  // order matters as much as the content.
  EXPECT_EQ(properties.value("attachmentName").toArray(),
            (QJsonArray{"First photo", "Second photo"}));
  const QJsonArray paths = properties.value("attachmentPath").toArray();
  ASSERT_EQ(paths.size(), 2);
  // Steps through the paths together with the sources: path 0 must hold the bytes of DJI_0020.JPG
  // and path 1 those of DJI_0025.JPG. The extension keeps its capitals.
  int photo = 0;
  for (const char* source : {"DJI_0020.JPG", "DJI_0025.JPG"}) {
    const QString name = paths[photo++].toString();
    EXPECT_TRUE(name.startsWith("ann_att_") && name.endsWith(".JPG")) << name.toStdString();
    EXPECT_EQ(sha256(data() + name),
              sha256(sample(QString("brighton-beach-dji/images/") + source)));
  }

  // Log file and snapshot are named after the project's id, while the exports go to a folder with
  // the project's name.
  EXPECT_EQ(bytesOf(storage() + "/Log/" + kNewId + "_logfile.log"), QByteArray("legacy log\n"));
  EXPECT_EQ(bytesOf(data() + kNewId + "_snapshot.png"), QByteArray("not really a png"));
  EXPECT_EQ(bytesOf(storage() + "/Export/Field 12/report.csv"), QByteArray("a,b\n"));

  // COPY: only the log file and the Export folder left the legacy tree.
  auto expected = before;
  expected.erase("Log/logfile.log");
  expected.erase("Export/report.csv");
  EXPECT_EQ(tree(legacy()), expected);
  // Of Log only the file was taken; the folder itself stays in the legacy tree.
  EXPECT_TRUE(QFileInfo(legacy() + "/Log").isDir());

  // A second run of the conversion on the project just imported: with its annotations already in
  // the new format, the pass still has to report success.
  jobs::JobFeedback feedback;
  ProjectMigrator converter(store(), storage(), "Field 12", kNewId, ProjectMigrator::COPY,
                            feedback);
  EXPECT_TRUE(converter.migrateAnnotationFormatFromJsonToGeojson());
}

// MOVE must not lose a file: what was migrated is deleted, and what remains goes to a backup
// folder before the legacy folder disappears.
TEST_F(ProjectMigratorTest, MoveDeletesWhatWasMigratedAndBacksUpTheRest) {
  const QString file = makeLegacyProject(legacy());
  // A lock file does not count as the user's own: it neither keeps the folder in place nor turns
  // up in the backup, which holds one file in the end.
  writeFile(legacy() + "/Field.json.lock", "");
  // Lies one level above the project folder, to show that the clean-up stops at that folder.
  writeFile(root() + "/legacy/neighbour.txt", "not ours");
  ASSERT_EQ(import(file, ProjectMigrator::MOVE), Status::SUCCESS);

  EXPECT_FALSE(QFileInfo::exists(legacy()));
  const QStringList backups =
      QDir(storage() + "/backup_migrated_projects").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  ASSERT_EQ(backups.size(), 1);
  EXPECT_TRUE(backups[0].startsWith("Field 12_")) << backups[0].toStdString();
  // A colon is not allowed in file names on Windows, so the part after "Field 12_" has to do
  // without one.
  EXPECT_FALSE(backups[0].contains(':'));
  // Every legacy file was migrated and deleted, or lies in the backup: here
  // the side file that was copied but is no item of its own.
  std::map<QString, QByteArray> backedUp =
      tree(storage() + "/backup_migrated_projects/" + backups[0]);
  EXPECT_EQ(backedUp.size(), 1U);
  EXPECT_EQ(backedUp.count("Data/ortho.tif.aux.xml"), 1U);
  EXPECT_EQ(bytesOf(root() + "/legacy/neighbour.txt"), QByteArray("not ours"));
  EXPECT_TRUE(store()->loadProject(QUuid::fromString(kNewId)));
}

// One file that does not belong to the project changes the end of a MOVE: the migrated files are
// still deleted, but the folder stays where it is, the lock file with it, and no backup is made.
// The import counts as a success and says so with one warning.
TEST_F(ProjectMigratorTest, MoveLeavesAFolderThatHoldsMoreThanTheProject) {
  const QString file = makeLegacyProject(legacy());
  writeFile(legacy() + "/my thesis.docx", "the user's own");
  writeFile(legacy() + "/Field.json.lock", "");
  quarn::testing::LogCapture log(LogLevel::WARNING);
  ASSERT_EQ(import(file, ProjectMigrator::MOVE), Status::SUCCESS);
  EXPECT_EQ(bytesOf(legacy() + "/my thesis.docx"), QByteArray("the user's own"));
  EXPECT_TRUE(QFileInfo::exists(legacy() + "/Field.json.lock"));
  EXPECT_FALSE(QFileInfo::exists(legacy() + "/Data/ortho.tif"));  // migrated: deleted
  EXPECT_FALSE(QFileInfo::exists(storage() + "/backup_migrated_projects"));
  EXPECT_EQ(log.count(LogLevel::WARNING, "holds more than the legacy project"), 1U);
}

// Names of the project file are outside input: one that leads out of the
// legacy Data folder fails the import, and nothing is written or deleted.
TEST_F(ProjectMigratorTest, NamesLeadingOutOfTheLegacyFolderAreRefused) {
  writeFile(root() + "/outside/secret.tif", "secret");
  // The link needs its folder, and no legacy project has been built at this point.
  ASSERT_TRUE(QDir().mkpath(legacy() + "/Data"));
  // The name "linked.tif" has nothing suspicious in it; that it leads out of the folder shows only
  // once the link is resolved.
  ASSERT_TRUE(QFile::link(root() + "/outside/secret.tif", legacy() + "/Data/linked.tif"));
  const QString outside = root() + "/outside/secret.tif";
  const QJsonObject attachmentOut{
      {"features", QJsonArray{QJsonObject{
                       {"type", "Feature"},
                       {"properties", QJsonObject{}},
                       {"attachments", QJsonArray{QJsonObject{
                                           {"attachmentName", "x"},
                                           {"attachmentPath", "../../outside/secret.tif"}}}}}}}};
  // `changes` goes into the project file by way of projectJson(). The cases cover each place where
  // such a file can name another one: the layer's image, its annotations, the zones grid and,
  // through an annotation file, a photo.
  struct Case {
    const char* what;
    QJsonObject changes;
  } cases[] = {
      {"relative", {{"fileName", "../../outside/secret.tif"}}},
      {"absolute", {{"fileName", outside}}},
      {"link", {{"fileName", "linked.tif"}}},
      {"annotations", {{"annotationFileName", "../../outside/secret.tif"}}},
      {"zones grid",
       {{"targetedOperationsSettings",
         QJsonObject{{"zonesGridFileName", "../../outside/secret.tif"}}}}},
      {"attachment", {{"annotationFileName", "out.json"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The legacy folder is not cleared between the cases, as that would take linked.tif away.
    const QString file = makeLegacyProject(legacy(), projectJson(c.changes));
    // Only the "attachment" case refers to out.json. That name is a proper one; the path leading
    // out sits a level deeper, in the file's attachment list, so it can be found only after the
    // file was read.
    writeJson(legacy() + "/Data/out.json", attachmentOut);
    const auto before = tree(legacy());
    const auto storageBefore = written();
    quarn::testing::LogCapture log(LogLevel::ERROR);
    // MOVE is the stricter mode for this test, since it is the one that deletes migrated files.
    EXPECT_EQ(import(file, ProjectMigrator::MOVE), Status::FAILED);
    EXPECT_GE(log.count(LogLevel::ERROR, "refusing the"), 1U);
    EXPECT_EQ(tree(legacy()), before);
    EXPECT_EQ(written(), storageBefore);
    EXPECT_TRUE(storeIsEmpty());
    EXPECT_EQ(bytesOf(outside), QByteArray("secret"));
  }
}

TEST_F(ProjectMigratorTest, ABadProjectFileFailsWithItsLineWritingNothing) {
  // The first content is cut off in the middle, the second is valid JSON but an array. Both end in
  // the same log line. The third is well formed and one version above the highest accepted, which
  // is 20.
  struct Case {
    const char* what;
    QByteArray content;
    const char* line;
  } cases[] = {
      {"not JSON", "{ \"version\": ", "reason invalid project file."},
      {"not an object", "[1, 2]", "reason invalid project file."},
      {"version 21", "{\"version\": 21, \"layers\": []}", "with higher vesion than current."},
  };
  // With the folder gone, an import that creates it before it has checked the project file is
  // caught by the exists() check below.
  QDir(data()).removeRecursively();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Builds the complete project first and then replaces its project file, so that this file is
    // the one thing wrong with the folder.
    makeLegacyProject(legacy());
    writeFile(legacy() + "/Field.json", c.content);
    const auto before = tree(legacy());
    quarn::testing::LogCapture log(LogLevel::ERROR);
    EXPECT_EQ(import(legacy() + "/Field.json", ProjectMigrator::MOVE), Status::FAILED);
    EXPECT_EQ(log.count(LogLevel::ERROR, c.line), 1U);
    EXPECT_EQ(tree(legacy()), before);
    EXPECT_FALSE(QFileInfo::exists(data()));
    EXPECT_TRUE(storeIsEmpty());
  }
}

TEST_F(ProjectMigratorTest, VersionsUpToTwentyAndNoneAreAccepted) {
  // The last value, a null QJsonValue, is no version to write but the mark for a project file
  // without the key.
  for (const QJsonValue& version : {QJsonValue(20), QJsonValue(0), QJsonValue(-3), QJsonValue()}) {
    QJsonObject project = projectJson();
    project.remove("version");
    if (!version.isNull()) project["version"] = version;
    // Without layers and borders the import has no items to migrate, so the version alone decides
    // the outcome.
    project["layers"] = QJsonArray();
    project["borders"] = QJsonArray();
    QDir(legacy()).removeRecursively();
    // All four imports succeed in the same store, so they need different ids.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    ASSERT_EQ(import(makeLegacyProject(legacy(), project), ProjectMigrator::COPY, false, id),
              Status::SUCCESS);
    const auto stored = store()->loadProject(QUuid::fromString(id));
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->layers().isEmpty());
    EXPECT_TRUE(stored->boundaries().isEmpty());
  }
}

// A refused save or a cancel takes the whole import back: no record and no
// copied file stays, and in MOVE mode no legacy file is touched.
TEST_F(ProjectMigratorTest, ARefusedSaveOrACancelTakesTheImportBack) {
  using Act = ScriptedStore::Act;
  // The two cancels mark both ends of the record phase: the one on a layer comes before that layer
  // is stored, the one on the project after everything, the project included, has been stored.
  struct Case {
    const char* what;
    Act onLayer, onProject;
    Status status;
  } cases[] = {
      {"layer refused", Act::REFUSE, Act::NONE, Status::FAILED},
      {"project refused", Act::NONE, Act::REFUSE, Status::FAILED},
      {"cancel while the records are written", Act::CANCEL, Act::NONE, Status::CANCELED},
      {"cancel once the project was stored", Act::NONE, Act::CANCEL, Status::CANCELED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    install(c.onLayer, c.onProject);
    QDir(legacy()).removeRecursively();
    const QString file = makeLegacyProject(legacy());
    const auto before = tree(legacy());
    // Taken anew in each case, so that a file an earlier case left behind is reported there and
    // not a second time here.
    const auto storageBefore = written();
    // The bar has to be shown, as an import without one does not hear the cancel. MOVE makes the
    // check of the legacy tree meaningful, for this mode would delete files if the import went
    // through.
    EXPECT_EQ(import(file, ProjectMigrator::MOVE, true), c.status);
    EXPECT_EQ(tree(legacy()), before);
    EXPECT_EQ(written(), storageBefore);
    EXPECT_TRUE(storeIsEmpty());
    EXPECT_TRUE(globalDataService::getIdByName(store().get(), application::ProjectGroupType::FARM,
                                               "Home farm")
                    .isNull());
  }
}

// A group that cannot be stored leaves the import standing, reported as
// such: the project and its data are there, without that group.
TEST_F(ProjectMigratorTest, AGroupThatCannotBeStoredIsReportedApart) {
  // Changes saveFarm() alone, so that layers, boundaries and the project are stored as usual. No
  // bar is needed since neither act is CANCEL.
  class RefuseFarms : public ScriptedStore {
   public:
    RefuseFarms() : ScriptedStore(Act::NONE, Act::NONE) {}
    bool saveFarm(const data::storage::Farm&) override { return false; }
  };
  auto* refusing = new RefuseFarms();
  ASSERT_TRUE(refusing->openStorage(dbFolder()));
  core::DataStorageManager::instance().setupStorage(refusing);
  quarn::testing::LogCapture log(LogLevel::ERROR);
  EXPECT_EQ(import(makeLegacyProject(legacy()), ProjectMigrator::COPY),
            Status::GROUPS_MIGRATION_FAILED);
  EXPECT_EQ(log.count(LogLevel::ERROR, "Cannot get group value from id of: Home farm"), 1U);
  const auto project = store()->loadProject(QUuid::fromString(kNewId));
  ASSERT_TRUE(project);
  // The field stays null instead of holding the id of a farm that has no record.
  EXPECT_TRUE(project->getFarm().isNull());
  EXPECT_EQ(project->layers().size(), 2);
  // The legacy log file is brought over in spite of the missing farm.
  EXPECT_TRUE(QFileInfo::exists(storage() + "/Log/" + kNewId + "_logfile.log"));
}

// Five phases of a fifth each: the two item lists, the layer records, the
// boundary records and the project; an empty list adds nothing.
TEST_F(ProjectMigratorTest, TheBarMovesAFifthPerPhase) {
  // With layers all five phases count: 5 x 0.2 = 1.0. Without them the layer item list and the
  // layer records add nothing, which leaves 3 x 0.2 = 0.6.
  for (const bool withLayers : {true, false}) {
    SCOPED_TRACE(withLayers);
    QJsonObject project = projectJson();
    if (!withLayers) project["layers"] = QJsonArray();
    QDir(legacy()).removeRecursively();
    // The first round leaves its exports under the project's name, and the second imports a
    // project of the same name; it starts without them.
    QDir(storage() + "/Export").removeRecursively();
    const QString file = makeLegacyProject(legacy(), project);
    EXPECT_EQ(import(file, ProjectMigrator::COPY, true,
                     QUuid::createUuid().toString(QUuid::WithoutBraces)),
              Status::SUCCESS);
    // A fifth has no exact binary form, so the sum of the steps is compared with a tolerance.
    EXPECT_NEAR(m_progressReached, withLayers ? 1.0F : 0.6F, 1e-4F);
  }
}

TEST_F(ProjectMigratorTest, TheDiskCheckNeedsMoreThanTheFolderAndFiveHundredMebibytes) {
  const QString file = makeLegacyProject(legacy());
  qint64 total = 0;
  // The keys are paths relative to the legacy folder; the digests are of no interest here, the
  // size is read from the file.
  for (const auto& [path, digest] : tree(legacy()))
    total += QFileInfo(legacy() + "/" + path).size();
  // 500 x 1024 x 1024 = 524288000 bytes are wanted on top of the folder's own size.
  const qint64 required = total + 524288000;
  // The limit itself is not enough: exactly `required` bytes fail, one byte more passes.
  for (const auto& [available, passes] :
       {std::pair{required, false}, std::pair{required + 1, true}}) {
    // The init capture makes a plain copy of the value, since C++17 does not let a lambda capture
    // a structured binding by name.
    lowDiskSpaceChecker::setFreeSpaceSource(
        [available = available](const QString&) { return available; });
    EXPECT_EQ(checkSpaceForMigration(storage(), file), passes) << available;
  }
  lowDiskSpaceChecker::setFreeSpaceSource([required](const QString&) { return required; });
  // The import makes the same check itself: with a figure exactly at the limit it stops before it
  // writes a record.
  EXPECT_EQ(import(file, ProjectMigrator::MOVE), Status::NOT_ENOUGH_DISK_SPACE);
  EXPECT_TRUE(storeIsEmpty());

  // The real volume's figure is what df reports for the storage folder.
  lowDiskSpaceChecker::setFreeSpaceSource({});
  QProcess df;
  df.start("df", {"--output=avail", "-B1", storage()});
  ASSERT_TRUE(df.waitForFinished(10000));
  // With -B1 df counts in bytes. Its first line is the heading, so the figure is on the second
  // one, index 1; without such a line the value becomes 0 and the comparison fails.
  const qint64 dfAvailable = df.readAllStandardOutput().split('\n').value(1).trimmed().toLongLong();
  const auto check = lowDiskSpaceChecker::hasSufficientDiskSpace(storage(), 0);
  // Other processes may write to the volume between the two readings, hence the wide margin of 256
  // MB.
  EXPECT_NEAR(static_cast<double>(check.availableBytes), static_cast<double>(dfAvailable), 256e6);
}

TEST_F(ProjectMigratorTest, AnnotationFilesAreMigratedOnceAndUnreadableOnesFailTheItem) {
  // The named file is also the one named after the data file: one copy.
  QJsonObject sameFile{{"annotationFileName", "ortho.geojson"}};
  QString file = makeLegacyProject(legacy(), projectJson(sameFile));
  // Written after the project was built, so that this content is what the import finds. Both ways
  // to the file, the name in the record and the one derived from ortho.tif, lead to it.
  writeJson(legacy() + "/Data/ortho.geojson", obsoleteAnnotations());
  ASSERT_EQ(import(file, ProjectMigrator::COPY), Status::SUCCESS);
  const auto ortho =
      store()->loadLayer(store()->loadProject(QUuid::fromString(kNewId))->layers()[0]);
  const QJsonObject migrated =
      QJsonDocument::fromJson(bytesOf(data() + ortho->getAnnotationFileName())).object();
  EXPECT_EQ(migrated.value("features").toArray().size(), 1);  // converted, not copied plain
  EXPECT_EQ(migrated.value("features")
                .toArray()[0]
                .toObject()
                .value("properties")
                .toObject()
                .value("attachmentPath")
                .toArray()
                .size(),
            2);

  // An annotation file that is no JSON fails the item instead of becoming
  // an empty file.
  QDir(legacy()).removeRecursively();
  file = makeLegacyProject(legacy());
  writeFile(legacy() + "/Data/notes.json", "{ broken");
  const auto storageBefore = written();
  // kNewId is taken by the import above, so a lookup under it would succeed whatever this import
  // did.
  const QString otherId = QUuid::createUuid().toString(QUuid::WithoutBraces);
  EXPECT_EQ(import(file, ProjectMigrator::MOVE, false, otherId), Status::FAILED);
  EXPECT_FALSE(store()->loadProject(QUuid::fromString(otherId)));
  // The storage folder still holds the files of the first import; it has to equal the snapshot,
  // not be empty.
  EXPECT_EQ(written(), storageBefore);
  EXPECT_EQ(bytesOf(legacy() + "/Data/notes.json"), QByteArray("{ broken"));
}

// Calls the conversion on records made by hand, without an import. One failing layer must show in
// the return value, must keep its old file and must not stop the other layer from being converted.
TEST_F(ProjectMigratorTest, TheConversionPassReportsAnyFailedLayer) {
  // Two stored layers with obsolete annotation files; the second record
  // cannot be updated.
  for (const char* name : {"a.geojson", "b.geojson"})
    writeJson(data() + name, obsoleteAnnotations());
  data::storage::Project project(nullptr);
  project.setId(QUuid::createUuid());
  std::vector<QUuid> ids;
  for (const char* name : {"a.geojson", "b.geojson"}) {
    data::storage::Layer layer(nullptr);
    layer.setId(QUuid::createUuid());
    layer.setAnnotationFileName(name);
    // Saved through the ordinary store; the refusing one is installed once all records exist.
    ASSERT_TRUE(store()->saveLayer(layer));
    project.addLayer(layer.getId());
    ids.push_back(layer.getId());
  }
  ASSERT_TRUE(store()->saveProject(project));
  // Refuses the layer whose id it is given and stores all others. It calls JsonStorage directly
  // and so goes past act().
  class RefuseSecond : public ScriptedStore {
   public:
    explicit RefuseSecond(QUuid refused)
        : ScriptedStore(Act::NONE, Act::NONE), m_refused(refused) {}
    bool saveLayer(const data::storage::Layer& layer) override {
      return layer.getId() != m_refused && JsonStorage::saveLayer(layer);
    }
    QUuid m_refused;
  };
  // ids[0] belongs to a.geojson, the layer added first. The success of b.geojson must not cover up
  // this failure in the result.
  auto* refusing = new RefuseSecond(ids[0]);
  ASSERT_TRUE(refusing->openStorage(dbFolder()));
  core::DataStorageManager::instance().setupStorage(refusing);

  jobs::JobFeedback feedback;
  // kNewId is not the id of the project stored above; the layers are converted nevertheless.
  ProjectMigrator converter(store(), storage(), "Field 12", kNewId, ProjectMigrator::COPY,
                            feedback);
  EXPECT_FALSE(converter.migrateAnnotationFormatFromJsonToGeojson());
  // The record could not be changed, so it still names a.geojson and that file must stay. For the
  // other layer the record names the converted file and b.geojson is gone.
  EXPECT_EQ(store()->loadLayer(ids[0])->getAnnotationFileName(), "a.geojson");
  EXPECT_TRUE(QFileInfo::exists(data() + "a.geojson"));
  EXPECT_NE(store()->loadLayer(ids[1])->getAnnotationFileName(), "b.geojson");
  EXPECT_FALSE(QFileInfo::exists(data() + "b.geojson"));
  // Only the layer files and the converted one remain: no orphan.
  EXPECT_EQ(QDir(data()).entryList(QDir::Files).size(), 2);
}

// The environment variables of a child that imports and kills itself.
constexpr const char* kKillVariable = "QUARN_IMPORT_KILL";

// One test body with two roles. The parent starts this same program once per point, filtered to
// this test. The child finds the kill variable set, runs a MOVE import on the parent's folders and
// is ended by SIGKILL on the way.
TEST_F(ProjectMigratorTest, AKilledImportLeavesTheLegacyFolderIntactAndANewImportSucceeds) {
  if (const char* kill = std::getenv(kKillVariable)) {
    const QString point = kill;
    using Act = ScriptedStore::Act;
    auto* scripted = new ScriptedStore(point == "layer" ? Act::KILL : Act::NONE,
                                       point == "project" ? Act::KILL : Act::NONE);
    // Opens the parent's database folder, handed over in the environment, and not the one this
    // child's own fixture made.
    scripted->openStorage(qEnvironmentVariable("QUARN_IMPORT_DB"));
    core::DataStorageManager::instance().setupStorage(scripted);
    // Static because the callback is registered by address and the lambda, having no captures, can
    // reach `marker` only if it has static storage.
    static std::string marker = point.toStdString();
    static std::function<void(LogLevel, const std::string&)> killer = [](LogLevel,
                                                                         const std::string& line) {
      // For the points "layer" and "project" both triggers are armed, the scripted save and a log
      // line with that word; the process ends at whichever comes first.
      if (line.find(marker) != std::string::npos) ::raise(SIGKILL);
    };
    // Lowers the threshold to DEBUG, so that the callback also gets to see lines of that level.
    quarn::log::setLogLevel(LogLevel::DEBUG);
    quarn::log::setOutputCallback(&killer);
    jobs::JobFeedback feedback;
    ProjectMigrator migrator(store(), qEnvironmentVariable("QUARN_IMPORT_STORAGE"), "Field 12",
                             kNewId, ProjectMigrator::MOVE, feedback);
    migrator.migrateLocalProject(qEnvironmentVariable("QUARN_IMPORT_FILE"));
    // Reached if neither trigger fired. _Exit ends the process normally, without destructors or a
    // test report, so the parent sees no crash and its assertion fails.
    std::_Exit(3);  // not killed
  }

  const QString file = makeLegacyProject(legacy());
  // One snapshot serves all points: each child has to leave the legacy folder as it was, and the
  // next one starts from it.
  const auto before = tree(legacy());
  // Points: before anything, while the items are copied (the annotation
  // file is read), at the first layer record, with the project stored.
  for (const char* point :
       {"there is enough disk space", "Obsolete annotation file format", "layer", "project"}) {
    SCOPED_TRACE(point);
    // A killed process cannot remove its own temporary files, so the parent holds a folder for
    // each child.
    const desktop::testing::ChildTemporaryFolder temporary;
    QProcess child;
    QProcessEnvironment environment = temporary.environment();
    environment.insert(kKillVariable, point);
    environment.insert("QUARN_IMPORT_STORAGE", storage());
    environment.insert("QUARN_IMPORT_DB", dbFolder());
    environment.insert("QUARN_IMPORT_FILE", file);
    child.setProcessEnvironment(environment);
    // The child's test output would only mix with the parent's. Its error output stays readable
    // for the message below.
    child.setStandardOutputFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=ProjectMigratorTest."
                 "AKilledImportLeavesTheLegacyFolderIntactAndANewImportSucceeds"});
    ASSERT_TRUE(child.waitForFinished(120000));
    // Death by a signal counts as CrashExit. A child that ran to its end gives NormalExit, which
    // would mean that the point was not reached.
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit)
        << child.readAllStandardError().toStdString();
    EXPECT_EQ(tree(legacy()), before);
  }
  ASSERT_TRUE(store()->openStorage(dbFolder()));  // what the children wrote
  // A fresh id keeps this import apart from records the children may have left under kNewId.
  const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  EXPECT_EQ(import(file, ProjectMigrator::MOVE, false, id), Status::SUCCESS);
  const auto project = store()->loadProject(QUuid::fromString(id));
  ASSERT_TRUE(project);
  EXPECT_EQ(project->layers().size(), 2);
  EXPECT_FALSE(QFileInfo::exists(legacy()));
}

}  // namespace
