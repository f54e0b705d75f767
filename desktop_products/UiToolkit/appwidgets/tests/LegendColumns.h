#pragma once

// What a drawn histogram legend shows in its pixel columns, for the window
// tests of the legend and of the layers' legends.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "UiToolkit/appwidgets/HistogramLegendRenderer.h"

namespace legend::testing {

// A legend 450 pixels wide drawn at (10, 10) with a padding of 2 has its
// bars 446 pixels wide from (12, 12). In each column wholly inside one
// histogram bin, away from the quarter ticks and from `markers` (values in
// [min, max]), the colour bar and, where the bin's bar is at least a pixel
// high, that bar's foot have the colour the renderer gives the bin's centre.
// Returns the colours of the columns checked.
inline std::vector<QColor> checkBinColumns(const QImage& shot,
                                           const HistogramLegendRenderer& renderer, double min,
                                           double max, std::initializer_list<double> markers) {
  const double inner = 446.0;
  const auto& shares = renderer.density().buckets;
  const double bins = double(shares.size());
  const float largest = *std::max_element(shares.begin(), shares.end());
  std::vector<double> lines{0.0, inner / 4 - 1, inner / 2 - 1, 3 * inner / 4 - 1, inner - 1.5};
  for (const double marker : markers) lines.push_back((marker - min) / (max - min) * inner);
  const auto nearLine = [&lines](double x) {
    return std::any_of(lines.begin(), lines.end(),
                       [x](double line) { return std::abs(x - line) < 2.5; });
  };
  std::vector<QColor> checked;
  for (int column = 0; column < int(inner); ++column) {
    const auto bin = std::size_t(std::floor((column + 0.5) * bins / inner));
    if (std::size_t(std::floor(column * bins / inner)) != bin ||
        std::size_t(std::floor((column + 1) * bins / inner - 1e-9)) != bin || nearLine(column)) {
      continue;
    }
    SCOPED_TRACE(column);
    const QColor expected = renderer.colorForValue(min + (double(bin) + 0.5) * (max - min) / bins);
    const int x = 12 + column;
    EXPECT_EQ(shot.pixelColor(x, 12 + 44 + 3), expected);  // the colour bar
    if (shares[bin] / largest * 40.0f >= 1.0f) {
      EXPECT_EQ(shot.pixelColor(x, 12 + 39), expected);  // the histogram bar's foot
    }
    checked.push_back(expected);
  }
  return checked;
}

// The light pixels of the value texts under that legend's colour bar.
inline int lightTextPixels(const QImage& shot, const HistogramLegendRenderer& renderer) {
  int ink = 0;
  for (int y = 12 + 54; y < 12 + 54 + renderer.legendTextHeight(); ++y) {
    for (int x = 12; x < 12 + 446; ++x) ink += qGray(shot.pixel(x, y)) > 160 ? 1 : 0;
  }
  return ink;
}

}  // namespace legend::testing
