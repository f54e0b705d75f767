/*
 * Passes property writes from QML on to the renderer, which holds the values and settings, so the
 * item keeps no second copy. A settings write goes through one shared template that compares,
 * stores, refreshes and then signals. Painting reads the same renderer state, using the item's
 * current width.
 */
#include "UiToolkit/appwidgets/HistogramLegendItem.h"

HistogramLegendItem::HistogramLegendItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setImplicitHeight(m_renderer.height());
}

void HistogramLegendItem::setValues(const HistogramLegendValues& values) {
  m_renderer.setValues(values);
  updateAll();
  emit valuesChanged();
}

// `stored` refers into the renderer's settings, so the new value must be written before updateAll
// asks for the height. The signal comes last, so handlers see the new setting and height. An equal
// value returns early, which also stops binding loops.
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

// Padding, font and the histogram switch change the height; for other settings it comes out the
// same.
void HistogramLegendItem::updateAll() {
  update();
  setImplicitHeight(m_renderer.height());
}

void HistogramLegendItem::paint(QPainter* painter) { m_renderer.render(painter, width()); }
