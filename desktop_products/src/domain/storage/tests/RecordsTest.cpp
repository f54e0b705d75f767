/*
 * Pins how the storage records behave in memory: their defaults, when they emit objectChanged,
 * what assign copies and how dates are held. The signal tests attach a QSignalSpy before the first
 * change and never reset it, so each expected count includes the signals of all steps before it.
 * Inserting or moving a setter call therefore shifts the later numbers. Two rules recur: setters
 * compare before they signal, and assign stays silent.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>
#include <limits>

#include "domain/storage/Boundary.h"
#include "domain/storage/GroupRecords.h"
#include "domain/storage/Layer.h"
#include "domain/storage/Project.h"
#include "domain/storage/testing/SampleRecords.h"

namespace data::storage {
namespace {

using application::ColorMode;
using application::LayerType;

TEST(Layer, startsWithItsDocumentedDefaults) {
  const Layer layer;
  EXPECT_EQ(static_cast<int>(layer.getType()), -1);
  EXPECT_EQ(static_cast<int>(layer.getImageLayerType()), -1);
  EXPECT_EQ(static_cast<int>(layer.getCreationType()), -1);
  EXPECT_EQ(static_cast<int>(layer.getColorMode()), -2);
  EXPECT_EQ(static_cast<int>(layer.getColorMapEqualizationMode()), -1);
  EXPECT_EQ(static_cast<int>(layer.getColorMapOutOfBoundsMode()), -1);
  EXPECT_EQ(static_cast<int>(layer.getAnnotationDisplayState()), 0);
  // NaN marks an unset range. It is unequal even to itself, so it has to be tested with isnan and
  // not by comparison.
  EXPECT_TRUE(std::isnan(layer.getColorMapMinMaxValue().first));
  EXPECT_TRUE(std::isnan(layer.getColorMapMinMaxValue().second));
  EXPECT_TRUE(layer.getSourceLayerUuid().isNull());
  EXPECT_TRUE(layer.getProcessingOptions().isEmpty());
  EXPECT_FALSE(layer.isImageType());
  EXPECT_FALSE(layer.isValid());
  EXPECT_EQ(layer.metaData().getVersion(), -1);
  const TargetedOperationsSettings& settings = layer.targetedOperationsSettings();
  EXPECT_EQ(settings.getGridColorset(), ColorMode::INVALID);
  EXPECT_EQ(settings.gridSettings().cellCountXAndY(), 0);
  EXPECT_EQ(settings.gridSettings().cellSize(), 0.0);
  EXPECT_EQ(settings.getFlightParameters().flightHeight(), 0.0);
}

// Also tries -1 and 5, which must not count as images; 12 is the one image type besides 0.
TEST(Layer, imageTypesAreImageAndTargetedOperation) {
  const struct {
    int type;
    bool image;
  } cases[] = {{0, true}, {12, true}, {1, false}, {2, false}, {-1, false}, {5, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    Layer layer;
    layer.setType(static_cast<LayerType>(c.type));
    EXPECT_EQ(layer.isImageType(), c.image);
  }
}

TEST(Records, settersSignalOnlyRealChanges) {
  Layer layer;
  QSignalSpy changed(&layer, &StorageObject::objectChanged);
  layer.setName("a");
  layer.setName("a");
  layer.setColorMode(ColorMode::GLOW);
  layer.setColorMode(ColorMode::GLOW);
  layer.setProcessingOptions(QJsonObject{{"k", 1}});
  layer.setProcessingOptions(QJsonObject{{"k", 1}});
  // Six calls but three real changes: each second call passes an equal value and stays silent,
  // also for the JSON object.
  EXPECT_EQ(changed.count(), 3);

  // the range signals even when it holds the same values
  layer.setColorMapMinMaxValue(1.0, 2.0);
  layer.setColorMapMinMaxValue(1.0, 2.0);
  // Both calls count, which takes the total from 3 to 5.
  EXPECT_EQ(changed.count(), 5);

  // values held by the layer do not signal it
  layer.targetedOperationsSettings().setObstaclesFileName("o.geojson");
  layer.targetedOperationsSettings().gridSettings().setCellSize(3.0);
  // Code that edits the nested settings gets no objectChanged from the layer and cannot rely on it
  // to notice the edit.
  EXPECT_EQ(changed.count(), 5);
}

TEST(Records, aNanFieldSizeSignalsEveryTime) {
  Project project;
  QSignalSpy changed(&project, &StorageObject::objectChanged);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  project.setFieldSize(nan);
  project.setFieldSize(nan);
  // NaN differs from itself, so a setter that compares old and new sees a change on each call.
  EXPECT_EQ(changed.count(), 2);
}

TEST(Records, setIdAndValidity) {
  Farm farm;
  QSignalSpy changed(&farm, &StorageObject::objectChanged);
  EXPECT_FALSE(farm.isValid());
  const QUuid id = testing::sampleId(1);
  farm.setId(id);
  farm.setId(id);
  EXPECT_EQ(changed.count(), 1);
  // Setting an id is enough to make a record valid; the farm still has no name.
  EXPECT_TRUE(farm.isValid());
}

TEST(Project, idListsKeepDuplicatesAndSignalAsDocumented) {
  Project project;
  QSignalSpy changed(&project, &StorageObject::objectChanged);
  const QUuid a = testing::sampleId(1), b = testing::sampleId(2);
  project.addLayer(a);
  project.addLayer(b);
  project.addLayer(a);
  EXPECT_EQ(changed.count(), 3);
  EXPECT_EQ(project.layers(), (QVector<QUuid>{a, b, a}));

  // Removes every occurrence in one go: a, b, a becomes b, with a single signal that takes the
  // count from 3 to 4.
  project.removeLayer(a);
  EXPECT_EQ(changed.count(), 4);
  EXPECT_EQ(project.layers(), (QVector<QUuid>{b}));
  // The id is no longer in the list, so nothing changes and nothing is signalled.
  project.removeLayer(a);
  EXPECT_EQ(changed.count(), 4);

  project.addBoundary(a);
  project.clearLayers();
  project.clearBoundaries();
  // Only addBoundary raised the count from 4 to 5. Both clear calls emptied a filled list without
  // a signal.
  EXPECT_EQ(changed.count(), 5);
  EXPECT_TRUE(project.layers().isEmpty());
  EXPECT_TRUE(project.boundaries().isEmpty());
}

// The spies are attached to the targets, since assign must fill a record without telling its
// listeners. A caller that wants them told has to see to it separately.
TEST(Records, assignCopiesEverythingSilently) {
  const auto source = testing::sampleProject(3);
  Project copy;
  QSignalSpy changed(&copy, &StorageObject::objectChanged);
  copy.assign(*source);
  EXPECT_EQ(changed.count(), 0);
  EXPECT_TRUE(testing::sameRecord(copy, *source));

  const auto layer = testing::sampleLayer(4);
  Layer layerCopy;
  QSignalSpy layerChanged(&layerCopy, &StorageObject::objectChanged);
  layerCopy.assign(*layer);
  EXPECT_EQ(layerChanged.count(), 0);
  EXPECT_TRUE(testing::sameRecord(layerCopy, *layer));

  const auto client = testing::sampleGroup<Client>(5, 9);
  Client clientCopy;
  clientCopy.assign(*client);
  EXPECT_TRUE(testing::sameRecord(clientCopy, *client));

  const Boundary boundary(testing::sampleId(6), "North", "bdr_6.geojson");
  Boundary boundaryCopy;
  boundaryCopy.assign(boundary);
  // The constructor takes id, name and file name in that order; the last two are both texts and
  // easily swapped.
  EXPECT_EQ(boundaryCopy.getId(), testing::sampleId(6));
  EXPECT_EQ(boundaryCopy.getFileName(), "bdr_6.geojson");
}

TEST(MetaData, startsAtTheLocalTimeOfConstruction) {
  // One millisecond on either side allows for the clock's resolution.
  const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
  const MetaData metaData;
  const QDateTime after = QDateTime::currentDateTime().addMSecs(1);
  // A new MetaData holds local time, whereas the setters convert to UTC, so the time spec depends
  // on how a date got there.
  EXPECT_EQ(metaData.creationDate().timeSpec(), Qt::LocalTime);
  EXPECT_GE(metaData.creationDate(), before);
  EXPECT_LE(metaData.creationDate(), after);
  EXPECT_EQ(metaData.modificationDate(), metaData.creationDate());
  EXPECT_EQ(metaData.getVersion(), -1);
  MetaData copy;
  copy.assign(metaData);
  EXPECT_EQ(copy.creationDate(), metaData.creationDate());
}

TEST(MetaData, datesAreStoredInUtcAndInvalidOnesBecomeNow) {
  MetaData metaData;
  // 05:06:07 at two hours ahead of UTC is 03:06:07 in UTC. Comparing the dates shows that the
  // instant is kept, and comparing time() shows that the clock reading was converted.
  const QDateTime local(QDate(2021, 3, 4), QTime(5, 6, 7), Qt::OffsetFromUTC, 2 * 3600);
  metaData.setCreationDate(local);
  EXPECT_EQ(metaData.creationDate().timeSpec(), Qt::UTC);
  EXPECT_EQ(metaData.creationDate(), local);
  EXPECT_EQ(metaData.creationDate().time(), QTime(3, 6, 7));

  const QDateTime before = QDateTime::currentDateTimeUtc();
  // An invalid date is replaced by the current time in UTC, so it cannot be used to clear the
  // field.
  metaData.setModificationDate(QDateTime());
  EXPECT_EQ(metaData.modificationDate().timeSpec(), Qt::UTC);
  EXPECT_GE(metaData.modificationDate(), before);
  EXPECT_LE(metaData.modificationDate(), QDateTime::currentDateTimeUtc());
}

// A QObject class without its own Q_OBJECT macro inherits the meta object of its base and would
// report the base's name here.
TEST(Records, eachClassHasItsOwnMetaObject) {
  EXPECT_STREQ(Project::staticMetaObject.className(), "data::storage::Project");
  EXPECT_STREQ(CropVariety::staticMetaObject.className(), "data::storage::CropVariety");
  EXPECT_EQ(Farm::staticMetaObject.superClass(), &StorageObject::staticMetaObject);
  EXPECT_STREQ(GridSettings::staticMetaObject.className(), "data::storage::GridSettings");
}

}  // namespace
}  // namespace data::storage
