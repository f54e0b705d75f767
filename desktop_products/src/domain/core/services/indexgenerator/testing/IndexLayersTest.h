#pragma once

// A project's worth of index-layer surroundings for tests: the test edition
// with its storage folder and Data folder, a real image manager, a layer
// list holding source layers made from copies of rasters, and the checks
// that compare index rasters with GDAL's own tools.

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/TiffReader.h"
#include "Common/utils/testing/RunProgram.h"
#include "Tillmark/agIndex/testing/IndexTestStack.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/project/LayerService.h"
#include "domain/core/tests/CoreTestSupport.h"

namespace indexTesting {

// The histogram side file kept for a new index layer's raster is the one that
// a full scan of a copy of the raster writes.
inline void expectTheHistogramOfAFullScan(const QString& raster) {
  const auto text = [](const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  };
  const std::string kept = raster.toStdString() + ".aux.json";
  ASSERT_TRUE(std::filesystem::exists(kept));
  const std::string copy = raster.toStdString() + ".copy.tif";
  std::filesystem::copy_file(raster.toStdString(), copy);
  {
    const quarn::imageio::TiffReader reader(copy, false);
    reader.getHistogramWithPreciseMinMax(0, quarn::imageio::IncludeOutOfRange(true), {},
                                         std::nullopt);
  }
  EXPECT_EQ(text(kept), text(copy + ".aux.json"));
  std::filesystem::remove(copy);
  std::filesystem::remove(copy + ".aux.json");
}

// A sample below the shared data folder.
inline QString sample(const QString& relative) {
  return QString(QUARN_SHARED_DATA_DIR) + "/" + relative;
}

// A small field raster of 16-bit bands of these types, values varying by
// pixel and band, written through the system's writer (band-separate tiles).
inline void writeBandsRaster(const QString& path, const std::vector<quarn::image::BandType>& types,
                             long rows = 40, long cols = 48) {
  quarn::image::Image<unsigned short> image;
  image.allocate(types.size(), rows, cols, true);
  for (std::size_t band = 0; band < types.size(); ++band) {
    image.layers[band].band.type = types[band];
    for (long row = 0; row < rows; ++row) {
      for (long col = 0; col < cols; ++col) {
        image.layers[band].data(row, col) =
            static_cast<unsigned short>(100 + (row * 37 + col * 11 + band * 991) % 3000);
      }
    }
  }
  quarn::agIndex::testing::writeFieldRaster(path.toStdString(), image);
}

// One band as GDAL reads it, the declared no-data value as NaN.
inline std::vector<float> bandAsNaN(const QString& path, int band = 1) {
  std::vector<float> pixels;
  GDALAllRegister();
  GDALDatasetUniquePtr dataset(GDALDataset::Open(path.toUtf8().constData(), GDAL_OF_RASTER));
  if (!dataset) {
    ADD_FAILURE() << "GDAL cannot open " << path.toStdString();
    return pixels;
  }
  GDALRasterBand* raster = dataset->GetRasterBand(band);
  const int cols = dataset->GetRasterXSize();
  const int rows = dataset->GetRasterYSize();
  pixels.resize(static_cast<std::size_t>(cols) * rows);
  if (raster->RasterIO(GF_Read, 0, 0, cols, rows, pixels.data(), cols, rows, GDT_Float32, 0, 0,
                       nullptr) != CE_None) {
    ADD_FAILURE() << "GDAL cannot read " << path.toStdString();
    pixels.clear();
  }
  int hasNoData = 0;
  const double noData = raster->GetNoDataValue(&hasNoData);
  for (float& value : pixels) {
    if (hasNoData && value == static_cast<float>(noData)) value = NAN;
  }
  return pixels;
}

// The same positions without a value, and the values within `tolerance`.
inline void expectSameIndex(const std::vector<float>& ours, const std::vector<float>& theirs,
                            double tolerance) {
  ASSERT_EQ(ours.size(), theirs.size());
  std::size_t wrong = 0;
  std::size_t first = ours.size();
  for (std::size_t i = 0; i < ours.size(); ++i) {
    const bool same = std::isnan(ours[i]) || std::isnan(theirs[i])
                          ? std::isnan(ours[i]) == std::isnan(theirs[i])
                          : std::abs(double(ours[i]) - double(theirs[i])) <= tolerance;
    if (!same && wrong++ == 0) first = i;
  }
  EXPECT_EQ(wrong, 0u) << "first at " << first << ": " << ours[first] << " against "
                       << theirs[first];
}

class IndexLayersTest : public application::testing::CoreFoldersTest {
 protected:
  void SetUp() override {
    CoreFoldersTest::SetUp();
    ASSERT_TRUE(folders().init());
    ASSERT_TRUE(QDir().mkpath(data()));
  }
  void TearDown() override {
    m_layers.reset();
    m_items.clear();
    CoreFoldersTest::TearDown();
  }

  // Ends with "/".
  QString data() const { return folders().dataFolder(); }

  // A source layer of the model: a copy of `raster` in the Data folder under
  // the layer's own file name, registered with the image manager.
  ImageLayerItem* addSourceLayer(const QString& raster, const QString& name = "Orthomosaic") {
    std::unique_ptr<ImageLayerItem> item =
        LayerService::createEmptyOrthomosaicLayer(capabilities(), name, m_manager, {});
    item->setDataFolder(data());
    const QString path = data() + item->fileName();
    if (!QFile::copy(raster, path)) {
      ADD_FAILURE() << "cannot copy " << raster.toStdString();
      return nullptr;
    }
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (LayerService::addGeolocatedImageToImageLayer(*item, path, m_manager) !=
        application::LayerServiceErrorCode::NONE) {
      ADD_FAILURE() << "cannot attach " << raster.toStdString();
      return nullptr;
    }
    m_layers->addLayer(item->id(), item.get(), application::ItemState::EXISTING);
    m_items.push_back(std::move(item));
    return m_items.back().get();
  }

  // The files of the Data folder that no source layer owns.
  QStringList producedFiles() const {
    QStringList files = QDir(data()).entryList(QDir::Files | QDir::Hidden);
    for (const auto& item : m_items) files.removeAll(item->fileName());
    return files;
  }

  std::shared_ptr<ImageManager> m_manager = std::make_shared<ImageManager>();
  std::unique_ptr<LayersListModel> m_layers =
      std::make_unique<LayersListModel>(capabilities(), nullptr);
  std::vector<std::unique_ptr<ImageLayerItem>> m_items;
};

}  // namespace indexTesting
