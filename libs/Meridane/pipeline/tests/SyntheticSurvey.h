#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include <Eigen/Core>

#include "Common/coordinates/LatLng.h"
#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/image/Image.h"
#include "Meridane/geocamera/GeolocatedCamera.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"
#include "Meridane/pipeline/tests/ScanTestSupport.h"

// A survey without image files for the tests of graph building: single-band
// captures named "c<index>" at chosen positions, loaded by a fake loader as
// 800 x 600 nadir cameras (focal length 1000 px, principal point at the frame
// centre) and given features by a fake extractor that counts its calls. The
// features are the ground points of a 1 m grid that a capture sees, at 10 px
// per metre, each with its own descriptor, so neighbouring captures match
// through a translation. Unless told, weak pairs are not matched again.
namespace quarn::pipeline::testing {

constexpr long kSurveyCols = 800;
constexpr long kSurveyRows = 600;
constexpr double kSurveyFocalPx = 1000.0;
constexpr double kPixelsPerMetre = 10.0;
const coordinates::LatLng kSurveyOrigin{46.5, 6.5};

inline std::uint64_t surveyIndex(const std::string& name) { return std::stoull(name.substr(1)); }

// The fields of the camera of capture `name`.
inline geocamera::GeolocatedCamera::Fields surveyFields(
    const std::string& name, const Eigen::Matrix3d& bandRotation = Eigen::Matrix3d::Identity(),
    cameralens::CameraType lensType = cameralens::CameraType::PERSPECTIVE) {
  geocamera::RigGeometry geometry;
  geometry.lensType = lensType;
  geometry.lensParameters.focal = kSurveyFocalPx;
  geometry.lensParameters.principalPoint = {0.5 * kSurveyCols, 0.5 * kSurveyRows};
  geometry.dimensions = image::Dimensions(kSurveyRows, kSurveyCols);
  geometry.rigRelativeRotation = bandRotation;
  geocamera::GeolocatedCamera::Fields fields;
  fields.geometries = {geometry};
  fields.focalLength = kSurveyFocalPx;
  fields.rows = kSurveyRows;
  fields.cols = kSurveyCols;
  fields.filenames = {name};
  fields.uuid = "uuid-" + name;
  return fields;
}

// The camera of capture `name` with `kBytes` of images (none are held).
inline std::unique_ptr<geocamera::GeolocatedCamera> surveyCamera(
    const std::string& name, std::uint64_t kBytes = 0,
    const Eigen::Matrix3d& bandRotation = Eigen::Matrix3d::Identity(),
    cameralens::CameraType lensType = cameralens::CameraType::PERSPECTIVE) {
  geocamera::GeoCameraThumbnail thumbnail;
  thumbnail.rows = 150;
  thumbnail.cols = 200;
  thumbnail.scale = 0.25;
  return std::make_unique<geocamera::GeolocatedCamera>(surveyFields(name, bandRotation, lensType),
                                                       thumbnail, kBytes);
}

// The camera of capture `name` holding its one 8-bit band of the frame's size.
inline std::unique_ptr<geocamera::GeolocatedCamera> surveyCameraWithPixels(
    const std::string& name) {
  auto pixels = std::make_unique<image::Image<unsigned char>>();
  pixels->allocate(1, kSurveyRows, kSurveyCols, true, 0);
  std::vector<std::unique_ptr<image::ImageBase>> images;
  images.push_back(std::move(pixels));
  return std::make_unique<geocamera::GeolocatedCamera>(surveyFields(name), std::move(images));
}

// Scanned records of captures at the positions (metres east and north of
// the survey origin, in capture order), in a local projection centred on the
// first one.
inline std::deque<GraphBuilderImpl::ScanningMetadata> surveyRecords(
    const std::vector<Eigen::Vector2d>& metres) {
  const coordinates::ProjectedCoordinates local(kSurveyOrigin,
                                                coordinates::TransverseMercatorType::LOCAL);
  std::deque<GraphBuilderImpl::ScanningMetadata> records;
  for (std::size_t i = 0; i < metres.size(); ++i) {
    const coordinates::LatLng position = local.metersToLatLng(metres[i]);
    char time[40];
    std::snprintf(time, sizeof time, "2020:01:01 10:%02zu:%02zu", (i / 60) % 60, i % 60);
    records.push_back(record("c" + std::to_string(i), "ID" + std::to_string(i), time, "S",
                             band(image::BandType::NIR)));
    records.back().gps = {position.lat, position.lng, 100.0};
  }
  if (!records.empty()) records.front().gps = {kSurveyOrigin.lat, kSurveyOrigin.lng, 100.0};
  return records;
}

inline std::vector<Eigen::Vector2d> lineOf(std::size_t count, double spacingM = 10.0) {
  std::vector<Eigen::Vector2d> positions;
  for (std::size_t i = 0; i < count; ++i) positions.emplace_back(spacingM * double(i), 0.0);
  return positions;
}

class Survey {
 public:
  explicit Survey(const std::vector<Eigen::Vector2d>& metres, std::uint64_t threads = 2,
                  std::uint64_t period = 8, std::uint64_t maxMemoryKb = 512 * 1024)
      : m_positions(metres),
        builder(std::make_unique<GraphBuilderImpl>(
            maxMemoryKb, threads, features::FeatureExtractionParameters(), period,
            cameradb::CameraXmlStrings{cameradb::getFullXMLstr(), {}})) {
    builder->setProjectedCoordinateSystem("local");
    builder->setCaptureLoader([this](const GraphBuilderImpl::CaptureItem& item,
                                     image::StorageType storageType,
                                     const geocamera::RigManager::ProcessCaptureFlags& flags) {
      return load(item, storageType, flags);
    });
    builder->setFeatureExtractor([this](const geocamera::GeolocatedCamera& camera, float hint,
                                        std::vector<features::Feature>& features, float& nextHint) {
      extract(camera, hint, features, nextHint);
    });
    builder->setAvailableMemory([] { return std::uint64_t{16000}; });
    builder->addScanningMetadata(surveyRecords(metres), {});
  }

  // The hint each capture's extraction started from, by capture index.
  std::map<std::uint64_t, float> hints() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hints;
  }
  std::vector<geocamera::RigManager::ProcessCaptureFlags> loadFlags() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_flags;
  }
  std::size_t extractions() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hints.size();
  }
  // Weak pairs are matched again on the grid points `step` metres apart inside the regions.
  void matchWeakPairsOnGrid(long step) {
    builder->setFineFeatureExtractor(
        [this, step](const geocamera::GeolocatedCamera& camera,
                     const std::vector<GraphBuilderImpl::FrameRegion>& regions, float,
                     std::vector<features::Feature>& features) {
          const std::uint64_t index = surveyIndex(camera.filenames().at(0));
          {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_fineRegions[index] = regions;
          }
          features.clear();
          for (const features::Feature& feature : gridFeatures(index, step)) {
            const Eigen::Vector2d at(feature.x, feature.y);
            if (std::any_of(regions.begin(), regions.end(),
                            [&at](const auto& region) { return region.contains(at); })) {
              features.push_back(feature);
            }
          }
        });
  }
  // The regions of the captures extracted on the finer grid, by capture index.
  std::map<std::uint64_t, std::vector<GraphBuilderImpl::FrameRegion>> fineRegions() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fineRegions;
  }

  // What the loader does with capture i: by default a camera of `kBytes`.
  std::function<std::unique_ptr<geocamera::GeolocatedCamera>(std::uint64_t)> makeCamera =
      [this](std::uint64_t i) { return surveyCamera("c" + std::to_string(i), kBytes); };
  // Runs before each extraction of capture i.
  std::function<void(std::uint64_t)> beforeExtraction = [](std::uint64_t) {};
  std::uint64_t kBytes = 0;

 private:
  std::unique_ptr<geocamera::GeolocatedCamera> load(
      const GraphBuilderImpl::CaptureItem& item, image::StorageType,
      const geocamera::RigManager::ProcessCaptureFlags& flags) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_flags.push_back(flags);
    }
    return makeCamera(surveyIndex(item.imagePaths.at(0)));
  }

  // The grid points within the capture's frame, at their pixels; the next
  // hint is (index + 1) / 100.
  void extract(const geocamera::GeolocatedCamera& camera, float hint,
               std::vector<features::Feature>& features, float& nextHint) {
    const std::uint64_t index = surveyIndex(camera.filenames().at(0));
    beforeExtraction(index);
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_hints[index] = hint;
    }
    features = gridFeatures(index, 3);
    nextHint = static_cast<float>(index + 1) / 100.0f;
  }

  // The points `step` metres apart of the ground grid that capture i sees.
  std::vector<features::Feature> gridFeatures(std::uint64_t i, long step) const {
    const Eigen::Vector2d centre = m_positions.at(i);
    std::vector<features::Feature> features;
    const double halfWidth = 0.5 * kSurveyCols / kPixelsPerMetre;
    const double halfHeight = 0.5 * kSurveyRows / kPixelsPerMetre;
    for (long gx = -200; gx <= 200; gx += step) {
      for (long gy = -200; gy <= 200; gy += step) {
        const Eigen::Vector2d offset = Eigen::Vector2d(double(gx), double(gy)) - centre;
        if (std::abs(offset.x()) >= halfWidth || std::abs(offset.y()) >= halfHeight) continue;
        features::Feature feature;
        // image x along east, image y along south
        feature.x = static_cast<float>(0.5 * kSurveyCols + kPixelsPerMetre * offset.x());
        feature.y = static_cast<float>(0.5 * kSurveyRows - kPixelsPerMetre * offset.y());
        std::mt19937 engine(static_cast<std::uint32_t>((gx + 1000) * 4096 + (gy + 1000)));
        for (std::size_t b = 0; b < features::kDescriptorBits; b += 32) {
          const std::uint32_t word = engine();
          for (std::size_t k = 0; k < 32; ++k) feature.descriptor[b + k] = (word >> k) & 1u;
        }
        features.push_back(feature);
      }
    }
    return features;
  }

  std::vector<Eigen::Vector2d> m_positions;
  mutable std::mutex m_mutex;
  std::map<std::uint64_t, float> m_hints;
  std::map<std::uint64_t, std::vector<GraphBuilderImpl::FrameRegion>> m_fineRegions;
  std::vector<geocamera::RigManager::ProcessCaptureFlags> m_flags;

 public:
  std::unique_ptr<GraphBuilderImpl> builder;
};

}  // namespace quarn::pipeline::testing
