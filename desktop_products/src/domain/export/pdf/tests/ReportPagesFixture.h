#pragma once

// An open project with layers over copies of the samples, annotations made
// by the test, and a report writer on a file of the test's own folder, for
// the tests of the report page builders. Written files are read back with
// poppler's tools.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gdal.h>

#include <memory>

#include "Common/geometry/Geometry.h"
#include "UiToolkit/reporting/ReportWriter.h"
#include "UiToolkit/reporting/tests/PdfReader.h"
#include "Velmora/sys/testing/SharedData.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"
#include "domain/core/models/AnnotationColorFilter.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/job/JobFeedback.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/export/MapRenderer.h"
#include "domain/export/decorators/AnnotationsLayerDecorator.h"
#include "domain/export/pdf/ReportThemeFactory.h"
#include "domain/localization/services/LocalizationService.h"

namespace pdftest {

using LatLngGeometry = quarn::geometry::Geometry<quarn::coordinates::LatLng>;

// A feedback of its own for the pages made with it: the progress they added.
struct ProgressSum {
  jobs::JobFeedback feedback;
  double sum() const { return feedback.progress(); }
};

inline LatLngGeometry pointAt(double lat, double lng) {
  LatLngGeometry geometry;
  geometry.type = quarn::geometry::GeometryType::Point;
  geometry.point = {lat, lng};
  return geometry;
}

// A rectangle of dLat x dLng degrees from (lat, lng) up and right.
inline LatLngGeometry rectangleAt(double lat, double lng, double dLat, double dLng) {
  LatLngGeometry geometry;
  geometry.type = quarn::geometry::GeometryType::Polygon;
  auto& polygon = geometry.polygons.emplace_back();
  polygon.outer = {
      {lat, lng}, {lat + dLat, lng}, {lat + dLat, lng + dLng}, {lat, lng + dLng}, {lat, lng}};
  return geometry;
}

// Records the region and projection of every picture the renderer draws.
class RecordingRenderer : public MapRenderer {
 public:
  using MapRenderer::MapRenderer;
  QImage render(Settings settings, const MapRenderProgress& progress) override {
    MapRenderData data;
    Settings fitted = settings;
    QImage scratch(settings.imageSize, QImage::Format_RGBA8888);
    QPainter painter(&scratch);
    AnnotationsLayerDecorator annotations(settings.annotations,
                                          {settings.annotationDisplayState, settings.imageSize,
                                           settings.pixelRatio, settings.lineWidth});
    annotations.extendBoundingBox(painter, fitted.region);
    initializeViewport(data, fitted);
    projections.append(data.projection);
    requests.append(settings);
    float last = 0.0f;
    QImage picture = MapRenderer::render(settings, [&progress, &last](float fraction) {
      last = fraction;
      return !progress || progress(fraction);
    });
    reached.append(last);
    pictures.append(picture);
    return picture;
  }
  QVector<MapViewport> projections;
  QVector<Settings> requests;
  QVector<float> reached;  // the fraction each render reported last
  QVector<QImage> pictures;
};

class ReportPagesFixture : public core::testing::ProjectFixture {
 protected:
  void SetUp() override {
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    ProjectFixture::SetUp();
    MeasurementSystemHelper::instance()->connectLocalizationService(&m_service);
    GDALAllRegister();
    ASSERT_TRUE(m_folder.isValid());
  }
  void TearDown() override {
    m_writer.reset();
    m_renderer.reset();
    QThreadPool::globalInstance()->waitForDone();
    m_service.setMeasurementSystem(application::MeasurementSystem::METRIC);
    ProjectFixture::TearDown();
  }

  // An image layer of the project over a raster made by `make` in the Data folder.
  ImageLayerItem* rasterLayer(std::string (*make)(const std::string&),
                              application::ImageLayerType type) {
    const std::string path = make(dataFolder().toStdString());
    ImageLayerItem* layer = addImageLayer(*m_project, QString::fromStdString(path), 1, type);
    // The project's map requests overviews, with progress of their own: let
    // them end before a test counts the progress.
    QElapsedTimer timer;
    timer.start();
    while (layer && !layer->getGeoTiffImage()->hasOverviews() && timer.elapsed() < 30000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents();
    return layer;
  }

  // The project's Data folder, made when missing; the edition installed by
  // open() decides where it is.
  QString dataFolder() const {
    EXPECT_TRUE(QDir().mkpath(folders().dataFolder()));
    return folders().dataFolder();
  }

  // An index layer of the project over a small box near Zurich, without raster.
  ImageLayerItem* bareLayer(const QString& name) {
    data::storage::Layer record;
    record.setId(QUuid::createUuid());
    record.setName(name);
    record.setType(application::LayerType::IMAGE);
    record.setFileName(name + ".tif");
    auto* item = new ImageLayerItem(record, application::ImageLayerType::INDEX, nullptr,
                                    edition::noEdition(), nullptr);
    item->setBoundingBox(QGeoRectangle(QGeoCoordinate(47.1, 8.0), QGeoCoordinate(47.0, 8.1)));
    m_project->insertLayerIntoModel(item);
    return item;
  }

  // The layer's annotation model, made when it has none.
  static AnnotationModel& annotationsOf(AbstractLayerItem& layer) {
    AnnotationController* controller = layer.annotationController();
    if (!controller->annotationModel()) controller->createAnnotationModel();
    return *controller->annotationModel();
  }
  static AnnotationItem& annotate(ImageLayerItem& layer, const LatLngGeometry& geometry,
                                  const QString& name, const QColor& color = QColor("#ff5252")) {
    AnnotationItem* item = AnnotationItem::create(geometry, &layer, edition::noEdition(), nullptr);
    item->setDisplayName(name);
    item->setColor(color);
    annotationsOf(layer).addAnnotation(item);
    return *item;
  }
  // The colour filter the export makes for the layers it reports.
  static void makeColorFilter(AbstractLayerItem& layer) {
    annotationsOf(layer).createColorFilter();
    annotationsOf(layer).getColorFilter()->enterColorState();
  }

  QString pdfPath() const { return m_folder.filePath("report.pdf"); }
  quarn::reporting::ReportWriter& writer() {
    if (!m_writer) {
      m_writer = std::make_unique<quarn::reporting::ReportWriter>(
          exportLayersPdf::makeTheme(QPageSize(QPageSize::A4)), pdfPath(), "tests");
    }
    return *m_writer;
  }
  // The report's job feedback, for pages whose progress the test does not read.
  jobs::JobFeedback& feedback() { return m_feedback; }
  MapRenderer& renderer() {
    if (!m_renderer) m_renderer = std::make_unique<MapRenderer>(m_project->imageManager(), m_map);
    return *m_renderer;
  }
  // Finishes the report; its page count as pdfinfo reads it.
  int finishedPages() {
    EXPECT_TRUE(writer().finish());
    return quarn::reporting::testing::pdfInfo(pdfPath()).value("Pages").toInt();
  }
  QString pageText(int page) const { return quarn::reporting::testing::pdfText(pdfPath(), page); }

  LocalizationService m_service{application::testing::testEditionName()};
  QTemporaryDir m_folder;
  std::unique_ptr<quarn::reporting::ReportWriter> m_writer;
  std::unique_ptr<MapRenderer> m_renderer;
  jobs::JobFeedback m_feedback;
};

}  // namespace pdftest
