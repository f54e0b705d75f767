#pragma once

// Pages with a main picture, a one-line caption under it and a table.

#include <QImage>
#include <QSharedPointer>
#include <QSize>
#include <QString>

#include "UiToolkit/reporting/ReportSection.h"
#include "UiToolkit/reporting/ReportTableModel.h"
#include "UiToolkit/reporting/ReportTableView.h"

namespace quarn::reporting {

// The picture keeps its aspect ratio, the caption (9 pt) is one elided line
// and the table has a grid 2 dots wide; the subclasses place the three.
class ReportImageTableSection : public ReportSection {
 public:
  explicit ReportImageTableSection(const ReportTheme& theme);

  // Held compressed until the page is laid out or painted.
  void setMainImage(const QImage& image);
  void setMainImageSubtitle(const QString& subtitle);
  void setTable(QSharedPointer<ReportTableModel> table);

  const QSharedPointer<qthelpers::PaintedImage>& mainImageItem() const { return m_mainImageItem; }
  const QSharedPointer<qthelpers::PaintedText>& mainImageSubtitleItem() const {
    return m_mainImageSubtitleItem;
  }
  const QSharedPointer<ReportTableView>& tableView() const { return m_tableView; }

 protected:
  QSharedPointer<qthelpers::PaintedImage> m_mainImageItem;
  QSharedPointer<qthelpers::PaintedText> m_mainImageSubtitleItem;
  QSharedPointer<ReportTableView> m_tableView;
};

// Picture, caption and table in one column: the picture at the top of the
// content box, the caption 5 px and the table 20 px under it. Used to measure
// how tall a picture may be above one table.
class ReportImageSingleTableSection : public ReportImageTableSection {
 public:
  explicit ReportImageSingleTableSection(const ReportTheme& theme);

  void doLayout(const QRect& containerDots, int dpi, QPainter* painter) override;
  // Dots: the content width, and the content height less the table and the
  // 20 px gap above it.
  QSize getOptimalImageSize(int dpi, QPainter* painter);
};

}  // namespace quarn::reporting
