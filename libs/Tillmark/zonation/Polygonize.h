#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "Common/image/Layer.h"
#include "Tillmark/zonation/Raster.h"

// From a zone raster to vector zones. Points are pixel corners (ZonePoint: x = column,
// y = row). GDAL's "MEM" and "ESRI Shapefile" drivers must be registered before the first
// polygonize. Each call works in its own datasets and its own temporary folder, so calls
// may run on several threads at once. Failures are ZonationError.
namespace quarn::zonation {

// The 4-connected regions of equal value, one polygon each (outer ring, then its holes, in
// GDAL's order), with the region's value at the same position. Every pixel takes part: a
// region of NaN pixels comes back with the value NaN. Regions are traced by GDAL through a
// shapefile in a fresh temporary folder, which is gone when the call returns, whatever the
// outcome. For T = int and float.
template <typename T>
std::tuple<std::vector<ZonePolygon>, std::vector<T>> polygonize(
    const typename image::Layer<T>::data_t& raster);

// The polygons and values without the NaN-valued pairs, in order.
std::tuple<std::vector<ZonePolygon>, std::vector<float>> removeNaNValuedPolygons(
    const std::vector<ZonePolygon>& polygons, const std::vector<float>& polygonValues);

// One multipolygon geometry per distinct value (NaN skipped), in the order of the values'
// first appearance, each holding its polygons in input order and the value, as a double,
// under valueAttributeKey. For T = float and int.
template <typename T>
ZoneGroup clusterPolygonsByValue(const std::vector<ZonePolygon>& polygons,
                                 const std::vector<T>& polygonValues,
                                 const std::string& valueAttributeKey);

// Rescales every polygon point of the group from a grid of polygonGsd metres per pixel to
// one of targetGsd, rounding half away from zero; other contents stay as they are. Throws
// "GSDs must be positive floats".
void rescalePolygons(ZoneGroup& group, float polygonGsd, float targetGsd);

}  // namespace quarn::zonation
