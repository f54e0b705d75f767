#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/geoimage/GeoImageTransformUnits.h"
#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/GeoTiffWriter.h"
#include "Common/imageio/include/imageio/Overviews.h"
#include "Common/utils/testing/RunProgram.h"
#include "ForkedRun.h"
#include "IndexBenchData.h"
#include "StorageApplication.h"
#include "Tillmark/agIndex/agIndex.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/indexcalculator/IndexCalculatorBackend.h"
#include "domain/core/services/indexgenerator/IndexGeneratorBackend.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/core/services/project/LayerService.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"

// The application's index layers of a large four-band orthomosaic: the NDVI layer the processing
// run adds (the raster written and attached to a new layer), the NDVI layer the index page
// generates beside the index library alone, and the custom-index preview, each beside GDAL's
// tools doing the same work, in the same run.

namespace {

using quarn::bench::benchFile;
using quarn::bench::ChildFigures;
using quarn::bench::runForked;
using quarn::bench::runMeasured;
using quarn::bench::runPeer;
using quarn::bench::secondsSince;

const quarn::bench::IndexBenchSetup kSetup;

constexpr long kSide = 10000;

// Blue, green, red and NIR of a field of side x side pixels (tiled LZW, 16-bit) with its
// external overview pyramid, written once per process in a child, so that this process keeps
// none of the written blocks.
const std::string& fourBandField() {
  static const std::string path = [] {
    const std::string file = benchFile("field_4band.tif");
    ChildFigures unused{};
    const bool written = runForked(
        [&] {
          constexpr long kStrip = 256;
          std::vector<quarn::image::Band> bands(4);
          bands[0].type = quarn::image::BandType::BLUE;
          bands[1].type = quarn::image::BandType::GREEN;
          bands[2].type = quarn::image::BandType::RED;
          bands[3].type = quarn::image::BandType::NIR;
          {  // the writer closes the file before its overviews are built
            quarn::imageio::GeoTiffWriter writer(
                file,
                quarn::geoimage::GeoImageTransformUnits(
                    "EPSG:32611", quarn::geoimage::makePxToUnitsMatrix(0.05, {300000.0, 4050000.0}),
                    kSide, kSide),
                bands, quarn::image::StorageType::UINT16, quarn::imageio::TiffWriterOptions{});
            quarn::image::Image<unsigned short> nirRed;
            quarn::image::Image<unsigned short> strip;
            for (long top = 0; top < kSide; top += kStrip) {
              const long rows = std::min(kStrip, kSide - top);  // 10000 is no multiple of 256
              if (strip.rows() != rows) {
                nirRed.allocate(2, rows, kSide, true, 0);
                strip.allocate(4, rows, kSide, true, 0);
                for (std::size_t i = 0; i < 4; ++i) strip.layers[i].band = bands[i];
              }
              quarn::bench::fillField(nirRed, top);
              const auto& red = nirRed.layers[1].data;
              strip.layers[3].data = nirRed.layers[0].data;
              strip.layers[2].data = red;
              strip.layers[1].data = (red.cast<int>() * 5 / 4).cast<unsigned short>();
              strip.layers[0].data = (red.cast<int>() * 3 / 4).cast<unsigned short>();
              if (!writer.write(strip, top, 0)) throw std::runtime_error("write failed");
            }
            if (!writer.flush(false, true)) throw std::runtime_error("flush failed");
          }
          // A layer the map shows has its overview pyramid; previews read from it.
          if (!quarn::imageio::addOverviews(file, {}, quarn::imageio::OverviewsMode::EXTERNAL,
                                            false, false, "")) {
            throw std::runtime_error("overviews failed");
          }
          return ChildFigures{};
        },
        unused);
    if (!written) throw std::runtime_error("cannot write the four-band field " + file);
    return file;
  }();
  return path;
}

QString prepareApplication() {
  return quarn::bench::prepareStorageApplication(QString::fromStdString(benchFile("storage")));
}

// Ours: the processing run's NDVI layer, generateIndex with no progress function: the library
// reads, computes and writes the index raster tile by tile, then the image manager registers it
// (with its precise histogram) and the new layer is placed on the map.
void BM_ndviLayerOurs(benchmark::State& state) {
  const std::string& input = fourBandField();
  for (auto _ : state) {
    QString data;
    const bool ok = runMeasured(
        state,
        [&] {
          const auto manager = std::make_shared<ImageManager>();
          application::mixpanel::testing::MixpanelEventRecorder usageEvents;
          const auto result = IndexGeneratorBackend::generateIndex(
              edition::noEdition(), usageEvents, QString::fromStdString(input),
              quarn::agIndex::BuiltinIndex::NDVI, "NDVI", data, {}, manager,
              QThread::currentThread(), {});
          if (result.result != application::Result::SUCCESS) throw std::runtime_error("NDVI");
          delete result.layer;
        },
        [&] { data = prepareApplication(); });
    if (!ok) return;
  }
  std::filesystem::remove_all(benchFile("storage"));
  state.counters["inputMB"] = quarn::bench::fileMb(input);
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_ndviLayerOurs)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

// A source layer of the field in a fresh storage folder, as the index page offers it: the
// field linked into the Data folder with its overviews, registered with the image manager and
// in the layer list.
struct FieldSource {
  std::shared_ptr<ImageManager> manager = std::make_shared<ImageManager>();
  std::unique_ptr<LayersListModel> layers =
      std::make_unique<LayersListModel>(edition::noEdition(), nullptr);
  std::unique_ptr<ImageLayerItem> item;
  QString data;

  explicit FieldSource(const std::string& input) {
    data = prepareApplication();
    item = LayerService::createEmptyOrthomosaicLayer(edition::noEdition(), "Field", manager, {});
    item->setDataFolder(data);
    const QString path = data + item->fileName();
    std::filesystem::create_symlink(input, path.toStdString());
    std::filesystem::create_symlink(input + ".ovr", path.toStdString() + ".ovr");
    if (LayerService::addGeolocatedImageToImageLayer(*item, path, manager) !=
        application::LayerServiceErrorCode::NONE) {
      throw std::runtime_error("no source layer");
    }
    layers->addLayer(item->id(), item.get(), application::ItemState::EXISTING);
  }
};

// Ours, as the index page runs it: the generator with NDVI alone checked generates its layer
// under the global progress bar (the run's body that the index service puts on the pool).
void BM_ndviLayerFromTheIndexPage(benchmark::State& state) {
  const std::string& input = fourBandField();
  struct Prepared {
    std::unique_ptr<FieldSource> source;
    ProgressService progress;
    application::mixpanel::testing::MixpanelEventRecorder usageEvents;
    std::unique_ptr<IndexGeneratorBackend> generator;
  };
  for (auto _ : state) {
    std::shared_ptr<Prepared> prepared;
    const bool ok = runMeasured(
        state,
        [&] {
          jobs::JobFeedback feedback;
          const auto result =
              prepared->generator->generateIndices(prepared->source->data, prepared->source->data,
                                                   {}, QThread::currentThread(), feedback);
          if (result.result != application::Result::SUCCESS || result.layers.size() != 1) {
            throw std::runtime_error("NDVI");
          }
          qDeleteAll(result.layers);
        },
        [&] {
          prepared = std::make_shared<Prepared>();
          prepared->source = std::make_unique<FieldSource>(input);
          prepared->generator = std::make_unique<IndexGeneratorBackend>(
              prepared->source->layers.get(), prepared->source->item.get(),
              prepared->source->manager, prepared->progress, prepared->usageEvents, nullptr);
          CheckableItemModel& choices = *prepared->generator->availableIndicesModel();
          for (int row = 0; row < choices.rowCount(); ++row) {
            const QString name =
                choices.data(choices.index(row), CheckableItemModel::Name).toString();
            choices.setItemChecked(row, name == QStringLiteral("NDVI"));
          }
          if (prepared->generator->numberOfIndiciesToGenerate() != 1) {
            throw std::runtime_error("NDVI not offered");
          }
        });
    if (!ok) return;
  }
  std::filesystem::remove_all(benchFile("storage"));
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_ndviLayerFromTheIndexPage)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// The index library alone on the same raster: the NDVI raster written, no layer.
void BM_ndviLayerLibraryAlone(benchmark::State& state) {
  const std::string& input = fourBandField();
  const std::string output = benchFile("ndvi_library.tif");
  for (auto _ : state) {
    const bool ok = runMeasured(state, [&] {
      if (!quarn::agIndex::calculateIndex(output, input, quarn::agIndex::BuiltinIndex::NDVI, {})) {
        throw std::runtime_error("NDVI");
      }
    });
    if (!ok) return;
  }
  std::filesystem::remove(output);
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_ndviLayerLibraryAlone)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

// GDAL's calculator with the NDVI formula on the same bands and our file options.
void BM_ndviLayerGdalCalc(benchmark::State& state) {
  const std::string& input = fourBandField();
  const std::string output = benchFile("ndvi_gdal_calc.tif");
  const std::vector<std::string> command{
      "gdal_calc.py",
      "--quiet",
      "--overwrite",
      "--type=Float32",
      "--NoDataValue=-10000",
      "-A",
      input,
      "--A_band=4",
      "-B",
      input,
      "--B_band=3",
      "--outfile=" + output,
      "--calc=(A.astype(float32)-B)/maximum(A.astype(float32)+B,float32(1e-5))",
      "--co=TILED=YES",
      "--co=COMPRESS=LZW",
      "--co=PREDICTOR=3",
      "--co=NUM_THREADS=ALL_CPUS"};
  for (auto _ : state) {
    if (!runPeer(state, command)) return;
  }
  std::filesystem::remove(output);
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_ndviLayerGdalCalc)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Ours: a first custom-index preview of the field (the NDVI formula), as the calculator makes it
// from a copy read within 20 megapixels over the four bands, with its histogram, display range,
// display and lookup images, shown in place of the source layer.
void BM_previewOurs(benchmark::State& state) {
  const std::string& input = fourBandField();
  struct Prepared {
    std::unique_ptr<FieldSource> source;
    core::DataStorageManager storage;  // no store: no stored formulas to load
    ProgressService progress;
    NotificationService notices;
    application::mixpanel::testing::MixpanelEventRecorder usageEvents;
    std::unique_ptr<IndexCalculatorBackend> calculator;
  };
  for (auto _ : state) {
    std::shared_ptr<Prepared> prepared;
    const bool ok = runMeasured(
        state,
        [&] {
          if (!prepared->calculator->generatePreview(QThread::currentThread())) {
            throw std::runtime_error("preview failed");
          }
        },
        [&] {
          prepared = std::make_shared<Prepared>();
          prepared->source = std::make_unique<FieldSource>(input);
          prepared->calculator = std::make_unique<IndexCalculatorBackend>(
              prepared->source->layers.get(), prepared->source->item.get(),
              prepared->source->manager, prepared->storage, prepared->progress, prepared->notices,
              prepared->usageEvents, quarn::bench::benchFolders(), nullptr);
          prepared->calculator->setFormula("(nir - red) / (nir + red)");
        });
    if (!ok) return;
  }
  std::filesystem::remove_all(benchFile("storage"));
}
BENCHMARK(BM_previewOurs)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

// GDAL's tools doing the same: a reduced copy of the four bands of the same pixel budget
// (gdal_translate -outsize, 2236 x 2236 = 5 megapixels per band, averaged), then the NDVI of the
// copy (gdal_calc.py). Both programs' time.
void BM_previewGdal(benchmark::State& state) {
  const std::string& input = fourBandField();
  const std::string reduced = benchFile("reduced.tif");
  const std::string ndvi = benchFile("reduced_ndvi.tif");
  const std::vector<std::string> translate{"gdal_translate", "-q",   "-r",  "average", "-outsize",
                                           "2236",           "2236", input, reduced};
  const std::vector<std::string> calc{"gdal_calc.py",
                                      "--quiet",
                                      "--overwrite",
                                      "--type=Float32",
                                      "-A",
                                      reduced,
                                      "--A_band=4",
                                      "-B",
                                      reduced,
                                      "--B_band=3",
                                      "--outfile=" + ndvi,
                                      "--calc=(A.astype(float32)-B)/(A.astype(float32)+B)"};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!quarn::testing::runProgram(translate).succeeded() ||
        !quarn::testing::runProgram(calc).succeeded()) {
      state.SkipWithError("GDAL's tools failed");
      return;
    }
    state.SetIterationTime(secondsSince(start));
  }
  std::filesystem::remove(reduced);
  std::filesystem::remove(ndvi);
}
BENCHMARK(BM_previewGdal)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
