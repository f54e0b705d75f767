/*
 * Runs the annotation copy controller on a real project with layers on disk and checks what ends
 * up in the target layers, the Data folder and the boundary model. A test opens a project, builds
 * and selects an annotated source layer, adds possible targets, and only then hands project and
 * notices to the controller. The checklist fills on its first read, so a layer has to be in the
 * project before that. Questions to the user arrive as notices in m_notices, and a test answers
 * one by calling its callback.
 */
#include "domain/core/services/annotationcopy/AnnotationCopyController.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <memory>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "Velmora/ioimage/gdal/Gdal.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/ProjectData.h"
#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/AttachmentModel.h"
#include "domain/core/models/BoundaryItem.h"
#include "domain/core/models/BoundaryModel.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/models/tests/GeometryFixtures.h"
#include "domain/core/models/tests/LayerModelFixtures.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/notificationservice/NotificationService.h"

namespace {

using application::AnnotationDisplayState;
using application::LayerType;
using modelstest::TestLayer;
using quarn::log::LogLevel;
using quarn::testing::LogCapture;
using LatLngGeometry = quarn::geometry::Geometry<quarn::coordinates::LatLng>;

// `offsetDeg` shifts the square in longitude, so two areas can share a name and still differ in
// geometry. The name is stored as the "name" attribute, which the tests read back as the
// annotation's displayName().
LatLngGeometry squareArea(const std::string& name, double offsetDeg) {
  LatLngGeometry area = geometrytest::quarnGeometry(
      quarn::geometry::GeometryType::Polygon,
      {geometrytest::squarePolygon(geometrytest::kLat, geometrytest::kLng + offsetDeg, 0.001)});
  area.setAttribute("name", name);
  return area;
}

// A geometry that is no area: it is copied to layers like the others but must not turn into a
// boundary.
LatLngGeometry point(const std::string& name) {
  LatLngGeometry well;
  well.type = quarn::geometry::GeometryType::Point;
  well.point = {geometrytest::kLat, geometrytest::kLng};
  well.setAttribute("name", name);
  return well;
}

// Opens projects through ProjectFixture and adds helpers for layers with annotations. Tests read
// notices from m_notices after the controller has raised them.
class AnnotationCopyControllerTest : public core::testing::ProjectFixture {
 protected:
  // GDAL is set up once before the first test of the suite and shut down after the last, not
  // around each test.
  static void SetUpTestSuite() { velmora::gdal::init(); }
  static void TearDownTestSuite() { velmora::gdal::finalize(); }
  void SetUp() override {
    ProjectFixture::SetUp();
    // m_receiver is the connection's context object, so the connection ends with it.
    QObject::connect(&m_noticeService, &NotificationService::notificationChanged, &m_receiver,
                     [this](const NotificationDataPtr& notice) {
                       // The notice is stored by value with its callbacks, so a test can answer it
                       // long after the signal. A null pointer carries no notice and is skipped.
                       if (notice) m_notices.push_back(*notice);
                     });
  }

  // A project of the agriculture edition, with its Data folder.
  void openProject() {
    open(application::ProductId::VELMORAOSTREL);
    // The Data folder must exist before a test writes a photo into it or the controller saves
    // annotations there.
    ASSERT_TRUE(QDir().mkpath(folders().dataFolder()));
  }

  // A layer of the open project with an annotation controller of its own
  // (without annotations).
  TestLayer* addLayer(const QString& name, LayerType type = LayerType::IMAGE,
                      bool available = true,
                      AnnotationDisplayState shown = AnnotationDisplayState::VISIBLE) {
    auto* layer = new TestLayer(name, modelstest::day(0), available, type);
    // The empty file name leaves the controller without an annotation file. annotate() makes the
    // model when a test needs one.
    layer->createAnnotationController(QString(), shown, edition::noEdition());
    m_project->insertLayerIntoModel(layer);
    return layer;
  }
  static AnnotationModel* annotate(AbstractLayerItem* layer,
                                   const std::vector<LatLngGeometry>& geometries) {
    AnnotationController* controller = layer->annotationController();
    // An existing model is kept, so a second call would add to the annotations already there.
    if (!controller->annotationModel()) controller->createAnnotationModel();
    std::vector<std::unique_ptr<AnnotationItem>> items;
    for (const LatLngGeometry& geometry : geometries) {
      items.emplace_back(AnnotationItem::create(geometry, nullptr, edition::noEdition(), nullptr));
    }
    // The items are moved into the model, so from here on they are reached only through it.
    controller->annotationModel()->addAnnotations(std::move(items));
    return controller->annotationModel();
  }
  // The source: the selected layer, its annotations made by `geometries`.
  TestLayer* selectSource(const std::vector<LatLngGeometry>& geometries) {
    // The layer gets its annotations before it is selected, so a controller that is given the
    // project later finds them already in place.
    TestLayer* source = addLayer("Source");
    annotate(source, geometries);
    m_project->setSelectedLayer(source->id());
    return source;
  }
  static QStringList names(const CheckableItemModel& list) {
    QStringList shown;
    for (int row = 0; row < list.rowCount(); ++row) {
      shown << list.data(list.index(row), CheckableItemModel::Name).toString();
    }
    return shown;
  }

  // Declared before m_receiver and so destroyed after it: the connection that writes into this
  // vector is gone before the vector is.
  std::vector<NotificationData> m_notices;
  QObject m_receiver;
};

// Four candidates stand beside the source: "Missing" drops out for having no data and "Operation"
// for its type, which leaves two. The source itself must not be offered either.
TEST_F(AnnotationCopyControllerTest, offersOnlyOtherImageAndZonationLayersWithData) {
  openProject();
  selectSource({squareArea("a", 0)});
  addLayer("Ortho");
  addLayer("Zones", LayerType::ZONATION);
  addLayer("Missing", LayerType::IMAGE, false);
  addLayer("Operation", LayerType::TARGETED_OPERATION);

  AnnotationCopyController controller;
  // Nothing has been filled yet, so this is the starting value and says nothing about targets.
  EXPECT_EQ(controller.initialSelectedLayerIndex(), 0);
  controller.setProject(m_project.get());
  controller.setNotificationService(&m_noticeService);
  const QStringList offered = names(*controller.copyToLayersModel());
  // Compared as sets, because the order of the entries is not part of what is tested.
  EXPECT_EQ(QSet<QString>(offered.begin(), offered.end()), QSet<QString>({"Ortho", "Zones"}));
  EXPECT_EQ(controller.initialSelectedLayerIndex(), 0);

  // The same controller moves to a project that holds only the source. Its checklist already
  // exists, so it must be refilled for the new project: no rows, and the index goes from 0 to -1.
  openProject();
  selectSource({squareArea("a", 0)});
  controller.setProject(m_project.get());
  controller.setNotificationService(&m_noticeService);
  EXPECT_EQ(controller.copyToLayersModel()->rowCount(), 0);
  EXPECT_EQ(controller.initialSelectedLayerIndex(), -1);
}

// Three layers are ticked: one with an annotation, one whose annotation file is gone and one
// without annotations. The first and last receive both source annotations, the middle one stays
// untouched.
TEST_F(AnnotationCopyControllerTest, copiesGetNewIdsAndAttachmentFilesOfTheirOwn) {
  openProject();
  TestLayer* source = selectSource({squareArea("Field", 0), point("Well")});
  AnnotationItem* original = source->annotationController()->annotationModel()->annotations()[0];
  const QString photo = "ann_att_" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".jpg";
  {
    // The inner block closes the file, so its content is on disk before the copy. Four bytes are
    // enough, as the test checks that the copies exist and not that they are pictures.
    QFile file(folders().dataFolder() + photo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("jpeg");
  }
  original->attachmentModel()->appendExistingAttachment(photo, "Photo");

  TestLayer* annotated = addLayer("Annotated");
  annotate(annotated, {point("Old")});
  TestLayer* missing = addLayer("Missing file");
  // No such file was written, so the load leaves a layer that counts as having lost its annotation
  // file, which the assertion below confirms.
  missing->annotationController()->loadAnnotations(folders().dataFolder() + "ann_gone.geojson",
                                                   nullptr);
  ASSERT_TRUE(annotations::annotationFileMissing(missing->annotationController()));
  TestLayer* empty = addLayer("Empty");

  AnnotationCopyController controller;
  controller.setProject(m_project.get());
  controller.setNotificationService(&m_noticeService);
  controller.copyToLayersModel()->checkAll();
  // Capturing starts only now, so messages from the failed load above are not counted.
  const LogCapture log(LogLevel::ERROR);
  controller.doCopyToCheckedLayers();
  EXPECT_EQ(log.count(LogLevel::ERROR, "Copy annotations: Layer has no annotationFile"), 1u);
  // The skipped layer must not even get an empty model.
  EXPECT_EQ(missing->annotationController()->annotationModel(), nullptr);

  QSet<QString> photos;
  for (TestLayer* target : {annotated, empty}) {
    SCOPED_TRACE(target->displayName().toStdString());
    AnnotationController* controller = target->annotationController();
    const QVector<AnnotationItem*>& copies = controller->annotationModel()->annotations();
    // "Annotated" had one annotation and gets two, which makes 3; "Empty" goes from 0 to 2.
    ASSERT_EQ(copies.size(), target == annotated ? 3 : 2);
    // Copies are appended in source order, so "Field" is second to last and "Well" last: indexes 1
    // and 2 on "Annotated", 0 and 1 on "Empty".
    const AnnotationItem* copy = copies[copies.size() - 2];
    EXPECT_EQ(copy->displayName(), "Field");
    EXPECT_NE(copy->id(), original->id());
    EXPECT_EQ(copies.back()->displayName(), "Well");
    ASSERT_EQ(copy->attachmentModel()->attachments().size(), 1);
    const QString copied = copy->attachmentModel()->attachments().front().fileName();
    EXPECT_NE(copied, photo);
    photos.insert(copied);
    // Saved under a file name of its own.
    EXPECT_FALSE(controller->annotationFileName().isEmpty());
    EXPECT_TRUE(QFile::exists(folders().dataFolder() + controller->annotationFileName()));
  }
  // One name from each target; a file shared by the two targets would leave only one entry in the
  // set.
  EXPECT_EQ(photos.size(), 2);
  // With the source's photo deleted, the copies must still have their files.
  ASSERT_TRUE(QFile::remove(folders().dataFolder() + photo));
  for (const QString& copied : photos) {
    EXPECT_TRUE(QFile::exists(folders().dataFolder() + copied)) << copied.toStdString();
  }
  EXPECT_EQ(source->annotationController()->annotationModel()->rowCount(), 2);
}

// Copies show on the layer they were copied to, also where that layer's
// annotations were hidden: the user sees what was added.
TEST_F(AnnotationCopyControllerTest, copiesShowOnALayerThatHidItsAnnotations) {
  openProject();
  selectSource({squareArea("Field", 0)});
  TestLayer* hidden = addLayer("Elevation", LayerType::IMAGE, true, AnnotationDisplayState::INVISIBLE);
  // Checks the starting state, so that VISIBLE at the end proves a change made by the copy.
  ASSERT_EQ(hidden->annotationController()->annotationDisplayState(),
            AnnotationDisplayState::INVISIBLE);
  AnnotationCopyController controller;
  controller.setProject(m_project.get());
  controller.setNotificationService(&m_noticeService);
  controller.copyToLayersModel()->checkAll();
  controller.doCopyToCheckedLayers();
  ASSERT_EQ(hidden->annotationController()->annotationModel()->rowCount(), 1);
  EXPECT_EQ(hidden->annotationController()->annotationDisplayState(),
            AnnotationDisplayState::VISIBLE);
}

// Two areas of the same name and a point: both areas must become boundaries, neither replacing the
// other, and the point must be left out.
TEST_F(AnnotationCopyControllerTest, areasBecomeBoundariesAfterYesOnly) {
  openProject();
  selectSource({squareArea("Twin", 0), point("Well"), squareArea("Twin", 0.002)});
  AnnotationCopyController controller;
  // The spy is in place before the project is set, so it sees the option go from false to true.
  // Setting the notices afterwards must not signal again.
  QSignalSpy option(&controller, &AnnotationCopyController::copyToBoundariesLayerEnabledChanged);
  controller.setProject(m_project.get());
  controller.setNotificationService(&m_noticeService);
  EXPECT_TRUE(controller.copyToBoundariesLayerEnabled());
  EXPECT_EQ(option.count(), 1);

  controller.doCopyToBoundaries();
  ASSERT_EQ(m_notices.size(), 1u);
  EXPECT_EQ(m_notices.front().code, notification::Code::CONFIRM_DUPLICATE_AREA_ON_BOUNDARIES);
  // Only YES does something.
  EXPECT_EQ(m_notices.front().callbacks.size(), 1u);
  // The call returned with only the question raised; no boundary exists before the answer.
  EXPECT_EQ(m_project->boundaryModel()->rowCount(), 0);

  // Stands for the user pressing Yes.
  m_notices.front().callbacks.at(notification::YES)();
  BoundaryModel* boundaries = m_project->boundaryModel();
  ASSERT_EQ(boundaries->rowCount(), 2);
  for (int row = 0; row < 2; ++row) {
    const auto* boundary = qobject_cast<BoundaryItem*>(boundaries->getLayer(row));
    EXPECT_EQ(boundary->displayName(), "Twin");
    EXPECT_EQ(boundary->geometry()->visualType(), geometry::VisualGeometryType::BOUNDARY);
    EXPECT_TRUE(boundary->dataItemAvailable());
  }
  // Of the two new boundaries, the one made last, in row 1, ends up selected.
  EXPECT_EQ(boundaries->selectedBoundary(), boundaries->getLayer(1));
}

// The disabled option does not stop a direct call from asking. Even after YES, a source without
// areas yields no boundary.
TEST_F(AnnotationCopyControllerTest, pointsAndLinesOfferNoBoundaries) {
  openProject();
  selectSource({point("Well")});
  AnnotationCopyController controller;
  controller.setProject(m_project.get());
  controller.setNotificationService(&m_noticeService);
  EXPECT_FALSE(controller.copyToBoundariesLayerEnabled());
  controller.doCopyToBoundaries();
  ASSERT_EQ(m_notices.size(), 1u);
  m_notices.front().callbacks.at(notification::YES)();
  EXPECT_EQ(m_project->boundaryModel()->rowCount(), 0);
}

}  // namespace
