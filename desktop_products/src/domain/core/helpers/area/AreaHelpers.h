#pragma once

// Ground area that orthomosaics really cover: the pixels whose alpha is not
// zero, vectorised on a raster level of at most `maxMegapixels` million
// pixels (the largest overview that fits, or the full raster when it is small
// enough), specks below a hundredth of the largest piece dropped, holes kept,
// overlaps counted once. Failures are logged ("AreaHelpers: ..."). Nothing is
// shared between calls; they may run on several threads at once. No file is
// written.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace helpers::area {

// Square metres of the footprint of the orthomosaic at `path`; empty when the
// file is not an orthomosaic or its footprint cannot be measured.
std::optional<double> measureOrthomosaicArea(const std::string& path, double maxMegapixels);

// As measureOrthomosaicArea, 0 when it is empty.
double calculateOrthomosaicArea(const std::string& path, double maxMegapixels);

// Square metres of the union of the footprints of the orthomosaics among
// `paths` (other files add nothing). `progress` gets the fraction done after
// each file and at the end; false stops the work, giving 0. 0 on failure.
double calculateUnionArea(const std::vector<std::string>& paths,
                          std::function<bool(double)> progress, double maxMegapixels);

}  // namespace helpers::area
