#pragma once

#include <gdal_priv.h>

#include <memory>
#include <mutex>
#include <string>

#include "Common/geoimage/GeoImageTransformUnits.h"
#include "Common/image/Metadata.h"
#include "Common/imageio/include/imageio/OverviewsManager.h"
#include "Common/imageio/include/imageio/TiffReader.h"
#include "Common/imageio/src/auxJsonParser/AuxJsonParser.h"

namespace quarn::imageio {

struct DatasetCloser {
  void operator()(GDALDataset* dataset) const { GDALClose(GDALDataset::ToHandle(dataset)); }
};

// Members are destroyed in reverse order: the side file is written while the dataset is still
// open, and the dataset is closed last.
struct TiffReader::Impl {
  std::string path;
  bool verbose = false;
  OpenMode openMode = OpenMode::RASTER_FILE;
  std::unique_ptr<GDALDataset, DatasetCloser> dataset;
  image::Metadata metadata;
  geoimage::GeoImageTransformUnits geoImageTransformUnits{"", Eigen::Matrix3d::Zero(), 0, 0};
  OverviewsManager overviewsManager;
  std::mutex readMutex;
  std::unique_ptr<AuxJsonParser> auxJsonParser;

  GDALRasterBand& band1() const { return *dataset->GetRasterBand(1); }
};

}  // namespace quarn::imageio
