/*
 * Drives a Project through sequences of modes and checks what each change leaves behind: which
 * backends exist, whether annotation clicks are on, how the map is displayed and in which order
 * signals arrive. Tests get their project from open() and mostly pass through DEFAULT first,
 * because the outcome of a mode can depend on the one before it. Spies and listeners are attached
 * after the set-up changes, so their counts cover just the steps under test. Where a reaction to
 * another part of the program is tested, the test emits that part's signal itself.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <string>
#include <vector>

#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/models/tests/LayerModelFixtures.h"
#include "domain/core/services/annotation/AnnotationBackend.h"
#include "domain/core/services/boundary/BoundaryBackend.h"
#include "domain/core/services/measurement/MeasurementBackend.h"
#include "domain/core/services/overlay/MapOverlayController.h"

namespace {

using modelstest::TestLayer;

using application::AnnotationState;
using application::LayerType;
using application::MapDisplayMode;
using application::ProductId;
using Mode = application::ProjectState;
using geometry::VisualGeometryType;

// Gives the enumerator's key, so event strings and failure traces read "DEFAULT" instead of a
// number. valueToKey() returns null for a value without an enumerator, and a std::string must not
// be built from null, so pass declared modes only.
std::string name(Mode mode) { return QMetaEnum::fromType<Mode>().valueToKey(int(mode)); }

class ProjectStatesTest : public core::testing::ProjectFixture {
 protected:
  // Each mode is really entered and left on the way, with all its side effects. Arrival is not
  // checked here; a test that depends on it asserts projectState() afterwards.
  void enter(Project& project, const std::vector<Mode>& modes) {
    for (Mode mode : modes) project.setProjectState(mode);
  }
};

TEST_F(ProjectStatesTest, startsInvalidWithoutSignal) {
  Project& project = open();
  EXPECT_EQ(project.projectState(), Mode::INVALID);
  QSignalSpy changed(&project, &Project::projectStateChanged);
  // Asking for the mode already held is no change, so nothing is announced.
  project.setProjectState(Mode::INVALID);
  EXPECT_EQ(changed.count(), 0);
}

// The old mode leaves after the about-to-change signal, the new one enters
// before the change signal.
TEST_F(ProjectStatesTest, changeFromDefaultToAnnotateRunsInOrder) {
  Project& project = open();
  project.setProjectState(Mode::DEFAULT);
  AnnotationBackend* annotations = project.annotationBackend();
  // The expected "off" then "on" pair needs clicks to be on before the change starts.
  ASSERT_TRUE(annotations->clickEnabled());
  std::vector<std::string> events;
  // Gone before `events`: the project, closed after the test, changes mode
  // once more.
  QObject listening;
  // The text also records projectState() at the moment of the signal. It is still DEFAULT here and
  // ANNOTATE in the closing signal, which pins the switch of the stored mode between the two.
  QObject::connect(&project, &Project::projectStateAboutToBeChanged, &listening,
                   [&](Mode from, Mode to) {
                     events.push_back("about to change " + name(from) + " -> " + name(to) + " in " +
                                      name(project.projectState()));
                   });
  QObject::connect(annotations, &AnnotationBackend::clickEnabledChanged, &listening, [&] {
    events.push_back(annotations->clickEnabled() ? "annotation clicks on"
                                                 : "annotation clicks off");
  });
  QObject::connect(project.mapOverlayController(),
                   &MapOverlayController::boundariesClickEnabledChanged, &listening,
                   [&] { events.push_back("boundary clicks changed"); });
  QObject::connect(&project, &Project::projectStateChanged, &listening, [&](Mode from, Mode to) {
    events.push_back("changed " + name(from) + " -> " + name(to) + " in " +
                     name(project.projectState()));
  });

  project.setProjectState(Mode::ANNOTATE);
  const std::vector<std::string> expected{
      "about to change DEFAULT -> ANNOTATE in DEFAULT",
      "annotation clicks off",    // DEFAULT leaves
      "boundary clicks changed",  // DEFAULT leaves
      "annotation clicks on",     // ANNOTATE enters
      "changed DEFAULT -> ANNOTATE in ANNOTATE",
  };
  // Comparing the whole list catches extra or repeated events as well as a wrong order.
  EXPECT_EQ(events, expected);
}

// A change asked for while another one runs (here from the leave action of
// MEASURE) follows it: each change is announced whole, in order.
TEST_F(ProjectStatesTest, aChangeAskedForDuringAChangeFollowsIt) {
  Project& project = open();
  enter(project, {Mode::DEFAULT, Mode::MEASURE});
  std::vector<std::string> events;
  QObject listening;  // gone before `events`, as above
  // The signal comes both when a backend appears and when it goes; the null check picks the
  // second. MEASURE drops its backend while being left, so EXPORT is requested in the middle of
  // MEASURE -> DEFAULT.
  QObject::connect(&project, &Project::measurementBackendChanged, &listening, [&] {
    if (!project.measurementBackend()) project.setProjectState(Mode::EXPORT);
  });
  QObject::connect(&project, &Project::projectStateAboutToBeChanged, &listening,
                   [&](Mode from, Mode to) {
                     events.push_back("about to change " + name(from) + " -> " + name(to));
                   });
  QObject::connect(&project, &Project::projectStateChanged, &listening, [&](Mode from, Mode to) {
    events.push_back("changed " + name(from) + " -> " + name(to) + " in " +
                     name(project.projectState()));
  });

  project.setProjectState(Mode::DEFAULT);
  // The second change starts from DEFAULT, not MEASURE, because the first one is finished before
  // the request is served. Were it served on the spot, the EXPORT pair would stand between the two
  // MEASURE -> DEFAULT lines.
  const std::vector<std::string> expected{
      "about to change MEASURE -> DEFAULT",
      "changed MEASURE -> DEFAULT in DEFAULT",
      "about to change DEFAULT -> EXPORT",
      "changed DEFAULT -> EXPORT in EXPORT",
  };
  EXPECT_EQ(events, expected);
  // The outer call asked for DEFAULT, yet it returns only after the waiting change has run too.
  EXPECT_EQ(project.projectState(), Mode::EXPORT);
  EXPECT_FALSE(project.annotationBackend()->clickEnabled());
  project.goToNextProjectState();
  EXPECT_EQ(project.projectState(), Mode::DEFAULT);
}

TEST_F(ProjectStatesTest, nextModes) {
  // `path` is entered mode by mode, then one goToNextProjectState() must lead to `next`. For
  // BOUNDARY the answer depends on the mode before it: after TRIM it is DEFAULT, after
  // SATELLITE_IMPORT it is SATELLITE_IMPORT again.
  struct Case {
    ProductId edition;
    std::vector<Mode> path;
    Mode next;
  };
  const ProductId quillon = ProductId::VELMORAQUILLON;
  const ProductId ostrel = ProductId::VELMORAOSTREL;
  const Case cases[] = {
      {quillon, {Mode::DEFAULT}, Mode::DEFAULT},
      {quillon, {Mode::INDEX, Mode::INDEX_CALCULATOR}, Mode::INDEX},
      {quillon, {Mode::IMPORT, Mode::SCAN_IMAGES_SUMMARY}, Mode::IMPORT},
      {quillon, {Mode::DEFAULT, Mode::TRIM}, Mode::BOUNDARY},
      {ostrel, {Mode::DEFAULT, Mode::TRIM, Mode::BOUNDARY}, Mode::DEFAULT},
      {ostrel, {Mode::DEFAULT, Mode::SATELLITE_IMPORT, Mode::BOUNDARY}, Mode::SATELLITE_IMPORT},
      {quillon, {Mode::DEFAULT, Mode::SATELLITE_IMPORT, Mode::BOUNDARY}, Mode::SATELLITE_IMPORT},
      {quillon, {Mode::DEFAULT, Mode::EXPORT}, Mode::DEFAULT},
      {ostrel, {Mode::DEFAULT, Mode::EXPORT}, Mode::DEFAULT},
      {quillon, {Mode::DEFAULT, Mode::COMPARE}, Mode::DEFAULT},
      {quillon, {Mode::DEFAULT, Mode::MEASURE}, Mode::DEFAULT},
      {quillon, {Mode::DEFAULT, Mode::ANNOTATE}, Mode::DEFAULT},
      {quillon, {Mode::DEFAULT, Mode::MAGIC_TOOL}, Mode::DEFAULT},
      {quillon, {Mode::DEFAULT, Mode::TARGETED_OPERATION}, Mode::DEFAULT},
      {quillon, {Mode::DEFAULT, Mode::ZONATE}, Mode::DEFAULT},
      {quillon, {Mode::INVALID}, Mode::DEFAULT},
  };
  for (const Case& c : cases) {
    // The number counts the modes before the last one: {INDEX, INDEX_CALCULATOR} is traced as
    // "INDEX_CALCULATOR after 1 modes".
    SCOPED_TRACE(name(c.path.back()) + " after " + std::to_string(c.path.size() - 1) +
                 " modes, edition " + std::to_string(int(c.edition)));
    Project& project = open(c.edition);
    enter(project, c.path);
    // Without arrival at the last mode of the path, the next step would be judged from the wrong
    // start.
    ASSERT_EQ(project.projectState(), c.path.back());
    project.goToNextProjectState();
    EXPECT_EQ(project.projectState(), c.next);
  }
}

// Entered from SATELLITE_IMPORT the boundary mode draws one boundary and
// returns when the drawing ends; from TRIM it edits boundaries, annotations
// not clickable while a geometry is edited.
TEST_F(ProjectStatesTest, boundaryModeByWhereItWasEnteredFrom) {
  // The edition is named because a project from plain open() has no boundary backend to test.
  Project& project = open(ProductId::VELMORAOSTREL);
  enter(project, {Mode::DEFAULT, Mode::SATELLITE_IMPORT});
  ASSERT_NE(project.boundaryBackend(), nullptr);
  project.setProjectState(Mode::BOUNDARY);
  // Fetched anew after the change instead of reusing the import mode's pointer, since a mode
  // change can replace the backend.
  BoundaryBackend* drawing = project.boundaryBackend();
  ASSERT_NE(drawing, nullptr);
  EXPECT_TRUE(drawing->onlyAdding());
  EXPECT_TRUE(drawing->addingBoundary());
  EXPECT_EQ(drawing->selectedVisualType(), VisualGeometryType::BOUNDARY);
  EXPECT_FALSE(project.annotationBackend()->clickEnabled());
  // Ending the drawing returns to the satellite import with a backend of its own.
  QSignalSpy onlyAdding(drawing, &BoundaryBackend::onlyAddingChanged);
  // Clearing ADDING stands for the end of the drawing. The mode change happens inside this call,
  // so the result can be checked on the next lines without an event loop.
  drawing->setEditState(boundary::ADDING, false);
  EXPECT_EQ(onlyAdding.count(), 1);
  EXPECT_EQ(project.projectState(), Mode::SATELLITE_IMPORT);
  EXPECT_NE(project.boundaryBackend(), nullptr);
  // `drawing` serves only as an address to compare with; the project no longer uses that backend,
  // so nothing should be called on it from here on.
  EXPECT_NE(project.boundaryBackend(), drawing);

  // The project is in SATELLITE_IMPORT at this point. Going through DEFAULT and TRIM makes TRIM
  // the mode directly before BOUNDARY, which selects editing over drawing.
  enter(project, {Mode::DEFAULT, Mode::TRIM, Mode::BOUNDARY});
  BoundaryBackend* editing = project.boundaryBackend();
  ASSERT_NE(editing, nullptr);
  EXPECT_FALSE(editing->onlyAdding());
  EXPECT_FALSE(editing->addingBoundary());
  AnnotationBackend* annotations = project.annotationBackend();
  EXPECT_TRUE(annotations->clickEnabled());
  editing->setEditState(boundary::EDITING, true);
  // Clicks are off with EDITING and GEOMETRY_PHASE both set. Clearing GEOMETRY_PHASE alone brings
  // them back, while EDITING stays set and the mode stays BOUNDARY.
  editing->setEditState(boundary::GEOMETRY_PHASE, true);
  EXPECT_FALSE(annotations->clickEnabled());
  editing->setEditState(boundary::GEOMETRY_PHASE, false);
  EXPECT_TRUE(annotations->clickEnabled());
  EXPECT_EQ(project.projectState(), Mode::BOUNDARY);

  // Leaving removes the backend and both kinds of clicks.
  QSignalSpy backendChanged(&project, &Project::boundaryBackendChanged);
  project.setProjectState(Mode::EXPORT);
  EXPECT_EQ(project.boundaryBackend(), nullptr);
  // One signal means the backend is removed outright, with no replacement announced in between.
  EXPECT_EQ(backendChanged.count(), 1);
  EXPECT_FALSE(annotations->clickEnabled());
}

// The emergency-response edition has no boundary backend: the steps that
// need one are skipped and the rest runs.
TEST_F(ProjectStatesTest, boundaryModeWithoutBoundaryBackend) {
  Project& project = open();
  // The click state still follows the way in, even with a null backend: off when coming from
  // SATELLITE_IMPORT, on when coming from TRIM.
  enter(project, {Mode::DEFAULT, Mode::SATELLITE_IMPORT, Mode::BOUNDARY});
  EXPECT_EQ(project.boundaryBackend(), nullptr);
  EXPECT_FALSE(project.annotationBackend()->clickEnabled());
  enter(project, {Mode::TRIM, Mode::BOUNDARY});
  EXPECT_EQ(project.boundaryBackend(), nullptr);
  EXPECT_TRUE(project.annotationBackend()->clickEnabled());
}

TEST_F(ProjectStatesTest, leavingCompareRestoresTheNormalDisplay) {
  const Mode leftFor[] = {Mode::DEFAULT, Mode::ANNOTATE, Mode::MEASURE, Mode::EXPORT};
  for (Mode next : leftFor) {
    SCOPED_TRACE(name(next));
    Project& project = open();
    project.setProjectState(Mode::DEFAULT);
    ASSERT_EQ(project.mapDisplayMode(), MapDisplayMode::NORMAL);
    QSignalSpy display(&project, &Project::mapDisplayModeChanged);
    project.setProjectState(Mode::COMPARE);
    EXPECT_EQ(project.mapDisplayMode(), MapDisplayMode::DOUBLE);
    // Moves away from the DOUBLE that COMPARE set, so leaving has to restore NORMAL from a display
    // chosen during the mode.
    project.setMapDisplayMode(MapDisplayMode::SPLIT);
    project.setProjectState(next);
    EXPECT_EQ(project.mapDisplayMode(), MapDisplayMode::NORMAL);
    // The three changes are NORMAL to DOUBLE on entering, DOUBLE to SPLIT by the explicit call,
    // and SPLIT to NORMAL on leaving.
    EXPECT_EQ(display.count(), 3);
    EXPECT_EQ(project.rightMapSelectedLayer(), nullptr);
  }
}

TEST_F(ProjectStatesTest, measuringIsBlockedWhileAnnotating) {
  Project& project = open();
  project.setProjectState(Mode::DEFAULT);
  QSignalSpy backendChanged(&project, &Project::measurementBackendChanged);
  project.setProjectState(Mode::MEASURE);
  MeasurementBackend* measurement = project.measurementBackend();
  ASSERT_NE(measurement, nullptr);
  EXPECT_EQ(backendChanged.count(), 1);
  // As the toolbar's measuring buttons do; before any type, unblocking
  // changes nothing.
  measurement->enterMeasurementMode(application::GeometryType::LINE);

  struct Case {
    AnnotationState annotationState;
    MeasurementBackend::State expected;
  };
  // The cases share one backend and run in order: each blocking state is followed by INVALID, so
  // unblocking always starts from BLOCKED. The annotation state DEFAULT blocks just as ADD does.
  const Case cases[] = {
      {AnnotationState::ADD, MeasurementBackend::State::BLOCKED},
      {AnnotationState::INVALID, MeasurementBackend::State::DEFAULT},
      {AnnotationState::DEFAULT, MeasurementBackend::State::BLOCKED},
      {AnnotationState::INVALID, MeasurementBackend::State::DEFAULT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.annotationState));
    // Emitting the signal by hand exercises the listener alone; no annotation is actually started.
    emit project.annotationBackend()->annotationStateChanged(c.annotationState);
    EXPECT_EQ(measurement->measurementState(), c.expected);
  }

  project.setProjectState(Mode::DEFAULT);
  EXPECT_EQ(project.measurementBackend(), nullptr);
  // One signal for the backend created on entering MEASURE, one for its removal. `measurement`
  // must not be used after this.
  EXPECT_EQ(backendChanged.count(), 2);
  // The connection ended with the mode.
  emit project.annotationBackend()->annotationStateChanged(AnnotationState::ADD);
}

// Selecting a layer that does not fit what is drawn ends the annotation mode.
TEST_F(ProjectStatesTest, annotateLeavesForALayerThatDoesNotFit) {
  struct Case {
    const char* what;
    LayerType layer;
    VisualGeometryType drawing;
    Mode expected;
  };
  // Expecting DEFAULT marks a misfit, ANNOTATE a fit. The same layer type can be either: an image
  // does not fit tops but fits an annotation, and a targeted operation is the reverse.
  const Case cases[] = {
      {"image under tops", LayerType::IMAGE, VisualGeometryType::BOUNDARY_TOPS, Mode::DEFAULT},
      {"zonation under obstacle", LayerType::ZONATION, VisualGeometryType::OBSTACLE, Mode::DEFAULT},
      {"operation under annotation", LayerType::TARGETED_OPERATION, VisualGeometryType::ANNOTATION,
       Mode::DEFAULT},
      {"image under annotation", LayerType::IMAGE, VisualGeometryType::ANNOTATION, Mode::ANNOTATE},
      {"operation under tops", LayerType::TARGETED_OPERATION, VisualGeometryType::BOUNDARY_TOPS,
       Mode::ANNOTATE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Project& project = open();
    enter(project, {Mode::DEFAULT, Mode::ANNOTATE});
    // Sets the geometry being drawn, against which the selected layer is then judged.
    project.annotationBackend()->addAnnotationStart(c.drawing);
    TestLayer layer("plain", modelstest::day(0), true, c.layer);
    emit project.selectedLayerChanged(&layer);
    EXPECT_EQ(project.projectState(), c.expected);
    // Deselecting must not alter the outcome: a project still in ANNOTATE stays there although no
    // layer is selected.
    emit project.selectedLayerChanged(nullptr);
    EXPECT_EQ(project.projectState(), c.expected);
  }
}

// Destroying the project leaves its mode while the backends still exist;
// the leave actions may ask the project for its mode, which has none then.
TEST_F(ProjectStatesTest, closingTheProjectLeavesTheMode) {
  const Mode modes[] = {Mode::DEFAULT, Mode::MEASURE, Mode::COMPARE, Mode::ANNOTATE};
  for (Mode mode : modes) {
    SCOPED_TRACE(name(mode));
    Project& project = open();
    // For DEFAULT the list holds the same mode twice, and the second request changes nothing.
    enter(project, {Mode::DEFAULT, mode});
    QSignalSpy changed(&project, &Project::projectStateChanged);
    QSignalSpy measurement(&project, &Project::measurementBackendChanged);
    // Destroys the project, so the `project` reference is dead from here on. The spies are
    // separate objects and keep their counts.
    m_project.reset();
    EXPECT_EQ(changed.count(), 0);
    // This is the visible proof that the leave action ran: MEASURE drops its backend and signals
    // it once, although no mode change is announced.
    EXPECT_EQ(measurement.count(), mode == Mode::MEASURE ? 1 : 0);
  }
}

}  // namespace
