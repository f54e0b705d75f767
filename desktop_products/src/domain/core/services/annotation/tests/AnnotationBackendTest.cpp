#include "domain/core/services/annotation/AnnotationBackend.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <vector>

#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/EditableAnnotationItem.h"
#include "domain/core/models/MeasurementItem.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/overlay/OverlayController.h"
#include "domain/core/tests/CoreTestSupport.h"

namespace {

using application::AnnotationDisplayState;
using application::AnnotationState;
using application::GeometryType;
using application::ProjectState;
using geometry::VisualGeometryType;

class AnnotationBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    application::testing::installTestEdition();
    qRegisterMetaType<AnnotationState>();
    QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                     &m_receiver, [this](const NotificationDataPtr& notice) {
                       if (notice) notices.push_back(*notice);
                     });
  }
  void TearDown() override { Product::setInstance(nullptr); }

  // A finished line measurement being turned into an annotation: an edit.
  void startEditing() {
    backend.asAnnotation(
        new MeasurementItem(GeometryType::LINE, QGeoCoordinate(40.6, -93.0), nullptr), nullptr);
  }

  MapService mapService;
  OverlayController overlayController;
  AnnotationBackend backend{overlayController, mapService, nullptr};
  std::vector<NotificationData> notices;
  QObject m_receiver;
};

TEST_F(AnnotationBackendTest, droppingAnEditAsksFirstAndOnlyYesDropsIt) {
  backend.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::ANNOTATE);
  startEditing();
  ASSERT_TRUE(backend.editingAnnotation());
  EXPECT_EQ(backend.annotationState(), AnnotationState::EDIT_ADD);
  EXPECT_EQ(backend.addedGeometryType(), GeometryType::LINE);
  ASSERT_TRUE(backend.editableAnnotation());
  EXPECT_EQ(backend.editableAnnotation()->geometry()->visualType(), VisualGeometryType::ANNOTATION);

  std::vector<notification::Option> answers;
  backend.askForCancel([&](notification::Option answer) { answers.push_back(answer); });
  ASSERT_EQ(notices.size(), 1U);
  // A new annotation is unsaved content.
  EXPECT_EQ(notices.front().code, notification::Code::CONFIRM_DISCARD_UNSAVED_ANNOTATION);
  EXPECT_EQ(notices.front().type, notification::Type::QUESTION);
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
  AnnotationController controller("", AnnotationDisplayState::VISIBLE, nullptr);
  controller.setAnnotationDisplayState(AnnotationDisplayState::INVISIBLE);
  backend.setAnnotationController(&controller);
  EXPECT_EQ(backend.annotationDisplayState(), AnnotationDisplayState::INVISIBLE);

  QSignalSpy states(&backend, &AnnotationBackend::annotationStateChanged);
  backend.enterAnnotationMode();
  EXPECT_EQ(backend.annotationState(), AnnotationState::DEFAULT);
  // Annotations show while annotating; the controller keeps the choice.
  EXPECT_EQ(backend.annotationDisplayState(), AnnotationDisplayState::VISIBLE);
  EXPECT_EQ(controller.annotationDisplayState(), AnnotationDisplayState::INVISIBLE);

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
  EXPECT_EQ(states.count(), 3);

  // The backend follows its controller, and forgets one that goes.
  backend.setAnnotationController(nullptr);
  QSignalSpy clicks(&backend, &AnnotationBackend::clickEnabledChanged);
  backend.setClickEnabled(true);
  backend.setClickEnabled(true);
  EXPECT_EQ(clicks.count(), 1);
}

// Saving through the backend, over a storage folder of the test.
class AnnotationBackendSaveTest : public application::testing::CoreFoldersTest {
 protected:
  void SetUp() override {
    CoreFoldersTest::SetUp();
    QDir().mkpath(application::paths::dataFolder());
    QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                     &m_receiver, [this](const NotificationDataPtr& notice) {
                       if (notice) notices.push_back(*notice);
                     });
    controller.createAnnotationModel();
    std::vector<std::unique_ptr<AnnotationItem>> items;
    quarn::geometry::Geometry<quarn::coordinates::LatLng> point;
    point.type = quarn::geometry::GeometryType::Point;
    point.point = {47.0, 8.0};
    point.setAttribute("name", std::string("well"));
    items.emplace_back(AnnotationItem::create(point, nullptr, nullptr));
    controller.annotationModel()->addAnnotations(std::move(items));
    backend.setAnnotationController(&controller);
  }

  MapService mapService;
  OverlayController overlayController;
  AnnotationController controller{"", AnnotationDisplayState::VISIBLE, nullptr};
  AnnotationBackend backend{overlayController, mapService, nullptr};
  std::vector<NotificationData> notices;
  QObject m_receiver;
};

TEST_F(AnnotationBackendSaveTest, aFailedSaveShowsTheFailedSaveNotice) {
  QSignalSpy aboutToSave(&backend, &AnnotationBackend::annotationAboutToBeSaved);
  ASSERT_TRUE(backend.saveAnnotations());
  EXPECT_EQ(aboutToSave.count(), 1);
  EXPECT_TRUE(notices.empty());
  const QString saved = controller.annotationFileName();
  EXPECT_TRUE(QFile::exists(application::paths::dataFolder() + saved));

  // The Data folder turns into a file: nothing can be written there.
  const QString folder = QDir::cleanPath(application::paths::dataFolder());
  ASSERT_TRUE(QDir(folder).removeRecursively());
  ASSERT_TRUE(QFile(folder).open(QIODevice::WriteOnly));
  EXPECT_FALSE(backend.saveAnnotations());
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].type, notification::Type::ERROR);
  EXPECT_EQ(notices[0].code, notification::Code::FAILED_SAVE_BOUNDARY);
  EXPECT_EQ(controller.annotationFileName(), saved);
  EXPECT_FALSE(backend.annotationFileMissing());
}

}  // namespace
