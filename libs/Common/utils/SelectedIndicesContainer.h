#pragma once

#include <cstddef>
#include <vector>

namespace quarn::utils {

// A sorted set of selected indices that maps the i-th unselected index back
// to its position, so that random sampling can draw without repetition:
//
//   SelectedIndicesContainer selected(n);
//   const std::size_t x = selected.remapIndex(uniform(0, n - selected.size() - 1));
//   selected.insert(x);
//
// Used by one thread at a time.
class SelectedIndicesContainer {
 public:
  // An empty selection with room reserved for `capacity` indices.
  explicit SelectedIndicesContainer(std::size_t capacity);

  // Number of selected indices.
  std::size_t size() const;

  // Adds `index` keeping ascending order. No duplicate check: insert only
  // indices that are not selected yet (as remapIndex yields them).
  void insert(std::size_t index);

  // The i-th (from 0) index among those not selected. A few binary searches
  // over the selection; no scan of the unselected indices.
  std::size_t remapIndex(std::size_t i) const;

 private:
  std::vector<std::size_t> m_selected;
};

}  // namespace quarn::utils
