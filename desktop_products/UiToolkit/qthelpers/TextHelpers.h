#pragma once

// Text shaping for painted texts: one line only (a report's title row, a map label), escape
// characters made printable, wrapping with elision to a number of lines, shrinking to a width.

#include <QString>
#include <functional>

class QFont;
class QFontMetrics;
class QPainter;

namespace quarn::qthelpers {

// A copy of `text` with every line feed, then every carriage return, made a
// space: a CR LF pair becomes two spaces, so the length never changes.
QString convertToSingleLine(const QString& text);

// A copy of `text` with every tab made four spaces, then every carriage return a line feed: a
// CR LF pair becomes two line feeds.
QString sanitizeEscapeCharacters(const QString& text);

// `text` cut after at most maxLines lines when wrapped greedily at its line-break opportunities
// (QTextBoundaryFinder::Line) into maxWidth, line feeds breaking lines too; the last line kept
// is shortened by elideTo, and an ellipsis (U+2026) is added when that line ended at a line feed
// with more text after it. A word wider than maxWidth ends the text there, shortened, whatever
// maxLines is; maxLines below 1 sets no limit. A text that fits comes back unchanged. No line
// break is added: the caller draws the result with word wrap, which breaks it the same way.
QString elideText(const std::function<int(const QString&)>& widthOf,
                  const std::function<QString(const QString&, int)>& elideTo, const QString& text,
                  int maxWidth, int maxLines);

// The same, measured with fm.size(0, s).width() and shortened at the right by fm.elidedText.
QString elideText(const QFontMetrics& fm, const QString& text, int maxWidth, int maxLines);

// The largest pixel size, from the font's own down, at which `text` advances at most maxWidth
// pixels; -1 when that would go below minPixelSize or the font has no pixel size (it was given
// in points). Needs a QGuiApplication (font metrics).
int fitTextIntoWidth(const QString& text, double maxWidth, const QFont& font, int minPixelSize);

// The text with a line feed at every point where QPainter::drawText(QRect(0, 0, width, h), flags,
// text) wraps it, with the painter's font and device; its own line feeds and spaces stay. Drawn
// without wrapping, the result keeps these lines in a rectangle of any width.
QString wrapsAsLineFeeds(const QPainter& painter, const QString& text, int width, int flags);

}  // namespace quarn::qthelpers
