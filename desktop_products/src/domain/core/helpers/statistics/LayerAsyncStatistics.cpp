#include "domain/core/helpers/statistics/LayerAsyncStatistics.h"

#include "domain/core/helpers/statistics/MeasureFunctions.h"

LayerAsyncStatistics::LayerAsyncStatistics(const ImageLayerItem& layer, QObject* parent,
                                           PixelMode pixelMode)
    : AbstractAsyncStatistics(layer, parent, pixelMode) {}

std::function<application::Measurement()> LayerAsyncStatistics::makeCalculationFunctor() {
  return [source = application::layerSource(layer()), visible = pixelMode() == VISIBLE_PIXELS,
          keepRunning = makeProgressAndKeepRunningCallback()]() {
    return visible ? application::layer::measureVisible(source, keepRunning)
                   : application::layer::measure(source, keepRunning);
  };
}
