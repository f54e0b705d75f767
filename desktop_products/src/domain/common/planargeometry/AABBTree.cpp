/*
 * Maintains a binary tree in which each inner node's box is the union of its two children's boxes
 * and each leaf holds one object's box, grown by the margin. Inserting and removing change the
 * links near one leaf, then fixUpwards repairs boxes and heights up to the root and rotates where
 * needed. Searches go down from the root and drop subtrees whose box misses. m_objectNodes maps
 * object numbers to leaf slots, which stay the same while the tree around them is rearranged.
 * Allocating a node may move the whole pool, so indices survive it but references do not.
 */
#include "domain/common/planargeometry/AABBTree.h"

#include <algorithm>
#include <cstdlib>

namespace helpers::trees {
namespace {

// The insertion cost measure: the area of the box that would cover both.
double unitedArea(const QRectF& a, const QRectF& b) {
  const QRectF u = a | b;
  return u.width() * u.height();
}

}  // namespace

void AABB::merge(const AABB& a, const AABB& b) {
  boundingBox = a.boundingBox | b.boundingBox;
  updateSurfaceArea();
}

// At least one slot is needed, because allocateNode grows the pool by doubling and twice zero
// would stay zero.
AABBTree::AABBTree(double margin, unsigned int capacity)
    : m_capacity(std::max(capacity, 1u)), m_margin(margin) {
  m_nodes.resize(m_capacity);
  for (std::uint32_t i = 0; i < m_capacity; ++i) {
    // Chains the slots 0, 1, 2 and so on into the free list, whose head m_firstFree starts at 0.
    // Height -1 marks a slot as free for the loops that scan the pool.
    m_nodes[i].next = i + 1 < m_capacity ? i + 1 : kNullNode;
    m_nodes[i].height = -1;
  }
}

void AABBTree::growPool(std::uint32_t capacity) {
  // only called with every slot in use, so the new slots are the free list
  const std::uint32_t first = m_capacity;
  m_capacity = capacity;
  m_nodes.resize(m_capacity);
  for (std::uint32_t i = first; i < m_capacity; ++i) {
    m_nodes[i].next = i + 1 < m_capacity ? i + 1 : kNullNode;
    m_nodes[i].height = -1;
  }
  m_firstFree = first;
}

std::uint32_t AABBTree::allocateNode() {
  // Growing comes before the reference to the slot is taken, since the resize may move all nodes.
  if (m_firstFree == kNullNode) growPool(2 * m_capacity);
  const std::uint32_t node = m_firstFree;
  AABBNode& slot = m_nodes[node];
  m_firstFree = slot.next;
  slot.parent = kNullNode;
  slot.left = kNullNode;
  slot.right = kNullNode;
  slot.height = 0;
  ++m_nodeCount;
  return node;
}

// The slot becomes the head of the free list and is reused first. Its child links stay as they
// were, so only the height tells a free slot from a used one.
void AABBTree::freeNode(std::uint32_t node) {
  m_nodes[node].next = m_firstFree;
  m_nodes[node].height = -1;
  m_firstFree = node;
  --m_nodeCount;
}

void AABBTree::storeBox(std::uint32_t node, const QRectF& box) {
  AABB& aabb = m_nodes[node].aabb;
  aabb.setBoundingBox(box);
  // The margin goes on before the area is cached: a 10 by 10 box with margin 2 is stored as 14 by
  // 14, area 196.
  aabb.addMargins(QMarginsF(m_margin, m_margin, m_margin, m_margin));
  aabb.updateSurfaceArea();
}

void AABBTree::insertObject(unsigned int object, const QRectF& box) {
  const std::uint32_t node = allocateNode();
  storeBox(node, box);
  m_nodes[node].height = 0;
  insertLeaf(node);
  m_objectNodes.emplace(object, node);
  m_nodes[node].object = object;
}

// Walks down to the cheapest sibling for the leaf, then puts a new parent over the two in the
// sibling's old place. The leaf's box must already be stored.
void AABBTree::insertLeaf(std::uint32_t leaf) {
  if (m_root == kNullNode) {
    m_root = leaf;
    m_nodes[leaf].parent = kNullNode;
    return;
  }
  const QRectF leafBox = m_nodes[leaf].aabb.boundingBox;
  std::uint32_t index = m_root;
  while (!m_nodes[index].isLeaf()) {
    const AABBNode& node = m_nodes[index];
    const double combined = unitedArea(node.aabb.boundingBox, leafBox);
    // cost is the price of pairing the leaf with this node; inherit is what this node's growth
    // costs if the leaf goes deeper. With area 100 and combined area 120, cost is 240 and inherit
    // 40. A leaf child with united area 50 then costs 90, and an inner child growing from 60 to 70
    // costs 50, so the walk goes to the inner child.
    const double cost = 2.0 * combined;
    const double inherit = 2.0 * (combined - node.aabb.surfaceArea);
    const auto descendCost = [&](std::uint32_t child) {
      const AABBNode& c = m_nodes[child];
      const double united = unitedArea(leafBox, c.aabb.boundingBox);
      return (c.isLeaf() ? united : united - c.aabb.surfaceArea) + inherit;
    };
    const double costLeft = descendCost(node.left);
    const double costRight = descendCost(node.right);
    // Stops only if pairing here beats both children; equal child costs lead to the right. The
    // walk ends at a leaf at the latest.
    if (cost < costLeft && cost < costRight) break;
    index = costLeft < costRight ? node.left : node.right;
  }

  const std::uint32_t sibling = index;
  const std::uint32_t oldParent = m_nodes[sibling].parent;
  const std::uint32_t newParent = allocateNode();
  // Taken after allocateNode, which may have moved the pool.
  AABBNode& parent = m_nodes[newParent];
  parent.parent = oldParent;
  parent.aabb.merge(m_nodes[leaf].aabb, m_nodes[sibling].aabb);
  // The new leaf has height 0, so the sibling alone decides the height.
  parent.height = m_nodes[sibling].height + 1;
  parent.left = sibling;
  parent.right = leaf;
  m_nodes[sibling].parent = newParent;
  m_nodes[leaf].parent = newParent;
  if (oldParent == kNullNode) {
    m_root = newParent;
  } else if (m_nodes[oldParent].left == sibling) {
    m_nodes[oldParent].left = newParent;
  } else {
    m_nodes[oldParent].right = newParent;
  }
  fixUpwards(newParent);
}

void AABBTree::fixUpwards(std::uint32_t index) {
  while (index != kNullNode) {
    // A rotation can put another node in this place, so the walk has to go on from the returned
    // index. The start must be an inner node, as both children are read.
    index = balance(index);
    AABBNode& node = m_nodes[index];
    node.height = 1 + std::max(m_nodes[node.left].height, m_nodes[node.right].height);
    node.aabb.merge(m_nodes[node.left].aabb, m_nodes[node.right].aabb);
    index = node.parent;
  }
}

// Unlinks the leaf and lets its sibling take the parent's place. Only the parent's slot is freed;
// the leaf's own slot stays allocated, so the caller can free it or insert it again.
void AABBTree::removeLeaf(std::uint32_t leaf) {
  if (leaf == m_root) {
    m_root = kNullNode;
    return;
  }
  const std::uint32_t parent = m_nodes[leaf].parent;
  const std::uint32_t grandParent = m_nodes[parent].parent;
  const std::uint32_t sibling =
      m_nodes[parent].left == leaf ? m_nodes[parent].right : m_nodes[parent].left;
  if (grandParent == kNullNode) {
    m_root = sibling;
    m_nodes[sibling].parent = kNullNode;
    freeNode(parent);
    return;
  }
  if (m_nodes[grandParent].left == parent) {
    m_nodes[grandParent].left = sibling;
  } else {
    m_nodes[grandParent].right = sibling;
  }
  m_nodes[sibling].parent = grandParent;
  freeNode(parent);
  // Boxes and heights above may now be too large, so they are recomputed from the grandparent up.
  fixUpwards(grandParent);
}

// Returns the index of the node that now heads this subtree. Below height 2 the children's heights
// cannot differ by 2, so nothing needs rotating.
std::uint32_t AABBTree::balance(std::uint32_t a) {
  if (m_nodes[a].isLeaf() || m_nodes[a].height < 2) return a;
  const std::uint32_t b = m_nodes[a].left;
  const std::uint32_t c = m_nodes[a].right;
  const int d = m_nodes[c].height - m_nodes[b].height;

  // rises takes a's place; of its children, the higher stays, the other moves
  // under a on the side `rises` came from
  const auto rotate = [this, a](std::uint32_t rises, std::uint32_t stays, bool risesRight) {
    const std::uint32_t f = m_nodes[rises].left;
    const std::uint32_t g = m_nodes[rises].right;
    m_nodes[rises].left = a;
    m_nodes[rises].parent = m_nodes[a].parent;
    m_nodes[a].parent = rises;
    const std::uint32_t grand = m_nodes[rises].parent;
    if (grand == kNullNode) {
      m_root = rises;
    } else if (m_nodes[grand].left == a) {
      m_nodes[grand].left = rises;
    } else {
      m_nodes[grand].right = rises;
    }
    // Keeping the higher grandchild near the top shortens the longest path. With stays at height
    // 0, f at 1 and g at 0, g moves under a; a gets height 1 and rises 2, where the subtree was 3
    // high before.
    const bool firstHigher = m_nodes[f].height > m_nodes[g].height;
    const std::uint32_t kept = firstHigher ? f : g;
    const std::uint32_t moved = firstHigher ? g : f;
    m_nodes[rises].right = kept;
    if (risesRight) {
      m_nodes[a].right = moved;
    } else {
      m_nodes[a].left = moved;
    }
    m_nodes[moved].parent = a;
    // a comes first, because the box and height of rises are built from its new values.
    m_nodes[a].aabb.merge(m_nodes[stays].aabb, m_nodes[moved].aabb);
    m_nodes[rises].aabb.merge(m_nodes[a].aabb, m_nodes[kept].aabb);
    m_nodes[a].height = 1 + std::max(m_nodes[stays].height, m_nodes[moved].height);
    m_nodes[rises].height = 1 + std::max(m_nodes[a].height, m_nodes[kept].height);
    return rises;
  };
  if (d >= 2) return rotate(c, b, true);
  if (d <= -2) return rotate(b, c, false);
  return a;
}

void AABBTree::removeObject(unsigned int object) {
  const auto found = m_objectNodes.find(object);
  if (found == m_objectNodes.end()) return;
  // Copied before the erase, which invalidates the iterator.
  const std::uint32_t node = found->second;
  m_objectNodes.erase(found);
  removeLeaf(node);
  freeNode(node);
}

// Each removeLeaf also frees the parent it dissolves, so inner nodes need no pass of their own.
// The map is cleared only after the loop that iterates over it.
void AABBTree::removeAll() {
  for (const auto& [object, node] : m_objectNodes) {
    removeLeaf(node);
    freeNode(node);
  }
  m_objectNodes.clear();
}

bool AABBTree::updateObject(unsigned int object, const QRectF& box, bool alwaysReinsert) {
  const auto found = m_objectNodes.find(object);
  if (found == m_objectNodes.end()) return false;
  const std::uint32_t node = found->second;
  // With margin 2, an object at 0 to 10 is stored as -2 to 12. A move to 1 to 11 still fits and
  // changes nothing; a move to 3 to 13 re-inserts it as 1 to 15.
  if (!alwaysReinsert && m_nodes[node].aabb.boundingBox.contains(box)) return false;
  removeLeaf(node);
  storeBox(node, box);
  insertLeaf(node);
  return true;
}

std::vector<unsigned int> AABBTree::query(unsigned int object) const {
  const auto found = m_objectNodes.find(object);
  if (found == m_objectNodes.end()) return {};
  return query(object, m_nodes[found->second].aabb);
}

std::vector<unsigned int> AABBTree::query(const AABB& aabb) const {
  // The first argument is the object number to leave out of the result.
  return query(0xFFFFFFFFu, aabb);
}

std::vector<unsigned int> AABBTree::query(unsigned int object, const AABB& aabb) const {
  std::vector<unsigned int> found;
  found.reserve(32);  // most searches find a few dozen at most: one allocation
  // depth first; the stack holds at most one node per level plus one, so a
  // balanced tree of any practical size fits in the fixed part
  constexpr std::size_t kFixed = 128;
  std::uint32_t fixed[kFixed];
  std::vector<std::uint32_t> overflow;
  std::size_t size = 0;
  const auto push = [&](std::uint32_t node) {
    // size counts both parts of the stack, so entry 129 is the first to go to overflow, and pop
    // can tell from size alone where the top entry lies.
    if (size < kFixed) {
      fixed[size] = node;
    } else {
      overflow.push_back(node);
    }
    ++size;
  };
  const auto pop = [&]() {
    --size;
    if (size < kFixed) return fixed[size];
    const std::uint32_t node = overflow.back();
    overflow.pop_back();
    return node;
  };
  push(m_root);
  while (size > 0) {
    const std::uint32_t index = pop();
    // An empty tree pushes its null root, which is dropped here.
    if (index == kNullNode) continue;
    const AABBNode& node = m_nodes[index];
    // An inner box covers everything below it, so a miss rules out the whole subtree.
    if (!aabb.overlaps(node.aabb)) continue;
    if (node.isLeaf()) {
      if (node.object != object) found.push_back(node.object);
    } else {
      push(node.left);
      push(node.right);
    }
  }
  return found;
}

// Leaves keep their slots, so m_objectNodes stays valid. The inner nodes go back to the free list,
// from which buildFromLeaves takes the new ones.
void AABBTree::rebuild() {
  std::vector<LeafCentre> leaves;
  leaves.reserve(m_nodeCount);
  for (std::uint32_t i = 0; i < m_capacity; ++i) {
    if (m_nodes[i].height < 0) continue;
    if (m_nodes[i].isLeaf()) {
      const QPointF centre = m_nodes[i].aabb.boundingBox.center();
      leaves.push_back({centre.x(), centre.y(), i, 0});
    } else {
      freeNode(i);
    }
  }
  buildFromLeaves(leaves);
}

void AABBTree::build(const std::vector<std::pair<unsigned int, QRectF>>& objects) {
  removeAll();
  // the pool is empty now: make room for the 2n - 1 nodes at once
  if (m_nodeCount == 0 && 2 * objects.size() > m_capacity) {
    m_nodes.clear();
    // From capacity 0, growPool chains the whole pool anew from slot 0. Three objects need five
    // nodes, so a pool of four is replaced by one of six.
    m_capacity = 0;
    growPool(static_cast<std::uint32_t>(2 * objects.size()));
  }
  std::vector<LeafCentre> leaves;
  leaves.reserve(objects.size());
  for (const auto& [object, box] : objects) {
    const std::uint32_t node = allocateNode();
    storeBox(node, box);
    m_nodes[node].object = object;
    m_objectNodes.emplace(object, node);
    const QPointF centre = m_nodes[node].aabb.boundingBox.center();
    leaves.push_back({centre.x(), centre.y(), node, 0});
  }
  buildFromLeaves(leaves);
}

void AABBTree::buildFromLeaves(std::vector<LeafCentre>& leaves) {
  m_root = kNullNode;
  if (leaves.empty()) return;
  // leaves sorted along a z-order curve of their box centres, then halved
  // recursively: neighbours on the curve are near in the plane
  double minX = leaves.front().x, maxX = minX, minY = leaves.front().y, maxY = minY;
  for (const LeafCentre& leaf : leaves) {
    minX = std::min(minX, leaf.x);
    maxX = std::max(maxX, leaf.x);
    minY = std::min(minY, leaf.y);
    maxY = std::max(maxY, leaf.y);
  }
  // Maps each axis to 0 to 65535, the 16 bits interleave can spread. If all centres share a
  // coordinate, the scale is 0, which avoids a division by zero.
  const double scaleX = maxX > minX ? 65535.0 / (maxX - minX) : 0.0;
  const double scaleY = maxY > minY ? 65535.0 / (maxY - minY) : 0.0;
  for (LeafCentre& leaf : leaves) {
    // a NaN centre (a NaN box) goes to the curve's start
    const double qx = (leaf.x - minX) * scaleX;
    const double qy = (leaf.y - minY) * scaleY;
    // x takes the even bits and y the odd ones: qx 3 gives 5, qy 1 gives 1 shifted to 2, and the
    // key is 7.
    leaf.key = interleave(qx >= 0.0 ? static_cast<std::uint32_t>(qx) : 0u) |
               interleave(qy >= 0.0 ? static_cast<std::uint32_t>(qy) : 0u) << 1;
    // Drops links to freed parents; a single leaf becomes the root and gets no parent later.
    m_nodes[leaf.node].parent = kNullNode;
  }
  std::sort(leaves.begin(), leaves.end(),
            [](const LeafCentre& a, const LeafCentre& b) { return a.key < b.key; });
  m_root = buildSubtree(leaves, 0, leaves.size());
}

// Each step halves the groups of bits and moves them apart. For 11 (binary 1011) the last two
// steps give 0x23 and 0x45, binary 1000101.
std::uint32_t AABBTree::interleave(std::uint32_t v) {
  v &= 0xFFFFu;
  v = (v | (v << 8)) & 0x00FF00FFu;
  v = (v | (v << 4)) & 0x0F0F0F0Fu;
  v = (v | (v << 2)) & 0x33333333u;
  v = (v | (v << 1)) & 0x55555555u;
  return v;
}

// Halving keeps the two sides within one leaf of each other: five leaves split into two and three.
// The range must not be empty, or the recursion would not end; buildFromLeaves returns early in
// that case.
std::uint32_t AABBTree::buildSubtree(const std::vector<LeafCentre>& leaves, std::size_t first,
                                     std::size_t last) {
  if (last - first == 1) return leaves[first].node;
  const std::size_t middle = first + (last - first) / 2;
  const std::uint32_t left = buildSubtree(leaves, first, middle);
  const std::uint32_t right = buildSubtree(leaves, middle, last);
  // Allocated after both recursive calls, so no later growth of the pool can invalidate the
  // reference below.
  const std::uint32_t parent = allocateNode();
  AABBNode& node = m_nodes[parent];
  node.left = left;
  node.right = right;
  node.height = 1 + std::max(m_nodes[left].height, m_nodes[right].height);
  node.aabb.merge(m_nodes[left].aabb, m_nodes[right].aabb);
  m_nodes[left].parent = parent;
  m_nodes[right].parent = parent;
  return parent;
}

unsigned int AABBTree::getHeight() const {
  return m_root == kNullNode ? 0u : static_cast<unsigned int>(m_nodes[m_root].height);
}

// Counts the levels from the links and ignores the stored heights, so the result can be compared
// with getHeight.
unsigned int AABBTree::computeHeight() const {
  return m_root == kNullNode ? 0u : computeHeight(m_root);
}

unsigned int AABBTree::computeHeight(std::uint32_t node) const {
  if (m_nodes[node].isLeaf()) return 0;
  return 1 + std::max(computeHeight(m_nodes[node].left), computeHeight(m_nodes[node].right));
}

unsigned int AABBTree::computeMaximumBalance() const {
  unsigned int maxBalance = 0;
  for (const AABBNode& node : m_nodes) {
    // Skips free slots and leaves as well as nodes over two leaves, where the difference is 0.
    if (node.height < 2) continue;
    const int difference = std::abs(m_nodes[node.left].height - m_nodes[node.right].height);
    maxBalance = std::max(maxBalance, static_cast<unsigned int>(difference));
  }
  return maxBalance;
}

// The sum of all node areas relative to the root's, the root included: a root of 100 over leaves
// of 30 and 40 gives 1.7. Lower values mean tighter inner boxes.
double AABBTree::computeSurfaceAreaRatio() const {
  if (m_root == kNullNode) return 0.0;
  double total = 0.0;
  for (const AABBNode& node : m_nodes) {
    if (node.height >= 0) total += node.aabb.surfaceArea;
  }
  return total / m_nodes[m_root].aabb.surfaceArea;
}

}  // namespace helpers::trees
