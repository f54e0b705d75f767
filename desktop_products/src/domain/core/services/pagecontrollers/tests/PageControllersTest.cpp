/*
 * Drives the sidebar, layer settings and media controllers through their public methods and checks
 * the resulting state and the signals counted by QSignalSpy. A spy counts from its construction
 * and is not reset here, so expected counts are running totals: an extra call in the middle of a
 * test shifts the numbers after it. The layer settings tests share a fixture that builds image
 * layers, and they run tables of cases where the outcome depends on the kind of layer. The sidebar
 * and media tests each build their own controller without a parent.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <string>

#include "Common/utils/testing/LogCapture.h"
#include "domain/core/models/AttachmentModel.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/tests/LayerModelFixtures.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/pagecontrollers/LayerSettingsController.h"
#include "domain/core/services/pagecontrollers/MediaController.h"
#include "domain/core/services/pagecontrollers/ProjectSidebarController.h"
#include "domain/storage/Layer.h"

namespace {

using modelstest::TestLayer;

using application::ImageLayerType;
using application::LayerType;
using application::MediaControllerState;
using application::ProjectState;
using application::SidebarContent;
using quarn::log::LogLevel;
using Tab = LayerSettingsController::Tab;
using Tabs = LayerSettingsController::Tabs;

// Must match the text logged by storeContent up to the content's name, which the test appends as
// the enum key.
constexpr char kSwitching[] = "ProjectSidebarController: Switching sidebar content to ";

// One controller goes through the whole sequence, so each step starts from the content, path and
// counts that the step before it left.
TEST(ProjectSidebarController, contentPathAndCollapsedAreAnnouncedOnChange) {
  ProjectSidebarController controller(nullptr);
  QSignalSpy aboutToChange(&controller, &ProjectSidebarController::sidebarContentAboutToBeChanged);
  QSignalSpy content(&controller, &ProjectSidebarController::sidebarContentChanged);
  QSignalSpy path(&controller, &ProjectSidebarController::sidebarContentPathChanged);
  QSignalSpy collapsed(&controller, &ProjectSidebarController::sidebarCollapsedChanged);
  const QString annotations = "qrc:/Sidebar/RightSidebar/Annotations.qml";
  const QString comparison = "qrc:/Workspace/Sidebar/Comparison.qml";

  {
    // The inner scope limits the capture to this one call, so that lines from other steps do not
    // enter the count.
    quarn::testing::LogCapture log(LogLevel::INFO);
    controller.setSidebarContent(SidebarContent::ANNOTATIONS, annotations);
    EXPECT_EQ(log.count(LogLevel::INFO, std::string(kSwitching) + "ANNOTATIONS"), 1);
  }
  EXPECT_EQ(aboutToChange.count(), 1);
  ASSERT_EQ(content.count(), 1);
  // The first at(0) picks the emission, the second its first argument. The argument is a QVariant,
  // so the enum has to be unpacked with value().
  EXPECT_EQ(content.at(0).at(0).value<SidebarContent>(), SidebarContent::ANNOTATIONS);
  EXPECT_EQ(path.count(), 1);
  EXPECT_EQ(controller.sidebarContentPath(), annotations);

  // The same content: no content signal and no log line, but a new path.
  {
    quarn::testing::LogCapture log(LogLevel::INFO);
    controller.setSidebarContent(SidebarContent::ANNOTATIONS, comparison);
    EXPECT_EQ(log.count(LogLevel::INFO), 0);
  }
  EXPECT_EQ(aboutToChange.count(), 1);
  EXPECT_EQ(content.count(), 1);
  EXPECT_EQ(path.count(), 2);
  EXPECT_EQ(controller.sidebarContentPath(), comparison);

  // The content alone keeps the path.
  controller.setSidebarContent(SidebarContent::COMPARISON);
  EXPECT_EQ(content.count(), 2);
  EXPECT_EQ(path.count(), 2);
  EXPECT_EQ(controller.sidebarContentPath(), comparison);

  controller.clearSidebarContent();
  EXPECT_EQ(controller.sidebarContent(), SidebarContent::INVALID);
  EXPECT_TRUE(controller.sidebarContentPath().isEmpty());
  // The content goes from COMPARISON to INVALID and the path from the comparison page to empty, so
  // each signal fires for the third time.
  EXPECT_EQ(content.count(), 3);
  EXPECT_EQ(path.count(), 3);
  // A cleared controller cleared again emits nothing.
  controller.clearSidebarContent();
  EXPECT_EQ(aboutToChange.count(), 3);
  EXPECT_EQ(content.count(), 3);
  EXPECT_EQ(path.count(), 3);

  controller.setSidebarCollapsed(true);
  controller.setSidebarCollapsed(true);
  // The second call passes an equal value and is dropped. ASSERT stops the test here if the spy is
  // empty, since at(0) below needs an entry.
  ASSERT_EQ(collapsed.count(), 1);
  EXPECT_TRUE(collapsed.at(0).at(0).toBool());
}

TEST(ProjectSidebarController, aboutToChangeComesBeforeTheNewContent) {
  ProjectSidebarController controller(nullptr);
  std::vector<SidebarContent> seen;
  // The lambda runs inside the emit and reads whatever is stored at that moment. Seeing the
  // initial INVALID instead of EXPORT_LAYERS proves that the signal precedes the assignment, and
  // the single entry proves that it fires once.
  QObject::connect(&controller, &ProjectSidebarController::sidebarContentAboutToBeChanged,
                   [&] { seen.push_back(controller.sidebarContent()); });
  controller.setSidebarContent(SidebarContent::EXPORT_LAYERS);
  EXPECT_EQ(seen, std::vector<SidebarContent>{SidebarContent::INVALID});
}

// Supplies a fresh controller and image manager to each test, as googletest builds a new fixture
// object per test.
class LayerSettingsControllerTest : public ::testing::Test {
 protected:
  // Builds an image item over a new record with a random id. The image kind and the record's layer
  // type are set separately, so a test can combine ORTHOMOSAIC with TARGETED_OPERATION to get an
  // operation layer that is still an ImageLayerItem.
  std::unique_ptr<ImageLayerItem> image(ImageLayerType type,
                                        LayerType layerType = LayerType::IMAGE) {
    data::storage::Layer record;
    record.setId(QUuid::createUuid());
    record.setName("layer");
    record.setType(layerType);
    return std::make_unique<ImageLayerItem>(record, type, m_manager, edition::noEdition(), nullptr);
  }
  // Outlives the items made by image(), which are locals of the test bodies.
  std::shared_ptr<ImageManager> m_manager = std::make_shared<ImageManager>();
  LayerSettingsController m_controller{nullptr};
};

TEST_F(LayerSettingsControllerTest, selectableTabsByLayer) {
  const auto ortho = image(ImageLayerType::ORTHOMOSAIC);
  const auto index = image(ImageLayerType::INDEX);
  const auto dsm = image(ImageLayerType::DSM);
  const auto unknown = image(ImageLayerType::INVALID);
  const auto operation = image(ImageLayerType::ORTHOMOSAIC, LayerType::TARGETED_OPERATION);
  TestLayer zonation("zonation", modelstest::day(0), true, LayerType::ZONATION);
  TestLayer boundary("boundary", modelstest::day(0), true, LayerType::BORDER);
  struct Case {
    const char* what;
    AbstractLayerItem* layer;
    // The flag set as a plain integer, so the table pins the numeric values of the tabs as well as
    // the choice of tabs. Renumbering Tab breaks these rows even if the same tabs are offered.
    int expected;
  };
  // In bits, 13 is 12 with the lowest bit added: an index or DSM layer offers what an orthomosaic
  // does and one flag more. The null layer and the layers without settings give 0.
  const Case cases[] = {
      {"none", nullptr, 0},
      {"targeted operation", operation.get(), 48},
      {"orthomosaic", ortho.get(), 12},
      {"index", index.get(), 13},
      {"DSM", dsm.get(), 13},
      {"image of no kind", unknown.get(), 0},
      {"zonation", &zonation, 6},
      {"other item", &boundary, 0},
  };
  for (const Case& c : cases) {
    // The rows share one expectation, so a failure needs the row's name to tell which layer it
    // was.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(int(LayerSettingsController::getSelectableTabsForLayer(c.layer)), c.expected);
  }
}

TEST_F(LayerSettingsControllerTest, selectedTabFollowsTheLayer) {
  const auto ortho = image(ImageLayerType::ORTHOMOSAIC);
  const auto index = image(ImageLayerType::INDEX);
  const auto dsm = image(ImageLayerType::DSM);
  TestLayer zonation("zonation", modelstest::day(0), true, LayerType::ZONATION);
  struct Case {
    const char* what;
    Tab before;
    AbstractLayerItem* layer;
    Tab after;
  };
  // The rows run in order on one controller, and the checks after the loop rely on the null layer
  // being the last row.
  const Case cases[] = {
      {"DSM keeps INFO", Tab::INFO, dsm.get(), Tab::INFO},
      {"DSM leaves OPERATION for VISUAL", Tab::OPERATION, dsm.get(), Tab::VISUAL},
      {"orthomosaic without annotations keeps ANNOTATE", Tab::ANNOTATE, ortho.get(), Tab::ANNOTATE},
      {"index without annotations leaves ANNOTATE", Tab::ANNOTATE, index.get(), Tab::VISUAL},
      {"zonation leaves VISUAL", Tab::VISUAL, &zonation, Tab::ZONATION},
      {"no layer", Tab::VISUAL, nullptr, Tab::NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_controller.setSelectedTab(c.before);
    // Made after setSelectedTab, so that only signals caused by the layer change are counted and
    // not those of the row's preparation.
    QSignalSpy selected(&m_controller, &LayerSettingsController::selectedTabChanged);
    m_controller.onSelectedLayerChanged(c.layer);
    EXPECT_EQ(m_controller.selectedTab(), c.after);
    // A kept tab must stay silent: INFO to INFO expects 0 signals, OPERATION to VISUAL expects 1.
    EXPECT_EQ(selected.count(), c.before == c.after ? 0 : 1);
    EXPECT_EQ(m_controller.selectableTabs(),
              LayerSettingsController::getSelectableTabsForLayer(c.layer));
  }
  // Clearing the selection: no selectable tab, and NONE is then selectable.
  EXPECT_EQ(m_controller.selectableTabs(), Tabs(Tab::NONE));
  EXPECT_TRUE(m_controller.canSelect(Tab::NONE));
}

TEST_F(LayerSettingsControllerTest, enteringAnnotateSelectsItsTabWhereOffered) {
  const auto dsm = image(ImageLayerType::DSM);
  const auto operation = image(ImageLayerType::ORTHOMOSAIC, LayerType::TARGETED_OPERATION);

  m_controller.onSelectedLayerChanged(dsm.get());
  // Starting from a tab other than ANNOTATE is what makes the later switch show up as exactly one
  // signal.
  ASSERT_EQ(m_controller.selectedTab(), Tab::VISUAL);
  QSignalSpy selected(&m_controller, &LayerSettingsController::selectedTabChanged);
  // The counter-example: entering another project state leaves the tab alone.
  m_controller.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::MEASURE);
  EXPECT_EQ(selected.count(), 0);
  m_controller.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::ANNOTATE);
  EXPECT_EQ(m_controller.selectedTab(), Tab::ANNOTATE);
  EXPECT_EQ(selected.count(), 1);
  // The tab is ANNOTATE already, so entering the state again adds no signal and the total stays at
  // 1.
  m_controller.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::ANNOTATE);
  EXPECT_EQ(selected.count(), 1);

  // A targeted-operation layer offers no ANNOTATE tab.
  m_controller.onSelectedLayerChanged(operation.get());
  // The ANNOTATE tab selected for the DSM layer was not carried over, since this layer does not
  // offer it. The state change below must not bring it back.
  ASSERT_EQ(m_controller.selectedTab(), Tab::OPERATION);
  m_controller.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::ANNOTATE);
  EXPECT_EQ(m_controller.selectedTab(), Tab::OPERATION);
}

// Two equal shows and one hide. State and overlay change once in each direction, so their totals
// are 1 and then 2; the model is announced by all three calls, giving 2 and then 3.
TEST(MediaController, showAndHideAnnounceTheModelEveryTime) {
  MediaController controller(nullptr);
  // The controller keeps a bare pointer to this local; hideMediaOverlay clears it before the model
  // goes out of scope.
  AttachmentModel model(nullptr);
  QSignalSpy state(&controller, &MediaController::stateChanged);
  QSignalSpy overlay(&controller, &MediaController::controlOverlayVisibleChanged);
  QSignalSpy attachments(&controller, &MediaController::attachmentModelChanged);

  controller.showImagesWithMediaOverlay(&model);
  controller.showImagesWithMediaOverlay(&model);
  EXPECT_EQ(attachments.count(), 2);
  EXPECT_EQ(state.count(), 1);
  EXPECT_EQ(overlay.count(), 1);
  EXPECT_EQ(controller.state(), MediaControllerState::IMAGE);
  EXPECT_TRUE(controller.controlOverlayVisible());
  EXPECT_EQ(controller.attachmentModel(), &model);

  controller.hideMediaOverlay();
  EXPECT_EQ(attachments.count(), 3);
  EXPECT_EQ(state.count(), 2);
  EXPECT_EQ(overlay.count(), 2);
  EXPECT_EQ(controller.state(), MediaControllerState::NONE);
  EXPECT_FALSE(controller.controlOverlayVisible());
  EXPECT_EQ(controller.attachmentModel(), nullptr);
}

}  // namespace
