/*
 * Keeps the state of a painted Qt Quick item that QML drives through properties. The size, pointer
 * and style setters feed stored fields, while the content size is read-only and has no field, so
 * it is worked out from the bubble size, the pointer height and the pointer position. A QML
 * binding is evaluated again only when the property's NOTIFY signal is emitted, so a change to an
 * input of the content size has to reach the content signals too.
 */
#pragma once

#include <QColor>
#include <QQuickPaintedItem>

// The background of the widget set's pop-ups: a rounded rectangle of
// bubbleWidth x bubbleHeight with an optional border and a small triangular
// pointer on its left side or under it. The content size is the bubble's
// plus the pointer's height on the pointer's side.
class OstSpeechBubble : public QQuickPaintedItem {
  Q_OBJECT
  Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged)
  Q_PROPERTY(int bubbleWidth READ bubbleWidth WRITE setBubbleWidth NOTIFY bubbleWidthChanged)
  Q_PROPERTY(int bubbleHeight READ bubbleHeight WRITE setBubbleHeight NOTIFY bubbleHeightChanged)
  Q_PROPERTY(int triangleOffset READ triangleOffset WRITE setTriangleOffset NOTIFY
                 triangleOffsetChanged)
  Q_PROPERTY(int triangleHeight READ triangleHeight WRITE setTriangleHeight NOTIFY
                 triangleHeightChanged)
  Q_PROPERTY(int triangleWidth READ triangleWidth WRITE setTriangleWidth NOTIFY
                 triangleWidthChanged)
  Q_PROPERTY(int radius READ radius WRITE setRadius NOTIFY radiusChanged)
  Q_PROPERTY(TrianglePosition trianglePosition READ trianglePosition WRITE setTrianglePosition
                 NOTIFY trianglePositionChanged)
  Q_PROPERTY(int contentWidth READ contentWidth NOTIFY contentWidthChanged)
  Q_PROPERTY(int contentHeight READ contentHeight NOTIFY contentHeightChanged)

 public:
  enum TrianglePosition { NONE = 0, LEFT = 1, BOTTOM = 2 };
  // Puts the names into the meta-object, so QML can write them as OstSpeechBubble.LEFT once the
  // type is registered.
  Q_ENUM(TrianglePosition)

  explicit OstSpeechBubble(QQuickItem* parent = nullptr);

  QColor borderColor() const { return m_borderColor; }
  void setBorderColor(const QColor& color);
  QColor color() const { return m_color; }
  void setColor(const QColor& color);
  int borderWidth() const { return m_borderWidth; }
  void setBorderWidth(int width);
  int bubbleWidth() const { return m_bubbleWidth; }
  void setBubbleWidth(int width);
  int bubbleHeight() const { return m_bubbleHeight; }
  void setBubbleHeight(int height);
  int triangleOffset() const { return m_triangleOffset; }
  void setTriangleOffset(int offset);
  int triangleHeight() const { return m_triangleHeight; }
  void setTriangleHeight(int height);
  int triangleWidth() const { return m_triangleWidth; }
  void setTriangleWidth(int width);
  int radius() const { return m_radius; }
  void setRadius(int radius);
  TrianglePosition trianglePosition() const { return m_trianglePosition; }
  void setTrianglePosition(TrianglePosition position);
  // With the default 120 x 60 bubble and pointer height 6, BOTTOM gives a content size of 120 x
  // 66, LEFT 126 x 60 and NONE 120 x 60.
  int contentWidth() const;
  int contentHeight() const;

  // Called by the scene graph when the item needs drawing, possibly on the render thread; ask for
  // a repaint with update() rather than calling it.
  void paint(QPainter* painter) override;

 signals:
  void borderColorChanged();
  void colorChanged();
  void borderWidthChanged();
  void bubbleWidthChanged();
  void bubbleHeightChanged();
  void triangleOffsetChanged();
  void triangleHeightChanged();
  void triangleWidthChanged();
  void radiusChanged();
  void trianglePositionChanged();
  // Moving the pointer between LEFT and BOTTOM alters both dimensions, so one change of position
  // must emit both signals.
  void contentWidthChanged();
  void contentHeightChanged();

 private:
  // A default-constructed QColor is invalid, so both colours are unset until a setter gives them a
  // value.
  QColor m_borderColor;
  QColor m_color;
  int m_borderWidth = 0;
  int m_bubbleWidth = 120;
  int m_bubbleHeight = 60;
  int m_triangleOffset = 0;
  int m_triangleHeight = 6;
  int m_triangleWidth = 20;
  int m_radius = 0;
  TrianglePosition m_trianglePosition = BOTTOM;
};

// Must stand at global scope after the complete class; it lets QVariant carry the enumeration.
Q_DECLARE_METATYPE(OstSpeechBubble::TrianglePosition)
