// The map polygon item against QtLocation's MapPolygon items: 5,000 polygons
// of 50 vertices, a fifth of them with a hole, on a 1024 × 768 map under the
// application's OpenGL 4.1 core format. Run under a display
// (xvfb-run -a build/bin/mappolygon_bench).
//
// - BM_memory: resident growth of each scene, in forked children;
// - BM_firstCompleteFrame: from handing the polygons in to the first frame
//   that shows every fill;
// - BM_panFrame: one pan step to the swapped frame, ours and the peer in
//   turns;
// - BM_vertexDrag: one vertex of the edited polygon moved, validated and
//   drawn, with the edited polygon among the 5,000 and alone in its own item;
//   drag_applied_us is the GUI-thread work (the change and its polish, run
//   at once) plus the synchronisation that hands it to the scene graph.
//
// Under Mesa llvmpipe the drawn times are mostly the software rasteriser's.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGeoPolygon>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QTest>
#include <QtQml>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>

#include "ChildMemory.h"
#include "UiToolkit/mapwidgets/ComplexMapPolygonItem.h"
#include "UiToolkit/mapwidgets/MapWidgetsResources.h"

namespace {

using mapwidgets::ComplexMapPolygonItem;

// Runs the item's polish step at once, so that the GUI-thread work of a
// change is timed without the wait for the render loop's next tick.
struct PolishNow : ComplexMapPolygonItem {
  static void run(ComplexMapPolygonItem& item) { (item.*(&PolishNow::updatePolish))(); }
};

constexpr int kPolygons = 5000;
constexpr int kVertices = 50;
constexpr int kColumns = 100;
constexpr double kZoom = 13.0;
const QSize kWindow(1024, 768);
const QGeoCoordinate kCenter(47.45, 8.68);

QGuiApplication& application() {
  static int argc = 1;
  static char name[] = "mappolygon_bench";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = [] {
    QSurfaceFormat format;
    format.setVersion(4, 1);
    format.setProfile(QSurfaceFormat::CoreProfile);
    QSurfaceFormat::setDefaultFormat(format);
    auto* created = new QGuiApplication(argc, argv);
    mapwidgets::initResources();
    qmlRegisterType<ComplexMapPolygonItem>("com.velmora.Widgets", 1, 0, "ComplexMapPolygonItem");
    qmlRegisterType<mapwidgets::MapBorderProperties>("com.velmora.Widgets", 1, 0,
                                                     "MapBorderProperties");
    qmlRegisterType<mapwidgets::DashedBoundingBoxProperties>("com.velmora.Widgets", 1, 0,
                                                             "DashedBoundingBoxProperties");
    return created;
  }();
  return *app;
}

QGeoCoordinate atPixel(double dx, double dy) {
  const double scale = 256.0 * std::pow(2.0, kZoom);
  const double phi = kCenter.latitude() * M_PI / 180.0;
  const double ux = (kCenter.longitude() + 180.0) / 360.0 + dx / scale;
  const double uy = (1.0 - std::asinh(std::tan(phi)) / M_PI) / 2.0 + dy / scale;
  return QGeoCoordinate(std::atan(std::sinh(M_PI * (1.0 - 2.0 * uy))) * 180.0 / M_PI,
                        ux * 360.0 - 180.0);
}

QList<QGeoCoordinate> star(double cx, double cy, double radius, int n, std::mt19937& random) {
  std::uniform_real_distribution<double> jitter(0.75, 1.0);
  QList<QGeoCoordinate> ring;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n;
    const double r = radius * jitter(random);
    ring << atPixel(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  return ring;
}

// A grid of 50-gons over the view; every fifth has a 12-point hole.
QVector<QGeoPolygon> polygons() {
  std::mt19937 random(7);
  QVector<QGeoPolygon> out;
  const double cell = static_cast<double>(kWindow.width()) / kColumns;
  const int rows = kPolygons / kColumns;
  const double rowHeight = static_cast<double>(kWindow.height()) / rows;
  for (int i = 0; i < kPolygons; ++i) {
    const double cx = (i % kColumns + 0.5) * cell - kWindow.width() / 2.0;
    const double cy = (i / kColumns + 0.5) * rowHeight - kWindow.height() / 2.0;
    const double radius = 0.45 * std::min(cell, rowHeight);
    QGeoPolygon polygon(star(cx, cy, radius, kVertices, random));
    if (i % 5 == 0) polygon.addHole(star(cx, cy, 0.3 * radius, 12, random));
    out << polygon;
  }
  return out;
}

// One window with a Map, our item over it and a component for peer items.
struct Scene {
  QGuiApplication& app = application();  // before the engine
  QQmlApplicationEngine engine;
  QQuickWindow* window = nullptr;
  QQuickItem* map = nullptr;
  ComplexMapPolygonItem* item = nullptr;
  ComplexMapPolygonItem* editItem = nullptr;
  std::atomic<int> swapped{0};
  std::atomic<std::int64_t> syncedAtNs{0};  // the last synchronisation's end
  std::atomic<std::int64_t> swappedAtNs{0};
  std::atomic<std::int64_t> swappedFrameSyncedAtNs{0};  // synchronised the swapped frame
  std::atomic<std::int64_t> syncStartAtNs{0};
  std::atomic<std::int64_t> swappedFrameSyncStartAtNs{0};

  bool open() {
    engine.loadData(QStringLiteral(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        import QtLocation 5.15
        import QtPositioning 5.15
        import "qrc:/OstWidgets"
        Window {
          width: %1; height: %2; visible: true; color: "#e8e8e8"
          property alias map: map
          property alias polygons: polygons
          property alias editPolygons: editPolygons
          Component { id: peer; MapPolygon { color: "#2870c8"; border.width: 2; border.color: "black" } }
          function addPeers(list) {
            for (var i = 0; i < list.length; ++i)
              map.addMapItem(peer.createObject(map, { geoShape: list[i] }))
          }
          Map {
            id: map
            anchors.fill: parent
            plugin: Plugin { name: "itemsoverlay" }
            color: "#e8e8e8"
            center: QtPositioning.coordinate(%3, %4)
            zoomLevel: %5
            copyrightsVisible: false
            OstComplexMapPolygon { id: polygons; map: map; fillType: 1; holeType: 0; color: "#2870c8" }
            OstComplexMapPolygon { id: editPolygons; map: map; fillType: 1; holeType: 0; color: "#c82870" }
          }
        })")
                        .arg(kWindow.width())
                        .arg(kWindow.height())
                        .arg(kCenter.latitude(), 0, 'f', 8)
                        .arg(kCenter.longitude(), 0, 'f', 8)
                        .arg(kZoom)
                        .toUtf8());
    if (engine.rootObjects().isEmpty()) return false;
    window = qobject_cast<QQuickWindow*>(engine.rootObjects().last());
    if (window == nullptr || !QTest::qWaitForWindowExposed(window)) return false;
    QObject::connect(
        window, &QQuickWindow::beforeSynchronizing, window, [this] { syncStartAtNs = nowNs(); },
        Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::afterSynchronizing, window, [this] { syncedAtNs = nowNs(); },
        Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [this] {
          swappedAtNs = nowNs();
          swappedFrameSyncedAtNs = syncedAtNs.load();
          swappedFrameSyncStartAtNs = syncStartAtNs.load();
          ++swapped;
        },
        Qt::DirectConnection);
    map = window->property("map").value<QQuickItem*>();
    item = window->property("polygons")
               .value<QQuickItem*>()
               ->property("polygonItem")
               .value<ComplexMapPolygonItem*>();
    editItem = window->property("editPolygons")
                   .value<QQuickItem*>()
                   ->property("polygonItem")
                   .value<ComplexMapPolygonItem*>();
    return map != nullptr && item != nullptr && editItem != nullptr;
  }

  void addPeers(const QVector<QGeoPolygon>& list) {
    QVariantList variants;
    for (const QGeoPolygon& p : list) variants << QVariant::fromValue(p);
    QMetaObject::invokeMethod(window, "addPeers", Q_ARG(QVariant, QVariant(variants)));
  }

  // Every fill of the item triangulated.
  static bool filled(const ComplexMapPolygonItem& item) {
    for (mapwidgets::MapPolygonGeometry* g : item.container().geometries()) {
      g->lockForUpdating();
      const bool empty = g->filling().indices().empty();
      g->unlockForUpdating();
      if (empty) return false;
    }
    return true;
  }

  static std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }

  // Waits for a swapped frame synchronised after `sinceNs` (now when 0).
  void nextFrame(std::int64_t sinceNs = 0) {
    if (sinceNs == 0) sinceNs = nowNs();
    window->update();
    QElapsedTimer timer;
    timer.start();
    while (swappedFrameSyncedAtNs < sinceNs && timer.elapsed() < 10000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  }

  // Every fill triangulated and drawn, so that no frame is in flight.
  void settle(const ComplexMapPolygonItem& polygons) {
    QElapsedTimer timer;
    timer.start();
    while (!filled(polygons) && timer.elapsed() < 2000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    nextFrame();
    QTest::qWait(20);
    nextFrame();
  }

  // What one change cost up to the scene graph having it (GUI-thread work,
  // polish and synchronisation) and up to the swapped frame, in µs.
  struct FrameCost {
    double polishedUs = 0;  // GUI-thread work up to the synchronisation's start
    double appliedUs = 0;   // and the synchronisation itself
    double drawnUs = 0;
    double syncUs = 0;  // the synchronisation alone (GUI thread blocked)
  };
  template <typename Change>
  FrameCost measure(Change change) {
    const std::int64_t start = nowNs();
    change();
    nextFrame(start);
    return {(swappedFrameSyncStartAtNs - start) * 1e-3, (swappedFrameSyncedAtNs - start) * 1e-3,
            (swappedAtNs - start) * 1e-3,
            (swappedFrameSyncedAtNs - swappedFrameSyncStartAtNs) * 1e-3};
  }

  FrameCost pan(double dx) {
    return measure([&] { map->setProperty("center", QVariant::fromValue(atPixel(dx, 0))); });
  }
};

void BM_memory(benchmark::State& state) {
  const bool ours = state.range(0) == 0;
  const QVector<QGeoPolygon> list = polygons();
  for (auto _ : state) {
    std::unique_ptr<Scene> scene;
    quarn::bench::ChildMemory memory;
    const bool ok = quarn::bench::measureInChild(
        [&] {
          scene = std::make_unique<Scene>();
          if (!scene->open()) return false;
          scene->nextFrame();
          return true;
        },
        [&] {
          if (ours) {
            scene->item->setGeoPolygons(list);
            QElapsedTimer timer;
            timer.start();
            while (!Scene::filled(*scene->item) && timer.elapsed() < 60000)
              QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
          } else {
            scene->addPeers(list);
          }
          scene->nextFrame();
          scene->nextFrame();
          return true;
        },
        memory);
    if (!ok) {
      state.SkipWithError("the child failed");
      return;
    }
    state.counters["retained_MB"] = memory.retainedKb / 1024.0;
    state.counters["peak_MB"] = memory.peakKb / 1024.0;
  }
  state.SetLabel(ours ? "ComplexMapPolygonItem" : "MapPolygon items");
}
BENCHMARK(BM_memory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_firstCompleteFrame(benchmark::State& state) {
  const bool ours = state.range(0) == 0;
  const QVector<QGeoPolygon> list = polygons();
  for (auto _ : state) {
    Scene scene;
    if (!scene.open()) {
      state.SkipWithError("no window");
      return;
    }
    scene.nextFrame();
    QElapsedTimer timer;
    timer.start();
    if (ours) {
      scene.item->setGeoPolygons(list);
      while (!Scene::filled(*scene.item) && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    } else {
      scene.addPeers(list);
    }
    scene.nextFrame();
    state.SetIterationTime(timer.nsecsElapsed() * 1e-9);
  }
  state.SetLabel(ours ? "ComplexMapPolygonItem" : "MapPolygon items");
}
BENCHMARK(BM_firstCompleteFrame)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_panFrame(benchmark::State& state) {
  const QVector<QGeoPolygon> list = polygons();
  Scene ours;
  Scene peer;
  if (!ours.open() || !peer.open()) {
    state.SkipWithError("no window");
    return;
  }
  ours.item->setGeoPolygons(list);
  peer.addPeers(list);
  QElapsedTimer timer;
  timer.start();
  while (!Scene::filled(*ours.item) && timer.elapsed() < 60000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  ours.nextFrame();
  peer.nextFrame();
  constexpr int kSteps = 20;
  Scene::FrameCost oursSum;
  Scene::FrameCost peerSum;
  int frames = 0;
  for (auto _ : state) {
    // In turns, so that both meet the same load.
    for (int i = 0; i < kSteps; ++i) {
      const Scene::FrameCost a = ours.pan((i % 10) * 3.0);
      const Scene::FrameCost b = peer.pan((i % 10) * 3.0);
      oursSum.polishedUs += a.polishedUs;
      peerSum.polishedUs += b.polishedUs;
      oursSum.appliedUs += a.appliedUs;
      oursSum.drawnUs += a.drawnUs;
      peerSum.appliedUs += b.appliedUs;
      peerSum.drawnUs += b.drawnUs;
      oursSum.syncUs += a.syncUs;
      peerSum.syncUs += b.syncUs;
      ++frames;
    }
  }
  state.counters["ours_polished_us"] = oursSum.polishedUs / frames;
  state.counters["peer_polished_us"] = peerSum.polishedUs / frames;
  state.counters["ours_applied_us"] = oursSum.appliedUs / frames;
  state.counters["peer_applied_us"] = peerSum.appliedUs / frames;
  state.counters["applied_ratio"] = peerSum.appliedUs / oursSum.appliedUs;
  state.counters["ours_drawn_us"] = oursSum.drawnUs / frames;
  state.counters["peer_drawn_us"] = peerSum.drawnUs / frames;
  state.counters["drawn_ratio"] = peerSum.drawnUs / oursSum.drawnUs;
  state.counters["ours_sync_us"] = oursSum.syncUs / frames;
  state.counters["peer_sync_us"] = peerSum.syncUs / frames;
}
BENCHMARK(BM_panFrame)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_vertexDrag(benchmark::State& state) {
  const bool inBigItem = state.range(0) == 0;
  QVector<QGeoPolygon> list = polygons();
  Scene scene;
  if (!scene.open()) {
    state.SkipWithError("no window");
    return;
  }
  ComplexMapPolygonItem* target = scene.item;
  int edited = 2550;  // in the middle of the view
  QVector<QGeoPolygon> edits = list;
  if (inBigItem) {
    scene.item->setGeoPolygons(list);
  } else {
    QVector<QGeoPolygon> others = list;
    others.remove(edited);
    scene.item->setGeoPolygons(others);
    edits = {list[edited]};
    edited = 0;
    target = scene.editItem;
    target->setGeoPolygons(edits);
  }
  target->setEditableIndex(edited);
  QElapsedTimer wait;
  wait.start();
  while (!Scene::filled(*scene.item) && wait.elapsed() < 60000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  scene.nextFrame();

  const QGeoCoordinate original = edits[edited].coordinateAt(3);
  int step = 0;
  struct {
    double polishedUs = 0, appliedUs = 0, drawnUs = 0, workUs = 0, syncUs = 0;
  } sum;
  double maxAppliedUs = 0;
  int drags = 0;
  for (auto _ : state) {
    ++step;
    QGeoPolygon moved = edits[edited];
    moved.replaceCoordinate(3, QGeoCoordinate(original.latitude() + 1e-6 * (step % 5),
                                              original.longitude() + 1e-6 * (step % 7)));
    edits[edited] = moved;
    QElapsedTimer work;
    double workUs = 0;
    const Scene::FrameCost cost = scene.measure([&] {
      work.start();
      target->setGeoPolygons(edits);
      PolishNow::run(*target);
      workUs = work.nsecsElapsed() * 1e-3;
    });
    sum.workUs += workUs;
    sum.syncUs += cost.syncUs;
    maxAppliedUs = std::max(maxAppliedUs, workUs + cost.syncUs);
    sum.polishedUs += cost.polishedUs;
    sum.appliedUs += cost.appliedUs;
    sum.drawnUs += cost.drawnUs;
    ++drags;
    state.PauseTiming();
    scene.settle(*target);  // the new fill's frame is not part of the next drag
    state.ResumeTiming();
  }
  state.counters["polished_us"] = sum.polishedUs / drags;
  state.counters["applied_us"] = sum.appliedUs / drags;
  state.counters["drawn_us"] = sum.drawnUs / drags;
  // Applied: the change and its polish on the GUI thread, then the
  // synchronisation that hands it to the scene graph.
  state.counters["gui_work_us"] = sum.workUs / drags;
  state.counters["sync_us"] = sum.syncUs / drags;
  state.counters["drag_applied_us"] = (sum.workUs + sum.syncUs) / drags;
  state.counters["drag_applied_max_us"] = maxAppliedUs;
  state.counters["valid"] = target->isValid() ? 1 : 0;
  state.SetLabel(inBigItem ? "edited among 5000 in one item" : "edited alone in its own item");
}
BENCHMARK(BM_vertexDrag)->Arg(0)->Arg(1)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
