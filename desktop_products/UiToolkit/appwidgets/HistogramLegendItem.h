#pragma once

// The histogram legend as a QML item ("HistogramLegend"). QML hands it the
// values to show, as the layer's model makes them; the item keeps a copy and
// repaints when they are set. Main thread; paint runs on the render thread
// while the main thread waits.

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>

#include "UiToolkit/appwidgets/HistogramLegendRenderer.h"
#include "UiToolkit/appwidgets/HistogramLegendValues.h"

class HistogramLegendItem : public QQuickPaintedItem {
  Q_OBJECT
  Q_PROPERTY(HistogramLegendValues values READ values WRITE setValues NOTIFY valuesChanged)
  Q_PROPERTY(
      bool showHistogram READ showHistogram WRITE setShowHistogram NOTIFY showHistogramChanged)
  Q_PROPERTY(bool showUserSetIndicator READ showUserSetIndicator WRITE setShowUserSetIndicator
                 NOTIFY showUserSetIndicatorChanged)
  Q_PROPERTY(int padding READ padding WRITE setPadding NOTIFY paddingChanged)
  Q_PROPERTY(int numLegendValues READ numLegendValues WRITE setNumLegendValues NOTIFY
                 numLegendValuesChanged)
  Q_PROPERTY(int backgroundRadius READ backgroundRadius WRITE setBackgroundRadius NOTIFY
                 backgroundRadiusChanged)
  Q_PROPERTY(QColor legendColor READ legendColor WRITE setLegendColor NOTIFY legendColorChanged)
  Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY
                 backgroundColorChanged)
  Q_PROPERTY(QFont legendFont READ legendFont WRITE setLegendFont NOTIFY legendFontChanged)

 public:
  explicit HistogramLegendItem(QQuickItem* parent = nullptr);

  const HistogramLegendValues& values() const { return m_renderer.values(); }
  // Always repaints and emits valuesChanged: values do not compare.
  void setValues(const HistogramLegendValues& values);
  bool showHistogram() const { return m_renderer.settings().showHistogram; }
  void setShowHistogram(bool value);
  bool showUserSetIndicator() const { return m_renderer.settings().showUserSetIndicator; }
  void setShowUserSetIndicator(bool value);
  int padding() const { return m_renderer.settings().padding; }
  void setPadding(int value);
  int numLegendValues() const { return m_renderer.settings().numLegendValues; }
  void setNumLegendValues(int value);
  int backgroundRadius() const { return m_renderer.settings().backgroundRadius; }
  void setBackgroundRadius(int value);
  QColor legendColor() const { return m_renderer.settings().legendColor; }
  void setLegendColor(const QColor& value);
  QColor backgroundColor() const { return m_renderer.settings().backgroundColor; }
  void setBackgroundColor(const QColor& value);
  QFont legendFont() const { return m_renderer.settings().legendFont; }
  void setLegendFont(const QFont& value);

  const HistogramLegendRenderer& renderer() const { return m_renderer; }
  void paint(QPainter* painter) override;

 signals:
  void valuesChanged();
  void showHistogramChanged();
  void showUserSetIndicatorChanged();
  void paddingChanged();
  void numLegendValuesChanged();
  void backgroundRadiusChanged();
  void legendColorChanged();
  void backgroundColorChanged();
  void legendFontChanged();

 private:
  // Repaint and take the renderer's height.
  void updateAll();
  template <typename T, typename Signal>
  void setSetting(T& stored, const T& value, Signal changed);

  HistogramLegendRenderer m_renderer;
};
