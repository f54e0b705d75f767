/*
 * Supplies the computation for a whole layer, leaving its scheduling and result to the base class.
 */
#include "domain/core/helpers/statistics/LayerAsyncStatistics.h"

#include "domain/core/helpers/statistics/MeasureFunctions.h"

LayerAsyncStatistics::LayerAsyncStatistics(const ImageLayerItem& layer, QObject* parent,
                                           PixelMode pixelMode)
    : AbstractAsyncStatistics(layer, parent, pixelMode) {}

AbstractAsyncStatistics::Calculation LayerAsyncStatistics::makeCalculationFunctor() {
  // Source and pixel mode are fixed when the functor is built, so the pool thread needs neither
  // the layer nor this object.
  return [source = application::layerSource(layer()),
          visible = pixelMode() == VISIBLE_PIXELS](const std::function<bool(float)>& keepRunning) {
    return visible ? application::layer::measureVisible(source, keepRunning)
                   : application::layer::measure(source, keepRunning);
  };
}
