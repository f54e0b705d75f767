/*
 * Checks the filtering proxy whose selection is stored in the source model and translated to proxy
 * rows on demand. A selection set on either side must be visible on the other, and the proxy has
 * to announce it again when filtering, sorting or inserting may have moved its row. Further tests
 * cover a source without a selection, no source at all, and a source that has been disconnected.
 */
#include "domain/core/models/AbstractListFilterModel.h"

#include <gtest/gtest.h>

#include <QRegExp>
#include <QSignalSpy>
#include <QStringListModel>

#include "domain/core/models/tests/NamesListModel.h"
#include "testing/QtPrinters.h"

namespace {

using modelstest::NamesListModel;
using modelstest::namesOf;

// A proxy over "b1", "a2", "b3", "a4" that keeps the names starting with a.
struct FilteredNames {
  // Source rows 1 and 3 pass the filter and become proxy rows 0 and 1.
  FilteredNames() : proxy(nullptr) {
    proxy.setSourceModel(&source);
    proxy.setFilterRole(NamesListModel::kNameRole);
    proxy.setFilterRegExp(QRegExp("^a"));
  }
  // Declared before the proxy, so the source outlives it.
  NamesListModel source{{"b1", "a2", "b3", "a4"}};
  AbstractListFilterModel proxy;
};

TEST(AbstractListFilterModel, mapsRowsBothWaysAndAnswersMinusOneOutside) {
  FilteredNames f;
  ASSERT_EQ(namesOf(f.proxy), (QStringList{"a2", "a4"}));
  struct Case {
    int source, proxy;
  };
  // Both tables list the source row first. Rows 0 and 2 are filtered out, while -1 and 4 lie
  // outside the source; all four answer -1.
  const Case fromSource[] = {{-1, -1}, {0, -1}, {1, 0}, {2, -1}, {3, 1}, {4, -1}};
  for (const Case& c : fromSource) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(f.proxy.mapFromSourceIndex(c.source), c.proxy);
  }
  const Case toSource[] = {{-1, -1}, {1, 0}, {3, 1}, {-1, 2}};
  for (const Case& c : toSource) {
    SCOPED_TRACE(c.proxy);
    EXPECT_EQ(f.proxy.mapToSourceIndex(c.proxy), c.source);
  }
  // Without a source model, lookups answer -1 or false.
  AbstractListFilterModel unset(nullptr);
  EXPECT_EQ(unset.mapFromSourceIndex(0), -1);
  EXPECT_EQ(unset.selectedSourceIndex(), -1);
  EXPECT_FALSE(unset.isSourceIndexValid(0));
}

TEST(AbstractListFilterModel, theSelectionLivesInTheSource) {
  FilteredNames f;
  QSignalSpy changed(&f.proxy, &AbstractListFilterModel::selectedProxyIndexChanged);
  f.proxy.setSelectedProxyIndex(1);
  // Proxy row 1 is "a4", which is source row 3.
  EXPECT_EQ(f.source.selectedIndex(), 3);
  EXPECT_EQ(f.proxy.selectedProxyIndex(), 1);
  EXPECT_EQ(changed.count(), 1);

  // The source keeps its selection, but a hidden row has no proxy row, so the proxy reports -1 and
  // announces that.
  f.source.setSelectedIndex(0);  // filtered out
  EXPECT_EQ(f.proxy.selectedProxyIndex(), -1);
  EXPECT_EQ(changed.count(), 2);

  // A proxy row that does not exist maps to source row -1, which clears the selection in the
  // source.
  f.proxy.setSelectedProxyIndex(5);
  EXPECT_EQ(f.source.selectedIndex(), -1);
}

TEST(AbstractListFilterModel, announcesTheSelectionWhenItsProxyRowMoves) {
  struct Case {
    const char* change;
    std::function<void(FilteredNames&)> apply;
    int selectedAfter;
  };
  // The selected "a4" starts in proxy row 1. Showing "a0" above it gives row 2, hiding "a2" gives
  // 0, descending order gives 0, and the filter "4" leaves it alone in row 0. Appending "a5"
  // leaves it in row 1, yet a signal is still expected.
  const Case cases[] = {
      {"a row shown above", [](FilteredNames& f) { f.source.rename(0, "a0"); }, 2},
      {"a shown row above hidden", [](FilteredNames& f) { f.source.rename(1, "b2"); }, 0},
      {"a row inserted", [](FilteredNames& f) { f.source.append("a5"); }, 1},
      {"a re-sort", [](FilteredNames& f) { f.proxy.sort(0, Qt::DescendingOrder); }, 0},
      {"a new filter", [](FilteredNames& f) { f.proxy.setFilterRegExp(QRegExp("4")); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    FilteredNames f;
    f.proxy.setSortRole(NamesListModel::kNameRole);
    f.proxy.setSelectedProxyIndex(1);  // a4
    QSignalSpy changed(&f.proxy, &AbstractListFilterModel::selectedProxyIndexChanged);
    c.apply(f);
    // At least one, since a single change may be announced more than once.
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(f.proxy.selectedProxyIndex(), c.selectedAfter);
    EXPECT_EQ(f.proxy.data(f.proxy.index(c.selectedAfter, 0), NamesListModel::kNameRole), "a4");
  }
}

TEST(AbstractListFilterModel, otherSourcesCarryNoSelection) {
  QStringListModel plain({"x", "y"});
  AbstractListFilterModel proxy(nullptr);
  proxy.setSourceModel(&plain);
  // The plain Qt model has nowhere to store a selection, so this call has no effect, while its
  // rows still pass through.
  proxy.setSelectedProxyIndex(1);
  EXPECT_EQ(proxy.selectedSourceIndex(), -1);
  EXPECT_EQ(proxy.selectedProxyIndex(), -1);
  EXPECT_EQ(proxy.rowCount(), 2);
}

TEST(AbstractListFilterModel, disconnectingStopsTheRelayButKeepsTheRows) {
  FilteredNames f;
  QSignalSpy changed(&f.proxy, &AbstractListFilterModel::selectedProxyIndexChanged);
  f.proxy.disconnectSourceModel();
  // Row 1 is visible, so a connected proxy would have announced this.
  f.source.setSelectedIndex(1);
  EXPECT_EQ(changed.count(), 0);
  f.source.append("a5");
  // Only the selection relay is cut; filtering still follows the source.
  EXPECT_EQ(namesOf(f.proxy), (QStringList{"a2", "a4", "a5"}));

  NamesListModel other({"a9"});
  f.proxy.setSourceModel(&other);
  EXPECT_EQ(changed.count(), 2);  // the inserted row, then the reset
  // Setting a source model connects the relay again.
  other.setSelectedIndex(0);
  EXPECT_EQ(changed.count(), 3);
  EXPECT_EQ(f.proxy.selectedProxyIndex(), 0);
}

}  // namespace
