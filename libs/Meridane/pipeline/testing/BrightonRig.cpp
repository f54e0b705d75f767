#include "Meridane/pipeline/testing/BrightonRig.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <set>
#include <stdexcept>
#include <thread>

#include <opencv2/imgproc.hpp>

#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/ImageIo.h"
#include "Meridane/cameradb/include/cameradb/CameraDocuments.h"
#include "Meridane/pipeline/calibration/BundleGraphAdjustment.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"
#include "Meridane/pipeline/graphBuilding/planeEstimation.h"
#include "Meridane/pipeline/states/SceneOperations.h"
#include "Velmora/ioimage/metadata/ExifView.h"
#include "Velmora/sys/testing/SampleFiles.h"

namespace quarn::pipeline::testing {

namespace {

using velmora::ioimage::metadata::ExifView;
using velmora::ioimage::metadata::Rational;

// The band cameras: the frame's middle, 3840 x 2160 of its 4000 x 2250
// pixels, shrunk four times. The margin keeps every turned pixel inside the
// frame, so that no band shows a border the others lack.
constexpr int kShrink = 4;
const cv::Size kBandSize(960, 540);
const cv::Point kCutOrigin(80, 45);  // of the frame's cut, frame pixels
constexpr double kFocalMm = 3.61;
constexpr double kPixelUm = 1.562 * kShrink;
constexpr const char* kModel = "BrightonBandRig";
constexpr const char* kSerial = "BBR-0001";

struct LayerBand {
  const char* name;
  image::BandType type;
  int wavelengthNm;
};
// In the intake's order; the reference camera is index 1.
const LayerBand kLayerBands[] = {{"Blue", image::BandType::BLUE, 450},
                                 {"Green", image::BandType::GREEN, 560},
                                 {"Red", image::BandType::RED, 650}};

std::string rigName(const std::string& mode) { return "Brighton band rig " + mode; }

double focalPx() { return kFocalMm * 1000.0 / kPixelUm; }

// The band camera's pinhole, in band pixels: principal point at the centre.
Eigen::Matrix3d bandIntrinsics() {
  Eigen::Matrix3d k = Eigen::Matrix3d::Identity();
  k(0, 0) = k(1, 1) = focalPx();
  k(0, 2) = 0.5 * kBandSize.width;
  k(1, 2) = 0.5 * kBandSize.height;
  return k;
}

// Frame pixel centres to band pixel centres (OpenCV's convention: integers
// are pixel centres), through the cut and the shrink.
Eigen::Matrix3d frameToBand() {
  Eigen::Matrix3d s = Eigen::Matrix3d::Identity();
  s(0, 0) = s(1, 1) = 1.0 / kShrink;
  s(0, 2) = (0.5 - kCutOrigin.x) / kShrink - 0.5;
  s(1, 2) = (0.5 - kCutOrigin.y) / kShrink - 0.5;
  return s;
}

// The camera file: the band camera and the rig, once per processing mode.
std::string cameraXml() {
  const auto number = [](double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", value);
    return std::string(text);
  };
  const auto band = [](const LayerBand& b) {
    return "<band name=\"" + std::string(b.name) + "\" centralWaveLength=\"" +
           std::to_string(b.wavelengthNm) + "\" width=\"10\" weight=\"1\"/>";
  };
  const std::string place =
      R"(rotX="0" rotY="0" rotZ="0" tolRotX="5" tolRotY="5" tolRotZ="5" translX="0" translY="0" )"
      R"(translZ="0" tolTranslX="5" tolTranslY="5" tolTranslZ="5" exifString="" name="" )"
      R"(detectionString="")";
  std::string xml = "<cameraModelDB>\n<rigs>\n";
  for (const char* mode : {"optRotRel", "optIndepend"}) {
    xml += "<rig name=\"" + rigName(mode) + "\" exifString=\"" + kModel + "\">\n";
    xml += "<processing mode=\"" + std::string(mode) + "\"/>\n";
    xml += "<referenceCamera index=\"1\" " + place + ">" + band(kLayerBands[1]) +
           "</referenceCamera>\n";
    for (const std::size_t layer : {0u, 2u}) {
      xml += "<camera " + place + ">" + band(kLayerBands[layer]) + "</camera>\n";
    }
    xml += "</rig>\n";
  }
  xml += "</rigs>\n<cameras>\n<camera name=\"" + std::string(kModel) + "_3.6_" +
         std::to_string(kBandSize.width) + "x" + std::to_string(kBandSize.height) + "\">\n";
  xml += "<imageWidth>" + std::to_string(kBandSize.width) + "</imageWidth>\n";
  xml += "<imageHeight>" + std::to_string(kBandSize.height) + "</imageHeight>\n";
  xml += "<pixelSize>" + number(kPixelUm) + "</pixelSize>\n";
  xml += "<principalPointXmm>" + number(0.5 * kBandSize.width * kPixelUm / 1000.0) +
         "</principalPointXmm>\n";
  xml += "<principalPointYmm>" + number(0.5 * kBandSize.height * kPixelUm / 1000.0) +
         "</principalPointYmm>\n";
  xml += "<lensType>perspective</lensType>\n<focalLengthmm>" + number(kFocalMm) +
         "</focalLengthmm>\n<distortion>5</distortion>\n<radialK1>0</radialK1>\n"
         "<radialK2>0</radialK2>\n<radialK3>0</radialK3>\n<tangentialT1>0</tangentialT1>\n"
         "<tangentialT2>0</tangentialT2>\n";
  for (const LayerBand& b : kLayerBands) xml += "<bandConfig>" + band(b) + "</bandConfig>\n";
  xml += "</camera>\n</cameras>\n</cameraModelDB>\n";
  return xml;
}

std::vector<Rational> rationals(const std::vector<double>& values, std::int32_t denominator) {
  std::vector<Rational> result;
  for (const double v : values) {
    result.push_back({static_cast<std::int32_t>(std::lround(v * denominator)), denominator});
  }
  return result;
}

// The tags a band camera writes: its position and attitude from the frame,
// its band, the capture and the rig entry it belongs to.
void tagBandFile(const ExifView& frame, const LayerBand& band, std::size_t layer,
                 const std::string& captureId, const std::string& rig, const std::string& path) {
  ExifView view(path);
  view.set<std::string>("Exif.Image.Make", "DJI");
  view.set<std::string>("Exif.Image.Model", kModel);
  view.set<std::string>("Exif.Photo.BodySerialNumber", kSerial);
  view.set<Rational>("Exif.Photo.FocalLength", {36, 10});
  view.set<std::string>("Exif.Photo.DateTimeOriginal",
                        frame.get<std::string>("Exif.Photo.DateTimeOriginal"));
  for (const char* key : {"Exif.GPSInfo.GPSLatitudeRef", "Exif.GPSInfo.GPSLongitudeRef"}) {
    view.set<std::string>(key, frame.get<std::string>(key));
  }
  for (const char* key : {"Exif.GPSInfo.GPSLatitude", "Exif.GPSInfo.GPSLongitude"}) {
    view.set<std::vector<Rational>>(key, rationals(frame.get<std::vector<double>>(key), 100000));
  }
  view.set<Rational>("Exif.Photo.ExposureTime",
                     rationals({frame.get<double>("Exif.Photo.ExposureTime")}, 1000000).front());
  view.set<Rational>("Exif.GPSInfo.GPSAltitude",
                     rationals({frame.get<double>("Exif.GPSInfo.GPSAltitude")}, 1000).front());
  for (const char* key : {"Xmp.drone-dji.GimbalRollDegree", "Xmp.drone-dji.GimbalYawDegree",
                          "Xmp.drone-dji.GimbalPitchDegree"}) {
    view.set<std::string>(key, frame.get<std::string>(key));
  }
  view.set<std::string>("Xmp.Camera.CaptureUUID", captureId);
  view.set<std::vector<std::string>>("Xmp.Camera.BandName", {band.name});
  view.set<std::vector<std::string>>("Xmp.Camera.CentralWavelength",
                                     {std::to_string(band.wavelengthNm)});
  view.set<std::vector<std::string>>("Xmp.Camera.WavelengthFWHM", {"10"});
  view.set<std::string>("Xmp.Camera.RigName", rig);
  view.set<std::string>("Xmp.Camera.RigCameraIndex", std::to_string(layer));
  view.write(path);
}

// One channel of the frame turned by r (a point p of the band camera's
// reference is seen at K r K^-1 p), cut and shrunk, as a 16-bit band file.
void writeTurnedBand(const image::Image<unsigned char>& frame, const LayerBand& band,
                     const Eigen::Quaterniond& r, const std::string& path) {
  const std::size_t layer = image::layerIndexByBandType(frame.bands(), band.type);
  auto& data = const_cast<image::Layer<unsigned char>::data_t&>(frame.layers.at(layer).data);
  const cv::Mat source(static_cast<int>(data.rows()), static_cast<int>(data.cols()), CV_8U,
                       data.data());
  const Eigen::Matrix3d k = frameToBand().inverse() * bandIntrinsics();
  const Eigen::Matrix3d h = k * r.toRotationMatrix() * k.inverse();
  cv::Mat homography(3, 3, CV_64F);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) homography.at<double>(i, j) = h(i, j);
  }
  cv::Mat turned;
  cv::warpPerspective(source, turned, homography, source.size(), cv::INTER_LINEAR,
                      cv::BORDER_CONSTANT);
  const cv::Rect cut(kCutOrigin, cv::Size(kBandSize.width * kShrink, kBandSize.height * kShrink));
  cv::Mat shrunk;
  cv::resize(turned(cut), shrunk, kBandSize, 0, 0, cv::INTER_AREA);
  image::Image<std::uint16_t> out;
  out.allocate(1, shrunk.rows, shrunk.cols, true);
  out.layers[0].band.type = band.type;
  out.layers[0].band.centralWavelength = band.wavelengthNm;
  out.layers[0].band.bandwidth = 10;
  for (int y = 0; y < shrunk.rows; ++y) {
    for (int x = 0; x < shrunk.cols; ++x) {
      out.layers[0].data(y, x) = static_cast<std::uint16_t>(shrunk.at<unsigned char>(y, x) * 257);
    }
  }
  if (!imageio::saveImage(out, path)) throw std::runtime_error("cannot write " + path);
}

template <typename Task>
void onThreads(unsigned threads, std::size_t count, const Task& task) {
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  std::exception_ptr failure;
  std::mutex failureMutex;
  for (unsigned w = 0; w < std::max(1u, threads); ++w) {
    workers.emplace_back([&] {
      try {
        for (std::size_t i = next++; i < count; i = next++) task(i);
      } catch (...) {
        std::lock_guard<std::mutex> lock(failureMutex);
        if (!failure) failure = std::current_exception();
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  if (failure) std::rethrow_exception(failure);
}

// The band files of every frame, all three layers of a capture in a row.
std::vector<std::string> writeBandFiles(const std::string& folder, const std::string& mode,
                                        const std::vector<Eigen::Quaterniond>& truth,
                                        unsigned threads) {
  const std::vector<std::string> frames = velmora::sys::testing::sampleFiles(
      QUARN_SHARED_DATA_DIR "/brighton-beach-dji/images", ".JPG");
  std::vector<std::string> files(3 * frames.size());
  onThreads(threads, frames.size(), [&](std::size_t i) {
    const std::unique_ptr<image::ImageBase> loaded = imageio::loadImage(frames[i]);
    if (!loaded) throw std::runtime_error("cannot load " + frames[i]);
    const auto& frame = image::imageCast<unsigned char>(*loaded);
    const ExifView tags(frames[i]);
    const std::string captureId = "brighton-capture-" + std::to_string(i);
    for (std::size_t layer = 0; layer < 3; ++layer) {
      const LayerBand& band = kLayerBands[layer];
      const std::string path = folder + "/capture" + std::to_string(i) + "_" + band.name + ".tif";
      writeTurnedBand(frame, band, truth[layer], path);
      tagBandFile(tags, band, layer, captureId, rigName(mode), path);
      files[3 * i + layer] = path;
    }
  });
  return files;
}

// The pipeline's state before rig alignment, through its own graph
// adjustment with its default settings: relative rotations, the ground
// plane, poses on the plane, then poses and ground mesh refined together,
// the bundle report and the disabling of bad cameras.
void adjust(BrightonRigScene& scene, unsigned threads) {
  BundleGraphAdjustment adjustment;
  graph::CameraGraph& graph = scene.graph;
  const std::uint64_t numEdges = graph.edges().size();
  std::set<std::uint64_t> all;
  for (const auto& node : graph.nodes()) all.insert(node.id);
  if (!adjustment.optimizeGraphRelativeRotation(all, graph, numEdges,
                                                RelativeRotationParameters())) {
    throw std::runtime_error("the survey's relative rotations do not adjust");
  }
  surface::Plane ground = computeMedianGroundPlaneApproximation(graph, numEdges);
  estimateGroundPlane(graph, numEdges, ground);
  Eigen::Vector4d plane(ground.nx, ground.ny, ground.nz, ground.d);
  if (!adjustment
           .optimizeGraphOnPlaneFull(graph, graph.nodes().size(), numEdges, plane, true, {}, {})
           .solutionUsable) {
    throw std::runtime_error("the survey does not adjust on its plane");
  }
  scene.plane = surface::Plane{plane.x(), plane.y(), plane.z(), plane.w()};

  Eigen::Vector2d lower = Eigen::Vector2d::Constant(1e9), upper = -lower;
  for (const auto& node : graph.nodes()) {
    lower = lower.cwiseMin(node.payload.position.head<2>());
    upper = upper.cwiseMax(node.payload.position.head<2>());
  }
  initializeGroundMesh({lower.array() - 50.0, upper.array() + 50.0}, scene.plane, scene.mesh);
  OptimizeOnMeshParameters optimization;
  optimization.type = bundle::MeshAdjustmentType::ROTATIONS_HEIGHTS_PIXELS;
  optimization.locationPriorFactor = 0.1;
  optimization.centerRayPriorFactor = 0.0;
  optimization.maxSolverTimeSeconds = std::numeric_limits<double>::max();
  optimization.numThreads = threads;
  const MatchesFilterParameters filter;
  adjustment.addGraphMatchesToMesh(graph, scene.mesh, scene.plane, filter, "", threads);
  if (adjustment.refineMeshOnGraph(graph, scene.mesh, scene.plane, {}, {}, optimization, filter,
                                   RefineMeshOnGraphParameters(), "",
                                   std::numeric_limits<double>::max()) !=
      utils::WorkOutcome::FINISHED) {
    throw std::runtime_error("the survey does not adjust on its mesh");
  }
  const QualityParameters quality;
  scene.report = adjustment.generateReport(graph, scene.mesh, quality);
  adjustment.disableBadCameras(graph, scene.report, quality);
}

std::unique_ptr<geocamera::GeolocatedCamera> copyOf(const geocamera::GeolocatedCamera& camera) {
  geocamera::GeolocatedCamera::Fields fields;
  fields.geometries = camera.getGeometries();
  fields.focalLength = camera.focalLength();
  fields.rows = camera.rows();
  fields.cols = camera.cols();
  fields.gpsCoordinates = camera.gpsCoordinates();
  fields.orientation = camera.orientation();
  fields.filenames = camera.filenames();
  fields.rigId = camera.rigId();
  fields.uuid = camera.uuid();
  fields.bands = camera.bands();
  fields.storageType = camera.storageType();
  fields.featuresImageIndex = camera.getFeaturesImageIndex();
  fields.timestamp = camera.getTimestamp();
  fields.unknownZoneDateTime = camera.getUnknownZoneDateTime();
  return std::make_unique<geocamera::GeolocatedCamera>(
      std::move(fields), std::vector<std::unique_ptr<image::ImageBase>>{});
}

}  // namespace

std::unique_ptr<BrightonRigScene> makeBrightonRigScene(const std::string& folder,
                                                       const std::string& processingMode,
                                                       unsigned threads) {
  auto scene = std::make_unique<BrightonRigScene>();
  scene->processingMode = processingMode;
  scene->cameraXml = cameraXml();
  scene->truth = {Eigen::Quaterniond(Eigen::AngleAxisd(
                      -0.8 * M_PI / 180.0, Eigen::Vector3d(-0.3, 1.0, 0.1).normalized())),
                  Eigen::Quaterniond::Identity(),
                  Eigen::Quaterniond(Eigen::AngleAxisd(
                      0.5 * M_PI / 180.0, Eigen::Vector3d(1.0, 0.4, 0.2).normalized()))};
  const std::string bandFolder = folder + "/" + processingMode;
  std::filesystem::create_directories(bandFolder);
  const std::vector<std::string> files =
      writeBandFiles(bandFolder, processingMode, scene->truth, threads);

  GraphBuilderImpl builder(512 * 1024, threads, features::FeatureExtractionParameters(), 8,
                           cameradb::CameraXmlStrings{cameradb::getFullXMLstr(), scene->cameraXml});
  builder.setReadReferenceCameraFromDB(true);
  builder.addImagePaths(files, {});
  builder.processAll([](ProcessChunkStatus) { return true; });
  GraphBuilderReturn& results = builder.getResults();
  if (results.rigManager->numRigs() != 1) throw std::runtime_error("the rig is not one rig");
  scene->graph = std::move(results.graph);
  scene->rigManager = std::move(results.rigManager);
  scene->rigId = scene->rigManager->rigs().begin()->first;
  for (auto& [id, camera] : results.cameras) {
    scene->files.push_back(camera->filenames());
    scene->cameras[id] = copyOf(*camera);
  }
  adjust(*scene, threads);
  return scene;
}

BrightonRigRun makeBrightonRigRun(const BrightonRigScene& scene) {
  BrightonRigRun run;
  run.rigManager = std::make_unique<geocamera::RigManager>(
      cameradb::CameraXmlStrings{cameradb::getFullXMLstr(), scene.cameraXml});
  run.rigManager->copyRigsFrom(*scene.rigManager);
  run.rigId = scene.rigId;
  for (const auto& [id, camera] : scene.cameras) run.cameras[id] = copyOf(*camera);
  return run;
}

double angleDegrees(const Eigen::Matrix3d& a, const Eigen::Quaterniond& b) {
  return Eigen::Quaterniond(a).angularDistance(b) * 180.0 / M_PI;
}

}  // namespace quarn::pipeline::testing
