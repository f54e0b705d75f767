/*
 * Measures ground area in two stages, first turning each orthomosaic into footprint pieces, then
 * computing the area of their union. Both stages turn standard exceptions into a logged empty
 * result, so a file whose footprint fails costs a union only its own share. The single-file
 * measurement keeps empty apart from zero; the plain double variants merge the two.
 */
#include "domain/core/helpers/area/AreaHelpers.h"

#include <exception>

#include <QString>

#include "Common/geometryio/GeometryExtFunctions.h"
#include "Common/utils/Log.h"
#include "domain/core/helpers/area/detail/AlphaFootprint.h"
#include "domain/core/models/ImageLayerItem.h"

namespace helpers::area {
namespace {

using quarn::log::LogLevel;

constexpr const char* kPrefix = "AreaHelpers: ";

bool isOrthomosaic(const std::string& path) {
  return ImageLayerItem::fetchTypeFromTiff(QString::fromStdString(path)) ==
         application::ImageLayerType::ORTHOMOSAIC;
}

// The footprint of one file; empty after a log line when it cannot be made.
std::optional<detail::Footprint> footprint(const std::string& path, double maxMegapixels) {
  try {
    return detail::polygonizeAlphaBand(path, maxMegapixels);
  } catch (const std::exception& error) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << " exception while polygonizing " << path << ": "
                               << error.what();
    return std::nullopt;
  }
}

// `what` only names the quantity in the log line.
std::optional<double> unionArea(const detail::Footprint& pieces, const char* what) {
  try {
    return quarn::geometryio::computeTotalUnionArea(pieces);
  } catch (const std::exception& error) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << " exception while calculating " << what << ": "
                               << error.what();
    return std::nullopt;
  }
}

}  // namespace

std::optional<double> measureOrthomosaicArea(const std::string& path, double maxMegapixels) {
  if (!isOrthomosaic(path)) return std::nullopt;
  const std::optional<detail::Footprint> pieces = footprint(path, maxMegapixels);
  if (!pieces) return std::nullopt;
  return unionArea(*pieces, "area");
}

double calculateOrthomosaicArea(const std::string& path, double maxMegapixels) {
  return measureOrthomosaicArea(path, maxMegapixels).value_or(0.0);
}

double calculateUnionArea(const std::vector<std::string>& paths,
                          std::function<bool(double)> progress, double maxMegapixels) {
  // Files share the first 0.9 and the final union takes the rest: three paths report 0.3, 0.6 and
  // 0.9, then 1.0.
  const double step = 0.9 / static_cast<double>(paths.size());
  detail::Footprint all;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (isOrthomosaic(paths[i])) {
      std::optional<detail::Footprint> pieces = footprint(paths[i], maxMegapixels);
      if (pieces) all.insert(all.end(), pieces->begin(), pieces->end());
    }
    // Reported for skipped and failed files too, so the fraction still reaches 0.9. Stopping here
    // discards the pieces gathered so far.
    if (!progress(static_cast<double>(i + 1) * step)) return 0.0;
  }
  const double area = unionArea(all, "union area").value_or(0.0);
  // Sent even when the union failed and the area is 0; the answer is ignored, as no work is left
  // to stop.
  progress(1.0);
  return area;
}

}  // namespace helpers::area
