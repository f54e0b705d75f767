/*
 * Exercises the layers list model and its filter model: which layers they accept, what each row
 * answers, and how selections and annotations follow the layers. The fixture builds image layers
 * from storage records, with or without a file in the test's data folder, adds them to one shared
 * model and reads rows back by role. Edition-dependent tests assign to capabilities() before they
 * ask the model. The shared annotation controller is static state of the layer class, so whatever
 * sets it must also remove it, or it would reach into the next case.
 */
#include "domain/core/models/LayersListModel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGeoRectangle>
#include <QSignalSpy>

#include <memory>
#include <vector>

#include "Common/utils/testing/RunProgram.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/entities/image/MapImageData.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListFilterModel.h"
#include "domain/core/models/tests/LayerModelFixtures.h"
#include "domain/core/models/tests/NamesListModel.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "testing/QtPrinters.h"

namespace {

using application::AnnotationDisplayState;
using application::ImageLayerType;
using application::ItemState;
using application::LayerType;
using modelstest::day;
using modelstest::TestLayer;

// Image layers whose data files the test makes (or leaves out) in its own
// Data folder.
class LayersListModelTest : public application::testing::CoreFoldersTest {
 protected:
  void SetUp() override {
    CoreFoldersTest::SetUp();
    // Opening a file for writing does not create missing folders, so the data folder has to exist
    // before image() is called.
    QDir().mkpath(folders().dataFolder());
  }
  void TearDown() override {
    // The shared controller is static and would outlive this test. It is dropped here, while the
    // layers in m_items still exist, because it can be the own controller of one of them.
    AbstractLayerItem::removeSharedAnnotationController();
    CoreFoldersTest::TearDown();
  }

  // Builds a layer from a fresh record and keeps it in m_items. The returned pointer stays good
  // until the fixture is destroyed, since a growing vector moves the unique_ptrs and not the
  // layers. The record's layer type and the image type are set independently.
  ImageLayerItem* image(const QString& name, ImageLayerType type, bool withFile = true,
                        LayerType layerType = LayerType::IMAGE, const QUuid& source = {}) {
    data::storage::Layer record;
    record.setId(QUuid::createUuid());
    record.setName(name);
    record.setFileName(name + ".tif");
    record.setType(layerType);
    record.setSourceLayerUuid(source);
    if (withFile) {
      QFile file(folders().dataFolder() + name + ".tif");
      // Opening for writing creates an empty file, which is enough for the layer to count as
      // having data.
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }
    m_items.push_back(
        std::make_unique<ImageLayerItem>(record, type, m_manager, capabilities(), nullptr));
    m_items.back()->setDataFolder(folders().dataFolder());
    return m_items.back().get();
  }
  // An orthomosaic over a GeoTIFF of `bands` bands made by GDAL.
  ImageLayerItem* attachedOrthomosaic(const QString& name, int bands) {
    const QString path = folders().dataFolder() + name + ".tif";
    // Writes an 8 by 8 pixel raster whose corners run from longitude 8.54, latitude 47.38 to
    // longitude 8.55, latitude 47.37. The gdal_create program has to be installed where the test
    // runs.
    EXPECT_TRUE(quarn::testing::runProgram({"gdal_create", "-q", "-of", "GTiff", "-outsize", "8",
                                            "8", "-bands", std::to_string(bands), "-ot", "Byte",
                                            "-a_srs", "EPSG:4326", "-a_ullr", "8.54", "47.38",
                                            "8.55", "47.37", path.toStdString()})
                    .succeeded());
    // Passing false leaves the raster just written alone; image() would otherwise open the same
    // path for writing and empty it.
    ImageLayerItem* item = image(name, ImageLayerType::ORTHOMOSAIC, false);
    // The raster is registered under the layer's id in the manager the layer was built with, which
    // is how getGeoTiffImage finds it on the next line.
    EXPECT_TRUE(m_manager->addGeoTiffImage(item->id(), path));
    const std::shared_ptr<GeoTiffImage> raster = item->getGeoTiffImage();
    EXPECT_NE(raster, nullptr);
    if (raster) {
      EXPECT_TRUE(item->populateImageLayerItem(*raster, {}));
    }
    return item;
  }
  void add(AbstractLayerItem* item, ItemState state = ItemState::EXISTING) {
    m_model.addLayer(item->id(), item, state);
  }
  // A row past the end gives an invalid index, so the same helper also serves the out-of-range
  // checks.
  QVariant role(int row, int r) const { return m_model.data(m_model.index(row), r); }

  std::shared_ptr<ImageManager> m_manager = std::make_shared<ImageManager>();
  std::vector<std::unique_ptr<ImageLayerItem>> m_items;
  // Declared last and so destroyed first, while the layers and the image manager it refers to are
  // still there.
  LayersListModel m_model{capabilities(), nullptr};
};

TEST_F(LayersListModelTest, listsOnlyTheRasterLikeLayerTypes) {
  struct Case {
    LayerType type;
    bool listed;
  };
  const Case cases[] = {{LayerType::IMAGE, true},
                        {LayerType::ZONATION, true},
                        {LayerType::TARGETED_OPERATION, true},
                        {LayerType::BORDER, false},
                        {LayerType::INVALID, false}};
  // Each case gets a model of its own. Adding as NEW lets addedItems confirm the outcome too: a
  // refused type must leave no trace in either count.
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.type));
    EXPECT_EQ(LayersListModel::isSupportedLayerType(c.type), c.listed);
    TestLayer layer("L", day(0), true, c.type);
    LayersListModel model(capabilities(), nullptr);
    model.addLayer(layer.id(), &layer, ItemState::NEW);
    EXPECT_EQ(model.numLayers(), c.listed ? 1 : 0);
    EXPECT_EQ(model.addedItems().size(), c.listed ? 1 : 0);
  }
  // A null layer is ignored even though its id is valid.
  m_model.addLayer(QUuid::createUuid(), nullptr, ItemState::NEW);
  EXPECT_EQ(m_model.numLayers(), 0);
}

TEST_F(LayersListModelTest, answersTheMapRolesByKindOfLayer) {
  ImageLayerItem* ortho = image("ortho", ImageLayerType::ORTHOMOSAIC);
  // The index layer names the orthomosaic as its source, which is what the source map image role
  // and getSourceLayerId are checked against below.
  ImageLayerItem* index =
      image("index", ImageLayerType::INDEX, true, LayerType::IMAGE, ortho->id());
  TestLayer zonation("zones", day(0), true, LayerType::ZONATION);
  ortho->setBoundingBox(QGeoRectangle(QGeoCoordinate(47.4, 8.5), QGeoCoordinate(47.3, 8.6)));
  for (AbstractLayerItem* layer : std::vector<AbstractLayerItem*>{ortho, index, &zonation}) {
    add(layer);
  }
  struct Case {
    int row;
    ImageLayerType imageType;
    bool hasColorMap, hasShader, hasMapImage, hasSource;
  };
  // Rows follow the order of adding. The index layer is the one with a shader and a source, while
  // the zonation is no image layer and so answers INVALID and nulls.
  const Case cases[] = {{0, ImageLayerType::ORTHOMOSAIC, true, false, true, false},
                        {1, ImageLayerType::INDEX, true, true, true, true},
                        {2, ImageLayerType::INVALID, false, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(role(c.row, LayersListModel::ImageLayerType).value<ImageLayerType>(), c.imageType);
    EXPECT_EQ(role(c.row, LayersListModel::ColorMapData).value<ColorMapData*>() != nullptr,
              c.hasColorMap);
    EXPECT_EQ(role(c.row, LayersListModel::HasShaderEffect).toBool(), c.hasShader);
    EXPECT_EQ(role(c.row, LayersListModel::MapImageData).value<MapImageData*>() != nullptr,
              c.hasMapImage);
    EXPECT_EQ(role(c.row, LayersListModel::SourceLayerMapImageData).value<MapImageData*>(),
              c.hasSource ? ortho->mapImageData() : nullptr);
    EXPECT_EQ(role(c.row, LayersListModel::IsProcessing), false);
    // The role must also answer under the bare number 260, just as it does through the enumerator.
    EXPECT_EQ(role(c.row, LayersListModel::LayerType), m_model.data(m_model.index(c.row), 260));
  }
  // The corners run clockwise from the top left. Coordinates are latitude first, so the second
  // corner keeps latitude 47.4 and moves to longitude 8.6.
  const QVariantList bounds = role(0, LayersListModel::Bounds).toList();
  ASSERT_EQ(bounds.size(), 4);
  EXPECT_EQ(bounds[0].value<QGeoCoordinate>(), QGeoCoordinate(47.4, 8.5));
  EXPECT_EQ(bounds[1].value<QGeoCoordinate>(), QGeoCoordinate(47.4, 8.6));
  EXPECT_EQ(bounds[2].value<QGeoCoordinate>(), QGeoCoordinate(47.3, 8.6));
  EXPECT_EQ(bounds[3].value<QGeoCoordinate>(), QGeoCoordinate(47.3, 8.5));
  // Three layers fill rows 0 to 2, so row 3 does not exist and yields an invalid value, as does a
  // role number the model does not answer.
  EXPECT_FALSE(role(3, LayersListModel::IsProcessing).isValid());
  EXPECT_FALSE(m_model.data(m_model.index(0), LayersListModel::HasShaderEffect + 1).isValid());
  EXPECT_EQ(m_model.roleNames().value(LayersListModel::LayerType), "layerType");
  EXPECT_EQ(m_model.roleNames().value(LayersListModel::Bounds), "bounds");
  EXPECT_EQ(m_model.layerMapImageData(QUuid()).value<MapImageData*>(), nullptr);
  EXPECT_EQ(m_model.layerMapImageData(index->id()).value<MapImageData*>(), index->mapImageData());
  EXPECT_EQ(m_model.layerDisplayName(index->id()), "index");
  // An unknown id gives an empty name and a null layer gives a null id, so callers need no lookup
  // beforehand.
  EXPECT_EQ(m_model.layerDisplayName(QUuid::createUuid()), "");
  EXPECT_EQ(m_model.getSourceLayerId(index), ortho->id());
  EXPECT_EQ(m_model.getSourceLayerId(nullptr), QUuid());
}

TEST_F(LayersListModelTest, writesTheAnnotationVisibility) {
  struct Case {
    AnnotationDisplayState before;
    bool written;
    bool changed;
    AnnotationDisplayState after;
  };
  // The last case shows that a write is compared with the full state and not with the boolean the
  // role reads: VISIBLE_WITHOUT_TEXT already reads as true, yet writing true still turns it into
  // VISIBLE and reports a change.
  const Case cases[] = {
      {AnnotationDisplayState::VISIBLE, true, false, AnnotationDisplayState::VISIBLE},
      {AnnotationDisplayState::VISIBLE, false, true, AnnotationDisplayState::INVISIBLE},
      {AnnotationDisplayState::INVISIBLE, true, true, AnnotationDisplayState::VISIBLE},
      {AnnotationDisplayState::INVISIBLE, false, false, AnnotationDisplayState::INVISIBLE},
      {AnnotationDisplayState::VISIBLE_WITHOUT_TEXT, true, true, AnnotationDisplayState::VISIBLE},
  };
  ImageLayerItem* ortho = image("ortho", ImageLayerType::ORTHOMOSAIC);
  add(ortho);
  AnnotationController* controller = ortho->annotationController();
  ASSERT_NE(controller, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.before) << " <- " << c.written);
    controller->setAnnotationDisplayState(c.before);
    EXPECT_EQ(role(0, LayersListModel::AnnotationsVisible).toBool(),
              c.before != AnnotationDisplayState::INVISIBLE);
    // The spy is created after the starting state is set, so it counts just the signal caused by
    // setData.
    QSignalSpy changed(&m_model, &QAbstractItemModel::dataChanged);
    EXPECT_EQ(m_model.setData(m_model.index(0), c.written, LayersListModel::AnnotationsVisible),
              c.changed);
    EXPECT_EQ(controller->annotationDisplayState(), c.after);
    ASSERT_EQ(changed.count(), c.changed ? 1 : 0);
    if (c.changed) {
      // The third argument of dataChanged lists the changed roles. Naming a single role spares
      // views from re-reading the whole row.
      EXPECT_EQ(changed[0][2].value<QVector<int>>(),
                QVector<int>{LayersListModel::AnnotationsVisible});
    }
  }
  // A plain test layer has no annotation visibility to write, so the write is refused and the role
  // reads false. Display names cannot be written through setData either.
  TestLayer without("plain");
  add(&without);
  EXPECT_FALSE(m_model.setData(m_model.index(1), true, LayersListModel::AnnotationsVisible));
  EXPECT_FALSE(role(1, LayersListModel::AnnotationsVisible).toBool());
  EXPECT_FALSE(m_model.setData(m_model.index(0), "x", AbstractLayerItemModel::DisplayName));
}

TEST_F(LayersListModelTest, theSelectedLayerSetsTheSelectedRow) {
  m_model.sortItems(AbstractLayerItemModel::SortType::NEWEST_FIRST);
  // Newest first puts B (day 2) in row 0 and A (day 1) in row 1. The stranger is not added to the
  // model.
  TestLayer a("A", day(1)), b("B", day(2)), stranger("S");
  add(&a);
  add(&b);
  QSignalSpy before(&m_model, &LayersListModel::selectedLayerAboutToBeChanged);
  QSignalSpy after(&m_model, &LayersListModel::selectedLayerChanged);
  // Nothing is selected yet, so selecting null is no change and must stay silent.
  m_model.setSelectedLayer(nullptr);
  EXPECT_EQ(before.count(), 0);
  m_model.setSelectedLayer(&a);
  EXPECT_EQ(m_model.selectedIndex(), 1);
  ASSERT_EQ(before.count(), 1);
  EXPECT_EQ(before[0][0].value<AbstractLayerItem*>(), nullptr);
  EXPECT_EQ(before[0][1].value<AbstractLayerItem*>(), &a);
  EXPECT_EQ(after[0][0].value<AbstractLayerItem*>(), &a);
  // Selecting the same layer again emits nothing, so the count stays at 1.
  m_model.setSelectedLayer(&a);
  EXPECT_EQ(after.count(), 1);

  // The selection stays on A through a re-sort and an insert above it.
  m_model.sortItems(AbstractLayerItemModel::SortType::OLDEST_FIRST);
  // Oldest first moves A from row 1 to row 0; adding O (day 0) then pushes it back to row 1.
  // Looking the layer up through selectedIndex checks that the index was moved along each time.
  EXPECT_EQ(m_model.getLayer(m_model.selectedIndex()), &a);
  TestLayer older("O", day(0));
  add(&older);
  EXPECT_EQ(m_model.getLayer(m_model.selectedIndex()), &a);

  m_model.setSelectedLayer(&stranger);
  // An unlisted layer can be selected, but having no row it gives index -1.
  EXPECT_EQ(m_model.selectedIndex(), -1);
  EXPECT_EQ(m_model.selectedLayer(), &stranger);
  m_model.setSelectedLayer(nullptr);
  EXPECT_EQ(m_model.selectedLayer(), nullptr);
  // The three changes are to A, to the stranger and to null; the repeated selection of A added
  // none.
  EXPECT_EQ(after.count(), 3);
}

TEST_F(LayersListModelTest, selectedLayersDoNotOutliveTheirLayers) {
  auto left = std::make_unique<TestLayer>("left");
  auto right = std::make_unique<TestLayer>("right");
  add(left.get());
  add(right.get());
  m_model.setSelectedLayer(left.get());
  m_model.setRightMapSelectedLayer(right.get());
  m_model.removeLayer(left->id());
  EXPECT_EQ(m_model.selectedLayer(), left.get());  // removal alone keeps it
  // The left layer had been removed from the list, but the right one is destroyed while still
  // listed. Both selections must become null, and the list must drop the dead row by itself.
  left.reset();
  right.reset();
  EXPECT_EQ(m_model.selectedLayer(), nullptr);
  EXPECT_EQ(m_model.rightMapSelectedLayer(), nullptr);
  EXPECT_EQ(m_model.numLayers(), 0);

  // A new selection after the old one is gone is announced with no old layer.
  TestLayer next("next");
  add(&next);
  QSignalSpy before(&m_model, &LayersListModel::selectedLayerAboutToBeChanged);
  m_model.setSelectedLayer(&next);
  ASSERT_EQ(before.count(), 1);
  EXPECT_EQ(before[0][0].value<AbstractLayerItem*>(), nullptr);
  EXPECT_EQ(m_model.selectedIndex(), 0);
}

TEST_F(LayersListModelTest, theRightMapSelectionTakesOnlyListedLayersOnceSet) {
  TestLayer a("A"), b("B"), stranger("S");
  add(&a);
  add(&b);
  // Selects B in the main list. The last check of this test reads the index again to show that the
  // right map's selection leaves it alone.
  m_model.setSelectedIndex(1);
  QSignalSpy changed(&m_model, &LayersListModel::rightMapSelectedLayerChanged);
  // With no right map selection yet, even an unlisted layer is accepted.
  m_model.setRightMapSelectedLayer(&stranger);
  EXPECT_EQ(m_model.rightMapSelectedLayer(), &stranger);
  m_model.setRightMapSelectedLayer(&a);
  EXPECT_EQ(m_model.rightMapSelectedLayer(), &a);
  TestLayer other("other");
  // Now that a selection exists, an unlisted layer is turned away and A stays selected.
  m_model.setRightMapSelectedLayer(&other);
  EXPECT_EQ(m_model.rightMapSelectedLayer(), &a);
  m_model.setRightMapSelectedLayer(&a);
  m_model.setRightMapSelectedLayer(nullptr);
  EXPECT_EQ(m_model.rightMapSelectedLayer(), nullptr);
  // The counted changes are to the stranger, to A and to null. The refused layer and the repeated
  // A emit nothing.
  EXPECT_EQ(changed.count(), 3);
  EXPECT_EQ(m_model.selectedIndex(), 1);
}

TEST_F(LayersListModelTest, aProcessingChangeRefreshesTheRow) {
  TestLayer a("A"), b("B", day(0), false);
  add(&a);
  add(&b);
  QSignalSpy changed(&m_model, &QAbstractItemModel::dataChanged);
  // The change is made on the layer, not through the model, so the signal shows that the model
  // listens to its layers. B has no data of its own and becomes available because it is
  // processing.
  b.setProcessing(true);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);
  EXPECT_EQ(m_model.data(m_model.index(1), AbstractLayerItemModel::DataItemAvailable), true);
  m_model.changeLayer(a.id());
  EXPECT_EQ(changed.count(), 2);
  // Once removed, the layer must no longer reach the model: ending its processing leaves the count
  // at 2.
  m_model.removeLayer(b.id());
  b.setProcessing(false);
  EXPECT_EQ(changed.count(), 2);
}

TEST_F(LayersListModelTest, findsTheFirstLayersWithData) {
  // The layers without data are added first, so a search that ignored availability would return
  // one of them in place of dsm.
  ImageLayerItem* missingDsm = image("dsm missing", ImageLayerType::DSM, false);
  ImageLayerItem* dsm = image("dsm", ImageLayerType::DSM);
  ImageLayerItem* ortho = image("ortho", ImageLayerType::ORTHOMOSAIC);
  TestLayer zonation("zones", day(0), false, LayerType::ZONATION);
  for (AbstractLayerItem* layer :
       std::vector<AbstractLayerItem*>{missingDsm, &zonation, dsm, ortho}) {
    add(layer);
  }
  EXPECT_EQ(m_model.firstLayerWithAvailableDataItem(ImageLayerType::DSM), dsm->id());
  EXPECT_EQ(m_model.firstLayerWithAvailableDataItem(ImageLayerType::INDEX), QUuid());
  // Without a type the first available layer of whatever kind wins: the missing DSM and the
  // unavailable zonation are passed over, which leaves dsm ahead of ortho.
  EXPECT_EQ(m_model.firstLayerWithAvailableDataItem(), dsm);
  EXPECT_TRUE(m_model.contains(LayerType::IMAGE));
  EXPECT_FALSE(m_model.contains(LayerType::ZONATION));
  // The zonation was listed all along, but contains counts a type once a layer of it has data or
  // is processing.
  zonation.setProcessing(true);
  EXPECT_TRUE(m_model.contains(LayerType::ZONATION));
  EXPECT_EQ(LayersListModel(capabilities(), nullptr).firstLayerWithAvailableDataItem(), nullptr);
}

TEST_F(LayersListModelTest, sharesTheFirstOrthomosaicsAnnotationsInThisEdition) {
  struct Case {
    application::ProductId edition;
    bool orthomosaicWithData;
    bool shared;
  };
  // Sharing needs both an edition that supports it and an orthomosaic with data; the second and
  // third cases each lack one of the two.
  const Case cases[] = {{application::ProductId::VELMORAQUILLON, true, true},
                        {application::ProductId::VELMORAQUILLON, false, false},
                        {application::ProductId::VELMORAOSTREL, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.edition) << " " << c.orthomosaicWithData);
    capabilities() = application::testing::capabilitiesOf(c.edition);
    LayersListModel model(capabilities(), nullptr);
    ImageLayerItem* index = image("index", ImageLayerType::INDEX);
    // The cases use the same data folder, and the first one leaves ortho.tif there. The layer
    // without data therefore needs another name, or it would find that file.
    ImageLayerItem* ortho = image(c.orthomosaicWithData ? "ortho" : "gone",
                                  ImageLayerType::ORTHOMOSAIC, c.orthomosaicWithData);
    // The index layer goes in first, so a shared controller equal to the orthomosaic's shows that
    // the choice is made by image type and not by position.
    model.addLayer(index->id(), index, ItemState::EXISTING);
    model.addLayer(ortho->id(), ortho, ItemState::EXISTING);
    // Both own controllers are read before anything is shared, because annotationController()
    // returns the shared one while it exists.
    AnnotationController* orthoOwn = ortho->annotationController();
    AnnotationController* indexOwn = index->annotationController();
    // A shared set left from before goes unless this edition shares one.
    if (!c.shared) AbstractLayerItem::createSharedAnnotationController(orthoOwn);
    model.updateAnnotationController();
    EXPECT_EQ(AbstractLayerItem::hasSharedAnnotationController(), c.shared);
    EXPECT_EQ(index->annotationController(), c.shared ? orthoOwn : indexOwn);
    AbstractLayerItem::removeSharedAnnotationController();
  }
}

// A model of `count` annotations for the layer's own controller.
void giveAnnotations(ImageLayerItem* layer, int count) {
  auto* model = new AnnotationModel(nullptr);
  for (int i = 0; i < count; ++i)
    model->addAnnotation(new AnnotationItem(layer, layer->capabilities(), nullptr));
  layer->annotationController()->setAnnotationModel(model);
}

TEST_F(LayersListModelTest, countsAndListsTheLayersAnnotations) {
  ImageLayerItem* ortho = image("ortho", ImageLayerType::ORTHOMOSAIC);
  ImageLayerItem* index = image("index", ImageLayerType::INDEX);
  ImageLayerItem* missing = image("missing", ImageLayerType::DSM, false);
  TestLayer zonation("zones", day(0), true, LayerType::ZONATION);
  for (AbstractLayerItem* layer :
       std::vector<AbstractLayerItem*>{ortho, index, missing, &zonation}) {
    add(layer);
  }
  QSignalSpy changed(&m_model, &QAbstractItemModel::dataChanged);
  giveAnnotations(ortho, 2);
  giveAnnotations(index, 3);
  giveAnnotations(missing, 5);
  EXPECT_EQ(changed.count(), 3);  // each new model refreshes its layer's row
  EXPECT_EQ(role(0, LayersListModel::AnnotationModel).value<AnnotationModel*>(),
            ortho->annotationController()->annotationModel());
  EXPECT_EQ(role(3, LayersListModel::AnnotationModel).value<AnnotationModel*>(), nullptr);
  EXPECT_EQ(m_model.annotationModel(index->id()), index->annotationController()->annotationModel());
  EXPECT_EQ(m_model.annotationModel(zonation.id()), nullptr);
  EXPECT_EQ(m_model.annotationModel(QUuid::createUuid()), nullptr);

  struct Case {
    application::ProductId edition;
    bool shared;
    int total;
  };
  // The layers hold 2, 3 and 5 annotations, and the 5 never count because that layer has no data.
  // Unshared, the first edition adds 2 + 3 = 5; with the orthomosaic's controller shared the total
  // is its 2, and the other edition gives 2 even without sharing.
  const Case cases[] = {{application::ProductId::VELMORAOSTREL, false, 5},
                        {application::ProductId::VELMORAOSTREL, true, 2},
                        {application::ProductId::VELMORAQUILLON, false, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.edition) << " shared " << c.shared);
    // The model was built before this loop, so the differing totals also show that it follows
    // later changes to capabilities().
    capabilities() = application::testing::capabilitiesOf(c.edition);
    if (c.shared)
      AbstractLayerItem::createSharedAnnotationController(ortho->annotationController());
    EXPECT_EQ(m_model.totalNumberOfAnnotations(), c.total);
    AbstractLayerItem::removeSharedAnnotationController();
  }
  EXPECT_EQ(LayersListModel(capabilities(), nullptr).totalNumberOfAnnotations(), 0);

  // A layer whose annotation file is missing shows no annotations.
  EXPECT_EQ(ortho->annotationController()->loadAnnotations(
                folders().dataFolder() + "absent.geojson", ortho),
            application::Result::SUCCESS);
  ASSERT_TRUE(ortho->annotationController()->annotationFileMissing());
  EXPECT_EQ(role(0, LayersListModel::AnnotationModel).value<AnnotationModel*>(), nullptr);
}

TEST_F(LayersListModelTest, filterModelsKeepOneKindOfLayerWithData) {
  // This layer needs a real raster, since its three bands are what the multi-band filter goes by.
  ImageLayerItem* ortho = attachedOrthomosaic("ortho", 3);
  ImageLayerItem* index = image("index", ImageLayerType::INDEX);
  // An orthomosaic by image type but a targeted operation by layer type: the image filters leave
  // it out, so they go by the layer type.
  ImageLayerItem* targeted =
      image("targeted", ImageLayerType::ORTHOMOSAIC, true, LayerType::TARGETED_OPERATION);
  ImageLayerItem* missing = image("missing", ImageLayerType::ORTHOMOSAIC, false);
  TestLayer zonation("zones", day(0), true, LayerType::ZONATION);
  for (AbstractLayerItem* layer :
       std::vector<AbstractLayerItem*>{ortho, index, targeted, missing, &zonation}) {
    add(layer);
  }
  ASSERT_EQ(ortho->numberOfBands(), 3);
  using Filter = LayersListFilterModel;
  struct Case {
    Filter::LayersListFilterType type;
    QStringList shown;
  };
  // The layer without a file appears in none of the lists, and a filter value outside the
  // enumerators shows nothing.
  const Case cases[] = {
      {Filter::ALL_LAYERS, {"ortho", "index", "targeted", "zones"}},
      {Filter::IMAGE_LAYERS, {"ortho", "index"}},
      {Filter::MULTI_BAND_IMAGE_LAYERS, {"ortho"}},
      {Filter::TARGETED_OPERATION_LAYERS, {"targeted"}},
      {static_cast<Filter::LayersListFilterType>(9), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.type));
    // The index layer is offered as the first selection. Where it is shown it gets row 1; in the
    // multi-band and targeted lists it is absent, so row 0 is taken, and an empty list gives -1.
    Filter filter(&m_model, index, c.type, nullptr);
    EXPECT_EQ(modelstest::namesOf(filter, AbstractLayerItemModel::DisplayName), c.shown);
    const int preselected = c.shown.indexOf("index");
    EXPECT_EQ(filter.selectedIndex(),
              preselected >= 0 ? preselected : (c.shown.isEmpty() ? -1 : 0));
    EXPECT_EQ(filter.selectedImageLayer() != nullptr, !c.shown.isEmpty() && c.shown[0] != "zones");
  }
  Filter filter(&m_model, nullptr, Filter::ALL_LAYERS, nullptr);
  EXPECT_EQ(filter.getImageLayer(0), ortho);
  EXPECT_EQ(filter.getImageLayer(3), nullptr);  // the zonation layer
  EXPECT_EQ(filter.getImageLayer(4), nullptr);
  // Row 1 is the index layer, which the multi-band filter drops. Unlike at construction, the
  // selection does not fall back to the first row but is cleared.
  filter.setSelectedIndex(1);
  filter.setFilterType(Filter::MULTI_BAND_IMAGE_LAYERS);
  EXPECT_EQ(filter.rowCount(), 1);
  EXPECT_EQ(filter.selectedIndex(), -1);  // the index layer left the view
}

}  // namespace
