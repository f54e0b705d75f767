#include "Meridane/pipeline/testing/BrightonRig.h"

#include <cmath>
#include <set>
#include <stdexcept>

#include <opencv2/imgproc.hpp>

#include "Common/image/Image.h"
#include "Common/imageio/src/io/ImageIo.h"
#include "Meridane/bundle/src/graphHomographyOptimization.h"
#include "Meridane/bundle/src/meshOptimization.h"
#include "Meridane/bundle/src/planeOptimization.h"
#include "Meridane/bundle/testing/SyntheticScene.h"
#include "Meridane/geocamera/testing/CaptureTestSupport.h"
#include "Meridane/rig/testing/RigTestSupport.h"

namespace quarn::pipeline::testing {

namespace {

constexpr int kShrink = 4;

struct LayerBand {
  image::BandType type;
  int wavelengthNm;
};
const LayerBand kLayerBands[] = {
    {image::BandType::RED, 650}, {image::BandType::GREEN, 560}, {image::BandType::BLUE, 450}};

// The frame's (cols, rows) about its principal point, cut to whole multiples
// of the shrink factor so that shrinking scales positions exactly.
cv::Size frameSize(const graph::NodePayload& node) {
  const auto whole = [](double twice) {
    return static_cast<int>(std::floor(twice / kShrink)) * kShrink;
  };
  return {whole(2.0 * node.principalPoint.x()), whole(2.0 * node.principalPoint.y())};
}

Eigen::Matrix3d pinhole(double focal, double cx, double cy) {
  Eigen::Matrix3d k = Eigen::Matrix3d::Identity();
  k(0, 0) = k(1, 1) = focal;
  k(0, 2) = cx;
  k(1, 2) = cy;
  return k;
}

// The pipeline's state before rig alignment: poses on the plane, then on the
// mesh.
void adjust(BrightonRigScene& scene, unsigned threads) {
  graph::CameraGraph& graph = scene.graph();
  std::set<std::uint64_t> all;
  for (const auto& node : graph.nodes()) all.insert(node.id);
  if (!bundle::optimizeGraphRelativeRotation(all, graph, graph.edges().size(),
                                             bundle::RelativeRotationParameters())) {
    throw std::runtime_error("the survey's relative rotations do not adjust");
  }
  const surface::Plane& level = scene.pseudoRig.survey->plane;
  Eigen::Vector4d plane(level.nx, level.ny, level.nz, level.d);
  if (!bundle::optimizeGraphOnPlaneFull(graph, graph.nodes().size(), graph.edges().size(), plane,
                                        true, {}, {})
           .solutionUsable) {
    throw std::runtime_error("the survey does not adjust on its plane");
  }
  scene.plane = surface::Plane{plane.x(), plane.y(), plane.z(), plane.w()};
  Eigen::Vector2d lower = Eigen::Vector2d::Constant(1e9), upper = -lower;
  for (const auto& node : graph.nodes()) {
    lower = lower.cwiseMin(node.payload.position.head<2>());
    upper = upper.cwiseMax(node.payload.position.head<2>());
  }
  const surface::Plane ground = scene.plane;
  scene.mesh = bundle::scene::gridMesh(
      lower.array() - 50.0, upper.array() + 50.0, 5.0, [&ground](double x, double y) {
        return (ground.d - ground.nx * x - ground.ny * y) / ground.nz;
      });
  bundle::addGraphMatchesToMesh(graph, scene.mesh, ground, bundle::MatchesFilterParameters(), "");
  bundle::OptimizeOnMeshParameters parameters;
  parameters.numThreads = threads;
  if (!bundle::optimizeGraphOnMesh(graph, graph.nodes().size(), scene.mesh, ground, {}, {}, {},
                                   parameters)
           .solutionUsable) {
    throw std::runtime_error("the survey does not adjust on its mesh");
  }
  surface::clearMeshMeasurements(scene.mesh);
}

// One channel of the frame turned by r and shrunk, as a 16-bit band file.
void writeTurnedBand(const image::Image<unsigned char>& frame, const graph::NodePayload& node,
                     const LayerBand& band, const Eigen::Quaterniond& r, const std::string& path) {
  const std::size_t layer = image::layerIndexByBandType(frame.bands(), band.type);
  auto& data = const_cast<image::Layer<unsigned char>::data_t&>(frame.layers.at(layer).data);
  const cv::Mat source(static_cast<int>(data.rows()), static_cast<int>(data.cols()), CV_8U,
                       data.data());
  const Eigen::Matrix3d k =
      pinhole(node.focalLength, node.principalPoint.x(), node.principalPoint.y());
  const Eigen::Matrix3d h = k * r.toRotationMatrix() * k.inverse();
  cv::Mat homography(3, 3, CV_64F);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) homography.at<double>(i, j) = h(i, j);
  }
  const cv::Size size = frameSize(node);
  cv::Mat turned;
  cv::warpPerspective(source, turned, homography, size, cv::INTER_LINEAR, cv::BORDER_CONSTANT);
  cv::Mat shrunk;
  cv::resize(turned, shrunk, cv::Size(size.width / kShrink, size.height / kShrink), 0, 0,
             cv::INTER_AREA);
  image::Image<std::uint16_t> out;
  out.allocate(1, shrunk.rows, shrunk.cols, true);
  out.layers[0].band = rig::testing::band(band.type, band.wavelengthNm, 10);
  for (int y = 0; y < shrunk.rows; ++y) {
    for (int x = 0; x < shrunk.cols; ++x) {
      out.layers[0].data(y, x) = static_cast<std::uint16_t>(shrunk.at<unsigned char>(y, x) * 257);
    }
  }
  if (!imageio::saveImage(out, path)) throw std::runtime_error("cannot write " + path);
}

}  // namespace

std::unique_ptr<BrightonRigScene> makeBrightonRigScene(const std::string& folder,
                                                       unsigned threads) {
  auto scene = std::make_unique<BrightonRigScene>();
  scene->pseudoRig = bundle::scene::makeBrightonPseudoRig(threads, 60);
  adjust(*scene, threads);
  const auto& truth = scene->pseudoRig.truth;
  scene->truth = {truth.at(1), Eigen::Quaterniond::Identity(), truth.at(2)};

  const auto& nodes = scene->graph().nodes();
  const std::vector<std::string>& frames = scene->pseudoRig.survey->frames;
  for (const auto& node : nodes) {
    const std::unique_ptr<image::ImageBase> loaded = imageio::loadImage(frames.at(node.id));
    if (!loaded) throw std::runtime_error("cannot load " + frames.at(node.id));
    const auto& frame = image::imageCast<unsigned char>(*loaded);
    std::vector<std::string> files(3);
    // The green camera is the feature layer: its features are the graph's.
    files[kGreenLayer] = frames.at(node.id);
    for (const std::uint64_t layer : {kRedLayer, kBlueLayer}) {
      files[layer] =
          folder + "/capture" + std::to_string(node.id) + "_" + std::to_string(layer) + ".tif";
      writeTurnedBand(frame, node.payload, kLayerBands[layer], scene->truth[layer], files[layer]);
    }
    scene->files.push_back(std::move(files));

    CameraReport record;
    record.enabled = node.payload.enabled;
    record.viableEdgesCount = node.edges.size();
    record.inliersCount = 100 * node.edges.size();
    scene->report.cameras.push_back(record);
  }
  return scene;
}

BrightonRigRun makeBrightonRigRun(const BrightonRigScene& scene, const std::string& mode) {
  BrightonRigRun run;
  run.rigManager = std::make_unique<geocamera::RigManager>(geocamera::testing::builtInDatabase());
  const auto& nodes = scene.pseudoRig.survey->graph.nodes();
  const graph::NodePayload& first = nodes.front().payload;
  const cv::Size size = frameSize(first);
  std::vector<rig::RigCamera> cameras;
  for (std::uint64_t layer = 0; layer < 3; ++layer) {
    const int shrink = layer == kGreenLayer ? 1 : kShrink;
    rig::RigCamera camera;
    camera.lensParameters.focal = first.focalLength / shrink;
    camera.lensParameters.principalPoint = first.principalPoint.cast<double>() / shrink;
    camera.dimensions = image::Dimensions(size.height / shrink, size.width / shrink);
    const LayerBand& band = kLayerBands[layer];
    camera.bands = {rig::testing::band(band.type, band.wavelengthNm, 10)};
    cameras.push_back(camera);
  }
  const auto rigId = run.rigManager->addRig(
      cameras, std::vector<Eigen::Matrix3d>(3, Eigen::Matrix3d::Identity()), false);
  if (!rigId) throw std::runtime_error("the rig is refused");
  run.rigId = *rigId;
  rig::Rig& rig = run.rigManager->getRig(run.rigId);
  rig.setFeatureLayerIndex(kGreenLayer);
  rig.setProcessingMode(mode);

  for (const auto& node : nodes) {
    geocamera::GeolocatedCamera::Fields fields;
    for (const rig::RigCamera& camera : rig.getRigCameras()) {
      geocamera::RigGeometry geometry;
      static_cast<rig::RigCamera&>(geometry) = camera;
      fields.geometries.push_back(geometry);
    }
    fields.focalLength = node.payload.focalLength;
    fields.rows = std::lround(2.0 * node.payload.principalPoint.y());
    fields.cols = std::lround(2.0 * node.payload.principalPoint.x());
    fields.orientation = node.payload.orientation;
    fields.filenames = scene.files.at(node.id);
    fields.rigId = run.rigId;
    fields.uuid = "capture-" + std::to_string(node.id);
    fields.bands = rig.getBands();
    fields.storageType = image::StorageType::UINT16;
    fields.featuresImageIndex = kGreenLayer;
    run.cameras[node.id] = std::make_unique<geocamera::GeolocatedCamera>(
        std::move(fields), std::vector<std::unique_ptr<image::ImageBase>>{});
  }
  return run;
}

double angleDegrees(const Eigen::Matrix3d& a, const Eigen::Quaterniond& b) {
  return Eigen::Quaterniond(a).angularDistance(b) * 180.0 / M_PI;
}

}  // namespace quarn::pipeline::testing
