#include "UiToolkit/appwidgets/HistogramLegendRenderer.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

#include "UiToolkit/appwidgets/HistogramLegendData.h"
#include "UiToolkit/qthelpers/TextHelpers.h"
#include "UiToolkit/theme/DarkPalette.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "domain/core/entities/image/ColorLookup.h"
#include "domain/core/entities/image/ColorMapData.h"

namespace {

constexpr std::size_t kDensityBins = 256;

bool degenerate(double min, double max) { return max - min <= std::numeric_limits<double>::min(); }

QColor toQColor(const quarn::agIndex::ByteColor& colour) {
  return QColor(colour[0], colour[1], colour[2]);
}

}  // namespace

HistogramLegendRenderer::Settings::Settings()
    : outOfRangeBarColor(DarkPalette::getNeutralBarelyDark()),
      userSetIndicatorColor(DarkPalette::getPrimaryBlue()) {}

void HistogramLegendRenderer::recomputeDensity() {
  m_density = {};
  if (m_histogramLegendData == nullptr) return;
  const quarn::image::Histogram<unsigned long>& histogram = m_histogramLegendData->histogram();
  m_density.min = histogram.min;
  m_density.max = histogram.max;
  float total = 0.0f;
  for (const unsigned long count : histogram.buckets) total += float(count);
  const std::size_t n = histogram.buckets.size();
  const std::size_t bins = std::min(n, kDensityBins);
  m_density.buckets.assign(bins, 0.0f);
  // A histogram without pixels has no shares rather than NaN ones.
  if (total <= 0.0f) return;
  const double ratio = double(n) / double(bins);
  std::size_t target = 0;
  for (std::size_t source = 0; source < n; ++source) {
    if (bins == n) {
      target = source;
    } else if (double(source) >= double(target + 1) * ratio) {
      ++target;
    }
    m_density.buckets[target] += float(histogram.buckets[source]) / total;
  }
}

void HistogramLegendRenderer::recomputeColorMapping() {
  m_colorMapping.clear();
  if (m_histogramLegendData == nullptr || !m_histogramLegendData->isValid() ||
      m_colorMapData == nullptr || !m_colorMapData->isValid()) {
    return;
  }
  const quarn::image::Histogram<unsigned long>& histogram = m_histogramLegendData->histogram();
  if (!(histogram.min <= m_colorMapData->userSetMinValue() &&
        m_colorMapData->userSetMaxValue() <= histogram.max)) {
    return;
  }
  const quarn::image::Histogram<float> cumulative =
      helpers::histogram::recomputeHistogram(histogram, *m_colorMapData).first;
  const application::ColorMode mode = m_colorMapData->mode();
  m_colorMapping =
      mode == application::ColorMode::GRAYSCALE
          ? quarn::agIndex::mapToGrayScale(cumulative)
          : quarn::agIndex::mapToColors(cumulative, static_cast<quarn::agIndex::ColorMap>(mode));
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
  if (m_colorMapData == nullptr) return QColor(0, 0, 0, 0);
  if (m_colorMapData->userSetMinValue() <= value && value <= m_colorMapData->userSetMaxValue() &&
      !m_colorMapping.empty()) {
    if (degenerate(m_density.min, m_density.max)) return toQColor(m_colorMapping.front());
    const double bins =
        double(m_density.buckets.empty() ? m_colorMapping.size() : m_density.buckets.size());
    const double position =
        std::floor(bins * (value - m_density.min) / (m_density.max - m_density.min));
    // The top of the range falls one past the last bin.
    const double last = double(m_colorMapping.size() - 1);
    const auto index = std::size_t(std::clamp(position, 0.0, last));
    return toQColor(m_colorMapping[index]);
  }
  switch (m_colorMapData->outOfBoundsMode()) {
    case application::ColorMapOutOfBoundsMode::TRANSPARENT:
      return m_settings.outOfRangeBarColor;
    case application::ColorMapOutOfBoundsMode::SOLID:
    case application::ColorMapOutOfBoundsMode::INVALID: {
      const bool below = value < m_colorMapData->userSetMinValue();
      const application::ColorMode mode = m_colorMapData->mode();
      if (mode == application::ColorMode::GRAYSCALE) return below ? Qt::black : Qt::white;
      const auto ends = quarn::agIndex::getColorRange(static_cast<quarn::agIndex::ColorMap>(mode));
      return toQColor(below ? ends.first : ends.second);
    }
  }
  return QColor(0, 0, 0, 0);
}

bool HistogramLegendRenderer::canRender() const {
  return m_histogramLegendData != nullptr && m_histogramLegendData->isValid() &&
         m_colorMapData != nullptr && m_colorMapData->isValid() && !m_density.buckets.empty();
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
    painter->translate(0, kHistogramStep);
  }
  renderLegend(painter, inner);
  if (m_settings.showUserSetIndicator) {
    renderUserSetIndicator(painter, inner, UserSetIndicator::MIN);
    renderUserSetIndicator(painter, inner, UserSetIndicator::MAX);
  }
  painter->restore();
}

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
    const double centre =
        flat ? m_density.min
             : m_density.min + (double(i) + 0.5) * (m_density.max - m_density.min) / n;
    painter->setBrush(colorForValue(centre));
    if (mode == BarRenderMode::HISTOGRAM) {
      const double h = largest > 0.0f ? double(shares[i] / largest) * kHistogramHeight : 0.0;
      painter->drawRect(QRectF(double(i) * binWidth, kHistogramHeight - h, binWidth, h));
    } else {
      painter->drawRect(QRectF(double(i) * binWidth, 0, binWidth, kColorBarHeight));
    }
  }
}

void HistogramLegendRenderer::renderLegendText(QPainter* painter, double width) const {
  const std::vector<QString> texts = computeFormattedLegendValues();
  if (texts.empty()) return;
  const std::size_t n = texts.size();
  // One value sits in the middle, as if the spacing were the whole width.
  const double spacing = n > 1 ? width / double(n - 1) : width;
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
    painter->fillRect(QRectF(tick, -kColorBarHeight, 1, kTickHeight), m_settings.legendColor);
  }
}

void HistogramLegendRenderer::renderUserSetIndicator(QPainter* painter, double width,
                                                     UserSetIndicator which) const {
  const double min = m_colorMapData->imageMinValue();
  const double max = m_colorMapData->imageMaxValue();
  const bool isMin = which == UserSetIndicator::MIN;
  double x = isMin ? 0.0 : width;
  if (std::abs(max - min) > std::numeric_limits<double>::min()) {
    const double bound =
        isMin ? m_colorMapData->userSetMinValue() : m_colorMapData->userSetMaxValue();
    const double position = (bound - min) / (max - min);
    if (std::isnan(position)) return;
    // A bound outside the raster's range stays at the legend's edge.
    x = std::clamp(position, 0.0, 1.0) * width;
  }
  painter->setPen(Qt::NoPen);
  painter->setBrush(m_settings.userSetIndicatorColor);
  const bool histogram = m_settings.showHistogram;
  painter->drawRect(QRectF(x - 1.0, histogram ? -kHistogramStep : 0.0, 2.0,
                           (histogram ? kHistogramStep : 0) + kColorBarHeight));
}

std::vector<QString> HistogramLegendRenderer::computeFormattedLegendValues() const {
  const int n = m_settings.numLegendValues;
  if (n <= 0 || m_colorMapData == nullptr) return {};
  const double min = m_colorMapData->imageMinValue();
  const double span = std::abs(m_colorMapData->imageMaxValue() - min);
  if (n == 1) return {formatLegendValue(min + span / 2.0)};
  std::vector<QString> texts;
  texts.reserve(std::size_t(n));
  for (int k = 0; k < n; ++k) texts.push_back(formatLegendValue(min + k * span / (n - 1)));
  return texts;
}

QString HistogramLegendRenderer::formatLegendValue(double value) const {
  const application::LegendType type = m_histogramLegendData != nullptr
                                           ? m_histogramLegendData->legendType()
                                           : application::LegendType::NONE;
  return MeasurementSystemHelper::formatLegendValue(value, type);
}
