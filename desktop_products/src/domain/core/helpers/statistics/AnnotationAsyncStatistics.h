#pragma once

#include "domain/core/helpers/statistics/AbstractAsyncStatistics.h"

class AnnotationItem;

// Statistics of an image layer inside one annotation's geometry, or the
// layer value at a point annotation. Neither item is owned; the annotation
// is usually the parent.
class AnnotationAsyncStatistics : public AbstractAsyncStatistics {
  Q_OBJECT

 public:
  AnnotationAsyncStatistics(const AnnotationItem& annotation, const ImageLayerItem& layer,
                            QObject* parent, PixelMode pixelMode);

 protected:
  Calculation makeCalculationFunctor() override;

 private:
  const AnnotationItem& m_annotation;
};
