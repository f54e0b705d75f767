// The list of live previews: rows in order of first arrival, an image that
// arrives again updating its row, geometry updates in place and the role.

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

#include "domain/import/ProcessImagesModel.h"

namespace {

// Latitude is the only part of the position that varies; longitude stays at 8.0. Every item starts
// with the same image source, so a test can see whether the model sets another.
std::unique_ptr<MapImageData> mapImage(double lat, bool visible) {
  auto data = std::make_unique<MapImageData>();
  data->setCoordinate(QGeoCoordinate(lat, 8.0));
  data->setVisible(visible);
  data->setImageSource("image://first");
  return data;
}

// Reads the row as a view would, through data() and the role. An invalid QVariant converts to a
// null pointer, so a missing row gives null.
MapImageData* rowItem(const ProcessImagesModel& model, int row) {
  return model.data(model.index(row), ProcessImagesModel::MapImageData).value<MapImageData*>();
}

TEST(ProcessImagesModel, anImageArrivingAgainUpdatesItsRowInPlace) {
  ProcessImagesModel model;
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  model.addImage(mapImage(47.0, false), "a.jpg", QUuid::createUuid());
  model.addImage(mapImage(47.1, false), "tile_0_0", QUuid::createUuid());
  ASSERT_EQ(model.rowCount(), 2);
  EXPECT_EQ(inserted.count(), 2);

  // Kept to compare object identity after the second arrival: equal pointers mean the row still
  // holds the same item, not a replacement.
  MapImageData* tile = rowItem(model, 1);
  const QString firstSource = tile->imageSource();
  const QUuid second = QUuid::createUuid();
  model.addImage(mapImage(47.2, true), "tile_0_0", second);
  EXPECT_EQ(model.rowCount(), 2);
  EXPECT_EQ(inserted.count(), 2);
  EXPECT_EQ(rowItem(model, 1), tile);
  EXPECT_EQ(tile->coordinate(), QGeoCoordinate(47.2, 8.0));
  EXPECT_TRUE(tile->visible());
  // Both tile items were built with the same source string, so a difference here can only come
  // from the model changing the source itself.
  EXPECT_NE(tile->imageSource(), firstSource);

  QMatrix4x4 warp;
  warp.scale(2.0F);
  model.updateItemGeometry("a.jpg", warp, QGeoCoordinate(46.0, 7.0), true);
  EXPECT_EQ(rowItem(model, 0)->transform(), warp);
  EXPECT_EQ(rowItem(model, 0)->coordinate(), QGeoCoordinate(46.0, 7.0));
  EXPECT_TRUE(rowItem(model, 0)->visible());
  // A name without a row must not create one: the count stays at 2.
  model.updateItemGeometry("unknown.jpg", QMatrix4x4(), QGeoCoordinate(1.0, 1.0), true);
  EXPECT_EQ(model.rowCount(), 2);

  model.clear();
  EXPECT_EQ(model.rowCount(), 0);
  model.addImage(mapImage(47.0, false), "tile_0_0", QUuid::createUuid());
  EXPECT_EQ(model.rowCount(), 1);  // the row map went with the rows
}

TEST(ProcessImagesModel, onlyTheMapImageRoleOfAnExistingRowHasAValue) {
  ProcessImagesModel model;
  model.addImage(mapImage(47.0, true), "a.jpg", QUuid::createUuid());
  EXPECT_EQ(model.roleNames(), (QHash<int, QByteArray>{{Qt::UserRole + 1, "mapImageData"}}));
  EXPECT_NE(rowItem(model, 0), nullptr);
  EXPECT_FALSE(model.data(model.index(0), Qt::DisplayRole).isValid());
  // The model has one row, so row 1 is the first past the end.
  EXPECT_FALSE(model.data(model.index(1), ProcessImagesModel::MapImageData).isValid());
  EXPECT_FALSE(model.data(QModelIndex(), ProcessImagesModel::MapImageData).isValid());
}

}  // namespace
