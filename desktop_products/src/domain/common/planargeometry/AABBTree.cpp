#include "domain/common/planargeometry/AABBTree.h"

#include <algorithm>
#include <cstdlib>

namespace helpers::trees {
namespace {

double unitedArea(const QRectF& a, const QRectF& b) {
  const QRectF u = a | b;
  return u.width() * u.height();
}

}  // namespace

void AABB::merge(const AABB& a, const AABB& b) {
  boundingBox = a.boundingBox | b.boundingBox;
  updateSurfaceArea();
}

AABBTree::AABBTree(double margin, unsigned int capacity)
    : m_capacity(std::max(capacity, 1u)), m_margin(margin) {
  m_nodes.resize(m_capacity);
  for (std::uint32_t i = 0; i < m_capacity; ++i) {
    m_nodes[i].next = i + 1 < m_capacity ? i + 1 : kNullNode;
    m_nodes[i].height = -1;
  }
}

std::uint32_t AABBTree::allocateNode() {
  if (m_firstFree == kNullNode) {
    m_capacity *= 2;
    m_nodes.resize(m_capacity);
    for (std::uint32_t i = m_nodeCount; i < m_capacity; ++i) {
      m_nodes[i].next = i + 1 < m_capacity ? i + 1 : kNullNode;
      m_nodes[i].height = -1;
    }
    m_firstFree = m_nodeCount;
  }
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

void AABBTree::freeNode(std::uint32_t node) {
  m_nodes[node].next = m_firstFree;
  m_nodes[node].height = -1;
  m_firstFree = node;
  --m_nodeCount;
}

void AABBTree::storeBox(std::uint32_t node, const QRectF& box) {
  AABB& aabb = m_nodes[node].aabb;
  aabb.setBoundingBox(box);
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
    const double cost = 2.0 * combined;
    const double inherit = 2.0 * (combined - node.aabb.surfaceArea);
    const auto descendCost = [&](std::uint32_t child) {
      const AABBNode& c = m_nodes[child];
      const double united = unitedArea(leafBox, c.aabb.boundingBox);
      return (c.isLeaf() ? united : united - c.aabb.surfaceArea) + inherit;
    };
    const double costLeft = descendCost(node.left);
    const double costRight = descendCost(node.right);
    if (cost < costLeft && cost < costRight) break;
    index = costLeft < costRight ? node.left : node.right;
  }

  const std::uint32_t sibling = index;
  const std::uint32_t oldParent = m_nodes[sibling].parent;
  const std::uint32_t newParent = allocateNode();
  AABBNode& parent = m_nodes[newParent];
  parent.parent = oldParent;
  parent.aabb.merge(m_nodes[leaf].aabb, m_nodes[sibling].aabb);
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
    index = balance(index);
    AABBNode& node = m_nodes[index];
    node.height = 1 + std::max(m_nodes[node.left].height, m_nodes[node.right].height);
    node.aabb.merge(m_nodes[node.left].aabb, m_nodes[node.right].aabb);
    index = node.parent;
  }
}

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
  fixUpwards(grandParent);
}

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
  const std::uint32_t node = found->second;
  m_objectNodes.erase(found);
  removeLeaf(node);
  freeNode(node);
}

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
  return query(0xFFFFFFFFu, aabb);
}

std::vector<unsigned int> AABBTree::query(unsigned int object, const AABB& aabb) const {
  std::vector<unsigned int> found;
  std::vector<std::uint32_t> stack;
  stack.reserve(256);
  stack.push_back(m_root);
  while (!stack.empty()) {
    const std::uint32_t index = stack.back();
    stack.pop_back();
    if (index == kNullNode) continue;
    const AABBNode& node = m_nodes[index];
    if (!aabb.overlaps(node.aabb)) continue;
    if (node.isLeaf()) {
      if (node.object != object) found.push_back(node.object);
    } else {
      stack.push_back(node.left);
      stack.push_back(node.right);
    }
  }
  return found;
}

void AABBTree::rebuild() {
  std::vector<std::uint32_t> leaves;
  leaves.reserve(m_nodeCount);
  for (std::uint32_t i = 0; i < m_capacity; ++i) {
    if (m_nodes[i].height < 0) continue;
    if (m_nodes[i].isLeaf()) {
      m_nodes[i].parent = kNullNode;
      leaves.push_back(i);
    } else {
      freeNode(i);
    }
  }
  m_root = leaves.empty() ? kNullNode : buildSubtree(leaves, 0, leaves.size());
  if (m_root != kNullNode) m_nodes[m_root].parent = kNullNode;
}

std::uint32_t AABBTree::buildSubtree(std::vector<std::uint32_t>& leaves, std::size_t first,
                                     std::size_t last) {
  if (last - first == 1) return leaves[first];
  // split at the median of the box centres along the wider spread of centres
  double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
  for (std::size_t i = first; i < last; ++i) {
    const QPointF c = m_nodes[leaves[i]].aabb.boundingBox.center();
    if (i == first || c.x() < minX) minX = c.x();
    if (i == first || c.x() > maxX) maxX = c.x();
    if (i == first || c.y() < minY) minY = c.y();
    if (i == first || c.y() > maxY) maxY = c.y();
  }
  const bool alongX = maxX - minX >= maxY - minY;
  const std::size_t middle = first + (last - first) / 2;
  std::nth_element(leaves.begin() + static_cast<std::ptrdiff_t>(first),
                   leaves.begin() + static_cast<std::ptrdiff_t>(middle),
                   leaves.begin() + static_cast<std::ptrdiff_t>(last),
                   [this, alongX](std::uint32_t a, std::uint32_t b) {
                     const QPointF ca = m_nodes[a].aabb.boundingBox.center();
                     const QPointF cb = m_nodes[b].aabb.boundingBox.center();
                     return alongX ? ca.x() < cb.x() : ca.y() < cb.y();
                   });
  const std::uint32_t left = buildSubtree(leaves, first, middle);
  const std::uint32_t right = buildSubtree(leaves, middle, last);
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
    if (node.height < 2) continue;
    const int difference = std::abs(m_nodes[node.left].height - m_nodes[node.right].height);
    maxBalance = std::max(maxBalance, static_cast<unsigned int>(difference));
  }
  return maxBalance;
}

double AABBTree::computeSurfaceAreaRatio() const {
  if (m_root == kNullNode) return 0.0;
  double total = 0.0;
  for (const AABBNode& node : m_nodes) {
    if (node.height >= 0) total += node.aabb.surfaceArea;
  }
  return total / m_nodes[m_root].aabb.surfaceArea;
}

}  // namespace helpers::trees
