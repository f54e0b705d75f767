#pragma once

// The legend data of one image layer: the raster's histogram and what its
// values are (heights carry a length unit). Filled by the layer item that
// owns it; turned into the legend's values by histogramLegendValues. Main
// thread.

#include <QObject>

#include "Common/image/Histogram.h"
#include "application/desktop_common/ApplicationEnums.h"

class HistogramLegendData : public QObject {
  Q_OBJECT
  Q_PROPERTY(application::LegendType legendType READ legendType WRITE setLegendType NOTIFY
                 legendTypeChanged)

 public:
  using QObject::QObject;

  const quarn::image::Histogram<unsigned long>& histogram() const { return m_histogram; }
  // Always stores and emits histogramChanged.
  void setHistogram(const quarn::image::Histogram<unsigned long>& histogram);
  application::LegendType legendType() const { return m_legendType; }
  // Emits legendTypeChanged only on a change.
  void setLegendType(application::LegendType type);
  // At least one bin.
  bool isValid() const { return !m_histogram.buckets.empty(); }

 signals:
  void legendTypeChanged();
  void histogramChanged();

 private:
  quarn::image::Histogram<unsigned long> m_histogram;
  application::LegendType m_legendType = application::LegendType::NONE;
};
