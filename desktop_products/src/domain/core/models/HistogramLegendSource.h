#pragma once

// The histogram legend's values from a layer's models: its legend data (the
// raster's histogram and legend type) and its colour map. The free function
// makes them once, for an export; HistogramLegendSource keeps them current
// for QML ("HistogramLegendSource", whose values a HistogramLegend shows).
// Main thread.

#include <QObject>
#include <QPointer>

#include "UiToolkit/appwidgets/HistogramLegendValues.h"
#include "domain/core/entities/image/ColorMapData.h"
#include "domain/core/entities/image/HistogramLegendData.h"

// Either may be null. Coloured only with a valid colour map; the colours need
// the legend data too and a user range inside its histogram's. The values
// read in the user's measurement system at the time they are drawn.
HistogramLegendValues histogramLegendValues(const HistogramLegendData* legendData,
                                            const ColorMapData* colorMap);

class HistogramLegendSource : public QObject {
  Q_OBJECT
  Q_PROPERTY(HistogramLegendData* histogramLegendData READ histogramLegendData WRITE
                 setHistogramLegendData NOTIFY histogramLegendDataChanged)
  Q_PROPERTY(
      ColorMapData* colorMapData READ colorMapData WRITE setColorMapData NOTIFY colorMapDataChanged)
  Q_PROPERTY(HistogramLegendValues values READ values NOTIFY valuesChanged)

 public:
  using QObject::QObject;

  // Neither is owned: each is followed until it is replaced or destroyed.
  HistogramLegendData* histogramLegendData() const { return m_legendData; }
  void setHistogramLegendData(HistogramLegendData* data);
  ColorMapData* colorMapData() const { return m_colorMap; }
  void setColorMapData(ColorMapData* colorMap);
  const HistogramLegendValues& values() const { return m_values; }

 signals:
  void histogramLegendDataChanged();
  void colorMapDataChanged();
  // On every change of either object, which may leave the values as they were.
  void valuesChanged();

 private:
  void refresh();

  QPointer<HistogramLegendData> m_legendData;
  QPointer<ColorMapData> m_colorMap;
  HistogramLegendValues m_values = histogramLegendValues(nullptr, nullptr);
};
