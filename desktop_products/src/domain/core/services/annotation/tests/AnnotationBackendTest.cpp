/*
 * Drives the annotation backend through its calls and signals, and checks its states, the notices
 * it raises, the map cursor and what reaches the controller's model and file name. One fixture has
 * no controller to begin with; the other has a storage folder and a controller whose model holds
 * one point, "well". Raised notices are copied into a vector, and a test answers a question by
 * calling the callback stored under YES or NO. Since a successful save changes the file name,
 * comparing names tells whether a step has saved.
 */
#include "domain/core/services/annotation/AnnotationBackend.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGeoPolygon>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>

#include <vector>

#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/EditableAnnotationItem.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/models/MeasurementItem.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/annotation/tests/OwnerLayer.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/overlay/OverlayController.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"

namespace {

using application::AnnotationDisplayState;
using application::AnnotationState;
using application::GeometryType;
using application::ProjectState;
using geometry::VisualGeometryType;

// Fixture for tests that need no storage folder. The backend starts without a controller; a test
// that needs one makes its own and sets it.
class AnnotationBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    application::testing::installTestEdition();
    // A signal spy can record only argument types known to Qt's meta-type system, so the enum is
    // registered before a test makes a spy.
    qRegisterMetaType<AnnotationState>();
    QObject::connect(&m_notices, &NotificationService::notificationChanged, &m_receiver,
                     [this](const NotificationDataPtr& notice) {
                       // The signal may carry an empty pointer, which is passed over. The notice
                       // is copied, so its callbacks can still be called later in the test, more
                       // than once if need be.
                       if (notice) notices.push_back(*notice);
                     });
  }
  // The product instance is static and would outlive the test, so it is set back to null for the
  // next one.
  void TearDown() override { Product::setInstance(nullptr); }

  // A finished line measurement being turned into an annotation: an edit.
  void startEditing() {
    // No pointer to the measurement is kept here; tests reach the resulting annotation through
    // editableAnnotation().
    backend.asAnnotation(
        new MeasurementItem(GeometryType::LINE, QGeoCoordinate(40.6, -93.0), nullptr), nullptr);
  }

  application::testing::MemorySettings m_settings;
  MapService mapService{m_settings};
  OverlayController overlayController;
  NotificationService m_notices;  // where the backend raises its notices
  application::mixpanel::testing::MixpanelEventRecorder
      m_usageEvents;  // where it records its usage
  // Declared before the backend, whose initializer reads it. Members are constructed in the order
  // of declaration, so moving it below would pass on an object not yet constructed.
  const edition::Capabilities m_capabilities =
      application::testing::capabilitiesOf(application::ProductId::VELMORAQUILLON);
  AnnotationBackend backend{m_capabilities, overlayController, mapService, m_settings,
                            m_notices,      m_usageEvents,     nullptr,    nullptr};
  std::vector<NotificationData> notices;
  // Context object of the notice connection. As the last member it is destroyed first, which cuts
  // the connection before the vector that the lambda writes to is gone.
  QObject m_receiver;
};

// No controller is set, so the edit is started, kept and dropped with no annotation model behind
// it.
TEST_F(AnnotationBackendTest, droppingAnEditAsksFirstAndOnlyYesDropsIt) {
  backend.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::ANNOTATE);
  startEditing();
  ASSERT_TRUE(backend.editingAnnotation());
  EXPECT_EQ(backend.annotationState(), AnnotationState::EDIT_ADD);
  EXPECT_EQ(backend.addedGeometryType(), GeometryType::LINE);
  ASSERT_TRUE(backend.editableAnnotation());
  EXPECT_EQ(backend.editableAnnotation()->geometry()->visualType(), VisualGeometryType::ANNOTATION);

  std::vector<notification::Option> answers;
  // The callback gets the answer whichever it is, so the caller can tell a refusal from a consent.
  // Both answers are collected to check this at the end.
  backend.askForCancel([&](notification::Option answer) { answers.push_back(answer); });
  ASSERT_EQ(notices.size(), 1U);
  // A new annotation is unsaved content.
  EXPECT_EQ(notices.front().code, notification::Code::CONFIRM_DISCARD_UNSAVED_ANNOTATION);
  EXPECT_EQ(notices.front().type, notification::Type::QUESTION);
  // NO comes first because it must leave the edit as it was; otherwise the YES below would have
  // nothing to drop.
  notices.front().callbacks.at(notification::NO)();
  EXPECT_TRUE(backend.editingAnnotation());
  // YES drops the edit; in annotation mode drawing goes on with the type.
  notices.front().callbacks.at(notification::YES)();
  EXPECT_FALSE(backend.editingAnnotation());
  EXPECT_EQ(backend.editableAnnotation(), nullptr);
  EXPECT_EQ(backend.annotationState(), AnnotationState::ADD);
  EXPECT_EQ(answers, (std::vector<notification::Option>{notification::NO, notification::YES}));
}

TEST_F(AnnotationBackendTest, annotationModeStartsAndEndsTheEditingStates) {
  AnnotationController controller("", AnnotationDisplayState::VISIBLE, m_capabilities, nullptr);
  // Set after construction, since the constructor may start VISIBLE whatever it is passed,
  // depending on the capabilities.
  controller.setAnnotationDisplayState(AnnotationDisplayState::INVISIBLE);
  backend.setAnnotationController(&controller);
  EXPECT_EQ(backend.annotationDisplayState(), AnnotationDisplayState::INVISIBLE);

  // Made once the controller is set, so that the count at the end covers just the calls from
  // entering the mode to leaving it.
  QSignalSpy states(&backend, &AnnotationBackend::annotationStateChanged);
  backend.enterAnnotationMode();
  EXPECT_EQ(backend.annotationState(), AnnotationState::DEFAULT);
  // Annotations show while annotating; the controller keeps the choice.
  EXPECT_EQ(backend.annotationDisplayState(), AnnotationDisplayState::VISIBLE);
  EXPECT_EQ(controller.annotationDisplayState(), AnnotationDisplayState::INVISIBLE);

  // A visual type brings its geometry type along: an obstacle is a polygon. The overload taking a
  // geometry type works the other way and puts the visual type back to ANNOTATION.
  backend.addAnnotationStart(VisualGeometryType::OBSTACLE);
  EXPECT_EQ(backend.currentVisualMode(), VisualGeometryType::OBSTACLE);
  EXPECT_EQ(backend.addedGeometryType(), GeometryType::POLYGON);
  EXPECT_EQ(backend.annotationState(), AnnotationState::ADD);
  backend.addAnnotationStart(GeometryType::POINT);
  EXPECT_EQ(backend.currentVisualMode(), VisualGeometryType::ANNOTATION);
  EXPECT_EQ(backend.addedGeometryType(), GeometryType::POINT);

  backend.exitAnnotationMode();
  EXPECT_EQ(backend.annotationState(), AnnotationState::INVALID);
  EXPECT_EQ(backend.annotationDisplayState(), AnnotationDisplayState::INVISIBLE);
  // The three changes are to DEFAULT on entering, to ADD on the first start and to INVALID on
  // leaving. The second start changes the geometry type but finds the state at ADD already, so it
  // adds no signal.
  EXPECT_EQ(states.count(), 3);

  // The backend follows its controller, and forgets one that goes.
  backend.setAnnotationController(nullptr);
  QSignalSpy clicks(&backend, &AnnotationBackend::clickEnabledChanged);
  backend.setClickEnabled(true);
  backend.setClickEnabled(true);
  // The second call passes the value already set, and a setter that changes nothing must not
  // signal.
  EXPECT_EQ(clicks.count(), 1);
}

// Saving through the backend, over a storage folder of the test.
class AnnotationBackendSaveTest : public application::testing::CoreFoldersTest {
 protected:
  // The base class sets up first, as the folders used below are its own. The model must be made
  // before it is filled, because a new controller has none.
  void SetUp() override {
    CoreFoldersTest::SetUp();
    QDir().mkpath(folders().dataFolder());
    // A controller refuses to save while its layer has no data folder, so the layer is told the
    // folder here, after it has been created on disk.
    layer.setDataFolder(folders().dataFolder());
    QObject::connect(&m_notices, &NotificationService::notificationChanged, &m_receiver,
                     [this](const NotificationDataPtr& notice) {
                       if (notice) notices.push_back(*notice);
                     });
    controller.createAnnotationModel();
    std::vector<std::unique_ptr<AnnotationItem>> items;
    quarn::geometry::Geometry<quarn::coordinates::LatLng> point;
    point.type = quarn::geometry::GeometryType::Point;
    // The same place as at(0, 0) below, which the centring test relies on.
    point.point = {47.0, 8.0};
    point.setAttribute("name", std::string("well"));
    items.emplace_back(AnnotationItem::create(point, nullptr, capabilities(), nullptr));
    controller.annotationModel()->addAnnotations(std::move(items));
    backend.setAnnotationController(&controller);
  }

  // Member initializers run before SetUp, so settings() and capabilities() of the base class have
  // to be usable as soon as the base is constructed.
  MapService mapService{settings()};
  OverlayController overlayController;
  // Must stay above the controller. The layer is the controller's QObject parent and would delete
  // it as a child if destroyed first, yet the controller is a plain member. In this order the
  // controller goes first and leaves its parent.
  annotationtest::OwnerLayer layer;
  AnnotationController controller{"", AnnotationDisplayState::VISIBLE, capabilities(), &layer};
  NotificationService m_notices;  // where the backend raises its notices
  application::mixpanel::testing::MixpanelEventRecorder
      m_usageEvents;  // where it records its usage
  AnnotationBackend backend{capabilities(), overlayController, mapService, settings(),
                            m_notices,      m_usageEvents,     nullptr,    nullptr};
  std::vector<NotificationData> notices;
  // Last for the same reason as in the fixture above: the notice connection ends before the vector
  // it fills is destroyed.
  QObject m_receiver;
};

TEST_F(AnnotationBackendSaveTest, aFailedSaveShowsTheFailedSaveNotice) {
  QSignalSpy aboutToSave(&backend, &AnnotationBackend::annotationAboutToBeSaved);
  // The first save has to succeed, so that there is a file name which the failed save could
  // wrongly change.
  ASSERT_TRUE(backend.saveAnnotations());
  EXPECT_EQ(aboutToSave.count(), 1);
  EXPECT_TRUE(notices.empty());
  const QString saved = controller.annotationFileName();
  EXPECT_TRUE(QFile::exists(folders().dataFolder() + saved));

  // The Data folder turns into a file: nothing can be written there.
  const QString folder = QDir::cleanPath(folders().dataFolder());
  // cleanPath() has removed the trailing slash, without which the same path can be opened as a
  // file below.
  ASSERT_TRUE(QDir(folder).removeRecursively());
  // The temporary QFile creates the file and closes it at the end of the statement. What stays is
  // an empty file where the folder was, so a new file below that path cannot be created.
  ASSERT_TRUE(QFile(folder).open(QIODevice::WriteOnly));
  EXPECT_FALSE(backend.saveAnnotations());
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].type, notification::Type::ERROR);
  EXPECT_EQ(notices[0].code, notification::Code::FAILED_SAVE_BOUNDARY);
  // A failed save leaves the controller as it was, so the name stays even though the test removed
  // that file with the folder. The missing flag stays false too, because it is set by a load and
  // not by a save.
  EXPECT_EQ(controller.annotationFileName(), saved);
  EXPECT_FALSE(backend.annotationFileMissing());
}

// A coordinate given as an offset in degrees from "well". An offset of 0.001 in latitude is about
// 111 metres, so the points used below are distinct but close together.
QGeoCoordinate at(double dLat, double dLng) { return QGeoCoordinate(47.0 + dLat, 8.0 + dLng); }

// Focusing asks the left map to centre on the selected annotation, and
// nothing of a map without a selection.
TEST_F(AnnotationBackendSaveTest, focusingCentresTheLeftMapOnTheSelectedAnnotation) {
  QSignalSpy centred(&mapService, &MapService::requestCenterMap);
  // The request is itself a signal of the backend, so the test emits it from outside. Nothing has
  // been selected yet, and no centring may follow.
  emit backend.invokeCenterOnSelectedAnnotation();
  EXPECT_EQ(centred.count(), 0);

  backend.selectAnnotation(controller.annotationModel()->annotations().front()->id());
  emit backend.invokeCenterOnSelectedAnnotation();
  ASSERT_EQ(centred.count(), 1);
  EXPECT_EQ(centred[0][0].value<application::MapPosition>(), application::MapPosition::LEFT);
  EXPECT_EQ(centred[0][1].value<QGeoCoordinate>(), at(0, 0));
}

TEST_F(AnnotationBackendSaveTest, addingFollowsTheStatesAndCursors) {
  backend.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::ANNOTATE);
  backend.enterAnnotationMode();
  EXPECT_EQ(backend.annotationState(), AnnotationState::DEFAULT);
  EXPECT_EQ(mapService.mapCursor(), Qt::ArrowCursor);
  // With no edit open and no drawing begun there is nothing to leave: the call returns false and
  // the state stays. At the end of this test an open edit makes it return true.
  EXPECT_FALSE(backend.exitCurrentState());
  EXPECT_EQ(backend.annotationState(), AnnotationState::DEFAULT);

  backend.addAnnotationStart(GeometryType::LINE);
  EXPECT_EQ(backend.annotationState(), AnnotationState::ADD);
  EXPECT_EQ(mapService.mapCursor(), Qt::CrossCursor);
  backend.addAnnotation(at(0, 0));
  // One click does not complete a line, so the backend goes on editing the geometry. A point is
  // complete after its click and goes straight to EDIT_ADD, as checked further down.
  EXPECT_EQ(backend.annotationState(), AnnotationState::EDIT_GEOMETRY_ADD);
  EXPECT_TRUE(backend.addingAnnotation());
  EXPECT_TRUE(backend.editingGeometry());
  EXPECT_EQ(mapService.mapCursor(), Qt::CrossCursor);
  ASSERT_NE(backend.editableAnnotation(), nullptr);
  backend.editableAnnotation()->setDisplayName("Road");
  backend.editableAnnotation()->setColor(QColor("#123456"));
  // Index 1 puts the point after the clicked one, which has index 0. The line then has two points
  // and its geometry can be finished.
  backend.editableAnnotation()->geometry()->addPoint(1, at(0.001, 0.001));
  backend.editGeometryFinish();
  EXPECT_EQ(backend.annotationState(), AnnotationState::EDIT_ADD);
  EXPECT_TRUE(backend.editingAnnotationContent());
  EXPECT_EQ(mapService.mapCursor(), Qt::ArrowCursor);

  const QString before = controller.annotationFileName();
  backend.editAnnotationFinish();
  EXPECT_EQ(controller.annotationModel()->rowCount(), 2);
  // The changed name shows that finishing the edit has also saved. The two rows are "well" and the
  // new line.
  EXPECT_NE(controller.annotationFileName(), before);
  // The colour of the finished annotation is stored in the settings as the last one used.
  EXPECT_EQ(settings().getLastAnnotationColor(), QColor("#123456"));
  EXPECT_EQ(backend.annotationState(), AnnotationState::ADD);
  EXPECT_EQ(backend.addedGeometryType(), GeometryType::LINE);
  EXPECT_EQ(backend.editableAnnotation(), nullptr);

  // The next line is named after the last one, made unique.
  backend.addAnnotation(at(0.002, 0));
  const QString next = backend.editableAnnotation()->displayName();
  // The test fixes the beginning of the name and that it differs from "Road", but not the form of
  // the suffix, so that may change freely.
  EXPECT_TRUE(next.startsWith("Road")) << next.toStdString();
  EXPECT_NE(next, QString("Road"));

  backend.addAnnotationStart(GeometryType::POINT);
  backend.addAnnotation(at(0.003, 0));
  EXPECT_EQ(backend.annotationState(), AnnotationState::EDIT_ADD);
  // A multipolygon cannot be drawn as such: asking for one starts a plain polygon, and the new
  // annotation has that type as well.
  backend.addAnnotationStart(GeometryType::MULTIPOLYGON);
  backend.addAnnotation(at(0.004, 0));
  EXPECT_EQ(backend.addedGeometryType(), GeometryType::POLYGON);
  EXPECT_EQ(backend.editableAnnotation()->geometryType(), GeometryType::POLYGON);
  EXPECT_TRUE(backend.exitCurrentState());
}

// The sorted list a view is bound to is replaced by a new object, announced
// while the old one still lives: freed first, the old list's address could
// go to the new one, and a view that sees the pointer it holds keeps the dead
// list. Rebuilt on the first save on a layer without annotations (its model
// is made then) and on each change of layer.
TEST_F(AnnotationBackendSaveTest, aRebuiltSortedListIsAnnouncedBeforeTheOldOneGoes) {
  // Has neither a layer nor a model. Its model is made when the first annotation is finished,
  // which is the rebuild this test is after.
  AnnotationController bare{"", AnnotationDisplayState::VISIBLE, capabilities(), nullptr};
  QAbstractItemModel* shown = backend.sortedAnnotationModel();
  // A QPointer turns null when its object is destroyed, so the handler can tell whether the old
  // list still lives without touching it.
  QPointer<QAbstractItemModel> alive(shown);
  int announced = 0;
  const QMetaObject::Connection watch = QObject::connect(
      &backend, &AnnotationBackend::sortedAnnotationModelChanged, &m_receiver, [&] {
        ++announced;
        QAbstractItemModel* now = backend.sortedAnnotationModel();
        // While the controller has no model there is no list, so the step from none to the first
        // list has no old object to check.
        if (shown != nullptr) {
          EXPECT_FALSE(alive.isNull()) << "the list went before the view was told";
          EXPECT_NE(now, shown);
        }
        shown = now;
        alive = now;
      });

  backend.setAnnotationController(&bare);
  // A controller without a model gives no sorted list at all, rather than an empty one.
  EXPECT_EQ(backend.sortedAnnotationModel(), nullptr);
  backend.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::ANNOTATE);
  backend.enterAnnotationMode();
  backend.addAnnotationStart(GeometryType::POINT);
  backend.addAnnotation(at(0.002, 0.002));
  ASSERT_NE(backend.editableAnnotation(), nullptr);
  backend.editableAnnotation()->setDisplayName("Dune");
  backend.editAnnotationFinish();
  ASSERT_NE(bare.annotationModel(), nullptr);
  ASSERT_NE(backend.sortedAnnotationModel(), nullptr);
  EXPECT_EQ(backend.sortedAnnotationModel()->rowCount(), 1);

  backend.setAnnotationController(&controller);
  ASSERT_NE(backend.sortedAnnotationModel(), nullptr);
  // Each of the two lists has one row, so the name in row 0 is enough to tell whose list is shown.
  EXPECT_EQ(
      backend.sortedAnnotationModel()->index(0, 0).data(AnnotationModel::DisplayName).toString(),
      QString("well"));
  backend.setAnnotationController(&bare);
  ASSERT_NE(backend.sortedAnnotationModel(), nullptr);
  EXPECT_EQ(
      backend.sortedAnnotationModel()->index(0, 0).data(AnnotationModel::DisplayName).toString(),
      QString("Dune"));
  // A lower bound, so that an additional announcement is no failure. The list goes from the first
  // one to none, then to that of "Dune", to that of "well" and back.
  EXPECT_GE(announced, 3);
  // The handler refers to local variables but hangs on a receiver that outlives the test body, so
  // it must be cut here. The backend is then taken off the local controller before that is
  // destroyed.
  QObject::disconnect(watch);
  backend.setAnnotationController(nullptr);
}

TEST_F(AnnotationBackendSaveTest, aSwitchAsksOnlyWhenChangesWouldBeLost) {
  backend.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::ANNOTATE);
  backend.enterAnnotationMode();
  quarn::geometry::Geometry<quarn::coordinates::LatLng> second;
  second.type = quarn::geometry::GeometryType::Point;
  second.point = {47.1, 8.1};
  second.setAttribute("name", std::string("gate"));
  controller.annotationModel()->addAnnotation(
      AnnotationItem::create(second, nullptr, capabilities(), nullptr));
  AnnotationModel& model = *controller.annotationModel();
  // Ids are kept instead of item pointers, because a finished edit replaces the item in the model
  // while its id goes on finding it.
  const QUuid well = model.getAnnotation(0)->id();
  const QUuid gate = model.getAnnotation(1)->id();
  // Gives the file name against which the rest of the test checks whether something was saved.
  ASSERT_TRUE(backend.saveAnnotations());
  const QString saved = controller.annotationFileName();

  backend.editAnnotationStart(well);
  EXPECT_EQ(backend.annotationState(), AnnotationState::EDIT);
  // NONE means that leaving the edit would lose nothing, so the selection below switches at once
  // and without a notice.
  EXPECT_EQ(backend.cancelCode(), notification::Code::NONE);
  backend.selectAnnotation(gate);
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(model.selectedId(), gate);
  // Editing chose the geometry type, so the mode goes on adding it.
  EXPECT_EQ(backend.annotationState(), AnnotationState::ADD);

  backend.editAnnotationStart(gate);
  backend.editAnnotationFinish();  // unchanged: nothing saved
  EXPECT_EQ(controller.annotationFileName(), saved);

  backend.editAnnotationStart(gate);
  backend.editableAnnotation()->setDisplayName("north gate");
  backend.selectAnnotation(well);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].code, notification::Code::CONFIRM_DISCARD_ANNOTATION_CHANGES);
  notices[0].callbacks.at(notification::NO)();
  // NO refuses the whole switch: the selection stays on "gate" and the edit stays open with its
  // changed name.
  EXPECT_EQ(model.selectedId(), gate);
  EXPECT_EQ(backend.annotationState(), AnnotationState::EDIT);
  notices[0].callbacks.at(notification::YES)();
  // YES drops the edit and then carries out the selection that had raised the question. The model
  // still says "gate", so the edit had not written its new name there.
  EXPECT_EQ(model.selectedId(), well);
  EXPECT_EQ(backend.annotationState(), AnnotationState::ADD);
  EXPECT_EQ(model.getAnnotation(gate)->displayName(), QString("gate"));

  // A changed content edit replaces the annotation and saves.
  backend.editAnnotationStart(gate);
  backend.editableAnnotation()->setDisplayName("north gate");
  backend.editAnnotationFinish();
  EXPECT_EQ(model.rowCount(), 2);
  // The replacement takes the row of the old annotation, so the order in the model is kept and the
  // row count stays at two.
  EXPECT_EQ(model.getAnnotation(1)->displayName(), QString("north gate"));
  EXPECT_NE(controller.annotationFileName(), saved);
}

TEST_F(AnnotationBackendSaveTest, clicksAndDisplayFollowTheModeRules) {
  backend.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::ANNOTATE);
  backend.setClickEnabled(true);
  EXPECT_TRUE(backend.annotationsClickable());
  backend.editAnnotationStart(controller.annotationModel()->getAnnotation(0)->id());
  // Geometry editing starts from an open edit, hence the start call before it. Clicks on
  // annotations are off until it ends, even though clicking was enabled above.
  backend.editAnnotationGeometryStart();
  EXPECT_EQ(backend.annotationState(), AnnotationState::EDIT_GEOMETRY);
  EXPECT_FALSE(backend.annotationsClickable());
  // The item in the model is marked while its geometry is being edited, and cancelling must take
  // the mark away again.
  EXPECT_TRUE(controller.annotationModel()->getAnnotation(0)->geometryIsBeingEdited());
  backend.editGeometryCancel();  // unchanged: no question
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(backend.annotationState(), AnnotationState::EDIT);
  EXPECT_TRUE(backend.annotationsClickable());
  EXPECT_FALSE(controller.annotationModel()->getAnnotation(0)->geometryIsBeingEdited());
  backend.editAnnotationCancel();
  EXPECT_EQ(backend.annotationState(), AnnotationState::ADD);

  // Hidden annotations show in the backend while annotating, and in this
  // edition an edit shows them on the controller too.
  controller.setAnnotationDisplayState(AnnotationDisplayState::INVISIBLE);
  // Clicking is still enabled, but hidden annotations cannot be clicked.
  EXPECT_FALSE(backend.annotationsClickable());
  backend.enterAnnotationMode();
  EXPECT_EQ(backend.annotationDisplayState(), AnnotationDisplayState::VISIBLE);
  EXPECT_EQ(controller.annotationDisplayState(), AnnotationDisplayState::INVISIBLE);
  backend.exitAnnotationMode();
  EXPECT_EQ(backend.annotationDisplayState(), AnnotationDisplayState::INVISIBLE);
  // Hides the annotations with the mode left, so that the VISIBLE checked below can only come from
  // the edit that addAnnotation opens.
  backend.setAnnotationDisplayState(AnnotationDisplayState::INVISIBLE);
  backend.addAnnotationStart(GeometryType::POINT);
  backend.addAnnotation(at(0, 0));
  EXPECT_EQ(controller.annotationDisplayState(), AnnotationDisplayState::VISIBLE);
  EXPECT_EQ(backend.annotationDisplayState(), AnnotationDisplayState::VISIBLE);

  backend.setShowThumbnailOnController(false);
  EXPECT_FALSE(backend.showThumbnail());
  backend.setShowThumbnailOnController(true);
  EXPECT_TRUE(backend.showThumbnail());
  ASSERT_NE(backend.sortedAnnotationModel(), nullptr);
  // The point begun above is still being edited. It joins the model when the edit is finished, so
  // the list holds just "well".
  EXPECT_EQ(backend.sortedAnnotationModel()->rowCount(), 1);
}

TEST_F(AnnotationBackendSaveTest, explodingNamesThePartsNorthToSouth) {
  quarn::geometry::Geometry<quarn::coordinates::LatLng> field;
  field.type = quarn::geometry::GeometryType::MultiPolygon;
  for (double lat : {47.0, 47.1}) {  // the southern part first
    quarn::geometry::Polygon<quarn::coordinates::LatLng> part;
    // A closed ring, with the first corner repeated at the end. The parts are centred near
    // latitudes 47.005 and 47.105, so 47.1 tells them apart in the checks below.
    part.outer = {
        {lat + 0.01, 8.0}, {lat + 0.01, 8.01}, {lat, 8.01}, {lat, 8.0}, {lat + 0.01, 8.0}};
    field.polygons.push_back(part);
  }
  field.setAttribute("name", std::string("Field"));
  AnnotationItem* multipolygon = AnnotationItem::create(field, nullptr, capabilities(), nullptr);
  ASSERT_NE(multipolygon, nullptr);
  controller.annotationModel()->addAnnotation(multipolygon);
  backend.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::ANNOTATE);
  backend.editAnnotationStart(multipolygon->id());
  backend.explodeAnnotation();
  const AnnotationModel& model = *controller.annotationModel();
  // Rows 0 and 1 are "well" and the multipolygon, which is kept. The parts follow, numbered from
  // 0, with the northern one first although it was second in the source.
  ASSERT_EQ(model.rowCount(), 4);
  EXPECT_EQ(model.getAnnotation(1)->displayName(), QString("Field"));
  EXPECT_EQ(model.getAnnotation(2)->displayName(), QString("Field 0"));
  EXPECT_EQ(model.getAnnotation(3)->displayName(), QString("Field 1"));
  EXPECT_GT(model.getAnnotation(2)->geometry()->polygon(0).center().latitude(), 47.1);
  EXPECT_LT(model.getAnnotation(3)->geometry()->polygon(0).center().latitude(), 47.1);
  EXPECT_EQ(model.getAnnotation(2)->geometryType(), GeometryType::POLYGON);
  EXPECT_EQ(backend.editableAnnotation(), nullptr);
  // SetUp writes no file, so its existence shows that exploding has saved.
  EXPECT_TRUE(QFile::exists(folders().dataFolder() + controller.annotationFileName()));
}

TEST_F(AnnotationBackendSaveTest, deletingTheLastAnnotationRemovesTheFileName) {
  // Writes a file first, so that the deletion has one to replace.
  ASSERT_TRUE(backend.saveAnnotations());
  const QString saved = controller.annotationFileName();
  const QUuid well = controller.annotationModel()->getAnnotation(0)->id();
  QSignalSpy finalized(&backend, &AnnotationBackend::finalizeAttachmentsDeletions);
  backend.removeAnnotation(well);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].code, notification::Code::CONFIRM_DELETE_ANNOTATION);
  EXPECT_EQ(notices[0].type, notification::Type::QUESTION);
  // Asking must not delete anything yet; the row goes when YES is called.
  EXPECT_EQ(controller.annotationModel()->rowCount(), 1);
  notices[0].callbacks.at(notification::YES)();
  EXPECT_EQ(controller.annotationModel()->rowCount(), 0);
  // An empty model is saved as no file, which leaves the name empty. The earlier file is not
  // deleted by the save but listed, so that a stored layer record never names a file already gone.
  EXPECT_EQ(controller.annotationFileName(), QString());
  EXPECT_EQ(controller.takeReplacedFileNames(), QStringList{saved});
  EXPECT_EQ(finalized.count(), 1);
}

TEST_F(AnnotationBackendSaveTest, reuseAndDeleteAllAskAndSave) {
  backend.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::ANNOTATE);
  const QUuid well = controller.annotationModel()->getAnnotation(0)->id();
  backend.reuseAnnotation(well);
  // Reuse opens a copy as a new annotation and begins with its geometry, even for a point. It gets
  // another name because "well" is taken, and finishing from this state adds it directly.
  EXPECT_EQ(backend.annotationState(), AnnotationState::EDIT_GEOMETRY_ADD);
  ASSERT_NE(backend.editableAnnotation(), nullptr);
  EXPECT_NE(backend.editableAnnotation()->displayName(), QString("well"));
  backend.editAnnotationFinish();
  EXPECT_EQ(controller.annotationModel()->rowCount(), 2);

  backend.reuseAllAnnotation();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].code, notification::Code::CONFIRM_DUPLICATE_ALL_ANNOTATION);
  notices[0].callbacks.at(notification::YES)();
  const AnnotationModel& model = *controller.annotationModel();
  ASSERT_EQ(model.rowCount(), 4);
  QSet<QString> names;
  for (int row = 0; row < 4; ++row) names.insert(model.getAnnotation(row)->displayName());
  // A set drops duplicates, so four names for four rows mean that the copies were named apart from
  // the originals and from each other.
  EXPECT_EQ(names.size(), 4);

  backend.removeAllAnnotation();
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[1].code, notification::Code::CONFIRM_DELETE_ALL_ANNOTATION);
  EXPECT_EQ(model.rowCount(), 4);
  notices[1].callbacks.at(notification::YES)();
  // Read through the reference taken before the deletion: the rows are removed, while the model
  // object stays.
  EXPECT_EQ(model.rowCount(), 0);
  EXPECT_EQ(controller.annotationFileName(), QString());
}

TEST_F(AnnotationBackendSaveTest, cancellingAGeometryEditRestoresTheStoredGeometry) {
  quarn::geometry::Geometry<quarn::coordinates::LatLng> area;
  area.type = quarn::geometry::GeometryType::Polygon;
  area.polygons.resize(1);
  area.polygons[0].outer = {{47.01, 8.0}, {47.01, 8.01}, {47.0, 8.01}, {47.0, 8.0}, {47.01, 8.0}};
  area.setAttribute("name", std::string("pond"));
  AnnotationItem* pond = AnnotationItem::create(area, nullptr, capabilities(), nullptr);
  controller.annotationModel()->addAnnotation(pond);
  backend.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::ANNOTATE);
  backend.editAnnotationStart(pond->id());
  backend.editAnnotationGeometryStart();
  EXPECT_EQ(mapService.mapCursor(), Qt::CrossCursor);
  // A copy taken before the move, so it keeps the stored corners whatever happens to the edited
  // geometry.
  const QVector<QGeoPolygon> stored = pond->geometry()->geoPolygons();
  backend.editableAnnotation()->geometry()->movePoint(0, QGeoCoordinate(47.02, 7.99));
  // Makes sure the move had an effect. Without it the comparison at the end would hold even if
  // cancelling restored nothing.
  ASSERT_NE(backend.editableAnnotation()->geometry()->geoPolygons(), stored);
  // The code can be asked for without raising a notice; the question itself comes with the cancel
  // call below.
  EXPECT_EQ(backend.cancelCode(), notification::Code::REVERT_CHANGE_OF_AREA);
  QSignalSpy cancelled(&backend, &AnnotationBackend::editGeometryCanceled);
  backend.editGeometryCancel();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].code, notification::Code::REVERT_CHANGE_OF_AREA);
  notices[0].callbacks.at(notification::YES)();
  EXPECT_EQ(cancelled.count(), 1);
  // Cancelling ends just the geometry part. The edit of the annotation stays open, now with the
  // stored corners again.
  EXPECT_EQ(backend.annotationState(), AnnotationState::EDIT);
  EXPECT_EQ(backend.editableAnnotation()->geometry()->geoPolygons(), stored);
}

}  // namespace
