/*
 * Exercises the snapshot frame on its own, without a controller or map. A fresh frame has zero
 * geometry and invalid corners, and a setter emits its signal when the stored value really
 * changes, so repeated writes stay silent.
 */
#include "domain/export/controllers/SnapshotArea.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

using application::exports::SnapshotArea;

TEST(SnapshotArea, startsEmptyWithoutCorners) {
  const SnapshotArea area;
  EXPECT_EQ(area.originInPixels(), QPoint(0, 0));
  EXPECT_EQ(area.sizeInPixels(), QSize(0, 0));
  EXPECT_FALSE(area.topLeftCorner().isValid());
  EXPECT_FALSE(area.bottomRightCorner().isValid());
}

TEST(SnapshotArea, signalsOnlyChanges) {
  SnapshotArea area;
  QSignalSpy origin(&area, &SnapshotArea::originInPixelsChanged);
  QSignalSpy size(&area, &SnapshotArea::sizeInPixelsChanged);
  QSignalSpy corners(&area, &SnapshotArea::coordinatesChanged);

  area.setOriginInPixels({8, 8});
  area.setOriginInPixels({8, 8});
  area.setSizeInPixels({876, 784});
  area.setSizeInPixels({876, 784});
  // Both corners report through the one coordinatesChanged signal. The six corner writes give
  // three signals: the first top-left, the first bottom-right, and the top-left going back to
  // invalid.
  area.setTopLeftCorner({47.5, 8.5});
  area.setTopLeftCorner({47.5, 8.5});
  area.setBottomRightCorner({47.4, 8.6});
  area.setBottomRightCorner({47.4, 8.6});
  // Invalid corners equal each other: writing one over an invalid corner
  // is no change, over a valid one it is.
  area.setTopLeftCorner(QGeoCoordinate());
  area.setTopLeftCorner(QGeoCoordinate());

  EXPECT_EQ(origin.count(), 1);
  EXPECT_EQ(size.count(), 1);
  EXPECT_EQ(corners.count(), 3);
  EXPECT_EQ(area.originInPixels(), QPoint(8, 8));
  EXPECT_EQ(area.sizeInPixels(), QSize(876, 784));
  EXPECT_FALSE(area.topLeftCorner().isValid());
  EXPECT_EQ(area.bottomRightCorner(), QGeoCoordinate(47.4, 8.6));
}

}  // namespace
