// map_from_images refuses what it cannot run from before it writes anything, takes a user
// camera file for cameras the built-in database lacks, and leaves no raster behind from a run
// it does not finish. Each case runs the built program.

#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/utils/testing/RunProgram.h"
#include "ProgramRun.h"
#include "Velmora/sys/UniqueTemporaryDir.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::apps {
namespace {

namespace fs = std::filesystem;

// Status of a run refused before it writes: bad arguments, folders, camera files, or an image set
// with nothing to process.
constexpr int kBadInput = 2;
// Status of a run that did write both rasters but left images out of them, so the tests expecting
// it also check that both files are there.
constexpr int kWrittenWithoutSome = 3;
// 128 plus 2, the number of SIGINT: the status shells give to a command ended by Ctrl-C.
constexpr int kCancelled = 130;
// What a build without the composition on the ground mesh says when the run reaches it.
constexpr const char* kMeshRouteUnavailable = "on MeshGroundModel in this build";

// Passed to the program and also built into expected messages, so both use the same spelling of
// the path. Tests that use it start with QUARN_SKIP_WITHOUT_SHARED_DATA.
const std::string kBrightonImages =
    std::string(QUARN_SHARED_DATA_DIR) + "/brighton-beach-dji/images";

// Replaces a file's content with exactly these bytes. The stream is a temporary, so the file is
// flushed and closed when the statement ends, before a program started next can read it. The
// parent folder must exist already, as an ofstream creates none.
void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Returns the whole content byte for byte. A file that cannot be opened gives an empty string, so
// a comparison with non-empty text also fails when the file is gone.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// GoogleTest builds a new fixture object for each test, so names such as "out" or "earlier" do not
// collide between tests.
class MapFromImagesInput : public ::testing::Test {
 protected:
  // Only joins the names. The file or folder has to be created by the caller, and several tests
  // rely on a path that does not exist yet.
  std::string path(const std::string& name) const {
    return folder.path().toStdString() + "/" + name;
  }

  // An output folder holding stand-ins for both rasters, which no refused or unfinished run
  // may touch.
  std::string outputWithEarlierRasters() const {
    const std::string output = path("earlier");
    fs::create_directories(output);
    writeFile(output + "/orthomosaic.tif", "earlier orthomosaic");
    writeFile(output + "/elevation.tif", "earlier elevation");
    return output;
  }

  static void expectEarlierRastersOnly(const std::string& output) {
    // Compares the full list, in name order, so a staged file left beside the two rasters fails it
    // as much as a missing raster does.
    EXPECT_EQ(folderContent(output),
              (std::vector<std::string>{"elevation.tif", "orthomosaic.tif"}));
    // The names alone would not show a raster rewritten in place, hence the look at the content.
    EXPECT_EQ(readFile(output + "/orthomosaic.tif"), "earlier orthomosaic");
    EXPECT_EQ(readFile(output + "/elevation.tif"), "earlier elevation");
  }

  velmora::sys::file::UniqueTemporaryDir folder;
};

TEST_F(MapFromImagesInput, argumentsAndImageFoldersItCannotRunFromAreRefusedBeforeAnyOutput) {
  // The cases about arguments name this folder because it exists: their refusal cannot come from a
  // missing image folder.
  fs::create_directories(path("empty"));
  // One file lies directly in the folder and one a level down, so neither level offers an image.
  fs::create_directories(path("no-images/sub"));
  writeFile(path("no-images/notes.txt"), "not an image");
  writeFile(path("no-images/sub/model.laz"), "not an image either");
  // Not created here. All cases share this path, and its absence after each run shows that the
  // refusal came before the output folder was made.
  const std::string output = path("out");
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  // The first three cases give none, one and three positional arguments where two are needed. In
  // the fifth, --camera-file comes last and so has no value. The remaining cases have well-formed
  // arguments and fail on the image folder itself.
  const Case cases[] = {
      {{}, "usage: map_from_images IMAGE_FOLDER OUTPUT_FOLDER"},
      {{path("empty")}, "usage: map_from_images IMAGE_FOLDER OUTPUT_FOLDER"},
      {{path("empty"), output, "extra"}, "usage: map_from_images IMAGE_FOLDER OUTPUT_FOLDER"},
      {{path("empty"), output, "--fast"}, "unknown option --fast"},
      {{path("empty"), output, "--camera-file"}, "--camera-file needs a file"},
      {{path("missing"), output}, "image folder " + path("missing") + " does not exist"},
      {{path("no-images/notes.txt"), output}, path("no-images/notes.txt") + " is not a folder"},
      {{path("empty"), output}, "no images in " + path("empty")},
      {{path("no-images"), output}, "no images in " + path("no-images")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const RunResult run = runMapFromImages(c.arguments);
    EXPECT_EQ(run.status, kBadInput) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    // Checked inside the loop so that the trace names the case that created the folder.
    EXPECT_FALSE(fs::exists(output));
  }
}

// An output folder inside the image folder: the rasters a run left there, finished or staged,
// are named as such and never scanned as images.
TEST_F(MapFromImagesInput, rastersOfAnEarlierRunInsideTheImageFolderAreNamedAndNotScanned) {
  const std::string images = path("survey");
  const std::string output = images + "/map";
  fs::create_directories(output);
  // The third name has the form of a staged raster: process 1, then a number. Process 1 runs as
  // long as the system does, so the file does not count as left by an ended process, which a run
  // would delete at its start.
  for (const char* name : {"orthomosaic.tif", "elevation.tif", "elevation.partial-1-0.tif"}) {
    // The text is no TIFF, so a scan that took these files for images could not read them.
    writeFile(output + "/" + name, "an earlier raster");
  }
  const RunResult run = runMapFromImages({images, output});
  EXPECT_EQ(run.status, kBadInput) << run.output;
  // The outputs are listed by full path in name order: "elevation.partial-1-0.tif" comes before
  // "elevation.tif" because 'p' sorts before 't'.
  EXPECT_NE(run.output.find("no images in " + images +
                            " (3 outputs of an earlier run left out, not images: " + output +
                            "/elevation.partial-1-0.tif " + output + "/elevation.tif " + output +
                            "/orthomosaic.tif)"),
            std::string::npos)
      << run.output;
  // These two checks look for the complaints of a scan that had opened the rasters as images.
  EXPECT_EQ(run.output.find("unsupported camera"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("unreadable"), std::string::npos) << run.output;
}

// The images are good in these cases, so each refusal is due to the camera file or the output
// folder.
TEST_F(MapFromImagesInput, badCameraFilesAndOccupiedOutputFoldersAreRefusedAndKeepWhatIsThere) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  // The tags are opened and not closed, so the text starts like a camera database but is not
  // well-formed XML. The empty file below covers a document without any root.
  writeFile(path("not-xml.xml"), "<cameraModelDB><cameras>");
  writeFile(path("empty.xml"), "");
  writeFile(path("a-file"), "in the way");
  const std::string output = outputWithEarlierRasters();
  // Folders with a single raster show that either one alone is enough for a refusal, not just the
  // pair.
  const std::string onlyOrthomosaic = path("only-orthomosaic");
  fs::create_directories(onlyOrthomosaic);
  writeFile(onlyOrthomosaic + "/orthomosaic.tif", "earlier orthomosaic");
  const std::string onlyElevation = path("only-elevation");
  fs::create_directories(onlyElevation);
  writeFile(onlyElevation + "/elevation.tif", "earlier elevation");
  // Shared by the three camera file cases and not created here, so its absence after the loop
  // covers all three.
  const std::string fresh = path("fresh");
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  const Case cases[] = {
      {{kBrightonImages, fresh, "--camera-file", path("missing.xml")},
       "camera file " + path("missing.xml") + " does not exist"},
      {{kBrightonImages, fresh, "--camera-file", path("not-xml.xml")},
       "is not a camera database document"},
      {{kBrightonImages, fresh, "--camera-file", path("empty.xml")},
       "is not a camera database document"},
      {{kBrightonImages, path("a-file")}, path("a-file") + " is not a folder"},
      {{kBrightonImages, output}, output + "/orthomosaic.tif exists; --overwrite replaces it"},
      {{kBrightonImages, onlyOrthomosaic}, "orthomosaic.tif exists"},
      {{kBrightonImages, onlyElevation}, "elevation.tif exists"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const RunResult run = runMapFromImages(c.arguments);
    EXPECT_EQ(run.status, kBadInput) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  }
  EXPECT_FALSE(fs::exists(fresh));
  EXPECT_EQ(readFile(path("a-file")), "in the way");
  expectEarlierRastersOnly(output);
  EXPECT_EQ(folderContent(onlyOrthomosaic), std::vector<std::string>{"orthomosaic.tif"});
  EXPECT_EQ(folderContent(onlyElevation), std::vector<std::string>{"elevation.tif"});
}

// Brighton's images under a camera model that no built-in entry names, and an entry for it
// with the built-in values of the camera that really took them.
constexpr const char kRenamedModel[] = "QF300T";
// The name is model, focal length and image size, and must equal the name the program reports for
// the renamed images. The principal point is the image centre: 4000 / 2 * 1.562 micrometres =
// 3.124 mm and 2250 / 2 * 1.562 = 1.75725 mm. Changing the size or the pixel size means changing
// it too.
constexpr const char kRenamedCameraFile[] = R"(<cameraModelDB><cameras>
<camera name="QF300T_3.6_4000x2250">
<imageWidth>4000</imageWidth><imageHeight>2250</imageHeight><pixelSize>1.562</pixelSize>
<principalPointXmm>3.124</principalPointXmm><principalPointYmm>1.75725</principalPointYmm>
<lensType>perspective</lensType><focalLengthmm>3.61</focalLengthmm><distortion>5</distortion>
<radialK1>0</radialK1><radialK2>0</radialK2><radialK3>0</radialK3>
<tangentialT1>0</tangentialT1><tangentialT2>0</tangentialT2>
<bandConfig>
<band name="Red" centralWaveLength="660" width="0" weight="0.2126"/>
<band name="Green" centralWaveLength="550" width="0" weight="0.7152"/>
<band name="Blue" centralWaveLength="470" width="0" weight="0.0722"/>
</bandConfig>
</camera>
</cameras></cameraModelDB>)";

// Two runs over the same renamed images: the first, without the camera file, must be refused, and
// the second differs only by that file.
TEST_F(MapFromImagesInput, anUnknownCameraPrintsTheDatasetReportAndACameraFileForItIsProcessed) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::string images = path("renamed");
  fs::create_directories(images);
  // One exiv2 command for all images, whose paths are appended below. The model is set in both
  // Exif and XMP, so that no tag still names the real camera.
  std::vector<std::string> rename{"exiv2",
                                  "-M",
                                  std::string("set Exif.Image.Model ") + kRenamedModel,
                                  "-M",
                                  std::string("set Xmp.tiff.Model ") + kRenamedModel,
                                  "mo"};
  // Real copies, not links: exiv2 rewrites the files in place, and the shared images must stay as
  // they are.
  for (const auto& entry : fs::directory_iterator(kBrightonImages)) {
    const fs::path copy = fs::path(images) / entry.path().filename();
    fs::copy_file(entry.path(), copy);
    // The copy takes over the permissions of its source, which may be read-only, and exiv2 has to
    // write to it.
    fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write);
    rename.push_back(copy.string());
  }
  // Without the rename the images would keep a camera the database knows, and nothing below would
  // test what it claims to.
  ASSERT_TRUE(quarn::testing::runProgram(rename).succeeded());
  const std::string output = path("out");

  const RunResult refused = runMapFromImages({images, output});
  EXPECT_EQ(refused.status, kBadInput) << refused.output;
  EXPECT_NE(refused.output.find("NOT Supported camera [QF300T_3.6_4000x2250] used in 18 captures"),
            std::string::npos)
      << refused.output;
  EXPECT_NE(refused.output.find("none of the 18 images in " + images + " can be processed"),
            std::string::npos)
      << refused.output;
  EXPECT_NE(refused.output.find("18 of the unsupported camera QF300T_3.6_4000x2250"),
            std::string::npos)
      << refused.output;
  // The refusal says what to do about it.
  EXPECT_NE(refused.output.find("given with --camera-file FILE"), std::string::npos)
      << refused.output;
  EXPECT_FALSE(fs::exists(output));

  writeFile(path("cameras.xml"), kRenamedCameraFile);
  const RunResult processed =
      runMapFromImages({images, output, "--camera-file", path("cameras.xml")});
  EXPECT_EQ(processed.output.find("NOT Supported camera"), std::string::npos) << processed.output;
  // The text runs over the line end, so it also fixes that no image is reported left out between
  // the count and the radiometry line.
  EXPECT_NE(processed.output.find("Images: 18 given, 18 used\nradiometric correction: off\n"),
            std::string::npos)
      << processed.output;
  EXPECT_NE(processed.output.find("state STITCH"), std::string::npos) << processed.output;
  // Such a build gets as far as STITCH, so the camera checks above hold for it as well. Only the
  // rasters cannot be expected, and the output folder must then be empty.
  if (processed.output.find(kMeshRouteUnavailable) != std::string::npos) {
    EXPECT_TRUE(folderContent(output).empty());
    GTEST_SKIP() << "this build cannot compose on the ground mesh, which the run needs";
  }
  EXPECT_EQ(processed.status, 0) << processed.output;
  EXPECT_EQ(folderContent(output), (std::vector<std::string>{"elevation.tif", "orthomosaic.tif"}));
}

// Brighton with five images of another place that the GPS puts between its strips: the scan
// counts them used; matching joins them to none of brighton's, so the run leaves them out,
// tells the use with them under their own reason before the adjustments, and ends with a
// status of its own.
TEST_F(MapFromImagesInput, imagesThatMatchingJoinsToNoneOfTheSurveyAreToldLeftOutBeforeTheWork) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::string images = path("mixed");
  const std::string scratch = path("scratch");
  fs::create_directories(images);
  fs::create_directories(scratch);
  std::vector<std::string> brighton;
  for (const auto& entry : fs::directory_iterator(kBrightonImages)) {
    brighton.push_back(entry.path().string());
    // Links are enough here, as the survey's own images are only read.
    fs::create_symlink(entry.path(), fs::path(images) / entry.path().filename());
  }
  // The order of a directory_iterator is unspecified. Sorting makes the positions in metadataOf
  // mean the same images on each machine.
  std::sort(brighton.begin(), brighton.end());
  // between DJI_0019 and 0028, 0020 and 0027, 0021 and 0026, 0026 and 0033, 0027 and 0032:
  // seconds of 46 deg 50 min N and 91 deg 59 min W, in ten-thousandths
  const char* const latitudes[] = {"333814", "336893", "339997", "334203", "331149"};
  // Each string is the numerator of a fraction over 10000: the first gives 395464/10000, or
  // 39.5464 seconds. Entry k of latitudes, longitudes and metadataOf belongs to image k, so the
  // three arrays must stay aligned.
  const char* const longitudes[] = {"395464", "390879", "386358", "377827", "382417"};
  // Positions in the sorted list, counted from 0. The greatest is 14, so at() throws if the survey
  // has fewer than 15 files.
  const std::size_t metadataOf[] = {2, 3, 8, 9, 14};
  for (std::size_t k = 0; k < 5; ++k) {
    const std::string name = "aerial" + std::to_string(k) + ".JPG";
    const std::string image = images + "/" + name;
    // Each window of 640 by 360 pixels is enlarged 6.25 times to the survey's 4000 by 2250.
    // Windows move by 70 and 40 pixels per image, so neighbours share 570 by 320 and the five
    // overlap one another. Turning PAM off keeps GDAL from writing an .aux.xml file into the image
    // folder.
    ASSERT_TRUE(quarn::testing::runProgram(
                    {"gdal_translate",
                     "--config",
                     "GDAL_PAM_ENABLED",
                     "NO",
                     "-q",
                     "-of",
                     "JPEG",
                     "-co",
                     "QUALITY=92",
                     "-b",
                     "1",
                     "-b",
                     "2",
                     "-b",
                     "3",
                     "-srcwin",
                     std::to_string(100 + 70 * k),
                     std::to_string(200 + 40 * k),
                     "640",
                     "360",
                     "-outsize",
                     "4000",
                     "2250",
                     std::string(QUARN_SHARED_DATA_DIR) + "/rasterio-testdata/tests/data/cogeo.tif",
                     image})
                    .succeeded());
    // The copy takes the new image's name because exiv2 finds the metadata file by that name: -ea
    // writes aerial0.exv into scratch and -ia looks there for the same stem. Scratch lies outside
    // the image folder, so these helpers are not scanned.
    const std::string source = scratch + "/" + name;
    fs::copy_file(brighton.at(metadataOf[k]), source);
    fs::permissions(source, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(
        quarn::testing::runProgram({"exiv2", "-q", "-ea", "-l", scratch, source}).succeeded());
    ASSERT_TRUE(
        quarn::testing::runProgram({"exiv2", "-q", "-ia", "-l", scratch, image}).succeeded());
    // Has to follow the insertion, which would bring back the source's time and position. The
    // seconds are a 0 followed by k, giving 16:41:00 to 16:41:04, which works for a single digit
    // only.
    ASSERT_TRUE(
        quarn::testing::runProgram(
            {"exiv2", "-q", "-M",
             "set Exif.Photo.DateTimeOriginal 2016:06:23 16:41:0" + std::to_string(k), "-M",
             std::string("set Exif.GPSInfo.GPSLatitude 46/1 50/1 ") + latitudes[k] + "/10000", "-M",
             std::string("set Exif.GPSInfo.GPSLongitude 91/1 59/1 ") + longitudes[k] + "/10000",
             image})
            .succeeded());
  }
  const std::string output = path("out");
  const RunResult run = runMapFromImages({images, output});
  EXPECT_EQ(run.output.find("23 used"), std::string::npos) << run.output;
  const std::size_t use =
      run.output.find("Images: 23 given, 18 used, 5 left out:\n  5 not connected by any "
                      "feature match to the largest group of images: " +
                      images + "/aerial");
  // Stops here when the report is missing: npos is the greatest size_t and would make the order
  // checks below meaningless.
  ASSERT_NE(use, std::string::npos) << run.output;
  // The report has to come after the wait for the images and ahead of the bundle adjustment, while
  // a user can still stop the run before the long work.
  EXPECT_LT(run.output.find("state WAIT_FOR_IMAGES"), use) << run.output;
  EXPECT_LT(use, run.output.find("state BUNDLE_ADJUSTMENT")) << run.output;
  // The skip comes after the checks of the report, which is printed before the composition and so
  // is expected of each build.
  if (run.output.find(kMeshRouteUnavailable) != std::string::npos) {
    GTEST_SKIP() << "this build cannot compose on the ground mesh, which the run needs";
  }
  EXPECT_EQ(run.status, kWrittenWithoutSome) << run.output;
  EXPECT_NE(run.output.find("map_from_images: the maps leave out 5 images that no feature match "
                            "joins to the largest group"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(folderContent(output), (std::vector<std::string>{"elevation.tif", "orthomosaic.tif"}));
}

TEST_F(MapFromImagesInput, camerasFailingTheChecksAfterTheMeshAdjustmentAreNamedAtTheEnd) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  // Brighton's corner over the water has the fewest inliers, 50: this minimum leaves it out.
  const std::string config = path("strict.ini");
  // 60 lies above the corner image's 50 inliers, so that camera fails the check while the run
  // still has enough others to write its maps.
  writeFile(config, "[mesh_bundle]\nmin_measurements_per_camera = 60\n");
  const std::string output = path("out");
  const RunResult run = runMapFromImages({kBrightonImages, output, "--config", config});
  if (run.output.find(kMeshRouteUnavailable) != std::string::npos) {
    GTEST_SKIP() << "this build cannot compose on the ground mesh, which the run needs";
  }
  EXPECT_EQ(run.status, kWrittenWithoutSome) << run.output;
  const std::size_t named = run.output.find("map_from_images: the maps leave out ");
  ASSERT_NE(named, std::string::npos) << run.output;
  // Cuts out the one line, so that the reason and the image must stand together in it. If no line
  // end follows, the length is larger than what is left and substr stops at the end of the output.
  const std::string line = run.output.substr(named, run.output.find('\n', named) - named);
  EXPECT_NE(line.find(" failed the checks after the mesh adjustment: " + kBrightonImages +
                      "/DJI_0018.JPG"),
            std::string::npos)
      << line;
  EXPECT_EQ(folderContent(output), (std::vector<std::string>{"elevation.tif", "orthomosaic.tif"}));
}

TEST_F(MapFromImagesInput, reflectanceIsComputedWhereTheCapturesAllowItUnlessTurnedOff) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  // A panel capture and one flight capture of a calibrated rig: too few to map, but the
  // decision is told before any other work.
  const std::string rig = std::string(QUARN_SHARED_DATA_DIR) + "/micasense-rededge-3";
  // Each round has its own output folder, "on" or "off", so the second does not depend on what the
  // first left.
  for (const bool turnedOff : {false, true}) {
    SCOPED_TRACE(turnedOff);
    std::vector<std::string> arguments{rig, path(turnedOff ? "off" : "on")};
    if (turnedOff) arguments.push_back("--no-radiometry");
    const RunResult result = runMapFromImages(arguments);
    // Both texts end with the line end, so nothing may follow them on the line. The exit status is
    // not checked, as this test is about the decision alone.
    const std::string expected = turnedOff ? "radiometric correction: off\n"
                                           : "radiometric correction: on, the orthomosaic "
                                             "holds reflectance\n";
    EXPECT_NE(result.output.find(expected), std::string::npos) << result.output;
    EXPECT_TRUE(folderContent(path(turnedOff ? "off" : "on")).empty()) << result.output;
  }
}

TEST_F(MapFromImagesInput, aRunStoppedDuringTheCompositionLeavesTheEarlierRastersAndNothingElse) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::string output = outputWithEarlierRasters();
  // Without --overwrite the run would be refused for the rasters already there and would not reach
  // the composition.
  ProgramRun run({kBrightonImages, output, "--overwrite"});
  // Waits for the state to be printed, so that the signal arrives once the composition has been
  // announced and not during earlier work.
  ASSERT_TRUE(run.readUntil("state STITCH")) << run.output();
  run.signal(SIGINT);
  // Kept for later, because a build without the mesh composition can end by itself before the
  // signal matters, with another status.
  const int status = run.wait();
  if (run.output().find(kMeshRouteUnavailable) != std::string::npos) {
    // Holds for that build too: a run that ends without composing must leave the earlier rasters
    // as they were.
    expectEarlierRastersOnly(output);
    GTEST_SKIP() << "this build cannot compose on the ground mesh, so the run ends by itself";
  }
  EXPECT_EQ(status, kCancelled) << run.output();
  EXPECT_NE(run.output().find("cancelled; nothing written"), std::string::npos) << run.output();
  expectEarlierRastersOnly(output);
}

}  // namespace
}  // namespace quarn::apps
