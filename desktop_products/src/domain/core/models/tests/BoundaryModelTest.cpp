/*
 * Checks a BoundaryModel, and the BoundaryFilterModel laid over it, with small squares placed a
 * few thousandths of a degree apart so that their areas and overlaps can be worked out. The
 * fixture owns the items while the model is handed raw pointers to them. Adding, removing, saving
 * and selecting go through the source model, and signal spies and filters then show what reached
 * the outside. Whether an item has a data file matters throughout, since it decides if the item
 * counts towards size and extent, appears in a filter and can stay selected. One case compares the
 * field size with an area measured independently by the GDAL tools.
 */
#include "domain/core/models/BoundaryModel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "Common/utils/testing/LogCapture.h"
#include "domain/core/models/BoundaryFilterModel.h"
#include "domain/core/models/tests/BoundaryFixtures.h"
#include "domain/core/services/VectorFiles.h"
#include "testing/QtPrinters.h"

namespace {

using application::ItemState;
using boundarytest::area;
using geometry::VisualGeometryType;
using quarn::log::LogLevel;
using quarn::testing::LogCapture;

constexpr double kLat = geometrytest::kLat;
constexpr double kLng = geometrytest::kLng;

class BoundaryModelTest : public boundarytest::DataFolderTest {
 protected:
  // A boundary in the model, NEW, the field size computed.
  BoundaryItem* add(const QString& name, const boundarytest::LatLngGeometry& geometry,
                    bool withDataFile = true) {
    // The archive name derives from the display name, so "west" gives "bdr_west.zip"; two items
    // with the same name in one test would share a file name.
    m_items.push_back(boundarytest::boundary(name, "bdr_" + name + ".zip", geometry, withDataFile,
                                             folders().dataFolder()));
    // The raw pointer survives later growth of the vector, because growing moves the unique_ptr
    // and not the item it owns.
    BoundaryItem* item = m_items.back().get();
    m_model.addBoundary(item->id(), item, ItemState::NEW, false);
    return item;
  }
  static QStringList names(const QAbstractItemModel& model) {
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row) {
      shown << model.index(row, 0).data(AbstractLayerItemModel::DisplayName).toString();
    }
    return shown;
  }
  static double squareArea(double lat, double lng, double sizeDeg) {
    return GeometryItem::calculateArea(geometrytest::square(lat, lng, sizeDeg));
  }

  // Declared before the model and therefore destroyed after it, so the raw pointers in the model
  // stay valid for its whole lifetime.
  std::vector<std::unique_ptr<BoundaryItem>> m_items;
  BoundaryModel m_model{nullptr};
};

// The union area as GDAL's SQLite dialect measures it, in the local UTM zone.
double sqliteUnionArea(const boundarytest::LatLngGroup& group) {
  // The directory is deleted with both files when the function returns, on the early exits as
  // well.
  QTemporaryDir folder;
  const QString source = folder.filePath("boundaries.geojson");
  const QString projected = folder.filePath("projected.geojson");
  // Every failure is reported as -1, which no real area can equal; the caller's check for a value
  // above zero then stops the test.
  if (fileService::writeGeoJson(source, group, {}) != application::Result::SUCCESS) return -1;
  // ST_Area measures in the units of the coordinates, so degrees must first become metres.
  // EPSG:32632 is UTM zone 32 north, which ties the fixture's coordinates to that region. The
  // destination comes before the source in ogr2ogr, and -nln sets the layer name that the query
  // below selects from.
  if (!boundarytest::runTool("ogr2ogr", {"-f", "GeoJSON", "-t_srs", "EPSG:32632", "-nln",
                                         "boundaries", projected, source})) {
    return -1;
  }
  const QString info =
      boundarytest::runTool(
          "ogrinfo", {"-ro", "-dialect", "SQLite", "-sql",
                      "SELECT ST_Area(ST_Union(geometry)) AS area FROM boundaries", projected})
          .value_or(QString());
  // The tool prints the result as text such as "area (Real) = 123.4", so the number is cut out
  // here, with an exponent if there is one. Empty output from a failed run simply does not match
  // and ends as -1.
  const QRegularExpressionMatch match =
      QRegularExpression("area \\(Real\\) = ([0-9.eE+-]+)").match(info);
  return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

TEST_F(BoundaryModelTest, theFieldSizeIsTheUnionAreaThatSqliteMeasures) {
  if (!boundarytest::hasGdalTools()) GTEST_SKIP() << "ogr2ogr or ogrinfo is not installed";
  const auto west = area(kLat, kLng, 0.004, VisualGeometryType::BOUNDARY);
  // In thousandths of a degree, each square is 4 by 4 and this one is shifted by 1 and 2, so they
  // share 3 by 2. The union is 16 + 16 - 6 = 26 instead of 32. The differing visual types show
  // that obstacles count towards the field size too.
  const auto east = area(kLat + 0.001, kLng + 0.002, 0.004, VisualGeometryType::OBSTACLE);
  QSignalSpy changed(&m_model, &BoundaryModel::fieldSizeChanged);
  add("west", west);
  add("east", east);
  // Each of the two additions enlarges the union, so each reports a new size.
  EXPECT_EQ(changed.count(), 2);

  const double expected = sqliteUnionArea(boundarytest::groupOf({west, east}));
  ASSERT_GT(expected, 0);
  EXPECT_LT(expected, squareArea(kLat, kLng, 0.004) * 2);  // they overlap
  // UTM scales lengths by 0.9996 on its central meridian, about 0.08 percent in area, so the two
  // measurements cannot be expected to agree more closely than this tolerance of 0.1 percent.
  EXPECT_NEAR(m_model.fieldSize(), expected, expected * 1e-3);
}

TEST_F(BoundaryModelTest, overlappingBoundariesCountOnceUntilBothAreRemoved) {
  const BoundaryItem* first = add("first", area(kLat, kLng, 0.002, VisualGeometryType::BOUNDARY));
  const BoundaryItem* second = add("second", area(kLat, kLng, 0.002, VisualGeometryType::BOUNDARY));
  const double one = squareArea(kLat, kLng, 0.002);
  EXPECT_NEAR(m_model.fieldSize(), one, one * 1e-3);

  QSignalSpy changed(&m_model, &BoundaryModel::fieldSizeChanged);
  QSignalSpy counted(&m_model, &BoundaryModel::numBoundariesChanged);
  // The second square covers exactly the same ground, so the union keeps its value and no size
  // change may be signalled.
  m_model.removeBoundary(first->id());
  EXPECT_EQ(changed.count(), 0);
  m_model.removeBoundary(second->id());
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(m_model.fieldSize(), 0.0);
  // An id that is not in the model is tolerated. The count signal is still expected three times
  // for the three removals, although only two of them took out a row.
  m_model.removeBoundary(QUuid::createUuid());
  EXPECT_EQ(counted.count(), 3);
  EXPECT_EQ(m_model.numBoundaries(), 0);
}

TEST_F(BoundaryModelTest, boundariesWithoutDataFileAreLeftOutOfSizeExtentAndGeometries) {
  const BoundaryItem* kept = add("kept", area(kLat, kLng, 0.001, VisualGeometryType::BOUNDARY));
  // Lies 0.01 degrees away from the first square, so counting it by mistake would double the size
  // and stretch the bounding box.
  add("gone", area(kLat + 0.01, kLng + 0.01, 0.001, VisualGeometryType::BOUNDARY), false);
  const double one = squareArea(kLat, kLng, 0.001);
  EXPECT_NEAR(m_model.fieldSize(), one, one * 1e-3);
  EXPECT_EQ(m_model.boundaryGeometries(), QVector<GeometryItem*>{kept->geometry()});
  EXPECT_EQ(m_model.boundingBoxUnion(), kept->boundingBox());

  // Loading keeps the stored size; a later save measures everything again.
  m_model.setFieldSize(123.0);
  // Starts 0.003 degrees east of the first square, which is 0.001 wide. The two do not touch, so
  // their areas can simply be added at the end.
  m_items.push_back(boundarytest::boundary(
      "loaded", "bdr_loaded.zip", area(kLat, kLng + 0.003, 0.001, VisualGeometryType::BOUNDARY),
      true, folders().dataFolder()));
  BoundaryItem* loaded = m_items.back().get();
  // With EXISTING and true the item joins without a new measurement, so the 123.0 set above must
  // survive. The extent is not held back in the same way and has to include the new square at
  // once.
  m_model.addBoundary(loaded->id(), loaded, ItemState::EXISTING, true);
  EXPECT_EQ(m_model.fieldSize(), 123.0);
  EXPECT_TRUE(m_model.addedItems().isEmpty() || m_model.addedItems().first() != loaded->id());
  // The point is the middle of the loaded square: 0.003 + 0.0005 degrees east and 0.0005 north.
  EXPECT_TRUE(m_model.boundingBoxUnion().contains(QGeoCoordinate(kLat + 0.0005, kLng + 0.0035)));

  // Saving an unknown id fails and must not trigger the new measurement that a successful save
  // brings.
  EXPECT_FALSE(m_model.saveBoundary(QUuid::createUuid()));
  EXPECT_EQ(m_model.fieldSize(), 123.0);
  // Only the first boundary is saved, yet the loaded one enters the size as well, because the
  // union is taken over the whole model.
  ASSERT_TRUE(m_model.saveBoundary(kept->id()));
  const double two = one + squareArea(kLat, kLng + 0.003, 0.001);
  EXPECT_NEAR(m_model.fieldSize(), two, two * 1e-3);
}

TEST_F(BoundaryModelTest, filterModelsKeepTheirVisualTypesWithDataFiles) {
  add("Field", area(kLat, kLng, 0.001, VisualGeometryType::BOUNDARY));
  BoundaryItem* pond = add("Pond", area(kLat, kLng, 0.001, VisualGeometryType::OBSTACLE));
  add("Tops", area(kLat, kLng, 0.001, VisualGeometryType::BOUNDARY_TOPS));
  // An obstacle without a data file, so it has to be missing from both cases that accept
  // obstacles.
  add("Shed", area(kLat, kLng, 0.001, VisualGeometryType::OBSTACLE), false);
  add("Drawn", area(kLat, kLng, 0.001, VisualGeometryType::UNSET));
  // Has no data item, although it names the archive of "Field". Such a row reports BOUNDARY as its
  // visual type, so without the data file condition it would show up in the case that accepts
  // boundaries.
  m_items.push_back(std::make_unique<BoundaryItem>(
      data::storage::Boundary(QUuid::createUuid(), "Bare", "bdr_Field.zip"), nullptr));
  m_model.addBoundary(m_items.back()->id(), m_items.back().get(), ItemState::NEW, false);

  struct Case {
    std::vector<VisualGeometryType> accepted;
    QStringList shown;
  };
  // The names come in the order the rows were added, not in that of the accepted types or the
  // alphabet: "Field" precedes "Drawn". A filter with no accepted type shows nothing.
  const Case cases[] = {
      {{}, {}},
      {{VisualGeometryType::OBSTACLE}, {"Pond"}},
      {{VisualGeometryType::UNSET, VisualGeometryType::BOUNDARY}, {"Field", "Drawn"}},
      {{VisualGeometryType::BOUNDARY_TOPS, VisualGeometryType::OBSTACLE}, {"Pond", "Tops"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown.join(", ").toStdString());
    // Accepted types add up within a filter, so each case needs a new one.
    BoundaryFilterModel filter(&m_model, nullptr);
    for (VisualGeometryType type : c.accepted) filter.addAcceptedGeometryType(type);
    EXPECT_EQ(names(filter), c.shown);
    // Qt::UserRole is 256, so this is the role three above it; the source model is held to the
    // same number further down.
    EXPECT_EQ(filter.displayNameSortRole(), 259);
    EXPECT_EQ(filter.abstractItemModel(), &filter);
  }

  // A new visual type reports the row changed and moves it between filters.
  BoundaryFilterModel obstacles(&m_model, nullptr);
  obstacles.addAcceptedGeometryType(VisualGeometryType::OBSTACLE);
  QSignalSpy rowChanged(&m_model, &QAbstractItemModel::dataChanged);
  // "Pond" is the one visible obstacle, so the filter must end up empty without being told to
  // refresh.
  pond->geometry()->setVisualType(VisualGeometryType::BOUNDARY_TOPS);
  EXPECT_EQ(rowChanged.count(), 1);
  EXPECT_TRUE(names(obstacles).isEmpty());
}

TEST_F(BoundaryModelTest, aBoundaryWithoutDataFileIsSelectedThenClearedOneEventLater) {
  BoundaryItem* field = add("Field", area(kLat, kLng, 0.001, VisualGeometryType::BOUNDARY));
  BoundaryItem* gone = add("Gone", area(kLat, kLng, 0.001, VisualGeometryType::BOUNDARY), false);
  std::vector<const AbstractLayerItem*> selected;
  QObject::connect(
      &m_model, &BoundaryModel::selectedBoundaryChanged,
      [&selected](const AbstractLayerItem* boundary) { selected.push_back(boundary); });
  QSignalSpy aboutToChange(&m_model, &BoundaryModel::selectedBoundaryAboutToBeChanged);
  const LogCapture log(LogLevel::WARNING);

  // The selection takes effect at once, along with its signal and the warning; it is undone later,
  // from the event loop.
  m_model.setSelectedBoundaryId(gone->id());
  EXPECT_EQ(m_model.selectedBoundary(), gone);
  EXPECT_EQ(selected, (std::vector<const AbstractLayerItem*>{gone}));
  EXPECT_EQ(log.count(LogLevel::WARNING, "Attempt to select boundary without data item: " +
                                             gone->idAsString().toStdString()),
            1u);

  // Runs the queued reset. Before this call the boundary is still selected, so code that reacts to
  // the signal can see a selection that is about to vanish.
  QCoreApplication::processEvents();
  EXPECT_EQ(m_model.selectedIndex(), -1);
  EXPECT_TRUE(m_model.selectedBoundaryId().isNull());
  EXPECT_EQ(selected, (std::vector<const AbstractLayerItem*>{gone, nullptr}));
  // One announcement for the selection and one for its reset.
  EXPECT_EQ(aboutToChange.count(), 2);

  // With its file, a boundary stays selected until it is removed.
  m_model.setSelectedBoundaryId(field->id());
  // Gives a queued reset the chance to run, which shows that none was queued for a boundary with a
  // data file.
  QCoreApplication::processEvents();
  EXPECT_EQ(m_model.selectedBoundary(), field);
  // Unlike the reset above, this clears the selection within the call, so no events are processed
  // before the checks.
  m_model.removeBoundary(field->id());
  EXPECT_EQ(m_model.selectedBoundary(), nullptr);
  EXPECT_EQ(selected.back(), nullptr);
}

TEST_F(BoundaryModelTest, theFilterSelectionFollowsTheModelOnceEnabled) {
  BoundaryItem* field = add("Field", area(kLat, kLng, 0.001, VisualGeometryType::BOUNDARY));
  BoundaryItem* pond = add("Pond", area(kLat, kLng, 0.001, VisualGeometryType::OBSTACLE));
  BoundaryItem* well = add("Well", area(kLat, kLng, 0.001, VisualGeometryType::OBSTACLE));
  BoundaryFilterModel obstacles(&m_model, nullptr);
  obstacles.addAcceptedGeometryType(VisualGeometryType::OBSTACLE);

  // Until following is enabled, the filter keeps its own selection and ignores changes in the
  // source model.
  m_model.setSelectedBoundaryId(well->id());
  EXPECT_EQ(obstacles.selectedIndex(), -1);
  obstacles.setSelectedOrFirstItem();
  EXPECT_EQ(obstacles.selectedBoundary(), well);
  m_model.setSelectedBoundaryId(field->id());
  // "Field" is not an obstacle, so the filter falls back to its first visible row, "Pond".
  obstacles.setSelectedOrFirstItem();
  EXPECT_EQ(obstacles.selectedBoundary(), pond);

  // From here the filter follows without further calls. A source selection it hides now leaves it
  // with none, where setSelectedOrFirstItem() would have picked the first row.
  obstacles.enableUpdateSetSelectedOrNothing();
  m_model.setSelectedBoundaryId(well->id());
  EXPECT_EQ(obstacles.selectedBoundary(), well);
  m_model.setSelectedBoundaryId(field->id());  // hidden by the filter
  EXPECT_EQ(obstacles.selectedIndex(), -1);
}

TEST_F(BoundaryModelTest, rolesAndTheCheckedSet) {
  BoundaryItem* field = add("Field", area(kLat, kLng, 0.001, VisualGeometryType::OBSTACLE));
  m_items.push_back(std::make_unique<BoundaryItem>(
      data::storage::Boundary(QUuid::createUuid(), "Bare", "bdr_bare.zip"), nullptr));
  BoundaryItem* bare = m_items.back().get();
  m_model.addBoundary(bare->id(), bare, ItemState::NEW, false);
  auto imageLike = std::make_unique<AbstractLayerItem>(
      "Image", QUuid::createUuid(), application::LayerType::IMAGE,
      application::LayerCreationType::IMPORT, "", data::storage::MetaData(), nullptr);
  // An item that is no BoundaryItem is refused, and so is the null pointer after it; four
  // additions therefore leave two rows.
  m_model.addBoundary(imageLike->id(), imageLike.get(), ItemState::NEW, false);
  m_model.addBoundary(QUuid::createUuid(), nullptr, ItemState::NEW, false);
  ASSERT_EQ(m_model.numBoundaries(), 2);

  const QModelIndex first = m_model.index(0, 0);
  const QModelIndex second = m_model.index(1, 0);
  EXPECT_EQ(first.data(BoundaryModel::Geometry).value<GeometryItem*>(), field->geometry());
  EXPECT_EQ(first.data(BoundaryModel::Polygons).value<QVector<QGeoPolygon>>(),
            field->geometry()->geoPolygons());
  EXPECT_EQ(first.data(BoundaryModel::Boundary).value<BoundaryItem*>(), field);
  EXPECT_TRUE(first.data(BoundaryModel::IsGeometryEditingSupported).toBool());
  EXPECT_EQ(first.data(BoundaryModel::VisualType).value<VisualGeometryType>(),
            VisualGeometryType::OBSTACLE);
  // A row without geometry must still answer each role: a null pointer, an invalid variant for the
  // polygons, BOUNDARY as the type and no editing.
  EXPECT_EQ(second.data(BoundaryModel::Geometry).value<GeometryItem*>(), nullptr);
  EXPECT_FALSE(second.data(BoundaryModel::Polygons).isValid());
  EXPECT_EQ(second.data(BoundaryModel::VisualType).value<VisualGeometryType>(),
            VisualGeometryType::BOUNDARY);
  EXPECT_FALSE(second.data(BoundaryModel::IsGeometryEditingSupported).toBool());
  // The plain numbers pin the role values, so inserting an enumerator ahead of them breaks these
  // checks even if the names still match.
  EXPECT_EQ(m_model.roleNames().value(263), "geometry");
  EXPECT_EQ(m_model.roleNames().value(268), "isChecked");
  EXPECT_EQ(m_model.roleNames().value(259), "displayName");
  EXPECT_EQ(m_model.displayNameSortRole(), 259);

  QSignalSpy rowChanged(&m_model, &QAbstractItemModel::dataChanged);
  m_model.checkItem(field->id(), true);
  // Checking an item that is already checked still reports the row as changed, hence two signals.
  m_model.checkItem(field->id(), true);
  EXPECT_EQ(rowChanged.count(), 2);
  EXPECT_TRUE(first.data(BoundaryModel::IsChecked).toBool());
  const QUuid stranger = QUuid::createUuid();
  // The checked set holds ids independently of the rows: it takes an id with no boundary and keeps
  // one whose boundary is removed, until clearCheckedStatus() empties it.
  m_model.checkItem(stranger, true);
  EXPECT_TRUE(m_model.isChecked(stranger));
  m_model.removeBoundary(field->id());
  EXPECT_TRUE(m_model.isChecked(field->id()));
  m_model.clearCheckedStatus();
  EXPECT_FALSE(m_model.isChecked(field->id()));
  EXPECT_FALSE(m_model.isChecked(stranger));
  EXPECT_EQ(m_model.getBoundary(QUuid()), nullptr);
  EXPECT_EQ(m_model.getBoundary(bare->id()), bare);
}

}  // namespace
