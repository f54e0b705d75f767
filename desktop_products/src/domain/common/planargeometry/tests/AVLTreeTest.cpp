/*
 * Checks a balanced search tree of shared keys through its structure, its order and its printed
 * form. A long random run of inserts and removals is mirrored in a std::set, which supplies the
 * expected contents, while a recursive walk checks heights, balance and parent links. Smaller
 * tests cover neighbour steps, empty handles and the log output.
 */
#include "domain/common/planargeometry/AVLTree.h"

#include "Common/utils/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

struct Key {
  int value = 0;
  // The lookups below pass newly made keys, so they succeed only if the tree compares the
  // pointed-to values, not the pointers.
  bool operator<(const Key& other) const { return value < other.value; }
  bool operator==(const Key& other) const { return value == other.value; }
  QString toQString() const { return QString::number(value); }
};

using Tree = helpers::trees::AVLTree<std::shared_ptr<Key>>;

std::shared_ptr<Key> key(int value) { return std::make_shared<Key>(Key{value}); }

// Heights, balance, order and parent links of the subtree; its height.
int checkSubtree(const Tree::NodePtr& node, const Tree::NodePtr& parent) {
  // An absent subtree has height 0, so a leaf has height 1.
  if (!node) return 0;
  // The parent link is weak and has to be locked; for the root it must give null.
  EXPECT_EQ(node->parent.lock(), parent);
  // This compares direct children only. The order over whole subtrees is covered by inOrder, whose
  // result is compared with a sorted set.
  if (node->left) {
    EXPECT_LT(*node->left->key, *node->key);
  }
  if (node->right) {
    EXPECT_LT(*node->key, *node->right->key);
  }
  const int left = checkSubtree(node->left, node);
  const int right = checkSubtree(node->right, node);
  EXPECT_LE(std::abs(left - right), 1);
  EXPECT_EQ(node->height, 1 + std::max(left, right));
  return node->height;
}

std::vector<int> inOrder(const Tree& tree) {
  std::vector<int> values;
  // The walk relies on minimum giving null for an empty tree and on next giving null after the
  // largest key.
  for (auto node = tree.minimum(tree.root()); node; node = tree.next(node)) {
    values.push_back(node->key->value);
  }
  return values;
}

TEST(AVLTree, staysBalancedAndOrderedThroughInsertsAndRemovals) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> value(0, 300);
  Tree tree;
  std::set<int> expected;
  for (int step = 0; step < 3000; ++step) {
    // There are just 301 possible values in 3000 steps, so duplicate inserts and removals of
    // absent keys occur often.
    const int v = value(rng);
    if (rng() % 3 == 0) {
      tree.remove(key(v));
      expected.erase(v);
    } else {
      const bool fresh = expected.insert(v).second;
      // Inserting a value already present must return an empty handle.
      EXPECT_EQ(static_cast<bool>(tree.insert(key(v))), fresh);
    }
    // Walking the whole tree at each step would be slow, so the structure is sampled, with a last
    // check after the loop.
    if (step % 100 == 0) checkSubtree(tree.root(), nullptr);
  }
  checkSubtree(tree.root(), nullptr);
  EXPECT_EQ(inOrder(tree), std::vector<int>(expected.begin(), expected.end()));
  std::vector<int> backwards;
  for (auto node = tree.maximum(tree.root()); node; node = tree.prev(node)) {
    backwards.push_back(node->key->value);
  }
  EXPECT_EQ(backwards, std::vector<int>(expected.rbegin(), expected.rend()));
}

TEST(AVLTree, findNextPrevAndEmptyHandles) {
  Tree tree;
  EXPECT_EQ(tree.find(key(1)), nullptr);
  EXPECT_EQ(tree.minimum(nullptr), nullptr);
  EXPECT_EQ(tree.next(nullptr), nullptr);
  for (const int v : {5, 3, 8, 1, 4}) tree.insert(key(v));
  const auto four = tree.find(key(4));
  ASSERT_TRUE(four);
  // Inserted in this order the tree needs no rotation: 4 is a leaf under 3, and 3 is under the
  // root 5. The next key is thus found by climbing two levels.
  EXPECT_EQ(tree.next(four)->key->value, 5);
  EXPECT_EQ(tree.prev(four)->key->value, 3);
  EXPECT_EQ(tree.next(tree.find(key(8))), nullptr);
  EXPECT_EQ(tree.prev(tree.find(key(1))), nullptr);
  EXPECT_EQ(tree.find(key(7)), nullptr);
  tree.remove(key(7));
  EXPECT_EQ(inOrder(tree), (std::vector<int>{1, 3, 4, 5, 8}));
}

TEST(AVLTree, printWritesOneLinePerNodeInPreOrder) {
  Tree tree;
  {
    // The block ends this capture before the second one starts.
    quarn::testing::LogCapture empty(quarn::log::LogLevel::INFO);
    tree.print();
    EXPECT_TRUE(empty.lines().empty());
  }
  for (const int v : {2, 1, 3}) tree.insert(key(v));
  quarn::testing::LogCapture log(quarn::log::LogLevel::INFO);
  tree.print();
  tree.print(tree.root());
  const auto lines = log.texts(quarn::log::LogLevel::INFO);
  // Three lines come from the whole tree and one from the single root node.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[0].find("R----2( p = nullptr) height: 2 balanceFactor: 0"), std::string::npos);
  EXPECT_NE(lines[1].find("     L----1( p = 2) height: 1 balanceFactor: 0"), std::string::npos);
  EXPECT_NE(lines[2].find("     R----3( p = 2) height: 1"), std::string::npos);
  EXPECT_NE(lines[3].find("2( p = nullptr)( l = 1)( r = 3) height: 2"), std::string::npos);
}

}  // namespace
