/*
 * Clicks toolbar buttons on a project opened by the fixture and checks the resulting page mode,
 * the state of the drawing backends and the signals emitted. The real project and backends take
 * part, so the tests also cover what a mode change does to the map display and to an annotation in
 * progress. Where the controller asks the user, a notification window backend belonging to the
 * fixture receives the question and the test clicks the answer. Signal spies count from the moment
 * they are made, so the place where one is created decides which clicks it sees.
 */
#include "domain/core/services/toolbar/ProjectToolbarController.h"

#include <gtest/gtest.h>

#include <QGeoCoordinate>
#include <QSignalSpy>

#include <string>

#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/models/MeasurementItem.h"
#include "domain/core/services/annotation/AnnotationBackend.h"
#include "domain/core/services/measurement/MeasurementBackend.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/notificationwindow/NotificationWindowBackend.h"

namespace {

using application::AnnotationState;
using application::GeometryType;
using application::MapDisplayMode;
using Button = application::ProjectToolbarButtonId;
using Mode = application::ProjectState;
using geometry::VisualGeometryType;

// Labels a failing case in the trace. A value without an enumerator has no key and is shown as a
// number.
std::string name(Button button) {
  const char* key = QMetaEnum::fromType<Button>().valueToKey(int(button));
  return key ? key : std::to_string(int(button));
}

class ProjectToolbarControllerTest : public core::testing::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // No notification may remain disabled, as answer() expects the question to become visible.
    settings().resetDisabledNotifications();
  }
  // The annotation backend edits a new annotation made from a measurement.
  void editAnnotation(Project& project) {
    auto* measurement =
        new MeasurementItem(GeometryType::LINE, QGeoCoordinate(52.0, 13.0), nullptr);
    project.annotationBackend()->asAnnotation(measurement, nullptr);
    ASSERT_TRUE(project.annotationBackend()->editingAnnotation());
  }
  void answer(notification::Option option) {
    // Lets pending events deliver the question to the window before its visibility is checked.
    QCoreApplication::processEvents();
    ASSERT_TRUE(m_notices.visible());
    m_notices.clicked(option);
  }

  // Attached to the fixture's notification service, it takes the place of the window in which a
  // user would answer.
  NotificationWindowBackend m_notices{m_noticeService, settings()};
};

TEST_F(ProjectToolbarControllerTest, buttonsSetTheirModes) {
  struct Case {
    Button button;
    Mode mode;
  };
  // Covers the buttons that act without asking as well as guarded ones. DEFAULT_VIEW leads to the
  // mode each case starts from, so for it only the signal shows that the click was handled.
  const Case cases[] = {
      {Button::IMPORT, Mode::IMPORT},         {Button::EXPORT, Mode::EXPORT},
      {Button::CREATE_INDICES, Mode::INDEX},  {Button::CREATE_OPERATION, Mode::TARGETED_OPERATION},
      {Button::MAGIC_TOOL, Mode::MAGIC_TOOL}, {Button::ANNOTATE_ADD_POINT, Mode::ANNOTATE},
      {Button::MEASURE_LINE, Mode::MEASURE},  {Button::DEFAULT_VIEW, Mode::DEFAULT},
      {Button::BOUNDARY, Mode::BOUNDARY},     {Button::BOUNDARY_TOPS_ADD_OBSTACLE, Mode::ANNOTATE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(name(c.button));
    Project& project = open();
    // Each case starts from the same mode, so a mode left by an earlier case cannot make it pass.
    project.setProjectState(Mode::DEFAULT);
    ProjectToolbarController* toolbar = project.toolbarController();
    QSignalSpy processed(toolbar, &ProjectToolbarController::buttonClickProcessed);
    toolbar->buttonClicked(c.button);
    EXPECT_EQ(project.projectState(), c.mode);
    ASSERT_EQ(processed.count(), 1);
    EXPECT_EQ(processed.at(0).at(0).value<Button>(), c.button);
  }
}

TEST_F(ProjectToolbarControllerTest, drawingStartsOnTheBackends) {
  Project& project = open();
  project.setProjectState(Mode::DEFAULT);
  ProjectToolbarController* toolbar = project.toolbarController();
  AnnotationBackend* annotations = project.annotationBackend();

  toolbar->buttonClicked(Button::ANNOTATE_ADD_AREA);
  EXPECT_EQ(annotations->annotationState(), AnnotationState::ADD);
  EXPECT_EQ(annotations->addedGeometryType(), GeometryType::POLYGON);
  // The previous click left the backend adding an annotation, which does not count as editing one,
  // so this click takes effect without a question.
  toolbar->buttonClicked(Button::BOUNDARY_TOPS_ADD_DEFAULT);
  EXPECT_EQ(annotations->currentVisualMode(), VisualGeometryType::BOUNDARY_TOPS);

  toolbar->buttonClicked(Button::MEASURE_AREA);
  // Entering the measure mode has put a backend in place; the check also guards the dereference
  // that follows.
  ASSERT_NE(project.measurementBackend(), nullptr);
  EXPECT_EQ(project.measurementBackend()->geometryType(), GeometryType::POLYGON);

  // MEASURE_AREA when the measure mode left no backend only changes the state.
  project.setMeasurementBackend(nullptr);
  // Created only now, so the earlier clicks are not part of its count.
  QSignalSpy processed(toolbar, &ProjectToolbarController::buttonClickProcessed);
  toolbar->buttonClicked(Button::MEASURE_AREA);
  EXPECT_EQ(project.projectState(), Mode::MEASURE);
  EXPECT_EQ(project.measurementBackend(), nullptr);
  EXPECT_EQ(processed.count(), 1);
}

TEST_F(ProjectToolbarControllerTest, comparisonViews) {
  Project& project = open();
  project.setProjectState(Mode::DEFAULT);
  ProjectToolbarController* toolbar = project.toolbarController();
  QSignalSpy display(&project, &Project::mapDisplayModeChanged);
  QSignalSpy processed(toolbar, &ProjectToolbarController::buttonClickProcessed);

  // SPLIT_SCREEN from the normal display: COMPARE shows both maps, then split.
  toolbar->buttonClicked(Button::SPLIT_SCREEN);
  EXPECT_EQ(project.projectState(), Mode::COMPARE);
  EXPECT_EQ(project.mapDisplayMode(), MapDisplayMode::SPLIT);
  // The display changed twice: from NORMAL to DOUBLE on entering the compare mode, then to SPLIT.
  EXPECT_EQ(display.count(), 2);
  EXPECT_EQ(processed.count(), 1);

  // DOUBLE_SCREEN within the compare mode only changes the display.
  toolbar->buttonClicked(Button::DOUBLE_SCREEN);
  EXPECT_EQ(project.mapDisplayMode(), MapDisplayMode::DOUBLE);
  EXPECT_EQ(display.count(), 3);

  // DOUBLE_SCREEN outside it enters the compare mode, which shows both maps.
  toolbar->buttonClicked(Button::DEFAULT_VIEW);
  // Leaving the comparison has restored the single map, so the next click starts from outside the
  // compare mode.
  ASSERT_EQ(project.mapDisplayMode(), MapDisplayMode::NORMAL);
  toolbar->buttonClicked(Button::DOUBLE_SCREEN);
  EXPECT_EQ(project.projectState(), Mode::COMPARE);
  EXPECT_EQ(project.mapDisplayMode(), MapDisplayMode::DOUBLE);
}

// An annotating button pressed in the compare mode starts drawing at once:
// leaving the comparison clears the right map, which must not end the
// annotation mode being entered.
TEST_F(ProjectToolbarControllerTest, annotatingStartsStraightFromTheComparison) {
  Project& project = open();
  project.setProjectState(Mode::DEFAULT);
  ProjectToolbarController* toolbar = project.toolbarController();
  AnnotationBackend* annotations = project.annotationBackend();
  toolbar->buttonClicked(Button::DOUBLE_SCREEN);
  ASSERT_EQ(project.projectState(), Mode::COMPARE);
  // Made after the comparison was entered, so a count of one means a single step from COMPARE to
  // ANNOTATE, with no detour through the default mode.
  QSignalSpy changed(&project, &Project::projectStateChanged);

  toolbar->buttonClicked(Button::ANNOTATE_ADD_POINT);
  EXPECT_EQ(project.projectState(), Mode::ANNOTATE);
  ASSERT_EQ(changed.count(), 1);
  // The signal carries the old mode first and the new one second.
  EXPECT_EQ(changed.at(0).at(0).value<Mode>(), Mode::COMPARE);
  EXPECT_EQ(changed.at(0).at(1).value<Mode>(), Mode::ANNOTATE);
  EXPECT_TRUE(annotations->clickEnabled());
  EXPECT_EQ(annotations->annotationState(), AnnotationState::ADD);
  EXPECT_EQ(annotations->addedGeometryType(), GeometryType::POINT);
  // The comparison is left as always: one map, nothing on the right.
  EXPECT_EQ(project.mapDisplayMode(), MapDisplayMode::NORMAL);
  EXPECT_EQ(project.rightMapSelectedLayer(), nullptr);

  // Clearing the annotated (left) map still ends the annotation mode.
  project.setSelectedLayer(QUuid());
  EXPECT_EQ(project.projectState(), Mode::DEFAULT);
}

// While an annotation is edited: page-mode buttons act at once, the others
// ask whether to drop the edit.
TEST_F(ProjectToolbarControllerTest, anEditedAnnotationIsDroppedOnlyOnYes) {
  Project& project = open();
  project.setProjectState(Mode::DEFAULT);
  ProjectToolbarController* toolbar = project.toolbarController();
  QSignalSpy processed(toolbar, &ProjectToolbarController::buttonClickProcessed);
  QSignalSpy canceled(toolbar, &ProjectToolbarController::buttonClickCanceled);

  editAnnotation(project);
  // EXPORT only opens a page mode and must not ask. Events are processed before the check, so that
  // a question, had there been one, would be visible by then.
  toolbar->buttonClicked(Button::EXPORT);
  QCoreApplication::processEvents();
  EXPECT_FALSE(m_notices.visible());
  EXPECT_EQ(project.projectState(), Mode::EXPORT);
  EXPECT_EQ(processed.count(), 1);

  project.setProjectState(Mode::DEFAULT);
  editAnnotation(project);
  toolbar->buttonClicked(Button::MEASURE_LINE);
  // Still the one from EXPORT: the click on MEASURE_LINE stays unreported while the question is
  // open.
  EXPECT_EQ(processed.count(), 1);
  answer(notification::NO);
  ASSERT_EQ(canceled.count(), 1);
  EXPECT_EQ(canceled.at(0).at(0).value<Button>(), Button::MEASURE_LINE);
  // After NO neither the mode nor the edit has changed, so the same annotation serves for the
  // second attempt below.
  EXPECT_EQ(project.projectState(), Mode::DEFAULT);
  EXPECT_TRUE(project.annotationBackend()->editingAnnotation());

  toolbar->buttonClicked(Button::MEASURE_LINE);
  answer(notification::YES);
  // The count stays at one from the NO above, so the click answered with YES is reported as
  // processed only.
  EXPECT_EQ(canceled.count(), 1);
  ASSERT_EQ(processed.count(), 2);
  // Index 1 is the second processed click; index 0 was EXPORT.
  EXPECT_EQ(processed.at(1).at(0).value<Button>(), Button::MEASURE_LINE);
  EXPECT_EQ(project.projectState(), Mode::MEASURE);
  EXPECT_FALSE(project.annotationBackend()->editingAnnotation());
}

TEST_F(ProjectToolbarControllerTest, buttonsWithNothingToActOn) {
  Project& project = open();
  project.setProjectState(Mode::DEFAULT);
  ProjectToolbarController* toolbar = project.toolbarController();
  QSignalSpy processed(toolbar, &ProjectToolbarController::buttonClickProcessed);
  QSignalSpy canceled(toolbar, &ProjectToolbarController::buttonClickCanceled);
  QSignalSpy changed(&project, &Project::projectStateChanged);

  // No boundary backend in this edition: reported, nothing else.
  toolbar->buttonClicked(Button::BOUNDARY_ADD_OBSTACLE);
  // The click counts as processed because its action ran, even though there was no backend to draw
  // with.
  EXPECT_EQ(processed.count(), 1);
  EXPECT_EQ(changed.count(), 0);

  // Values for which the controller has no case. None may emit or change anything, so the
  // processed count remains at the one from the boundary button.
  for (const int value : {-1, 18, 99}) {
    SCOPED_TRACE(value);
    toolbar->buttonClicked(Button(value));
  }
  EXPECT_EQ(processed.count(), 1);
  EXPECT_EQ(canceled.count(), 0);
  EXPECT_EQ(changed.count(), 0);
}

}  // namespace
