#pragma once

// Draws the circles of a CaptureEventCircleRenderBackend on the scene graph:
// one disc with a two-pixel ring per capture event, 16 pixels across, at the
// backend's centres (pixels from the item's top-left, which QML keeps at the
// backend's origin). The disc colour follows the event's state, the
// selection and the highlight polygon. All discs are one geometry node.
//
// The backend is not owned; the item forgets it when it is destroyed.
// updatePaintNode runs on the render thread while the GUI thread waits, and
// reads the backend there.

#include <QColor>
#include <QPointer>
#include <QQuickItem>

#include "domain/import/circles/CaptureEventCircleRenderBackend.h"

class QSGGeometryNode;

class SGCaptureEventCircles : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(CaptureEventCircleRenderBackend* circleRenderBackend READ circleRenderBackend WRITE
                 setCircleRenderBackend NOTIFY circleRenderBackendChanged)
  Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged)
  Q_PROPERTY(QColor errorColor READ errorColor WRITE setErrorColor NOTIFY errorColorChanged)
  Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY
                 highlightColorChanged)
  Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged)

 public:
  // The disc radius inside the ring, in pixels.
  static constexpr float kRadiusPx = 6.0f;

  explicit SGCaptureEventCircles(QQuickItem* parent = nullptr);

  CaptureEventCircleRenderBackend* circleRenderBackend() const { return m_backend; }
  void setCircleRenderBackend(CaptureEventCircleRenderBackend* backend);
  // Usable events.
  QColor fillColor() const { return m_fillColor; }
  void setFillColor(const QColor& color);
  // Events without altitude or without location.
  QColor errorColor() const { return m_errorColor; }
  void setErrorColor(const QColor& color);
  // The selected event and the events inside the highlight polygon.
  QColor highlightColor() const { return m_highlightColor; }
  void setHighlightColor(const QColor& color);
  // The ring of every disc.
  QColor borderColor() const { return m_borderColor; }
  void setBorderColor(const QColor& color);

 signals:
  void circleRenderBackendChanged();
  void fillColorChanged();
  void errorColorChanged();
  void highlightColorChanged();
  void borderColorChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

 private:
  void setColor(QColor& member, const QColor& color, void (SGCaptureEventCircles::*changed)());
  QColor discColor(int index, int selectedIndex) const;
  void refreshGeometry(QSGGeometryNode& node) const;

  QPointer<CaptureEventCircleRenderBackend> m_backend;
  QColor m_fillColor;
  QColor m_errorColor;
  QColor m_highlightColor;
  QColor m_borderColor;
  bool m_materialDirty = true;
};
