/*
 * Prepares strings for painting: replaces control characters, cuts text to a number of lines,
 * finds a font size that fits, and turns automatic wraps into line feeds. The general elideText
 * does the line breaking with measuring and shortening functions passed in, and the QFontMetrics
 * version only supplies those two. wrapsAsLineFeeds instead lets QTextLayout choose the breaks,
 * using the painter's current font, which must therefore be set before the call. Nothing is kept
 * between calls.
 */
#include "UiToolkit/qthelpers/TextHelpers.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace quarn::qthelpers {

QString convertToSingleLine(const QString& text) {
  QString line = text;
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  line.replace(QLatin1Char('\r'), QLatin1Char(' '));
  return line;
}

QString sanitizeEscapeCharacters(const QString& text) {
  QString clean = text;
  clean.replace(QLatin1Char('\t'), QStringLiteral("    "));
  // elideText looks for line feeds only, so a lone carriage return has to become one to break a
  // line there.
  clean.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return clean;
}

// Grows the line by one break opportunity at a time. lineStart is where the current line begins,
// wordStart where its newest word begins, and pos where that word ends. At one unit per character
// and maxWidth 6, "aa bb cc" takes "aa bb " as its first line; "cc" would make it 8 wide. With
// maxLines 1 the whole 8 characters go to elideTo; with 2, "cc" is measured again as a new line,
// fits, and the text comes back unchanged.
QString elideText(const std::function<int(const QString&)>& widthOf,
                  const std::function<QString(const QString&, int)>& elideTo, const QString& text,
                  int maxWidth, int maxLines) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
  int lineStart = 0;
  int wordStart = 0;
  int lines = 0;
  int pos = finder.toNextBoundary();
  while (pos >= 0) {
    QString line = text.mid(lineStart, pos - lineStart);
    // Searched in the newest word only, as earlier line feeds already ended their lines. pos then
    // moves back to the line feed, which keeps it out of the measured line.
    const int newline = text.mid(wordStart, pos - wordStart).indexOf(QLatin1Char('\n'));
    if (newline >= 0) {
      pos = wordStart + newline;
      line = text.mid(lineStart, pos - lineStart);
    } else if (widthOf(line) <= maxWidth) {
      wordStart = pos;
      pos = finder.toNextBoundary();
      continue;
    }
    const QString word = text.mid(wordStart, pos - wordStart);

    ++lines;
    if (maxLines >= 1 && lines >= maxLines) {
      const QString lastLine = elideTo(line, maxWidth);
      QString result = text.left(lineStart) + lastLine;
      // A forced break hides the rest of the text without shortening the line itself.
      if (newline >= 0 && lastLine.size() == line.size() && text.size() > result.size())
        result += QChar(0x2026);
      return result;
    }
    // Also guarantees progress: a word too wide for a line of its own would otherwise be moved
    // down again and again without end.
    if (widthOf(word) > maxWidth) return text.left(lineStart) + elideTo(line, maxWidth);

    if (newline >= 0) {
      // When the line fitted, the break was the line feed itself and the next line starts after
      // it; otherwise the word moves down and meets its line feed again there.
      if (widthOf(line) <= maxWidth) wordStart = pos + 1;
      // Restores the boundary that the line feed's position replaced, so that the rest of the
      // segment is still examined.
      pos = finder.position();
    }
    lineStart = wordStart;
  }
  return text;
}

QString elideText(const QFontMetrics& fm, const QString& text, int maxWidth, int maxLines) {
  return elideText(
      [&fm](const QString& s) { return fm.size(0, s).width(); },
      [&fm](const QString& s, int width) { return fm.elidedText(s, Qt::ElideRight, width, 0); },
      text, maxWidth, maxLines);
}

int fitTextIntoWidth(const QString& text, double maxWidth, const QFont& font, int minPixelSize) {
  QFont sized = font;
  // pixelSize() is -1 for a font set in points, so the loop is skipped. The test above 0 keeps
  // setPixelSize valid even when minPixelSize is 0 or less.
  for (int pixelSize = font.pixelSize(); pixelSize > 0 && pixelSize >= minPixelSize; --pixelSize) {
    sized.setPixelSize(pixelSize);
    if (QFontMetricsF(sized).horizontalAdvance(text) <= maxWidth) return pixelSize;
  }
  return -1;
}

QString wrapsAsLineFeeds(const QPainter& painter, const QString& text, int width, int flags) {
  // Laid out as drawText lays it out: line feeds become line separators (spaces on a single
  // line), and lines wrap at words, or anywhere.
  QString laidOut = text;
  // One character replaces one, so positions in laidOut match those in text. On a single line the
  // original feeds stay spaces, and only wraps become line feeds at the end.
  laidOut.replace(QLatin1Char('\n'), (flags & Qt::TextSingleLine) ? QChar(QLatin1Char(' '))
                                                                  : QChar(QChar::LineSeparator));
  QTextOption option;
  option.setWrapMode((flags & Qt::TextWrapAnywhere) ? QTextOption::WrapAnywhere
                                                    : QTextOption::WordWrap);
  option.setTextDirection(painter.layoutDirection());
  QTextLayout layout(laidOut, painter.font(), painter.device());
  layout.setTextOption(option);

  QString lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(std::max(0, width));
    if (line.lineNumber() > 0 && !lines.endsWith(QChar::LineSeparator))
      lines += QChar::LineSeparator;  // the previous line was wrapped
    lines += laidOut.mid(line.textStart(), line.textLength());
  }
  layout.endLayout();
  return lines.replace(QChar::LineSeparator, QLatin1Char('\n'));
}

}  // namespace quarn::qthelpers
