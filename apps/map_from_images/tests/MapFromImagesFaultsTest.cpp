// map_from_images facing faults around its run: an output folder it cannot write or that
// another run holds, files that killed runs left behind, a disk that fills, a stop while the
// camera graph is built. Each case runs the built program.

#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "Velmora/sys/UniqueTemporaryDir.h"
#include "Velmora/sys/testing/RunAsUnprivileged.h"
#include "Velmora/sys/testing/SharedData.h"
#include "Velmora/sys/testing/SmallDisk.h"

namespace quarn::apps {
namespace {

namespace fs = std::filesystem;
using velmora::sys::testing::ChildResult;

constexpr int kFailed = 1;
constexpr int kRefused = 2;
constexpr int kCancelled = 130;
constexpr const char* kMeshRouteUnavailable = "on MeshGroundModel in this build";

const std::string kBrightonImages =
    std::string(QUARN_SHARED_DATA_DIR) + "/brighton-beach-dji/images";

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The id of a process that has ended.
pid_t endedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

class MapFromImagesFaults : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const {
    return folder.path().toStdString() + "/" + name;
  }

  // A folder with one file named like an image that holds none: every check before the scan
  // passes, and the scan then finds nothing it can process.
  std::string imagesThatAreNot() const {
    const std::string images = path("not-images");
    fs::create_directories(images);
    std::ofstream(images + "/DJI_0001.JPG") << "no picture";
    return images;
  }

  velmora::sys::file::UniqueTemporaryDir folder;
};

TEST_F(MapFromImagesFaults, helpPrintsTheUsageAndUnknownOptionsAreRefusedWithIt) {
  const RunResult help = runMapFromImages({"--help"});
  EXPECT_EQ(help.status, 0) << help.output;
  EXPECT_EQ(help.output.rfind("usage: map_from_images IMAGE_FOLDER OUTPUT_FOLDER", 0), 0u);
  EXPECT_TRUE(contains(help.output, "Exit status:")) << help.output;

  const RunResult unknown = runMapFromImages({imagesThatAreNot(), path("out"), "--fast"});
  EXPECT_EQ(unknown.status, kRefused) << unknown.output;
  EXPECT_TRUE(contains(unknown.output, "unknown option --fast\nusage: map_from_images"))
      << unknown.output;
  EXPECT_FALSE(fs::exists(path("out")));
}

TEST_F(MapFromImagesFaults, aConfigurationIsReadBeforeAnyImageAndOneThatCannotBeUsedIsRefused) {
  const std::string images = imagesThatAreNot();
  fs::create_directories(path("a-folder.ini"));
  std::ofstream(path("no-separator.ini")) << "[pipeline]\nmax_threads 3\n";
  std::ofstream(path("no-blending.ini")) << "[blender]\nnum_images = 0\n";
  std::ofstream(path("threads.ini")) << "[pipeline]\nmax_threads = 3\n";
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {{"--config", path("missing.ini")},
       kRefused,
       "configuration file " + path("missing.ini") + " does not exist"},
      {{"--config", path("a-folder.ini")},
       kRefused,
       "configuration file " + path("a-folder.ini") + " does not exist"},
      {{"--config", path("no-separator.ini")},
       kRefused,
       "the configuration file " + path("no-separator.ini") + " cannot be read or parsed"},
      {{"--config", path("no-blending.ini")}, kRefused, "the configuration cannot be used: "},
      // Accepted, the scan then finds no image it can process; the threads are the run's.
      {{"--config", path("threads.ini")}, kRefused, "\nthreads 3\n"},
      {{"--config", path("threads.ini"), "--threads", "5"}, kRefused, "\nthreads 5\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::vector<std::string> arguments{images, path("out")};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const RunResult run = runMapFromImages(arguments);
    EXPECT_EQ(run.status, c.status) << run.output;
    EXPECT_TRUE(contains(run.output, c.message)) << run.output;
    // Refused configurations never reach the scan.
    EXPECT_EQ(contains(run.output, "state scan"), contains(c.message, "\nthreads ")) << run.output;
    EXPECT_FALSE(fs::exists(path("out")));
  }
}

// A value that is not one whole value of its key's type is refused, naming the section, the key,
// the value and what the key takes, before any image is read: it is never replaced by the key's
// default nor cut to the number it starts with. Whole values out of the key's range are refused
// too. The keys are read by the pipeline's options and the stitching settings alike.
TEST_F(MapFromImagesFaults, aConfigurationValueThatIsNotOneWholeValueOfItsKeyIsRefused) {
  const std::string images = imagesThatAreNot();
  const std::string unsignedKey = "\" is not an unsigned integer from 0 to 18446744073709551615";
  struct Case {
    std::string section;
    std::string key;
    std::string value;
    std::string refusal;  // after "the configuration cannot be used: "
  };
  const Case cases[] = {
      {"pipeline", "max_threads", "-1", "[pipeline] max_threads = \"-1" + unsignedKey},
      {"pipeline", "max_threads", "abc", "[pipeline] max_threads = \"abc" + unsignedKey},
      {"pipeline", "max_threads", "99999999999999999999",
       "[pipeline] max_threads = \"99999999999999999999" + unsignedKey},
      {"pipeline", "max_threads", "1e3", "[pipeline] max_threads = \"1e3" + unsignedKey},
      {"pipeline", "max_threads", "2.5", "[pipeline] max_threads = \"2.5" + unsignedKey},
      {"pipeline", "max_threads", "0",
       "Pipeline options: pipeline/max_threads must be 1 to 1024 (got 0)"},
      {"pipeline", "max_threads", "5000",
       "Pipeline options: pipeline/max_threads must be 1 to 1024 (got 5000)"},
      {"pipeline", "tile_size", "abc", "[pipeline] tile_size = \"abc" + unsignedKey},
      {"pipeline", "tile_size", "-1", "[pipeline] tile_size = \"-1" + unsignedKey},
      {"pipeline", "tile_size", "64x", "[pipeline] tile_size = \"64x" + unsignedKey},
      {"pipeline", "tile_size", "32",
       "Settings::tileSize (pipeline/tile_size) must be 0 (the default, 4096) or 64 to 16384 (got "
       "32)"},
      {"stitching", "max_size_mpx", "400MP",
       "[stitching] max_size_mpx = \"400MP\" is not a double"},
      {"dsm", "smoothing_median_radius", "2.5",
       "[dsm] smoothing_median_radius = \"2.5" + unsignedKey},
      {"radiometry", "enable", "true", "[radiometry] enable = \"true\" is not a bool (0 or 1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section + "/" + c.key + " = " + c.value);
    const std::string file = path("run.ini");
    std::ofstream(file) << "[" << c.section << "]\n" << c.key << " = " << c.value << "\n";
    const RunResult run = runMapFromImages({images, path("out"), "--config", file});
    EXPECT_EQ(run.status, kRefused) << run.output;
    EXPECT_TRUE(contains(run.output, "the configuration cannot be used: " + c.refusal))
        << run.output;
    EXPECT_FALSE(contains(run.output, "state scan")) << run.output;
    EXPECT_FALSE(fs::exists(path("out")));
  }
}

TEST_F(MapFromImagesFaults, anOutputFolderThatCannotBeWrittenIsRefusedBeforeAnyWork) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  // Permission bits do not stop root: the program runs as an ordinary user.
  const std::string readOnly = path("read-only");
  fs::create_directories(readOnly);
  ::chmod(folder.path().toStdString().c_str(), 0755);
  ::chmod(readOnly.c_str(), 0555);
  const ChildResult result = velmora::sys::testing::runAsUnprivileged([&] {
    velmora::sys::testing::skipChildUnlessReachable({QUARN_MAP_FROM_IMAGES, kBrightonImages});
    bool passed = true;
    for (const std::string& output : {readOnly, readOnly + "/new"}) {
      const RunResult run = runMapFromImages({kBrightonImages, output});
      const std::string expected = output == readOnly
                                       ? "cannot write into the output folder " + output
                                       : "cannot create the output folder " + output;
      if (run.status != kRefused || !contains(run.output, expected) ||
          contains(run.output, "state scan")) {
        std::cerr << run.output;
        passed = false;
      }
    }
    return passed;
  });
  ::chmod(readOnly.c_str(), 0755);
  if (result == ChildResult::SKIPPED) {
    GTEST_SKIP() << "cannot run as an unprivileged user, or that user cannot reach the program "
                    "and the Brighton images (a folder above them is owner-only)";
  }
  EXPECT_EQ(result, ChildResult::PASSED);
  EXPECT_TRUE(fs::is_empty(readOnly));
}

TEST_F(MapFromImagesFaults, aSecondRunIntoTheSameFolderIsRefusedNamingTheFirst) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::string output = path("out");
  ProgramRun first({kBrightonImages, output});
  ASSERT_TRUE(first.readUntil("state BUILD_GRAPH")) << first.output();
  const RunResult second = runMapFromImages({kBrightonImages, output, "--overwrite"});
  EXPECT_EQ(second.status, kRefused) << second.output;
  EXPECT_TRUE(contains(second.output, "the output folder " + output +
                                          " is in use by another run (process " +
                                          std::to_string(first.pid()) + ")"))
      << second.output;
  first.signal(SIGINT);
  EXPECT_EQ(first.wait(), kCancelled) << first.output();
  EXPECT_TRUE(folderContent(output).empty());
}

TEST_F(MapFromImagesFaults, stagedFilesOfEndedProcessesGoAtTheStartAndNothingElse) {
  const std::string output = path("out");
  fs::create_directories(output);
  const std::string ended = std::to_string(endedProcess());
  const std::string running = std::to_string(::getpid());
  const std::vector<std::string> abandoned = {
      "orthomosaic.partial-" + ended + "-0.tif",
      "orthomosaic.partial-" + ended + "-0.tif.ovr.lock",
      "orthomosaic.partial-" + ended + "-0.partial-" + ended + "-2.tif.ovr1",
      "elevation.partial-" + ended + "-1.tif.aux.xml",
  };
  const std::vector<std::string> kept = {
      "elevation.partial-" + running + "-1.tif",  // a run still under way
      "notes.partial-" + ended + "-0.txt",        // not a staged raster of this program
      "orthomosaic.partial-" + ended + "-x.tif",  // not a staged name
      "orthomosaic.partial-" + ended + "-0tif",
  };
  for (const auto* names : {&abandoned, &kept}) {
    for (const std::string& name : *names) std::ofstream(output + "/" + name) << "left";
  }
  const RunResult run = runMapFromImages({imagesThatAreNot(), output});
  EXPECT_EQ(run.status, kRefused) << run.output;
  std::vector<std::string> expected = kept;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folderContent(output), expected);
}

// The bytes that the two rasters of a run over the Brighton images take, from one run on the
// ordinary disk (0 when it writes no rasters). A small-disk scenario's fresh process finds them
// in its environment, so that it sizes its disk as its parent did without a run of its own.
std::uintmax_t brightonRasterBytes() {
  constexpr const char* kVariable = "QUARN_BRIGHTON_RASTER_BYTES";
  if (const char* known = std::getenv(kVariable)) return std::stoull(known);
  const velmora::sys::file::UniqueTemporaryDir folder;
  const std::string output = folder.path().toStdString() + "/out";
  const RunResult run = runMapFromImages({kBrightonImages, output});
  std::uintmax_t bytes = 0;
  if (run.status == 0) {
    for (const char* name : {"/orthomosaic.tif", "/elevation.tif"})
      bytes += fs::file_size(output + name);
  }
  ::setenv(kVariable, std::to_string(bytes).c_str(), 1);
  return bytes;
}

// A disk smaller than the rasters (three quarters of what the two take, and a little short of
// it): the run is refused before any work, naming the free space it needs, and the folder stays
// empty. Where the small disk is a file-size limit, the volume shows its own free space and the
// disk fills while the rasters are composed or their overviews are added: the run then fails.
// One test per size, as each runs in a fresh process of its own.
class MapFromImagesOnASmallDisk : public ::testing::TestWithParam<double> {};

TEST_P(MapFromImagesOnASmallDisk, failsTheRunAndLeavesNothing) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::uintmax_t whole = brightonRasterBytes();
  if (whole == 0) GTEST_SKIP() << "the run on the ordinary disk wrote no rasters";
  const auto bytes = static_cast<std::size_t>(GetParam() * static_cast<double>(whole));
  const ChildResult result =
      velmora::sys::testing::runOnSmallDisk(bytes, [whole](const std::string& disk) {
        const std::string output = disk + "/out";
        const RunResult run = runMapFromImages({kBrightonImages, output});
        std::error_code error;
        const bool limited = fs::space(disk, error).available > 4 * whole;
        if (limited && contains(run.output, kMeshRouteUnavailable)) return true;
        const bool ended =
            limited ? run.status == kFailed && contains(run.output, "the run failed; nothing written")
                    : run.status == kRefused &&
                          contains(run.output, "not enough free space in " + disk +
                                                   " for the maps of 18 images: the run needs ");
        const bool passed = ended && folderContent(output).empty();
        if (!passed) std::cerr << "status " << run.status << "\n" << run.output;
        return passed;
      });
  if (result == ChildResult::SKIPPED) GTEST_SKIP() << "cannot simulate a small disk";
  EXPECT_EQ(result, ChildResult::PASSED);
}

INSTANTIATE_TEST_SUITE_P(ShareOfTheRasters, MapFromImagesOnASmallDisk,
                         ::testing::Values(0.75, 0.99));

// A laptop's small free space that holds the maps (the rasters take under 90 MB, and the check
// asks for what they may take at the 50-megapixel cap, 100 MB, and a reserve of 64 MiB): the run
// is not refused and writes both rasters.
TEST(MapFromImagesOnAVolumeThatHoldsTheMaps, runsAndWritesBothRasters) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const ChildResult result =
      velmora::sys::testing::runOnSmallDisk(256u << 20, [](const std::string& disk) {
        velmora::sys::testing::skipChildUnlessOnSmallVolume(disk);
        const std::string output = disk + "/out";
        const RunResult run = runMapFromImages({kBrightonImages, output});
        if (contains(run.output, kMeshRouteUnavailable)) return true;
        const bool passed = run.status == 0 && fs::is_regular_file(output + "/orthomosaic.tif") &&
                            fs::is_regular_file(output + "/elevation.tif");
        if (!passed) std::cerr << "status " << run.status << "\n" << run.output;
        return passed;
      });
  if (result == ChildResult::SKIPPED) GTEST_SKIP() << "cannot mount a small disk";
  EXPECT_EQ(result, ChildResult::PASSED);
}

// A small volume mounted read-only is refused as such, before any work, and not for its space.
TEST(MapFromImagesOnAReadOnlyVolume, isRefusedAsReadOnly) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const ChildResult result =
      velmora::sys::testing::runOnSmallDisk(1u << 20, [](const std::string& disk) {
        velmora::sys::testing::skipChildUnlessOnSmallVolume(disk);
        if (::mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
          ::_exit(velmora::sys::testing::kChildSkipCode);
        }
        const RunResult run = runMapFromImages({kBrightonImages, disk + "/out"});
        const bool passed =
            run.status == kRefused &&
            contains(run.output, disk + " is on a read-only volume: the maps cannot be written") &&
            !contains(run.output, "free space") && !contains(run.output, "state scan");
        if (!passed) std::cerr << "status " << run.status << "\n" << run.output;
        return passed;
      });
  if (result == ChildResult::SKIPPED) GTEST_SKIP() << "cannot mount a small disk";
  EXPECT_EQ(result, ChildResult::PASSED);
}

// A disk that passes the free-space check and fills during the run (here a file-size limit of a
// share of the rasters): at a quarter the orthomosaic's composition fails, at nine tenths the
// overviews. The run fails, and one line says which file could not be written and why, without
// GDAL's message for every failed block.
class MapFromImagesOnADiskThatFills : public ::testing::TestWithParam<double> {};

TEST_P(MapFromImagesOnADiskThatFills, saysOnceWhichFileFailedAndWhy) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::uintmax_t whole = brightonRasterBytes();
  if (whole == 0) GTEST_SKIP() << "the run on the ordinary disk wrote no rasters";
  const ChildResult result = velmora::sys::testing::runOnSmallDisk(
      static_cast<std::size_t>(GetParam() * static_cast<double>(whole)),
      [](const std::string& disk) {
        const std::string output = disk + "/out";
        const RunResult run = runMapFromImages({kBrightonImages, output});
        if (contains(run.output, kMeshRouteUnavailable)) return true;
        std::vector<std::string> failureLines;
        std::istringstream lines(run.output);
        for (std::string line; std::getline(lines, line);) {
          if (contains(line, "File too large") || contains(line, "GDAL failure"))
            failureLines.push_back(line);
        }
        const bool passed = run.status == kFailed && failureLines.size() == 1 &&
                            contains(failureLines[0], output + "/orthomosaic.") &&
                            contains(failureLines[0], ": File too large") &&
                            contains(run.output, "the run failed; nothing written") &&
                            folderContent(output).empty();
        if (!passed) std::cerr << "status " << run.status << "\n" << run.output;
        return passed;
      },
      false);
  if (result == ChildResult::SKIPPED) GTEST_SKIP() << "cannot limit the file size";
  EXPECT_EQ(result, ChildResult::PASSED);
}

INSTANTIATE_TEST_SUITE_P(ShareOfTheRasters, MapFromImagesOnADiskThatFills,
                         ::testing::Values(0.25, 0.9));

TEST_F(MapFromImagesFaults, aStopWhileTheCameraGraphIsBuiltCancelsTheRun) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::string output = path("out");
  ProgramRun run({kBrightonImages, output});
  ASSERT_TRUE(run.readUntil("state BUILD_GRAPH")) << run.output();
  run.signal(SIGINT);
  EXPECT_EQ(run.wait(), kCancelled) << run.output();
  EXPECT_TRUE(contains(run.output(), "cancelled; nothing written")) << run.output();
  EXPECT_FALSE(contains(run.output(), "state BUNDLE_ADJUSTMENT")) << run.output();
  EXPECT_FALSE(fs::exists(output));
}

}  // namespace
}  // namespace quarn::apps
