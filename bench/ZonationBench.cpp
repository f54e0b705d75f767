// Zone maps of a synthetic field (smooth index values inside an irregular boundary with a
// pond, NaN outside) at 1 m, 1000 x 1000 and 3000 x 3000 pixels, with the Normal defaults and
// 5 classes:
// - BM_zoneMap: wall time, and the time of each step (counters in ms: step1/step2 the two
//   rescalings, step3 median and bilateral filters, step4 superpixels, step5 statistics,
//   clustering and the class raster, step6 upscaling and smoothing, step7 the small-area
//   removal, rest polygonizing, simplification and grouping), the clustering attempts and the
//   zones.
// - BM_zoneMapPeakMemory: in a forked child, the growth of the peak resident size during one
//   run against the input raster's bytes (counter peak_per_input).
// - The filter, rescaling and polygonizing steps against the same OpenCV and GDAL calls made
//   directly in the same run (the /peer variants): the median and bilateral filters on the
//   field, area rescaling from 0.25 m to 1 m of a field with and without NaN, and polygonizing
//   the step-7 zone raster.
// - BM_regionSearch: the search for areas of equal value that the small-area removal runs,
//   on the step-6 zone raster and on a raster of 8 x 8 blocks of random classes (many
//   regions), against cv::connectedComponents of each value; /fullClear replays the clearing
//   of the whole visited mask for every region, which made the search quadratic.

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>

#include <gdal.h>
#include <gdal_alg.h>
#include <ogr_api.h>
#include <opencv2/imgproc.hpp>

#include "Common/utils/Log.h"
#include "ForkedRun.h"
#include "Common/utils/testing/LogCapture.h"
#include "Tillmark/zonation/Adaptels.h"
#include "Tillmark/zonation/Filters.h"
#include "Tillmark/zonation/Polygonize.h"
#include "Tillmark/zonation/Zonation.h"
#include "Tillmark/zonation/testing/ZonationTestSupport.h"
#include "Velmora/sys/UniqueTemporaryDir.h"

namespace {

using quarn::zonation::Raster;
namespace zonation = quarn::zonation;
using Clock = std::chrono::steady_clock;

void registerGdal() {
  static std::once_flag once;
  std::call_once(once, [] { GDALAllRegister(); });
}

const Raster& field(long side) {
  static std::map<long, Raster> fields;
  auto found = fields.find(side);
  if (found == fields.end()) found = fields.emplace(side, zonation::testing::syntheticField(side, side)).first;
  return found->second;
}

zonation::ZonationParameters normalParameters() {
  return zonation::zonationParametersFromConfig(quarn::config::Config(), zonation::LevelOfDetail::Normal, 5);
}

// Times the steps of a run from the moments their rasters are handed out, and keeps the zone
// rasters of steps 6 and 7.
struct StepClock : zonation::ZonationDebugHelper {
  mutable Clock::time_point last = Clock::now();
  mutable std::map<std::string, double> milliseconds;
  mutable Raster smoothed;
  mutable Raster withoutSmallAreas;
  void lap(const std::string& step) const {
    const Clock::time_point now = Clock::now();
    milliseconds[step.substr(0, 5)] += std::chrono::duration<double, std::milli>(now - last).count();
    last = now;
  }
  void dumpRaster(const std::string& step, const Raster& raster) const override {
    lap(step);
    if (step == "step6_smoothRaster") smoothed = raster;
    if (step == "step7_smoothRasterNoMinAreas") withoutSmallAreas = raster;
  }
  void dumpSuperpixels(const std::string& step, const zonation::adaptels::Adaptels&, const Raster&) const override {
    lap(step);
  }
};

const StepClock& zoneRasters(long side) {
  static std::map<long, StepClock> runs;
  auto found = runs.find(side);
  if (found == runs.end()) {
    registerGdal();
    found = runs.emplace(side, StepClock()).first;
    zonation::computeZoneMap(field(side), 1.0f, normalParameters(), "avgValue", found->second, {});
  }
  return found->second;
}

void BM_zoneMapPeakMemory(benchmark::State& state) {
  const long side = state.range(0);
  for (auto _ : state) {
    struct Figures {
      long growthKb;
      long baseKb;
    };
    const std::optional<Figures> figures = quarn::bench::runInChild([side] {
      registerGdal();
      const Raster input = zonation::testing::syntheticField(side, side);
      const long before = quarn::bench::resetPeakKb();
      zonation::computeZoneMap(input, 1.0f, normalParameters(), "avgValue",
                               zonation::ZonationDebugHelper(), {});
      return Figures{quarn::bench::statusKb("VmHWM") - before, before};
    });
    if (!figures || figures->growthKb < 0) {
      state.SkipWithError("child failed");
      return;
    }
    const auto [growthKb, baseKb] = *figures;
    const double inputKb = static_cast<double>(side * side * 4) / 1024.0;
    state.counters["input_MB"] = inputKb / 1024.0;
    state.counters["peak_growth_MB"] = static_cast<double>(growthKb) / 1024.0;
    state.counters["peak_per_input"] = static_cast<double>(growthKb) / inputKb;
    state.counters["resident_before_MB"] = static_cast<double>(baseKb) / 1024.0;
  }
}
// Registered first, so that the parent has freed nothing that the child could reuse without
// growing.
BENCHMARK(BM_zoneMapPeakMemory)->Arg(1000)->Arg(3000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_zoneMap(benchmark::State& state) {
  registerGdal();
  const Raster& input = field(state.range(0));
  std::map<std::string, double> total;
  double attempts = 0;
  double zones = 0;
  for (auto _ : state) {
    const StepClock clock;
    quarn::testing::LogCapture log(quarn::log::LogLevel::INFO);
    const zonation::ZoneGroup group =
        zonation::computeZoneMap(input, 1.0f, normalParameters(), "avgValue", clock, {});
    clock.lap("rest");
    for (const auto& [step, ms] : clock.milliseconds) total[step] += ms;
    for (const std::string& line : log.texts(quarn::log::LogLevel::INFO)) {
      const std::size_t after = line.find(" attempts");
      if (line.find("Superpixel clustering") == std::string::npos || after == std::string::npos) continue;
      attempts = std::stod(line.substr(line.rfind(' ', after - 1) + 1));
      zones = std::stod(line.substr(line.find(" in ") + 4));
    }
    benchmark::DoNotOptimize(group);
  }
  for (const auto& [step, ms] : total) state.counters[step + "_ms"] = ms / static_cast<double>(state.iterations());
  state.counters["attempts"] = attempts;
  state.counters["zones"] = zones;
}
BENCHMARK(BM_zoneMap)->Arg(1000)->Arg(3000)->Iterations(2)->Unit(benchmark::kMillisecond);

cv::Mat viewOf(const Raster& raster) {
  return cv::Mat(static_cast<int>(raster.rows()), static_cast<int>(raster.cols()), CV_32FC1,
                 const_cast<float*>(raster.data()));
}

void BM_medianFilter(benchmark::State& state) {
  const Raster& input = field(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(zonation::medianFilter(input, 5));
}
void BM_medianFilterPeer(benchmark::State& state) {
  const Raster& input = field(state.range(0));
  for (auto _ : state) {
    cv::Mat result;
    cv::medianBlur(viewOf(input), result, 5);
    benchmark::DoNotOptimize(result.data);
  }
}
BENCHMARK(BM_medianFilter)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_medianFilterPeer)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_bilateralFilter(benchmark::State& state) {
  const Raster& input = field(state.range(0));
  const zonation::BilateralFilterParameters parameters = normalParameters().bilateralFilterParameters;
  for (auto _ : state) benchmark::DoNotOptimize(zonation::bilateralFilter(input, parameters));
}
void BM_bilateralFilterPeer(benchmark::State& state) {
  const Raster& input = field(state.range(0));
  const zonation::BilateralFilterParameters p = normalParameters().bilateralFilterParameters;
  for (auto _ : state) {
    cv::Mat first;
    cv::Mat second;
    cv::bilateralFilter(viewOf(input), first, p.neighborhoodDiameter, p.sigmaColor, p.sigmaSpace);
    cv::bilateralFilter(first, second, p.neighborhoodDiameter, p.sigmaColor, p.sigmaSpace);
    benchmark::DoNotOptimize(second.data);
  }
}
BENCHMARK(BM_bilateralFilter)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_bilateralFilterPeer)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

// The field, or (second argument 0) the field with every NaN pixel set to 0.5.
const Raster& rescaleInput(long side, bool withNaN) {
  static std::map<long, Raster> filled;
  if (withNaN) return field(side);
  auto found = filled.find(side);
  if (found == filled.end()) {
    const Raster& source = field(side);
    found = filled.emplace(side, source.isNaN().select(0.5f, source)).first;
  }
  return found->second;
}

void BM_rescaleFromTo(benchmark::State& state) {
  const Raster& input = rescaleInput(state.range(0), state.range(1) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(zonation::rescaleFromTo(0.25f, 1.0f, input, cv::INTER_AREA));
}
void BM_rescaleFromToPeer(benchmark::State& state) {
  const Raster& input = rescaleInput(state.range(0), state.range(1) != 0);
  const cv::Size size(static_cast<int>(input.cols()) / 4, static_cast<int>(input.rows()) / 4);
  for (auto _ : state) {
    cv::Mat result;
    cv::resize(viewOf(input), result, size, 0, 0, cv::INTER_AREA);
    benchmark::DoNotOptimize(result.data);
  }
}
BENCHMARK(BM_rescaleFromTo)->Args({1000, 0})->Args({3000, 0})->Args({1000, 1})->Args({3000, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_rescaleFromToPeer)->Args({1000, 0})->Args({3000, 0})->Args({1000, 1})->Args({3000, 1})->Unit(benchmark::kMillisecond);

void BM_polygonize(benchmark::State& state) {
  const Raster& zones = zoneRasters(state.range(0)).withoutSmallAreas;
  std::size_t polygons = 0;
  for (auto _ : state) {
    const auto result = zonation::polygonize<float>(zones);
    polygons = std::get<0>(result).size();
    benchmark::DoNotOptimize(result);
  }
  state.counters["polygons"] = static_cast<double>(polygons);
}
// The same GDAL calls through its C interface: a memory raster, a shapefile in a fresh
// temporary folder, GDALFPolygonize, and every feature's rings read back.
void BM_polygonizePeer(benchmark::State& state) {
  const Raster& zones = zoneRasters(state.range(0)).withoutSmallAreas;
  const int cols = static_cast<int>(zones.cols());
  const int rows = static_cast<int>(zones.rows());
  std::size_t points = 0;
  for (auto _ : state) {
    GDALDatasetH raster = GDALCreate(GDALGetDriverByName("MEM"), "", cols, rows, 1, GDT_Float32, nullptr);
    double transform[6] = {0, 1, 0, 0, 0, 1};
    GDALSetGeoTransform(raster, transform);
    GDALRasterBandH band = GDALGetRasterBand(raster, 1);
    if (GDALRasterIO(band, GF_Write, 0, 0, cols, rows, const_cast<float*>(zones.data()), cols, rows, GDT_Float32, 0, 0) != CE_None) {
      state.SkipWithError("raster write failed");
      return;
    }
    {
      const velmora::sys::file::UniqueTemporaryDir folder;
      GDALDatasetH vectors = GDALCreate(GDALGetDriverByName("ESRI Shapefile"), folder.path().toStdString().c_str(),
                                        0, 0, 0, GDT_Byte, nullptr);
      OGRLayerH layer = GDALDatasetCreateLayer(vectors, "dummyLayer", nullptr, wkbUnknown, nullptr);
      OGRFieldDefnH field = OGR_Fld_Create("zone_id", OFTReal);
      OGR_L_CreateField(layer, field, TRUE);
      OGR_Fld_Destroy(field);
      GDALFPolygonize(band, nullptr, layer, 0, nullptr, nullptr, nullptr);
      OGR_L_ResetReading(layer);
      std::vector<double> xs;
      std::vector<double> ys;
      while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
        OGRGeometryH polygon = OGR_F_GetGeometryRef(feature);
        for (int ring = 0; ring < OGR_G_GetGeometryCount(polygon); ++ring) {
          OGRGeometryH ringGeometry = OGR_G_GetGeometryRef(polygon, ring);
          const int count = OGR_G_GetPointCount(ringGeometry);
          xs.resize(static_cast<std::size_t>(count));
          ys.resize(static_cast<std::size_t>(count));
          OGR_G_GetPoints(ringGeometry, xs.data(), sizeof(double), ys.data(), sizeof(double), nullptr, 0);
          points += static_cast<std::size_t>(count);
        }
        benchmark::DoNotOptimize(OGR_F_GetFieldAsDouble(feature, 0));
        OGR_F_Destroy(feature);
      }
      GDALClose(vectors);
    }
    GDALClose(raster);
  }
  benchmark::DoNotOptimize(points);
}
BENCHMARK(BM_polygonize)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_polygonizePeer)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

// 8 x 8 blocks of five random class values: about one region per block.
const Raster& blockClasses(long side) {
  static std::map<long, Raster> rasters;
  auto found = rasters.find(side);
  if (found == rasters.end()) {
    std::mt19937 random(3);
    Raster raster(side, side);
    std::vector<float> blockValues(static_cast<std::size_t>((side / 8 + 1) * (side / 8 + 1)));
    for (float& value : blockValues) value = 0.1f + 0.2f * static_cast<float>(random() % 5);
    for (long r = 0; r < side; ++r) {
      for (long c = 0; c < side; ++c) raster(r, c) = blockValues[static_cast<std::size_t>((r / 8) * (side / 8 + 1) + c / 8)];
    }
    found = rasters.emplace(side, std::move(raster)).first;
  }
  return found->second;
}

const Raster& regionInput(benchmark::State& state) {
  return state.range(1) == 0 ? zoneRasters(state.range(0)).smoothed : blockClasses(state.range(0));
}

// The equal-value grower with the cost of clearing a whole mask for every region, as it was.
class FullClearGrower : public zonation::adaptels::AbstractAdaptelGrower {
 public:
  std::vector<zonation::adaptels::PixelPosition> growAdaptel(const zonation::adaptels::PixelPosition& seed,
                                                             const Raster& indexMap) override {
    m_mask.resize(indexMap.rows(), indexMap.cols());
    m_mask.setConstant(false);
    benchmark::DoNotOptimize(m_mask.data());
    return m_grower.growAdaptel(seed, indexMap);
  }

 private:
  zonation::Mask m_mask;
  zonation::adaptels::AbsoluteDifferenceAdaptelGrower m_grower{2.220446049250313e-16};
};

void BM_regionSearch(benchmark::State& state) {
  const Raster& raster = regionInput(state);
  int regions = 0;
  for (auto _ : state) {
    const zonation::adaptels::Adaptels adaptels(
        raster, std::make_unique<zonation::adaptels::AbsoluteDifferenceAdaptelGrower>(2.220446049250313e-16), {});
    regions = adaptels.adaptelCount();
  }
  state.counters["regions"] = regions;
  state.counters["ns_per_pixel"] = benchmark::Counter(static_cast<double>(raster.size()),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}
void BM_regionSearchFullClear(benchmark::State& state) {
  const Raster& raster = regionInput(state);
  for (auto _ : state) {
    const zonation::adaptels::Adaptels adaptels(raster, std::make_unique<FullClearGrower>(), {});
    benchmark::DoNotOptimize(adaptels.adaptelCount());
  }
  state.counters["ns_per_pixel"] = benchmark::Counter(static_cast<double>(raster.size()),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}
void BM_regionSearchPeer(benchmark::State& state) {
  const Raster& raster = regionInput(state);
  std::set<float> values;
  for (Eigen::Index i = 0; i < raster.size(); ++i) {
    if (!std::isnan(raster.data()[i])) values.insert(raster.data()[i]);
  }
  int regions = 0;
  for (auto _ : state) {
    regions = 0;
    for (const float value : values) {
      cv::Mat mask = viewOf(raster) == value;
      cv::Mat labels;
      regions += cv::connectedComponents(mask, labels, 4, CV_32S) - 1;
    }
  }
  state.counters["regions"] = regions;
  state.counters["ns_per_pixel"] = benchmark::Counter(static_cast<double>(raster.size()),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}
BENCHMARK(BM_regionSearch)
    ->Args({1000, 0})->Args({3000, 0})->Args({1000, 1})->Args({2000, 1})->Args({3000, 1})
    ->Unit(benchmark::kMillisecond);
// Quadratic: 3000 x 3000 blocks would take minutes.
BENCHMARK(BM_regionSearchFullClear)
    ->Args({1000, 0})->Args({3000, 0})->Args({1000, 1})->Args({2000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_regionSearchPeer)
    ->Args({1000, 0})->Args({3000, 0})->Args({1000, 1})->Args({2000, 1})->Args({3000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
