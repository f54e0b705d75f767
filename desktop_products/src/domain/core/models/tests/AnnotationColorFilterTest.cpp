/*
 * Checks the area totals and colour groups computed from a fixed set of annotations. Totals can be
 * asked for at once, whereas groups exist only after enterColorState(). The fixture owns the
 * annotations and the filter merely refers to them, which lets a test delete some while the filter
 * is in use.
 */
#include "domain/core/models/AnnotationColorFilter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/tests/CoreTestSupport.h"

namespace {

using application::GeometryType;

// A geometry of a given size, without coordinates to measure.
class SizedGeometry : public GeometryItem {
 public:
  // Writes the size straight into the base class field, so the tests can use exact areas without
  // building shapes.
  SizedGeometry(GeometryType type, double size) : GeometryItem(type, nullptr) {
    m_sizeInMetric = size;
  }
};

const QColor kYellow("#ffe600");
const QColor kBlue("#40c4ff");
const QColor kRed("#ff5252");

class AnnotationColorFilterTest : public application::testing::CoreFoldersTest {
 protected:
  // Keeps ownership in the fixture. The returned pointer is valid until the item is taken out of
  // m_items.
  AnnotationItem* add(const QColor& color, GeometryType type, double size) {
    auto item = std::make_unique<AnnotationItem>(nullptr, capabilities(), nullptr);
    item->setColor(color);
    item->setGeometry(new SizedGeometry(type, size));
    m_items.push_back(std::move(item));
    return m_items.back().get();
  }
  // In the order of the add() calls, which the expected results below rely on.
  QVector<AnnotationItem*> all() const {
    QVector<AnnotationItem*> items;
    for (const auto& item : m_items) items.append(item.get());
    return items;
  }
  std::vector<std::unique_ptr<AnnotationItem>> m_items;
};

TEST_F(AnnotationColorFilterTest, totalsRoundEachAreaOrEachColour) {
  // Areas are shown with two decimals.
  add(kYellow, GeometryType::POLYGON, 1.004);
  add(kYellow, GeometryType::MULTIPOLYGON, 1.004);
  add(kYellow, GeometryType::POINT, 50.0);
  add(kYellow, GeometryType::LINE, 70.0);
  // The point and the line carry sizes too, 50 and 70, but only polygons and multipolygons count
  // as area.
  AnnotationColorFilter filter(all());
  EXPECT_DOUBLE_EQ(filter.totalAreaByColor(kYellow, false), 2.008);
  // Here each area is rounded before adding: 1.00 + 1.00 = 2.00.
  EXPECT_DOUBLE_EQ(filter.totalAreaByColor(kYellow, true), 2.0);
  // Here the sum of a colour is rounded: 1.004 + 1.004 = 2.008 becomes 2.01. The two methods may
  // thus differ by a hundredth for the same annotations.
  EXPECT_DOUBLE_EQ(filter.totalAreaBySelectedColors({kYellow}, true), 2.01);
  EXPECT_DOUBLE_EQ(filter.totalAreaBySelectedColors({kYellow, kBlue}, false), 2.008);
}

TEST_F(AnnotationColorFilterTest, groupsArePaletteColoursOnly) {
  AnnotationItem* yellowPoint = add(kYellow, GeometryType::POINT, 0);
  AnnotationItem* yellowLine = add(kYellow, GeometryType::LINE, 10);
  AnnotationItem* blue = add(QColor("#40C4FF"), GeometryType::POLYGON, 3);
  QColor translucent = kRed;
  // Alpha is part of the colour: this annotation does not count as kRed, neither in the groups nor
  // in the totals.
  translucent.setAlpha(100);
  add(translucent, GeometryType::POLYGON, 4);
  add(QColor("#123456"), GeometryType::POLYGON, 5);
  AnnotationColorFilter filter(all());
  // No groups yet, so a colour that is present is still not found, although the total for blue
  // already works.
  EXPECT_FALSE(filter.hasColor(kYellow));
  EXPECT_TRUE(filter.filterAnnotationByColorSelection({kYellow}).isEmpty());
  EXPECT_DOUBLE_EQ(filter.totalAreaByColor(kBlue, false), 3.0);

  filter.enterColorState();
  struct Case {
    QColor color;
    bool has;
  };
  // "#123456" is carried by an annotation but forms no group; "#7c4dff" is carried by none.
  for (const Case& c : {Case{kYellow, true}, Case{kBlue, true}, Case{kRed, false},
                        Case{QColor("#7c4dff"), false}, Case{QColor("#123456"), false}}) {
    SCOPED_TRACE(c.color.name().toStdString());
    EXPECT_EQ(filter.hasColor(c.color), c.has);
  }
  // The result follows the order of the selection, then that of the annotations, and a colour
  // given twice yields its annotations twice.
  EXPECT_EQ(filter.filterAnnotationByColorSelection({kYellow, kBlue, kYellow}),
            (QVector<AnnotationItem*>{yellowPoint, yellowLine, blue, yellowPoint, yellowLine}));
  // The yellow items are a point and a line, so the line's size of 10 is not counted.
  EXPECT_DOUBLE_EQ(filter.totalAreaByColor(kYellow, false), 0.0);
  EXPECT_DOUBLE_EQ(filter.totalAreaByColor(translucent, false), 4.0);
  EXPECT_DOUBLE_EQ(filter.totalAreaByColor(kRed, false), 0.0);
}

// The report reads a filter made before the user deleted annotations.
TEST_F(AnnotationColorFilterTest, deletedAnnotationsAreSkipped) {
  AnnotationItem* kept = add(kYellow, GeometryType::POLYGON, 2);
  add(kYellow, GeometryType::POLYGON, 5);
  AnnotationColorFilter filter(all());
  filter.enterColorState();
  // Deletes the second polygon after the groups were made. The total must be 2 and not 7, without
  // touching the deleted item.
  m_items.pop_back();
  EXPECT_EQ(filter.filterAnnotationByColorSelection({kYellow}), (QVector<AnnotationItem*>{kept}));
  EXPECT_DOUBLE_EQ(filter.totalAreaByColor(kYellow, false), 2.0);
  m_items.clear();
  // A group whose annotations are all gone counts as absent, even though it was filled when the
  // groups were made.
  EXPECT_FALSE(filter.hasColor(kYellow));
  EXPECT_DOUBLE_EQ(filter.totalAreaBySelectedColors({kYellow}, true), 0.0);
}

}  // namespace
