#pragma once

// The page of one map layer: the map picture, a table about the layer and,
// for single-band layers, a legend block (header, legend picture,
// visualization settings, statistics).

#include <QImage>
#include <QRect>
#include <QSharedPointer>
#include <QSize>
#include <QString>

#include "UiToolkit/reporting/ReportImageTableSection.h"
#include "UiToolkit/reporting/ReportTheme.h"

namespace quarn::reporting {

// SingleColumn: the map over the content width, the table (left column) and
// the legend block (right column) 20 px under it; without a legend the table
// spans the content width. DoubleColumn: the map fitted into the left column,
// the table at the top of the right column and the legend block 15 px under
// it. A caption, when given, sits 5 px under the map.
class ReportImageLayerSection : public ReportImageTableSection {
 public:
  ReportImageLayerSection(const ReportTheme& theme, PageDesign design);

  // A null image clears the header and makes this a page without legend.
  void setLegendImageAndHeader(const QImage& image, const QString& header);
  void setVisualizationSettings(QSharedPointer<ReportTableModel> table);
  void setStatisticsTable(QSharedPointer<ReportTableModel> table);
  bool isSingleBandLayerPage() const;

  void computeFinalSizes(int dpi, QPainter* painter) override;
  void doLayout(const QRect& containerDots, int dpi, QPainter* painter) override;

  // The design that shows the map wider (a tie keeps SingleColumn) and, in
  // dots, the whole box the map gets in it. Lays the page out in the
  // painter's window; the section's design and aspect setting are restored.
  PageDesign getOptimalPageDesign(int dpi, QPainter* painter, QSize& optimalImageSizeDots);

  // Height of the legend block in px: its items and the gaps between them.
  int getSingleBandLayerInfoHeightPx(int dpi) const;

  PageDesign pageDesign() const { return m_pageDesign; }
  const QRect& leftColumnPx() const { return m_leftColumnPx; }
  const QRect& rightColumnPx() const { return m_rightColumnPx; }
  const QSharedPointer<qthelpers::PaintedText>& legendHeaderItem() const {
    return m_legendHeaderItem;
  }
  const QSharedPointer<qthelpers::PaintedImage>& legendImageItem() const {
    return m_legendImageItem;
  }
  const QSharedPointer<ReportTableView>& visualizationSettingsView() const {
    return m_visualizationSettingsView;
  }
  const QSharedPointer<ReportTableView>& statisticsView() const { return m_statisticsView; }

 private:
  void doSingleColumnLayout(int dpi, QPainter* painter);
  void doDoubleColumnLayout(int dpi, QPainter* painter);
  void placeIn(qthelpers::PaintedItem& item, const QRect& boxPx) const;
  void stackSingleBandLayerInfoBlockUnder(const qthelpers::PaintedItem& item, int dpi,
                                          int spacing);
  QSharedPointer<ReportTableView> makeLegendTable() const;

  PageDesign m_pageDesign;
  QRect m_leftColumnPx;
  QRect m_rightColumnPx;
  QSharedPointer<qthelpers::PaintedText> m_legendHeaderItem;
  QSharedPointer<ReportTableView> m_visualizationSettingsView;
  QSharedPointer<ReportTableView> m_statisticsView;
  QSharedPointer<qthelpers::PaintedImage> m_legendImageItem;
};

}  // namespace quarn::reporting
