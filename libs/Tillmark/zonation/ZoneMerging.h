#pragma once

#include <cstdint>

#include "Tillmark/zonation/ClassifiedZones.h"
#include "Tillmark/zonation/Raster.h"

// Which zones survive, and zones painted back into a raster. Failures are ZonationError.
namespace quarn::zonation {

// Merges the smallest zone into its adjacent zone of the closest mean (the closest zone
// anywhere when it has no adjacent one), again and again, until the smallest zone has at
// least minAreaPixels pixels and at most numClasses classes are left, or one zone is left.
// progress receives the share of the starting zones merged away, in steps of more than one
// hundredth; a false answer returns false at once with the zones partly merged.
bool mergeSmallZonesAndSurplusClasses(ClassifiedZones& zones, unsigned long minAreaPixels,
                                      unsigned long numClasses, const SuperpixelStats& stats,
                                      const utils::Progress& progress);

// One merge step of mergeSmallZonesAndSurplusClasses.
void mergeSmallestZone(ClassifiedZones& zones, const SuperpixelStats& stats);

// A raster of the label raster's size in which every labelled pixel holds the mean of its
// zone's class (the pixel-weighted mean over all zones of the class, in float) and every
// other pixel NaN. Throws std::out_of_range when a zone holds a superpixel beyond every label.
Raster toIndexRaster(const ClassifiedZones& zones, const LabelRaster& labels);

// The class raster with every area of one value smaller than minAreaPixels merged into its
// adjacent area of the closest value, smallest first, unless that would make a value
// disappear: then the raster comes back unmerged (values recomputed in float). Areas are
// 4-connected. Throws "No valid pixels to process in indexMap" for an all-NaN raster.
Raster removeSmallAreasFromRaster(const Raster& raster, unsigned long minAreaPixels);

}  // namespace quarn::zonation
