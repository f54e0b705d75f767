#pragma once

// The observations of colour balancing: a grid of sample locations over the composite image,
// each seen by several images, with the values every image measures there; the outlier pass
// over a location's observations and the move of the measured observations into per-location
// statistics, the input of the colour-balance solver.

#include <cstddef>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include <Eigen/Core>

namespace quarn::colorbalance {

// A sample location in composite-image pixels; its own hasher: (row << 32) | low 32 bits of
// the column, so locations whose columns differ only above bit 31 collide but stay distinct.
class GlobalLocation {
 public:
  GlobalLocation() = default;
  GlobalLocation(std::int64_t row, std::int64_t col) : m_row(row), m_col(col) {}

  std::int64_t row() const { return m_row; }
  std::int64_t col() const { return m_col; }

  std::size_t operator()(const GlobalLocation& location) const {
    return static_cast<std::size_t>((static_cast<std::uint64_t>(location.m_row) << 32) |
                                    static_cast<std::uint32_t>(location.m_col));
  }

 private:
  std::int64_t m_row = 0;
  std::int64_t m_col = 0;
};

inline bool operator==(const GlobalLocation& a, const GlobalLocation& b) {
  return a.row() == b.row() && a.col() == b.col();
}

// One location as one image sees it.
struct ObservationPoint {
  ObservationPoint() = default;
  ObservationPoint(int id, long row, long col) : imageId(id), location(row, col) {}

  std::int32_t imageId = -1;  // the observing image; -1: none, or the observation was rejected
  GlobalLocation location;
  double weight = 0.0;        // larger away from the image border; used only above 1e-12
  std::vector<float> values;  // per band over all layers of the image; empty until measured
  // The pixel position less the image's reference point, over the focal length in pixels.
  Eigen::Vector2d imageCoordinates = Eigen::Vector2d::Zero();
  std::vector<Eigen::Vector2d> layerPixels;  // (x, y) in every layer of the image
};

// A location with the weighted running statistics of its accepted observations, per band.
struct Sample {
  std::uint64_t count = 0;
  std::vector<double> mean;
  std::vector<double> m2;  // weighted squared deviations: the deviation is sqrt(m2 / weightSum)
  std::vector<double> min;
  std::vector<double> max;
  std::vector<double> weightSum;
  std::vector<ObservationPoint> points;  // at most one per image, in collection order
};

struct AbsoluteCorrectionData {
  std::uint64_t samplingStride = 0;  // composite-image pixels between locations
  std::unordered_map<GlobalLocation, Sample, GlobalLocation> samples;
  std::map<std::uint64_t, std::vector<ObservationPoint>> observations;  // by image id
};

// Rejects (id -1) the points of every location with three or more that disagree with the
// others in their first three values (median and deviation test, factor 3); points whose
// first three values are all 0 are rejected without taking part. Runs on `threadCount` workers
// (at least one), one location per worker at a time; nothing else may touch the data meanwhile.
// Throws std::logic_error, before any work, when a location holds more than `maxObservations`
// points. Returns true (the pass cannot be cancelled).
bool markOutliersInObservations(AbsoluteCorrectionData& data, unsigned long maxObservations,
                                unsigned long threadCount);

// Moves every image's measured observations (in ascending image id) into their locations: an
// observation with `bandCount` finite values and weight above 1e-12 replaces its image's point
// of the location and enters the location's statistics. The entries of images not measured
// (first point without values) stay in `observations`; the others are released.
void moveObservationPointsToSamples(AbsoluteCorrectionData& data, unsigned long bandCount);

}  // namespace quarn::colorbalance
