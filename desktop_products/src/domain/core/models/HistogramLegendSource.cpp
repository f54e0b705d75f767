/*
 * Turns a histogram and a colour map into the values a legend draws, and rebuilds them whenever
 * one of the two changes. histogramLegendValues() does the work from whatever is present, so a
 * missing object gives plainer values, not an error. The class connects the change signals of both
 * objects to refresh(), which recomputes everything and then signals.
 */
#include "domain/core/models/HistogramLegendSource.h"

#include "Tillmark/agIndex/colorMap.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "domain/core/entities/image/ColorLookup.h"

namespace {

QColor toQColor(const quarn::agIndex::ByteColor& colour) {
  return QColor(colour[0], colour[1], colour[2]);
}

// One colour per display-histogram bin over the user's range; none unless the
// user range lies inside the histogram's.
std::vector<QColor> coloursOf(const HistogramLegendData& legendData, const ColorMapData& colorMap) {
  const quarn::image::Histogram<unsigned long>& histogram = legendData.histogram();
  // Written as a negated "inside" test so that a NaN user bound, for which every comparison is
  // false, also ends here without colours.
  if (!legendData.isValid() || !(histogram.min <= colorMap.userSetMinValue() &&
                                 colorMap.userSetMaxValue() <= histogram.max)) {
    return {};
  }
  const quarn::image::Histogram<float> cumulative =
      helpers::histogram::recomputeHistogram(histogram, colorMap).first;
  const application::ColorMode mode = colorMap.mode();
  // The mode is cast straight to the library's colour map, so apart from GRAYSCALE the two enums
  // must keep matching numbers.
  const std::vector<quarn::agIndex::ByteColor> mapped =
      mode == application::ColorMode::GRAYSCALE
          ? quarn::agIndex::mapToGrayScale(cumulative)
          : quarn::agIndex::mapToColors(cumulative, static_cast<quarn::agIndex::ColorMap>(mode));
  std::vector<QColor> colours;
  colours.reserve(mapped.size());
  for (const quarn::agIndex::ByteColor& colour : mapped) colours.push_back(toQColor(colour));
  return colours;
}

}  // namespace

HistogramLegendValues histogramLegendValues(const HistogramLegendData* legendData,
                                            const ColorMapData* colorMap) {
  HistogramLegendValues values;
  if (legendData != nullptr) values.histogram = legendData->histogram();
  const application::LegendType type =
      legendData != nullptr ? legendData->legendType() : application::LegendType::NONE;
  // The type is captured by value, so the formatter stays usable after the legend data is gone.
  values.format = [type](double value) {
    return MeasurementSystemHelper::formatLegendValue(value, type);
  };
  // Without a usable colour map the histogram and the formatter are still returned, uncoloured.
  if (colorMap == nullptr || !colorMap->isValid()) return values;
  values.coloured = true;
  values.rangeMin = colorMap->imageMinValue();
  values.rangeMax = colorMap->imageMaxValue();
  values.colouredMin = colorMap->userSetMinValue();
  values.colouredMax = colorMap->userSetMaxValue();
  if (legendData != nullptr) values.colours = coloursOf(*legendData, *colorMap);
  // Values the map hides draw in the legend's out-of-range colour; the others
  // in the colour map's end colours.
  if (colorMap->outOfBoundsMode() != application::ColorMapOutOfBoundsMode::TRANSPARENT) {
    const application::ColorMode mode = colorMap->mode();
    if (mode == application::ColorMode::GRAYSCALE) {
      values.belowColour = Qt::black;
      values.aboveColour = Qt::white;
    } else {
      const auto ends = quarn::agIndex::getColorRange(static_cast<quarn::agIndex::ColorMap>(mode));
      values.belowColour = toQColor(ends.first);
      values.aboveColour = toQColor(ends.second);
    }
  }
  return values;
}

void HistogramLegendSource::setHistogramLegendData(HistogramLegendData* data) {
  if (m_legendData == data) return;
  // Drops every connection from the old object to this one, the destroyed handler included;
  // otherwise an object no longer shown would go on triggering refreshes.
  if (m_legendData != nullptr) disconnect(m_legendData, nullptr, this, nullptr);
  m_legendData = data;
  if (data != nullptr) {
    connect(data, &HistogramLegendData::legendTypeChanged, this, &HistogramLegendSource::refresh);
    connect(data, &HistogramLegendData::histogramChanged, this, &HistogramLegendSource::refresh);
    // The guarded pointer is already null when this arrives.
    connect(data, &QObject::destroyed, this, [this] {
      refresh();
      emit histogramLegendDataChanged();
    });
  }
  // The values are rebuilt before the property signal, so whoever reacts to it reads values that
  // match the new object.
  refresh();
  emit histogramLegendDataChanged();
}

void HistogramLegendSource::setColorMapData(ColorMapData* colorMap) {
  if (m_colorMap == colorMap) return;
  if (m_colorMap != nullptr) disconnect(m_colorMap, nullptr, this, nullptr);
  m_colorMap = colorMap;
  if (colorMap != nullptr) {
    // The loop needs these signals to share one signature, since the braces deduce a single member
    // pointer type; a signal with other arguments needs its own connect.
    for (const auto signal :
         {&ColorMapData::modeChanged, &ColorMapData::equalizationModeChanged,
          &ColorMapData::outOfBoundsModeChanged, &ColorMapData::userSetMinValueChanged,
          &ColorMapData::userSetMaxValueChanged, &ColorMapData::imageBasedPropertiesChanged}) {
      connect(colorMap, signal, this, &HistogramLegendSource::refresh);
    }
    // As for the legend data, destruction falls back to values without this object and tells the
    // listeners.
    connect(colorMap, &QObject::destroyed, this, [this] {
      refresh();
      emit colorMapDataChanged();
    });
  }
  refresh();
  emit colorMapDataChanged();
}

void HistogramLegendSource::refresh() {
  m_values = histogramLegendValues(m_legendData, m_colorMap);
  emit valuesChanged();
}
