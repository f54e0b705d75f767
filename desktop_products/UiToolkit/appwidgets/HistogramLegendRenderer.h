#pragma once

// Draws the colour legend of an index or elevation layer with a QPainter:
// the raster's value distribution as bars coloured by the layer's colour
// map, a thin colour bar, value labels under it and markers at the ends of
// the user's range. Used by the legend item on the map and by the exports,
// which draw the same legend into images.
//
// The renderer does not own its data objects: whoever sets them keeps them
// alive while it draws, and calls recomputeDensity and recomputeColorMapping
// after any change of them. Drawing needs a QGuiApplication (fonts); one
// renderer is used by one thread at a time.

#include <QColor>
#include <QFont>
#include <QString>
#include <vector>

#include "Common/image/Histogram.h"
#include "Tillmark/agIndex/colorMap.h"

class ColorMapData;
class HistogramLegendData;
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

  HistogramLegendData* histogramLegendData() const { return m_histogramLegendData; }
  void setHistogramLegendData(HistogramLegendData* data) { m_histogramLegendData = data; }
  ColorMapData* colorMapData() const { return m_colorMapData; }
  void setColorMapData(ColorMapData* colorMap) { m_colorMapData = colorMap; }
  Settings& settings() { return m_settings; }
  const Settings& settings() const { return m_settings; }

  // The histogram's shares in at most 256 bins; empty without legend data.
  void recomputeDensity();
  // One colour per display-histogram bin over the user's range; empty unless
  // both data objects are valid and the user range lies inside the histogram's.
  void recomputeColorMapping();
  const quarn::image::Histogram<float>& density() const { return m_density; }
  const std::vector<quarn::agIndex::ByteColor>& colorMapping() const { return m_colorMapping; }

  // Font height + (showHistogram ? 54 : 10) + 2 x padding.
  int height() const;
  int legendTextHeight() const;

  // The mapped colour of a value inside the user range (the last colour at
  // the top of the density range); outside it the out-of-range colour or the
  // colour map's end colour, as the out-of-bounds mode says.
  QColor colorForValue(double value) const;

  // The whole legend, `width` pixels wide, from the painter's origin; nothing
  // unless both data objects are valid and the density has values.
  void render(QPainter* painter, double width) const;
  // Colour bar and values only.
  void renderLegend(QPainter* painter, double width) const;

  // numLegendValues texts spread evenly over the raster's value range (not
  // the user range), formatted by the user's measurement system.
  std::vector<QString> computeFormattedLegendValues() const;
  QString formatLegendValue(double value) const;

 private:
  void renderBars(QPainter* painter, double width, BarRenderMode mode) const;
  void renderLegendText(QPainter* painter, double width) const;
  void renderUserSetIndicator(QPainter* painter, double width, UserSetIndicator which) const;
  bool canRender() const;

  HistogramLegendData* m_histogramLegendData = nullptr;
  ColorMapData* m_colorMapData = nullptr;
  Settings m_settings;
  std::vector<quarn::agIndex::ByteColor> m_colorMapping;
  quarn::image::Histogram<float> m_density;
};
