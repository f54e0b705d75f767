#pragma once

// What the histogram legend shows, as plain values: the raster's histogram,
// the value range its texts and markers span, the range drawn in colour, the
// colours of the bars and how a value reads. Whoever owns the layer's model
// fills it; the legend only reads it, on whichever thread paints.

#include <QColor>
#include <QMetaType>
#include <QString>
#include <functional>
#include <vector>

#include "Common/image/Histogram.h"

struct HistogramLegendValues {
  // Pixel counts in equal bins over [histogram.min, histogram.max].
  quarn::image::Histogram<unsigned long> histogram;

  // Whether the colouring below is set; a legend without it draws nothing.
  bool coloured = false;
  // The value range the texts and the markers span.
  double rangeMin = 0.0;
  double rangeMax = 0.0;
  // The values drawn in colour; the markers sit at its ends.
  double colouredMin = 0.0;
  double colouredMax = 0.0;
  // The colours of the bars in the coloured range, one per bin of the
  // histogram taken in at most 256 bins (the legend's density); a bin past
  // the last colour takes the last. Empty leaves every bar out of range.
  std::vector<QColor> colours;
  // The bars below and above the coloured range; an invalid colour draws them
  // in the legend's out-of-range colour.
  QColor belowColour;
  QColor aboveColour;
  // The text of a value; without one, QString::number's.
  std::function<QString(double)> format;
};

Q_DECLARE_METATYPE(HistogramLegendValues)
