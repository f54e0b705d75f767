#pragma once

// The cells of one line of a statistics file: one image layer, or one
// annotation of a DSM or an index layer. fields() lists the cells in column
// order, for the formatter.
//
// The builders wait for statistics computations the caller requested
// before (AbstractAsyncStatistics::waitOnFinished) and so block while one
// runs; they read the items, so they run where the items' statistics
// objects may be used.

#include <tuple>

#include "domain/export/utils/CsvCells.h"

class AnnotationItem;
class ImageLayerItem;

namespace csv::row {

namespace layer {

// Name, type and both areas for every layer; the histogram and colour
// ranges and the index figures for index maps, the same as heights for DSM
// layers (the histogram bounds are empty when the layer has no histogram).
struct Row {
  cell::layer::Name name;
  cell::layer::Type type;
  cell::layer::Area area;
  cell::layer::Area::Visible areaVisible;
  cell::layer::IndexMin indexMin;
  cell::layer::IndexMax indexMax;
  cell::layer::IndexMin::Visible indexMinVisible;
  cell::layer::IndexMax::Visible indexMaxVisible;
  cell::layer::HeightMin heightMin;
  cell::layer::HeightMax heightMax;
  cell::layer::HeightMin::Visible heightMinVisible;
  cell::layer::HeightMax::Visible heightMaxVisible;
  cell::layer::Index index;
  cell::StdDev<cell::layer::Index> indexStdDev;
  cell::layer::Height height;
  cell::StdDev<cell::layer::Height> heightStdDev;
  cell::layer::Index::Visible indexVisible;
  cell::StdDev<cell::layer::Index::Visible> indexVisibleStdDev;
  cell::layer::Height::Visible heightVisible;
  cell::StdDev<cell::layer::Height::Visible> heightVisibleStdDev;

  auto fields() const {
    return std::tie(name, type, area, areaVisible, indexMin, indexMax, indexMinVisible,
                    indexMaxVisible, heightMin, heightMax, heightMinVisible, heightMaxVisible,
                    index, indexStdDev, height, heightStdDev, indexVisible, indexVisibleStdDev,
                    heightVisible, heightVisibleStdDev);
  }
};

Row make(const ImageLayerItem& layer);

}  // namespace layer

namespace annotation {

// One annotation: `Mean` is the figure of its layer's kind
// (cell::annotation::Height or cell::annotation::Index).
template <typename Mean>
struct Row {
  cell::annotation::Name name;
  cell::annotation::Type type;
  Mean mean;
  cell::StdDev<Mean> meanStdDev;
  typename Mean::Visible meanVisible;
  cell::StdDev<typename Mean::Visible> meanVisibleStdDev;
  cell::annotation::Area area;

  auto fields() const {
    return std::tie(name, type, mean, meanStdDev, meanVisible, meanVisibleStdDev, area);
  }
};

using DsmRow = Row<cell::annotation::Height>;
using IndexRow = Row<cell::annotation::Index>;

// Name, type and area always; the figures only when `layer` is of the row's
// kind and the annotation is eligible for statistics.
DsmRow makeDsmRow(const ImageLayerItem& layer, const AnnotationItem& annotation);
IndexRow makeIndexRow(const ImageLayerItem& layer, const AnnotationItem& annotation);

}  // namespace annotation
}  // namespace csv::row
