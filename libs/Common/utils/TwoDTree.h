#pragma once

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace quarn::utils {

// A k-d tree over points in the plane whose leaves hold buckets of up to about
// LeafSize entries, each a point with an item of its own (an id, or a small
// record). A leaf is split at the median of its wider side each time its count
// reaches a multiple of LeafSize, either at once or, for bulk loading, later in
// splitPending(). Points that all coincide cannot be split: their leaf keeps
// growing, and searches still work.
//
// Not synchronised. One thread inserts; once the tree no longer changes, any
// number of threads may search it, each through a Query of its own.
template <typename Item, std::size_t LeafSize>
class TwoDTree {
  static_assert(LeafSize >= 3, "a split needs the two values above the lower half");

 public:
  static constexpr std::int64_t kSplitX = 0;
  static constexpr std::int64_t kSplitY = 1;
  static constexpr std::int64_t kLeaf = 2;

  struct Entry {
    double x = 0.0;
    double y = 0.0;
    Item item{};
  };

  struct Node {
    std::uint64_t count = 0;  // entries in the subtree
    std::int64_t kind = kLeaf;
    double split = 0.0;  // entries left of it go to `left`; 0 in a leaf
    // Bounding box of the subtree's entries; inverted while the node is empty.
    double minX = DBL_MAX;
    double maxX = -DBL_MAX;
    double minY = DBL_MAX;
    double maxY = -DBL_MAX;
    std::uint64_t left = 0;  // node indices; 0 in a leaf
    std::uint64_t right = 0;
    std::vector<Entry> entries;  // leaves only
  };

  struct Neighbour {
    double squaredDistance = 0.0;
    Item item{};
  };

  enum class Split { NOW, DEFERRED };

  // One empty leaf.
  TwoDTree() {
    m_nodes.emplace_back();
    m_nodes.back().entries.reserve(LeafSize);
  }

  void insert(double x, double y, const Item& item, Split when = Split::NOW) {
    std::size_t current = 0;
    while (m_nodes[current].kind != kLeaf) {
      Node& node = m_nodes[current];
      widen(node, x, y);
      current = node.split > coordinate(x, y, node.kind) ? node.left : node.right;
    }
    Node& leaf = m_nodes[current];
    widen(leaf, x, y);
    leaf.entries.push_back({x, y, item});
    if (leaf.count % LeafSize != 0) return;
    if (when == Split::NOW) {
      split(current);
    } else {
      m_pending.insert(current);
    }
  }

  // Splits every leaf whose split was deferred, and the leaves that come of
  // those splits, until no leaf of LeafSize entries or more can be split.
  void splitPending() {
    std::vector<std::size_t> stack(m_pending.begin(), m_pending.end());
    m_pending.clear();
    while (!stack.empty()) {
      const std::size_t index = stack.back();
      stack.pop_back();
      if (m_nodes[index].kind != kLeaf || m_nodes[index].count < LeafSize) continue;
      if (!split(index)) continue;
      stack.push_back(m_nodes[index].left);
      stack.push_back(m_nodes[index].right);
    }
  }

  std::uint64_t size() const { return m_nodes[0].count; }
  // Node 0 is the root.
  const std::vector<Node>& nodes() const { return m_nodes; }

  // Search state bound to one tree, whose stack, heap and result storage are
  // kept from one search to the next, so that repeated searches allocate only
  // when they go deeper or ask for more than before.
  class Query {
   public:
    explicit Query(const TwoDTree& tree) : m_tree(&tree) {}

    // Up to k entries whose squared distance to (x, y) is below
    // maxSquaredDistance, nearest first; of entries at equal distances the
    // ones met first are kept. Valid until the next search of this query.
    const std::vector<Neighbour>& nearest(double x, double y, std::size_t k,
                                          double maxSquaredDistance) {
      m_stack.clear();
      m_heap.clear();
      m_result.clear();
      const std::vector<Node>& nodes = m_tree->m_nodes;
      const std::uint64_t total = nodes[0].count;
      m_stack.reserve(
          static_cast<std::size_t>(1.5 * std::log2(static_cast<double>(total / LeafSize) + 1.0)) +
          1);
      if (k > m_largestK && total > k) {
        m_heap.reserve(k);
        m_largestK = k;
      }
      const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(total, k));
      if (wanted == 0) return m_result;

      m_stack.push_back(0);
      while (!m_stack.empty()) {
        const Node& node = nodes[m_stack.back()];
        m_stack.pop_back();
        const double boxDistance = squaredDistanceToBox(node, x, y);
        if (!(maxSquaredDistance > boxDistance)) continue;
        if (m_heap.size() == wanted && !(m_heap.front().squaredDistance > boxDistance)) continue;
        if (node.kind == kLeaf) {
          scanLeaf(node, x, y, wanted, maxSquaredDistance);
        } else {
          // the children are fetched from memory while the stack is worked on
          __builtin_prefetch(&nodes[node.left]);
          __builtin_prefetch(&nodes[node.right]);
          // the child on the query's side is pushed last, so it is searched first
          const bool leftSide = node.split > coordinate(x, y, node.kind);
          m_stack.push_back(leftSide ? node.right : node.left);
          m_stack.push_back(leftSide ? node.left : node.right);
        }
      }
      std::sort_heap(m_heap.begin(), m_heap.end(), Closer());
      m_result.assign(m_heap.begin(), m_heap.end());
      m_largestK = std::max(m_largestK, m_result.size());
      return m_result;
    }

   private:
    void scanLeaf(const Node& leaf, double x, double y, std::size_t wanted,
                  double maxSquaredDistance) {
      for (const Entry& entry : leaf.entries) {
        const double dx = entry.x - x;
        const double dy = entry.y - y;
        const double squared = dx * dx + dy * dy;
        if (!(squared < maxSquaredDistance)) continue;
        if (m_heap.size() < wanted) {
          m_heap.push_back({squared, entry.item});
          std::push_heap(m_heap.begin(), m_heap.end(), Closer());
        } else if (squared < m_heap.front().squaredDistance) {
          replaceFarthest({squared, entry.item});
        }
      }
    }

    // Puts `nearer` in place of the farthest neighbour held, in one pass down
    // the heap instead of a pop and a push.
    void replaceFarthest(const Neighbour& nearer) {
      const std::size_t size = m_heap.size();
      std::size_t hole = 0;
      for (std::size_t child = 1; child < size; child = 2 * hole + 1) {
        if (child + 1 < size && m_heap[child + 1].squaredDistance > m_heap[child].squaredDistance) {
          ++child;
        }
        if (!(m_heap[child].squaredDistance > nearer.squaredDistance)) break;
        m_heap[hole] = m_heap[child];
        hole = child;
      }
      m_heap[hole] = nearer;
    }

    // A type rather than a function, so that the heap operations inline it.
    struct Closer {
      bool operator()(const Neighbour& a, const Neighbour& b) const {
        return a.squaredDistance < b.squaredDistance;
      }
    };

    const TwoDTree* m_tree;
    std::vector<std::size_t> m_stack;
    std::vector<Neighbour> m_heap;  // max-heap on the squared distance
    std::vector<Neighbour> m_result;
    std::size_t m_largestK = 0;
  };

  // A search through a query of its own, for callers that search rarely.
  std::vector<Neighbour> nearest(double x, double y, std::size_t k,
                                 double maxSquaredDistance) const {
    Query query(*this);
    return query.nearest(x, y, k, maxSquaredDistance);
  }

 private:
  static double coordinate(double x, double y, std::int64_t axis) {
    return axis == kSplitX ? x : y;
  }

  static void widen(Node& node, double x, double y) {
    node.minX = std::min(node.minX, x);
    node.maxX = std::max(node.maxX, x);
    node.minY = std::min(node.minY, y);
    node.maxY = std::max(node.maxY, y);
    ++node.count;
  }

  static double squaredDistanceToBox(const Node& node, double x, double y) {
    const double dx = x - std::min(std::max(x, node.minX), node.maxX);
    const double dy = y - std::min(std::max(y, node.minY), node.maxY);
    return dx * dx + dy * dy;
  }

  // A new empty leaf at the end of the node list; the first takes the spare
  // entry storage.
  void appendLeaf(std::size_t reserve, bool takeSpare) {
    Node leaf;
    if (takeSpare) {
      leaf.entries = std::move(m_spare);
      m_spare = {};
    }
    leaf.entries.reserve(reserve);
    m_nodes.push_back(std::move(leaf));
  }

  // Splits the leaf at its median; false, with the leaf as it was, when its
  // entries cannot be separated.
  bool split(std::size_t index) {
    if (m_nodes.size() + 2 > m_nodes.capacity()) m_nodes.reserve(2 * m_nodes.capacity() + 2);
    const double width = m_nodes[index].maxX - m_nodes[index].minX;
    const double height = m_nodes[index].maxY - m_nodes[index].minY;
    std::int64_t axis;
    if (width > 0.0 && width >= height) {
      axis = kSplitX;
    } else if (height > std::max(width, 0.0)) {
      axis = kSplitY;
    } else {
      return false;
    }

    const std::vector<Entry>& entries = m_nodes[index].entries;
    const std::size_t n = entries.size();
    m_values.clear();
    for (const Entry& entry : entries) m_values.push_back(coordinate(entry.x, entry.y, axis));
    const std::size_t middle = n / 2;
    const auto upper = m_values.begin() + static_cast<std::ptrdiff_t>(middle) + 1;
    std::nth_element(m_values.begin(), upper, m_values.end());
    const double splitValue = (*std::max_element(m_values.begin(), upper) + *upper) / 2.0;

    const std::size_t reserve = std::max<std::size_t>(LeafSize, m_nodes[index].count);
    const std::size_t left = m_nodes.size();
    const std::size_t right = left + 1;
    appendLeaf(reserve, true);
    appendLeaf(reserve, false);
    for (const Entry& entry : m_nodes[index].entries) {
      Node& child = m_nodes[splitValue > coordinate(entry.x, entry.y, axis) ? left : right];
      widen(child, entry.x, entry.y);
      child.entries.push_back(entry);
    }

    if (m_nodes[left].count == 0 || m_nodes[right].count == 0) {
      m_spare = std::move(m_nodes[left].entries);
      m_spare.clear();
      m_nodes.pop_back();
      m_nodes.pop_back();
      return false;
    }
    Node& node = m_nodes[index];
    node.kind = axis;
    node.split = splitValue;
    node.left = left;
    node.right = right;
    if (node.entries.capacity() == LeafSize) {
      m_spare = std::move(node.entries);
      m_spare.clear();
    }
    node.entries = {};
    return true;
  }

  std::vector<Node> m_nodes;
  std::set<std::size_t> m_pending;  // leaves whose split was deferred
  std::vector<Entry> m_spare;       // storage for the next new leaf
  std::vector<double> m_values;     // working storage of the median selection
};

}  // namespace quarn::utils
