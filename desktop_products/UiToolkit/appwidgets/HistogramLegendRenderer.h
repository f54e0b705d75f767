#pragma once

// Draws the colour legend of an index or elevation layer with a QPainter:
// the raster's value distribution as bars in the layer's colours, a thin
// colour bar, value labels under it and markers at the ends of the coloured
// range. Used by the legend item on the map and by the exports, which draw
// the same legend into images.
//
// The renderer keeps a copy of the values it draws. Drawing needs a
// QGuiApplication (fonts); one renderer is used by one thread at a time.

#include <QColor>
#include <QFont>
#include <QString>
#include <vector>

#include "Common/image/Histogram.h"
#include "UiToolkit/appwidgets/HistogramLegendValues.h"

class QPainter;

class HistogramLegendRenderer {
 public:
  struct Settings {
    bool showHistogram = true;
    bool showUserSetIndicator = true;
    int padding = 0;            // pixels on every side
    int numLegendValues = 5;    // 1 shows the middle value, 0 or fewer none
    int backgroundRadius = -1;  // pixels; 0 or less draws square corners
    QColor legendColor;
    QColor backgroundColor;
    QColor outOfRangeBarColor;     // the palette's neutralBarelyDark
    QColor userSetIndicatorColor;  // the palette's primaryBlue
    QFont legendFont;              // texts show only when it has a pixel size
    Settings();
  };
  enum class BarRenderMode { HISTOGRAM = 0, COLOR_BAR = 1 };
  enum class UserSetIndicator { MIN = 0, MAX = 1 };

  // Layout, in pixels.
  static constexpr int kHistogramHeight = 40;
  static constexpr int kHistogramStep = 44;  // bars and the gap under them
  static constexpr int kColorBarHeight = 6;
  static constexpr int kTextGap = 4;
  static constexpr int kTickHeight = 10;
  static constexpr int kMinTextPixelSize = 4;

  const HistogramLegendValues& values() const { return m_values; }
  // Takes the values and rebuilds the density from their histogram.
  void setValues(HistogramLegendValues values);
  Settings& settings() { return m_settings; }
  const Settings& settings() const { return m_settings; }

  // The histogram's shares in at most 256 bins.
  const quarn::image::Histogram<float>& density() const { return m_density; }

  // Font height + (showHistogram ? 54 : 10) + 2 x padding.
  int height() const;
  int legendTextHeight() const;

  // The colour of a value inside the coloured range (the last colour at the
  // top of the density range); outside it the below or above colour, or the
  // out-of-range colour where those are not set. Transparent when uncoloured.
  QColor colorForValue(double value) const;

  // The whole legend, `width` pixels wide, from the painter's origin; nothing
  // unless the values are coloured and the density has values.
  void render(QPainter* painter, double width) const;
  // Colour bar and values only.
  void renderLegend(QPainter* painter, double width) const;

  // numLegendValues texts spread evenly over the value range (not the
  // coloured range), each by the values' format.
  std::vector<QString> computeFormattedLegendValues() const;
  QString formatLegendValue(double value) const;

 private:
  void recomputeDensity();
  void renderBars(QPainter* painter, double width, BarRenderMode mode) const;
  void renderLegendText(QPainter* painter, double width) const;
  void renderUserSetIndicator(QPainter* painter, double width, UserSetIndicator which) const;
  bool canRender() const;

  HistogramLegendValues m_values;
  Settings m_settings;
  quarn::image::Histogram<float> m_density;
};
