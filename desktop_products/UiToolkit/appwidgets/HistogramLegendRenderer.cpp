/*
 * Turns a histogram and a colour range into a painted legend. Setting values rebuilds a density of
 * at most 256 bins, and bar heights and colour lookups both work from that density. Rendering
 * moves the painter's origin down step by step, from background to bars to colour bar, so each
 * helper draws relative to the origin its caller left. Labels and markers span the value range
 * rather than the density's range.
 */
#include "UiToolkit/appwidgets/HistogramLegendRenderer.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "UiToolkit/qthelpers/TextHelpers.h"
#include "UiToolkit/theme/DarkPalette.h"

namespace {

constexpr std::size_t kDensityBins = 256;

// Guards the divisions by a range's width; a reversed range, with max below min, counts as
// degenerate too.
bool degenerate(double min, double max) { return max - min <= std::numeric_limits<double>::min(); }

}  // namespace

HistogramLegendRenderer::Settings::Settings()
    : outOfRangeBarColor(DarkPalette::getNeutralBarelyDark()),
      userSetIndicatorColor(DarkPalette::getPrimaryBlue()) {}

// The values must be stored first, because the density is computed from the stored histogram.
void HistogramLegendRenderer::setValues(HistogramLegendValues values) {
  m_values = std::move(values);
  recomputeDensity();
}

void HistogramLegendRenderer::recomputeDensity() {
  m_density = {};
  const quarn::image::Histogram<unsigned long>& histogram = m_values.histogram;
  m_density.min = histogram.min;
  m_density.max = histogram.max;
  float total = 0.0f;
  for (const unsigned long count : histogram.buckets) total += float(count);
  const std::size_t n = histogram.buckets.size();
  const std::size_t bins = std::min(n, kDensityBins);
  m_density.buckets.assign(bins, 0.0f);
  // A histogram without pixels has no shares rather than NaN ones.
  if (total <= 0.0f) return;
  // Source buckets per bin, possibly fractional. With 1000 buckets it is 3.90625: sources 0 to 3
  // go to bin 0, and source 4 is the first at or past 3.90625, so it opens bin 1, which takes 4 to
  // 7.
  const double ratio = double(n) / double(bins);
  std::size_t target = 0;
  for (std::size_t source = 0; source < n; ++source) {
    if (bins == n) {
      target = source;
    } else if (double(source) >= double(target + 1) * ratio) {
      ++target;
    }
    // Shares are summed, not averaged, so all bins together still come to about 1.
    m_density.buckets[target] += float(histogram.buckets[source]) / total;
  }
}

int HistogramLegendRenderer::legendTextHeight() const {
  return QFontMetrics(m_settings.legendFont).height();
}

int HistogramLegendRenderer::height() const {
  return legendTextHeight() +
         (m_settings.showHistogram ? kHistogramStep + kColorBarHeight + kTextGap
                                   : kColorBarHeight + kTextGap) +
         2 * m_settings.padding;
}

QColor HistogramLegendRenderer::colorForValue(double value) const {
  if (!m_values.coloured) return QColor(0, 0, 0, 0);
  const std::vector<QColor>& colours = m_values.colours;
  // Both ends count as inside. With no colours, a value in range goes on to the end colours below,
  // where it is treated as above.
  if (m_values.colouredMin <= value && value <= m_values.colouredMax && !colours.empty()) {
    if (degenerate(m_density.min, m_density.max)) return colours.front();
    const double bins =
        double(m_density.buckets.empty() ? colours.size() : m_density.buckets.size());
    // With a density from 0 to 100 in 4 bins, 60 gives floor(2.4) = 2, while 100 gives 4 and is
    // clamped to the last colour, 3.
    const double position =
        std::floor(bins * (value - m_density.min) / (m_density.max - m_density.min));
    // The top of the range falls one past the last bin.
    const double last = double(colours.size() - 1);
    return colours[std::size_t(std::clamp(position, 0.0, last))];
  }
  const QColor& end = value < m_values.colouredMin ? m_values.belowColour : m_values.aboveColour;
  return end.isValid() ? end : m_settings.outOfRangeBarColor;
}

bool HistogramLegendRenderer::canRender() const {
  return m_values.coloured && !m_values.histogram.buckets.empty() && !m_density.buckets.empty();
}

void HistogramLegendRenderer::render(QPainter* painter, double width) const {
  if (!canRender()) return;
  painter->save();
  painter->setPen(Qt::NoPen);
  painter->setBrush(m_settings.backgroundColor);
  painter->drawRoundedRect(QRectF(0, 0, width, height()), m_settings.backgroundRadius,
                           m_settings.backgroundRadius);
  painter->translate(m_settings.padding, m_settings.padding);
  const double inner = width - 2.0 * m_settings.padding;
  if (m_settings.showHistogram) {
    renderBars(painter, inner, BarRenderMode::HISTOGRAM);
    // This shift stays in force for the rest of the drawing, so from here the origin is the top of
    // the colour bar.
    painter->translate(0, kHistogramStep);
  }
  renderLegend(painter, inner);
  if (m_settings.showUserSetIndicator) {
    renderUserSetIndicator(painter, inner, UserSetIndicator::MIN);
    renderUserSetIndicator(painter, inner, UserSetIndicator::MAX);
  }
  painter->restore();
}

// The save and restore undo the move below the colour bar; the markers drawn afterwards rely on
// the origin being at its top.
void HistogramLegendRenderer::renderLegend(QPainter* painter, double width) const {
  painter->save();
  renderBars(painter, width, BarRenderMode::COLOR_BAR);
  painter->translate(0, kColorBarHeight);
  renderLegendText(painter, width);
  painter->restore();
}

void HistogramLegendRenderer::renderBars(QPainter* painter, double width,
                                         BarRenderMode mode) const {
  const std::vector<float>& shares = m_density.buckets;
  if (shares.empty()) return;
  painter->setPen(Qt::NoPen);
  const float largest = *std::max_element(shares.begin(), shares.end());
  const double n = double(shares.size());
  const double binWidth = width / n;
  const bool flat = degenerate(m_density.min, m_density.max);
  for (std::size_t i = 0; i < shares.size(); ++i) {
    // The bin's middle picks its colour, keeping the lookup off bin edges: for 0 to 100 in 4 bins
    // the centres are 12.5, 37.5, 62.5 and 87.5.
    const double centre =
        flat ? m_density.min
             : m_density.min + (double(i) + 0.5) * (m_density.max - m_density.min) / n;
    painter->setBrush(colorForValue(centre));
    if (mode == BarRenderMode::HISTOGRAM) {
      // Heights are relative to the fullest bin, which gets all 40 pixels; a bin with half its
      // share gets 20. Since y grows downwards, the bar starts at 40 - h to stand on the baseline.
      const double h = largest > 0.0f ? double(shares[i] / largest) * kHistogramHeight : 0.0;
      painter->drawRect(QRectF(double(i) * binWidth, kHistogramHeight - h, binWidth, h));
    } else {
      painter->drawRect(QRectF(double(i) * binWidth, 0, binWidth, kColorBarHeight));
    }
  }
}

// All labels share the smallest size that fits. If one cannot be fitted, no labels or ticks are
// drawn at all.
void HistogramLegendRenderer::renderLegendText(QPainter* painter, double width) const {
  const std::vector<QString> texts = computeFormattedLegendValues();
  if (texts.empty()) return;
  const std::size_t n = texts.size();
  // One value sits in the middle, as if the spacing were the whole width.
  const double spacing = n > 1 ? width / double(n - 1) : width;
  // The end labels get only half a spacing, so every text is fitted to that. At width 200 with 5
  // texts the spacing is 50: the first box covers 0 to 25, the next 25 to 75, and the boxes never
  // overlap.
  const double half = spacing / 2.0;
  int pixelSize = legendTextHeight();
  for (const QString& text : texts) {
    const int fitted =
        quarn::qthelpers::fitTextIntoWidth(text, half, m_settings.legendFont, kMinTextPixelSize);
    if (fitted == -1) return;
    pixelSize = std::min(pixelSize, fitted);
  }
  QFont font = m_settings.legendFont;
  font.setPixelSize(pixelSize);
  painter->setFont(font);
  painter->setPen(m_settings.legendColor);
  painter->setBrush(m_settings.legendColor);
  const double textHeight = legendTextHeight();
  for (std::size_t k = 0; k < n; ++k) {
    QRectF box;
    Qt::Alignment alignment = Qt::AlignTop;
    double tick = 0.0;
    if (n == 1) {
      box = QRectF(0, kTextGap, width, textHeight);
      alignment |= Qt::AlignHCenter;
      tick = width / 2.0 - 0.5;
    } else if (k == 0) {
      box = QRectF(0, kTextGap, half, textHeight);
      alignment |= Qt::AlignLeft;
    } else if (k == n - 1) {
      box = QRectF(width - half, kTextGap, half, textHeight);
      alignment |= Qt::AlignRight;
      tick = width - 1.5;
    } else {
      box = QRectF(double(k) * spacing - half, kTextGap, spacing, textHeight);
      alignment |= Qt::AlignHCenter;
      tick = double(k) * spacing - 1.0;
    }
    painter->drawText(box, int(alignment), texts[k]);
    // The origin is under the colour bar here, so the tick starts at the bar's top and runs
    // through it and the 4-pixel gap to the text.
    painter->fillRect(QRectF(tick, -kColorBarHeight, 1, kTickHeight), m_settings.legendColor);
  }
}

void HistogramLegendRenderer::renderUserSetIndicator(QPainter* painter, double width,
                                                     UserSetIndicator which) const {
  const double min = m_values.rangeMin;
  const double max = m_values.rangeMax;
  const bool isMin = which == UserSetIndicator::MIN;
  // These edges stand when the value range has no width, which would otherwise mean dividing by
  // zero.
  double x = isMin ? 0.0 : width;
  if (std::abs(max - min) > std::numeric_limits<double>::min()) {
    const double bound = isMin ? m_values.colouredMin : m_values.colouredMax;
    const double position = (bound - min) / (max - min);
    // Clamping would let NaN through, so such a marker is left out.
    if (std::isnan(position)) return;
    // A bound outside the raster's range stays at the legend's edge.
    x = std::clamp(position, 0.0, 1.0) * width;
  }
  painter->setPen(Qt::NoPen);
  painter->setBrush(m_settings.userSetIndicatorColor);
  const bool histogram = m_settings.showHistogram;
  // The marker is 2 pixels wide, centred on x. A negative top reaches back over the histogram bars
  // above the origin.
  painter->drawRect(QRectF(x - 1.0, histogram ? -kHistogramStep : 0.0, 2.0,
                           (histogram ? kHistogramStep : 0) + kColorBarHeight));
}

std::vector<QString> HistogramLegendRenderer::computeFormattedLegendValues() const {
  const int n = m_settings.numLegendValues;
  if (n <= 0 || !m_values.coloured) return {};
  const double min = m_values.rangeMin;
  const double span = std::abs(m_values.rangeMax - min);
  // A single label must return here, as the spacing below divides by n - 1. For 0 to 100, one
  // label reads 50 and five read 0, 25, 50, 75 and 100.
  if (n == 1) return {formatLegendValue(min + span / 2.0)};
  std::vector<QString> texts;
  texts.reserve(std::size_t(n));
  for (int k = 0; k < n; ++k) texts.push_back(formatLegendValue(min + k * span / (n - 1)));
  return texts;
}

QString HistogramLegendRenderer::formatLegendValue(double value) const {
  return m_values.format ? m_values.format(value) : QString::number(value);
}
