/*
 * Runs a complete mapping pipeline over image files and scores the map it writes against reference
 * rasters. mapSurvey turns a survey's poses and truth paths into a scoring setup and passes it to
 * mapImages, which builds the pipeline, steps it through runPipeline and calls the scorer only
 * after a run that ended in END.
 */
#include "Meridane/pipeline/testing/SurveyMapping.h"

#include <vector>

#include "Meridane/pipeline/states/Pipeline.h"

namespace quarn::pipeline::testing {

SurveyMapping mapImages(const std::vector<std::string>& images, const std::string& cameraXml,
                        stitching::testing::MapScoreSetup score, const std::string& folder,
                        std::uint64_t threads) {
  SurveyMapping mapping;
  mapping.orthomosaicPath = folder + "/orthomosaic.tif";
  mapping.elevationPath = folder + "/elevation.tif";
  Settings settings;
  settings.stitching.orthomosaicPath = mapping.orthomosaicPath;
  settings.stitching.dsmPath = mapping.elevationPath;
  config::Config config;
  // Configuration goes in as text, so the thread count is spliced in as digits: 4 threads give the
  // line max_threads = 4.
  config.addFromString("[pipeline]\nmax_threads = " + std::to_string(threads) +
                       "\nmax_mem_mb = 4096\n[stitching]\nuse_gpu = no\n");
  Pipeline pipeline(settings, config, cameraXml);
  pipeline.setProcessedCallback(
      [](const std::string&, const image::ImageBase*, const GpsCoordinates&) {});
  pipeline.setProgressCallback([](float) { return true; });
  pipeline.addImagePaths(images, {});
  mapping.outcome = runPipeline(pipeline);
  if (mapping.outcome.finalState != PipelineState::END) return mapping;

  // score is this function's own copy, so setting the map paths leaves the caller's setup
  // unchanged.
  score.orthomosaicPath = mapping.orthomosaicPath;
  score.elevationPath = mapping.elevationPath;
  mapping.scores = stitching::testing::scoreMap(score);
  return mapping;
}

SurveyMapping mapSurvey(const stitching::testing::ReliefSurvey& survey, const std::string& folder,
                        std::uint64_t threads) {
  stitching::testing::MapScoreSetup score;
  score.truthOrthomosaicPath = survey.orthomosaicPath;
  score.truthElevationPath = survey.elevationPath;
  score.flownArea = survey.flownArea;
  std::vector<Eigen::Vector3d> truePositions;
  std::vector<Eigen::Vector3d> gpsPositions;
  // Filled in one pass, so that index i means the same camera in both lists.
  for (const stitching::testing::SurveyPose& pose : survey.poses) {
    truePositions.push_back(pose.position);
    gpsPositions.push_back(pose.gpsPosition);
  }
  score.datum = stitching::testing::gpsDatum(truePositions, gpsPositions);
  return mapImages(survey.imagePaths(), survey.cameraXml, score, folder, threads);
}

}  // namespace quarn::pipeline::testing
