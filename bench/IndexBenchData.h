#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/geoimage/GeoImageTransformUnits.h"
#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/GeoTiffWriter.h"
#include "Common/utils/FileSystem.h"
#include "Common/utils/testing/RunProgram.h"
#include "ForkedRun.h"
#include "ImageLibrarySetup.h"
#include "Velmora/sys/UniqueTemporaryDir.h"

// The inputs and measurements that the index benchmarks share: a field orthomosaic written at
// run time, files in a folder of the run, and work measured in a forked child.

namespace quarn::bench {

// The set-up of an index benchmark program, held as one object at namespace scope. Every run,
// ours in forked children and the tools, reads GDAL_CACHEMAX once at its first block access, so
// it is set before anything touches GDAL's cache: all get the same block cache.
struct IndexBenchSetup {
  IndexBenchSetup() { ::setenv("GDAL_CACHEMAX", "128", 1); }
  ImageLibrary imageLibrary;
};

// A file in a folder that the process removes at its end.
inline std::string benchFile(const std::string& name) {
  static const velmora::sys::file::UniqueTemporaryDir folder;
  return folder.path().toStdString() + "/" + name;
}

inline double fileMb(const std::string& path) {
  return static_cast<double>(quarn::filesystem::fileSize(path)) / (1024.0 * 1024.0);
}

inline double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs `work` in a forked child and reports the child's resident size at its start (this
// process's pages, startRssMB) and its peak (peakRssMB), and the time of the work alone as the
// iteration's time (the benchmark uses manual time): starting and ending the child, and freeing
// its memory, are not the work's. False, after SkipWithError, when the work failed or threw.
// `prepare`, when given, runs in the child before the work and is not measured.
inline bool runMeasured(benchmark::State& state, const std::function<void()>& work,
                        const std::function<void()>& prepare = {}) {
  ChildFigures figures{};
  const bool ok = runForked(
      [&] {
        if (prepare) prepare();
        const long startKb = statusKb("VmRSS");
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto microseconds = static_cast<long>(secondsSince(start) * 1e6);
        return ChildFigures{startKb, statusKb("VmHWM"), microseconds};
      },
      figures);
  if (!ok) {
    state.SkipWithError("measured run failed");
    return false;
  }
  state.SetIterationTime(static_cast<double>(figures[2]) * 1e-6);
  state.counters["startRssMB"] = static_cast<double>(figures[0]) / 1024.0;
  state.counters["peakRssMB"] = static_cast<double>(figures[1]) / 1024.0;
  return true;
}

// Runs an independent program (GDAL's tools, Python) as one iteration's work and reports its
// peak resident size (peakRssMB); its standard output goes to `output` when one is given. False,
// after SkipWithError, when it fails.
inline bool runPeer(benchmark::State& state, const std::vector<std::string>& command,
                    std::string* output = nullptr) {
  const quarn::testing::ProgramResult result =
      quarn::testing::runProgram(command, output != nullptr);
  if (!result.succeeded()) {
    state.SkipWithError((command.front() + " failed").c_str());
    return false;
  }
  if (output != nullptr) *output = result.output;
  state.counters["peakRssMB"] = static_cast<double>(result.peakRssKb) / 1024.0;
  return true;
}

// A field of tree rows: NIR high and red low on the plants, both middling on the soil between
// the rows, with fine texture on both, as a radiometrically raw 16-bit orthomosaic has it.
inline void fillField(quarn::image::Image<unsigned short>& strip, long top) {
  for (long r = 0; r < strip.rows(); ++r) {
    for (long c = 0; c < strip.cols(); ++c) {
      const long row = top + r;
      const bool plant = (c + row / 7) % 48 < 30;
      const long texture = ((row * 73856093L) ^ (c * 19349663L)) >> 5 & 2047;
      strip.layers[0].data(r, c) = static_cast<unsigned short>((plant ? 26000 : 9000) + texture);
      strip.layers[1].data(r, c) =
          static_cast<unsigned short>((plant ? 3500 : 8000) + texture / 2 + row % 512);
    }
  }
}

// The tiled, LZW-compressed NIR (band 1) and red (band 2) of a field of side x side pixels,
// written once per process in a child, so that this process keeps none of the written blocks
// (every later fork would inherit them) and has not used GDAL's block cache before the measured
// runs.
inline const std::string& fieldRaster(long side) {
  static std::map<long, std::string> rasters;
  const auto found = rasters.find(side);
  if (found != rasters.end()) return found->second;
  const std::string path = benchFile("field_" + std::to_string(side) + ".tif");
  ChildFigures unused{};
  const bool written = runForked(
      [&] {
        constexpr long kStrip = 256;
        std::vector<quarn::image::Band> bands(2);
        bands[0].type = quarn::image::BandType::NIR;
        bands[1].type = quarn::image::BandType::RED;
        quarn::imageio::GeoTiffWriter writer(
            path,
            quarn::geoimage::GeoImageTransformUnits(
                "EPSG:32611", quarn::geoimage::makePxToUnitsMatrix(0.05, {300000.0, 4050000.0}),
                side, side),
            bands, quarn::image::StorageType::UINT16, quarn::imageio::TiffWriterOptions{});
        quarn::image::Image<unsigned short> strip;
        strip.allocate(2, kStrip, side, true, 0);
        strip.layers[0].band = bands[0];
        strip.layers[1].band = bands[1];
        for (long top = 0; top < side; top += kStrip) {
          fillField(strip, top);
          if (!writer.write(strip, top, 0)) throw std::runtime_error("write failed");
        }
        return ChildFigures{};
      },
      unused);
  if (!written) throw std::runtime_error("cannot write the field raster " + path);
  return rasters.emplace(side, path).first->second;
}

// The NDVI gdal_calc.py computes on the field, with the file options of ours (tiled LZW with
// the floating-point predictor, compression on all processors, no-data -10000).
inline std::vector<std::string> gdalCalcNdvi(const std::string& input, const std::string& output,
                                             const std::string& calc) {
  return {"gdal_calc.py", "--quiet", "--overwrite", "--type=Float32", "--NoDataValue=-10000",
          "-A", input, "--A_band=1", "-B", input, "--B_band=2", "--outfile=" + output,
          "--calc=" + calc, "--co=TILED=YES", "--co=COMPRESS=LZW", "--co=PREDICTOR=3",
          "--co=NUM_THREADS=ALL_CPUS"};
}

}  // namespace quarn::bench
