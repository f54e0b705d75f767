// The project snapshot against GDAL's own tool, in the same run and by turns:
// rendering the 512-pixel picture of an 8,000 x 8,000 RGBA orthomosaic with
// its overviews (read within one megapixel, converted, scaled without
// smoothing, written beside the picture and renamed over it) beside
// `gdal_translate -outsize 512 0 -of PNG -r nearest` of the same file. The
// ratio must stay at or below 2. The raster is written at run time in a
// folder removed at the end.

#include <benchmark/benchmark.h>

#include <QString>
#include <QUuid>

#include <string>
#include <vector>

#include "Alternate.h"
#include "BenchFolder.h"
#include "Common/imageio/include/imageio/OverviewsManager.h"
#include "Common/utils/testing/RunProgram.h"
#include "ImageLibrarySetup.h"
#include "QuietLog.h"
#include "TiledRaster.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/services/image/SnapshotWriter.h"

namespace {

const quarn::bench::QuietLog kQuietLog;
const quarn::bench::ImageLibrary kImageLibrary;
const quarn::bench::BenchFolder kFolder("snapshot_bench");

constexpr int kSide = 8000;
constexpr int kCalls = 5;

std::string benchFile(const std::string& name) { return kFolder.path + "/" + name; }

bool runTool(const std::vector<std::string>& command) {
  return quarn::testing::runProgram(command).succeeded();
}

// An orthomosaic of 5 cm pixels with gdaladdo's overview pyramid, which both sides read.
const std::string& orthomosaic() {
  static const std::string path = [] {
    const std::string file = benchFile("ortho.tif");
    quarn::bench::writeTiledRaster(file, {kSide, 4, GDT_Byte, 25832, 0.05},
                                   [](unsigned char* data, int top, int rows, int side) {
                                     for (int r = 0; r < rows; ++r) {
                                       for (int c = 0; c < side; ++c) {
                                         unsigned char* pixel =
                                             data + (std::size_t(r) * side + c) * 4;
                                         const int y = top + r;
                                         pixel[0] = static_cast<unsigned char>((c / 31 + y) & 255);
                                         pixel[1] = static_cast<unsigned char>((c ^ y) / 64);
                                         pixel[2] = static_cast<unsigned char>((c + y / 5) & 255);
                                         pixel[3] = 255;
                                       }
                                     }
                                   });
    std::vector<std::string> command{"gdaladdo", "-q", "-r", "average", file};
    for (const int factor : quarn::imageio::overviewDecimationFactors(kSide, kSide))
      command.push_back(std::to_string(factor));
    runTool(command);
    return file;
  }();
  return path;
}

void BM_snapshotBesideGdalTranslate(benchmark::State& state) {
  const std::string& path = orthomosaic();
  GeoTiffImage image;
  if (!image.loadImageMetadata(QString::fromStdString(path))) {
    state.SkipWithError("load failed");
    return;
  }
  SnapshotWriter writer;
  const QString picture = QString::fromStdString(benchFile("project_snapshot.png"));
  const QUuid layerId = QUuid::createUuid();
  bool ok = true;
  quarn::bench::alternate(
      state, kCalls,
      [&](int) {
        ok = ok && writer.render(image, layerId, picture, writer.start()) ==
                       SnapshotWriter::Outcome::WRITTEN;
      },
      [&](int) {
        ok = ok && runTool({"gdal_translate", "-q", "-of", "PNG", "-r", "nearest", "-outsize",
                            "512", "0", path, benchFile("peer.png")});
      });
  if (!ok) state.SkipWithError("a snapshot failed");
}
BENCHMARK(BM_snapshotBesideGdalTranslate)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
