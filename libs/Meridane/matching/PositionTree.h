#pragma once

#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace quarn::matching {

// A k-d tree over points in the plane with buckets of points in its leaves. Leaves split at the
// median of their wider side when their count reaches a multiple of the bucket size. Not
// synchronised: one thread builds and queries it.
class PositionTree {
 public:
  static constexpr std::size_t kDefaultBucketSize = 32;
  static constexpr std::size_t kLeaf = 2;  // axis value of a leaf; 0 is x, 1 is y

  struct Point {
    float x = 0.0f;
    float y = 0.0f;
    std::uint32_t index = 0;
  };

  struct Node {
    std::uint64_t count = 0;  // points in the subtree
    std::uint64_t axis = kLeaf;
    float split = 0.0f;
    // Bounding box of the subtree's points; empty when minimum > maximum.
    float xMin = FLT_MAX;
    float xMax = -FLT_MAX;
    float yMin = FLT_MAX;
    float yMax = -FLT_MAX;
    std::uint64_t left = 0;  // child indices into nodes(); unused for a leaf
    std::uint64_t right = 0;
    std::vector<Point> points;  // leaves only
  };

  // One empty leaf. bucketSize must be at least 2.
  explicit PositionTree(std::size_t bucketSize = kDefaultBucketSize);

  void insert(float x, float y, std::uint32_t index);

  // Up to k points with squared distance to (x, y) below maxSquared, nearest first, as
  // (squared distance, index); ties in no particular order.
  std::vector<std::pair<float, std::uint32_t>> nearest(float x, float y, std::size_t k,
                                                       float maxSquared) const;

  // Node 0 is the root.
  const std::vector<Node>& nodes() const { return m_nodes; }

 private:
  std::size_t addLeaf();
  void split(std::size_t nodeIndex);

  std::size_t m_bucketSize;
  std::vector<Node> m_nodes;
  std::vector<Point> m_spare;  // point list for the next new leaf, so splits reuse buffers
};

}  // namespace quarn::matching
