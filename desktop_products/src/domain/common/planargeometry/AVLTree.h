#pragma once

#include "Common/utils/Log.h"

#include <QString>

#include <algorithm>
#include <memory>
#include <utility>

namespace helpers::trees {

namespace detail {

// Keys held through shared handles are compared through what they point to.
template <typename T>
bool keyLess(const T& a, const T& b) {
  return a < b;
}
template <typename T>
bool keyLess(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
  return *a < *b;
}
template <typename T>
bool keyEqual(const T& a, const T& b) {
  return a == b;
}
template <typename T>
bool keyEqual(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
  return *a == *b;
}
template <typename T>
QString keyText(const T& key) {
  return key.toQString();
}
template <typename T>
QString keyText(const std::shared_ptr<T>& key) {
  return key->toQString();
}

}  // namespace detail

template <typename T>
struct AVLNode {
  explicit AVLNode(T k) : key(std::move(k)) {}

  T key;
  std::shared_ptr<AVLNode> left;
  std::shared_ptr<AVLNode> right;
  std::weak_ptr<AVLNode> parent;
  int height = 1;
};

// A height-balanced binary search tree with parent links, ordered by the
// keys' operator< (through the pointee for shared handles). Keys that are
// neither less nor greater than each other count as equal and are stored
// once; find matches by operator== along the path that operator< selects.
// Not thread-safe.
template <typename T>
class AVLTree {
 public:
  using Node = AVLNode<T>;
  using NodePtr = std::shared_ptr<Node>;

  // The new node, or an empty handle when an equal key is present.
  NodePtr insert(T key) {
    NodePtr inserted;
    m_root = insert(m_root, key, inserted);
    m_root->parent.reset();
    return inserted;
  }

  // Removes the node whose key compares equal, if any.
  void remove(T key) {
    m_root = remove(m_root, key);
    if (m_root) m_root->parent.reset();
  }

  NodePtr find(T key) const {
    NodePtr node = m_root;
    while (node) {
      if (detail::keyEqual(node->key, key)) return node;
      node = detail::keyLess(node->key, key) ? node->right : node->left;
    }
    return {};
  }

  NodePtr next(const NodePtr& node) const {
    if (!node) return {};
    if (node->right) return minimum(node->right);
    NodePtr child = node;
    NodePtr parent = node->parent.lock();
    while (parent && parent->right == child) {
      child = parent;
      parent = parent->parent.lock();
    }
    return parent;
  }

  NodePtr prev(const NodePtr& node) const {
    if (!node) return {};
    if (node->left) return maximum(node->left);
    NodePtr child = node;
    NodePtr parent = node->parent.lock();
    while (parent && parent->left == child) {
      child = parent;
      parent = parent->parent.lock();
    }
    return parent;
  }

  NodePtr minimum(NodePtr node) const {
    while (node && node->left) node = node->left;
    return node;
  }

  NodePtr maximum(NodePtr node) const {
    while (node && node->right) node = node->right;
    return node;
  }

  NodePtr root() const { return m_root; }

  // The whole tree to the log at INFO, one line per node in pre-order.
  void print() const { print(m_root, QString(), true); }

  // One node with its parent and children to the log at INFO.
  void print(const NodePtr& node) const {
    if (!node) return;
    QUARN_LOG(quarn::log::LogLevel::INFO)
        << text(node).toStdString() << "( p = " << text(node->parent.lock()).toStdString()
        << ")( l = " << text(node->left).toStdString()
        << ")( r = " << text(node->right).toStdString() << ") height: " << node->height
        << " balanceFactor: " << balance(node);
  }

 private:
  static int height(const NodePtr& node) { return node ? node->height : 0; }
  static int balance(const NodePtr& node) {
    return node ? height(node->left) - height(node->right) : 0;
  }
  static void updateHeight(const NodePtr& node) {
    node->height = 1 + std::max(height(node->left), height(node->right));
  }
  static QString text(const NodePtr& node) {
    return node ? detail::keyText(node->key) : QStringLiteral("nullptr");
  }

  static NodePtr createNode(T key) { return std::make_shared<Node>(std::move(key)); }

  static void adopt(const NodePtr& parent, const NodePtr& child) {
    if (child) child->parent = parent;
  }

  static NodePtr rightRotate(const NodePtr& y) {
    NodePtr x = y->left;
    NodePtr moved = x->right;
    x->right = y;
    y->left = moved;
    adopt(y, moved);
    x->parent = y->parent;
    y->parent = x;
    updateHeight(y);
    updateHeight(x);
    return x;
  }

  static NodePtr leftRotate(const NodePtr& x) {
    NodePtr y = x->right;
    NodePtr moved = y->left;
    y->left = x;
    x->right = moved;
    adopt(x, moved);
    y->parent = x->parent;
    x->parent = y;
    updateHeight(x);
    updateHeight(y);
    return y;
  }

  NodePtr insert(const NodePtr& node, const T& key, NodePtr& inserted) {
    if (!node) {
      inserted = createNode(key);
      return inserted;
    }
    if (detail::keyLess(key, node->key)) {
      node->left = insert(node->left, key, inserted);
      adopt(node, node->left);
    } else if (detail::keyLess(node->key, key)) {
      node->right = insert(node->right, key, inserted);
      adopt(node, node->right);
    } else {
      return node;
    }
    updateHeight(node);
    const int b = balance(node);
    if (b == 2) {
      if (detail::keyLess(key, node->left->key)) return rightRotate(node);
      node->left = leftRotate(node->left);
      return rightRotate(node);
    }
    if (b == -2) {
      if (detail::keyLess(key, node->right->key)) {
        node->right = rightRotate(node->right);
        return leftRotate(node);
      }
      return leftRotate(node);
    }
    return node;
  }

  // Rotates a node whose balance is +-2 back into balance.
  static NodePtr rebalance(const NodePtr& node) {
    updateHeight(node);
    const int b = balance(node);
    if (b > 1) {
      if (balance(node->left) < 0) node->left = leftRotate(node->left);
      return rightRotate(node);
    }
    if (b < -1) {
      if (balance(node->right) > 0) node->right = rightRotate(node->right);
      return leftRotate(node);
    }
    return node;
  }

  // Takes the leftmost node out of the subtree; the subtree's new root.
  static NodePtr removeMinimum(const NodePtr& node, NodePtr& minimumNode) {
    if (!node->left) {
      minimumNode = node;
      return node->right;
    }
    node->left = removeMinimum(node->left, minimumNode);
    adopt(node, node->left);
    return rebalance(node);
  }

  NodePtr remove(const NodePtr& node, const T& key) {
    if (!node) return node;
    if (detail::keyLess(key, node->key)) {
      node->left = remove(node->left, key);
      adopt(node, node->left);
    } else if (detail::keyLess(node->key, key)) {
      node->right = remove(node->right, key);
      adopt(node, node->right);
    } else if (!node->left || !node->right) {
      NodePtr child = node->left ? node->left : node->right;
      if (child) child->parent = node->parent;
      return child;
    } else {
      // the in-order successor's key moves here and its node leaves
      NodePtr successor;
      node->right = removeMinimum(node->right, successor);
      adopt(node, node->right);
      node->key = successor->key;
    }
    return rebalance(node);
  }

  void print(const NodePtr& node, const QString& prefix, bool right) const {
    if (!node) return;
    QUARN_LOG(quarn::log::LogLevel::INFO)
        << (prefix + (right ? "R----" : "L----")).toStdString() << text(node).toStdString()
        << "( p = " << text(node->parent.lock()).toStdString() << ") height: " << node->height
        << " balanceFactor: " << balance(node);
    const QString childPrefix = prefix + (right ? "     " : "|    ");
    print(node->left, childPrefix, false);
    print(node->right, childPrefix, true);
  }

  NodePtr m_root;
};

}  // namespace helpers::trees
