#pragma once

// The candidate cameras of a ground point: the default finder ranks cameras by the horizontal
// distance of their centres, the axial one (oblique dense mode) by the distance of the point to
// their viewing axes. A finder is read-only once built and serves every thread; each thread
// searches through a query object of its own.

#include <cstdint>
#include <utility>
#include <vector>

#include <Eigen/Core>

#include "Common/utils/TwoDTree.h"
#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/DsmGroundModel.h"

namespace quarn::stitching {

using CameraCenter = std::pair<unsigned long, Eigen::Vector3d>;

struct CameraAxis {
  unsigned long id = 0;
  Eigen::Vector3d center = Eigen::Vector3d::Zero();
  Eigen::Vector3d axis = Eigen::Vector3d::UnitZ();  // unit viewing direction
};

// Of the enabled cameras, in ascending id.
std::vector<CameraAxis> getCameraAxes(const CameraMap& cameras);

// The centres of the enabled cameras, in ascending id. On the DSM only vertical centres are
// supported: throws InvalidInputError when `verticalCenter` is false.
template <typename G>
std::vector<CameraCenter> getCameraCenters(const CameraMap& cameras, const G& groundModel,
                                           bool verticalCenter);
template <>
std::vector<CameraCenter> getCameraCenters<DsmGroundModel>(const CameraMap& cameras,
                                                           const DsmGroundModel& groundModel,
                                                           bool verticalCenter);

class AxialCameraFinder {
 public:
  struct Query {
    const std::vector<CameraAxis>* axes = nullptr;
    std::vector<std::pair<unsigned long, double>> result;  // id, squared axis distance
  };

  AxialCameraFinder(std::vector<CameraAxis> axes, std::vector<CameraCenter> centers);

  Query makeQuery() const { return Query{&m_axes, {}}; }
  // Up to 10 k cameras, nearest axis first; none for a point with a NaN coordinate.
  const std::vector<std::pair<unsigned long, double>>& findNearestCameras(
      Query& query, const Eigen::Vector3d& point, unsigned long k) const;

  const std::vector<CameraAxis>& axes() const { return m_axes; }
  const std::vector<CameraCenter>& centers() const { return m_centers; }

 private:
  std::vector<CameraAxis> m_axes;
  std::vector<CameraCenter> m_centers;  // left empty by the composition
};

class TwoDTreeCameraFinder {
 public:
  using Tree = utils::TwoDTree<unsigned long, 8>;

  class Query {
   public:
    explicit Query(const TwoDTreeCameraFinder& finder) : m_query(finder.m_tree) {}

   private:
    friend class TwoDTreeCameraFinder;
    Tree::Query m_query;
    std::vector<std::pair<double, unsigned long>> m_result;
  };

  explicit TwoDTreeCameraFinder(const std::vector<CameraCenter>& centers);

  Query makeQuery() const { return Query(*this); }
  // Up to k (squared horizontal distance, id), nearest first, each strictly nearer than
  // maxSquaredDistance; valid until the next search of `query`.
  const std::vector<std::pair<double, unsigned long>>& findNearestCameras(
      Query& query, const Eigen::Vector2d& point, unsigned long k, double maxSquaredDistance) const;

  const Tree& tree() const { return m_tree; }
  const std::vector<CameraCenter>& centers() const { return m_centers; }

 private:
  std::vector<CameraCenter> m_centers;
  Tree m_tree;
};

// The mean horizontal distance of each enabled camera of `centers` to its nearest other camera,
// in map units; cameras without another one are left out, and 0 when none has one. Throws
// std::out_of_range for an id missing from `cameras`.
double getMeanNearestCameraDistance(const CameraMap& cameras,
                                    const std::vector<CameraCenter>& centers,
                                    const TwoDTreeCameraFinder& finder);

}  // namespace quarn::stitching
