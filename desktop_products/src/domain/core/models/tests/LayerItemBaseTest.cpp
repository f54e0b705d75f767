#include "domain/core/models/AbstractLayerItemWithImage.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <memory>

#include "Common/utils/testing/LogCapture.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/image/MapImageData.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "testing/QtPrinters.h"

namespace {

using application::AnnotationDisplayState;
using application::LayerCreationType;
using application::LayerType;
using quarn::log::LogLevel;

class TestLayer : public AbstractLayerItemWithImage {
 public:
  TestLayer(const QString& name, const QUuid& id, const QString& fileName,
            const std::shared_ptr<ImageManager>& manager = nullptr,
            const QString& annotationFile = QString())
      : AbstractLayerItemWithImage(
            manager, name, id, LayerType::IMAGE, LayerCreationType::IMPORT, fileName,
            annotationFile, AnnotationDisplayState::VISIBLE, data::storage::MetaData(), QUuid(),
            application::testing::capabilitiesOf(application::ProductId::VELMORAQUILLON), nullptr) {
  }
  QString imageFileName() const override { return fileName(); }
};

// A plain layer without the image part: no annotation controller.
class PlainLayer : public AbstractLayerItem {
 public:
  PlainLayer(const QString& name, const QUuid& id, LayerType type = LayerType::BORDER)
      : AbstractLayerItem(name, id, type, LayerCreationType::UNKNOWN, "f.zip",
                          data::storage::MetaData(), nullptr) {}
};

class LayerItemBaseTest : public application::testing::CoreFoldersTest {};

const QUuid kId = QUuid::createUuid();

TEST_F(LayerItemBaseTest, renamingOnlyANamedLayerIsAModification) {
  struct Case {
    const char* before;
    const char* after;
    int metaDataSignals;
    int nameSignals;
  };
  const Case cases[] = {{"", "A", 0, 1}, {"A", "B", 1, 1}, {"A", "A", 0, 0}, {"A", "", 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "'" << c.before << "' to '" << c.after << "'");
    PlainLayer layer(c.before, kId);
    layer.setCreationDate(QDateTime::fromString("2020-01-01T00:00:00Z", Qt::ISODate));
    const QDateTime modifiedBefore = layer.metaData().modificationDate();
    QVector<QString> order;
    QObject::connect(&layer, &AbstractLayerItem::metaDataChanged, [&](QUuid id) {
      EXPECT_EQ(id, kId);
      order.append("meta");
    });
    QObject::connect(&layer, &NamedItemBase::displayNameChanged, [&] { order.append("name"); });
    layer.setDisplayName(c.after);
    EXPECT_EQ(order.count("meta"), c.metaDataSignals);
    EXPECT_EQ(order.count("name"), c.nameSignals);
    if (c.metaDataSignals) {
      EXPECT_EQ(order, (QVector<QString>{"meta", "name"}));
      EXPECT_GE(layer.metaData().modificationDate().toUTC(),
                QDateTime::currentDateTimeUtc().addSecs(-5));
    } else {
      EXPECT_EQ(layer.metaData().modificationDate(), modifiedBefore);
    }
    EXPECT_EQ(layer.displayName(), QString(c.after));
  }
}

TEST_F(LayerItemBaseTest, invalidCreationDateStoresNow) {
  PlainLayer layer("A", kId);
  QSignalSpy spy(&layer, &AbstractLayerItem::metaDataChanged);
  const QDateTime before = QDateTime::currentDateTimeUtc();
  layer.setCreationDate(QDateTime());
  EXPECT_EQ(spy.count(), 1);
  EXPECT_GE(layer.metaData().creationDate().toUTC().toSecsSinceEpoch(), before.toSecsSinceEpoch());
  EXPECT_EQ(layer.metaData().creationDate().timeSpec(), Qt::UTC);
}

TEST_F(LayerItemBaseTest, processingAnnouncesAvailabilityAndCoversAMissingFile) {
  PlainLayer layer("A", kId);
  QVector<QString> order;
  QObject::connect(&layer, &AbstractLayerItem::processingChanged, [&] { order.append("proc"); });
  QObject::connect(&layer, &AbstractLayerItem::dataItemAvailableChanged,
                   [&] { order.append("avail"); });
  EXPECT_FALSE(layer.dataItemAvailable());
  layer.setProcessing(true);
  layer.setProcessing(true);
  // The forwarding connection is the layer's own, made first.
  EXPECT_EQ(order, (QVector<QString>{"avail", "proc"}));
  EXPECT_TRUE(layer.dataItemAvailable());
  layer.setProcessing(false);
  EXPECT_FALSE(layer.dataItemAvailable());

  const QString data = folders().dataFolder();
  QDir().mkpath(data);
  QFile file(data + "f.zip");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // Only the item's own folder counts, whatever folder the settings name.
  EXPECT_FALSE(layer.dataItemAvailable());
  layer.setDataFolder(data);
  EXPECT_TRUE(layer.dataItemAvailable());
  layer.setDataFolder(root() + "/elsewhere/");
  EXPECT_FALSE(layer.dataItemAvailable());
}

TEST_F(LayerItemBaseTest, fileNameAndKindAccessors) {
  struct Case {
    LayerType type;
    bool isImage;
  };
  const Case cases[] = {{LayerType::IMAGE, true},
                        {LayerType::TARGETED_OPERATION, true},
                        {LayerType::BORDER, false},
                        {LayerType::ZONATION, false},
                        {LayerType::INVALID, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(PlainLayer("A", kId, c.type).isImage(), c.isImage);
  }
  PlainLayer layer("A", QUuid());
  EXPECT_EQ(layer.idAsString(), QString());
  QSignalSpy spy(&layer, &AbstractLayerItem::fileNameChanged);
  layer.setFileName("f.zip");
  layer.setFileName("g.zip");
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(PlainLayer("A", kId).idAsString(), kId.toString().mid(1, 36));
}

TEST_F(LayerItemBaseTest, commonDataIgnoresBoxDatesAndProcessing) {
  TestLayer a("A", kId, "img.tif");
  TestLayer b("A", kId, "img.tif");
  b.setBoundingBox(QGeoRectangle(QGeoCoordinate(1, 1), QGeoCoordinate(0, 2)));
  b.setProcessing(true);
  b.setCreationDate(QDateTime::fromString("2001-01-01T00:00:00Z", Qt::ISODate));
  b.setLayerCreationType(LayerCreationType::PROCESSED);
  EXPECT_TRUE(a.compareCommonData(b));

  struct Case {
    const char* what;
    std::function<void(TestLayer&)> change;
  };
  const Case cases[] = {
      {"name", [](TestLayer& l) { l.setDisplayName("B"); }},
      {"file", [](TestLayer& l) { l.setFileName("other.tif"); }},
      {"annotation display state",
       [](TestLayer& l) {
         l.annotationController()->setAnnotationDisplayState(AnnotationDisplayState::INVISIBLE);
       }},
      {"annotation file",
       [](TestLayer& l) { l.annotationController()->setAnnotationFileName("ann_x.geojson"); }},
      {"no controller", [](TestLayer& l) { l.deleteAnnotationController(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestLayer changed("A", kId, "img.tif");
    c.change(changed);
    EXPECT_FALSE(a.compareCommonData(changed));
    EXPECT_FALSE(changed.compareCommonData(a));
  }
  TestLayer other("A", QUuid::createUuid(), "img.tif");
  EXPECT_FALSE(a.compareCommonData(other));
  PlainLayer plainA("A", kId, LayerType::IMAGE);
  PlainLayer plainB("A", kId, LayerType::IMAGE);
  plainA.setFileName("img.tif");
  plainB.setFileName("img.tif");
  EXPECT_TRUE(plainA.compareCommonData(plainB));
  EXPECT_FALSE(plainA.compareCommonData(a));
}

TEST_F(LayerItemBaseTest, sharedControllerFallsBackWhenDestroyed) {
  TestLayer layer("A", kId, "img.tif");
  AnnotationController* own = layer.annotationController();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->parent(), &layer);
  {
    AnnotationController shared("ann_s.geojson", AnnotationDisplayState::VISIBLE, capabilities(),
                                nullptr);
    AbstractLayerItem::createSharedAnnotationController(&shared);
    EXPECT_TRUE(AbstractLayerItem::hasSharedAnnotationController());
    EXPECT_EQ(layer.annotationController(), &shared);
  }
  EXPECT_FALSE(AbstractLayerItem::hasSharedAnnotationController());
  EXPECT_EQ(layer.annotationController(), own);

  AnnotationController shared("ann_s.geojson", AnnotationDisplayState::VISIBLE, capabilities(),
                              nullptr);
  AbstractLayerItem::createSharedAnnotationController(&shared);
  AbstractLayerItem::removeSharedAnnotationController();
  EXPECT_EQ(layer.annotationController(), own);
  AbstractLayerItem::createSharedAnnotationController(&shared);
  AbstractLayerItem::createSharedAnnotationController(nullptr);
  EXPECT_FALSE(AbstractLayerItem::hasSharedAnnotationController());

  layer.deleteAnnotationController();
  EXPECT_EQ(layer.annotationController(), nullptr);
  EXPECT_FALSE(layer.hasAnnotations());
}

TEST_F(LayerItemBaseTest, controllerSignalsReachTheLayer) {
  TestLayer layer("A", kId, "img.tif", nullptr, "ann_a.geojson");
  AnnotationController* controller = layer.annotationController();
  EXPECT_EQ(controller->annotationFileName(), QString("ann_a.geojson"));
  QSignalSpy meta(&layer, &AbstractLayerItem::metaDataChanged);
  QSignalSpy model(&layer, &AbstractLayerItem::annotationModelChanged);
  controller->setAnnotationDisplayState(AnnotationDisplayState::INVISIBLE);
  emit controller->annotationSaved();
  emit controller->annotationModelChanged();
  EXPECT_EQ(meta.count(), 2);
  EXPECT_EQ(model.count(), 1);

  quarn::testing::LogCapture log;
  emit controller->loadingAnnotationFailed("/d/ann_a.geojson");
  EXPECT_EQ(log.count(LogLevel::NOTICE, "Annotation file /d/ann_a.geojson for layer A/" +
                                            layer.idAsString().toStdString() + " is missing."),
            1u);
}

TEST_F(LayerItemBaseTest, removedDisplayImageClearsOnlyItsOwnLayer) {
  auto manager = std::make_shared<ImageManager>();
  TestLayer mine("A", kId, "img.tif", manager);
  TestLayer other("B", QUuid::createUuid(), "img2.tif", manager);
  EXPECT_TRUE(mine.mapImageData()->visible());
  mine.mapImageData()->setImageSource("image://imageProvider/a");
  other.mapImageData()->setImageSource("image://imageProvider/b");
  manager->addQImage(kId, QImage(1, 1, QImage::Format_ARGB32));
  manager->removeQImage(kId, ImageManager::QImageRemovalMode::IMAGE_ONLY);
  EXPECT_EQ(mine.mapImageData()->imageSource(), QString());
  EXPECT_EQ(other.mapImageData()->imageSource(), QString("image://imageProvider/b"));
}

}  // namespace
