#include "Meridane/stitching/include/stitching/RadiometryInfo.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace quarn::stitching {
namespace {

template <typename T>
void checkIndices(const std::vector<std::size_t>& keep, const std::vector<T>& list,
                  const char* name) {
  if (list.empty()) return;
  for (const std::size_t index : keep) {
    if (index >= list.size()) {
      throw std::out_of_range("Band index " + std::to_string(index) + " is outside the " +
                              std::to_string(list.size()) + " entries of the " + name);
    }
  }
}

template <typename T>
void keepEntries(const std::vector<std::size_t>& keep, std::vector<T>& list) {
  if (list.empty()) return;
  std::vector<T> kept;
  kept.reserve(keep.size());
  for (const std::size_t index : keep) kept.push_back(list[index]);
  list = std::move(kept);
}

}  // namespace

void correctSensorInfo(const std::vector<std::size_t>& keep,
                       velmora::radiometry::optical::SensorInfo& sensorInfo) {
  if (keep.empty()) return;
  velmora::radiometry::optical::Camera& camera = sensorInfo.camera;
  checkIndices(keep, camera.bands, "bands");
  checkIndices(keep, camera.darkCurrent, "dark current");
  checkIndices(keep, camera.sensitivity, "sensitivities");
  checkIndices(keep, camera.badPixels, "bad pixel lists");
  checkIndices(keep, camera.gammaTransforms, "gamma transforms");
  if (camera.colorMatrix.size() != 0) {
    const auto size =
        static_cast<std::size_t>(std::min(camera.colorMatrix.rows(), camera.colorMatrix.cols()));
    for (const std::size_t index : keep) {
      if (index >= size) {
        throw std::out_of_range("Band index " + std::to_string(index) +
                                " is outside the colour matrix of " + std::to_string(size) +
                                " bands");
      }
    }
  }

  keepEntries(keep, camera.bands);
  keepEntries(keep, camera.darkCurrent);
  keepEntries(keep, camera.sensitivity);
  keepEntries(keep, camera.badPixels);
  keepEntries(keep, camera.gammaTransforms);
  if (camera.colorMatrix.size() != 0) {
    const auto n = static_cast<Eigen::Index>(keep.size());
    Eigen::MatrixXf kept(n, n);
    for (Eigen::Index a = 0; a < n; ++a) {
      for (Eigen::Index b = 0; b < n; ++b) {
        kept(a, b) = camera.colorMatrix(static_cast<Eigen::Index>(keep[a]),
                                        static_cast<Eigen::Index>(keep[b]));
      }
    }
    camera.colorMatrix = std::move(kept);
  }
  camera.channelCount = static_cast<std::int64_t>(keep.size());
}

}  // namespace quarn::stitching
