/*
 * Supplies the base class with the computation for one image layer; requesting, waiting and
 * cancelling are inherited.
 */
#pragma once

#include "domain/core/helpers/statistics/AbstractAsyncStatistics.h"

// Statistics of a whole image layer.
class LayerAsyncStatistics : public AbstractAsyncStatistics {
  Q_OBJECT

 public:
  LayerAsyncStatistics(const ImageLayerItem& layer, QObject* parent, PixelMode pixelMode);

 protected:
  Calculation makeCalculationFunctor() override;
};
