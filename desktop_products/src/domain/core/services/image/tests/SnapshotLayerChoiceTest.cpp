/*
 * Checks which image layer chooseSnapshotLayer picks from a LayersListModel. Each case describes
 * its layers as StoredLayer rows; add turns them into ImageLayerItem objects in the fixture's
 * model, with an empty data file for those marked available, and chosen reports the name of the
 * pick.
 */
#include "domain/core/services/image/SnapshotLayerChoice.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <memory>
#include <string>
#include <vector>

#include "domain/core/ApplicationPaths.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "domain/storage/Layer.h"

namespace {

using application::ImageLayerType;

struct StoredLayer {
  const char* name;
  ImageLayerType type;
  int day;         // creation date: 2020-01-01 plus this many days
  bool available;  // whether its data file exists
};

class SnapshotLayerChoiceTest : public application::testing::CoreFoldersTest {
 protected:
  void SetUp() override {
    CoreFoldersTest::SetUp();
    // The folder has to exist before add can create data files in it.
    QDir().mkpath(folders().dataFolder());
  }
  // The layers in row order; the model does not sort them.
  void add(const std::vector<StoredLayer>& layers) {
    for (const StoredLayer& layer : layers) {
      data::storage::Layer record;
      record.setId(QUuid::createUuid());
      record.setName(layer.name);
      record.setFileName(QString(layer.name) + ".tif");
      record.setType(application::LayerType::IMAGE);
      auto* item = new ImageLayerItem(record, layer.type, m_manager, capabilities(), &m_model);
      item->setDataFolder(folders().dataFolder());
      item->setCreationDate(QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC).addDays(layer.day));
      if (layer.available) {
        // Opening for writing is enough to create the file; the choice depends on its existence,
        // so it stays empty.
        QFile file(folders().dataFolder() + record.getFileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      }
      m_model.addLayer(item->id(), item, application::ItemState::EXISTING);
    }
  }
  // An empty name stands for no layer chosen, as the last two cases expect.
  QString chosen() const {
    const ImageLayerItem* layer = chooseSnapshotLayer(m_model);
    return layer ? layer->displayName() : QString();
  }

  // Declared before the model, so it is destroyed after it.
  std::shared_ptr<ImageManager> m_manager = std::make_shared<ImageManager>();
  LayersListModel m_model{capabilities(), nullptr};
};

TEST_F(SnapshotLayerChoiceTest, newestOrthomosaicThenNewestOtherLayer) {
  struct Case {
    const char* what;
    std::vector<StoredLayer> layers;
    QString expected;
  };
  const ImageLayerType ortho = ImageLayerType::ORTHOMOSAIC;
  const ImageLayerType index = ImageLayerType::INDEX;
  const ImageLayerType dsm = ImageLayerType::DSM;
  // In the first case the days are 1, 5 and 9: the DSM is the newest of all, yet the orthomosaic
  // of day 5 wins because type comes before date.
  const Case cases[] = {
      {"the newer of two orthomosaics",
       {{"old", ortho, 1, true}, {"new", ortho, 5, true}, {"dsm", dsm, 9, true}},
       "new"},
      {"equal dates: the earlier row",
       {{"first", ortho, 3, true}, {"second", ortho, 3, true}},
       "first"},
      {"no orthomosaic: the newer of index and DSM",
       {{"index", index, 7, true}, {"dsm", dsm, 2, true}},
       "index"},
      {"no orthomosaic, DSM newer", {{"index", index, 2, true}, {"dsm", dsm, 7, true}}, "dsm"},
      {"an orthomosaic without data is passed over",
       {{"missing", ortho, 9, false}, {"dsm", dsm, 1, true}},
       "dsm"},
      {"the only layer without data", {{"missing", ortho, 9, false}}, ""},
      {"no layers", {}, ""},
  };
  // The cases share one model, so it is emptied after each; layers left over would compete in the
  // next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    add(c.layers);
    EXPECT_EQ(chosen(), c.expected);
    while (m_model.numLayers() > 0) m_model.removeLayer(m_model.getLayer(0)->id());
  }
}

}  // namespace
