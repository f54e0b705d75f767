/*
 * Fills the export rows from layer and annotation items. waitForFigures blocks until a statistics
 * object has finished and reduces its measurement to optional figures; both kinds of row use it
 * once for the full and once for the visible statistics, then wrap the numbers in typed cells. The
 * calculatable tests decide which figure cells are assigned. A cell that is not assigned keeps its
 * default-constructed state, so the number of columns stays the same for every row of a kind.
 */
#include "domain/export/utils/CsvRows.h"

#include <optional>
#include <type_traits>

#include "domain/core/entities/image/ColorMapData.h"
#include "domain/core/entities/image/HistogramLegendData.h"
#include "domain/core/helpers/statistics/AbstractAsyncStatistics.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/ImageLayerItem.h"

namespace csv::row {
namespace {

// The figures of a finished computation; none for a missing object.
struct Figures {
  std::optional<double> mean;
  std::optional<double> stddev;
  std::optional<double> area;
};

// A null pointer gives three empty optionals without waiting. Otherwise the measurement is read
// after waitOnFinished returns, because before that the computation could still be running.
Figures waitForFigures(AbstractAsyncStatistics* statistics) {
  if (statistics == nullptr) return {};
  statistics->waitOnFinished();
  const application::Measurement& measurement = statistics->measurement();
  const auto figure = [](bool valid, double value) {
    // The flag decides, not the number: (true, 0.0) stays a figure of 0, while (false, 0.0)
    // becomes nullopt.
    return valid ? std::optional<double>(value) : std::nullopt;
  };
  // The values are matched to the members of Figures by position. All three have the same type, so
  // a swapped order would still compile and put figures in the wrong columns.
  return {figure(measurement.meanValid, measurement.mean),
          figure(measurement.stddevValid, measurement.stddev),
          figure(measurement.areaValid, measurement.area)};
}

// `Mean` selects the cell types, so DSM and index rows share this code. The area comes from the
// item itself and not from the statistics, so it is set even without figures, and in that case
// nothing waits.
template <typename Mean>
annotation::Row<Mean> makeAnnotationRow(const AnnotationItem& item, bool withFigures) {
  annotation::Row<Mean> row;
  row.name = cell::annotation::Name(item);
  row.type = cell::annotation::Type(item);
  row.area = cell::annotation::Area(item);
  if (withFigures) {
    const Figures all = waitForFigures(item.annotationAsyncStatistics());
    const Figures visible = waitForFigures(item.annotationAsyncStatisticsVisible());
    row.mean = Mean(all.mean);
    row.meanStdDev = cell::StdDev<Mean>(all.stddev);
    row.meanVisible = typename Mean::Visible(visible.mean);
    row.meanVisibleStdDev = cell::StdDev<typename Mean::Visible>(visible.stddev);
  }
  return row;
}

}  // namespace

namespace layer {

Row make(const ImageLayerItem& layer) {
  using namespace cell::layer;
  Row row;
  row.name = Name(layer);
  row.type = Type(layer);
  // Every kind waits: an orthomosaic's areas come from a computation too.
  const Figures all = waitForFigures(layer.layerAsyncStatistics());
  const Figures visible = waitForFigures(layer.layerAsyncStatisticsVisible());
  row.area = Area(all.area);
  row.areaVisible = Area::Visible(visible.area);
  // A layer without histogram (an orthomosaic) has no bounds, not the
  // sentinels of an empty one.
  const HistogramLegendData* legend = layer.histogramLegendData();
  // The null test must come first, since isValid() is called on the pointer. `fill` dereferences
  // `legend` only when this flag is true.
  const bool histogram = legend != nullptr && legend->isValid();
  const ColorMapData* colors = layer.colorMapData();
  // Sets the four range cells of one kind and derives the visible types from those of `min` and
  // `max`. The visible range is what the user set on the colour map, not a histogram bound.
  // Histogram and colour map are tested separately, so a layer can have one pair without the
  // other.
  const auto fill = [&](auto& min, auto& max, auto& minVisible, auto& maxVisible) {
    using Min = std::decay_t<decltype(min)>;
    using Max = std::decay_t<decltype(max)>;
    if (histogram) {
      min = Min(legend->histogram().min);
      max = Max(legend->histogram().max);
    }
    if (colors != nullptr) {
      minVisible = typename Min::Visible(colors->userSetMinValue());
      maxVisible = typename Max::Visible(colors->userSetMaxValue());
    }
  };
  // A layer that passes neither the index nor the height test keeps its sixteen range and mean
  // cells as constructed; only name, type and the two areas are set.
  if (Index::isCalculatableFor(layer)) {
    fill(row.indexMin, row.indexMax, row.indexMinVisible, row.indexMaxVisible);
  }
  if (Height::isCalculatableFor(layer)) {
    fill(row.heightMin, row.heightMax, row.heightMinVisible, row.heightMaxVisible);
  }
  if (Index::isCalculatableFor(layer)) {
    row.index = Index(all.mean);
    row.indexStdDev = cell::StdDev<Index>(all.stddev);
    row.indexVisible = Index::Visible(visible.mean);
    row.indexVisibleStdDev = cell::StdDev<Index::Visible>(visible.stddev);
  }
  if (Height::isCalculatableFor(layer)) {
    row.height = Height(all.mean);
    row.heightStdDev = cell::StdDev<Height>(all.stddev);
    row.heightVisible = Height::Visible(visible.mean);
    row.heightVisibleStdDev = cell::StdDev<Height::Visible>(visible.stddev);
  }
  return row;
}

}  // namespace layer

namespace annotation {

DsmRow makeDsmRow(const ImageLayerItem& layer, const AnnotationItem& annotation) {
  // Both conditions must hold before the helper touches the statistics objects. For a layer
  // without heights the row still has its name, type and area, and the call does not block.
  return makeAnnotationRow<cell::annotation::Height>(
      annotation,
      cell::layer::Height::isCalculatableFor(layer) && annotation.isEligibleForStatistics());
}

IndexRow makeIndexRow(const ImageLayerItem& layer, const AnnotationItem& annotation) {
  return makeAnnotationRow<cell::annotation::Index>(
      annotation,
      cell::layer::Index::isCalculatableFor(layer) && annotation.isEligibleForStatistics());
}

}  // namespace annotation
}  // namespace csv::row
