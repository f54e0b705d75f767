/*
 * Follows a boundary from creation through saving to its editable copy, against real files in a
 * Data folder. A save writes a new file, renames the item to it and remembers the replaced file
 * until the caller takes that list. Geometry items belong to their boundary; replacing one
 * connects the new item, disconnects the old one and leaves the old one to a deferred delete. The
 * editable copy builds on the same item and adds a comparison with its source.
 */
#include "domain/core/models/BoundaryItem.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>

#include "Common/utils/testing/LogCapture.h"
#include "domain/core/models/EditableBoundaryItem.h"
#include "domain/core/models/tests/BoundaryFixtures.h"
#include "testing/QtPrinters.h"

namespace {

using boundarytest::area;
using geometry::VisualGeometryType;
using quarn::log::LogLevel;
using quarn::testing::LogCapture;

constexpr double kLat = geometrytest::kLat;
constexpr double kLng = geometrytest::kLng;

// deleteLater() only posts an event, and no event loop runs in these tests, so the deletions are
// delivered by hand. A null receiver means the events of all objects.
void runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

using BoundaryItemTest = boundarytest::DataFolderTest;

// A geometry without a visual type becomes a plain boundary; a type that is already set is kept.
TEST_F(BoundaryItemTest, createNamesTheBoundaryAndDefaultsItsVisualType) {
  struct Case {
    VisualGeometryType given;
    VisualGeometryType expected;
  };
  const Case cases[] = {{VisualGeometryType::UNSET, VisualGeometryType::BOUNDARY},
                        {VisualGeometryType::OBSTACLE, VisualGeometryType::OBSTACLE},
                        {VisualGeometryType::BOUNDARY_TOPS, VisualGeometryType::BOUNDARY_TOPS}};
  QObject parent;
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.given));
    auto geometry = area(kLat, kLng, 0.001, c.given);
    // The display name comes from this attribute of the geometry.
    geometry.setAttribute("name", std::string("North"));
    BoundaryItem* item = BoundaryItem::create(geometry, "geojson", &parent);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->parent(), &parent);
    EXPECT_EQ(item->displayName(), "North");
    // The file name is built from the item's id and the extension passed to create(), so two items
    // with different ids do not share a file.
    EXPECT_EQ(item->fileName(), "bdr_" + item->idAsString() + ".geojson");
    EXPECT_EQ(item->layerType(), application::LayerType::BORDER);
    EXPECT_EQ(item->layerCreationType(), application::LayerCreationType::UNKNOWN);
    ASSERT_NE(item->geometry(), nullptr);
    EXPECT_EQ(item->geometry()->parent(), item);
    EXPECT_EQ(item->geometry()->visualType(), c.expected);
    EXPECT_EQ(item->geometryType(), application::GeometryType::POLYGON);
    // Half of the 0.001 degree side is added to the south-west corner, which gives the middle of
    // the square.
    EXPECT_TRUE(item->boundingBox().contains(QGeoCoordinate(kLat + 0.0005, kLng + 0.0005)));
  }

  // An empty geometry yields a null item and one error, so callers of create() have to check the
  // result.
  const LogCapture log(LogLevel::ERROR);
  EXPECT_EQ(BoundaryItem::create(boundarytest::LatLngGeometry(), "zip", &parent), nullptr);
  EXPECT_EQ(log.count(LogLevel::ERROR, "Invalid geometry used to create boundary."), 1u);
}

TEST_F(BoundaryItemTest, withoutGeometryNothingCanBeEditedOrSaved) {
  const data::storage::Boundary record(QUuid::createUuid(), "Empty", "bdr_empty.zip");
  BoundaryItem item(record, nullptr);
  EXPECT_EQ(item.geometry(), nullptr);
  EXPECT_EQ(item.geometryType(), application::GeometryType::INVALID);
  EXPECT_FALSE(item.isGeometryEditingSupported());
  const LogCapture log(LogLevel::ERROR);
  EXPECT_FALSE(item.saveBoundary());
  EXPECT_EQ(item.fileName(), "bdr_empty.zip");
  // SetUp() made this folder and the test puts nothing in it, so any entry would come from the
  // refused save.
  EXPECT_TRUE(QDir(folders().dataFolder()).isEmpty());
}

TEST_F(BoundaryItemTest, aSaveWritesIntoTheItemsOwnFolderAndNowhereWithoutOne) {
  auto item = boundarytest::boundary("Field", "bdr_first.zip",
                                     area(kLat, kLng, 0.001, VisualGeometryType::BOUNDARY), false,
                                     folders().dataFolder());
  // The trailing slash matters, since file names are appended to the folder as they are.
  const QString own = folders().dataFolder() + "own/";
  ASSERT_TRUE(QDir().mkpath(own));
  item->setDataFolder(own);
  ASSERT_TRUE(item->saveBoundary());
  EXPECT_TRUE(QFileInfo::exists(own + item->fileName()));
  EXPECT_FALSE(QFileInfo::exists(dataPath(item->fileName())));

  // With no folder the save is refused before anything changes: the item keeps its last file name,
  // and the earlier folder still holds just the one file.
  item->setDataFolder(QString());
  const QString saved = item->fileName();
  const LogCapture log(LogLevel::ERROR);
  EXPECT_FALSE(item->saveBoundary());
  EXPECT_EQ(log.count(LogLevel::ERROR, "Boundary without a data folder not saved"), 1u);
  EXPECT_EQ(item->fileName(), saved);
  EXPECT_EQ(QDir(own).entryList(QDir::Files).size(), 1);
}

// Replaced names are listed in the order they were replaced: the first save retires
// "bdr_first.zip", the second retires the file written by the first, and the third name is
// current.
TEST_F(BoundaryItemTest, eachSaveWritesANewFileAndListsTheOneItReplaced) {
  auto item = boundarytest::boundary("Field", "bdr_first.zip",
                                     area(kLat, kLng, 0.001, VisualGeometryType::BOUNDARY), true,
                                     folders().dataFolder());
  const QUuid id = item->id();
  // Each save changes the file name and so announces the metadata once; the id stays the same
  // throughout.
  QSignalSpy metaData(item.get(), &AbstractLayerItem::metaDataChanged);

  ASSERT_TRUE(item->saveBoundary());
  const QString second = item->fileName();
  ASSERT_TRUE(item->saveBoundary());
  const QString third = item->fileName();

  EXPECT_NE(second, third);
  EXPECT_TRUE(second.endsWith(".zip"));
  EXPECT_EQ(item->id(), id);
  EXPECT_EQ(metaData.count(), 2);
  // Nothing is deleted before a record names the newest file.
  EXPECT_EQ(item->replacedFileNames(), (QStringList{"bdr_first.zip", second}));
  for (const QString& name : {QString("bdr_first.zip"), second, third}) {
    EXPECT_TRUE(QFileInfo::exists(dataPath(name))) << name.toStdString();
  }
  // Taking the list also empties it, so a caller that takes it is the one left holding the names
  // to clean up.
  EXPECT_EQ(item->takeReplacedFileNames(), (QStringList{"bdr_first.zip", second}));
  EXPECT_TRUE(item->replacedFileNames().isEmpty());
}

// A replaced file is listed only if it was really on disk. Neither case has one, so the list stays
// empty although both saves succeed.
TEST_F(BoundaryItemTest, aNameWithoutExtensionOrAMissingOldFileReplacesNothing) {
  struct Case {
    const char* what;
    QString fileName;
    const char* logged;
  };
  // An empty name offers no extension, so zip is used and an error is logged. "bdr_gone.geojson"
  // still supplies its extension, and its absent file is no error.
  const Case cases[] = {
      {"empty name", "",
       "Old boundary file does not exist. New boundary file will use zip extension"},
      {"missing file", "bdr_gone.geojson", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto item = boundarytest::boundary("Field", c.fileName,
                                       area(kLat, kLng, 0.001, VisualGeometryType::BOUNDARY), false,
                                       folders().dataFolder());
    const LogCapture log(LogLevel::ERROR);
    ASSERT_TRUE(item->saveBoundary());
    if (c.logged != nullptr) {
      EXPECT_EQ(log.count(LogLevel::ERROR, c.logged), 1u);
      EXPECT_TRUE(item->fileName().endsWith(".zip"));
    } else {
      EXPECT_EQ(log.count(LogLevel::ERROR), 0u);
      EXPECT_TRUE(item->fileName().endsWith(".geojson"));
    }
    EXPECT_TRUE(QFileInfo::exists(dataPath(item->fileName())));
    EXPECT_TRUE(item->replacedFileNames().isEmpty());
  }
}

TEST_F(BoundaryItemTest, aNewGeometryOrVisualTypeAnnouncesTheBoundary) {
  auto item = boundarytest::boundary("Field", "bdr_a.zip",
                                     area(kLat, kLng, 0.001, VisualGeometryType::BOUNDARY), false,
                                     folders().dataFolder());
  // A QPointer turns null when its object is deleted, which lets the test see the moment of
  // deletion.
  QPointer<GeometryItem> old = item->geometry();
  QSignalSpy geometryChanged(item.get(), &BoundaryItem::geometryChanged);
  QSignalSpy boundaryChanged(item.get(), &BoundaryItem::boundaryChanged);

  GeometryItem* next =
      GeometryItem::create(area(kLat + 0.01, kLng, 0.002, VisualGeometryType::OBSTACLE), nullptr);
  item->setGeometry(next);
  EXPECT_EQ(geometryChanged.count(), 1);
  EXPECT_EQ(boundaryChanged.count(), 1);
  // The item was created without a parent; setGeometry() takes it over, so the caller must not
  // delete it.
  EXPECT_EQ(next->parent(), item.get());
  // The new square starts 0.01 degrees further north with sides of 0.002, so its middle lies at
  // +0.011 and +0.001.
  EXPECT_TRUE(item->boundingBox().contains(QGeoCoordinate(kLat + 0.011, kLng + 0.001)));

  // The count stays at 1 here, while the same change on the new geometry raises it to 2.
  old->setVisualType(VisualGeometryType::OBSTACLE);  // disconnected
  EXPECT_EQ(boundaryChanged.count(), 1);
  next->setVisualType(VisualGeometryType::BOUNDARY_TOPS);
  EXPECT_EQ(boundaryChanged.count(), 2);

  // The old geometry outlives setGeometry(), so pointers to it stay valid until the deferred
  // deletes run.
  ASSERT_FALSE(old.isNull());
  runDeferredDeletes();
  EXPECT_TRUE(old.isNull());
  EXPECT_EQ(item->geometry(), next);
}

TEST_F(BoundaryItemTest, theEditableCopyIsModifiedByItsGeometryOrItsName) {
  auto source = boundarytest::boundary("Field", "bdr_a.kml",
                                       area(kLat, kLng, 0.001, VisualGeometryType::OBSTACLE), false,
                                       folders().dataFolder());
  struct Case {
    const char* what;
    QStringList names;  // given in this order
    bool moveVertex;
    bool modified;
  };
  // Names are compared with the source and not tracked as edits: "Field 2" followed by "Field"
  // ends unmodified. A moved vertex counts whatever the name is.
  const Case cases[] = {{"untouched", {}, false, false},
                        {"renamed", {"Field 2"}, false, true},
                        {"renamed back", {"Field 2", "Field"}, false, false},
                        {"vertex moved", {}, true, true},
                        {"vertex moved and renamed", {"Other"}, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditableBoundaryItem copy(*source, nullptr);
    for (const QString& name : c.names) copy.setDisplayName(name);
    if (c.moveVertex) copy.geometry()->movePoint(0, QGeoCoordinate(kLat + 0.002, kLng));
    // This flag looks at the geometry alone, so renaming leaves it false.
    EXPECT_EQ(copy.isEditableGeometryModified(), c.moveVertex);
    EXPECT_EQ(copy.isModified(source.get()), c.modified);
  }

  EditableBoundaryItem copy(*source, nullptr);
  EXPECT_EQ(copy.id(), source->id());
  EXPECT_EQ(copy.fileName(), "bdr_a.kml");
  EXPECT_EQ(copy.geometry()->visualType(), VisualGeometryType::OBSTACLE);
  EXPECT_EQ(copy.geometry()->geoPolygons(), source->geometry()->geoPolygons());
  // The qualified call picks the base class's geometry() on purpose, to show that both classes
  // hand out the same object and not two diverging ones.
  EXPECT_EQ(static_cast<const BoundaryItem&>(copy).BoundaryItem::geometry(), copy.geometry());
}

TEST_F(BoundaryItemTest, editableGeometriesAreReplacedAndTheOldOnesDeletedLater) {
  const QGeoCoordinate start(kLat, kLng);
  EditableBoundaryItem drawn("New field", start, nullptr);
  // A freshly drawn boundary has neither an id nor a file name yet, and its polygon starts with
  // the single point given.
  EXPECT_TRUE(drawn.id().isNull());
  EXPECT_TRUE(drawn.fileName().isEmpty());
  EXPECT_EQ(drawn.displayName(), "New field");
  ASSERT_NE(drawn.geometry(), nullptr);
  EXPECT_EQ(drawn.geometry()->type(), application::GeometryType::POLYGON);
  EXPECT_EQ(drawn.geometry()->geoPoints(), QList<QGeoCoordinate>{start});
  // Even compared with itself a drawn boundary counts as modified, as it has no saved state to
  // match.
  EXPECT_TRUE(drawn.isModified(&drawn));

  QSignalSpy geometryChanged(&drawn, &BoundaryItem::geometryChanged);
  QPointer<EditableGeometryItem> first = drawn.geometry();
  drawn.setGeometry(application::GeometryType::LINE, start);
  EXPECT_EQ(drawn.geometry()->type(), application::GeometryType::LINE);

  QPointer<EditableGeometryItem> second = drawn.geometry();
  QPointer<GeometryItem> given =
      GeometryItem::create(area(kLat, kLng, 0.001, VisualGeometryType::OBSTACLE), nullptr);
  // The geometry passed in is copied into a new editable item and then scheduled for deletion, so
  // the caller must not go on using it.
  drawn.setGeometry(given.data());
  EXPECT_EQ(geometryChanged.count(), 2);
  EXPECT_NE(drawn.geometry(), given.data());
  EXPECT_EQ(drawn.geometry()->geoPolygons(), given->geoPolygons());
  EXPECT_EQ(drawn.geometry()->visualType(), VisualGeometryType::OBSTACLE);

  // All three are still alive here; the first two were replaced and the third was consumed, and
  // they go together once the events are delivered.
  EXPECT_FALSE(first.isNull() || second.isNull() || given.isNull());
  runDeferredDeletes();
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(second.isNull());
  EXPECT_TRUE(given.isNull());
  EXPECT_NE(drawn.geometry(), nullptr);
}

}  // namespace
