#pragma once

#include <QMarginsF>
#include <QRectF>

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace helpers::trees {

// An axis-aligned box with its cached area.
struct AABB {
  double surfaceArea = 0.0;  // updated only by updateSurfaceArea, merge and the tree
  QRectF boundingBox;

  void setBoundingBox(const QRectF& box) { boundingBox = box; }
  void addMargins(const QMarginsF& m) { boundingBox = boundingBox.marginsAdded(m); }
  void updateSurfaceArea() { surfaceArea = computeSurfaceArea(); }
  double computeSurfaceArea() const { return boundingBox.width() * boundingBox.height(); }
  double getSurfaceArea() const { return surfaceArea; }
  // Union of the two boxes (QRectF's: a null box adds nothing); area updated.
  void merge(const AABB& a, const AABB& b);
  bool contains(const AABB& other) const { return boundingBox.contains(other.boundingBox); }
  // Strict overlap: boxes touching along an edge or at a corner do not
  // overlap, and a box without width or height overlaps nothing.
  bool overlaps(const AABB& other) const {
    return overlapsOnAxis(boundingBox.x(), boundingBox.width(), other.boundingBox.x(),
                          other.boundingBox.width()) &&
           overlapsOnAxis(boundingBox.y(), boundingBox.height(), other.boundingBox.y(),
                          other.boundingBox.height());
  }

 private:
  // QRectF::intersects on one axis, inline: the tree's searches spend most
  // of their time here.
  static bool overlapsOnAxis(double start1, double size1, double start2, double size2) {
    const double low1 = size1 < 0 ? start1 + size1 : start1;
    const double high1 = size1 < 0 ? start1 : start1 + size1;
    const double low2 = size2 < 0 ? start2 + size2 : start2;
    const double high2 = size2 < 0 ? start2 : start2 + size2;
    // written as Qt does, so that NaN boxes answer the same
    return !(low1 == high1) && !(low2 == high2) && !(low1 >= high2 || low2 >= high1);
  }
};

constexpr std::uint32_t kNullNode = 0xFFFFFFFFu;

// One slot of the tree's node pool.
struct AABBNode {
  AABB aabb;
  std::uint32_t parent = kNullNode;
  std::uint32_t next = kNullNode;  // the free list while the slot is free
  std::uint32_t left = kNullNode;
  std::uint32_t right = kNullNode;
  std::int32_t height = 0;  // -1 for a free slot, 0 for a leaf
  std::uint32_t object = 0xFFFFFFFEu;

  bool isLeaf() const { return left == kNullNode; }
};

// A dynamic tree of numbered boxes for broad-phase overlap searches: the
// caller inserts objects with their boxes, moves them and asks which stored
// boxes overlap a box. Boxes are stored grown by a fixed margin on every
// side, so that moves within it need no re-insertion. Inserts and removals
// keep the tree balanced by rotations; rebuild() and build() make it afresh,
// balanced, from leaves sorted along a z-order curve (O(n log n)). Nodes live
// in one pool addressed by 32-bit indices that doubles when full.
//
// Object numbers passed to removeObject, updateObject and query(object) that
// are not in the tree are ignored (nothing is removed, false, an empty list).
// Not thread-safe; allocation failure throws std::bad_alloc.
class AABBTree {
 public:
  AABBTree(double margin, unsigned int capacity);

  void insertObject(unsigned int object, const QRectF& box);
  void removeObject(unsigned int object);
  void removeAll();
  // False when the stored box already holds box (and alwaysReinsert is
  // false): nothing changed. Else re-inserts the object with box.
  bool updateObject(unsigned int object, const QRectF& box, bool alwaysReinsert);

  // Objects whose stored boxes overlap the object's stored box, itself
  // excluded. Unsorted.
  std::vector<unsigned int> query(unsigned int object) const;
  std::vector<unsigned int> query(unsigned int object, const AABB& aabb) const;
  std::vector<unsigned int> query(const AABB& aabb) const;

  // Builds the internal nodes afresh from the leaves.
  void rebuild();
  // Replaces the content by the objects, their boxes stored as insertObject
  // stores them, and builds the tree as rebuild() does, without inserting
  // them one by one.
  void build(const std::vector<std::pair<unsigned int, QRectF>>& objects);

  unsigned int numberOfObjects() const { return static_cast<unsigned int>(m_objectNodes.size()); }
  unsigned int getNodeCount() const { return m_nodeCount; }
  unsigned int getHeight() const;
  unsigned int computeHeight() const;
  unsigned int computeMaximumBalance() const;
  double computeSurfaceAreaRatio() const;

 private:
  void growPool(std::uint32_t capacity);
  std::uint32_t allocateNode();
  void freeNode(std::uint32_t node);
  void insertLeaf(std::uint32_t leaf);
  void removeLeaf(std::uint32_t leaf);
  std::uint32_t balance(std::uint32_t node);
  // Recomputes height and box from the children, walking up to the root and
  // balancing each node first.
  void fixUpwards(std::uint32_t node);
  unsigned int computeHeight(std::uint32_t node) const;
  void storeBox(std::uint32_t node, const QRectF& box);
  struct LeafCentre {
    double x;
    double y;
    std::uint32_t node;
    std::uint32_t key;  // position on a z-order curve
  };
  // The tree over the leaves, sorted along a z-order curve of their box
  // centres and halved recursively.
  void buildFromLeaves(std::vector<LeafCentre>& leaves);
  // The low 16 bits of v spread to the even bits.
  static std::uint32_t interleave(std::uint32_t v);
  // A balanced subtree over sorted leaves [first, last).
  std::uint32_t buildSubtree(const std::vector<LeafCentre>& leaves, std::size_t first,
                             std::size_t last);

  std::uint32_t m_root = kNullNode;
  std::vector<AABBNode> m_nodes;
  std::uint32_t m_nodeCount = 0;
  std::uint32_t m_capacity = 0;
  std::uint32_t m_firstFree = 0;
  double m_margin = 0.0;
  std::unordered_map<unsigned int, std::uint32_t> m_objectNodes;
};

}  // namespace helpers::trees
