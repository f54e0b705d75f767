#pragma once

// The ground region of the map picture that shows one annotation in a report:
// the annotation with some of its surroundings. Pure functions; any thread.

#include <QGeoRectangle>
#include <QSize>
#include <QSizeF>

namespace exportLayersPdf {

// How many times the ground that a picture of the raster's resolution would
// cover the picture of an annotation on that raster shows: 6.2632 at 0 m per
// pixel falling to 1.0 at 0.1 m, then 1.0444 - 0.44444 x gsd; 1.0 above 5 m
// for an annotation box without extent. Not halved for points. Zero or below
// from about 2.35 m per pixel on.
double annotationRegionFactor(double gsdM, const QGeoRectangle& box);

// The ground extent in metres wanted for a picture of picturePx pixels.
// Off the layer (no vertex inside the layer's box), and on a raster whose
// factor is zero or below or whose resolution is not a positive number, it is
// 0.3 x the picture size taken as metres; otherwise picturePx x gsd x factor,
// the factor halved for a point annotation.
QSizeF annotationRegionExtent(const QSize& picturePx, const QGeoRectangle& box, bool onLayer,
                              double gsdM, bool point);

// The box grown by margins in metres: a single point by half of the smaller of
// 0.3 x the picture size (as metres) and the extent on each axis; a box edge
// shorter than a fifth of the wanted extent by twice its length on each side
// (a region five times the box), a longer one to the wanted extent but to at
// least 1.2 times the edge. The box passed in is not changed.
QGeoRectangle makeAnnotationRegion(const QGeoRectangle& box, const QSize& picturePx,
                                   const QSizeF& extentM);

}  // namespace exportLayersPdf
