#pragma once

// An open project with one orthomosaic layer over a copy of the sample
// cogeo.tif (web Mercator) in the storage's Data folder, selected on the
// left map; the map service's left view answers viewport requests with the
// viewport the test sets. Qt's warnings about objects used across threads
// fail the test, and the notices shown are collected.

#include <gdal.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGeoRectangle>
#include <QSize>

#include <vector>

#include "Velmora/sys/testing/SharedData.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/notificationservice/NotificationService.h"

namespace snapshotTesting {

// The handler in place before the fixture's, which gets every message too.
inline QtMessageHandler& previousMessageHandler() {
  static QtMessageHandler handler = nullptr;
  return handler;
}

// Qt's cross-thread warnings name the thread; any of them fails the test.
inline void failOnThreadWarnings(QtMsgType type, const QMessageLogContext& context,
                                 const QString& text) {
  if ((type == QtWarningMsg || type == QtCriticalMsg) &&
      text.contains(QStringLiteral("thread"), Qt::CaseInsensitive)) {
    ADD_FAILURE() << "Qt: " << text.toStdString();
  }
  if (QtMessageHandler previous = previousMessageHandler()) previous(type, context, text);
}

class SnapshotProjectFixture : public core::testing::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    GDALAllRegister();
    qRegisterMetaType<application::Result>();  // for the spies on generationFinished
    previousMessageHandler() = qInstallMessageHandler(&failOnThreadWarnings);
    ASSERT_TRUE(QDir().mkpath(folders().dataFolder()));
    const QString raster = folders().dataFolder() + "cogeo.tif";
    ASSERT_TRUE(QFile::copy(
        QStringLiteral(QUARN_SHARED_DATA_DIR "/rasterio-testdata/tests/data/cogeo.tif"), raster));
    Project& project = open();
    m_layer = addImageLayer(project, raster, 0, application::ImageLayerType::ORTHOMOSAIC);
    project.setSelectedLayer(m_layer->id());
    m_visible = m_layer->boundingBox();
    QObject::connect(&m_map, &MapService::requestViewport, &m_receiver,
                     [this](application::MapPosition position) {
                       if (position != application::MapPosition::LEFT) return;
                       ++m_viewportRequests;
                       emit m_map.sendViewport(position, m_visible, m_mapSize, m_visible.center(),
                                               m_zoomLevel);
                     });
    QObject::connect(&m_noticeService, &NotificationService::notificationChanged, &m_receiver,
                     [this](const NotificationDataPtr& notice) {
                       if (notice) m_notices.push_back(*notice);
                     });
  }
  void TearDown() override {
    QObject::disconnect(&m_noticeService, nullptr, &m_receiver, nullptr);
    ProjectFixture::TearDown();
    qInstallMessageHandler(previousMessageHandler());
    previousMessageHandler() = nullptr;
  }

  // A point annotation at the middle of the orthomosaic, added to its model.
  AnnotationItem* addPointAnnotation() {
    AnnotationController& annotations = *m_layer->annotationController();
    if (!annotations.annotationModel()) annotations.createAnnotationModel();
    quarn::geometry::Geometry<quarn::coordinates::LatLng> point;
    point.type = quarn::geometry::GeometryType::Point;
    point.point = {m_layer->boundingBox().center().latitude(),
                   m_layer->boundingBox().center().longitude()};
    AnnotationItem* annotation =
        AnnotationItem::create(point, m_layer, edition::noEdition(), nullptr);
    annotations.annotationModel()->addAnnotation(annotation);
    return annotation;
  }

  std::vector<notification::Code> noticeCodes() const {
    std::vector<notification::Code> codes;
    for (const NotificationData& notice : m_notices) codes.push_back(notice.code);
    return codes;
  }

  ImageLayerItem* m_layer = nullptr;
  QGeoRectangle m_visible;
  QSize m_mapSize{1200, 800};
  double m_zoomLevel = 15.0;
  int m_viewportRequests = 0;
  std::vector<NotificationData> m_notices;
  QObject m_receiver;
};

}  // namespace snapshotTesting
