#pragma once

// A text placed as a PaintedItem: drawn with QPainter::drawText in its box, optionally shortened
// to a number of wrapped lines, and optionally on a background box whose corner is a point (map
// labels, attribution lines).

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QPoint>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include "UiToolkit/qthelpers/PaintedItem.h"

namespace quarn::qthelpers {

// How a family of painted texts looks.
struct PaintedTextTheme {
  int weight = QFont::Normal;  // QFont weight
  QString family;
  QStringList substitutions;  // fallback families registered for `family`
  QColor color;               // text colour
  QColor backgroundColor;     // background of table header cells
};

class PaintedText : public PaintedItem {
 public:
  PaintedText() = default;

  // A text in QFont(theme.family, pointSize) of theme.weight and theme.color, aligned left;
  // registers theme.substitutions for theme.family with QFont first (process-wide, once).
  static QSharedPointer<PaintedText> create(const PaintedTextTheme& theme, int pointSize);
  static QSharedPointer<PaintedText> create(const PaintedTextTheme& theme, int pointSize,
                                            const RelativeGeometry& geometry);

  // (4, 0, 4, 0) px.
  static QMargins defaultMargins();

  // Stores the text cleaned by sanitizeEscapeCharacters.
  void setText(const QString& text);
  const QString& text() const { return m_text; }
  // The text as the last size computation shortened it (with setElideText only).
  const QString& elidedText() const { return m_elidedText; }
  void setFont(const QFont& font) { m_font = font; }
  const QFont& font() const { return m_font; }
  void setColor(const QColor& color) { m_color = color; }
  const QColor& color() const { return m_color; }
  // Qt alignment and text flags for QPainter::drawText; Qt::AlignLeft by default.
  void setFlags(int flags) { m_flags = flags; }
  int flags() const { return m_flags; }
  // Shorten the text to maxAllowedLines lines of the box width (0: no limit).
  void setElideText(bool elide) { m_elide = elide; }
  void setMaxAllowedLines(int lines) { m_maxAllowedLines = lines; }

  // The bounding rectangle of the (shortened) text in the box, in dots. Leaves the painter's
  // font set to the text's font.
  void computeFinalSize(QPainter& painter, int dpi) override;
  void draw(QPainter& painter, const QRect& containerDots, int dpi) const override;
  bool empty() const override { return m_text.isEmpty(); }

  // computeFinalSize, then the margins (px) and 2 dots more each way.
  void computeFinalSizeWithBackground(QPainter& painter, const QMargins& marginsPx, int dpi);
  // Draws the item with its anchor corner at pointPx: the background (unless fully
  // transparent) with corners rounded by radiusDots, and the text inside the margins. Needs
  // computeFinalSizeWithBackground first. A TopCenter item is centred under the point.
  void drawWithBackground(QPainter& painter, const QPoint& pointPx, const QColor& background,
                          const QMargins& marginsPx, int radiusDots, int dpi) const;
  // The empty container whose corner of the item's anchor is the point.
  QRect calculateContainerFromPointDots(const QPoint& pointDots) const;

  // The (shortened) text in the rectangle, with the flags, font and colour.
  void drawText(QPainter& painter, const QRect& rectDots) const;

 private:
  QString m_text;
  QString m_elidedText;
  QFont m_font;
  QColor m_color;
  int m_flags = Qt::AlignLeft;
  bool m_elide = false;
  int m_maxAllowedLines = 0;
};

}  // namespace quarn::qthelpers
