/*
 * Fills a Project with layers and annotations based on the survey's sample files.
 * addBrightonSurvey works in sequence: it puts the orthomosaic into the Data folder, writes an
 * artificial surface model over the bounds read from the point cloud's header, then adds zones,
 * photos and annotations. Zones and annotations are placed at fractions of the orthomosaic's box,
 * so they follow the raster wherever it lies. Problems become test failures, after which the code
 * skips the affected part or returns what it has so far.
 */
#include "domain/export/pdf/testing/BrightonReportProject.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogr_spatialref.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cmath>
#include <vector>

#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/Project.h"
#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/AttachmentModel.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/storage/Layer.h"
#include "domain/zonation/entities/ZoneData.h"
#include "domain/zonation/entities/ZonationLayerItem.h"

namespace pdfTesting {
namespace {

using LatLngGeometry = quarn::geometry::Geometry<quarn::coordinates::LatLng>;

// Has no trailing slash, so paths built from it start with one. The macro has to be a string
// literal to join with the text after it.
const QString kSurvey = QStringLiteral(QUARN_SHARED_DATA_DIR "/brighton-beach-dji");
constexpr int kSurveyPhotos = 18;  // DJI_0018.JPG to DJI_0035.JPG

// The project fixture's layer making, reachable without a test.
struct Layers : core::testing::ProjectFixture {
  using ProjectFixture::addImageLayer;
};

// A point of the box at fractions of its width (from the west) and height
// (from the south).
quarn::coordinates::LatLng at(const QGeoRectangle& box, double east, double north) {
  // The bottom left corner is the south-west one, and width and height are in degrees. With a
  // south edge at 40 and a height of 2, north = 0.25 gives latitude 40.5.
  return {box.bottomLeft().latitude() + north * box.height(),
          box.bottomLeft().longitude() + east * box.width()};
}

LatLngGeometry point(const quarn::coordinates::LatLng& where) {
  LatLngGeometry geometry;
  geometry.type = quarn::geometry::GeometryType::Point;
  geometry.point = where;
  return geometry;
}

// A line has no field of its own here: its vertices go into the outer ring of a single polygon
// entry, which is left open.
LatLngGeometry line(const quarn::coordinates::LatLng& from, const quarn::coordinates::LatLng& to) {
  LatLngGeometry geometry;
  geometry.type = quarn::geometry::GeometryType::LineString;
  geometry.polygons.emplace_back().outer = {from, to};
  return geometry;
}

// The clockwise ring of the box's part from (east0, north0) to (east1, north1).
std::vector<quarn::coordinates::LatLng> ring(const QGeoRectangle& box, double east0, double north0,
                                             double east1, double north1) {
  // South-west, north-west, north-east, south-east, then the first corner again to close the ring.
  // It is clockwise only while east0 < east1 and north0 < north1.
  return {at(box, east0, north0), at(box, east0, north1), at(box, east1, north1),
          at(box, east1, north0), at(box, east0, north0)};
}

LatLngGeometry polygon(const QGeoRectangle& box, double east0, double north0, double east1,
                       double north1) {
  LatLngGeometry geometry;
  geometry.type = quarn::geometry::GeometryType::Polygon;
  geometry.polygons.emplace_back().outer = ring(box, east0, north0, east1, north1);
  return geometry;
}

// A float surface model of 0.5 m pixels on the bounds: a dome from 156 m at
// the edges to 169 m in the middle, the point cloud's height range.
QString surfaceModel(const UtmBounds& bounds, const QString& folder) {
  // The folder must end with a separator, since the name is simply appended.
  const QString path = folder + "brighton_dsm.tif";
  constexpr double kGsd = 0.5;
  // Rounds up so that the raster covers the bounds: 100.2 m at 0.5 m give 201 columns, reaching
  // slightly past the east edge. Rows do the same at the south edge.
  const int cols = static_cast<int>(std::ceil((bounds.maxX - bounds.minX) / kGsd));
  const int rows = static_cast<int>(std::ceil((bounds.maxY - bounds.minY) / kGsd));
  // The lookup finds the driver only after GDAL's drivers have been registered, which
  // addBrightonSurvey does first.
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
  GDALDataset* dataset =
      driver ? driver->Create(path.toUtf8().constData(), cols, rows, 1, GDT_Float32, nullptr)
             : nullptr;
  if (!dataset) {
    ADD_FAILURE() << "cannot create " << path.toStdString();
    return {};
  }
  // The origin is the north-west corner, so the row step is negative and row 0 is the
  // northernmost.
  double transform[6] = {bounds.minX, kGsd, 0.0, bounds.maxY, 0.0, -kGsd};
  dataset->SetGeoTransform(transform);
  OGRSpatialReference utm;
  // EPSG 32615 is WGS 84 / UTM zone 15N, the system in which the bounds are given.
  utm.importFromEPSG(32615);
  dataset->SetSpatialRef(&utm);
  std::vector<float> heights(static_cast<std::size_t>(cols) * rows);
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      // dx and dy run from -1 to just below 1. The centre gets 156 + 13 = 169, a corner 156, and
      // the middle of a side 162.5.
      const double dx = 2.0 * col / cols - 1.0;
      const double dy = 2.0 * row / rows - 1.0;
      heights[static_cast<std::size_t>(row) * cols + col] =
          static_cast<float>(156.0 + 13.0 * std::max(0.0, 1.0 - (dx * dx + dy * dy) / 2.0));
    }
  }
  // The result is kept rather than returned at once, because the dataset must be closed either
  // way; closing it also flushes the raster to disk before a layer opens it.
  const bool written = dataset->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, cols, rows,
                                                           heights.data(), cols, rows, GDT_Float32,
                                                           0, 0, nullptr) == CE_None;
  GDALClose(dataset);
  EXPECT_TRUE(written) << path.toStdString();
  return written ? path : QString();
}

// The survey's photos copied into the Data folder, where attachments are; their
// bare file names.
QStringList copiedPhotos(const QString& folder) {
  QStringList names;
  for (int i = 0; i < kSurveyPhotos; ++i) {
    const QString name = QStringLiteral("DJI_%1.JPG").arg(18 + i, 4, 10, QLatin1Char('0'));
    const QString copy = folder + name;
    // QFile::copy does not overwrite, so a photo left by an earlier call is reused instead of
    // counting as a failure.
    if (!QFileInfo::exists(copy)) {
      if (!QFile::copy(kSurvey + "/images/" + name, copy)) {
        ADD_FAILURE() << "cannot copy " << name.toStdString();
        // The list can therefore be shorter than the number of photos, or empty.
        continue;
      }
      // A copy takes over the permissions of its source, so one made from a read-only sample could
      // not be overwritten later.
      QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::WriteOwner);
    }
    names << name;
  }
  return names;
}

AnnotationModel& annotationsOf(ImageLayerItem& layer) {
  AnnotationController* controller = layer.annotationController();
  if (!controller->annotationModel()) controller->createAnnotationModel();
  return *controller->annotationModel();
}

}  // namespace

UtmBounds lasBounds(const QString& path) {
  // LAS public header: max X, min X, max Y, min Y as little-endian doubles
  // from byte 179, the same in a LAZ file.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray header = file.read(227);
  // A short file or one without the LAS signature yields zeros, which the caller recognises
  // because the minimum is not below the maximum.
  if (header.size() < 227 || !header.startsWith("LASF")) return {};
  const auto value = [&header](int offset) {
    return qFromLittleEndian<double>(header.constData() + offset);
  };
  // The file stores each maximum before its minimum, eight bytes apart, while the struct wants
  // both minimums first; hence the jumping offsets.
  return {value(187), value(203), value(179), value(195)};
}

BrightonSurvey addBrightonSurvey(Project& project, const BrightonOptions& options) {
  BrightonSurvey survey;
  GDALAllRegister();
  const QString folder = project.folders().dataFolder();
  if (!QDir().mkpath(folder)) {
    ADD_FAILURE() << "no Data folder";
    return survey;
  }
  const QString orthomosaic =
      QString::fromStdString(core::testing::brightonOrthomosaic(folder.toStdString()));
  // The zones and annotations below need the orthomosaic's box and model, so nothing can follow
  // without it.
  if (orthomosaic.isEmpty()) return survey;
  survey.orthomosaic =
      Layers::addImageLayer(project, orthomosaic, 0, application::ImageLayerType::ORTHOMOSAIC);

  const UtmBounds bounds = lasBounds(kSurvey + "/model.laz");
  EXPECT_LT(bounds.minX, bounds.maxX) << "no bounds in the point cloud's header";
  // Without usable bounds the surface model is left out and the rest of the survey is still made.
  const QString dsm = bounds.minX < bounds.maxX ? surfaceModel(bounds, folder) : QString();
  if (!dsm.isEmpty()) {
    survey.surfaceModel =
        Layers::addImageLayer(project, dsm, 1, application::ImageLayerType::DSM);
  }

  const QGeoRectangle box = survey.orthomosaic->boundingBox();
  ZoneData::LatLngGroup group;
  const double values[] = {0.2, 0.5, 0.8};
  for (int i = 0; i < 3; ++i) {
    auto& zone = group.geometries.emplace_back();
    zone.type = quarn::geometry::GeometryType::Polygon;
    // Three strips side by side, from 0.05 to 0.35, 0.35 to 0.65 and 0.65 to 0.95 of the width,
    // sharing their borders.
    zone.polygons.emplace_back().outer = ring(box, 0.05 + 0.3 * i, 0.1, 0.35 + 0.3 * i, 0.9);
    zone.setAttribute(ZoneData::AVG_VALUE_ATTRIBUTE_KEY, values[i]);
  }
  data::storage::Layer record;
  record.setId(QUuid::createUuid());
  record.setName(QStringLiteral("Brighton zones"));
  survey.zones =
      new ZonationLayerItem(record, group, project.imageManager(), project.capabilities(), nullptr);
  project.insertLayerIntoModel(survey.zones);

  const QStringList photos = copiedPhotos(folder);
  AnnotationModel& annotations = annotationsOf(*survey.orthomosaic);
  // Counted across markers, paths and fields together, so the order of the loops below decides
  // which annotations get photos.
  int withPhotos = 0;
  const auto add = [&](const LatLngGeometry& geometry, const QString& name, const QColor& color,
                       QVector<AnnotationItem*>& list) {
    AnnotationItem* item =
        AnnotationItem::create(geometry, survey.orthomosaic, project.capabilities(), nullptr);
    if (!item) {
      ADD_FAILURE() << "no annotation " << name.toStdString();
      return;
    }
    item->setDisplayName(name);
    item->setColor(color);
    item->setDescription(QStringLiteral("Seen on the survey of 23 June 2016"));
    annotations.addAnnotation(item);
    list.append(item);
    if (withPhotos >= options.annotationsWithPhotos || photos.isEmpty()) return;
    ++withPhotos;
    for (int k = 0; k < options.photosEach; ++k) {
      // The running total doubles as the index, so the photos continue from one annotation to the
      // next and start over after the last. The default options use the first six.
      const QString& photo = photos.at(survey.photosAttached % photos.size());
      item->attachmentModel()->appendExistingAttachment(photo, photo);
      ++survey.photosAttached;
    }
  };
  // Markers on a grid inside the orthomosaic, paths across it, fields in its corners.
  const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(options.markers))));
  // The grid is as square as possible. Four markers give 2 columns; the third (i = 2) is in column
  // 0, row 1, at east 0.3 and north 0.7.
  for (int i = 0; i < options.markers; ++i) {
    const double east = 0.1 + 0.8 * ((i % columns) + 0.5) / columns;
    const double north = 0.1 + 0.8 * ((i / columns) + 0.5) / columns;
    add(point(at(box, east, north)), QStringLiteral("Marker %1").arg(i + 1), kMarkerColor,
        survey.markers);
  }
  for (int i = 0; i < options.paths; ++i) {
    // Two paths start at 0.35 and 0.65 of the height, and each drops by 0.05 on its way east.
    const double north = 0.2 + 0.6 * (i + 0.5) / options.paths;
    add(line(at(box, 0.1, north), at(box, 0.9, north - 0.05)), QStringLiteral("Path %1").arg(i + 1),
        kPathColor, survey.paths);
  }
  for (int i = 0; i < options.fields; ++i) {
    // The corners are taken south-west, south-east, north-west, north-east; a fifth field would
    // lie exactly on the first.
    const double east = i % 2 ? 0.6 : 0.1;
    const double north = (i / 2) % 2 ? 0.6 : 0.1;
    add(polygon(box, east, north, east + 0.3, north + 0.3), QStringLiteral("Field %1").arg(i + 1),
        kFieldColor, survey.fields);
  }
  return survey;
}

}  // namespace pdfTesting
