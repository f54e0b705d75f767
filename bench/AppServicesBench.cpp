// The application services beside the bare library calls that do the same
// work, in the same run.
//
// - 100,000 coordinates formatted in degrees, minutes and seconds, against
//   QGeoCoordinate::toString; also through formatCoord, which reads the
//   coordinate format from the settings for every coordinate.
// - The disk-space check against a bare statvfs of the same folder.
// - Resident memory of 10,000 queue handlers registered with the background
//   service and their owners destroyed, against the same owners without
//   handlers, in a forked child that runs the service's event loop.
//
// The program's home and XDG folders are a temporary folder of its own
// (Desktop::isolatedUserFolders), so the user's settings are never touched.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGeoCoordinate>

#include <sys/statvfs.h>

#include <memory>
#include <vector>

#include "Alternate.h"
#include "BenchSettings.h"
#include "ChildMemory.h"
#include "Common/utils/Log.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/BackgroundService.h"
#include "domain/core/LowDiskSpaceChecker.h"

namespace {

using quarn::bench::alternate;

constexpr int kCoordinates = 100000;
constexpr int kHandlers = 10000;

void setUp() {
  quarn::log::setLogLevel(quarn::log::LogLevel::ERROR);
  if (!Product::instance()) application::testing::installTestEdition();
}

// Positions spread over the globe, so that every hemisphere and width of
// degree appear.
QGeoCoordinate coordinate(int i) {
  return QGeoCoordinate(-89.9 + 179.8 * (i % 997) / 997.0, -179.9 + 359.8 * (i % 1009) / 1009.0);
}

void BM_dmsCoordinates(benchmark::State& state) {
  setUp();
  qsizetype length = 0;
  alternate(
      state, kCoordinates,
      [&](int i) { length += MeasurementSystemHelper::formatDMSCoord(coordinate(i)).size(); },
      [&](int i) {
        length += QGeoCoordinate(coordinate(i).latitude(), coordinate(i).longitude())
                      .toString(QGeoCoordinate::DegreesMinutesSecondsWithHemisphere)
                      .size();
      });
  benchmark::DoNotOptimize(length);
}
BENCHMARK(BM_dmsCoordinates)->Iterations(1)->Unit(benchmark::kMillisecond);

// As the map shows a coordinate: the format is read from the settings each time.
void BM_coordinatesInTheSettingsFormat(benchmark::State& state) {
  setUp();
  quarn::bench::benchSettings().setCoordinatesFormat(
      application::CoordinatesFormat::DEGREE_MINUTE_SECOND);
  MeasurementSystemHelper::instance()->useSettings(&quarn::bench::benchSettings());
  qsizetype length = 0;
  alternate(
      state, kCoordinates / 10,
      [&](int i) { length += MeasurementSystemHelper::formatCoord(coordinate(i)).size(); },
      [&](int i) {
        length +=
            coordinate(i).toString(QGeoCoordinate::DegreesMinutesSecondsWithHemisphere).size();
      });
  benchmark::DoNotOptimize(length);
}
BENCHMARK(BM_coordinatesInTheSettingsFormat)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_diskSpaceCheck(benchmark::State& state) {
  setUp();
  const QString folder = QDir::homePath();
  const QByteArray path = QFile::encodeName(folder);
  unsigned long long available = 0;
  alternate(
      state, 10000,
      [&](int) {
        available += lowDiskSpaceChecker::hasSufficientDiskSpace(folder, 1 << 20).availableBytes;
      },
      [&](int) {
        struct statvfs volume {};
        if (statvfs(path.constData(), &volume) == 0) available += volume.f_bavail * volume.f_frsize;
      });
  benchmark::DoNotOptimize(available);
}
BENCHMARK(BM_diskSpaceCheck)->Iterations(1)->Unit(benchmark::kMillisecond);

class IdleHandler : public core::helpers::AsyncTaskHandlerInterface {};

// Runs the event loop for `ms`, long enough for the service's ticks.
void runEvents(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The background service of the child measured in, made after its application.
core::services::BackgroundService& childService() {
  static core::services::BackgroundService service;
  return service;
}

// `register` says whether each owner gets a handler; the owners are then
// destroyed and the service is given three ticks to let the handlers go.
bool ownersComeAndGo(bool withHandlers) {
  std::vector<std::unique_ptr<QObject>> owners(kHandlers);
  for (auto& owner : owners) {
    owner = std::make_unique<QObject>();
    if (withHandlers) {
      childService().registerAsyncHandler(std::make_shared<IdleHandler>(), owner.get());
    }
  }
  owners.clear();
  runEvents(350);
  return !childService().isRunning();
}

void BM_handlersOfDestroyedOwnersMemory(benchmark::State& state) {
  setUp();
  for (auto _ : state) {
    quarn::bench::ChildMemory ours, peer;
    // The application object and the service belong to the children only.
    const auto prepare = [] {
      static int argc = 1;
      static char name[] = "appservices_bench";
      static char* argv[] = {name, nullptr};
      static QCoreApplication application(argc, argv);
      childService();
      return ownersComeAndGo(true) &&
             ownersComeAndGo(false);  // the first allocations of both paths
    };
    if (!quarn::bench::measureInChild(
            prepare, [] { return ownersComeAndGo(true); }, ours) ||
        !quarn::bench::measureInChild(
            prepare, [] { return ownersComeAndGo(false); }, peer)) {
      state.SkipWithError("child failed");
      return;
    }
    state.counters["retained_MB"] = static_cast<double>(ours.retainedKb) / 1024.0;
    state.counters["peak_MB"] = static_cast<double>(ours.peakKb) / 1024.0;
    state.counters["peer_retained_MB"] = static_cast<double>(peer.retainedKb) / 1024.0;
    state.counters["peer_peak_MB"] = static_cast<double>(peer.peakKb) / 1024.0;
  }
}
BENCHMARK(BM_handlersOfDestroyedOwnersMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
