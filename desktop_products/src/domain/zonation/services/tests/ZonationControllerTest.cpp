/*
 * Drives a zonation controller through its mode with a stub project and one index layer as source.
 * Setting the project state to ZONATE gives the controller a backend, generateZonation makes a
 * preview there, and applyZonation or a change back to DEFAULT ends the mode and drops the
 * backend. The computation finishes asynchronously, so a test waits for the backend's finished
 * signal before it touches the preview. Applied layers arrive through a callback and belong to the
 * fixture from then on.
 */
#include "domain/zonation/services/ZonationController.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>

#include "domain/core/entities/AbstractProject.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/image/ImageInformation.h"
#include "domain/core/services/indexgenerator/testing/IndexLayersTest.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "domain/zonation/services/ZonationBackend.h"

namespace {

using application::ProjectState;

// What the controller needs of an open project.
class ZonationProject : public AbstractProject {
  Q_OBJECT

 public:
  // The layer list is borrowed and has to outlive the project, while the image manager is shared.
  ZonationProject(LayersListModel* layers, std::shared_ptr<ImageManager> manager,
                  const application::paths::Folders& folders)
      : m_layers(layers), m_manager(std::move(manager)), m_folders(folders) {}

  QString projectId() const override { return "6d1f0e1c-4a5b-4c1e-9a0d-0f3f5a2b7c11"; }
  QString projectName() const override { return "Field"; }
  QString projectDescription() const override { return {}; }
  QString groupValue(application::ProjectGroupType) const override { return {}; }
  std::shared_ptr<ImageManager> imageManager() const override { return m_manager; }
  application::paths::Folders folders() const override { return m_folders; }
  void goToNextProjectState() override {}
  // The new state is stored before the signal goes out, so a slot that asks for state() sees it.
  // Setting the same state again still emits.
  void setProjectState(ProjectState state) override {
    const ProjectState old = m_state;
    m_state = state;
    emit projectStateChanged(old, state);
  }
  BoundaryModel* boundaryModel() const override { return nullptr; }
  LayersListModel* layersModel() const override { return m_layers; }
  // "Zonation" counts as taken here, which is why the preview has to come up with another name.
  QSet<QString> layerNames() const override { return {"Index", "Zonation"}; }
  void insertLayers(const QVector<ImageLayerItem*>&) override {}
  AbstractLayerItem* selectedLayer() const override { return nullptr; }
  void selectAndCenterLayer(const QUuid& id) override { selected = id; }
  ImageInformation gatherImageInformationForLayer(const QUuid&) const override { return {}; }
  AbstractLayerItem* abstractLayerItem(const QUuid&) const override { return nullptr; }

  ProjectState state() const { return m_state; }
  QUuid selected;

 signals:
  void projectStateChanged(application::ProjectState oldState, application::ProjectState newState);

 private:
  LayersListModel* m_layers;
  std::shared_ptr<ImageManager> m_manager;
  application::paths::Folders m_folders;
  ProjectState m_state = ProjectState::DEFAULT;
};

class ZonationControllerTest : public indexTesting::IndexLayersTest {
 protected:
  // The base set-up comes first because the root folder, layer list and image manager used below
  // are its own.
  void SetUp() override {
    IndexLayersTest::SetUp();
    GDALAllRegister();
    indexTesting::writeBandsRaster(root() + "/index.tif", {quarn::image::BandType::UNKNOWN});
    addSourceLayer(root() + "/index.tif", "Index");
    m_project = std::make_unique<ZonationProject>(m_layers.get(), m_manager, folders());
    // The callback wraps the raw pointer it is handed in a unique_ptr, so an applied layer is
    // freed with m_inserted.
    m_controller = new ZonationController(
        m_project.get(), nullptr,
        [this](AbstractLayerItem* item) { m_inserted.emplace_back(item); }, folders(), m_bar,
        m_shown, m_usageEvents);
  }
  // The project goes before the base fixture, whose layer list it points to.
  void TearDown() override {
    m_project.reset();
    m_inserted.clear();
    IndexLayersTest::TearDown();
  }

  ProgressService m_bar;
  NotificationService m_shown;
  // The controller's own recorder, which no other test sees.
  application::mixpanel::testing::MixpanelEventRecorder m_usageEvents;
  std::unique_ptr<ZonationProject> m_project;
  ZonationController* m_controller = nullptr;
  std::vector<std::unique_ptr<AbstractLayerItem>> m_inserted;
};

TEST_F(ZonationControllerTest, theModeComputesAndAppliesAZoneLayer) {
  // Attached before the first state change, so the count is 1 after entering the mode and 2 after
  // applying.
  QSignalSpy backendChanged(m_controller, &ZonationController::backendChanged);
  EXPECT_EQ(m_controller->backend(), nullptr);
  m_project->setProjectState(ProjectState::ZONATE);
  ZonationBackend* backend = m_controller->backend();
  ASSERT_NE(backend, nullptr);
  EXPECT_EQ(backendChanged.count(), 1);
  EXPECT_EQ(backend->availableLayerNames(), QStringList{"Index"});

  // The spy has to exist before the computation starts. Its wait runs the event loop for at most
  // two minutes and returns false if no signal arrives in that time.
  QSignalSpy finished(backend, &ZonationBackend::computingZonationFinished);
  m_controller->generateZonation();
  ASSERT_TRUE(finished.wait(120000));
  ZonationLayerItem* preview = backend->generatedZonationLayerItem();
  ASSERT_NE(preview, nullptr);
  EXPECT_NE(preview->displayName(), "Zonation");

  // The id is copied now because applying ends the mode, and neither backend nor preview may be
  // used after that.
  const QUuid id = preview->id();
  m_controller->applyZonation();
  ASSERT_EQ(m_inserted.size(), 1u);
  EXPECT_EQ(m_inserted[0]->id(), id);
  EXPECT_TRUE(QFile::exists(data() + m_inserted[0]->fileName()));
  EXPECT_EQ(m_inserted[0]->layerCreationType(), application::LayerCreationType::PROCESSED);
  EXPECT_EQ(m_project->selected, id);
  EXPECT_EQ(m_project->state(), ProjectState::DEFAULT);
  EXPECT_EQ(m_controller->backend(), nullptr);
  EXPECT_EQ(backendChanged.count(), 2);
  // The applied layer keeps its rendering.
  EXPECT_TRUE(QFile::exists(data() + m_inserted[0]->fileName() + ".tif"));
}

TEST_F(ZonationControllerTest, leavingTheModeDiscardsThePreview) {
  m_project->setProjectState(ProjectState::ZONATE);
  ZonationBackend* backend = m_controller->backend();
  QSignalSpy finished(backend, &ZonationBackend::computingZonationFinished);
  m_controller->generateZonation();
  ASSERT_TRUE(finished.wait(120000));
  // The path is read while the backend still lives, since the preview cannot be asked for it once
  // the mode has ended.
  const QString rendering = data() + backend->generatedZonationLayerItem()->imageFileName();
  ASSERT_TRUE(QFile::exists(rendering));
  m_project->setProjectState(ProjectState::DEFAULT);
  EXPECT_EQ(m_controller->backend(), nullptr);
  EXPECT_FALSE(QFile::exists(rendering));
  EXPECT_TRUE(m_inserted.empty());
  m_controller->applyZonation();  // nothing to apply outside the mode
  EXPECT_TRUE(m_inserted.empty());
}

}  // namespace

#include "ZonationControllerTest.moc"
