#pragma once

#include <memory>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

// Owners of the GDAL objects of one polygonizing call.
namespace quarn::zonation::detail {

struct GdalDatasetCloser {
  void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
using UniqueGdalDataset = std::unique_ptr<GDALDataset, GdalDatasetCloser>;

struct OgrFeatureDestroyer {
  void operator()(OGRFeature* feature) const { OGRFeature::DestroyFeature(feature); }
};
using UniqueOgrFeature = std::unique_ptr<OGRFeature, OgrFeatureDestroyer>;

inline UniqueGdalDataset make_uniqueptr_GDALDataset(GDALDataset* dataset) {
  return UniqueGdalDataset(dataset);
}
inline UniqueOgrFeature make_uniqueptr_OGRFeature(OGRFeature* feature) {
  return UniqueOgrFeature(feature);
}

// A new dataset of the named driver, without creation options. Throws ZonationError
// "Could not get GDAL driver <driver>" when the driver is not registered and
// "Could not create GDAL dataset: <name>" when it cannot create the dataset.
UniqueGdalDataset createDataset(const char* name, const char* driverName, int xSize, int ySize,
                                int bandCount, GDALDataType dataType);

}  // namespace quarn::zonation::detail
