/*
 * Measures the cells of an item model, derives column widths and row heights from them, and paints
 * title, header, body and grid from those cached figures. The setters here mark the geometry
 * stale; getTableSize and printTable both go through geometryUpdateOk, which rebuilds it when
 * needed. Line breaks found while measuring are stored and drawn again, so both passes agree on
 * where a text wraps. findOptimalColumnLayout is an optional step before either query and needs
 * the model, table width, fonts and margins to be set first.
 */
#include "UiToolkit/reporting/ReportTablePrinter.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QTextOption>
#include <QVariant>

#include <algorithm>
#include <cmath>

#include "UiToolkit/qthelpers/TextHelpers.h"
#include "UiToolkit/qthelpers/Units.h"
#include "UiToolkit/reporting/ReportTableModel.h"

namespace quarn::reporting {

namespace {

[[maybe_unused]] const int kColorWithTextType =
    qRegisterMetaType<ReportTablePrinter::ColorWithText>(
        "quarn::reporting::ReportTablePrinter::ColorWithText");
[[maybe_unused]] const int kImageWithTextType =
    qRegisterMetaType<ReportTablePrinter::ImageWithText>(
        "quarn::reporting::ReportTablePrinter::ImageWithText");

// Cleared together once a text carries its own line feeds, so that the painter cannot break its
// lines a second time.
constexpr int kWrapFlags = Qt::TextWordWrap | Qt::TextWrapAnywhere;

// Compares the exact type. A QString variant also reports canConvert<QColor>(), so strings have to
// be picked out this way before any colour test.
bool holds(const QVariant& value, int type) { return value.userType() == type; }

bool isString(const QVariant& value) { return holds(value, QMetaType::QString); }

// A fixed list shorter than the columns or rows repeats its last value.
int fixedOrLast(const QVector<int>& fixed, int index) {
  // With the list {40, 60}, column 0 gets 40 and every later column 60. The list must not be
  // empty, as the index would become -1; the callers test for that first.
  return fixed.at(std::min(index, fixed.size() - 1));
}

// An image of widthPx x heightPx converted to dots, scaled down to fit
// maxWidth x maxHeight while keeping its proportions.
QSize fittedImageSize(int widthDots, int heightDots, int maxWidth, int maxHeight) {
  // An image without area gets no size, which also keeps the divisions below away from zero.
  if (widthDots <= 0 || heightDots <= 0) return {0, 0};
  if (maxWidth >= widthDots && maxHeight >= heightDots) return {widthDots, heightDots};
  // The height limit is tried first, then the width limit if the result is still too wide. An
  // image of 200 x 100 in a space of 50 x 50 first becomes 100 x 50; as 100 exceeds 50, it ends as
  // 50 x 25.
  int w = static_cast<int>(static_cast<float>(maxHeight) / heightDots * widthDots);
  int h = maxHeight;
  if (maxWidth < w) {
    h = static_cast<int>(static_cast<float>(maxWidth) / widthDots * heightDots);
    w = maxWidth;
  }
  return {w, h};
}

}  // namespace

ReportTablePrinter::ReportTablePrinter(QPainter* painter) : m_painter(painter) {
  // An inactive painter has no state to offer (and says so on every query).
  const bool active = m_painter && m_painter->isActive();
  m_gridPen = active ? m_painter->pen() : QPen();
  m_contentFont = active ? m_painter->font() : QFont();
  m_titleFont = m_contentFont;
  m_headerFont = m_contentFont;
  m_headerFont.setWeight(QFont::Bold);
  // Header, body and title texts start in the pen's colour. The colour is copied, so a later
  // setGridPen leaves the texts as they are.
  m_headerColor = m_gridPen.color();
  m_contentColor = m_gridPen.color();
  m_titleColor = m_gridPen.color();
}

void ReportTablePrinter::setModel(const QAbstractItemModel* model) {
  m_model = model;
  // Only an empty stretch list is filled, so one set before the model is kept. Switching to a
  // model with another column count therefore calls for a new setColumnStretch, or isValidState
  // refuses the pair.
  if (m_model && m_columnStretch.isEmpty()) m_columnStretch.fill(1, m_model->columnCount());
  markStale();
}

void ReportTablePrinter::setColumnStretch(const QVector<int>& stretch) {
  m_columnStretch = stretch;
  markStale();
}

void ReportTablePrinter::setHeaders(const QStringList& headers) {
  m_headers = headers;
  markStale();
}

void ReportTablePrinter::setCellMargins(const QMargins& margins) {
  m_cellMargins = margins;
  markStale();
}

void ReportTablePrinter::setTitleMargins(const QMargins& margins) {
  m_titleMargins = margins;
  markStale();
}

void ReportTablePrinter::setHeaderFont(const QFont& font) {
  m_headerFont = font;
  markStale();
}

void ReportTablePrinter::setContentFont(const QFont& font) {
  m_contentFont = font;
  markStale();
}

void ReportTablePrinter::setTitleFont(const QFont& font) {
  m_titleFont = font;
  markStale();
}

void ReportTablePrinter::setMaxTableWidth(int widthDots) {
  m_maxTableWidth = widthDots;
  markStale();
}

void ReportTablePrinter::setMaxRowHeight(int heightDots) {
  m_maxRowHeight = heightDots;
  markStale();
}

void ReportTablePrinter::setTableTitle(const QString& title) {
  m_tableTitle = title;
  markStale();
}

void ReportTablePrinter::setFixedColumnWidths(const QVector<int>& widthsDots) {
  m_fixedColumnWidths = widthsDots;
  markStale();
}

void ReportTablePrinter::setFixedRowHeights(const QVector<int>& heightsDots) {
  m_fixedRowHeights = heightsDots;
  markStale();
}

void ReportTablePrinter::setMaxTextLineCount(int lines) {
  m_maxTextLineCount = lines;
  markStale();
}

void ReportTablePrinter::setStringCellAlignment(Qt::Alignment alignment) {
  m_stringCellAlignment = alignment;
  markStale();
}

// The first failed check decides the message. A successful pass does not reset m_lastError, so the
// text is meaningful only after a call has reported failure.
bool ReportTablePrinter::isValidState() const {
  if (!m_model) {
    m_lastError = QStringLiteral("No model");
    return false;
  }
  const int columns = m_model->columnCount();
  if (m_columnStretch.size() != columns) {
    m_lastError = QStringLiteral("Different number of columns in model and in columnStretch.");
    return false;
  }
  if (!m_headers.isEmpty() && m_headers.size() != columns) {
    m_lastError = QStringLiteral("Different number of columns in model and in headers.");
    return false;
  }
  if (!m_painter || !m_painter->isActive()) {
    m_lastError = QStringLiteral("Painter not active.");
    return false;
  }
  return true;
}

// Splits tableWidth in proportion to the stretch values. An empty list is the failure signal both
// callers test for; a stretch of 0 is allowed for single columns as long as the total is at least
// 1.
QVector<int> ReportTablePrinter::getMaxWidthPerColumn(int tableWidth) const {
  int total = 0;
  for (int c = 0; c < m_columnStretch.size(); ++c) {
    const int stretch = m_columnStretch.at(c);
    if (stretch < 0) {
      m_lastError = QStringLiteral("Column stretch must be positive (column: %1 stretch: %2)")
                        .arg(c)
                        .arg(stretch);
      return {};
    }
    total += stretch;
  }
  if (total < 1) {
    m_lastError = QStringLiteral("Total stretch must be larger than zero");
    return {};
  }
  QVector<int> share;
  share.reserve(m_columnStretch.size());
  // Multiplying before dividing keeps the integer arithmetic useful: three columns of stretch 1 in
  // 100 dots get 100 / 3 = 33 each, and the dot left over is not handed out.
  for (int stretch : m_columnStretch) share.append(stretch * tableWidth / total);
  return share;
}

// Decides from the text alone whether a cell is a number, using the default QLocale, so the same
// text may count as a number in one locale and not in another. "12" is right-aligned, "12 kg" is
// an ordinary text. The missing Qt::TextWordWrap is what tells getContentBox and drawCell to leave
// a number on one line.
int ReportTablePrinter::cellTextFlags(const QString& text) const {
  const QLocale locale;
  bool number = false;
  locale.toInt(text, &number);
  if (!number) locale.toDouble(text, &number);
  if (number) return Qt::AlignRight | Qt::AlignVCenter;
  return static_cast<int>(m_stringCellAlignment) | Qt::TextWordWrap;
}

// Uses the metrics of the font currently set on the painter, so getContentBox selects the content
// font before calling this.
QString ReportTablePrinter::elided(const QString& text, int width) const {
  return qthelpers::elideText(m_painter->fontMetrics(), text, width, m_maxTextLineCount);
}

int ReportTablePrinter::columnWidthOffered(const QVector<int>& share, int c) const {
  return m_fixedColumnWidths.isEmpty() ? share[c] : fixedOrLast(m_fixedColumnWidths, c);
}

// Gives the size of a cell's content without margins; the callers add those. It changes the
// painter's font and leaves it changed, so callers enclose it in save() and restore(). A type none
// of the branches knows is measured as an empty text.
QRect ReportTablePrinter::getContentBox(const QVariant& value, int maxWidth,
                                        QString* lines) const {
  if (value.canConvert<QImage>()) {
    const bool fixedWidth = !m_fixedColumnWidths.isEmpty();
    const bool fixedHeight = !m_fixedRowHeights.isEmpty();
    // Decoding is skipped when the fixed sizes make the image's own size irrelevant.
    const QSize size = fixedWidth && fixedHeight ? QSize() : value.value<QImage>().size();
    // A fixed side is reported as 0 because geometryUpdateOk takes that side from the fixed list
    // anyway.
    return QRect(0, 0, fixedWidth ? 0 : size.width(), fixedHeight ? 0 : size.height());
  }
  m_painter->setFont(m_contentFont);
  const QRect available(0, 0, maxWidth, m_maxRowHeight);
  QString text;
  if (isString(value)) {
    text = qthelpers::sanitizeEscapeCharacters(value.toString());
  } else if (value.canConvert<QColor>()) {
    // Stands in for a colour cell, giving it the width of three letters in the content font. The
    // letters are not painted; drawCell fills the cell with the colour.
    text = QStringLiteral("MMM");
  } else if (holds(value, qMetaTypeId<TextTableItem>())) {
    text = qthelpers::sanitizeEscapeCharacters(value.value<TextTableItem>().text);
  } else if (holds(value, qMetaTypeId<ColorWithText>()) ||
             holds(value, qMetaTypeId<ImageWithText>())) {
    const QString combined = qthelpers::sanitizeEscapeCharacters(
        holds(value, qMetaTypeId<ColorWithText>()) ? value.value<ColorWithText>().text
                                                   : value.value<ImageWithText>().text);
    // Leaves lines untouched, since drawCell paints this text with its own QTextOption instead of
    // stored lines. The widening reserves one and a half times the height: a text box 80 wide and
    // 20 high becomes 30 + 80 = 110 wide.
    QRect box = m_painter->boundingRect(available, cellTextFlags(combined), combined);
    // room for the swatch or image in front of the text
    box.setWidth(static_cast<int>(1.5 * box.height() + box.width()));
    return box;
  }
  const int flags = cellTextFlags(text);
  if (!(flags & Qt::TextWordWrap)) {
    // Stored even though nothing wraps: a TextTableItem that asks for Qt::TextWordWrap is drawn
    // from these lines, also when its text is a number.
    if (lines) *lines = text;
    return m_painter->boundingRect(available, flags, text);
  }
  // Measured as it will be drawn: the lines made in maxWidth, without
  // wrapping (a line ended by a line feed counts the overhang of its last
  // glyph, which a wrapped line's advance leaves out).
  const QString wrapped = qthelpers::wrapsAsLineFeeds(*m_painter, elided(text, maxWidth), maxWidth,
                                                      flags);
  if (lines) *lines = wrapped;
  return m_painter->boundingRect(available, flags & ~kWrapFlags, wrapped);
}

// Finds the widest body cell of each column, margins included. Cells are measured against the
// whole table width, not their share, so texts show the width they would like to have. Headers do
// not take part, and a model without rows gives zeros.
QVector<int> ReportTablePrinter::getMaxOptimalContentWidthPerColumn(int maxWidth) const {
  const int columns = m_model->columnCount();
  const int margins = m_cellMargins.left() + m_cellMargins.right();
  QVector<int> natural(columns, 0);
  for (int r = 0; r < m_model->rowCount(); ++r) {
    for (int c = 0; c < columns; ++c) {
      const QRect box = getContentBox(m_model->data(m_model->index(r, c)), maxWidth);
      natural[c] = std::max(natural[c], box.width() + margins);
    }
  }
  return natural;
}

// Columns that fit give their unused width to a common pool, which the others divide by natural
// width. Without margins, shares of 100, 100, 100 and natural widths of 40, 200, 300 leave 60
// spare and a demand of 500; the result is 40, 100 + 24 = 124 and 100 + 36 = 136, again 300 in
// total.
QVector<int> ReportTablePrinter::updateColumnStretchValues(const QVector<int>& share,
                                                           const QVector<int>& natural) const {
  const int margins = m_cellMargins.left() + m_cellMargins.right();
  long long spare = 0;
  long long demand = 0;
  for (int c = 0; c < share.size(); ++c) {
    const int available = share[c] - margins;
    if (natural[c] > available) {
      demand += natural[c];
    } else {
      spare += available - natural[c];
    }
  }
  QVector<int> stretch(share.size());
  for (int c = 0; c < share.size(); ++c) {
    const int available = share[c] - margins;
    stretch[c] = natural[c] <= available
                     ? natural[c]
                     : available + static_cast<int>(std::round(
                                       static_cast<double>(natural[c]) / demand * spare));
  }
  return stretch;
}

// Starts from the current stretch, so a second call builds on the result of the first. It is not
// repeated when fonts, margins or the model change later.
bool ReportTablePrinter::findOptimalColumnLayout() {
  if (!isValidState()) return false;
  if (m_maxTableWidth < 1) {
    m_lastError = QStringLiteral("Table width must be larger than 0.");
    return false;
  }
  const QVector<int> share = getMaxWidthPerColumn(m_maxTableWidth);
  if (share.isEmpty()) return false;
  m_painter->save();
  const QVector<int> natural = getMaxOptimalContentWidthPerColumn(m_maxTableWidth);
  m_painter->restore();
  // The widths are stored as stretch values, so only their ratio counts afterwards: 40 and 60 in a
  // table of 200 dots become shares of 80 and 120. The setter also marks the geometry stale.
  setColumnStretch(updateColumnStretchValues(share, natural));
  return true;
}

// Const because it only fills mutable caches. The stale flag is cleared at the very end, so a
// failed attempt is tried again on the next query. Only the setters raise the flag: rows added to
// the model after a successful measurement go unnoticed until one of them runs.
bool ReportTablePrinter::geometryUpdateOk() const {
  if (!m_geometryStale) return true;
  if (!isValidState()) return false;
  if (m_maxTableWidth < 1) {
    m_lastError = QStringLiteral("Table width must be larger than 0.");
    return false;
  }
  const QVector<int> share = getMaxWidthPerColumn(m_maxTableWidth);
  if (share.isEmpty()) return false;

  // With headers, index 0 of the cell, line and row height arrays is the header and body row r
  // sits at r + 1. Fixed row heights count the same way: {30, 20} gives the header 30 and every
  // body row 20.
  const int headerRows = m_headers.isEmpty() ? 0 : 1;
  const int rows = m_model->rowCount() + headerRows;
  const int columns = m_model->columnCount();
  const int marginsWidth = m_cellMargins.left() + m_cellMargins.right();
  const int marginsHeight = m_cellMargins.top() + m_cellMargins.bottom();
  m_cellSizes = QVector<QVector<QSize>>(rows, QVector<QSize>(columns));
  m_cellLines = QVector<QVector<QString>>(rows, QVector<QString>(columns));

  m_painter->save();
  if (headerRows) {
    m_painter->setPen(m_headerColor);
    m_painter->setFont(m_headerFont);
    for (int c = 0; c < columns; ++c) {
      // A header is measured in its share, or inside a fixed column.
      const int width = m_fixedColumnWidths.isEmpty()
                            ? share[c]
                            : fixedOrLast(m_fixedColumnWidths, c) - marginsWidth;
      QString& lines = m_cellLines[0][c];
      lines = qthelpers::wrapsAsLineFeeds(*m_painter, m_headers[c], width,
                                          Qt::AlignLeft | Qt::TextWordWrap);
      const QRect b =
          m_painter->boundingRect(QRect(0, 0, width, m_maxRowHeight), Qt::AlignLeft, lines);
      m_cellSizes[0][c] = QSize(b.width() + marginsWidth, b.height() + marginsHeight);
    }
  }
  m_painter->setPen(m_contentColor);
  m_painter->setFont(m_contentFont);
  for (int r = 0; r < m_model->rowCount(); ++r) {
    for (int c = 0; c < columns; ++c) {
      const QRect box = getContentBox(m_model->data(m_model->index(r, c)),
                                      columnWidthOffered(share, c) - marginsWidth,
                                      &m_cellLines[r + headerRows][c]);
      // The limit covers the margins too: with m_maxRowHeight at 1000, a box 990 high with margins
      // of 20 is cut from 1010 to 1000.
      m_cellSizes[r + headerRows][c] = QSize(
          box.width() + marginsWidth, std::min(box.height() + marginsHeight, m_maxRowHeight));
    }
  }

  m_columnWidths = QVector<int>(columns, 0);
  m_rowHeights = QVector<int>(rows, 0);
  for (int i = 0; i < rows; ++i) {
    for (int c = 0; c < columns; ++c) {
      const QSize& size = m_cellSizes[i][c];
      // Without fixed widths a column shrinks to its widest cell: a share of 100 whose widest cell
      // takes 60, margins included, yields 60. The table may thus be narrower than
      // m_maxTableWidth.
      m_columnWidths[c] = m_fixedColumnWidths.isEmpty()
                              ? std::max(m_columnWidths[c], size.width())
                              : fixedOrLast(m_fixedColumnWidths, c);
      m_rowHeights[i] = m_fixedRowHeights.isEmpty() ? std::max(m_rowHeights[i], size.height())
                                                    : fixedOrLast(m_fixedRowHeights, i);
    }
  }
  int tableWidth = 0;
  for (int width : m_columnWidths) tableWidth += width;
  int tableHeight = 0;
  for (int height : m_rowHeights) tableHeight += height;
  // Header and body only, without the title; the grid lines take their length from it.
  m_tableSize = QSize(tableWidth, tableHeight);

  // The title is measured in the width it is drawn in, inside its margins.
  m_painter->setFont(m_titleFont);
  const int titleWidth = m_maxTableWidth - m_titleMargins.left() - m_titleMargins.right();
  m_titleLines = m_tableTitle.isEmpty() ? QString()
                                        : qthelpers::wrapsAsLineFeeds(
                                              *m_painter, m_tableTitle, titleWidth,
                                              Qt::AlignLeft | Qt::TextWordWrap);
  m_titleSize = m_tableTitle.isEmpty()
                    ? QSize(0, 0)
                    : m_painter
                          ->boundingRect(QRect(0, 0, titleWidth, 3 * m_maxRowHeight),
                                         Qt::AlignLeft, m_titleLines)
                          .size();
  m_painter->restore();
  // The title's top and bottom margins count even when there is no title. A table of 300 x 200
  // with a title of 120 x 20 and margins of 5 above and below gives 300 x 230.
  m_totalSize =
      QSize(std::max(m_titleSize.width(), tableWidth),
            tableHeight + m_titleSize.height() + m_titleMargins.top() + m_titleMargins.bottom());
  m_geometryStale = false;
  return true;
}

QSize ReportTablePrinter::getTableSize() const {
  if (!geometryUpdateOk()) return {-1, -1};
  return m_totalSize;
}

// Paints one cell into its content rectangle, margins already removed. Pen, brush and font are
// changed freely, as printTable saves and restores the painter around each call.
void ReportTablePrinter::drawCell(const QVariant& value, const QString& lines,
                                  const QRect& content, int resolution) {
  // QRect's right() and bottom() are the last dots inside: a content starting at 10 and 100 wide
  // ends at 109. Widths computed from these edges need one dot added, as for the text beside a
  // swatch or image below.
  const int left = content.left();
  const int top = content.top();
  const int right = content.right();
  const int bottom = content.bottom();
  const int height = content.height();
  if (isString(value) || holds(value, qMetaTypeId<TextTableItem>())) {
    QString text;
    int flags = 0;
    if (isString(value)) {
      // Cleaned and classified just as in getContentBox, so a text measured as a number is also
      // drawn as one.
      text = qthelpers::sanitizeEscapeCharacters(value.toString());
      flags = cellTextFlags(text);
    } else {
      const TextTableItem item = value.value<TextTableItem>();
      text = qthelpers::sanitizeEscapeCharacters(item.text);
      flags = static_cast<int>(item.alignment) | item.textFlags;
    }
    m_painter->setPen(m_contentColor);
    m_painter->setFont(m_contentFont);
    // A wrapped text shows the lines it was measured in.
    if (flags & Qt::TextWordWrap) {
      text = lines;
      flags &= ~kWrapFlags;
    }
    m_painter->drawText(content, flags, text);
  } else if (value.canConvert<QColor>()) {
    const QColor color = value.value<QColor>();
    m_painter->setBrush(color);
    m_painter->setPen(color);
    m_painter->drawRects(&content, 1);
  } else if (value.canConvert<QImage>()) {
    const QImage image = value.value<QImage>();
    // The pixel size is turned into dots at the given resolution and then only ever shrunk; a
    // small image is not enlarged to fill its cell.
    const QSize size = fittedImageSize(qthelpers::pxToDots(image.width(), resolution),
                                       qthelpers::pxToDots(image.height(), resolution),
                                       content.width(), height);
    // In a content from 0 to 99, an image 40 wide starts at 99 / 2 - 20 = 29, by integer division.
    const QRectF target((left + right) / 2 - size.width() / 2, bottom - size.height(),
                        size.width(), size.height());
    m_painter->drawImage(target, image);
  } else if (holds(value, qMetaTypeId<ColorWithText>()) ||
             holds(value, qMetaTypeId<ImageWithText>())) {
    QString text;
    int textLeft = 0;
    if (holds(value, qMetaTypeId<ColorWithText>())) {
      const ColorWithText item = value.value<ColorWithText>();
      m_painter->setBrush(item.color);
      m_painter->setPen(item.color);
      // The swatch is a square as high as the content. The text starts half a height after it, at
      // 30 dots for a height of 20, which is the room getContentBox reserved.
      m_painter->drawRoundedRect(QRectF(left, top, height, height), 10, 10, Qt::AbsoluteSize);
      text = item.text;
      textLeft = static_cast<int>(left + 1.5 * height);
    } else {
      const ImageWithText item = value.value<ImageWithText>();
      const QSize size = fittedImageSize(qthelpers::pxToDots(item.image.width(), resolution),
                                         qthelpers::pxToDots(item.image.height(), resolution),
                                         height, height);
      // Centres the image in a square at the left edge, as wide as the content is high. With left
      // 10 and height 21 the middle is (20 + 20) / 2 = 20, halfway between 10 and 30.
      const QRectF target((2 * left + height - 1) / 2 - size.width() / 2, bottom - size.height(),
                          size.width(), size.height());
      // An image without area is skipped, and its text then starts at the left edge, because the
      // offset below is 1.5 times a width of 0.
      if (!size.isEmpty()) m_painter->drawImage(target, item.image);
      text = item.text;
      textLeft = static_cast<int>(left + 1.5 * size.width());
    }
    m_painter->setPen(m_contentColor);
    m_painter->setFont(m_contentFont);
    m_painter->drawText(QRectF(textLeft, top, right - textLeft + 1, height),
                        qthelpers::sanitizeEscapeCharacters(text), QTextOption());
  }
}

// Fails before touching the painter if the geometry cannot be built. The grid is painted last so
// that header backgrounds and colour cells do not cover its lines.
bool ReportTablePrinter::printTable(int resolution, const QPoint& topLeft) {
  if (!geometryUpdateOk()) return false;
  m_painter->save();

  m_painter->setFont(m_titleFont);
  const QRect titleArea(
      QPoint(topLeft.x() + m_titleMargins.left(), topLeft.y() + m_titleMargins.top()),
      QPoint(topLeft.x() + m_maxTableWidth - m_titleMargins.right() - 1,
             topLeft.y() + 3 * m_maxRowHeight - m_titleMargins.bottom() - 1));
  // Only the corner of titleArea is used; the size is the measured one, so the table below starts
  // right after the title's real height.
  const QRect title(titleArea.topLeft(), m_titleSize);
  if (!m_tableTitle.isEmpty()) {
    m_painter->setPen(m_titleColor);
    QTextOption unwrapped;
    unwrapped.setWrapMode(QTextOption::NoWrap);
    m_painter->drawText(QRectF(title), m_titleLines, unwrapped);
  }

  const int x0 = topLeft.x();
  const int y0 = title.bottom() + m_titleMargins.bottom();
  const int columns = m_columnWidths.size();
  const int headerRows = m_headers.isEmpty() ? 0 : 1;
  int y = y0;
  if (headerRows) {
    m_painter->setPen(m_headerColor);
    m_painter->setFont(m_headerFont);
    int x = x0;
    for (int c = 0; c < columns; ++c) {
      const QSize& cell = m_cellSizes[0][c];
      // The background colour is invalid until it is set, and then no header background is
      // painted.
      if (m_headerBackgroundColor.isValid()) {
        // A fixed row height may be smaller than the header text needs. Taking the larger of the
        // two lets the background reach behind the whole text.
        m_painter->fillRect(QRect(x, y0, m_columnWidths[c], std::max(cell.height(), m_rowHeights[0])),
                            m_headerBackgroundColor);
      }
      m_painter->drawText(
          QRect(x + m_cellMargins.left(), y0 + m_cellMargins.top(),
                cell.width() - m_cellMargins.left() - m_cellMargins.right(),
                cell.height() - m_cellMargins.top() - m_cellMargins.bottom()),
          Qt::AlignLeft, m_cellLines[0][c]);
      x += m_columnWidths[c];
    }
    y = y0 + m_rowHeights[0];
  }

  for (int r = 0; r < m_model->rowCount(); ++r) {
    const int rowHeight = m_rowHeights[r + headerRows];
    int x = x0;
    for (int c = 0; c < columns; ++c) {
      // Spans the whole column and row less the margins, not the cell's own measured size, so
      // alignment works against the full cell.
      const QRect content(x + m_cellMargins.left(), y + m_cellMargins.top(),
                          m_columnWidths[c] - m_cellMargins.left() - m_cellMargins.right(),
                          rowHeight - m_cellMargins.top() - m_cellMargins.bottom());
      m_painter->save();
      drawCell(m_model->data(m_model->index(r, c)), m_cellLines[r + headerRows][c], content,
               resolution);
      m_painter->restore();
      x += m_columnWidths[c];
    }
    y += rowHeight;
  }

  if (m_gridVisible) {
    m_painter->setPen(m_gridPen);
    int lineY = y0;
    m_painter->drawLine(x0, lineY, x0 + m_tableSize.width(), lineY);
    // Begins with the line above the first row and adds one below each row, header included: 3
    // rows give 4 lines. The columns are treated alike.
    for (int height : m_rowHeights) {
      lineY += height;
      m_painter->drawLine(x0, lineY, x0 + m_tableSize.width(), lineY);
    }
    int lineX = x0;
    m_painter->drawLine(lineX, y0, lineX, y0 + m_tableSize.height());
    for (int width : m_columnWidths) {
      lineX += width;
      m_painter->drawLine(lineX, y0, lineX, y0 + m_tableSize.height());
    }
  }
  m_painter->restore();
  return true;
}

}  // namespace quarn::reporting
