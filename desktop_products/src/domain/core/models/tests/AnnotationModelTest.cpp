/*
 * Drives the annotation list model through adding, deleting, replacing and exporting, and checks
 * the views built on top of it. Most tests fill a model with named items, change it, and compare
 * the names by row, the selected item and the signals sent. The model owns its items: callers
 * release them into it, and an item deleted from outside drops out of the list by itself. The
 * selection is a row number, so row changes have to adjust it to stay on the right item. Filtered,
 * sorted and colour views are tested against the same model.
 */
#include "domain/core/models/AnnotationModel.h"

#include <gtest/gtest.h>

#include <QGeoPolygon>
#include <QSignalSpy>
#include <QUrl>

#include <memory>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "domain/core/models/AnnotationColorFilter.h"
#include "domain/core/models/AnnotationVisualTypeFilterModel.h"
#include "domain/core/models/AttachmentModel.h"
#include "domain/core/models/SortedDisplayNamesModel.h"
#include "domain/core/models/tests/AnnotationFixtures.h"
#include "domain/core/models/tests/NamesListModel.h"
#include "testing/QtPrinters.h"

namespace {

using annotationtest::annotation;
using application::GeometryType;
using quarn::log::LogLevel;

// A model of annotations named by `names`, all polygons unless given.
void fill(AnnotationModel& model, const QStringList& names,
          const QVector<GeometryType>& types = {}) {
  // Items are appended, so a second call extends the model instead of replacing its content. Where
  // the type list is shorter than the names, the remaining items become polygons.
  std::vector<std::unique_ptr<AnnotationItem>> items;
  for (int i = 0; i < names.size(); ++i) {
    items.push_back(annotation(names[i], i < types.size() ? types[i] : GeometryType::POLYGON));
  }
  model.addAnnotations(std::move(items));
}

QStringList namesOf(const AnnotationModel& model) {
  return modelstest::namesOf(model, AnnotationModel::DisplayName);
}

// An empty string stands for no selection, which lets a table state that case as "".
QString selectedName(const AnnotationModel& model) {
  const AnnotationItem* item = model.selectedAnnotation();
  return item != nullptr ? item->displayName() : QString();
}

// Deleting at or above the selected row lowers the selection by one, but not below 0 while items
// remain. Deleting below it changes nothing, and no selection stays no selection.
TEST(AnnotationModel, aDeletionMovesTheSelectionToTheRowAbove) {
  struct Case {
    const char* deleted;
    int selectedBefore;
    QStringList left;
    int selectedAfter;
    const char* selectedName;
  };
  // With C selected at 2, removing A gives 1, which is still C. With B selected at 1, removing B
  // gives 0, so A takes over. With A selected at 0, removing A keeps 0, which is now B.
  const Case cases[] = {
      {"A", 2, {"B", "C"}, 1, "C"},  {"C", 2, {"A", "B"}, 1, "B"}, {"B", 2, {"A", "C"}, 1, "C"},
      {"C", 0, {"A", "B"}, 0, "A"},  {"A", 0, {"B", "C"}, 0, "B"}, {"B", 1, {"A", "C"}, 0, "A"},
      {"A", -1, {"B", "C"}, -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "deleting " << c.deleted << " with " << c.selectedBefore << " selected");
    AnnotationModel model(nullptr);
    fill(model, {"A", "B", "C"});
    model.setSelectedIndex(c.selectedBefore);
    QSignalSpy rows(&model, &AnnotationModel::rowCountChanged);
    // The row is found from the starting order, which holds because the model was filled just
    // above.
    const QUuid id = model.annotations()[QStringList({"A", "B", "C"}).indexOf(c.deleted)]->id();
    model.deleteAnnotation(id);
    EXPECT_EQ(namesOf(model), c.left);
    EXPECT_EQ(model.selectedIndex(), c.selectedAfter);
    EXPECT_EQ(selectedName(model), c.selectedName);
    EXPECT_EQ(rows.count(), 1);
  }

  // Down to the last one: C selected, then A, C and B go.
  AnnotationModel model(nullptr);
  fill(model, {"A", "B", "C"});
  model.setSelectedIndex(2);
  // The selection goes from 2 to 1 (C), then to 0 (B), and to -1 once the list is empty. Rows
  // shift after each deletion, so the name is looked up afresh every time.
  for (const char* name : {"A", "C", "B"}) {
    model.deleteAnnotation(model.annotations()[namesOf(model).indexOf(name)]->id());
  }
  EXPECT_EQ(model.selectedIndex(), -1);
}

// The index is 0 before and after, yet the item behind it is another one. Listeners therefore need
// the changed signal even though the number stays the same.
TEST(AnnotationModel, deletingTheSelectedFirstRowAnnouncesTheNextOne) {
  AnnotationModel model(nullptr);
  fill(model, {"A", "B"});
  model.setSelectedIndex(0);
  QSignalSpy before(&model, &AbstractListModel::selectedIndexAboutToBeChanged);
  QSignalSpy after(&model, &AbstractListModel::selectedIndexChanged);
  model.deleteAnnotation(model.annotations()[0]->id());
  EXPECT_EQ(model.selectedIndex(), 0);
  EXPECT_EQ(selectedName(model), "B");
  // The announcement in advance is not sent in this case; just the signal afterwards is.
  EXPECT_EQ(before.count(), 0);
  EXPECT_EQ(after.count(), 1);
}

// A batch arrives as one insertion and leaves the selection alone, whereas a single added
// annotation becomes the selected one.
TEST(AnnotationModel, addsOneSelectedOrManyInOneInsertion) {
  AnnotationModel model(nullptr);
  fill(model, {"A", "B"});
  model.setSelectedIndex(1);
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  QSignalSpy rows(&model, &AnnotationModel::rowCountChanged);
  fill(model, {"C", "D", "E"});
  ASSERT_EQ(inserted.count(), 1);
  // The arguments of rowsInserted after the parent are the first and last new row: three items
  // behind two existing ones occupy rows 2 to 4.
  EXPECT_EQ(inserted[0][1].toInt(), 2);
  EXPECT_EQ(inserted[0][2].toInt(), 4);
  EXPECT_EQ(rows.count(), 1);
  EXPECT_EQ(model.selectedIndex(), 1);

  // An empty batch inserts no rows, but the row count is still announced, which brings that spy to
  // 2.
  fill(model, {});
  EXPECT_EQ(inserted.count(), 1);
  EXPECT_EQ(rows.count(), 2);

  // Ownership passes to the model, which becomes the parent. The bare pointer stays usable for the
  // checks because the model keeps the same object.
  AnnotationItem* added = annotation("F").release();
  model.addAnnotation(added);
  EXPECT_EQ(model.selectedIndex(), 5);
  EXPECT_EQ(model.selectedAnnotation(), added);
  EXPECT_EQ(model.selectedId(), added->id());
  EXPECT_EQ(added->parent(), &model);
  EXPECT_EQ(model.getAnnotation(added->id()), added);
  // Six items occupy rows 0 to 5, so row 6 gives null, as does an unknown id.
  EXPECT_EQ(model.getAnnotation(6), nullptr);
  EXPECT_EQ(model.getAnnotation(QUuid::createUuid()), nullptr);
  // Selecting an id that is not in the list clears the selection instead of keeping the old one.
  model.selectAnnotation(QUuid::createUuid());
  EXPECT_EQ(model.selectedIndex(), -1);
}

// Deleting everything returns the attached file names as a set, so a file shared by two
// annotations appears once.
TEST(AnnotationModel, deletingAllReturnsEveryAttachedFileOnce) {
  AnnotationModel model(nullptr);
  fill(model, {"A", "B"});
  model.annotations()[0]->attachmentModel()->appendExistingAttachment("shared.png", "one");
  model.annotations()[1]->attachmentModel()->appendExistingAttachment("shared.png", "two");
  model.annotations()[1]->attachmentModel()->appendExistingAttachment("own.jpg", "three");
  model.setSelectedIndex(1);
  QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
  EXPECT_EQ(model.deleteAnnotations(), (QSet<QString>{"shared.png", "own.jpg"}));
  // Views see one reset and not a removal per row.
  EXPECT_EQ(reset.count(), 1);
  EXPECT_EQ(model.rowCount(), 0);
  // The stored row number is left as it was. An empty selection is recognised here by the null
  // item, not by the index.
  EXPECT_EQ(model.selectedIndex(), 1);
  EXPECT_EQ(model.selectedAnnotation(), nullptr);
}

TEST(AnnotationModel, handsItsDataFolderToTheListedAndTheLaterItems) {
  AnnotationModel model(nullptr);
  fill(model, {"A"});
  // The folder is set between the two fills, so A has to receive it as a listed item and B on
  // being added.
  model.setDataFolder("/data/");
  fill(model, {"B"});
  for (AnnotationItem* item : model.annotations()) {
    SCOPED_TRACE(item->displayName().toStdString());
    item->attachmentModel()->appendExistingAttachment("ann_att_1.png", "");
    // The attachment holds a bare file name, so a full URL can appear just when the item's
    // attachment model knows the folder.
    EXPECT_EQ(item->attachmentModel()->filePath(0),
              QUrl::fromLocalFile("/data/ann_att_1.png").toString());
  }
}

TEST(AnnotationModel, deletingAnUnknownIdChangesNothing) {
  AnnotationModel model(nullptr);
  fill(model, {"A"});
  quarn::testing::LogCapture log;
  // An unknown id has no row, which the log shows as index -1. Nothing is removed and the returned
  // set of files is empty.
  EXPECT_TRUE(model.deleteAnnotation(QUuid::createUuid()).isEmpty());
  EXPECT_EQ(log.count(LogLevel::ERROR, "Remove Annotation: Invalid annotation index -1"), 1u);
  EXPECT_EQ(model.rowCount(), 1);
}

// Reads the roles for one item of each shape, then the edges: foreign roles, rows past the end and
// an item without a geometry.
TEST(AnnotationModel, answersTheRolesOfEachShape) {
  AnnotationModel model(nullptr);
  fill(
      model, {"Point", "Line", "Holed", "Multi"},
      {GeometryType::POINT, GeometryType::LINE, GeometryType::POLYGON, GeometryType::MULTIPOLYGON});
  model.annotations()[0]->setDescription("about it");
  struct Case {
    int row;
    GeometryType type;
    int geoPoints, polygons;
  };
  // Coordinates and polygons serve different shapes. Points and lines have coordinates and no
  // polygon, a single polygon has both, and a multipolygon offers its two polygons but no single
  // list of coordinates.
  const Case cases[] = {{0, GeometryType::POINT, 1, 0},
                        {1, GeometryType::LINE, 3, 0},
                        {2, GeometryType::POLYGON, 4, 1},
                        {3, GeometryType::MULTIPOLYGON, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const QModelIndex index = model.index(c.row);
    EXPECT_EQ(model.data(index, AnnotationModel::Type).value<GeometryType>(), c.type);
    EXPECT_EQ(model.data(index, AnnotationModel::GeoPoints).value<QList<QGeoCoordinate>>().size(),
              c.geoPoints);
    EXPECT_EQ(model.data(index, AnnotationModel::Polygons).value<QVector<QGeoPolygon>>().size(),
              c.polygons);
    // The role hands out the item's own geometry object, so the pointers must be equal.
    EXPECT_EQ(model.data(index, AnnotationModel::Geometry).value<GeometryItem*>(),
              model.annotations()[c.row]->geometry());
  }
  const QModelIndex point = model.index(0);
  EXPECT_EQ(model.data(point, AnnotationModel::Description), "about it");
  // The description can be read through data() but is not published under a role name, so the
  // named roles do not include it.
  EXPECT_FALSE(model.roleNames().contains(AnnotationModel::Description));
  EXPECT_EQ(model.roleNames().size(), 19);
  EXPECT_EQ(model.roleNames().value(AnnotationModel::Filled), "isFilled");
  EXPECT_EQ(model.data(point, AnnotationModel::DisplayName), "Point");
  EXPECT_EQ(model.data(point, AnnotationModel::Id), model.annotations()[0]->id());
  EXPECT_EQ(model.data(point, AnnotationModel::NumberOfAttachments), 0);
  EXPECT_EQ(model.data(point, AnnotationModel::IsVisible), true);
  EXPECT_EQ(model.data(point, AnnotationModel::IsEligibleForStatistics), false);
  EXPECT_EQ(model.data(point, AnnotationModel::ImageLayerType).value<application::ImageLayerType>(),
            application::ImageLayerType::INVALID);
  EXPECT_EQ(model.data(point, AnnotationModel::Location).value<QGeoCoordinate>(),
            QGeoCoordinate(annotationtest::kLat, annotationtest::kLng));
  // Qt::UserRole itself and the number after IsVisible are not roles of this model and give an
  // invalid value.
  EXPECT_FALSE(model.data(point, Qt::UserRole).isValid());
  EXPECT_FALSE(model.data(point, AnnotationModel::IsVisible + 1).isValid());
  // Row 4 does not exist yet with four items; it becomes valid further down, when the shapeless
  // one is added.
  EXPECT_FALSE(model.data(model.index(4), AnnotationModel::Id).isValid());
  // Data can also be asked by id, and an unknown id gives an invalid value just as a bad row does.
  EXPECT_EQ(model.data(model.annotations()[1]->id(), AnnotationModel::DisplayName), "Line");
  EXPECT_FALSE(model.data(QUuid::createUuid(), AnnotationModel::DisplayName).isValid());

  // Without a geometry the visual type falls back to a plain annotation and the coordinates are
  // empty, so a view can show the row without a special case.
  auto shapeless = std::make_unique<AnnotationItem>(nullptr, edition::noEdition(), nullptr);
  model.addAnnotation(shapeless.release());
  EXPECT_EQ(model.data(model.index(4), AnnotationModel::VisualGeometryType)
                .value<geometry::VisualGeometryType>(),
            geometry::VisualGeometryType::ANNOTATION);
  EXPECT_TRUE(model.data(model.index(4), AnnotationModel::GeoPoints)
                  .value<QList<QGeoCoordinate>>()
                  .isEmpty());
}

TEST(AnnotationModel, replacingPutsTheNewItemInTheRow) {
  AnnotationModel model(nullptr);
  fill(model, {"A", "B"});
  model.setSelectedIndex(0);
  const QUuid old = model.annotations()[1]->id();
  auto edited = annotation("B edited");
  // A refused replacement does not take ownership: with a null item or an unknown id the call
  // returns false and edited still owns its annotation.
  EXPECT_FALSE(model.replace(old, nullptr));
  EXPECT_FALSE(model.replace(QUuid::createUuid(), edited.get()));
  QSignalSpy selection(&model, &AbstractListModel::selectedIndexChanged);
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  // Ownership is released just before the call that succeeds, after which the model is the parent.
  AnnotationItem* replacing = edited.release();
  EXPECT_TRUE(model.replace(old, replacing));
  EXPECT_EQ(namesOf(model), (QStringList{"A", "B edited"}));
  // The old id leaves with the old item, so code that holds on to it gets null from now on.
  EXPECT_EQ(model.getAnnotation(old), nullptr);
  EXPECT_EQ(replacing->parent(), &model);
  // The selection is announced once, although the replaced row 1 was not the selected row 0.
  EXPECT_EQ(selection.count(), 1);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);
}

TEST(AnnotationModel, aShapeEditRefreshesTheRow) {
  AnnotationModel model(nullptr);
  fill(model, {"A", "B"});
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  // The change is made on the item itself, and the model has to pass it on as a change of that
  // item's row.
  model.annotations()[1]->setGeometryIsBeingEdited(true);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);
  // In Qt an empty role list means that any role may have changed, so views reread the whole row.
  EXPECT_TRUE(changed[0][2].value<QVector<int>>().isEmpty());
  EXPECT_EQ(model.data(model.index(1), AnnotationModel::GeometryIsBeingEdited), true);
}

TEST(AnnotationModel, anItemDeletedElsewhereLeavesTheList) {
  AnnotationModel model(nullptr);
  fill(model, {"A", "B", "C"});
  model.setSelectedIndex(2);
  QSignalSpy rows(&model, &AnnotationModel::rowCountChanged);
  // The item is destroyed without asking the model, which must notice it and drop the row. The
  // selection follows from row 2 to row 1 and stays on C.
  delete model.annotations()[0];
  EXPECT_EQ(namesOf(model), (QStringList{"B", "C"}));
  EXPECT_EQ(selectedName(model), "C");
  EXPECT_EQ(rows.count(), 1);
  // The export visits every listed item, so a pointer left behind to the deleted one would be used
  // here.
  EXPECT_EQ(model.toGeometryGroup(false).geometries.size(), 2u);
}

TEST(AnnotationModel, filteredViewsShowTheAskedTypes) {
  AnnotationModel model(nullptr);
  fill(
      model, {"P", "L", "G", "M"},
      {GeometryType::POINT, GeometryType::LINE, GeometryType::POLYGON, GeometryType::MULTIPOLYGON});
  struct Case {
    QList<GeometryType> types;
    QStringList shown;
  };
  // Types are matched exactly: asking for multipolygons leaves out the single polygon, and an
  // empty list of types shows nothing.
  const Case cases[] = {
      {{}, {}},
      {{GeometryType::LINE}, {"L"}},
      {{GeometryType::POINT}, {"P"}},
      {{GeometryType::POLYGON, GeometryType::MULTIPOLYGON}, {"G", "M"}},
      {{GeometryType::MULTIPOLYGON}, {"M"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown.join(",").toStdString());
    // The view comes back without a parent, so the caller owns it and has to delete it.
    std::unique_ptr<QAbstractItemModel> view(model.filteredAnnotationModel(c.types));
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_EQ(modelstest::namesOf(*view, AnnotationModel::DisplayName), c.shown);
  }
  // A view made earlier keeps following its source: L2 appears when it is added, P2 stays out, and
  // L disappears when row 1 is deleted.
  std::unique_ptr<QAbstractItemModel> lines(model.filteredAnnotationModel({GeometryType::LINE}));
  fill(model, {"L2", "P2"}, {GeometryType::LINE, GeometryType::POINT});
  EXPECT_EQ(modelstest::namesOf(*lines, AnnotationModel::DisplayName), (QStringList{"L", "L2"}));
  model.deleteAnnotation(model.annotations()[1]->id());
  EXPECT_EQ(modelstest::namesOf(*lines, AnnotationModel::DisplayName), QStringList{"L2"});
}

TEST(AnnotationModel, geometryGroupsFollowTheRowOrder) {
  AnnotationModel model(nullptr);
  fill(model, {"A", "B", "C"}, {GeometryType::POINT, GeometryType::LINE, GeometryType::POLYGON});
  // An item without a geometry still takes its place in the group as an undefined geometry, so
  // positions keep matching rows.
  model.addAnnotation(new AnnotationItem(nullptr, edition::noEdition(), nullptr));
  using quarn::geometry::GeometryType;
  const auto all = model.toGeometryGroup(false);
  ASSERT_EQ(all.geometries.size(), 4u);
  EXPECT_EQ(all.geometries[0].type, GeometryType::Point);
  EXPECT_EQ(all.geometries[3].type, GeometryType::Undefined);
  // The ids are given as row 2, then row 0, but the result follows the rows: the point comes first
  // and the polygon second.
  const auto some =
      model.toGeometryGroup({model.annotations()[2]->id(), model.annotations()[0]->id()}, false);
  ASSERT_EQ(some.geometries.size(), 2u);
  EXPECT_EQ(some.geometries[0].type, GeometryType::Point);
  EXPECT_EQ(some.geometries[1].type, GeometryType::Polygon);
}

// Names sort without regard to case and with numbers compared by value, so "Area 2" stands before
// "area 10".
TEST(AnnotationModel, sortsAnnotationsByDisplayName) {
  AnnotationModel model(nullptr);
  fill(model, {"area 10", "Area 2", "Zone", "area 1"});
  QStringList sorted;
  for (const AnnotationItem* item : annotations::sort(model.annotations())) {
    sorted << item->displayName();
  }
  EXPECT_EQ(sorted, (QStringList{"area 1", "Area 2", "area 10", "Zone"}));

  SortedDisplayNamesModel view(&model, nullptr);
  // The sorted view must agree with the free sort function, so both are held to the same list.
  EXPECT_EQ(modelstest::namesOf(view, AnnotationModel::DisplayName), sorted);
  // Position 0 of the view is "area 1", which sits in row 3 of the model, so the selection is
  // mapped back to the source.
  view.setSelectedProxyIndex(0);
  EXPECT_EQ(selectedName(model), "area 1");
  model.annotations()[3]->setDisplayName("b");  // names are announced by the model
  model.notifyChanged(model.annotations()[3]->id());
  // The order is now "Area 2", "area 10", "b", "Zone". The selected item moved from position 0 to
  // 2 and the selection went with it.
  EXPECT_EQ(view.selectedProxyIndex(), 2);
}

TEST(AnnotationModel, loadsAHundredThousandAnnotations) {
  constexpr int kCount = 100000;
  std::vector<std::unique_ptr<AnnotationItem>> items;
  items.reserve(kCount);
  for (int i = 0; i < kCount; ++i) {
    // Every hundredth item is a polygon, which makes 1000 polygons among 99000 points. The offset
    // repeats after 1000 items and stays between 0 and 9.99.
    items.push_back(annotation(QString("Annotation %1").arg(i),
                               i % 100 == 0 ? GeometryType::POLYGON : GeometryType::POINT,
                               (i % 1000) * 0.01));
  }
  AnnotationModel model(nullptr);
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  model.addAnnotations(std::move(items));
  EXPECT_EQ(model.rowCount(), kCount);
  // One insertion for the whole batch keeps the attached views from updating once per item.
  EXPECT_EQ(inserted.count(), 1);
  EXPECT_EQ(model.data(model.index(kCount - 1), AnnotationModel::DisplayName),
            QString("Annotation %1").arg(kCount - 1));
  EXPECT_EQ(model.toGeometryGroup(true).geometries.size(), std::size_t(kCount));
  SortedDisplayNamesModel sorted(&model, nullptr);
  EXPECT_EQ(sorted.rowCount(), kCount);
  // Comparing numbers by value puts "Annotation 2" in row 2, where plain text order would have
  // "Annotation 10".
  EXPECT_EQ(sorted.data(sorted.index(2, 0), AnnotationModel::DisplayName), "Annotation 2");
}

TEST(AnnotationModel, theColourFilterIsASnapshotOfTheItems) {
  AnnotationModel model(nullptr);
  // There is no filter until createColorFilter() is called, so users of the getter must expect
  // null.
  EXPECT_EQ(model.getColorFilter(), nullptr);
  fill(model, {"A", "B"});
  const QColor yellow("#ffe600");
  model.annotations()[1]->setColor(yellow);
  model.createColorFilter();
  // The shared pointer keeps the first filter alive after the model has made another, so the two
  // can be compared below.
  const std::shared_ptr<AnnotationColorFilter> first = model.getColorFilter();
  ASSERT_NE(first, nullptr);
  AnnotationItem* later = annotation("C").release();
  later->setColor(yellow);
  model.addAnnotation(later);
  first->enterColorState();
  // C is yellow too but was added after the filter was made, so just B is found.
  EXPECT_EQ(first->filterAnnotationByColorSelection({yellow}),
            QVector<AnnotationItem*>{model.annotations()[1]});
  // A new filter has to be created to take in later items; it then finds both B and C.
  model.createColorFilter();
  EXPECT_NE(model.getColorFilter(), first);
  model.getColorFilter()->enterColorState();
  EXPECT_EQ(model.getColorFilter()->filterAnnotationByColorSelection({yellow}).size(), 2);
}

TEST(AnnotationVisualTypeFilterModel, showsOnlyTheAcceptedVisualTypes) {
  AnnotationModel model(nullptr);
  fill(model, {"tops", "plain"});
  model.annotations()[0]->geometry()->setVisualType(geometry::VisualGeometryType::BOUNDARY_TOPS);
  model.annotations()[1]->geometry()->setVisualType(geometry::VisualGeometryType::ANNOTATION);
  // An item without a geometry has no visual type of its own to match, and it must not slip into
  // the filtered view.
  model.addAnnotation(new AnnotationItem(nullptr, edition::noEdition(), nullptr));
  // Nothing is accepted until a type is added, so a fresh filter shows no rows rather than all of
  // them.
  AnnotationVisualTypeFilterModel none(&model, nullptr);
  EXPECT_EQ(none.rowCount(), 0);
  AnnotationVisualTypeFilterModel tops(&model, nullptr);
  tops.addAcceptedGeometryType(geometry::VisualGeometryType::BOUNDARY_TOPS);
  EXPECT_EQ(modelstest::namesOf(tops, AnnotationModel::DisplayName), QStringList{"tops"});
}

}  // namespace
