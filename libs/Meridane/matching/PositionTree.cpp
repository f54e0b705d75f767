/*
 * Builds a k-d tree over 2-D points one insertion at a time and answers nearest-point queries on
 * it. insert walks from the root to a leaf, widening boxes and raising counts on the way, and
 * calls split when the leaf's count reaches a multiple of the bucket size. nearest relies on those
 * boxes to skip subtrees. Nodes refer to each other by index into one vector, so the links stay
 * valid when it grows.
 */
#include "Meridane/matching/PositionTree.h"

#include <algorithm>
#include <stdexcept>

namespace quarn::matching {
namespace {

// Must run once per point on each node that covers it, since count also decides when a leaf
// splits.
void widen(PositionTree::Node& node, float x, float y) {
  node.xMin = std::min(node.xMin, x);
  node.xMax = std::max(node.xMax, x);
  node.yMin = std::min(node.yMin, y);
  node.yMax = std::max(node.yMax, y);
  ++node.count;
}

float coordinate(float x, float y, std::uint64_t axis) { return axis == 0 ? x : y; }

// Clamps the query to the box, so a query inside gives 0. For a box with x 0 to 3 and y 0 to 2,
// the query (5, 1) gives 2 * 2 + 0 = 4.
float squaredDistanceToBox(const PositionTree::Node& node, float x, float y) {
  const float dx = x - std::min(std::max(x, node.xMin), node.xMax);
  const float dy = y - std::min(std::max(y, node.yMin), node.yMax);
  return dx * dx + dy * dy;
}

}  // namespace

PositionTree::PositionTree(std::size_t bucketSize) : m_bucketSize(bucketSize) {
  if (bucketSize < 2) {
    throw std::runtime_error("PositionTree needs a bucket size of at least 2");
  }
  addLeaf();
}

std::size_t PositionTree::addLeaf() {
  Node leaf;
  // m_spare is cleared but keeps its buffer, so its capacity, not its size, tells whether there is
  // one to reuse.
  if (m_spare.capacity() > 0) {
    leaf.points = std::move(m_spare);
    m_spare = {};
  } else {
    leaf.points.reserve(m_bucketSize);
  }
  m_nodes.push_back(std::move(leaf));
  return m_nodes.size() - 1;
}

void PositionTree::insert(float x, float y, std::uint32_t index) {
  std::size_t current = 0;
  while (m_nodes[current].axis != kLeaf) {
    Node& node = m_nodes[current];
    widen(node, x, y);
    // A point exactly on the split value goes right. split() must use the same comparison, or
    // points would lie on a different side from later equal ones.
    current = node.split > coordinate(x, y, node.axis) ? node.left : node.right;
  }
  Node& leaf = m_nodes[current];
  widen(leaf, x, y);
  leaf.points.push_back({x, y, index});
  // If split() leaves the leaf whole, the leaf keeps growing and is tried again at the next
  // multiple, such as 64 after 32.
  if (leaf.count % m_bucketSize == 0) {
    split(current);
  }
}

void PositionTree::split(std::size_t nodeIndex) {
  std::uint64_t axis = 0;
  {
    const Node& node = m_nodes[nodeIndex];
    const float width = node.xMax - node.xMin;
    const float height = node.yMax - node.yMin;
    if (width > 0.0f) {
      axis = height > width ? 1 : 0;
    } else if (height > 0.0f) {
      axis = 1;
    } else {
      return;  // all points coincide; no split separates them
    }
  }

  std::vector<float> values;
  values.reserve(m_nodes[nodeIndex].points.size());
  for (const Point& p : m_nodes[nodeIndex].points) {
    values.push_back(coordinate(p.x, p.y, axis));
  }
  const std::size_t middle = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle),
                   values.end());
  const float lower = values[middle];
  // Everything after the middle is at least `lower`, so the next rank is the smallest of them.
  const float upper =
      *std::min_element(values.begin() + static_cast<std::ptrdiff_t>(middle) + 1, values.end());
  // With values 1, 2, 6 and 8, lower is 6 and upper is 8, so the split is 7: three points go left
  // and one goes right.
  const float splitValue = (lower + upper) / 2.0f;

  // addLeaf may reallocate the node vector, so nodes are looked up by index afterwards.
  const std::size_t left = addLeaf();
  const std::size_t right = addLeaf();
  for (const Point& p : m_nodes[nodeIndex].points) {
    Node& child = m_nodes[splitValue > coordinate(p.x, p.y, axis) ? left : right];
    widen(child, p.x, p.y);
    child.points.push_back(p);
  }

  // Repeated values can leave the left side empty: 1, 1, 1, 1, 5 gives a split of 1, and no value
  // is below it.
  if (m_nodes[left].count == 0 || m_nodes[right].count == 0) {
    // The node stays the leaf it was; one of the discarded lists becomes the spare.
    m_spare = std::move(m_nodes[left].points);
    m_spare.clear();
    // The two new leaves are the last nodes and nothing links to them yet, so removing them
    // disturbs no index.
    m_nodes.pop_back();
    m_nodes.pop_back();
    return;
  }
  Node& node = m_nodes[nodeIndex];
  node.axis = axis;
  node.split = splitValue;
  node.left = left;
  node.right = right;
  m_spare = std::move(node.points);
  m_spare.clear();
  node.points = {};
}

std::vector<std::pair<float, std::uint32_t>> PositionTree::nearest(float x, float y, std::size_t k,
                                                                   float maxSquared) const {
  using Entry = std::pair<float, std::uint32_t>;
  const auto byDistance = [](const Entry& a, const Entry& b) { return a.first < b.first; };
  const std::size_t wanted = std::min<std::size_t>(m_nodes[0].count, k);
  std::vector<Entry> heap;
  if (wanted == 0) {
    return heap;
  }
  heap.reserve(wanted);

  std::vector<std::size_t> stack = {0};
  while (!stack.empty()) {
    const Node& node = m_nodes[stack.back()];
    stack.pop_back();
    const float boxDistance = squaredDistanceToBox(node, x, y);
    // The negated test also drops NaN distances. Once the heap is full, its front is the farthest
    // point kept, so a box at that distance or beyond can't improve the result.
    if (!(boxDistance < maxSquared) ||
        (heap.size() == wanted && heap.front().first <= boxDistance)) {
      continue;
    }
    if (node.axis == kLeaf) {
      for (const Point& p : node.points) {
        const float dx = x - p.x;
        const float dy = y - p.y;
        const float s = dx * dx + dy * dy;
        if (!(s < maxSquared)) {
          continue;
        }
        if (heap.size() < wanted) {
          heap.emplace_back(s, p.index);
          std::push_heap(heap.begin(), heap.end(), byDistance);
        } else if (s < heap.front().first) {
          // Moves the farthest entry to the back, where the closer point overwrites it before the
          // heap is restored.
          std::pop_heap(heap.begin(), heap.end(), byDistance);
          heap.back() = {s, p.index};
          std::push_heap(heap.begin(), heap.end(), byDistance);
        }
      }
    } else {
      // The child on the query's side is pushed last so that it is examined first.
      const bool queryLeft = node.split > coordinate(x, y, node.axis);
      stack.push_back(queryLeft ? node.right : node.left);
      stack.push_back(queryLeft ? node.left : node.right);
    }
  }
  std::sort_heap(heap.begin(), heap.end(), byDistance);
  return heap;
}

}  // namespace quarn::matching
