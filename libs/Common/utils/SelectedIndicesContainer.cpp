#include "Common/utils/SelectedIndicesContainer.h"

#include <algorithm>

namespace quarn::utils {

SelectedIndicesContainer::SelectedIndicesContainer(std::size_t capacity) {
  m_selected.reserve(capacity);
}

std::size_t SelectedIndicesContainer::size() const { return m_selected.size(); }

void SelectedIndicesContainer::insert(std::size_t index) {
  m_selected.insert(std::upper_bound(m_selected.begin(), m_selected.end(), index), index);
}

std::size_t SelectedIndicesContainer::remapIndex(std::size_t i) const {
  if (m_selected.empty()) return i;
  // k = number of selected indices <= i + k; each pass only looks past the
  // k already counted, since those are <= the previous candidate.
  std::size_t k = 0;
  for (;;) {
    const auto from = m_selected.begin() + static_cast<std::ptrdiff_t>(k);
    const std::size_t next = static_cast<std::size_t>(
        std::upper_bound(from, m_selected.end(), i + k) - m_selected.begin());
    if (next == k) break;
    k = next;
  }
  return i + k;
}

}  // namespace quarn::utils
