// A legacy per-folder project as the import reads it: its project file (the input's first file)
// and its annotation files (the others), laid out in a folder of the child with data files, two
// shapefile folders, links that lead out of it, a log, a snapshot and an Export folder, then
// imported into a storage folder and record store beside it: copied first, then moved.
//
// Besides the harness's faults, the child aborts when an import changes anything outside the
// legacy folder and the storage folder, when a failed import leaves a legacy file changed or
// something it wrote behind, or when a copy changes more of the legacy folder than its log file
// and Export folder.
#include <QCoreApplication>
#include <QString>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "Common/utils/Log.h"
#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/services/project/migration/ProjectMigrator.h"
#include "infrastructure/json_storage/JsonStorage.h"
#include "tests/fuzz/harness/FuzzHarness.h"
#include "tests/fuzz/harness/Seeds.h"
#include "tests/fuzz/harness/Setup.h"

namespace quarn::fuzz {
namespace {

namespace fs = std::filesystem;
using Status = ProjectMigrator::ProjectMigrationStatus;

const char* const kProjectName = "Field 12";

// The shapefile the two shapefile folders hold, by the extension of each of its files.
std::map<std::string, std::string>& shapefile() {
  static std::map<std::string, std::string> files;
  return files;
}

void writeFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

[[noreturn]] void fault(const std::string& what) {
  std::cerr << "legacy import: " << what << std::endl;
  std::abort();
}

// Every entry below `folder` by its relative path: "d" for a folder, the target of a link, the
// bytes of a file. Links are not followed.
using Tree = std::map<std::string, std::string>;
Tree tree(const fs::path& folder, const std::string& skipped = {}) {
  Tree entries;
  std::error_code error;
  if (!fs::is_directory(folder, error)) return entries;
  for (auto it = fs::recursive_directory_iterator(folder, error);
       !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    const std::string name = it->path().lexically_relative(folder).string();
    if (!skipped.empty() && (name == skipped || name.rfind(skipped + "/", 0) == 0)) continue;
    if (it->is_symlink()) {
      entries[name] = "link to " + fs::read_symlink(it->path()).string();
    } else if (it->is_directory()) {
      entries[name] = "d";
    } else {
      entries[name] = "file " + fileBytes(it->path().string());
    }
  }
  if (error) fault("cannot list " + folder.string() + ": " + error.message());
  return entries;
}

// The name of the first entry that differs, with `allowedGone(name)` saying which entries of
// `before` may be missing from `after`; empty when none does.
template <typename Allowed>
std::string firstDifference(const Tree& before, const Tree& after, Allowed allowedGone) {
  for (const auto& [name, content] : before) {
    const auto now = after.find(name);
    if (now == after.end() ? !allowedGone(name) : now->second != content) return name;
  }
  for (const auto& [name, content] : after) {
    if (before.count(name) == 0) return name + " (new)";
  }
  return {};
}

std::string firstDifference(const Tree& before, const Tree& after) {
  return firstDifference(before, after, [](const std::string&) { return false; });
}

// The legacy project folder with the input's files, and the folder outside it that its links
// lead to.
void layOut(const fs::path& project, const fs::path& outside, const Input& input) {
  writeFile(outside / "secret.tif", "not the project's");
  writeFile(project / "Field.json", input.front().bytes);
  const fs::path data = project / "Data";
  for (std::size_t i = 1; i < input.size(); ++i) writeFile(data / input[i].name, input[i].bytes);
  writeFile(data / "ortho.tif", std::string("II*\0\x08\0\0\0", 8) + "ortho");
  writeFile(data / "ortho.tif.aux.xml", "<PAMDataset/>\n");
  writeFile(data / "utm.tif", std::string("MM\0*\0\0\0\x08", 8) + "utm");
  writeFile(data / "grid.png", "\x89PNG\r\n\x1a\n");
  writeFile(data / "photos/DJI_0020.JPG", "\xff\xd8\xff\xe0 first");
  writeFile(data / "photos/DJI_0025.JPG", "\xff\xd8\xff\xe0 second");
  for (const char* folder : {"borders", "zones"}) {
    for (const auto& [extension, bytes] : shapefile()) writeFile(data / folder / (folder + extension), bytes);
  }
  fs::create_symlink(outside / "secret.tif", data / "linked.tif");
  fs::create_directory_symlink(outside, data / "shared");
  writeFile(project / "Log/logfile.log", "legacy log\n");
  writeFile(project / "snapshot.png", "snapshot");
  writeFile(project / "Export/report.csv", "a,b\n");
}

// The ids of every record the store holds.
std::set<std::string> records() {
  const auto store = core::DataStorageManager::instance().storage();
  std::set<std::string> ids;
  auto add = [&ids](const char* type, const auto& items) {
    for (const auto& item : items) ids.insert(type + item->getId().toString().toStdString());
  };
  add("project ", store->loadProjects());
  add("layer ", store->loadLayers());
  add("boundary ", store->loadBoundaries());
  add("formula ", store->loadIndexFormulas());
  add("client ", store->loadClients());
  add("company ", store->loadCompanies());
  add("crop type ", store->loadCropTypes());
  add("crop variety ", store->loadCropVarieties());
  add("farm ", store->loadFarms());
  return ids;
}

struct Folders {
  fs::path root, legacy, project, outside, storage;
};

void importOnce(const Folders& folders, ProjectMigrator::MigrationMode mode, const char* id) {
  const Tree legacyBefore = tree(folders.project);
  const Tree outsideBefore = tree(folders.outside);
  const Tree storageBefore = tree(folders.storage, "Temp");
  const auto recordsBefore = records();

  jobs::JobFeedback feedback;
  ProjectMigrator migrator(core::DataStorageManager::instance().storage(),
                           QString::fromStdString(folders.storage.string()), kProjectName, id, mode,
                           feedback);
  const Status status =
      migrator.migrateLocalProject(QString::fromStdString((folders.project / "Field.json").string()));
  const std::string label = mode == ProjectMigrator::COPY ? "copy: " : "move: ";

  if (const std::string changed = firstDifference(outsideBefore, tree(folders.outside));
      !changed.empty()) {
    fault(label + "changed " + changed + " outside the legacy folder");
  }
  for (const auto& entry : fs::directory_iterator(folders.root)) {
    const std::string name = entry.path().filename().string();
    if (name != "legacy" && name != "outside" && name != "storage" && name != "local" &&
        name != "records") {
      fault(label + "wrote " + name + " beside the legacy and storage folders");
    }
  }
  for (const auto& entry : fs::directory_iterator(folders.legacy)) {
    if (entry.path() != folders.project) fault(label + "wrote " + entry.path().string());
  }

  if (status == Status::FAILED || status == Status::CANCELED) {
    if (const std::string changed = firstDifference(legacyBefore, tree(folders.project));
        !changed.empty()) {
      fault(label + "failed, but changed the legacy " + changed);
    }
    if (const std::string left = firstDifference(storageBefore, tree(folders.storage, "Temp"));
        !left.empty()) {
      fault(label + "failed, but left " + left + " in the storage folder");
    }
    if (records() != recordsBefore) fault(label + "failed, but left records");
  } else if (mode == ProjectMigrator::COPY) {
    // A copy takes the log file and the Export folder along, and nothing else.
    const std::string changed =
        firstDifference(legacyBefore, tree(folders.project), [](const std::string& name) {
          return name == "Log/logfile.log" || name == "Export" || name.rfind("Export/", 0) == 0;
        });
    if (!changed.empty()) fault(label + "changed the legacy " + changed);
  }
}

void importLegacyProject(const std::string& path) {
  const fs::path job = fs::path(path).parent_path();
  Folders folders;
  folders.root = job / "work";
  folders.legacy = folders.root / "legacy";
  folders.project = folders.legacy / kProjectName;
  folders.outside = folders.root / "outside";
  folders.storage = folders.root / "storage";
  const fs::path local = folders.root / "local";
  Input input{{fs::path(path).filename().string(), fileBytes(path)}};
  for (const auto& entry : fs::directory_iterator(job)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && entry.path() != fs::path(path) && name != "output.txt") {
      input.push_back({name, fileBytes(entry.path().string())});
    }
  }
  layOut(folders.project, folders.outside, input);
  fs::create_directories(folders.storage);
  fs::create_directories(local);

  static int argc = 1;
  static char name[] = "fuzz_legacyproject";
  static char* argv[] = {name, nullptr};
  QCoreApplication application(argc, argv);
  // Settings of the job's own, so that children running at once share none.
  application::testing::MemorySettings settings;
  settings.setStorageFolder(QString::fromStdString(folders.storage.string()));
  settings.write("Development", "CustomAppLocalDataFolder", QString::fromStdString(local.string()),
                 "");
  if (!application::paths::Folders(settings).init()) fault("cannot make the storage folders");
  auto* store = new json_storage::JsonStorage(json_storage::JsonStorage::ENCODED_JSON);
  if (!store->openStorage(QString::fromStdString((folders.root / "records").string()))) {
    fault("cannot open the record store");
  }
  core::DataStorageManager::instance().setupStorage(store);

  importOnce(folders, ProjectMigrator::COPY, "0000000a-0000-4000-8000-00000000000a");
  importOnce(folders, ProjectMigrator::MOVE, "0000000b-0000-4000-8000-00000000000b");
  core::DataStorageManager::instance().releaseStorage();
}

// A project file as the legacy application wrote it.
std::string projectFile(const std::string& borders, const std::string& layers,
                        const std::string& extra = {}) {
  return R"({"version": 15, "name": "Legacy name", "uuid": "00000009-0000-4000-8000-000000000009",
"description": "kept", )" + extra + R"("borders": [)" + borders + R"(], "layers": [)" + layers +
         "]}";
}

const char* const kObsoleteAnnotations = R"({"type": "FeatureCollection", "version": "1.5",
"features": [
{"type": "Feature", "geometry": {"type": "Point", "coordinates": [10.0, 50.0]},
 "properties": {"name": "Cow", "color": "#ff0000"},
 "attachments": [{"attachmentName": "First photo", "attachmentPath": "photos/DJI_0020.JPG"},
                 {"attachmentName": "Second photo", "attachmentPath": "photos/DJI_0025.JPG"},
                 {"attachmentName": "no path"}]},
{"type": "Feature", "geometry": {"type": "Point", "coordinates": [10.1, 50.1]}, "properties": {}}]})";

const char* const kCurrentAnnotations = R"({"type": "FeatureCollection", "features": [
{"type": "Feature", "geometry": {"type": "LineString", "coordinates": [[10.0, 50.0], [10.1, 50.0]]},
 "properties": {"name": "Fence", "attachmentName": ["Photo"], "attachmentPath": ["photos/DJI_0025.JPG"]}}]})";

}  // namespace

Target makeTarget() {
  setUpGeodata();
  application::testing::installTestEdition();
  // The import checks the storage volume for room; every child's volume has plenty.
  lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64{1} << 50; });

  const fs::path scratch =
      fs::temp_directory_path() / ("quarn_fuzz_legacyproject_" + std::to_string(::getpid()));
  fs::create_directories(scratch);
  writeShapefile((scratch / "main.shp").string());
  for (const char* extension : {".shp", ".shx", ".dbf", ".prj"}) {
    shapefile()[extension] = fileBytes((scratch / (std::string("main") + extension)).string());
  }
  fs::remove_all(scratch);

  const std::string boundary =
      R"({"uuid": "00000001-0000-4000-8000-0000000000b1", "name": "Field", "fileName": "borders"})";
  const std::string ortho = R"json({"uuid": "00000002-0000-4000-8000-0000000000a1", "layerType": 0,
"name": "Ortho", "fileName": "ortho.tif", "annotationFileName": "notes.json",
"sourceLayerUuid": "00000001-0000-4000-8000-0000000000b1", "imageIndexName": "MyIndex",
"imageIndexFormula": "(nir-red)/(nir+red)"})json";
  const std::string utm = R"({"uuid": "00000003-0000-4000-8000-0000000000a2", "layerType": 0,
"name": "Utm", "fileName": "utm.tif", "sourceLayerUuid": "00000000-0000-4000-8000-00000000dead"})";

  Target target;
  target.text = true;
  target.seeds = {
      {{"main.json", projectFile(boundary, ortho + ", " + utm,
                                 R"("farm": "Home farm", "client": "00000005-0000-4000-8000-000000000005", )")},
       {"notes.json", kObsoleteAnnotations},
       {"utm.geojson", kCurrentAnnotations}},
      // Zones from a shapefile folder, a targeted operation with its grid, items without data
      // and every group.
      {{"main.json",
        projectFile(
            boundary + R"(, {"uuid": "00000004-0000-4000-8000-0000000000b2", "name": "No data"}, {})",
            R"({"uuid": "00000006-0000-4000-8000-0000000000a3", "layerType": 1, "name": "Zones",
"fileName": "zones", "annotationFileName": "notes.json"},
{"uuid": "00000007-0000-4000-8000-0000000000a4", "layerType": 12, "name": "Spraying",
"fileName": "photos/DJI_0020.JPG",
"targetedOperationsSettings": {"zonesGridFileName": "grid.png", "prescriptionRates": [{"index": 1, "rate": 2.5}]}},
{"uuid": "00000008-0000-4000-8000-0000000000a5", "layerType": 0, "name": "Gone", "fileName": "missing.tif",
"imageIndexName": "MyIndex", "imageIndexFormula": "nir/red"})",
            R"("company": "Agro", "cropType": "Wheat", "cropVariety": "Winter", "farm": "Hill", )")},
       {"notes.json", kCurrentAnnotations}},
      // A name that leads out through a link after items that were copied: the import is
      // taken back.
      {{"main.json", projectFile(boundary, ortho + R"(, {"uuid": "00000003-0000-4000-8000-0000000000a2",
"layerType": 0, "name": "Out", "fileName": "shared/secret.tif"})")},
       {"notes.json", kObsoleteAnnotations}},
  };
  target.read = importLegacyProject;
  // The import reports every failure by its status and log lines, never by an exception.
  target.isDocumented = [](const std::exception&, const std::string&) { return false; };
  return target;
}

}  // namespace quarn::fuzz
