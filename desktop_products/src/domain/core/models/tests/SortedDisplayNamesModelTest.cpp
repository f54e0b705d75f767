/*
 * Checks that a proxy sorts a model's display names in natural order, leaves the source order
 * alone and translates the selection between the two orders. The tests set a selection on one side
 * and read it on the other, over a plain list and over a filter that has its own selection. The
 * source model holds the selection, so changes to its rows must move the proxy's selected row
 * along with the name. Expected row numbers are therefore either proxy rows or source rows, and
 * the two seldom agree.
 */
#include "domain/core/models/SortedDisplayNamesModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringListModel>

#include "domain/core/models/AbstractLayerItemFilterModel.h"
#include "domain/core/models/tests/LayerModelFixtures.h"
#include "domain/core/models/tests/NamesListModel.h"
#include "testing/QtPrinters.h"

namespace {

using modelstest::NamesListModel;
using modelstest::namesOf;
using modelstest::TestLayer;
using modelstest::TestLayerModel;

TEST(SortedDisplayNamesModel, listsNamesInNaturalOrderOverAnUnsortedModel) {
  NamesListModel source({"Field 10", "field 2", "Area", "Field 9"});
  SortedDisplayNamesModel sorted(&source, nullptr);
  EXPECT_EQ(namesOf(sorted), (QStringList{"Area", "field 2", "Field 9", "Field 10"}));
  EXPECT_EQ(source.names(), (QStringList{"Field 10", "field 2", "Area", "Field 9"}));

  // Proxy row 0 is "Area", which is row 2 of the source.
  sorted.setSelectedProxyIndex(0);
  EXPECT_EQ(source.selectedIndex(), 2);
  EXPECT_EQ(sorted.selectedSourceIndex(), 2);
  // Row 7 is past the four rows, so the selection is cleared instead of keeping its old value.
  sorted.setSelectedProxyIndex(7);
  EXPECT_EQ(source.selectedIndex(), -1);
}

TEST(SortedDisplayNamesModel, theSelectionKeepsItsNameAsRowsMove) {
  struct Case {
    const char* change;
    int selectedProxyAfter;
    bool announced;
  };
  // The proxy starts as "a", "b 9", "b 10" with row 1 selected. Appending "B 1" gives "a", "B 1",
  // "b 9", "b 10", so the selection moves to row 2. Removing "a", or renaming it to "z", leaves "b
  // 9" in front at row 0.
  const Case cases[] = {
      {"rename it to the front", 0, true},  {"rename another behind it", 0, true},
      {"append a name before it", 2, true}, {"remove a name before it", 0, true},
      {"rename to equal case", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    NamesListModel source({"b 10", "a", "b 9"});
    SortedDisplayNamesModel sorted(&source, nullptr);
    ASSERT_EQ(namesOf(sorted), (QStringList{"a", "b 9", "b 10"}));
    sorted.setSelectedProxyIndex(1);  // "b 9", source row 2
    // Made after the selection is set, so that first change is not counted.
    QSignalSpy changed(&sorted, &AbstractListFilterModel::selectedProxyIndexChanged);
    // As a std::string, the comparisons below test the text and not the pointer.
    const std::string change = c.change;
    QString selectedName = "b 9";
    if (change == "rename it to the front") {
      source.rename(2, "0 first");
      selectedName = "0 first";
    }
    if (change == "rename another behind it") source.rename(1, "z");
    if (change == "append a name before it") source.append("B 1");
    // The source moves its selection from row 2 to 1 here, while the proxy's goes from 1 to 0.
    if (change == "remove a name before it") source.remove(1);
    if (change == "rename to equal case") {
      source.rename(2, "B 9");
      selectedName = "B 9";
    }
    EXPECT_EQ(changed.count() > 0, c.announced);
    EXPECT_EQ(sorted.selectedProxyIndex(), c.selectedProxyAfter);
    EXPECT_EQ(sorted.data(sorted.index(c.selectedProxyAfter, 0), NamesListModel::kNameRole),
              selectedName);
  }
}

// A layer proxy that offers its rows for sorting by display name.
class SortableLayers : public AbstractLayerItemFilterModel, public SortableDisplayNamesInterface {
 public:
  SortableLayers() : AbstractLayerItemFilterModel(nullptr) {}
  int displayNameSortRole() const override { return AbstractLayerItemModel::DisplayName; }
  // Offers the filter itself, not the layers under it, so the sorted proxy works with the filter's
  // rows and selection.
  QAbstractItemModel* abstractItemModel() override { return this; }
};

TEST(SortedDisplayNamesModel, overAFilterModelTheSelectionIsTheFilters) {
  // "Aaa" would sort to the front, so its absence from the expected names shows that the filter
  // dropped it.
  TestLayer b("Boundary 10"), a("boundary 9"), hidden("Aaa", modelstest::day(0), false);
  TestLayerModel layers;
  for (TestLayer* layer : {&b, &a, &hidden}) layers.add(layer);
  SortableLayers filter;
  filter.setSourceModel(&layers);
  SortedDisplayNamesModel sorted(&filter, nullptr);
  EXPECT_EQ(namesOf(sorted, AbstractLayerItemModel::DisplayName),
            (QStringList{"boundary 9", "Boundary 10"}));

  // "boundary 9" is proxy row 0 and filter row 1. The selection stops at the filter: the layer
  // model below keeps -1.
  sorted.setSelectedProxyIndex(0);
  EXPECT_EQ(filter.selectedIndex(), 1);
  EXPECT_EQ(layers.selectedIndex(), -1);
  EXPECT_EQ(sorted.selectedSourceIndex(), 1);

  QSignalSpy changed(&sorted, &AbstractListFilterModel::selectedProxyIndexChanged);
  filter.setSelectedIndex(0);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(sorted.selectedProxyIndex(), 1);
}

// QStringListModel does not offer its names for sorting, so neither it nor a null model may
// replace the source.
TEST(SortedDisplayNamesModel, keepsItsSourceWhenGivenAnotherKindOfModel) {
  NamesListModel source({"b", "a"});
  SortedDisplayNamesModel sorted(&source, nullptr);
  QStringListModel plain({"x"});
  sorted.setSourceModel(&plain);
  sorted.setSourceModel(static_cast<QAbstractItemModel*>(nullptr));
  EXPECT_EQ(sorted.sourceModel(), &source);
  // Source row 0 is "b", which sorts to row 1, so the kept source is still connected and mapped.
  source.setSelectedIndex(0);
  EXPECT_EQ(sorted.selectedProxyIndex(), 1);
}

}  // namespace
