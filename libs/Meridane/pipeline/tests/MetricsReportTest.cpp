/*
 * Tests how a run's outcome becomes a JSON metrics text and how files are put in place without
 * harming what was there. makeMetricsText turns a ProcessReport and MetricsInputs into text, which
 * the tests parse back; writeFileReplacing stores such text and must keep the old content when it
 * fails. StagedFile does the like for rasters with side files: data goes to its temporary path,
 * commit moves it onto the target, and a staging that ends without commit disappears.
 * removeAbandonedStagings clears what ended processes left beside a target. The tests that touch
 * files each get a temporary folder of their own.
 */
#include "Meridane/pipeline/states/MetricsReport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Common/utils/FileSystem.h"
#include "Common/utils/PathUtils.h"
#include "Meridane/pipeline/states/PipelineErrors.h"
#include "Meridane/pipeline/states/StagedFile.h"
#include "Velmora/sys/File.h"
#include "Velmora/sys/UniqueTemporaryDir.h"
#include "Velmora/sys/testing/RunAsUnprivileged.h"

namespace quarn::pipeline {
namespace {

using velmora::sys::testing::ChildResult;
using velmora::sys::testing::runAsUnprivileged;

DatasetReport::Camera camera(const std::string& name, const std::string& serialNumber,
                             const std::string& lensType) {
  DatasetReport::Camera camera;
  camera.description.name = name;
  camera.description.serialNumber = serialNumber;
  camera.description.lensType = lensType;
  return camera;
}

ProcessReport reportWithFlags(std::initializer_list<bool> flags) {
  ProcessReport report;
  for (const bool flag : flags) {
    CameraReport camera;
    camera.enabled = flag;
    report.bundleReport.cameras.push_back(camera);
  }
  return report;
}

nlohmann::json parsed(const std::string& text) { return nlohmann::json::parse(text); }

std::string readAll(const std::string& path) {
  std::ifstream stream(path);
  std::stringstream text;
  text << stream.rdbuf();
  return text.str();
}

// Python's own json module reads the file and answers "keys-sorted total-ok".
std::string pythonVerdict(const std::string& path) {
  // Python dictionaries keep the order of the file, so comparing the keys with their sorted copy
  // tests the written order. Without time_s the default total of 0 matches an empty sum. The path
  // stands between single quotes in the shell command, so it must not contain one.
  const std::string command =
      "python3 -c 'import json,sys\n"
      "d=json.load(open(sys.argv[1]))\n"
      "k=list(d)\n"
      "t=d.get(\"time_s\",{\"Total Time\":0})\n"
      "s=sum(v for n,v in t.items() if n!=\"Total Time\")\n"
      "print(k==sorted(k), abs(s-t[\"Total Time\"])<1e-9)' '" +
      path + "'";
  FILE* pipe = ::popen(command.c_str(), "r");
  // Null means the shell could not be started; a missing python3 gives an empty answer instead.
  // Neither equals the text the caller expects, so both fail the test.
  if (!pipe) return "no python";
  char buffer[128] = {};
  std::string answer;
  while (std::fgets(buffer, sizeof(buffer), pipe)) answer += buffer;
  ::pclose(pipe);
  return answer;
}

class MetricsFileTest : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const {
    return folder.path().toStdString() + "/" + name;
  }
  velmora::sys::file::UniqueTemporaryDir folder;
};

// Three of four enabled records give 75. With no records there is no share to compute, and null
// keeps that apart from a real 0.
TEST(MetricsReport, calibratedShareCountsFlaggedRecords) {
  EXPECT_EQ(parsed(makeMetricsText(reportWithFlags({true, true, false, true}),
                                   {}))["calibrated_image_percentage"],
            75.0);
  EXPECT_EQ(parsed(makeMetricsText(reportWithFlags({false}), {}))["calibrated_image_percentage"],
            0.0);
  EXPECT_TRUE(
      parsed(makeMetricsText(ProcessReport(), {}))["calibrated_image_percentage"].is_null());
}

TEST(MetricsReport, statusFollowsTheOutcomeAndTheError) {
  struct Case {
    bool succeeded;
    std::string error;
    std::string status;
  };
  // An error text outranks the flag: with one present the status is unhandled_exception even when
  // succeeded is true.
  const Case cases[] = {{true, "", "success"},
                        {false, "", "failure"},
                        {true, "bad_alloc", "unhandled_exception"},
                        {false, "Pipeline execute failed", "unhandled_exception"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status + " " + c.error);
    MetricsInputs inputs;
    inputs.succeeded = c.succeeded;
    inputs.error = c.error;
    const nlohmann::json document = parsed(makeMetricsText(ProcessReport(), inputs));
    EXPECT_EQ(document["status"], c.status);
    EXPECT_EQ(document.contains("error"), !c.error.empty());
    if (!c.error.empty()) {
      EXPECT_EQ(document["error"], c.error);
    }
  }
}

TEST(MetricsReport, areasGsdsAndPixelsComeFromTheStitchingReport) {
  ProcessReport report;
  // 2000 x 500 is 1,000,000, reported as a covered_area of 1.0, and the factor 1.5 makes
  // processing_area 1.5. The GSDs are multiplied by 100, so 0.0173 becomes 1.73.
  report.stitchingReport.extent = {2000.0, 500.0};
  report.stitchingReport.processingAreaFactor = 1.5;
  report.stitchingReport.meanGsd = 0.0173;
  report.stitchingReport.outputGsd = 0.02;
  MetricsInputs inputs;
  inputs.version = "1.2.3";
  // The product is 6,144,000 pixels, or 0.006144 gigapixels.
  inputs.processedPixels = 5 * 1280 * 960;  // one capture of a five-camera rig
  inputs.outputCoordinateSystem = "WGS 84 / UTM zone 15N";
  inputs.firstCamera = camera("FC300S", "", "perspective");
  const nlohmann::json document = parsed(makeMetricsText(report, inputs));
  EXPECT_DOUBLE_EQ(document["covered_area"], 1.0);
  EXPECT_DOUBLE_EQ(document["processing_area"], 1.5);
  EXPECT_DOUBLE_EQ(document["mean_gsd"], 1.73);
  EXPECT_DOUBLE_EQ(document["ortho_gsd"], 2.0);
  EXPECT_DOUBLE_EQ(document["processed_gigapixels"], 0.006144);
  EXPECT_EQ(document["output_coordinate_system"], "WGS 84 / UTM zone 15N");
  EXPECT_EQ(document["camera_name"], "FC300S");
  EXPECT_EQ(document["camera_type"], "perspective");
  EXPECT_EQ(document["version"], "1.2.3");
  EXPECT_FALSE(document.contains("time_s"));

  // A serial number is added in brackets; the empty one above left the name bare.
  inputs.firstCamera = camera("RedEdge-M", "RM01-1826066-SC", "perspective");
  EXPECT_EQ(parsed(makeMetricsText(report, inputs))["camera_name"], "RedEdge-M(RM01-1826066-SC)");
}

TEST(MetricsReport, optionalMembersStayOutWhenThereIsNothingToSay) {
  const nlohmann::json document = parsed(makeMetricsText(ProcessReport(), {}));
  for (const char* key : {"camera_name", "camera_type", "error", "files_failing_checks",
                          "files_not_connected", "output_coordinate_system", "time_s"}) {
    EXPECT_FALSE(document.contains(key)) << key;
  }
}

TEST(MetricsReport, filesThatMatchingLeftOutAreListedInTheReportsOrder) {
  ProcessReport report = reportWithFlags({true, false, true});
  report.filesNotConnected = {"/survey/DJI_0031.JPG", "/survey/aerial0.JPG"};
  const nlohmann::json document = parsed(makeMetricsText(report, {}));
  EXPECT_EQ(document.value("files_not_connected", nlohmann::json()),
            nlohmann::json::array({"/survey/DJI_0031.JPG", "/survey/aerial0.JPG"}));
  report.filesNotConnected = {"/survey/bad\xff.JPG"};
  EXPECT_THROW(makeMetricsText(report, {}), MetricsReportError);
}

TEST(MetricsReport, filesThatFailedTheCameraChecksAreListedInTheReportsOrder) {
  ProcessReport report = reportWithFlags({true, true});
  // 0030 stands before 0018, so a list sorted on the way would fail the comparison.
  report.filesFailingChecks = {"/survey/DJI_0030.JPG", "/survey/DJI_0018.JPG"};
  const nlohmann::json document = parsed(makeMetricsText(report, {}));
  EXPECT_EQ(document.value("files_failing_checks", nlohmann::json()),
            nlohmann::json::array({"/survey/DJI_0030.JPG", "/survey/DJI_0018.JPG"}));
  EXPECT_FALSE(document.contains("files_not_connected"));
}

TEST(MetricsReport, invalidUtf8IsAnErrorOfItsOwn) {
  MetricsInputs inputs;
  inputs.firstCamera = camera("FC\xff\xfe", "", "perspective");
  // EXPECT_THROW accepts only MetricsReportError or a type derived from it, so an exception of the
  // JSON library let through unchanged would fail here.
  EXPECT_THROW(makeMetricsText(ProcessReport(), inputs), MetricsReportError);
}

TEST_F(MetricsFileTest, pythonReadsKeysInAscendingOrderAndTimesAddUp) {
  MetricsInputs inputs;
  inputs.version = "0.1";
  inputs.error = "stopped";
  inputs.firstCamera = camera("FC300S", "", "perspective");
  inputs.outputCoordinateSystem = "WGS 84 / UTM zone 15N";
  // The sum is 2353.875 ms, written as 2.353875 s under Total Time. The four states and that total
  // make the five entries counted below.
  inputs.stateTimesMs = {
      {"START", 0.25}, {"SETUP", 120.5}, {"BUILD_GRAPH", 1333.0}, {"WAIT_FOR_IMAGES", 900.125}};
  const std::string text = makeMetricsText(reportWithFlags({true}), inputs);
  const std::string file = path("metrics.json");
  ASSERT_TRUE(writeFileReplacing(file, text));
  EXPECT_EQ(readAll(file), text);
  EXPECT_NE(text.back(), '\n');
  // nlohmann::json sorts object keys itself when parsing, so order and layout have to be checked
  // on the raw text and through Python.
  EXPECT_EQ(text.find("{\n  \"calibrated_image_percentage\""), 0u);
  EXPECT_EQ(pythonVerdict(file), "True True\n");

  const nlohmann::json times = parsed(text)["time_s"];
  EXPECT_EQ(times.size(), 5u);
  EXPECT_DOUBLE_EQ(times["Total Time"], 2.353875);
  EXPECT_DOUBLE_EQ(times["SETUP"], 0.1205);
}

TEST_F(MetricsFileTest, aFileThatCannotBeWrittenLeavesTheOldOne) {
  const std::string file = path("metrics.json");
  ASSERT_TRUE(writeFileReplacing(file, "old"));

  // The target is a folder: the new file cannot take its place.
  const std::string folderTarget = path("taken");
  velmora::sys::file::create_directories(folderTarget);
  EXPECT_FALSE(writeFileReplacing(folderTarget, "new"));
  EXPECT_TRUE(velmora::sys::file::is_directory(folderTarget));

  // The parent is a file: nothing can be created below it.
  EXPECT_FALSE(writeFileReplacing(file + "/metrics.json", "new"));
  EXPECT_EQ(readAll(file), "old");
  // The two entries are metrics.json and the folder taken; a temporary file left by either failed
  // write would add a third.
  EXPECT_EQ(filesystem::content(folder.path().toStdString()).size(), 2u);  // no staged leftovers
}

TEST_F(MetricsFileTest, aFolderWithoutWriteAccessKeepsTheOldFile) {
  const std::string shared = path("shared");
  velmora::sys::file::create_directories(shared);
  const std::string file = shared + "/metrics.json";
  // Written while the folder still allows it. Afterwards the folder is read-only but the file
  // stays writable, so a write straight into it would succeed; the refusal shows that replacing
  // needs the right to create entries in the folder.
  ASSERT_TRUE(writeFileReplacing(file, "old"));
  ::chmod(folder.path().toStdString().c_str(), 0755);
  ::chmod(shared.c_str(), 0555);
  ::chmod(file.c_str(), 0666);
  // Root passes over permission bits, hence the unprivileged user. The lambda returns true when
  // the write is refused. The folder gets its write permission back before a skip can leave the
  // test, so that its contents can be deleted.
  const ChildResult result = runAsUnprivileged([&] { return !writeFileReplacing(file, "new"); });
  ::chmod(shared.c_str(), 0755);
  if (result == ChildResult::SKIPPED) GTEST_SKIP() << "cannot run as an unprivileged user";
  EXPECT_EQ(result, ChildResult::PASSED);
  EXPECT_EQ(readAll(file), "old");
}

TEST_F(MetricsFileTest, stagedFilesMoveWithTheirSideFilesOrVanish) {
  const std::string target = path("ortho.tif");
  std::ofstream(target) << "old raster";
  std::ofstream(target + ".ovr") << "old overviews";
  std::ofstream(target + ".aux.xml") << "old statistics";
  {
    StagedFile staged(target);
    EXPECT_EQ(utils::getFileExtension(staged.path()), "tif");
    EXPECT_NE(staged.path(), target);
    std::ofstream(staged.path()) << "new raster";
    // A side file is the staged path plus a suffix. Commit carries the suffix over to the target,
    // so this one ends up as ortho.tif.aux.json.
    std::ofstream(staged.path() + ".aux.json") << "new histogram";
    std::ofstream(staged.path() + ".ovr1") << "new first overview";
    EXPECT_TRUE(staged.commit());
  }
  EXPECT_EQ(readAll(target), "new raster");
  EXPECT_EQ(readAll(target + ".aux.json"), "new histogram");
  EXPECT_EQ(readAll(target + ".ovr1"), "new first overview");
  // Side files of the replaced raster described it, not the new one.
  EXPECT_FALSE(velmora::sys::file::exists(target + ".ovr"));
  EXPECT_FALSE(velmora::sys::file::exists(target + ".aux.xml"));

  {
    // Leaves its scope without commit, so the raster and its side files must vanish, the lock file
    // included, and the target keeps the raster committed before.
    StagedFile abandoned(target);
    std::ofstream(abandoned.path()) << "partial";
    std::ofstream(abandoned.path() + ".aux.xml") << "partial statistics";
    std::ofstream(abandoned.path() + ".ovr1") << "partial first overview";
    std::ofstream(abandoned.path() + ".ovr.lock") << "1767225600";  // a failed overview build
  }
  {
    StagedFile empty(target);
    EXPECT_FALSE(empty.commit());  // nothing was written
  }
  EXPECT_EQ(readAll(target), "new raster");
  EXPECT_EQ(filesystem::content(folder.path().toStdString()).size(), 3u);
}

// What a killed process staged: its process id is in the names.
TEST_F(MetricsFileTest, stagingsOfEndedProcessesAreRemovedAndNothingElse) {
  // Yields the id of a process that has ended: the child leaves at once through _exit, which skips
  // the exit handlers inherited from the test program, and waitpid reaps it, since an unreaped
  // child still counts as existing.
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ::waitpid(ended, nullptr, 0);
  const std::string target = path("ortho.tif");
  std::ofstream(target) << "a raster";
  const std::string endedRun = std::to_string(ended);
  const std::vector<std::string> abandoned = {
      "ortho.partial-" + endedRun + "-0.tif",
      "ortho.partial-" + endedRun + "-0.tif.ovr.lock",
      "ortho.partial-" + endedRun + "-3.partial-" + endedRun + "-4.tif.aux.xml",
  };
  // Staged by this process, which is still alive, so its file must survive.
  StagedFile running(target);
  std::ofstream(running.path()) << "being written";
  // Near misses stay as well: a counter that is not a plain number (0x), no counter at all,
  // another target's name, and orthophoto, which merely begins with ortho.
  const std::vector<std::string> kept = {
      "ortho.tif",
      utils::getBasename(running.path()),
      "ortho.partial-" + endedRun + "-0x.tif",
      "ortho.partial-" + endedRun + ".tif",
      "other.partial-" + endedRun + "-0.tif",
      "orthophoto.partial-" + endedRun + "-0.tif",
  };
  for (const std::string& name : abandoned) std::ofstream(path(name)) << "left";
  // Append mode creates the missing files but leaves existing content alone. The default mode
  // would empty the running staging, whose text is checked at the end.
  for (const std::string& name : kept) std::ofstream(path(name), std::ios::app);
  EXPECT_EQ(removeAbandonedStagings(target), abandoned.size());
  std::vector<std::string> expected = kept;
  // Directory iteration has no defined order, so both lists are sorted before they are compared.
  std::sort(expected.begin(), expected.end());
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path().toStdString())) {
    left.push_back(entry.path().filename().string());
  }
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, expected);
  EXPECT_EQ(readAll(running.path()), "being written");
}

}  // namespace
}  // namespace quarn::pipeline
