#pragma once

// The US National Grid lines: the outline of every visible cell of a
// UsngRenderBackend as coloured lines on the scene graph, all in one node
// and one draw call, with the highlighted cell drawn once more on top in its
// own colour. The pixel cells are relative to the map centre, so the map
// overlay puts this item's origin there. The backend is not owned; one that
// is destroyed is let go of, and without a backend no line is drawn.

#include <QColor>
#include <QPointer>
#include <QQuickItem>

#include "domain/usng/services/UsngRenderBackend.h"

class UsngQuickItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY
                 highlightColorChanged)
  Q_PROPERTY(UsngRenderBackend* usngRenderBackend READ usngRenderBackend WRITE setUsngRenderBackend
                 NOTIFY usngRenderBackendChanged)

 public:
  explicit UsngQuickItem(QQuickItem* parent = nullptr);

  // Invalid until set; an invalid colour draws black, opaque lines.
  QColor color() const { return m_color; }
  void setColor(const QColor& color);
  QColor highlightColor() const { return m_highlightColor; }
  void setHighlightColor(const QColor& color);
  UsngRenderBackend* usngRenderBackend() const { return m_backend; }
  // Redraws on the backend's grid and highlight changes; emits the notify
  // signal only for a backend that is not null.
  void setUsngRenderBackend(UsngRenderBackend* backend);

 signals:
  void colorChanged();
  void highlightColorChanged();
  void usngRenderBackendChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

 private:
  QColor m_color;
  QColor m_highlightColor;
  QPointer<UsngRenderBackend> m_backend;
  // A colour changed: the node gets a new material in the next update.
  bool m_materialDirty = true;
};
