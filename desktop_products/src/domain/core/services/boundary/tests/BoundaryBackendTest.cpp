/*
 * Drives the boundary backend through its invokable calls and checks what comes out: edit states,
 * map cursor, notices, usage events, model rows and data files. A World wires a backend to a real
 * model, map service and project data, and records the notices and the finished-editing events it
 * causes. Tests bring it into a state, act, answer the recorded question if there is one, and then
 * compare. The long table covers the state changes row by row, and the tests after it cover names,
 * saving, removal, area checks, selection and imports. The import tests write their own source
 * files into a temporary folder apart from the project's data folder.
 */
#include "domain/core/services/boundary/BoundaryBackend.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "domain/core/entities/ProjectData.h"
#include "domain/core/models/BoundaryModel.h"
#include "domain/core/models/EditableBoundaryItem.h"
#include "domain/core/models/tests/BoundaryFixtures.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/project/BoundaryService.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "domain/mixpanel/services/MixpanelEnums.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "domain/storage/Project.h"

namespace {

using boundary::EditStates;
using geometry::VisualGeometryType;
using notification::Code;
using Properties = QMultiMap<QString, QVariant>;

// The corner from which the stored squares, the drawn triangles and the import files are laid out,
// so an expected centre can be worked out from it plus an offset.
constexpr double kLat = geometrytest::kLat;
constexpr double kLng = geometrytest::kLng;

// One open project's boundaries as the project wires them: the data's
// items reach the model, and the backend over both.
struct World {
  // Only three members are named here; the others use their own initializers. The connections are
  // made in the body, when all members exist, so the lambdas can reach the model and the vectors.
  explicit World(ApplicationSettings& settings)
      : folders{settings}, map{settings}, backend{model,       map,     data,   noticeService,
                                                  usageEvents, folders, nullptr} {
    // The model hears of items only through these three connections. Without them a boundary added
    // to the data would never show up as a row, and looking it up by id in the model would fail.
    QObject::connect(&data, &ProjectData::itemAdded, &model,
                     [this](QUuid id, AbstractLayerItem* item) {
                       model.addBoundary(id, item, application::ItemState::NEW, false);
                     });
    QObject::connect(&data, &ProjectData::itemRemoved, &model,
                     [this](QUuid id) { model.removeBoundary(id); });
    QObject::connect(&data, &ProjectData::itemChanged, &model,
                     [this](QUuid id) { model.changeBoundary(id); });
    // The notice is copied with its callbacks, so answer() can run one long after the signal has
    // passed. A null notice is skipped, which keeps the count equal to the notices really shown.
    QObject::connect(&noticeService, &NotificationService::notificationChanged, &receiver,
                     [this](const NotificationDataPtr& notice) {
                       if (notice) notices.push_back(*notice);
                     });
    QObject::connect(&usageEvents,
                     &application::mixpanel::testing::MixpanelEventRecorder::eventReceived,
                     &receiver, [this](const QString& name, const Properties& properties) {
                       // Other usage events are dropped, so a test can expect an exact number of
                       // finished additions and edits.
                       if (name == "FIELD_BOUNDARY_EDITING_FINISHED") events.push_back(properties);
                     });
  }

  // A stored boundary with a data file: a square of 0.001° at `offsetDeg`
  // east of the corner.
  BoundaryItem* stored(const QString& name, VisualGeometryType type, double offsetDeg = 0) {
    // The file name holds a new UUID, so boundaries stored side by side, or by earlier table rows
    // in the same folder, never share a data file.
    auto item = boundarytest::boundary(
        name, "bdr_" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".geojson",
        boundarytest::area(kLat, kLng + offsetDeg, 0.001, type), true, folders.dataFolder());
    // The plain pointer is taken before release() empties the unique pointer. It serves the test
    // for as long as the boundary stays in the project.
    BoundaryItem* added = item.get();
    data.addItem(item.release());
    return added;
  }

  // A triangle drawn as `type`, in the geometry phase.
  void draw(VisualGeometryType type = VisualGeometryType::BOUNDARY) {
    // The order matters: the start sets the type, and the first point creates the editable
    // boundary, which is null before that. The first point has index 0, so the next two go in at 1
    // and 2. They run north and then east, a clockwise right triangle with legs of 0.001°.
    backend.addBoundaryStart(type);
    backend.addBoundaryGeometry({kLat, kLng});
    EditableGeometryItem* geometry = backend.editableBoundary()->geometry();
    geometry->addPoint(1, {kLat + 0.001, kLng});
    geometry->addPoint(2, {kLat + 0.001, kLng + 0.001});
  }

  // Answers the last notice, which must be a question.
  void answer(notification::Option option) {
    // A failed assertion here leaves only this function, not the calling test. An option without a
    // callback does nothing, so a test can give an answer for which the question registered no
    // action.
    ASSERT_FALSE(notices.empty());
    ASSERT_EQ(notices.back().type, notification::Type::QUESTION);
    const auto callback = notices.back().callbacks.find(option);
    if (callback != notices.back().callbacks.end()) callback->second();
  }

  // Members are built in this order and destroyed in reverse. The backend holds references to the
  // model, map, data, notice service and usage recorder, so it has to come after them: it is then
  // built last of these and destroyed first.
  const application::paths::Folders folders;
  MapService map;
  BoundaryModel model{nullptr};
  ProjectData data{data::storage::Project(), nullptr};
  NotificationService noticeService;  // where the backend raises its notices
  application::mixpanel::testing::MixpanelEventRecorder usageEvents;  // and records its usage
  BoundaryBackend backend;
  std::vector<NotificationData> notices;
  std::vector<Properties> events;
  // Declared last and so destroyed first: that cuts the notice and event connections before the
  // vectors they write to are gone.
  QObject receiver;
};

// Adds to the base fixture what boundary files need: GDAL running and a data folder on disk. The
// import fixture below inherits both.
class BoundaryBackendTest : public application::testing::CoreFoldersTest {
 protected:
  // Runs once per suite and not per test. The import suite is a suite of its own, so it starts and
  // ends GDAL again.
  static void SetUpTestSuite() { velmora::gdal::init(); }
  static void TearDownTestSuite() { velmora::gdal::finalize(); }
  void SetUp() override {
    CoreFoldersTest::SetUp();
    // Must exist before stored() or a finished addition writes a file. Two tests delete it on
    // purpose to make a save fail.
    ASSERT_TRUE(QDir().mkpath(folders().dataFolder()));
  }
  void TearDown() override {
    // The backend drops editable boundaries with a delayed delete, and a test body runs no event
    // loop to carry it out. Sending the pending deletions here frees them before the base fixture
    // is torn down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CoreFoldersTest::TearDown();
  }
  QStringList dataFiles() const { return QDir(folders().dataFolder()).entryList(QDir::Files); }
};

// The states the table expects, as an activity joined with a phase. Drawing is 1 | 8 = 9, naming 1
// | 4 = 5, editing 2 | 4 = 6 and reshaping 2 | 8 = 10. Adding alone has no phase, because nothing
// is drawn before the first click.
const EditStates kIdle;
const EditStates kAdding = boundary::ADDING;
const EditStates kDrawing = boundary::ADDING | boundary::GEOMETRY_PHASE;
const EditStates kNaming = boundary::ADDING | boundary::CONTENT_PHASE;
const EditStates kEditing = boundary::EDITING | boundary::CONTENT_PHASE;
const EditStates kReshaping = boundary::EDITING | boundary::GEOMETRY_PHASE;

// Needs no fixture, since it writes no boundary file: it looks only at flags and at how often they
// signal.
TEST(BoundaryBackend, startingToAddEntersTheAddingStateOnce) {
  application::testing::MemorySettings settings;
  MapService mapService{settings};
  BoundaryModel model(nullptr);
  ProjectData projectData(data::storage::Project(), nullptr);
  NotificationService notices;
  application::mixpanel::testing::MixpanelEventRecorder usageEvents;
  BoundaryBackend backend(model, mapService, projectData, notices, usageEvents,
                          application::paths::Folders(settings), nullptr);
  QSignalSpy states(&backend, &BoundaryBackend::editStatesChanged);
  QSignalSpy visualType(&backend, &BoundaryBackend::selectedVisualTypeChanged);
  QSignalSpy onlyAdding(&backend, &BoundaryBackend::onlyAddingChanged);

  backend.addBoundaryStart(VisualGeometryType::BOUNDARY);
  EXPECT_TRUE(backend.addingBoundary());
  EXPECT_FALSE(backend.editingBoundaryGeometry());
  EXPECT_EQ(backend.selectedVisualType(), VisualGeometryType::BOUNDARY);
  // Already adding: only the visual type changes.
  backend.addBoundaryStart(VisualGeometryType::OBSTACLE);
  backend.addBoundaryStart(VisualGeometryType::OBSTACLE);
  EXPECT_EQ(backend.selectedVisualType(), VisualGeometryType::OBSTACLE);
  EXPECT_EQ(states.count(), 1);
  // UNSET to BOUNDARY and BOUNDARY to OBSTACLE give two signals; the repeated OBSTACLE gives none.
  EXPECT_EQ(visualType.count(), 2);

  backend.setEditState(boundary::GEOMETRY_PHASE, true);
  EXPECT_TRUE(backend.editingBoundaryGeometry());
  // The geometry flag stays set here, yet the property turns false: a phase counts only together
  // with ADDING or EDITING. The three state signals are the start, the phase going on and ADDING
  // going off.
  backend.setEditState(boundary::ADDING, false);
  EXPECT_FALSE(backend.editingBoundaryGeometry());
  EXPECT_EQ(states.count(), 3);

  backend.setOnlyAdding(true);
  backend.setOnlyAdding(true);
  EXPECT_EQ(onlyAdding.count(), 1);
}

// Each row names a starting situation, one action, the question it must raise with the answer
// given, and the full result. Rows differ in one step where possible, so a failing row points at
// the transition that broke.
TEST_F(BoundaryBackendTest, everyStepGoesToItsStateWithItsCursorQuestionAndAnalytics) {
  using Step = std::function<void(World&)>;
  // Both helpers store the boundary they open. Rows that use one therefore expect a boundary in
  // the model though the backend created none, also when the helper is the action itself.
  auto edit = [](World& w) {
    w.backend.editBoundaryStart(w.stored("Field", VisualGeometryType::BOUNDARY)->id());
  };
  auto obstacle = [](World& w) {
    w.backend.editBoundaryStart(w.stored("Pond", VisualGeometryType::OBSTACLE)->id());
  };
  // The answer is read only when a question is expected; rows with NONE carry YES just to fill the
  // field.
  struct Case {
    const char* what;
    Step arrange;
    Step act;
    Code asked;  // NONE: no question
    notification::Option answer;
    EditStates states;
    // A cross while clicks place or move points, which includes adding before the first point; an
    // arrow when idle or in the content form.
    Qt::CursorShape cursor;
    bool editable;
    int boundaries;         // in the model afterwards
    QStringList sentFlags;  // of the one boundary event sent; empty: none sent
  };
  const notification::Option YES = notification::YES;
  const notification::Option NO = notification::NO;
  const Case cases[] = {
      {"idle, start adding",
       [](World&) {},
       [](World& w) { w.backend.addBoundaryStart(VisualGeometryType::BOUNDARY); },
       Code::NONE,
       YES,
       kAdding,
       Qt::CrossCursor,
       false,
       0,
       {}},
      {"adding, first point",
       [](World& w) { w.backend.addBoundaryStart(VisualGeometryType::BOUNDARY); },
       [](World& w) {
         // The editable boundary exists from this first point on, but the model stays at zero rows
         // until the addition is finished.
         w.backend.addBoundaryGeometry({kLat, kLng});
       },
       Code::NONE,
       YES,
       kDrawing,
       Qt::CrossCursor,
       true,
       0,
       {}},
      {"idle, reuse",
       [](World& w) { w.stored("Field", VisualGeometryType::BOUNDARY); },
       [](World& w) { w.backend.reuseBoundary(w.model.find(0)); },
       Code::NONE,
       YES,
       kDrawing,
       Qt::CrossCursor,
       true,
       1,
       {}},
      {"idle, reuse an unknown id",
       [](World&) {},
       [](World& w) { w.backend.reuseBoundary(QUuid::createUuid()); },
       Code::NONE,
       YES,
       kIdle,
       Qt::ArrowCursor,
       false,
       0,
       {}},
      {"drawing, finish the geometry",
       [](World& w) { w.draw(); },
       [](World& w) { w.backend.editGeometryFinish(); },
       Code::NONE,
       YES,
       kNaming,
       Qt::ArrowCursor,
       true,
       0,
       {}},
      {"drawing, cancel the geometry: yes",
       [](World& w) { w.draw(); },
       [](World& w) { w.backend.editGeometryCancel(); },
       Code::CONFIRM_DISCARD_UNSAVED_BOUNDARY,
       YES,
       kIdle,
       Qt::ArrowCursor,
       false,
       0,
       {"BOUNDARY_DRAWN", "BOUNDARY_RESET"}},
      {"drawing an obstacle, cancel the geometry: no",
       [](World& w) { w.draw(VisualGeometryType::OBSTACLE); },
       [](World& w) { w.backend.editGeometryCancel(); },
       Code::CONFIRM_DISCARD_UNSAVED_OBSTACLE,
       NO,
       kDrawing,
       Qt::CrossCursor,
       true,
       0,
       {}},
      {"naming, finish",
       [](World& w) {
         // The content phase of an addition is reached by finishing the geometry, so both calls
         // are needed before the boundary can be finished under its name.
         w.draw();
         w.backend.editGeometryFinish();
       },
       [](World& w) { w.backend.editBoundaryFinish(); },
       Code::NONE,
       YES,
       kIdle,
       Qt::ArrowCursor,
       false,
       1,
       {"BOUNDARY_DRAWN"}},
      {"naming, cancel: yes",
       [](World& w) {
         // A discarded drawing still sends its event: it counts as drawn with the reset flag
         // added, while a finished one is sent as drawn alone.
         w.draw();
         w.backend.editGeometryFinish();
       },
       [](World& w) { w.backend.editBoundaryCancel(); },
       Code::CONFIRM_DISCARD_UNSAVED_BOUNDARY,
       YES,
       kIdle,
       Qt::ArrowCursor,
       false,
       0,
       {"BOUNDARY_DRAWN", "BOUNDARY_RESET"}},
      {"adding with nothing drawn, exit",
       [](World& w) { w.backend.addBoundaryStart(VisualGeometryType::OBSTACLE); },
       [](World& w) { EXPECT_TRUE(w.backend.exitCurrentState()); },
       Code::NONE,
       YES,
       kIdle,
       Qt::ArrowCursor,
       false,
       0,
       {}},
      {"idle, exit",
       [](World&) {},
       [](World& w) { EXPECT_FALSE(w.backend.exitCurrentState()); },
       Code::NONE,
       YES,
       kIdle,
       Qt::ArrowCursor,
       false,
       0,
       {}},
      {"idle, edit", [](World&) {}, edit, Code::NONE, YES, kEditing, Qt::ArrowCursor, true, 1, {}},
      {"idle, edit an unknown id",
       [](World&) {},
       [](World& w) { w.backend.editBoundaryStart(QUuid::createUuid()); },
       Code::NONE,
       YES,
       kIdle,
       Qt::ArrowCursor,
       false,
       0,
       {}},
      {"drawing, edit another: yes keeps the geometry phase",
       [](World& w) { w.draw(); },
       edit,
       Code::CONFIRM_DISCARD_UNSAVED_BOUNDARY,
       YES,
       kEditing | boundary::GEOMETRY_PHASE,
       Qt::CrossCursor,
       true,
       1,
       {"BOUNDARY_DRAWN", "BOUNDARY_RESET"}},
      {"drawing, edit another: no",
       [](World& w) { w.draw(); },
       edit,
       Code::CONFIRM_DISCARD_UNSAVED_BOUNDARY,
       NO,
       kDrawing,
       Qt::CrossCursor,
       true,
       1,
       {}},
      {"editing, reshape",
       edit,
       [](World& w) { w.backend.editBoundaryGeometryStart(); },
       Code::NONE,
       YES,
       kReshaping,
       Qt::CrossCursor,
       true,
       1,
       {}},
      {"reshaping, finish the geometry",
       [&](World& w) {
         // Capturing the helper by reference works because the table and the helper live in the
         // same function call.
         edit(w);
         w.backend.editBoundaryGeometryStart();
       },
       [](World& w) { w.backend.editGeometryFinish(); },
       Code::NONE,
       YES,
       kEditing,
       Qt::ArrowCursor,
       true,
       1,
       {}},
      {"reshaping, cancel the geometry: yes",
       [&](World& w) {
         edit(w);
         w.backend.editBoundaryGeometryStart();
         // The move gives the cancel a changed area to take back. After YES the edit goes on in
         // the content form with its copy still open, whereas cancelling a new drawing goes back
         // to idle.
         w.backend.editableBoundary()->geometry()->movePoint(0, {kLat + 0.0005, kLng});
       },
       [](World& w) { w.backend.editGeometryCancel(); },
       Code::REVERT_CHANGE_OF_AREA,
       YES,
       kEditing,
       Qt::ArrowCursor,
       true,
       1,
       {}},
      {"editing unchanged, cancel",
       edit,
       [](World& w) { w.backend.editBoundaryCancel(); },
       Code::NONE,
       YES,
       kIdle,
       Qt::ArrowCursor,
       false,
       1,
       {}},
      {"editing renamed, cancel: no",
       [&](World& w) {
         // The new name is what brings up the question: the row before cancels an unchanged edit
         // and is asked nothing. With NO, the edit and its copy stay open.
         edit(w);
         w.backend.editableBoundary()->setDisplayName("Renamed");
       },
       [](World& w) { w.backend.editBoundaryCancel(); },
       Code::CONFIRM_DISCARD_BOUNDARY_CHANGES,
       NO,
       kEditing,
       Qt::ArrowCursor,
       true,
       1,
       {}},
      {"editing a renamed obstacle, exit: yes",
       [&](World& w) {
         // Obstacles have question codes of their own, so this row checks the choice of code as
         // well as the exit.
         obstacle(w);
         w.backend.editableBoundary()->setDisplayName("Lake");
       },
       [](World& w) { EXPECT_TRUE(w.backend.exitCurrentState()); },
       Code::CONFIRM_DISCARD_OBSTACLE_CHANGES,
       YES,
       kIdle,
       Qt::ArrowCursor,
       false,
       1,
       {}},
      {"editing, remove it: yes",
       edit,
       [](World& w) { w.backend.askRemoveBoundary(w.model.selectedBoundaryId()); },
       Code::CONFIRM_DELETE_BOUNDARY,
       YES,
       kIdle,
       Qt::ArrowCursor,
       false,
       0,
       {}},
      {"editing an obstacle, remove it: no",
       obstacle,
       [](World& w) { w.backend.askRemoveBoundary(w.model.selectedBoundaryId()); },
       Code::CONFIRM_DELETE_OBSTACLE,
       NO,
       kEditing,
       Qt::ArrowCursor,
       true,
       1,
       {}},
      {"editing, remove an unknown id",
       edit,
       [](World& w) { w.backend.askRemoveBoundary(QUuid::createUuid()); },
       Code::NONE,
       YES,
       kEditing,
       Qt::ArrowCursor,
       true,
       1,
       {}},
  };
  const QStringList allFlags{"BOUNDARY_IMPORTED", "BOUNDARY_DRAWN", "BOUNDARY_EDITED",
                             "BOUNDARY_RESET", "BOUNDARY_REUSED"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new World for every row keeps selection, state and model contents from leaking into the
    // next. The data folder is shared by all rows, which does no harm because stored files have
    // unique names.
    World w{settings()};
    c.arrange(w);
    // Drops whatever the preparation raised, so that the counts below belong to the action alone.
    w.notices.clear();
    w.events.clear();
    c.act(w);
    if (c.asked == Code::NONE) {
      // The streamed code is evaluated only when the expectation fails, that is when there is a
      // first notice to read.
      EXPECT_TRUE(w.notices.empty()) << int(w.notices.front().code);
    } else {
      // This has to be an assertion that stops the test, because the next lines read the first and
      // last notice and would otherwise touch an empty vector.
      ASSERT_EQ(w.notices.size(), 1u);
      EXPECT_EQ(w.notices.front().code, c.asked);
      w.answer(c.answer);
    }
    // Compared as a whole set, so a leftover flag fails the row. Giving up a drawing to edit
    // another boundary, for example, ends with both phases set: 2 | 4 | 8 = 14.
    EXPECT_EQ(w.backend.editStates(), c.states);
    EXPECT_EQ(w.map.mapCursor(), c.cursor);
    EXPECT_EQ(w.backend.editableBoundary() != nullptr, c.editable);
    EXPECT_EQ(w.model.rowCount(), c.boundaries);
    if (c.sentFlags.isEmpty()) {
      EXPECT_TRUE(w.events.empty());
      continue;
    }
    ASSERT_EQ(w.events.size(), 1u);
    // Goes through all known flags and not just the expected ones, so one sent by mistake fails
    // too. A flag missing from the event reads as false.
    for (const QString& flag : allFlags) {
      EXPECT_EQ(w.events.front().value(flag).toBool(), c.sentFlags.contains(flag))
          << flag.toStdString();
    }
  }
}

// Choosing BOUNDARY_TOPS must give an ordinary BOUNDARY, both in the item and in the event. A
// click-through without typing a name keeps the automatic one.
TEST_F(BoundaryBackendTest, aDrawnBoundaryIsNamedTypedSavedAndSelected) {
  struct Case {
    VisualGeometryType chosen;
    VisualGeometryType drawn;
    QString name;
  };
  const Case cases[] = {
      {VisualGeometryType::BOUNDARY, VisualGeometryType::BOUNDARY, "Boundary 2"},
      {VisualGeometryType::BOUNDARY_TOPS, VisualGeometryType::BOUNDARY, "Boundary 2"},
      {VisualGeometryType::OBSTACLE, VisualGeometryType::OBSTACLE, "Obstacle"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    World w{settings()};
    // This takes the name "Boundary", so a drawn boundary becomes "Boundary 2", while "Obstacle"
    // is still free and gets no number.
    w.stored("Boundary", VisualGeometryType::BOUNDARY, 0.01);
    QSignalSpy created(&w.backend, &BoundaryBackend::boundaryCreated);
    w.draw(c.chosen);
    EXPECT_EQ(w.backend.editableBoundary()->displayName(), c.name);
    w.backend.editGeometryFinish();
    w.backend.editBoundaryFinish();

    BoundaryItem* boundary = w.model.selectedBoundary();
    ASSERT_NE(boundary, nullptr);
    EXPECT_EQ(boundary->displayName(), c.name);
    EXPECT_EQ(boundary->geometry()->visualType(), c.drawn);
    EXPECT_TRUE(boundary->dataItemAvailable());
    EXPECT_TRUE(boundary->geometry()->hasCorrectWindingOrder());
    EXPECT_EQ(created.count(), 1);
    ASSERT_EQ(w.events.size(), 1u);
    EXPECT_EQ(w.events.front().value("GEOMETRY_VISUAL_TYPE").value<VisualGeometryType>(), c.drawn);
    // The item's area goes through the conversion to hectares, because the event reports hectares.
    EXPECT_NEAR(w.events.front().value("BOUNDARY_AREA").toDouble(),
                MeasurementSystemHelper::areaToHectares(boundary->area()), 1e-9);
    // Without this the comparison above would also hold if both areas were zero.
    EXPECT_GT(boundary->area(), 0);
  }
}

TEST_F(BoundaryBackendTest, aReusedBoundaryBecomesANewOneUnderAUniqueName) {
  World w{settings()};
  BoundaryItem* source = w.stored("Field 9", VisualGeometryType::OBSTACLE);
  // The copy arrives complete in the geometry phase, so the geometry can be finished without
  // adding a point.
  w.backend.reuseBoundary(source->id());
  w.backend.editGeometryFinish();
  w.backend.editBoundaryFinish();
  ASSERT_EQ(w.model.rowCount(), 2);
  BoundaryItem* copy = w.model.selectedBoundary();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->id(), source->id());
  // The number at the end of the name is counted up, 9 to 10, and no second number is appended.
  EXPECT_EQ(copy->displayName(), "Field 10");
  EXPECT_EQ(copy->geometry()->visualType(), VisualGeometryType::OBSTACLE);
  EXPECT_NEAR(copy->area(), source->area(), source->area() * 1e-9);
  ASSERT_EQ(w.events.size(), 1u);
  EXPECT_TRUE(w.events.front().value("BOUNDARY_REUSED").toBool());
}

TEST_F(BoundaryBackendTest, finishingAnEditRenamesAndRewritesTheBoundary) {
  World w{settings()};
  BoundaryItem* field = w.stored("Field", VisualGeometryType::BOUNDARY);
  // Copied before the edit, since finishing gives the same item another file name.
  const QString oldFile = field->fileName();
  w.backend.editBoundaryStart(field->id());
  w.backend.editableBoundary()->setDisplayName("Meadow");
  w.backend.editBoundaryFinish();
  EXPECT_EQ(w.backend.editStates(), kIdle);
  EXPECT_EQ(field->displayName(), "Meadow");
  EXPECT_TRUE(w.data.boundaryNames().contains("Meadow"));
  // Only the name changed, and still the data file was written anew.
  EXPECT_NE(field->fileName(), oldFile);
  EXPECT_TRUE(field->dataItemAvailable());
  // The edit is written into the existing item: the pointer is the same as before, and it is
  // selected.
  EXPECT_EQ(w.model.selectedBoundary(), field);
  EXPECT_TRUE(w.notices.empty());

  // A reshaped boundary whose file cannot be written says so.
  w.backend.editBoundaryStart(field->id());
  w.backend.editBoundaryGeometryStart();
  w.backend.editableBoundary()->geometry()->movePoint(0, {kLat + 0.0005, kLng});
  w.backend.editGeometryFinish();
  // The folder goes only after the boundary was opened and reshaped, so writing the new file is
  // the one step left to fail.
  ASSERT_TRUE(QDir(folders().dataFolder()).removeRecursively());
  w.backend.editBoundaryFinish();
  ASSERT_EQ(w.notices.size(), 1u);
  EXPECT_EQ(w.notices.front().code, Code::FAILED_SAVE_BOUNDARY);
  EXPECT_TRUE(w.notices.front().message.contains("Meadow"));
}

TEST_F(BoundaryBackendTest, aNewBoundaryWhoseSaveFailedIsNotSilent) {
  World w{settings()};
  w.draw(VisualGeometryType::OBSTACLE);
  w.backend.editGeometryFinish();
  ASSERT_TRUE(QDir(folders().dataFolder()).removeRecursively());
  // Capturing starts after the drawing is done, so only errors logged while finishing are counted,
  // and exactly one is expected. "Obstacle" at the end of the text is the automatic name.
  const quarn::testing::LogCapture log(quarn::log::LogLevel::ERROR);
  w.backend.editBoundaryFinish();
  EXPECT_EQ(log.count(quarn::log::LogLevel::ERROR,
                      "BoundaryBackend: Could not save boundary "
                      "Obstacle"),
            1u);
  ASSERT_EQ(w.notices.size(), 1u);
  EXPECT_EQ(w.notices.front().code, Code::FAILED_SAVE_OBSTACLE);
}

TEST_F(BoundaryBackendTest, removingDeletesTheDataFileWithItsSideFiles) {
  World w{settings()};
  // A fixed .shp ending lets the test build the names of the side files: chopped(4) removes
  // ".shp", and each other ending is put in its place.
  const QString plain = "bdr_" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".shp";
  auto item = boundarytest::boundary(
      "Field", plain, boundarytest::area(kLat, kLng, 0.001, VisualGeometryType::BOUNDARY), true,
      folders().dataFolder());
  BoundaryItem* field = item.get();
  w.data.addItem(item.release());
  for (const QString ending : {".shx", ".dbf", ".prj", ".cpg"}) {
    ASSERT_TRUE(boundarytest::writeBytes(folders().dataFolder() + plain.chopped(4) + ending, "x"));
  }
  // Has the ending of a side file but another base name. It must survive, which shows that removal
  // goes by the boundary's own base name.
  ASSERT_TRUE(boundarytest::writeBytes(folders().dataFolder() + "kept.dbf", "x"));
  w.backend.askRemoveBoundary(field->id());
  ASSERT_EQ(w.notices.size(), 1u);
  EXPECT_TRUE(w.notices.front().message.contains("Field"));
  w.answer(notification::YES);
  EXPECT_EQ(w.model.rowCount(), 0);
  EXPECT_EQ(dataFiles(), QStringList{"kept.dbf"});
}

TEST_F(BoundaryBackendTest, theAreaTestOfTheEditedGeometryReachesTheBackend) {
  World w{settings()};
  QSignalSpy valid(&w.backend, &BoundaryBackend::boundaryAreaValidChanged);
  w.draw();
  // Nothing of a few hundred square metres passes.
  w.backend.setBoundaryValidator([](int squareMetres) { return squareMetres > 1000000; });
  // The fourth corner completes the square. A side of 0.001° is at most about 111 m, so the area
  // is at most about 12,300 square metres and fails the limit of 1,000,000.
  w.backend.editableBoundary()->geometry()->addPoint(3, {kLat, kLng + 0.001});
  ASSERT_EQ(valid.count(), 1);
  EXPECT_FALSE(valid.front().at(0).toBool());

  // A restored geometry reports as well.
  BoundaryItem* field = w.stored("Field", VisualGeometryType::BOUNDARY);
  // Ends the addition first, so that opening the stored boundary does not put a drawing at risk.
  w.backend.editBoundaryFinish();
  w.backend.editBoundaryStart(field->id());
  w.backend.editBoundaryGeometryStart();
  w.backend.editableBoundary()->geometry()->movePoint(0, {kLat + 0.0005, kLng});
  // Leaves the cancel question as the last notice, which is the one answer() looks at.
  w.notices.clear();
  w.backend.editGeometryCancel();
  w.answer(notification::YES);
  // Forgets the signals of the earlier steps, so the count below covers just the one move after
  // the restore.
  valid.clear();
  w.backend.setBoundaryValidator([](int squareMetres) { return squareMetres > 1000000; });
  w.backend.editableBoundary()->geometry()->movePoint(0, {kLat + 0.0002, kLng});
  // Exactly one signal for one move: the restored geometry is connected to the backend, and
  // connected only once.
  ASSERT_EQ(valid.count(), 1);
  EXPECT_FALSE(valid.front().at(0).toBool());
}

TEST_F(BoundaryBackendTest, selectionTogglesAndCentringMovesTheLeftMap) {
  World w{settings()};
  BoundaryItem* field = w.stored("Field", VisualGeometryType::BOUNDARY, 0.01);
  QSignalSpy centred(&w.map, &MapService::requestCenterMap);
  w.backend.toggleSelectBoundary(field->id());
  EXPECT_EQ(w.model.selectedBoundaryId(), field->id());
  w.backend.toggleSelectBoundary(field->id());
  EXPECT_TRUE(w.model.selectedBoundaryId().isNull());

  // An unknown id must not move the map, even though the call itself is allowed.
  w.backend.centerOnBoundary(QUuid::createUuid());
  EXPECT_EQ(centred.count(), 0);
  w.backend.centerOnBoundary(field->id());
  EXPECT_EQ(w.model.selectedBoundaryId(), field->id());
  ASSERT_EQ(centred.count(), 1);
  EXPECT_EQ(centred.front().at(0).value<application::MapPosition>(),
            application::MapPosition::LEFT);
  // The square starts 0.01° east of the corner and is 0.001° wide, so its centre lies at 0.0005°
  // north and 0.01 + 0.0005 = 0.0105° east.
  const QGeoCoordinate centre = centred.front().at(1).value<QGeoCoordinate>();
  EXPECT_NEAR(centre.latitude(), kLat + 0.0005, 1e-9);
  EXPECT_NEAR(centre.longitude(), kLng + 0.0105, 1e-9);
}

class BoundaryImportBackendTest : public BoundaryBackendTest {
 protected:
  // A GeoJSON file of the squares (each 0.001°, named when a name is given,
  // with a hole when asked for) and a line.
  QUrl source(const QString& name, const std::vector<QString>& names, bool holes = false,
              bool line = false) {
    QStringList features;
    for (std::size_t i = 0; i < names.size(); ++i) {
      // Squares 0.001° wide start every 0.002°, which leaves a gap as wide as a square, so
      // neighbours never touch.
      const double lng = kLng + 0.002 * double(i);
      auto ring = [](double x, double y, double size) {
        // Four corners, counter-clockwise from the south-west, with the first repeated to close
        // the ring as GeoJSON requires.
        return QString("[[%1,%2],[%3,%2],[%3,%4],[%1,%4],[%1,%2]]")
            .arg(x, 0, 'f', 6)
            .arg(y, 0, 'f', 6)
            .arg(x + size, 0, 'f', 6)
            .arg(y + size, 0, 'f', 6);
      };
      QString rings = ring(lng, kLat, 0.001);
      // The hole sits in the middle: 0.00025 margin, 0.0005 hole and 0.00025 margin make up the
      // 0.001 of the square.
      if (holes) rings += "," + ring(lng + 0.00025, kLat + 0.00025, 0.0005);
      const QString properties =
          names[i].isEmpty() ? "{}" : QString("{\"name\":\"%1\"}").arg(names[i]);
      features << QString(
                      "{\"type\":\"Feature\",\"properties\":%1,\"geometry\":{\"type\":"
                      "\"Polygon\",\"coordinates\":[%2]}}")
                      .arg(properties, rings);
    }
    // A line cannot become a boundary. Next to areas it leads to the incomplete notice, and alone
    // to the one for no supported geometry.
    if (line) {
      features << QString(
                      "{\"type\":\"Feature\",\"properties\":{},\"geometry\":{\"type\":"
                      "\"LineString\",\"coordinates\":[[%1,%2],[%3,%2]]}}")
                      .arg(kLng)
                      .arg(kLat)
                      .arg(kLng + 0.001);
    }
    const QString path = m_sources.filePath(name);
    // An expectation and not an assertion, because an assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(
        boundarytest::writeBytes(path, QString("{\"type\":\"FeatureCollection\",\"features\":[%1]}")
                                           .arg(features.join(','))
                                           .toUtf8()));
    return QUrl::fromLocalFile(path);
  }

  // Kept apart from the data folder, so source files never count among the data files; removed
  // with the fixture.
  QTemporaryDir m_sources;
};

// The file's base name is "plots", which a stored boundary already has. Three unnamed areas are
// numbered past it, "plots 2" to "plots 4", while a single unnamed one takes "plots" as it is,
// also beside a named area.
TEST_F(BoundaryImportBackendTest, importsAreNamedTypedAddedAndAnnounced) {
  struct Case {
    const char* what;
    std::vector<QString> names;  // of the file's areas
    bool holes;
    bool line;
    VisualGeometryType type;
    std::vector<Code> notices;
    QStringList expectedNames;
    bool holesKept;
  };
  const Case cases[] = {
      {"three unnamed",
       {"", "", ""},
       false,
       false,
       VisualGeometryType::BOUNDARY,
       {},
       {"plots 2", "plots 3", "plots 4"},
       false},
      {"one unnamed takes the base name even in use",
       {""},
       false,
       false,
       VisualGeometryType::BOUNDARY,
       {},
       {"plots"},
       false},
      {"named ones keep their names",
       {"North", ""},
       false,
       true,
       VisualGeometryType::BOUNDARY,
       {Code::PARSE_GEOMETRY_INCOMPLETE},
       {"North", "plots"},
       false},
      {"a boundary keeps its hole",
       {"Holed"},
       true,
       false,
       VisualGeometryType::BOUNDARY,
       {},
       {"Holed"},
       true},
      {"an obstacle loses its hole",
       {"Holed"},
       true,
       false,
       VisualGeometryType::OBSTACLE,
       {Code::OBSTACLES_HOLES_NOT_SUPPORTED},
       {"Holed"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w{settings()};
    w.stored("plots", VisualGeometryType::BOUNDARY, 0.05);
    QSignalSpy created(&w.backend, &BoundaryBackend::boundaryCreated);
    QSignalSpy centred(&w.map, &MapService::requestCenterMap);
    w.backend.importBoundaries(source("plots.geojson", c.names, c.holes, c.line), c.type);

    std::vector<Code> shown;
    for (const NotificationData& notice : w.notices) shown.push_back(notice.code);
    EXPECT_EQ(shown, c.notices);
    ASSERT_EQ(w.model.rowCount(), 1 + c.expectedNames.size());
    QStringList names;
    // Row 0 is the boundary stored beforehand; the imported ones follow in the order of the file.
    for (int row = 1; row < w.model.rowCount(); ++row) {
      const auto* item = qobject_cast<BoundaryItem*>(w.model.getLayer(row));
      names << item->displayName();
      EXPECT_EQ(item->geometry()->visualType(), c.type);
      EXPECT_EQ(item->geometry()->hasHoles(), c.holesKept);
      EXPECT_TRUE(item->dataItemAvailable());
    }
    EXPECT_EQ(names, c.expectedNames);
    // One signal carries the number for the whole import, and the map is centred once. The usage
    // event, by contrast, is sent for each boundary.
    ASSERT_EQ(created.count(), 1);
    EXPECT_EQ(created.front().at(0).toInt(), c.expectedNames.size());
    EXPECT_EQ(centred.count(), 1);
    EXPECT_EQ(w.model.selectedBoundary(), w.model.getLayer(w.model.rowCount() - 1));
    EXPECT_EQ(w.events.size(), std::size_t(c.expectedNames.size()));
    for (const Properties& event : w.events) {
      EXPECT_TRUE(event.value("BOUNDARY_IMPORTED").toBool());
      EXPECT_GT(event.value("BOUNDARY_AREA").toDouble(), 0);
    }
  }
}

TEST_F(BoundaryImportBackendTest, aKmlFileImportsWithItsPlacemarksName) {
  World w{settings()};
  const QString path = m_sources.filePath("field.kml");
  ASSERT_TRUE(boundarytest::writeBytes(
      path, QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<kml xmlns=\"http://www.opengis.net/kml/2.2\"><Document><Placemark>"
                    "<name>Field</name><Polygon><outerBoundaryIs><LinearRing><coordinates>"
                    "%1,%2 %3,%2 %3,%4 %1,%2</coordinates></LinearRing></outerBoundaryIs>"
                    "</Polygon></Placemark></Document></kml>\n")
                .arg(kLng)
                .arg(kLat)
                .arg(kLng + 0.001)
                .arg(kLat + 0.001)
                .toUtf8()));
  // The overload without a type imports as BOUNDARY. KML lists longitude before latitude, and the
  // ring above is a triangle closed by repeating its first corner.
  w.backend.importBoundaries(QUrl::fromLocalFile(path));
  EXPECT_TRUE(w.notices.empty());
  ASSERT_EQ(w.model.rowCount(), 1);
  EXPECT_EQ(w.model.getLayer(0)->displayName(), "Field");
  EXPECT_GT(qobject_cast<BoundaryItem*>(w.model.getLayer(0))->area(), 0);
}

TEST_F(BoundaryImportBackendTest, badFilesShowTheirNoticeAndAddNothing) {
  struct Case {
    const char* what;
    std::function<QUrl()> file;
    Code notice;
  };
  const Case cases[] = {
      {"unreadable",
       [&] {
         const QString path = m_sources.filePath("noise.geojson");
         boundarytest::writeBytes(path, "not vector data");
         return QUrl::fromLocalFile(path);
       },
       Code::FAILED_TO_LOAD_FILE},
      {"lines only", [&] { return source("lines.geojson", {}, false, true); },
       Code::PARSE_GEOMETRY_NO_SUPPORTED_GEOMETRY},
      {"empty", [&] { return source("empty.geojson", {}); },
       Code::PARSE_GEOMETRY_NO_SUPPORTED_GEOMETRY},
      {"a shapefile whose parts are noise",
       [&] {
         // All three parts are present, so the import fails on their content and not on a missing
         // file.
         for (const char* part : {"field.shp", "field.shx", "field.dbf"})
           boundarytest::writeBytes(m_sources.filePath(part), QByteArray(300, '\x7f'));
         return QUrl::fromLocalFile(m_sources.filePath("field.shp"));
       },
       Code::FAILED_TO_LOAD_FILE},
      {"a zipped shapefile that is no zip",
       [&] {
         const QString path = m_sources.filePath("parcels.zip");
         // Only the first four bytes look like an archive; the rest is zeros, so there is nothing
         // in it to unpack.
         boundarytest::writeBytes(path, QByteArray("PK\x03\x04") + QByteArray(200, '\0'));
         return QUrl::fromLocalFile(path);
       },
       Code::FAILED_TO_LOAD_FILE},
      // The entity would give the ring its corners; it must not be read.
      {"a KML with an external entity",
       [&] {
         const QString corners = m_sources.filePath("corners.txt");
         // Holds the corners of a proper closed triangle. If the entity were followed, the import
         // would succeed and this row would fail on its notice and row count.
         boundarytest::writeBytes(corners, QString("%1,%2 %3,%2 %3,%4 %1,%2")
                                               .arg(kLng)
                                               .arg(kLat)
                                               .arg(kLng + 0.001)
                                               .arg(kLat + 0.001)
                                               .toUtf8());
         const QString path = m_sources.filePath("field.kml");
         boundarytest::writeBytes(
             path, QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<!DOCTYPE kml [<!ENTITY corners SYSTEM \"%1\">]>\n"
                           "<kml xmlns=\"http://www.opengis.net/kml/2.2\"><Document><Placemark>"
                           "<name>Field</name><Polygon><outerBoundaryIs><LinearRing>"
                           "<coordinates>&corners;</coordinates></LinearRing></outerBoundaryIs>"
                           "</Polygon></Placemark></Document></kml>\n")
                       .arg(QUrl::fromLocalFile(corners).toString())
                       .toUtf8());
         return QUrl::fromLocalFile(path);
       },
       Code::FAILED_TO_LOAD_FILE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w{settings()};
    // What is stored stays as it was.
    BoundaryItem* kept = w.stored("kept", VisualGeometryType::BOUNDARY);
    // Taken after storing, so the kept boundary's file is included. Earlier rows leave their files
    // in the same folder, which is why the test compares with a snapshot and not with a fixed
    // list.
    const QStringList filesBefore = dataFiles();
    const double areaBefore = kept->area();
    QSignalSpy created(&w.backend, &BoundaryBackend::boundaryCreated);
    QSignalSpy centred(&w.map, &MapService::requestCenterMap);
    // Called once and kept, because the call writes the source file and the message is checked
    // against the same path.
    const QUrl file = c.file();
    w.backend.importBoundaries(file);
    ASSERT_EQ(w.notices.size(), 1u);
    EXPECT_EQ(w.notices.front().code, c.notice);
    EXPECT_TRUE(w.notices.front().message.contains(file.toLocalFile()));
    ASSERT_EQ(w.model.rowCount(), 1);
    EXPECT_EQ(w.model.getLayer(0), kept);
    EXPECT_TRUE(kept->dataItemAvailable());
    EXPECT_DOUBLE_EQ(kept->area(), areaBefore);
    EXPECT_EQ(created.count(), 0);
    EXPECT_EQ(centred.count(), 0);
    // A failed import must not leave a data file behind, nor remove one that was there.
    EXPECT_EQ(dataFiles(), filesBefore);
  }
}

}  // namespace
