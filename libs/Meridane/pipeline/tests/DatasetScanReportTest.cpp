/*
 * Checks the report a GraphBuilderImpl gives on its captures, covering files, bands, cameras, GPS
 * and radiometry, both as a struct and as text. Tests on sample images build through scanned(),
 * read the report and, where processing matters, call preparePendingCaptures() and look at the
 * queue that is left. Where one test does both, the report is read first, since preparing can drop
 * captures that the report still lists. The tests on hand-made data skip scanning: they fill
 * CaptureItemQueues, register a rig on the builder and pass the queues to getDatasetReport().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"
#include "Meridane/pipeline/scan/DatasetReport.h"
#include "Meridane/pipeline/tests/ScanTestSupport.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::pipeline {
namespace {

using log::LogLevel;
using quarn::testing::LogCapture;
using CaptureItem = GraphBuilderImpl::CaptureItem;
namespace t = testing;

// Returns a builder to which the paths have already been added. The detector has to be replaced
// before addImagePaths(); the empty function leaves the candidate groups as they are and calls
// neither callback. userXml goes to the builder unchanged, which is how the thermal test supplies
// its camera definitions.
std::unique_ptr<GraphBuilderImpl> scanned(const std::vector<std::string>& paths,
                                          const std::string& userXml = {}) {
  auto builder = t::makeBuilder(userXml);
  // the reports here do not depend on targets
  builder->setTargetDetector([](GraphBuilderImpl::CandidateGroups&,
                                const std::function<void(float)>&,
                                const std::function<bool()>&) {});
  builder->addImagePaths(paths, {});
  return builder;
}

// The 12 files split into two captures of five bands, 10 files, and two captures with one of the
// remaining files each. The strays count as valid captures here and get band configurations of
// their own; they are only dropped on preparation.
TEST(DatasetScanReport, micaSenseFilesGiveTwoMainCapturesAndTwoOthers) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const auto builder = scanned(t::micaSenseFiles());
  const DatasetReport report = builder->getDatasetReport();
  EXPECT_EQ(report.processedFiles, 12u);
  ASSERT_EQ(report.captures.size(), 4u);
  EXPECT_TRUE(report.multiFileCaptures);
  EXPECT_TRUE(report.rigRelativesCorrection);
  EXPECT_TRUE(report.gpuAllowed);
  EXPECT_TRUE(report.capturesWithoutGps.empty());
  // Fatal on a mismatch because the lines below index entries 0 to 2. The five-band configuration
  // held by captures 0 and 1 comes first, ahead of the two that hold one capture each.
  ASSERT_EQ(report.bandConfigurations.size(), 3u);
  EXPECT_EQ(report.bandConfigurations[0].first.size(), 5u);
  EXPECT_EQ(report.bandConfigurations[0].second, (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(report.bandConfigurations[1].second.size(), 1u);
  EXPECT_EQ(report.bandConfigurations[2].second.size(), 1u);
  EXPECT_FALSE(report.panSharpeningPossible);
  EXPECT_FALSE(report.independentRigAlignmentNeeded);
  ASSERT_EQ(report.cameras.size(), 2u);  // RedEdge and RedEdge-M
  for (const auto& camera : report.cameras) EXPECT_TRUE(camera.supported);
  EXPECT_EQ(report.cameras[0].description.name, "RedEdge-M_5.5_1280x960");
  // Capture 2 is absent from this list, so one stray belongs to the other camera model and the
  // second stray, capture 3, shares its camera with the two full captures.
  EXPECT_EQ(report.cameras[1].captureIndices, (std::vector<std::uint64_t>{0, 1, 3}));
  EXPECT_TRUE(report.radiometry.correctionPossible);

  const std::string text = datasetReportToStr(report, false);
  // Both lines are searched for as one string, so their order and adjacency are checked along with
  // the numbers.
  EXPECT_NE(text.find(" Number of processed files: 12\n Number of valid capture events: 4\n"),
            std::string::npos);
  EXPECT_NE(
      text.find("   Main band configuration [Blue, Green, Red, Red edge, NIR] with 2 captures"),
      std::string::npos)
      << text;
  // Three rigs for four captures, the same number as the band configurations: the two five-band
  // captures do not add a rig each.
  EXPECT_EQ(builder->getResults().rigManager->numRigs(), 3u);
}

// A run corrects to reflectance where the report says the images allow it: the rig with its
// sky sensor, not the RGB camera.
TEST(DatasetScanReport, radiometricCorrectionAppliesToTheMultispectralRigAlone) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  EXPECT_TRUE(radiometricCorrectionApplies(scanned(t::panelSetFiles())->getDatasetReport()));
  EXPECT_FALSE(radiometricCorrectionApplies(scanned(t::brightonFiles())->getDatasetReport()));
}

TEST(DatasetScanReport, theStrayBandsAreDroppedForTheirBandsWhenProcessed) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const auto builder = scanned(t::micaSenseFiles());
  // Created after the scan, so the count below covers what preparation logs and not warnings from
  // reading the files.
  const LogCapture log(LogLevel::WARNING);
  builder->preparePendingCaptures();
  EXPECT_EQ(log.count(LogLevel::WARNING, "Discarding 2 capture events due to inconsistent bands"),
            1u);
  // Four captures less the two discarded. The size is fixed before the loop, which would otherwise
  // pass on an empty queue.
  ASSERT_EQ(builder->getParsedPathsQueue().size(), 2u);
  for (const CaptureItem& item : builder->getParsedPathsQueue()) {
    EXPECT_EQ(item.imagePaths.size(), 5u);
  }
}

TEST(DatasetScanReport, unknownCamerasAreListedAsUnsupported) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const auto builder = scanned(t::thermalFiles());
  const DatasetReport report = builder->getDatasetReport();
  std::size_t unsupported = 0;
  for (const auto& camera : report.cameras) {
    if (!camera.supported) {
      ++unsupported;
      EXPECT_EQ(camera.parameterSource, "NOT_AVAILABLE");
    }
  }
  // With no unsupported camera the comparison of counts below would hold as 0 == 0 and prove
  // nothing.
  ASSERT_GT(unsupported, 0u);
  const std::string text = datasetReportToStr(report, false);
  std::size_t listed = 0;
  // Counts the occurrences in the text; searching on from at + 1 steps past the last hit, without
  // which the loop would find the same one forever.
  for (auto at = text.find("NOT Supported camera ["); at != std::string::npos;
       at = text.find("NOT Supported camera [", at + 1)) {
    ++listed;
  }
  EXPECT_EQ(listed, unsupported);
  EXPECT_NE(text.find("NOT Supported camera [H30T_24.0_1280x1024] used in 1 captures:\n    " +
                      t::sample("dji-thermal-rjpeg/images/H30T/DJI_0001_R.JPG")),
            std::string::npos)
      << text;

  // with a camera file the two are known
  const DatasetReport known = scanned(t::thermalFiles(), t::kThermalCameras)->getDatasetReport();
  std::size_t stillUnsupported = 0;
  for (const auto& camera : known.cameras) stillUnsupported += !camera.supported;
  // The subtraction is unsigned: had fewer than two cameras been unsupported at first, it would
  // wrap to a huge number and the check would fail.
  EXPECT_EQ(stillUnsupported, unsupported - 2);
}

TEST(DatasetScanReport, brightonGivesEighteenCapturesInUtm15CentredOnTheirMean) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const auto builder = scanned(t::brightonFiles());
  const DatasetReport report = builder->getDatasetReport();
  EXPECT_EQ(report.captures.size(), 18u);
  EXPECT_FALSE(report.multiFileCaptures);
  ASSERT_EQ(report.cameras.size(), 1u);
  EXPECT_EQ(report.cameras[0].description.name, "FC300S_3.6_4000x2250");
  EXPECT_FALSE(report.radiometry.correctionPossible);

  builder->preparePendingCaptures();
  // Held by reference, so the last line of the test reads the graph centre as it stands after the
  // second preparation, while centre is a copy taken before it.
  const GraphBuilderReturn& results = builder->getResults();
  ASSERT_TRUE(results.projectedCoordinates);
  EXPECT_NE(results.projectedCoordinates->getName().find("UTM zone 15N"), std::string::npos)
      << results.projectedCoordinates->getName();
  const auto& captures = builder->getParsedPathsQueue();
  // Also makes 18.0 the right divisor for the mean below.
  ASSERT_EQ(captures.size(), 18u);
  Eigen::Vector3d sum = Eigen::Vector3d::Zero();
  for (const CaptureItem& item : captures) {
    EXPECT_TRUE(item.imagePaths.size() == 1);
    sum += item.localPosition;
  }
  // The centre is the plain mean of the captures' local positions, with a tolerance that leaves
  // room for rounding in the sum.
  EXPECT_LT((results.graphCentre - sum / 18.0).norm(), 1e-6);
  EXPECT_NEAR(results.graphCentre.z(), 198.5, 1.0);
  // a second preparation with the graph centre set keeps it
  const Eigen::Vector3d centre = results.graphCentre;
  builder->addImagePaths({t::sample("dji-mini3pro-chessboard/DJI_0218.JPG")}, {});
  builder->preparePendingCaptures();
  EXPECT_EQ(results.graphCentre, centre);
}

// A missing position does not hide the capture from the report: it is counted, its camera is still
// supported, and its index 0 is listed under capturesWithoutGps. It is left out of the band
// configurations, and preparation then drops it, which empties the queue.
TEST(DatasetScanReport, anImageWithVoidGpsIsReportedAndDroppedForIt) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const auto builder = scanned({t::sample("dji-mini3pro-chessboard/DJI_0218.JPG")});
  const DatasetReport report = builder->getDatasetReport();
  ASSERT_EQ(report.captures.size(), 1u);
  EXPECT_EQ(report.capturesWithoutGps, std::vector<std::uint64_t>{0});
  EXPECT_TRUE(report.bandConfigurations.empty());
  EXPECT_TRUE(report.cameras.at(0).supported);
  const LogCapture log(LogLevel::WARNING);
  builder->preparePendingCaptures();
  EXPECT_EQ(log.count(LogLevel::WARNING, "DJI_0218.JPG] due to missing GPS info"), 1u);
  EXPECT_TRUE(builder->getParsedPathsQueue().empty());
}

// Registers rig 0 of `n` single-band cameras, with a correction type each, as
// an intake would have.
void registerRig(GraphBuilderImpl& builder, std::size_t n) {
  // The builder must not hold a rig yet, since the correction types are stored under rig 0 before
  // addRig() is called and the assertion expects that index back.
  std::vector<rig::RigCamera> cameras(n);
  for (std::size_t k = 0; k < n; ++k) {
    cameras[k].lensParameters.focal = 1000.0;
    cameras[k].dimensions = {960, 1280};
    // All bands are of type NIR, so the second argument tells them apart: 500, 600, 700 for three
    // cameras.
    cameras[k].bands = {t::band(image::BandType::NIR, 500 + 100 * static_cast<int>(k))};
    builder.getResults().radiometryInfo.correctionTypes[{0, k}] =
        velmora::radiometry::optical::CorrectionType::None;
  }
  // A failed ASSERT leaves only this helper, and the calling test goes on; it also requires the
  // function to return void.
  ASSERT_EQ(builder.getResults().rigManager->addRig(
                cameras, std::vector<Eigen::Matrix3d>(n, Eigen::Matrix3d::Identity()), false),
            0u);
}

// Each variant is a copy of good with little changed, so a difference in the report can be traced
// to that change. Indices follow the valid queue and then the invalid one: good 0, noGps 1,
// atOrigin 2, offOrigin 3, unknown 4.
TEST(DatasetScanReport, reportsOfQueuesKeepSupportedCapturesFirst) {
  auto builder = t::makeBuilder();
  registerRig(*builder, 2);
  GraphBuilderImpl::CaptureItemQueues queues;
  CaptureItem good;
  good.imagePaths = {"a.tif", "b.tif"};
  good.gps = {46.0, 6.0, 400.0};
  good.bands = {t::band(image::BandType::NIR), t::band(image::BandType::RED)};
  good.cameraSources = {{cameradb::CameraParameterSource::XML_VELMORA_DATABASE, {}},
                        {cameradb::CameraParameterSource::XML_VELMORA_DATABASE, {}}};
  good.cameraSources[0].cameraDescription.name = "Cam";
  good.cameraSources[1].cameraDescription.name = "Cam";
  good.hasRigRelativeRotation = true;
  CaptureItem noGps = good;
  noGps.imagePaths = {"c.tif"};
  // One coordinate that is not a number is enough to count as missing GPS, even though the
  // longitude stays at 6.0.
  noGps.gps.latitude = std::nan("");
  CaptureItem atOrigin = good;
  atOrigin.gps = {0.0, 0.0, 0.0};
  CaptureItem offOrigin = good;
  // Contrast to atOrigin: a latitude of zero alone does not make the position missing, because the
  // longitude is 1.0.
  offOrigin.gps = {0.0, 1.0, 0.0};
  CaptureItem unknown = good;
  unknown.cameraSources[1].parameterSource = cameradb::CameraParameterSource::NOT_AVAILABLE;
  queues.validCaptures = {good, noGps, atOrigin, offOrigin};
  queues.invalidCaptures = {unknown};
  const DatasetReport report = builder->getDatasetReport(queues);
  // Two files for each of four captures and one for noGps: 2 + 1 + 2 + 2 + 2 = 9, the invalid
  // capture included.
  EXPECT_EQ(report.processedFiles, 9u);
  EXPECT_EQ(report.capturesWithoutGps, (std::vector<std::uint64_t>{1, 2}));
  ASSERT_EQ(report.captures.size(), 5u);
  EXPECT_FALSE(report.captures[4].supported);
  EXPECT_FALSE(report.captures[4].cameras[1].supported);
  EXPECT_TRUE(report.cameraRig);
  // one camera name under two sources: two entries sharing the description
  ASSERT_EQ(report.cameras.size(), 2u);
  EXPECT_EQ(report.cameras[0].parameterSource, "NOT_AVAILABLE");
  EXPECT_EQ(report.cameras[0].captureIndices, std::vector<std::uint64_t>{4});
  // Capture 4 appears under both entries, since only its second camera lost its source and its
  // first still comes from the database.
  EXPECT_EQ(report.cameras[1].captureIndices, (std::vector<std::uint64_t>{0, 1, 2, 3, 4}));
  ASSERT_EQ(report.bandConfigurations.size(), 1u);
  // Captures 1 and 2 are left out for want of GPS, whereas the unsupported capture 4 still counts
  // towards its configuration.
  EXPECT_EQ(report.bandConfigurations[0].second, (std::vector<std::size_t>{0, 3, 4}));
}

// Both definitions carry the same exifString, so the model alone cannot pick one. The reference
// camera counts too: Four has 1 + 3 cameras and Three has 1 + 2, and only Three asks for
// optIndepend.
TEST(DatasetScanReport, aRigDefinitionForIndependentAlignmentIsFoundByModelAndCameraCount) {
  const std::string userXml = R"(<cameraModelDB><rigs>
<rig name="Four" exifString="TestRig"><processing mode="optRotRel"/>
<referenceCamera index="0"><band name="NIR" centralWaveLength="840" width="0" weight="1"/></referenceCamera>
<camera><band name="Red" centralWaveLength="650" width="0" weight="1"/></camera>
<camera><band name="Green" centralWaveLength="550" width="0" weight="1"/></camera>
<camera><band name="Blue" centralWaveLength="450" width="0" weight="1"/></camera></rig>
<rig name="Three" exifString="TestRig"><processing mode="optIndepend"/>
<referenceCamera index="0"><band name="NIR" centralWaveLength="840" width="0" weight="1"/></referenceCamera>
<camera><band name="Red" centralWaveLength="650" width="0" weight="1"/></camera>
<camera><band name="Green" centralWaveLength="550" width="0" weight="1"/></camera></rig>
</rigs></cameraModelDB>)";
  struct Case {
    std::size_t cameras;
    bool independent;
  };
  // Three cameras match the definition Three. Two or one match the model but neither camera count,
  // so no independent alignment is reported.
  const Case cases[] = {{3, true}, {2, false}, {1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cameras);
    // A new builder for each case, because registerRig() expects its rig to become number 0.
    auto builder = t::makeBuilder(userXml);
    image::Metadata metadata;
    metadata.model = "TestRig";
    builder->storeRigInfos(metadata);
    CaptureItem item;
    item.gps = {46.0, 6.0, 400.0};
    for (std::size_t k = 0; k < c.cameras; ++k) {
      item.imagePaths.push_back("f" + std::to_string(k));
      // Same formula as in registerRig(), so the capture's bands agree with those of the rig
      // registered below.
      item.bands.push_back(t::band(image::BandType::NIR, 500 + 100 * static_cast<int>(k)));
      item.cameraSources.push_back({cameradb::CameraParameterSource::XML_USER_DATABASE, {}});
      item.cameraSources.back().cameraDescription.model = "TestRig";
    }
    GraphBuilderImpl::CaptureItemQueues queues;
    queues.validCaptures = {item};
    registerRig(*builder, c.cameras);
    EXPECT_EQ(builder->getDatasetReport(queues).independentRigAlignmentNeeded, c.independent);
  }
}

// With nothing scanned or prepared, no capture is there to rule out the GPU, and target detection
// reads NOT_FOUND.
TEST(DatasetScanReport, aProcessedReportOfNothingIsEmptyButAllowsTheGpu) {
  const DatasetReport report = t::makeBuilder()->getProcessedDatasetReport();
  EXPECT_TRUE(report.captures.empty());
  EXPECT_TRUE(report.gpuAllowed);
  EXPECT_EQ(report.radiometry.reflectanceTargetDetection, ReflectanceTargetDetection::NOT_FOUND);
}

}  // namespace
}  // namespace quarn::pipeline
