#pragma once

// COLMAP 3.8's incremental mapper over the workspace of ColmapPeer.h (4 threads), and the model it
// leaves: the registered images' poses and the mean reprojection error of its points. Like the
// extraction and matching, the mapper runs once per benchmark run (QUARN_BENCH_RUN): its model
// and a stamp with the run's name, its wall time and peak memory stay in the workspace.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "ColmapPeer.h"
#include "Common/utils/testing/RunProgram.h"

namespace quarn::bench {

struct ColmapMapping {
  bool ok = false;
  double mapperS = 0.0;     // wall time of the mapper
  double peakMb = 0.0;      // the mapper's peak resident size
  std::string modelFolder;  // the largest model, as text files
};

// One registered image of a COLMAP model.
struct ColmapPose {
  Eigen::Quaterniond cameraFromWorld = Eigen::Quaterniond::Identity();
  Eigen::Vector3d centre = Eigen::Vector3d::Zero();  // in the model's frame
};

struct ColmapModel {
  std::map<std::string, ColmapPose> poses;  // by image name
  double meanReprojectionErrorPx = 0.0;     // over every observation of every point
};

namespace detail {

// Lines of a COLMAP text model file without its comments; empty lines stay, since an image
// without observations has an empty second line.
inline std::vector<std::string> modelLines(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(file, line)) {
    if (line.rfind('#', 0) != 0) lines.push_back(line);
  }
  return lines;
}

inline std::size_t registeredImages(const std::string& textFolder) {
  return (modelLines(textFolder + "/images.txt").size() + 1) / 2;
}

}  // namespace detail

// The mapper over `features` (whose images are in `imageFolder`), its models converted to text;
// the one with the most registered images is the result.
inline ColmapMapping runColmapMapper(const ColmapRun& features, const std::string& imageFolder,
                                     const std::string& workspace) {
  namespace fs = std::filesystem;
  ColmapMapping mapping;
  if (!features.ok) return mapping;
  const char* runName = std::getenv("QUARN_BENCH_RUN");
  const fs::path stampPath = fs::path(workspace) / "mapper-stamp.txt";
  const fs::path sparse = fs::path(workspace) / "sparse";
  const fs::path text = fs::path(workspace) / "model-text";
  mapping.modelFolder = text.string();
  if (runName) {
    std::ifstream stamp(stampPath);
    std::string name;
    if (stamp >> name >> mapping.mapperS >> mapping.peakMb && name == runName &&
        fs::exists(text / "images.txt")) {
      mapping.ok = true;
      return mapping;
    }
  }
  fs::remove(stampPath);
  fs::remove_all(sparse);
  fs::remove_all(text);
  fs::create_directories(sparse);
  const auto start = std::chrono::steady_clock::now();
  const quarn::testing::ProgramResult mapper = quarn::testing::runProgram(
      {"colmap", "mapper", "--database_path", features.database, "--image_path", imageFolder,
       "--output_path", sparse.string(), "--Mapper.num_threads", "4"});
  mapping.mapperS = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  mapping.peakMb = static_cast<double>(mapper.peakRssKb) / 1024.0;
  if (!mapper.succeeded()) return mapping;
  std::size_t best = 0;
  for (const auto& model : fs::directory_iterator(sparse)) {
    const fs::path converted =
        fs::path(workspace) / ("model-text-" + model.path().filename().string());
    fs::create_directories(converted);
    const quarn::testing::ProgramResult conversion = quarn::testing::runProgram(
        {"colmap", "model_converter", "--input_path", model.path().string(), "--output_path",
         converted.string(), "--output_type", "TXT"});
    const std::size_t images = conversion.succeeded() ? detail::registeredImages(converted) : 0;
    if (images > best) {
      best = images;
      fs::remove_all(text);
      fs::rename(converted, text);
    } else {
      fs::remove_all(converted);
    }
  }
  if (best == 0) return mapping;
  mapping.ok = true;
  std::ofstream(stampPath) << (runName ? runName : "-") << ' ' << mapping.mapperS << ' '
                           << mapping.peakMb << '\n';
  return mapping;
}

// The poses and the reprojection error of a text model; COLMAP's mean weighs each point's
// error by the length of its track.
inline ColmapModel readColmapModel(const std::string& textFolder) {
  ColmapModel model;
  const std::vector<std::string> images = detail::modelLines(textFolder + "/images.txt");
  for (std::size_t i = 0; i < images.size(); i += 2) {
    std::istringstream line(images[i]);
    long id = 0;
    long camera = 0;
    double qw = 0, qx = 0, qy = 0, qz = 0;
    Eigen::Vector3d t;
    std::string name;
    if (!(line >> id >> qw >> qx >> qy >> qz >> t.x() >> t.y() >> t.z() >> camera >> name))
      continue;
    ColmapPose pose;
    pose.cameraFromWorld = Eigen::Quaterniond(qw, qx, qy, qz).normalized();
    pose.centre = -(pose.cameraFromWorld.inverse() * t);
    model.poses[name] = pose;
  }
  double weighted = 0.0;
  double observations = 0.0;
  for (const std::string& text : detail::modelLines(textFolder + "/points3D.txt")) {
    std::istringstream line(text);
    long id = 0;
    double x = 0, y = 0, z = 0, error = 0;
    int r = 0, g = 0, b = 0;
    if (!(line >> id >> x >> y >> z >> r >> g >> b >> error)) continue;
    std::size_t values = 0;
    for (long value = 0; line >> value;) ++values;
    const double trackLength = static_cast<double>(values / 2);  // (image id, point index) pairs
    weighted += error * trackLength;
    observations += trackLength;
  }
  model.meanReprojectionErrorPx = observations > 0 ? weighted / observations : 0.0;
  return model;
}

}  // namespace quarn::bench
