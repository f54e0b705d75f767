#include "UiToolkit/appwidgets/HistogramLegendItem.h"

HistogramLegendItem::HistogramLegendItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setImplicitHeight(m_renderer.height());
}

void HistogramLegendItem::setHistogramLegendData(HistogramLegendData* data) {
  if (m_histogramLegendData == data) return;
  if (m_histogramLegendData != nullptr) disconnect(m_histogramLegendData, nullptr, this, nullptr);
  m_histogramLegendData = data;
  m_renderer.setHistogramLegendData(data);
  if (data != nullptr) {
    connect(data, &HistogramLegendData::legendTypeChanged, this, &HistogramLegendItem::updateAll);
    connect(data, &HistogramLegendData::histogramChanged, this, &HistogramLegendItem::updateAll);
    // The layer may go while the legend still shows it; the guarded pointer
    // is already null then, the renderer's is not.
    connect(data, &QObject::destroyed, this, [this] {
      m_renderer.setHistogramLegendData(nullptr);
      updateAll();
      emit histogramLegendDataChanged();
    });
  }
  updateAll();
  emit histogramLegendDataChanged();
}

void HistogramLegendItem::setColorMapData(ColorMapData* colorMap) {
  if (m_colorMapData == colorMap) return;
  if (m_colorMapData != nullptr) disconnect(m_colorMapData, nullptr, this, nullptr);
  m_colorMapData = colorMap;
  m_renderer.setColorMapData(colorMap);
  if (colorMap != nullptr) {
    for (const auto signal :
         {&ColorMapData::modeChanged, &ColorMapData::equalizationModeChanged,
          &ColorMapData::outOfBoundsModeChanged, &ColorMapData::userSetMinValueChanged,
          &ColorMapData::userSetMaxValueChanged, &ColorMapData::imageBasedPropertiesChanged}) {
      connect(colorMap, signal, this, &HistogramLegendItem::updateAll);
    }
    connect(colorMap, &QObject::destroyed, this, [this] {
      m_renderer.setColorMapData(nullptr);
      updateAll();
      emit colorMapDataChanged();
    });
  }
  updateAll();
  emit colorMapDataChanged();
}

template <typename T, typename Signal>
void HistogramLegendItem::setSetting(T& stored, const T& value, Signal changed) {
  if (stored == value) return;
  stored = value;
  updateAll();
  emit(this->*changed)();
}

void HistogramLegendItem::setShowHistogram(bool value) {
  setSetting(m_renderer.settings().showHistogram, value,
             &HistogramLegendItem::showHistogramChanged);
}

void HistogramLegendItem::setShowUserSetIndicator(bool value) {
  setSetting(m_renderer.settings().showUserSetIndicator, value,
             &HistogramLegendItem::showUserSetIndicatorChanged);
}

void HistogramLegendItem::setPadding(int value) {
  setSetting(m_renderer.settings().padding, value, &HistogramLegendItem::paddingChanged);
}

void HistogramLegendItem::setNumLegendValues(int value) {
  setSetting(m_renderer.settings().numLegendValues, value,
             &HistogramLegendItem::numLegendValuesChanged);
}

void HistogramLegendItem::setBackgroundRadius(int value) {
  setSetting(m_renderer.settings().backgroundRadius, value,
             &HistogramLegendItem::backgroundRadiusChanged);
}

void HistogramLegendItem::setLegendColor(const QColor& value) {
  setSetting(m_renderer.settings().legendColor, value, &HistogramLegendItem::legendColorChanged);
}

void HistogramLegendItem::setBackgroundColor(const QColor& value) {
  setSetting(m_renderer.settings().backgroundColor, value,
             &HistogramLegendItem::backgroundColorChanged);
}

void HistogramLegendItem::setLegendFont(const QFont& value) {
  setSetting(m_renderer.settings().legendFont, value, &HistogramLegendItem::legendFontChanged);
}

void HistogramLegendItem::updateAll() {
  update();
  m_renderer.recomputeDensity();
  m_renderer.recomputeColorMapping();
  setImplicitHeight(m_renderer.height());
}

void HistogramLegendItem::paint(QPainter* painter) { m_renderer.render(painter, width()); }
