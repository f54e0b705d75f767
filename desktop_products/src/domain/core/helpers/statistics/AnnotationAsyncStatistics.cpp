/*
 * Supplies the computation for one annotation on one layer; requesting, storing and cancelling
 * stay in the base class.
 */
#include "domain/core/helpers/statistics/AnnotationAsyncStatistics.h"

#include "domain/core/helpers/statistics/MeasureFunctions.h"

AnnotationAsyncStatistics::AnnotationAsyncStatistics(const AnnotationItem& annotation,
                                                     const ImageLayerItem& layer, QObject* parent,
                                                     PixelMode pixelMode)
    : AbstractAsyncStatistics(layer, parent, pixelMode), m_annotation(annotation) {}

AbstractAsyncStatistics::Calculation AnnotationAsyncStatistics::makeCalculationFunctor() {
  // These captures are evaluated on the calling thread, while both items can be read. Capturing
  // `this` instead would make the pool thread read the items through an object that may be gone.
  return [source = application::layerSource(layer()),
          shape = application::annotationShape(m_annotation),
          visible = pixelMode() == VISIBLE_PIXELS](const std::function<bool(float)>& keepRunning) {
    return visible ? application::annotation::measureVisible(source, shape, keepRunning)
                   : application::annotation::measure(source, shape, keepRunning);
  };
}
