#pragma once

// The statistics computations behind the layer and annotation statistics
// objects. They read the layer's GeoTIFF data file: index and DSM layers
// through the index statistics, orthomosaics through their footprint area.
// Every function may run on any thread; the item forms read the items, so
// they belong to the items' thread, while the source forms work on copies
// taken there beforehand. `keepRunning` is called between steps and stops
// the work when it returns false (the result is then all invalid).
//
// Errors: a data file that cannot be read makes the readers throw their
// std::exception; the asynchronous statistics objects catch it.

#include <functional>
#include <string>

#include <QGeoCoordinate>

#include "Common/coordinates/LatLng.h"
#include "Common/geometry/Geometry.h"
#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/helpers/statistics/Measurement.h"

class ImageLayerItem;
class AnnotationItem;

namespace application {

// What a measurement reads of an image layer.
struct LayerSource {
  std::string path;  // the data file, UTF-8
  ImageLayerType type = ImageLayerType::INVALID;
  float visibleMin = 0.0f;  // the colour map's user range, both ends inside;
  float visibleMax = 0.0f;  // NaN while it is not known, and then nothing is visible
};

// What a measurement reads of an annotation.
struct AnnotationShape {
  GeometryType type = GeometryType::INVALID;
  QGeoCoordinate location;                                         // of a point annotation
  quarn::geometry::Geometry<quarn::coordinates::LatLng> geometry;  // of a polygon annotation
};

// The data file is the Data folder followed by the layer's file name.
LayerSource layerSource(const ImageLayerItem& layer);
AnnotationShape annotationShape(const AnnotationItem& annotation);

namespace layer {

// Footprint area of an orthomosaic; mean and deviation 0. The area is
// invalid when the footprint cannot be measured. Cannot be stopped.
Measurement measureForOrtho(const LayerSource& layer);
Measurement measureForOrtho(const ImageLayerItem& layer);

// Every valid (not NaN) pixel of the layer; an orthomosaic gives its
// footprint.
Measurement measure(const LayerSource& layer, const std::function<bool(float)>& keepRunning);
Measurement measure(const ImageLayerItem& layer, const std::function<bool(float)>& keepRunning);

// The valid pixels within the colour map's user range.
Measurement measureVisible(const LayerSource& layer, const std::function<bool(float)>& keepRunning);
Measurement measureVisible(const ImageLayerItem& layer,
                           const std::function<bool(float)>& keepRunning);

}  // namespace layer

namespace annotation {

// Inside a polygon or multipolygon annotation, or the layer value under a
// point annotation (a mean only; the point read cannot be stopped). Other
// geometries give all invalid.
Measurement measure(const LayerSource& layer, const AnnotationShape& annotation,
                    const std::function<bool(float)>& keepRunning);
Measurement measure(const ImageLayerItem& layer, const AnnotationItem& annotation,
                    const std::function<bool(float)>& keepRunning);

// Inside a polygon or multipolygon annotation within the user range; other
// geometries give all invalid.
Measurement measureVisible(const LayerSource& layer, const AnnotationShape& annotation,
                           const std::function<bool(float)>& keepRunning);
Measurement measureVisible(const ImageLayerItem& layer, const AnnotationItem& annotation,
                           const std::function<bool(float)>& keepRunning);

}  // namespace annotation
}  // namespace application
