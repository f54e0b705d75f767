/*
 * Checks how the left and right project sidebars turn a project state, a selected layer or a
 * direct request into a content value, a QML page path and a collapsed flag. Most tests follow one
 * path: open a project, attach a controller, change something on the project or the controller,
 * then read those three results back. The table tests walk whole enumerations, so a value without
 * a row is checked as well, against INVALID and an empty path. Controllers are given stale content
 * or a collapsed sidebar first, so that a pass proves the update did the work.
 */
#include <gtest/gtest.h>

#include <gdal_priv.h>

#include <QDir>
#include <QFile>
#include <QMetaEnum>
#include <QSignalSpy>

#include <map>
#include <string>

#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/models/tests/LayerModelFixtures.h"
#include "domain/core/services/pagecontrollers/LayerSettingsController.h"
#include "presentation/VelmoraQuillon/controllers/ProjectLeftSidebarController.h"
#include "presentation/VelmoraQuillon/controllers/ProjectRightSidebarController.h"

namespace {

using application::LayerType;
using application::ProjectState;
using application::SidebarContent;
using modelstest::TestLayer;
using quillon::controllers::ProjectLeftSidebarController;
using quillon::controllers::ProjectRightSidebarController;

// Gives enumeration values as text, so a failed comparison prints a key instead of a number.
// valueToKey returns null for a number without a key, and a std::string must not be built from
// null, hence the "?".
template <typename Enum>
std::string name(Enum value) {
  const char* key = QMetaEnum::fromType<Enum>().valueToKey(int(value));
  return key ? key : "?";
}

// Every value of an enumeration, in declaration order.
template <typename Enum>
std::vector<Enum> allValues() {
  const QMetaEnum meta = QMetaEnum::fromType<Enum>();
  std::vector<Enum> values;
  // keyCount counts keys, not distinct numbers: two keys for one number would put that value in
  // the list twice, which only repeats a check.
  for (int i = 0; i < meta.keyCount(); ++i) values.push_back(Enum(meta.value(i)));
  return values;
}

// What the left sidebar is expected to hold for one state. An empty path means that the content
// names no page to load.
struct Page {
  SidebarContent content;
  QString path;
};

// Adds a project with a real raster layer selected, for tests where the selection has to come from
// the project itself and not from a signal emitted by hand.
class SidebarControllersTest : public core::testing::ProjectFixture {
 protected:
  // An orthomosaic layer over a copy of a colour sample, selected in the
  // DEFAULT state of `project`.
  ImageLayerItem* selectedOrthomosaic(Project& project) {
    // GDAL opens no raster until its drivers are registered. Registering again in a later test
    // does no harm.
    GDALAllRegister();
    EXPECT_TRUE(QDir().mkpath(folders().dataFolder()));
    const QString copy = folders().dataFolder() + "/ortho.tif";
    // QFile::copy does not overwrite, so a second call on the same data folder would fail here.
    // The checks are EXPECT because ASSERT needs a function returning void, and this one returns
    // the layer; callers assert on the result instead.
    EXPECT_TRUE(
        QFile::copy(QUARN_SHARED_DATA_DIR "/rasterio-testdata/tests/data/RGB.byte.tif", copy));
    ImageLayerItem* ortho =
        addImageLayer(project, copy, 1, application::ImageLayerType::ORTHOMOSAIC);
    project.setProjectState(ProjectState::DEFAULT);
    project.setSelectedLayer(ortho->id());
    return ortho;
  }
};

// Runs every ProjectState through a fresh left controller. The BOUNDARY row expects the default
// content because of the edition opened here; the edition that has a boundaries page is covered by
// the next test.
TEST_F(SidebarControllersTest, leftSidebarShowsThePageOfEveryState) {
  const std::map<ProjectState, Page> pages = {
      {ProjectState::DEFAULT, {SidebarContent::DEFAULT, ""}},
      {ProjectState::BOUNDARY, {SidebarContent::DEFAULT, ""}},
      {ProjectState::INDEX,
       {SidebarContent::GENERATE_INDICES, "qrc:/Sidebar/LeftSidebar/IndexGenerator.qml"}},
      {ProjectState::COMPARE,
       {SidebarContent::COMPARISON, "qrc:/Sidebar/LeftSidebar/Comparison.qml"}},
      {ProjectState::ZONATE, {SidebarContent::ZONATION, "qrc:/zonation/Zonation.qml"}},
      {ProjectState::ANNOTATE, {SidebarContent::ANNOTATE, ""}},
      {ProjectState::IMPORT,
       {SidebarContent::IMPORT_IMAGES, "qrc:/Sidebar/LeftSidebar/Import/ImportImages.qml"}},
      {ProjectState::SCAN_IMAGES_SUMMARY,
       {SidebarContent::SCAN_IMAGES_SUMMARY, "qrc:/import/ImportDetailsSidebar.qml"}},
      {ProjectState::TRIM,
       {SidebarContent::TRIM_LAYERS, "qrc:/Sidebar/LeftSidebar/TrimLayers.qml"}},
  };
  Project& project = open();
  for (ProjectState state : allValues<ProjectState>()) {
    SCOPED_TRACE(name(state));
    ProjectLeftSidebarController left;
    left.setProject(&project);
    // A page left over from before, and a collapsed sidebar.
    left.updateContentFromProjectState(ProjectState::INVALID, ProjectState::INDEX);
    left.setSidebarCollapsed(true);
    // The state is handed over directly and the project itself is not switched, so this checks the
    // mapping alone. Following the project's own changes is tested separately.
    left.updateContentFromProjectState(ProjectState::DEFAULT, state);
    const auto page = pages.find(state);
    // A state without a row must clear the leftover index page. MEASURE, for example, has no row,
    // so INVALID and an empty path are expected.
    const Page expected = page == pages.end() ? Page{SidebarContent::INVALID, ""} : page->second;
    EXPECT_EQ(name(left.sidebarContent()), name(expected.content));
    EXPECT_EQ(left.sidebarContentPath(), expected.path);
    // Any state but INVALID expands the sidebar, even one that names no page, such as MEASURE.
    EXPECT_EQ(left.sidebarCollapsed(), state == ProjectState::INVALID);
  }
}

TEST_F(SidebarControllersTest, theBoundaryPagesAreOnlyInTheAgricultureEdition) {
  struct Pages {
    Page boundaries;
    QString boundaryExport;
  };
  // Opens a project of the given edition and asks both sidebars for their boundary pages. The left
  // one gets there through the state, the right one by being given the content directly.
  const auto pagesOf = [this](application::ProductId edition) {
    Project& project = open(edition);
    ProjectLeftSidebarController left;
    left.setProject(&project);
    left.updateContentFromProjectState(ProjectState::DEFAULT, ProjectState::BOUNDARY);
    ProjectRightSidebarController right;
    right.setProject(&project);
    right.setSidebarContent(SidebarContent::EXPORT_BOUNDARIES_OPTIONS);
    // Contents and paths are copied out here, because both controllers are destroyed when the
    // lambda returns.
    return Pages{{left.sidebarContent(), left.sidebarContentPath()}, right.sidebarContentPath()};
  };
  const Pages agriculture = pagesOf(application::ProductId::VELMORAOSTREL);
  const Pages emergency = pagesOf(application::ProductId::VELMORAQUILLON);
  EXPECT_EQ(name(agriculture.boundaries.content), name(SidebarContent::BOUNDARIES));
  EXPECT_EQ(agriculture.boundaries.path, "qrc:/Sidebar/LeftSidebar/Boundaries.qml");
  EXPECT_EQ(agriculture.boundaryExport,
            "qrc:/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml");
  // Without the boundaries page the left sidebar falls back to DEFAULT, not to INVALID as it does
  // for states it has no content for.
  EXPECT_EQ(name(emergency.boundaries.content), name(SidebarContent::DEFAULT));
  EXPECT_EQ(emergency.boundaries.path, "");
  EXPECT_EQ(emergency.boundaryExport, "");
}

// Covers the link to the project: attaching applies the current state at once, later state changes
// arrive by themselves, and detaching ends that.
TEST_F(SidebarControllersTest, leftSidebarFollowsTheProject) {
  Project& project = open();
  project.setProjectState(ProjectState::DEFAULT);
  ProjectLeftSidebarController left;
  left.setSidebarCollapsed(true);
  QSignalSpy changed(&left, &ProjectLeftSidebarController::projectChanged);
  left.setProject(&project);
  // Setting the same project again must not announce a change, so the spy, made before the first
  // call, counts one signal for two calls.
  left.setProject(&project);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(left.sidebarContent(), SidebarContent::DEFAULT);
  EXPECT_FALSE(left.sidebarCollapsed());

  left.setSidebarCollapsed(true);
  project.setProjectState(ProjectState::MEASURE);
  // MEASURE has no left page, yet the sidebar collapsed just above is expanded again.
  EXPECT_EQ(left.sidebarContent(), SidebarContent::INVALID);
  EXPECT_FALSE(left.sidebarCollapsed());

  // A project that is let go of, or closed, is no longer followed.
  left.setProject(nullptr);
  // The content was INVALID before this, so a controller still listening would give itself away by
  // switching to DEFAULT.
  project.setProjectState(ProjectState::DEFAULT);
  EXPECT_EQ(left.sidebarContent(), SidebarContent::INVALID);
}

TEST_F(SidebarControllersTest, rightSidebarPagesOfEveryContent) {
  const QString annotations = "qrc:/Sidebar/RightSidebar/Annotations.qml";
  const QString exports = "qrc:/Sidebar/RightSidebar/Export/";
  // Contents fall into three groups: those with a path, those accepted with an empty path, and
  // those without a row, which the controller turns into INVALID. A new SidebarContent value
  // therefore needs a row here as soon as the right sidebar accepts it.
  const std::map<SidebarContent, QString> pages = {
      {SidebarContent::DEFAULT, annotations},
      {SidebarContent::ANNOTATIONS, annotations},
      {SidebarContent::EXPORT_LAYERS, exports + "ExportMenu.qml"},
      {SidebarContent::EXPORT_LAYERS_OPTIONS, exports + "ExportLayersOptions.qml"},
      {SidebarContent::EXPORT_ANNOTATIONS_OPTIONS, exports + "ExportAnnotationsOptions.qml"},
      {SidebarContent::EXPORT_CSV_OPTIONS, exports + "ExportCsvOptions.qml"},
      {SidebarContent::EXPORT_SNAPSHOT_OPTIONS, exports + "ExportSnapshotOptions.qml"},
      {SidebarContent::EXPORT_PDF_OPTIONS, exports + "Pdf/ExportPdfOptions.qml"},
      {SidebarContent::EXPORT_ZONATIONS_OPTIONS, exports + "ExportZonationOptions.qml"},
      {SidebarContent::SHARE_TO_CLOUD, exports + "Share/ShareToCloud.qml"},
      {SidebarContent::SHARE_HISTORY, "qrc:/sharetocloud/ShareHistory.qml"},
      {SidebarContent::EXPORT_OPERATIONS_OPTIONS, ""},
      {SidebarContent::EXPORT_BOUNDARIES_OPTIONS, ""},
      {SidebarContent::EXPORT_SPRAYDRONE, ""},
      {SidebarContent::BOUNDARIES, ""},
  };
  Project& project = open();
  for (SidebarContent content : allValues<SidebarContent>()) {
    SCOPED_TRACE(name(content));
    ProjectRightSidebarController right;
    right.setProject(&project);
    // Starting from a content with a page makes a refused value visible: it has to clear both
    // content and path, not just leave the old ones in place.
    right.setSidebarContent(SidebarContent::SHARE_TO_CLOUD);
    right.setSidebarContent(content);
    const auto page = pages.find(content);
    if (page == pages.end()) {
      EXPECT_EQ(name(right.sidebarContent()), name(SidebarContent::INVALID));
      EXPECT_EQ(right.sidebarContentPath(), QString());
    } else {
      EXPECT_EQ(name(right.sidebarContent()), name(content));
      EXPECT_EQ(right.sidebarContentPath(), page->second);
    }
  }
}

// Pages of shared modules hold the sidebar by its base type and ask it
// through the meta-object, as QML does.
TEST_F(SidebarControllersTest, askedThroughItsBaseTheRightSidebarGivesThePage) {
  Project& project = open();
  ProjectRightSidebarController right;
  right.setProject(&project);
  ProjectSidebarController& sidebar = right;
  // invokeMethod looks the method up by name at run time and returns false if no invokable
  // signature matches. The type written in Q_ARG is part of that match, so it keeps its namespace.
  // Caller and controller share a thread, so the call has finished before the checks below.
  ASSERT_TRUE(
      QMetaObject::invokeMethod(&sidebar, "setSidebarContent",
                                Q_ARG(application::SidebarContent, SidebarContent::SHARE_HISTORY)));
  EXPECT_EQ(right.sidebarContent(), SidebarContent::SHARE_HISTORY);
  EXPECT_EQ(right.sidebarContentPath(), QStringLiteral("qrc:/sharetocloud/ShareHistory.qml"));
}

// Gives the project as an argument and never calls setProject, so only the state mapping is at
// work. With nothing selected, DEFAULT yields INVALID; the tests below show the selection changing
// that.
TEST_F(SidebarControllersTest, rightSidebarContentOfEveryStateWithoutSelection) {
  Project& project = open();
  const std::map<ProjectState, SidebarContent> contents = {
      {ProjectState::MEASURE, SidebarContent::DEFAULT},
      {ProjectState::ANNOTATE, SidebarContent::ANNOTATIONS},
      {ProjectState::EXPORT, SidebarContent::EXPORT_LAYERS},
      {ProjectState::BOUNDARY, SidebarContent::BOUNDARIES},
  };
  for (ProjectState state : allValues<ProjectState>()) {
    SCOPED_TRACE(name(state));
    ProjectRightSidebarController right;
    right.setSidebarContent(SidebarContent::SHARE_HISTORY);
    right.setSidebarCollapsed(true);
    right.updateContentFromProjectState(&project, ProjectState::INVALID, state);
    const auto content = contents.find(state);
    EXPECT_EQ(name(right.sidebarContent()),
              name(content == contents.end() ? SidebarContent::INVALID : content->second));
    // Having content is not enough to open the right sidebar: MEASURE and BOUNDARY set theirs
    // while it stays collapsed.
    const bool opens = state == ProjectState::ANNOTATE || state == ProjectState::EXPORT;
    EXPECT_EQ(right.sidebarCollapsed(), !opens);
  }
}

TEST_F(SidebarControllersTest, rightSidebarSetUpCollapsesAndFeedsLayerSettings) {
  Project& project = open();
  project.setProjectState(ProjectState::DEFAULT);
  ProjectRightSidebarController right;
  EXPECT_NE(right.layerSettingsController(), nullptr);
  // Being a child of the sidebar controller ties the settings controller's lifetime to it.
  EXPECT_EQ(right.layerSettingsController()->parent(), &right);
  EXPECT_FALSE(right.sidebarCollapsed());
  right.setProject(&project);
  // A new controller starts expanded; it is the project, attached in DEFAULT, that collapses it.
  EXPECT_TRUE(right.sidebarCollapsed());

  // Leaving EXPORT collapses the sidebar, even after the user opened it.
  project.setProjectState(ProjectState::EXPORT);
  EXPECT_EQ(right.sidebarContent(), SidebarContent::EXPORT_LAYERS);
  EXPECT_FALSE(right.sidebarCollapsed());
  right.setSidebarCollapsed(true);
  right.setSidebarCollapsed(false);
  project.setProjectState(ProjectState::DEFAULT);
  EXPECT_TRUE(right.sidebarCollapsed());
  EXPECT_EQ(right.sidebarContent(), SidebarContent::INVALID);

  // The selection reaches the layer-settings controller too.
  TestLayer zones("zones", modelstest::day(0), true, LayerType::ZONATION);
  // The signal is emitted by hand, so the layer need not belong to the project; only the
  // controllers' reaction to it is tested.
  emit project.selectedLayerChanged(&zones);
  EXPECT_TRUE(right.layerSettingsController()->canSelect(LayerSettingsController::ZONATION));
}

// Plays the selection signals in the order of a real change, for layers with and without a page,
// first in DEFAULT and then in ANNOTATE.
TEST_F(SidebarControllersTest, rightSidebarFollowsTheSelectionOnlyInDefault) {
  Project& project = open();
  project.setProjectState(ProjectState::DEFAULT);
  ProjectRightSidebarController right;
  right.setProject(&project);
  struct Case {
    const char* what;
    LayerType type;
    SidebarContent expected;
  };
  // A boundary is the one type here without a page; the other three share the annotations page.
  const Case cases[] = {
      {"orthomosaic", LayerType::IMAGE, SidebarContent::DEFAULT},
      {"zonation", LayerType::ZONATION, SidebarContent::DEFAULT},
      {"operation", LayerType::TARGETED_OPERATION, SidebarContent::DEFAULT},
      {"boundary", LayerType::BORDER, SidebarContent::INVALID},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestLayer layer(c.what, modelstest::day(0), true, c.type);
    emit project.selectedLayerChanged(&layer);
    EXPECT_EQ(name(right.sidebarContent()), name(c.expected));
    EXPECT_EQ(right.sidebarContentPath(), c.expected == SidebarContent::DEFAULT
                                              ? "qrc:/Sidebar/RightSidebar/Annotations.qml"
                                              : "");
    // The content is already cleared by the announcement, while the old layer still exists, and
    // the change to null that follows must not bring it back.
    emit project.selectedLayerAboutToBeChanged(&layer, nullptr);
    EXPECT_EQ(right.sidebarContent(), SidebarContent::INVALID);
    emit project.selectedLayerChanged(nullptr);
    EXPECT_EQ(right.sidebarContent(), SidebarContent::INVALID);
  }

  // While annotating the selection changes nothing.
  project.setProjectState(ProjectState::ANNOTATE);
  // Fixes the starting point: without this content the checks after the signals would prove
  // nothing.
  ASSERT_EQ(right.sidebarContent(), SidebarContent::ANNOTATIONS);
  TestLayer boundary("boundary", modelstest::day(0), true, LayerType::BORDER);
  emit project.selectedLayerAboutToBeChanged(nullptr, &boundary);
  emit project.selectedLayerChanged(&boundary);
  EXPECT_EQ(right.sidebarContent(), SidebarContent::ANNOTATIONS);
  // In ANNOTATE the sidebar offers no way out of its own and answers false.
  EXPECT_FALSE(right.exitCurrentState());
}

TEST_F(SidebarControllersTest, rightSidebarEntersDefaultWithTheSelectedLayersPage) {
  Project& project = open();
  ImageLayerItem* ortho = selectedOrthomosaic(project);
  ASSERT_EQ(project.selectedLayer(), ortho);
  // MEASURE gives DEFAULT content with or without a selection. The step to DEFAULT afterwards is
  // the telling one, since there the content depends on the selected layer and would be INVALID
  // without it.
  project.setProjectState(ProjectState::MEASURE);

  ProjectRightSidebarController right;
  right.setProject(&project);
  EXPECT_EQ(right.sidebarContent(), SidebarContent::DEFAULT);
  project.setProjectState(ProjectState::DEFAULT);
  EXPECT_EQ(right.sidebarContent(), SidebarContent::DEFAULT);
  EXPECT_EQ(right.sidebarContentPath(), "qrc:/Sidebar/RightSidebar/Annotations.qml");

  // In DEFAULT an expanded sidebar collapses as a way out; a collapsed one
  // does not count.
  right.setSidebarCollapsed(false);
  EXPECT_TRUE(right.exitCurrentState());
  EXPECT_TRUE(right.sidebarCollapsed());
  // The call before has collapsed the sidebar, so nothing is left to close and the answer is now
  // false.
  EXPECT_FALSE(right.exitCurrentState());
}

// "Layer settings" from the export pages leaves the export for the layer's
// page; there it opens and closes that page, and the export does not come
// back.
TEST_F(SidebarControllersTest, layerSettingsLeaveTheExportForTheLayersPage) {
  Project& project = open();
  ASSERT_NE(selectedOrthomosaic(project), nullptr);
  ProjectRightSidebarController right;
  right.setProject(&project);
  QSignalSpy shownChanged(&right, &ProjectRightSidebarController::layerSettingsShownChanged);

  // Tries the export menu and one of its option pages. The second round begins in DEFAULT with the
  // layer page open, so the project is put back into EXPORT each time.
  for (SidebarContent exportPage :
       {SidebarContent::EXPORT_LAYERS, SidebarContent::EXPORT_CSV_OPTIONS}) {
    SCOPED_TRACE(name(exportPage));
    project.setProjectState(ProjectState::EXPORT);
    right.setSidebarContent(exportPage);
    // The layer is still selected, but an export page is showing, so the settings do not count as
    // shown.
    EXPECT_FALSE(right.layerSettingsShown());

    // From an export page the toggle changes the project's state, and the sidebar then picks up
    // the selected layer's page.
    right.toggleLayerSettings();
    EXPECT_EQ(name(project.projectState()), name(ProjectState::DEFAULT));
    EXPECT_EQ(name(right.sidebarContent()), name(SidebarContent::DEFAULT));
    EXPECT_FALSE(right.sidebarCollapsed());
    EXPECT_TRUE(right.layerSettingsShown());

    // From here on the toggle only collapses and expands; the state stays DEFAULT.
    right.toggleLayerSettings();
    EXPECT_TRUE(right.sidebarCollapsed());
    EXPECT_FALSE(right.layerSettingsShown());
    EXPECT_EQ(name(project.projectState()), name(ProjectState::DEFAULT));
    right.toggleLayerSettings();
    EXPECT_TRUE(right.layerSettingsShown());
    EXPECT_EQ(name(project.projectState()), name(ProjectState::DEFAULT));
  }
  // Only asks that changes are announced at all; the number of signals is left open.
  EXPECT_GT(shownChanged.count(), 0);
}

}  // namespace
