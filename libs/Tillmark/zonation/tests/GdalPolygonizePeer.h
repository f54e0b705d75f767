/*
 * Runs GDAL's own polygonizer on a raster held in memory, so that a test has a second result to
 * compare zone polygons with. gdalPolygonize flattens the features into two parallel vectors, with
 * one value per polygon at the same index. sameFeature then compares one pair of polygons, handing
 * their rings to sameRing. The comparison forgives a reversed ring but not another order of
 * features, holes or starting points.
 */
#pragma once

#include <cmath>
#include <tuple>
#include <vector>

#include <gdal_alg.h>
#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogrsf_frmts.h>

#include "Tillmark/zonation/Raster.h"
#include "Tillmark/zonation/detail/GdalDataset.h"

namespace quarn::zonation::testing {

using Ring = std::vector<ZonePoint>;

// GDALFPolygonize called directly into an in-memory layer: for every feature in order, its
// polygons (outer ring, then holes, points as read) with the feature's value.
inline std::tuple<std::vector<ZonePolygon>, std::vector<float>> gdalPolygonize(
    const Raster& raster) {
  const int cols = static_cast<int>(raster.cols());
  const int rows = static_cast<int>(raster.rows());
  detail::UniqueGdalDataset memory(GetGDALDriverManager()->GetDriverByName("MEM")->Create(
      "", cols, rows, 1, GDT_Float32, nullptr));
  // Maps pixel corners to their own indices: column 3, row 1 becomes x = 3, y = 1, with y growing
  // downwards.
  double transform[6] = {0, 1, 0, 0, 0, 1};
  memory->SetGeoTransform(transform);
  // Spacings of 0 tell GDAL that the buffer holds tightly packed rows, so Raster has to store its
  // pixels row by row.
  EXPECT_EQ(memory->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, cols, rows,
                                               const_cast<float*>(raster.data()), cols, rows,
                                               GDT_Float32, 0, 0, nullptr),
            CE_None);
  detail::UniqueGdalDataset vectors(
      GetGDALDriverManager()->GetDriverByName("Memory")->Create("", 0, 0, 0, GDT_Unknown, nullptr));
  OGRLayer* layer = vectors->CreateLayer("zones", nullptr, wkbUnknown, nullptr);
  OGRFieldDefn field("value", OFTReal);
  layer->CreateField(&field);
  // The null mask leaves no pixel out, and without options GDAL joins pixels across edges only,
  // not across corners.
  EXPECT_EQ(GDALFPolygonize(memory->GetRasterBand(1), nullptr, layer, 0, nullptr, nullptr, nullptr),
            CE_None);
  std::vector<ZonePolygon> polygons;
  std::vector<float> values;
  const auto ringOf = [](const OGRLinearRing* ring) {
    Ring points;
    for (int i = 0; i < ring->getNumPoints(); ++i) {
      points.emplace_back(std::lround(ring->getX(i)), std::lround(ring->getY(i)));
    }
    return points;
  };
  layer->ResetReading();
  while (detail::UniqueOgrFeature feature{layer->GetNextFeature()}) {
    const OGRGeometry* geometry = feature->GetGeometryRef();
    // These pointers borrow from the feature, which lives until the end of this pass of the loop.
    std::vector<const OGRPolygon*> parts;
    if (wkbFlatten(geometry->getGeometryType()) == wkbPolygon) {
      parts.push_back(geometry->toPolygon());
    } else {
      for (const OGRPolygon* part : *geometry->toMultiPolygon()) parts.push_back(part);
    }
    for (const OGRPolygon* part : parts) {
      ZonePolygon& polygon = polygons.emplace_back();
      polygon.outer = ringOf(part->getExteriorRing());
      for (int i = 0; i < part->getNumInteriorRings(); ++i)
        polygon.inners.push_back(ringOf(part->getInteriorRing(i)));
      // Pushed once per part, not per feature, to keep both vectors the same length.
      values.push_back(static_cast<float>(feature->GetFieldAsDouble(0)));
    }
  }
  return {std::move(polygons), std::move(values)};
}

// Equal rings, the one perhaps running the other way round: the shapefile that polygonize
// goes through stores outer rings and holes each in its own winding order.
inline bool sameRing(const Ring& ring, const Ring& peer) {
  // A closed ring A B C A reads A C B A backwards, so both directions share their start; the
  // four-iterator std::equal also rejects rings of different lengths.
  return ring == peer || std::equal(ring.begin(), ring.end(), peer.rbegin(), peer.rend());
}

inline bool sameFeature(const ZonePolygon& polygon, const ZonePolygon& peer) {
  if (!sameRing(polygon.outer, peer.outer) || polygon.inners.size() != peer.inners.size())
    return false;
  for (std::size_t i = 0; i < polygon.inners.size(); ++i) {
    if (!sameRing(polygon.inners[i], peer.inners[i])) return false;
  }
  return true;
}

}  // namespace quarn::zonation::testing
