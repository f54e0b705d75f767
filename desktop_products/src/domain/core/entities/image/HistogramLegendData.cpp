/*
 * Keeps a legend's inputs and signals after each store, so that a slot already reads the new
 * value.
 */
#include "domain/core/entities/image/HistogramLegendData.h"

void HistogramLegendData::setHistogram(const quarn::image::Histogram<unsigned long>& histogram) {
  m_histogram = histogram;
  emit histogramChanged();
}

void HistogramLegendData::setLegendType(application::LegendType type) {
  if (m_legendType == type) return;
  m_legendType = type;
  emit legendTypeChanged();
}
