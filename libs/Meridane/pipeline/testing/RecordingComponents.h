#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Common/utils/Progress.h"
#include "Meridane/pipeline/states/PipelineComponents.h"
#include "Meridane/pipeline/testing/FakeGraphBuilder.h"

// Stand-ins for the pipeline's libraries that record what the pipeline asks
// of them and answer as the test sets them up. They do no calibration or
// composition of their own.
namespace quarn::pipeline::testing {

class RecordingGraphAdjustment final : public GraphAdjustment {
 public:
  // --- answers
  bool groundPlaneFound = true;
  surface::Plane estimatedPlane{0.0, 0.0, 1.0, -30.0};
  surface::Plane medianPlane{0.0, 0.0, 1.0, -35.0};
  bool planeSolutionUsable = true;
  // What the plane adjustment leaves in its plane argument.
  Eigen::Vector4d adjustedPlane{0.0, 0.0, 2.0, -40.0};
  std::vector<bool> disconnectedFlags;
  bool meshRefined = true;
  std::set<std::uint64_t> badCameras;  // disabled by the quality check
  // Reported by the adjustments before they answer, when set; the answer is
  // recorded in progressAnswers.
  std::optional<float> progressToReport;

  // --- records, in call order
  std::vector<std::string> calls;
  std::vector<std::set<std::uint64_t>> relativeRotationNodes;
  std::vector<RelativeRotationParameters> relativeRotationParameters;
  std::vector<std::set<std::uint64_t>> partialNodes;
  std::vector<OptimizeOnPlaneParameters> partialParameters;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> planeFullSizes;  // (nodes, edges)
  std::vector<bool> planeFullDisablesDisconnected;
  std::vector<double> angleLimits;  // radians, per limitAngles call
  std::optional<OptimizeOnMeshParameters> meshParameters;
  MatchesFilterParameters matchesFilter;
  RefineMeshOnGraphParameters refinement;
  QualityParameters quality;
  std::string pointsPath;
  std::size_t meshFacesAtRefinement = 0;
  std::vector<bool> progressAnswers;

  bool estimateGroundPlane(const graph::CameraGraph&, std::uint64_t numEdges,
                           surface::Plane& plane) override;
  surface::Plane computeMedianGroundPlaneApproximation(const graph::CameraGraph&,
                                                       std::uint64_t numEdges) override;
  void limitAngles(graph::CameraGraph&, std::uint64_t, const Eigen::Vector3d&,
                   double maxAngleRad) override;
  bool optimizeGraphRelativeRotation(const std::set<std::uint64_t>& nodes, graph::CameraGraph&,
                                     std::uint64_t,
                                     const RelativeRotationParameters& parameters) override;
  OptimizeOnPlaneResults optimizeGraphOnPlaneFull(graph::CameraGraph&, std::uint64_t numNodes,
                                                  std::uint64_t numEdges, Eigen::Vector4d& plane,
                                                  bool disableDisconnected, const PlaneCallback&,
                                                  const utils::Progress& progress) override;
  bool optimizeGraphOnPlanePartial(const std::set<std::uint64_t>& nodes, graph::CameraGraph&,
                                   std::uint64_t, std::uint64_t, Eigen::Vector4d&,
                                   const PlaneCallback&,
                                   const OptimizeOnPlaneParameters& parameters) override;
  void addGraphMatchesToMesh(const graph::CameraGraph&, surface::GroundMesh&, const surface::Plane&,
                             const MatchesFilterParameters& filter, const std::string&,
                             std::uint64_t) override;
  utils::WorkOutcome refineMeshOnGraph(graph::CameraGraph&, surface::GroundMesh& mesh,
                                       const surface::Plane&, const utils::Progress& progress,
                                       const PlaneCallback&,
                                       const OptimizeOnMeshParameters& optimization,
                                       const MatchesFilterParameters&,
                                       const RefineMeshOnGraphParameters& refinementParameters,
                                       const std::string& points, double) override;
  // One record per node: its enabled flag and 100 inliers.
  BundleReport generateReport(const graph::CameraGraph& graph, surface::GroundMesh&,
                              const QualityParameters& qualityParameters) override;
  void disableBadCameras(graph::CameraGraph& graph, BundleReport& report,
                         const QualityParameters&) override;

 private:
  bool report(const utils::Progress& progress);
};

class RecordingRigAlignment final : public RigAlignment {
 public:
  // --- answers
  bool independently = false;
  bool aligned = true;
  bool cancel = false;            // alignRigsIndependently throws utils::CanceledException
  std::size_t graphsToAlign = 1;  // copies of the main graph

  // --- records
  std::vector<std::string> calls;
  std::string forceValue;  // "independent_rig_alignment"/"force" as the call saw it
  std::string errorFilePath;
  std::uint64_t numThreads = 0;
  std::vector<bool> progressAnswers;  // of a report at the end of the step

  bool shouldUseIndependentAlignment(const config::Config& config, const geocamera::RigManager&,
                                     const CameraMap&, const graph::CameraGraph&) override;
  void alignRigsIndependently(const config::Config&, geocamera::RigManager&, const surface::Plane&,
                              surface::GroundMesh&, CameraMap&, graph::CameraGraph&,
                              const utils::Progress& progress, std::uint64_t threads) override;
  bool alignRigs(graph::CameraGraph&, surface::GroundMesh&, const surface::Plane&, CameraMap&,
                 const BundleReport&, geocamera::RigManager&,
                 ProcessReport::RigRelativesOptimization& record, const utils::Progress& progress,
                 const std::string& errorFile, std::uint64_t threads) override;
  std::vector<graph::CameraGraph> getGraphsToAlignRigs(const graph::CameraGraph& graph,
                                                       const surface::GroundMesh&,
                                                       const surface::Plane&, const CameraMap&,
                                                       const BundleReport&,
                                                       const geocamera::RigManager&) override;
};

// A square tile grid of the given tile size, clipped at the mosaic border.
class SquareTileGrid final : public TileGrid {
 public:
  SquareTileGrid(std::int64_t width, std::int64_t height, std::int64_t tileSize);
  std::uint64_t tileId(std::int64_t row, std::int64_t column) const override;
  PixelWindow tileWindow(std::uint64_t tileId) const override;

 private:
  std::int64_t m_width;
  std::int64_t m_height;
  std::int64_t m_tileSize;
  std::int64_t m_tilesPerRow;
};

class RecordingStitchingCore final : public StitchingCore {
 public:
  // --- answers
  surface::Box2d boundingBox{{-50.0, -40.0}, {50.0, 40.0}};
  double medianGsd = 0.0173;
  MosaicSize mosaic{5780, 4624, 0.0173};
  double minElevationGsdPerFactor = 0.01;  // calcMinElevationGsd answers factor times this

  // --- records
  mutable std::size_t parseConfigCalls = 0;
  mutable std::optional<std::uint64_t> medianGsdImageIndex;
  mutable std::optional<double> elevationGsdFactor;
  mutable std::optional<double> maxPixels;

  void parseConfig(const config::Config&, StitchingSettings&, ColorBalanceParameters&,
                   BlenderParameters&) const override {
    ++parseConfigCalls;
  }
  surface::Box2d getCompositeImageBoundingBox(const CameraMap&,
                                              const surface::Plane&) const override {
    return boundingBox;
  }
  GsdsPerCamera getImageGsds(const CameraMap& cameras, const surface::GroundMesh&) const override;
  double getMedianGsd(const GsdsPerCamera&, std::uint64_t imageIndex) const override {
    medianGsdImageIndex = imageIndex;
    return medianGsd;
  }
  MosaicSize getCompositeImageDimensionsAndGsd(const surface::Box2d&, double, double pixels,
                                               double) const override {
    maxPixels = pixels;
    return mosaic;
  }
  double calcMinElevationGsd(const surface::GroundMesh&, double factor) const override {
    elevationGsdFactor = factor;
    return factor * minElevationGsdPerFactor;
  }
  // The box of the points, widened by margin.
  surface::Box2d getCompositeImageLimits(const std::vector<Eigen::Vector3d>& points,
                                         const surface::Plane&, double margin) const override;
  std::unique_ptr<TileGrid> makeTileGrid(std::int64_t width, std::int64_t height,
                                         std::uint64_t tileSize) const override {
    return std::make_unique<SquareTileGrid>(width, height, static_cast<std::int64_t>(tileSize));
  }
};

// Writes a small file at each output path of the request, then answers
// `status` (or throws std::runtime_error "composition aborted").
class RecordingComposition final : public ImageComposition {
 public:
  CompositionStatus status = CompositionStatus::COMPOSED;
  bool throwAfterWriting = false;
  // When set, the report tells of a GPU asked for and not used, for this reason.
  std::optional<std::string> gpuNotUsed;
  // When set, the next call throws UnreadableCaptureError naming these files, as the composition
  // does for a capture it can no longer read, and clears them.
  std::vector<std::string> unreadableOnce;
  std::size_t calls = 0;

  struct Record {
    StitchingSettings settings;
    BlenderParameters blender;
    ColorBalanceParameters colorBalance;
    RadiometryDebugParameters radiometryDebug;
    bool useReflectanceTargets = false;
    surface::Box2d boundingBox;
    double gsd = 0.0;
    double minElevationGsd = 0.0;
    std::string wkt;
    std::uint64_t numThreads = 0;
    std::size_t meshFaces = 0;
    bool elevationTileRead = false;  // the elevation function's answer for tile (0, 0)
    bool dsmTileLoaderRead = false;  // the GPU loader's answer for tile (0, 0)
    std::vector<std::uint64_t> cameraIds;
  };
  std::optional<Record> record;

  CompositionStatus composeImage(const CompositionRequest& request) override;
};

// A fake graph builder and the recording stand-ins, wired as pipeline
// components. The builder exists once a pipeline has been built with them.
struct FakeComponents {
  FakeGraphBuilder* builder = nullptr;
  std::shared_ptr<RecordingGraphAdjustment> adjustment =
      std::make_shared<RecordingGraphAdjustment>();
  std::shared_ptr<RecordingStitchingCore> stitching = std::make_shared<RecordingStitchingCore>();
  std::shared_ptr<RecordingComposition> composition = std::make_shared<RecordingComposition>();
  std::shared_ptr<RecordingRigAlignment> rigAlignment;  // none unless a test sets one
  std::uint64_t availableMemoryMb = 8192;
  std::size_t memoryQueries = 0;
  // Applied to each builder before the pipeline uses it.
  std::function<void(FakeGraphBuilder&)> setUpBuilder;

  // All of them; drop the ones a test wants missing from the result.
  PipelineComponents components();
};

}  // namespace quarn::pipeline::testing
