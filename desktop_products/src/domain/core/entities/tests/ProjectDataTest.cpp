/*
 * Checks that ProjectData keeps three things in step: the items it holds, the id lists in its
 * stored record and the names in use per layer type. The tests feed it items from two helpers and
 * watch its signals along with the record's objectChanged. addItem() becomes the parent of the
 * item it is given, even of a duplicate it refuses. Refused and removed items are deleted later
 * rather than at once, so the tests run the deferred deletes by hand before checking that an
 * object is gone.
 */
#include "domain/core/entities/ProjectData.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSignalSpy>

#include <memory>
#include <set>

#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/storage/testing/SampleRecords.h"
#include "testing/QtPrinters.h"

namespace {

using application::ImageLayerType;
using application::LayerType;
using data::storage::testing::sampleId;

// No event loop runs during a test, so objects given to deleteLater() would stay alive. The null
// receiver makes this cover every object with a pending delete in the current thread.
void runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The item has no parent, so it belongs to the caller until addItem() takes it. The default id is
// created anew on each call, so two layers of the same name are still different items.
ImageLayerItem* imageLayer(const QString& name, ImageLayerType type = ImageLayerType::ORTHOMOSAIC,
                           const QUuid& id = QUuid::createUuid()) {
  data::storage::Layer record;
  record.setId(id);
  record.setName(name);
  record.setType(LayerType::IMAGE);
  record.setFileName("img.tif");
  return new ImageLayerItem(record, type, nullptr, edition::noEdition(), nullptr);
}

// Like imageLayer(), returns an item without a parent. The type BORDER is what puts it among the
// boundaries instead of the layers.
AbstractLayerItem* boundary(const QString& name, const QUuid& id = QUuid::createUuid()) {
  return new AbstractLayerItem(name, id, LayerType::BORDER, application::LayerCreationType::UNKNOWN,
                               "bdr.geojson", data::storage::MetaData(), nullptr);
}

class ProjectDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    application::testing::installTestEdition();
    // The spies store signal arguments as QVariant, which needs these types to be known to the
    // meta-object system before the arguments can be read back.
    qRegisterMetaType<LayerType>();
    qRegisterMetaType<AbstractLayerItem*>();
  }
  void TearDown() override {
    // Runs first, so that leftover items are destroyed while the test edition is still installed.
    runDeferredDeletes();
    Product::setInstance(nullptr);
  }
  // Being a member, it is constructed before SetUp() and destroyed after TearDown(), both times
  // without the edition that SetUp() installs.
  ProjectData data{data::storage::Project(), nullptr};
};

TEST_F(ProjectDataTest, copiesEveryFieldOfTheRecord) {
  const auto record = data::storage::testing::sampleProject(3);
  ProjectData copy(*record, nullptr);
  EXPECT_TRUE(data::storage::testing::sameRecord(copy.storageObject(), *record));
  // The copy has a record of its own, whose parent is the copy and not whatever owned the source.
  EXPECT_EQ(copy.storageObject().parent(), &copy);
}

TEST_F(ProjectDataTest, aNullItemIsRefusedSilently) {
  QSignalSpy added(&data, &ProjectData::itemAdded);
  // The record is watched as well, since a refused item must not mark the project as changed.
  QSignalSpy recordChanged(&data.storageObject(), &data::storage::Project::objectChanged);
  EXPECT_FALSE(data.addItem(nullptr));
  EXPECT_EQ(added.count(), 0);
  EXPECT_EQ(recordChanged.count(), 0);
}

TEST_F(ProjectDataTest, aSecondItemOfAHeldIdIsDeletedAndTheFirstStays) {
  struct Case {
    const char* name;
    bool firstIsBoundary;
    bool secondIsBoundary;
  };
  // The last two: a layer record and a boundary record that share an id.
  const Case cases[] = {{"layer twice", false, false},
                        {"boundary twice", true, true},
                        {"layer id held by a boundary", true, false},
                        {"boundary id held by a layer", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectData project(data::storage::Project(), nullptr);
    const QUuid id = QUuid::createUuid();
    // The {} is a value-initialised ImageLayerType, not the helper's default argument; the image
    // type plays no part in this test.
    AbstractLayerItem* first =
        c.firstIsBoundary ? boundary("First", id) : imageLayer("First", {}, id);
    AbstractLayerItem* second =
        c.secondIsBoundary ? boundary("Second", id) : imageLayer("Second", {}, id);
    // Turns null when the object is destroyed, so the deletion can be seen without touching a
    // dangling pointer.
    QPointer<AbstractLayerItem> secondAlive = second;
    ASSERT_TRUE(project.addItem(first));
    // Created after the first item went in, so any count above zero comes from the refused one.
    QSignalSpy added(&project, &ProjectData::itemAdded);
    QSignalSpy recordChanged(&project.storageObject(), &data::storage::Project::objectChanged);

    EXPECT_FALSE(project.addItem(second));

    EXPECT_EQ(added.count(), 0);
    EXPECT_EQ(recordChanged.count(), 0);
    EXPECT_EQ(project.item(id), first);
    // The refused item already belongs to the project but still exists, so the caller must neither
    // delete it nor keep it.
    EXPECT_EQ(second->parent(), &project);
    // The id stays only in the list of the first item's kind. For "boundary id held by a layer",
    // layers() has it once and boundaries() not at all.
    EXPECT_EQ(project.storageObject().layers().count(id), c.firstIsBoundary ? 0 : 1);
    EXPECT_EQ(project.storageObject().boundaries().count(id), c.firstIsBoundary ? 1 : 0);
    EXPECT_EQ(project.layerNames().contains("Second"), false);
    EXPECT_EQ(project.boundaryNames().contains("Second"), false);
    runDeferredDeletes();
    EXPECT_TRUE(secondAlive.isNull());
    EXPECT_EQ(project.item(id), first);
  }
}

TEST_F(ProjectDataTest, loadingAStoredProjectKeepsTheListsAsTheyWere) {
  data::storage::Project stored;
  const QUuid layerA = sampleId(1), layerB = sampleId(2), border = sampleId(3, 2);
  stored.addLayer(layerA);
  stored.addLayer(layerB);
  stored.addBoundary(border);
  ProjectData project(stored, nullptr);
  QSignalSpy recordChanged(&project.storageObject(), &data::storage::Project::objectChanged);

  // in another order than the record's
  ASSERT_TRUE(project.addItem(boundary("Field", border)));
  ASSERT_TRUE(project.addItem(imageLayer("B", {}, layerB)));
  ASSERT_TRUE(project.addItem(imageLayer("A", {}, layerA)));

  // The ids are already in the record, so adding their items appends nothing. The order stays A, B
  // although B was added before A.
  EXPECT_EQ(recordChanged.count(), 0);
  EXPECT_EQ(project.storageObject().layers(), (QVector<QUuid>{layerA, layerB}));
  EXPECT_EQ(project.storageObject().boundaries(), QVector<QUuid>{border});

  // a new layer and a new boundary are appended, each to its own list, once
  const QUuid newLayer = QUuid::createUuid(), newBorder = QUuid::createUuid();
  ASSERT_TRUE(project.addItem(imageLayer("C", {}, newLayer)));
  ASSERT_TRUE(project.addItem(boundary("Obstacle", newBorder)));
  // One change of the record for each of the two new ids.
  EXPECT_EQ(recordChanged.count(), 2);
  EXPECT_EQ(project.storageObject().layers(), (QVector<QUuid>{layerA, layerB, newLayer}));
  EXPECT_EQ(project.storageObject().boundaries(), (QVector<QUuid>{border, newBorder}));
}

TEST_F(ProjectDataTest, anAddedItemIsAnnouncedThenItsChangesAreForwarded) {
  AbstractLayerItem* item = imageLayer("A");
  // Taken before adding, because addItem() itself sets a new modification date.
  const QDateTime before = item->metaData().modificationDate();
  QSignalSpy dataChanged(&data, &ProjectData::dataChanged);
  QSignalSpy added(&data, &ProjectData::itemAdded);
  // The date set on adding is not forwarded: it comes before the connection.
  ASSERT_TRUE(data.addItem(item));
  ASSERT_EQ(added.count(), 1);
  EXPECT_EQ(added.at(0).at(0).toUuid(), item->id());
  EXPECT_EQ(added.at(0).at(1).value<AbstractLayerItem*>(), item);
  EXPECT_EQ(dataChanged.count(), 0);
  // Not strictly greater: both times may fall within the same clock tick.
  EXPECT_GE(item->metaData().modificationDate(), before);
  EXPECT_EQ(item->parent(), &data);

  // Now that the item is connected, a change made directly on it comes out of ProjectData with the
  // item's id.
  item->setModificationDate();
  ASSERT_EQ(dataChanged.count(), 1);
  EXPECT_EQ(dataChanged.at(0).at(0).toUuid(), item->id());
}

TEST_F(ProjectDataTest, aRemovedItemIsReadableUntilTheEventLoopRuns) {
  AbstractLayerItem* layer = imageLayer("Ortho");
  AbstractLayerItem* border = boundary("Field");
  ASSERT_TRUE(data.addItem(layer));
  ASSERT_TRUE(data.addItem(border));
  const QUuid layerId = layer->id(), borderId = border->id();
  QPointer<AbstractLayerItem> alive = layer;
  QString nameSeen;
  // During the signal the item can no longer be found by id, yet the object is intact and its name
  // readable. `alive` follows the layer, so removing the border merely reads "Ortho" a second
  // time.
  QObject::connect(&data, &ProjectData::itemRemoved, [&](QUuid id, LayerType) {
    if (alive) nameSeen = alive->displayName();
    EXPECT_FALSE(data.hasItem(id));
  });
  QSignalSpy removed(&data, &ProjectData::itemRemoved);

  data.removeItem(layerId);
  data.removeItem(borderId);
  // An unknown id is ignored without a signal, which is why two removals are counted below and not
  // three.
  data.removeItem(QUuid::createUuid());

  ASSERT_EQ(removed.count(), 2);
  EXPECT_EQ(removed.at(0).at(1).value<LayerType>(), LayerType::IMAGE);
  EXPECT_EQ(removed.at(1).at(1).value<LayerType>(), LayerType::BORDER);
  EXPECT_EQ(nameSeen, "Ortho");
  EXPECT_TRUE(data.storageObject().layers().isEmpty());
  EXPECT_TRUE(data.storageObject().boundaries().isEmpty());
  EXPECT_TRUE(data.layerNames().isEmpty());
  EXPECT_TRUE(data.boundaryNames().isEmpty());
  runDeferredDeletes();
  EXPECT_TRUE(alive.isNull());
}

TEST_F(ProjectDataTest, aNameStaysWhileAnyItemOfTheTypeBearsIt) {
  AbstractLayerItem* first = imageLayer("Ortho");
  AbstractLayerItem* second = imageLayer("Ortho");
  AbstractLayerItem* third = imageLayer("Ortho");
  for (AbstractLayerItem* item : {first, second, third}) ASSERT_TRUE(data.addItem(item));

  // Three items bear "Ortho". Removing the first leaves two, renaming the second leaves one, and
  // only removing the third frees the name. A table that dropped a name with its first bearer
  // would fail at once.
  data.removeItem(first->id());
  EXPECT_EQ(data.layerNames(), QSet<QString>{"Ortho"});
  ASSERT_TRUE(data.renameItem(second->id(), "Renamed"));
  EXPECT_EQ(data.layerNames(), (QSet<QString>{"Ortho", "Renamed"}));
  data.removeItem(third->id());
  EXPECT_EQ(data.layerNames(), QSet<QString>{"Renamed"});
}

TEST_F(ProjectDataTest, namesAreKeptPerType) {
  ASSERT_TRUE(data.addItem(imageLayer("Ortho")));
  ASSERT_TRUE(data.addItem(imageLayer("NDVI", ImageLayerType::INDEX)));
  AbstractLayerItem* field = boundary("Field");
  AbstractLayerItem* shared = boundary("Ortho");
  ASSERT_TRUE(data.addItem(field));
  ASSERT_TRUE(data.addItem(shared));

  EXPECT_EQ(data.layerNames(), (QSet<QString>{"Ortho", "NDVI"}));
  EXPECT_EQ(data.boundaryNames(), (QSet<QString>{"Field", "Ortho"}));
  EXPECT_EQ(data.getNames({LayerType::ZONATION}), QSet<QString>());
  // Four items give three names, because "Ortho" is borne by a layer and a boundary and the result
  // is a set.
  EXPECT_EQ(data.getNames({LayerType::IMAGE, LayerType::BORDER}),
            (QSet<QString>{"Ortho", "NDVI", "Field"}));
  const QList<AbstractLayerItem*> borders = data.layersWithType(LayerType::BORDER);
  // Compared as sets, so the test does not depend on the order in which the items are returned.
  EXPECT_EQ(QSet<AbstractLayerItem*>(borders.begin(), borders.end()),
            (QSet<AbstractLayerItem*>{field, shared}));

  // a boundary bearing a layer's name leaves the layer's name alone
  data.removeItem(shared->id());
  EXPECT_EQ(data.layerNames(), (QSet<QString>{"Ortho", "NDVI"}));
  EXPECT_EQ(data.boundaryNames(), QSet<QString>{"Field"});
}

TEST_F(ProjectDataTest, renamingAnnouncesEachCallAndSetsTheNameAsGiven) {
  AbstractLayerItem* item = imageLayer("Ortho");
  ASSERT_TRUE(data.addItem(item));
  QSignalSpy changed(&data, &ProjectData::itemChanged);

  EXPECT_FALSE(data.renameItem(QUuid::createUuid(), "X"));
  EXPECT_EQ(changed.count(), 0);

  // Renaming to the current name still succeeds and is announced, hence two signals below. The
  // spaces in the next name must survive, as nothing is trimmed.
  EXPECT_TRUE(data.renameItem(item->id(), "Ortho"));
  EXPECT_TRUE(data.renameItem(item->id(), "  New name "));
  ASSERT_EQ(changed.count(), 2);
  EXPECT_EQ(changed.at(1).at(0).toUuid(), item->id());
  EXPECT_EQ(changed.at(1).at(1).value<LayerType>(), LayerType::IMAGE);
  EXPECT_EQ(item->displayName(), "  New name ");
  EXPECT_EQ(data.layerNames(), QSet<QString>{"  New name "});

  // a name the item takes by itself does not reach the table
  item->setDisplayName("Elsewhere");
  // The table follows renameItem() and not the item, so a rename that should count in layerNames()
  // has to go through ProjectData.
  EXPECT_EQ(data.layerNames(), QSet<QString>{"  New name "});
}

TEST_F(ProjectDataTest, containedImageLayerTypesAreDistinct) {
  EXPECT_TRUE(data.containedImageLayerTypes().isEmpty());
  ASSERT_TRUE(data.addItem(imageLayer("Ortho 1")));
  ASSERT_TRUE(data.addItem(imageLayer("Ortho 2")));
  ASSERT_TRUE(data.addItem(imageLayer("DSM", ImageLayerType::DSM)));
  ASSERT_TRUE(data.addItem(boundary("Field")));

  const QVariantList types = data.containedImageLayerTypes();
  // Three image layers share two types, and the boundary adds none.
  ASSERT_EQ(types.size(), 2);
  std::set<ImageLayerType> values;
  for (const QVariant& type : types) {
    // The variant must hold the enum itself. Reading it with value() alone would not show this,
    // since that may convert from another type.
    EXPECT_EQ(type.userType(), qMetaTypeId<ImageLayerType>());
    values.insert(type.value<ImageLayerType>());
  }
  EXPECT_EQ(values, (std::set<ImageLayerType>{ImageLayerType::ORTHOMOSAIC, ImageLayerType::DSM}));
}

}  // namespace
