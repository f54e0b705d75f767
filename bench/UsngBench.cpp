// The cursor readout's grid reference against GeographicLib's GeoConvert:
// 10,000 positions over the United States formatted as the readout does on
// every cursor move (1 m reference, split, digits below the grid precision
// greyed, joined), against GeoConvert converting the same positions to grid
// references in one run, start-up included.

#include "BenchFolder.h"
#include "Common/utils/testing/RunProgram.h"
#include "QuietLog.h"
#include "domain/usng/entities/UsngReferenceCode.h"
#include "domain/usng/services/UsngUtils.h"

#include <benchmark/benchmark.h>

#include <QGeoCoordinate>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iomanip>
#include <random>
#include <vector>

namespace {

const quarn::bench::QuietLog kQuiet;
const quarn::bench::BenchFolder kFolder("usng_bench");
constexpr int kPositions = 10000;
constexpr int kRepeats = 5;

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Random positions in the contiguous states, Alaska, Hawaii and Puerto Rico,
// in turn.
std::vector<QGeoCoordinate> positions() {
  struct Area {
    double south, north, west, east;
  };
  const Area areas[] = {{24.5, 49.0, -124.8, -66.9},
                        {51.2, 71.4, -179.9, -129.9},
                        {18.9, 22.3, -160.3, -154.8},
                        {17.9, 18.6, -67.3, -65.2}};
  std::mt19937 random(10000);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<QGeoCoordinate> out;
  for (int i = 0; i < kPositions; ++i) {
    const Area& area = areas[i % 4];
    out.emplace_back(area.south + unit(random) * (area.north - area.south),
                     area.west + unit(random) * (area.east - area.west));
  }
  return out;
}

// The best of five runs of the peer in seconds; -1 when it failed.
double bestPeerRun(const std::vector<std::string>& command) {
  double best = 1e30;
  for (int repeat = 0; repeat < kRepeats; ++repeat) {
    const auto start = std::chrono::steady_clock::now();
    if (!quarn::testing::runProgram(command).succeeded()) return -1.0;
    best = std::min(best, secondsSince(start));
  }
  return best;
}

// The readout's text of one cursor position at the grid precision.
QString readout(const QGeoCoordinate& position, int precision) {
  const QString reference = UsngUtils::geoCoordToUsngString(position);
  if (reference.size() != 18) return {};
  if (precision == 6) return reference;
  usng::UsngReferenceCode code = usng::UsngReferenceCode::fromText(reference);
  UsngUtils::addFontColorHtmlTag(code, precision);
  return code.toString();
}

// Ours and GeoConvert on the same positions, each the best of five runs;
// ratio is ours / peer, the peer's start-up included. Also counts our plain references that differ from
// GeoConvert's (with blanks inserted).
void BM_cursorReadout(benchmark::State& state) {
  const int precision = static_cast<int>(state.range(0));
  const std::vector<QGeoCoordinate> input = positions();
  const std::string inFile = kFolder.path + "/positions.txt";
  const std::string outFile = kFolder.path + "/references.txt";
  {
    std::ofstream out(inFile);
    out << std::setprecision(12);
    for (const QGeoCoordinate& p : input) out << p.latitude() << ' ' << p.longitude() << '\n';
  }
  const std::string oneFile = kFolder.path + "/one.txt";
  std::ofstream(oneFile) << "40 -100\n";
  const std::vector<std::string> peer = {"GeoConvert", "-m", "-p", "0", "--input-file", inFile,
                                         "--output-file", outFile};
  const std::vector<std::string> onePositionPeer = {"GeoConvert", "-m", "-p", "0",
                                                    "--input-file", oneFile};
  for (auto _ : state) {
    double ours = 1e30;
    std::size_t characters = 0;
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
      const auto start = std::chrono::steady_clock::now();
      characters = 0;
      for (const QGeoCoordinate& p : input) characters += readout(p, precision).size();
      ours = std::min(ours, secondsSince(start));
    }
    const double theirs = bestPeerRun(peer);
    const double startUp = bestPeerRun(onePositionPeer);
    if (theirs < 0.0 || startUp < 0.0) {
      state.SkipWithError("GeoConvert (geographiclib-tools) did not run");
      return;
    }
    std::ifstream references(outFile);
    std::string mgrs;
    int differing = 0;
    for (const QGeoCoordinate& p : input) {
      if (!std::getline(references, mgrs) || mgrs.size() != 15) {
        ++differing;
        continue;
      }
      const std::string blanks = mgrs.substr(0, 3) + ' ' + mgrs.substr(3, 2) + ' ' +
                                 mgrs.substr(5, 5) + ' ' + mgrs.substr(10, 5);
      differing += UsngUtils::geoCoordToUsngString(p).toStdString() != blanks;
    }
    state.SetIterationTime(ours);
    state.counters["ours_ms"] = ours * 1e3;
    state.counters["peer_ms"] = theirs * 1e3;
    state.counters["ratio"] = ours / theirs;
    // GeoConvert's run on one position: its start-up, which the ratio includes.
    state.counters["peer_startup_ms"] = startUp * 1e3;
    state.counters["differing"] = differing;
    state.counters["characters"] = static_cast<double>(characters);
  }
}
BENCHMARK(BM_cursorReadout)
    ->ArgName("precision")
    ->Arg(4)
    ->Arg(6)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
