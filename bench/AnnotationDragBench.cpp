// Dragging one vertex of a 1,000-vertex area annotation on the map, through
// the editing path of the annotate overlay: the annotation backend edits its
// copy, the geometry-editing controller moves the vertex, and the
// edited-area markers redraw it, with the live polygon validation of the
// edited polygon (Arg 1) and, in the same run, without it (Arg 0: the
// markers get no editing controller, so no polygon is validated and the
// edited area is drawn as a plain one, its fill triangulated anew at every
// step, where the validated one shows its border while it is edited). Each step
// is one mouse move of a drag followed by the frame that shows it; the
// scene graph's own signals time the frame:
//
// - gui_frame_p95_ms: from the move to the end of the synchronisation, the
//   part of the frame the main thread is held for (its budget is 16 ms);
// - frame_p95_ms: from the move to the swapped frame;
// - gui_frame_p50_ms, frame_p50_ms: the medians.
//
// Run under a display (xvfb-run -a build/bin/annotationdrag_bench). Under
// Mesa llvmpipe the drawn times are mostly the software rasteriser's.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGeoCoordinate>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml>

#include <gdal_priv.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <vector>

#include "BenchSettings.h"
#include "UiToolkit/mapwidgets/VisualGeometryTypeHelper.h"
#include "UiToolkit/quickwidgets/QmlRegistrator.h"
#include "UiToolkit/theme/Style.h"
#include "application/desktop_common/ApplicationEnums.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/EditableAnnotationItem.h"
#include "domain/core/models/EditableGeometryItem.h"
#include "domain/core/services/annotation/AnnotationBackend.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/geometryediting/EditableGeometryItemController.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/overlay/OverlayController.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"

namespace {

constexpr int kVertices = 1000;  // stored, the closing one included
constexpr int kDragSteps = 240;
constexpr double kBudgetMs = 16.0;
const QSize kWindow(1280, 800);
const QGeoCoordinate kCenter(50.8225, -0.1372);
constexpr double kZoom = 18.0;
constexpr double kRadiusMetres = 60.0;

QGuiApplication& application() {
  static int argc = 1;
  static char name[] = "annotationdrag_bench";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = [] {
    QSurfaceFormat format;
    format.setVersion(4, 1);
    format.setProfile(QSurfaceFormat::CoreProfile);
    QSurfaceFormat::setDefaultFormat(format);
    auto* created = new QGuiApplication(argc, argv);
    GDALAllRegister();  // the annotation file is read through OGR
    application::testing::installTestEdition();
    style::registerQmlTypes();
    quick::widgets::QmlRegistrator().registerTypes();
    qmlRegisterSingletonType<VisualGeometryTypeHelper>("com.velmora.Backend", 1, 0,
                                                       "VisualGeometryTypeHelper",
                                                       &VisualGeometryTypeHelper::createQMLInstance);
    qRegisterMetaType<geometry::VisualGeometryType>();
    qRegisterMetaType<application::GeometryType>();
    qRegisterMetaType<application::AnnotationDisplayState>();
    qRegisterMetaType<application::AnnotationState>();
    qRegisterMetaType<AnnotationModel*>();
    qRegisterMetaType<AnnotationItem*>();
    qRegisterMetaType<GeometryItem*>();
    qRegisterMetaType<EditableAnnotationItem*>();
    qRegisterMetaType<EditableGeometryItem*>();
    return created;
  }();
  return *app;
}

std::int64_t nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The annotation file: one area, a ring of kVertices stored coordinates
// around the map centre.
bool writeAnnotation(const QString& path) {
  QStringList points;
  for (int i = 0; i < kVertices - 1; ++i) {
    const QGeoCoordinate c = kCenter.atDistanceAndAzimuth(kRadiusMetres, 360.0 * i / (kVertices - 1));
    points << QStringLiteral("[%1,%2]").arg(c.longitude(), 0, 'f', 10).arg(c.latitude(), 0, 'f', 10);
  }
  points << points.first();
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(QStringLiteral(
                 R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":)"
                 R"({"name":"dune","color":"#29b6f6","visualType":"ANNOTATION"},"geometry":)"
                 R"({"type":"Polygon","coordinates":[[%1]]}}]})")
                 .arg(points.join(','))
                 .toUtf8());
  return true;
}

double percentile(std::vector<double> values, double p) {
  if (values.empty()) return NAN;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<size_t>(std::ceil(p * values.size())) - 1;
  return values[std::min(at, values.size() - 1)];
}

void BM_vertexDragOfAThousandVertexArea(benchmark::State& state) {
  const bool validated = state.range(0) == 1;
  application();
  QTemporaryDir folder;
  const QString path = folder.filePath("annotations.geojson");
  if (!writeAnnotation(path)) {
    state.SkipWithError("no annotation file");
    return;
  }
  MapService mapService{quarn::bench::benchSettings()};
  OverlayController overlayController;
  AnnotationController controller{"", application::AnnotationDisplayState::VISIBLE,
                                  edition::noEdition(), nullptr};
  NotificationService notices;
  application::mixpanel::testing::MixpanelEventRecorder usageEvents;
  AnnotationBackend backend{Product::instance()->capabilities(),
                            overlayController,
                            mapService,
                            quarn::bench::benchSettings(),
                            notices,
                            usageEvents,
                            nullptr,
                            nullptr};
  EditableGeometryItemController editing;
  if (controller.loadAnnotations(path, nullptr) != application::Result::SUCCESS) {
    state.SkipWithError("annotations not loaded");
    return;
  }
  backend.setAnnotationController(&controller);
  backend.onProjectStateChanged(application::ProjectState::DEFAULT,
                                application::ProjectState::ANNOTATE);
  backend.enterAnnotationMode();
  AnnotationItem* area = controller.annotationModel()->annotations().value(0);
  if (area == nullptr) {
    state.SkipWithError("no area");
    return;
  }
  backend.editAnnotationStart(area->id());
  backend.editAnnotationGeometryStart();
  EditableGeometryItem* geometry = backend.editableAnnotation()->geometry();
  editing.setEditableGeometryItem(geometry);

  QQmlApplicationEngine engine;
  engine.rootContext()->setContextProperty("projectAnnotations", &backend);
  engine.rootContext()->setContextProperty("geometryEditing", validated ? &editing : nullptr);
  engine.loadData(QStringLiteral(R"(
      import QtQuick 2.15
      import QtQuick.Window 2.15
      import QtLocation 5.15
      import QtPositioning 5.15
      import "qrc:/OstWidgets"
      Window {
        width: %1; height: %2; visible: true
        property alias markers: markers
        Map {
          id: map
          anchors.fill: parent
          plugin: Plugin { name: "itemsoverlay" }
          color: "#e8e8e8"
          center: QtPositioning.coordinate(%3, %4)
          zoomLevel: %5
          copyrightsVisible: false
        }
        AnnotationEditAreaMarkers {
          id: markers
          map: map
          annotationBackend: projectAnnotations
          editingController: geometryEditing
        }
      })")
                      .arg(kWindow.width())
                      .arg(kWindow.height())
                      .arg(kCenter.latitude(), 0, 'f', 8)
                      .arg(kCenter.longitude(), 0, 'f', 8)
                      .arg(kZoom)
                      .toUtf8());
  auto* window = engine.rootObjects().isEmpty()
                     ? nullptr
                     : qobject_cast<QQuickWindow*>(engine.rootObjects().last());
  if (window == nullptr || !QTest::qWaitForWindowExposed(window)) {
    state.SkipWithError("no window");
    return;
  }
  std::atomic<std::int64_t> syncedAtNs{0};
  std::atomic<int> swapped{0};
  std::atomic<std::int64_t> swappedAtNs{0};
  QObject::connect(
      window, &QQuickWindow::afterSynchronizing, window, [&] { syncedAtNs = nowNs(); },
      Qt::DirectConnection);
  QObject::connect(
      window, &QQuickWindow::frameSwapped, window,
      [&] {
        swappedAtNs = nowNs();
        ++swapped;
      },
      Qt::DirectConnection);
  // The first frames: the area triangulated and shown.
  QTest::qWait(1500);

  const QGeoCoordinate start = geometry->polygon(0).coordinateAt(0);
  std::vector<double> guiFrameMs;
  std::vector<double> frameMs;
  bool everInvalid = false;
  // A short drag first, untimed: shaders, caches and the validator's
  // first tree are not part of the figures.
  for (int step = 1; step <= 20; ++step) {
    const int frames = swapped;
    editing.movePointOfSelected(0, start.atDistanceAndAzimuth(0.2 * step, 200.0));
    window->update();
    while (swapped == frames) QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
  }
  for (auto _ : state) {
    guiFrameMs.clear();
    frameMs.clear();
    for (int step = 1; step <= kDragSteps; ++step) {
      // Out across the ring and back, as a hand drags a vertex.
      const double metres = 2.0 * kRadiusMetres * std::sin(M_PI * step / kDragSteps);
      const QGeoCoordinate to = start.atDistanceAndAzimuth(metres, 200.0);
      const int frames = swapped;
      const std::int64_t movedAtNs = nowNs();
      editing.movePointOfSelected(0, to);
      window->update();
      while (swapped == frames) QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
      guiFrameMs.push_back((syncedAtNs - movedAtNs) * 1e-6);
      frameMs.push_back((swappedAtNs - movedAtNs) * 1e-6);
      everInvalid = everInvalid || !window->property("markers").value<QObject*>()->property(
                                        "editedGeometryValid").toBool();
    }
  }
  const double guiP95 = percentile(guiFrameMs, 0.95);
  state.counters["gui_frame_p95_ms"] = guiP95;
  state.counters["gui_frame_p50_ms"] = percentile(guiFrameMs, 0.5);
  state.counters["frame_p95_ms"] = percentile(frameMs, 0.95);
  state.counters["frame_p50_ms"] = percentile(frameMs, 0.5);
  // The drag crosses the ring: a validated run must have seen it.
  state.counters["crossing_seen"] = everInvalid ? 1 : 0;
  state.SetLabel(validated ? "with live validation" : "without validation");
  if (guiP95 >= kBudgetMs) {
    std::cerr << "main-thread frames over " << kBudgetMs << " ms at p95: " << guiP95 << " ms ("
              << (validated ? "validated" : "not validated") << ")" << std::endl;
  }
  backend.editGeometryCancel();
}
BENCHMARK(BM_vertexDragOfAThousandVertexArea)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
