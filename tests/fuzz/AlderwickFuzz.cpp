// The Alderwick+ parameter file: eight float planes, every second one led by a header row that
// announces the blocks behind it.
#include <gdal.h>

#include <stdexcept>

#include "Velmora/radiometry/metadata/AlderwickPlusModel.h"
#include "Velmora/radiometry/optical/Error.h"
#include "tests/fuzz/harness/FuzzHarness.h"
#include "tests/fuzz/harness/Seeds.h"
#include "tests/fuzz/harness/Setup.h"

namespace quarn::fuzz {
namespace {

constexpr int kBlockWidth = 6;
constexpr int kBlockHeight = 4;
constexpr int kWidth = 2 * kBlockWidth + 2;  // the marker lies beyond both blocks

// Offset, rate, factor, block width and height (in hundreds), then the format marker last, at
// the top of every second plane.
void writeHeaders(GDALDatasetH dataset) {
  float header[kWidth] = {0.012f, 0.5f, 0.25f, kBlockWidth / 100.0f, kBlockHeight / 100.0f};
  header[kWidth - 1] = 1.42f;
  for (int band = 2; band <= 8; band += 2) {
    if (GDALRasterIO(GDALGetRasterBand(dataset, band), GF_Write, 0, 0, kWidth, 1, header, kWidth,
                     1, GDT_Float32, 0, 0) != CE_None) {
      throw std::runtime_error("cannot write the seed's headers");
    }
  }
}

}  // namespace

Target makeTarget() {
  setUpImageLibrary();
  Target target;
  target.seeds = {{{"main.dat", rasterBytes("GTiff", ".dat", kWidth, kBlockHeight + 1, 8,
                                            GDT_Float32, {}, writeHeaders)}}};
  target.read = [](const std::string& path) {
    (void)velmora::radiometry::optical::readAlderwickPlusModel(path);
  };
  target.isDocumented = [](const std::exception& error, const std::string& path) {
    return dynamic_cast<const velmora::radiometry::Error*>(&error) != nullptr &&
           namesFile(error, path);
  };
  return target;
}

}  // namespace quarn::fuzz
