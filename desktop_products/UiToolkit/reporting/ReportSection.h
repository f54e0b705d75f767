#pragma once

// One page of a report: its header (logo, title, subtitle), its footer (page
// number, product line, contact details) and the items between them.

#include <QImage>
#include <QMargins>
#include <QRect>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include "UiToolkit/qthelpers/PaintedImage.h"
#include "UiToolkit/qthelpers/PaintedItem.h"
#include "UiToolkit/qthelpers/PaintedText.h"
#include "UiToolkit/reporting/CompressedImage.h"
#include "UiToolkit/reporting/ReportTheme.h"

class QPainter;

namespace quarn::reporting {

// Page geometry is designed in px (1/72 inch) for A4 and US Letter; the page
// is painted in dots into the painter's window, which is the whole page. A
// page lays out in two phases: every item computes its final size, then the
// section places the items. The theme is the writer's and must outlive the
// section. Pictures given to a section are kept compressed and decoded only
// while the page is laid out or painted. One thread.
class ReportSection {
 public:
  explicit ReportSection(const ReportTheme& theme);
  virtual ~ReportSection();
  ReportSection(const ReportSection&) = delete;
  ReportSection& operator=(const ReportSection&) = delete;

  // Line breaks become spaces: the header shows at most two wrapped lines.
  void setTitle(const QString& title);
  void setSubtitle(const QString& subtitle);
  void setLogoIcon(const QImage& icon);
  void setCompanyIcon(const QImage& icon);
  // Footer texts, placed when the page is painted.
  void setUserContactDetails(const QString& details) { m_userContactDetails = details; }
  void setProductAndVersionText(const QString& text) { m_productAndVersionText = text; }
  void setPageNumber(int number) { m_pageNumber = number; }
  // Kept only; no page shows the total.
  void setTotalNumberOfPages(int total) { m_totalNumberOfPages = total; }
  int pageNumber() const { return m_pageNumber; }

  // Lays the page out in the painter's window and draws every item that is
  // not empty.
  void render(QPainter* painter, int dpi);
  // Sizes and places the items without drawing (for measuring).
  void layout(const QRect& containerDots, int dpi, QPainter* painter);

  // The final size of every item that is not empty.
  virtual void computeFinalSizes(int dpi, QPainter* painter);
  // Places the subtitle 5 px under the title.
  virtual void doLayout(const QRect& containerDots, int dpi, QPainter* painter);

  // The footer texts, made anew for each painting (nothing without a painter).
  void setAndPositionUserContactDetailsItem(QPainter* painter, int dpi);
  void setAndPositionProductAndVersionItem(QPainter* painter, int dpi);

  const ReportTheme& theme() const { return *m_theme; }
  const QMargins& marginsPx() const { return m_marginsPx; }
  // Corners inclusive: (52, 135)-(542, 682) on A4.
  const QRect& contentRectPx() const { return m_contentRectPx; }
  const QVector<QSharedPointer<qthelpers::PaintedItem>>& items() const { return m_items; }
  const QSharedPointer<qthelpers::PaintedText>& titleItem() const { return m_titleItem; }
  const QSharedPointer<qthelpers::PaintedText>& subtitleItem() const { return m_subtitleItem; }
  const QSharedPointer<qthelpers::PaintedText>& pageNumberItem() const { return m_pageNumberItem; }
  const QSharedPointer<qthelpers::PaintedImage>& logoIconItem() const { return m_logoIconItem; }
  const QSharedPointer<qthelpers::PaintedText>& userContactDetailsItem() const {
    return m_userContactDetailsItem;
  }
  const QSharedPointer<qthelpers::PaintedText>& productAndVersionItem() const {
    return m_productAndVersionItem;
  }

 protected:
  void addItem(const QSharedPointer<qthelpers::PaintedItem>& item) { m_items.append(item); }
  // A text of the text theme at pointSize, aligned left.
  QSharedPointer<qthelpers::PaintedText> makeText(int pointSize) const;
  // Gives the item its picture at layout and painting time only; until then
  // the picture is held compressed.
  void setPicture(const QSharedPointer<qthelpers::PaintedImage>& item, const QImage& image);
  bool hasPicture(const QSharedPointer<qthelpers::PaintedImage>& item) const;
  int contentWidthPx() const { return m_contentRectPx.width(); }
  int contentHeightPx() const { return m_contentRectPx.height(); }

 private:
  struct Picture {
    QSharedPointer<qthelpers::PaintedImage> item;
    CompressedImage image;
  };
  void decodePictures();
  void releasePictures();
  void removeItem(const QSharedPointer<qthelpers::PaintedItem>& item);

  const ReportTheme* m_theme;
  QVector<QSharedPointer<qthelpers::PaintedItem>> m_items;
  QMargins m_marginsPx;
  QSharedPointer<qthelpers::PaintedText> m_pageNumberItem;
  QSharedPointer<qthelpers::PaintedImage> m_companyIconItem;
  QSharedPointer<qthelpers::PaintedImage> m_logoIconItem;
  int m_pageNumber = 0;
  int m_totalNumberOfPages = 0;
  QRect m_contentRectPx;
  QSharedPointer<qthelpers::PaintedText> m_titleItem;
  QSharedPointer<qthelpers::PaintedText> m_subtitleItem;
  QString m_userContactDetails;
  QSharedPointer<qthelpers::PaintedText> m_userContactDetailsItem;
  QString m_productAndVersionText;
  QSharedPointer<qthelpers::PaintedText> m_productAndVersionItem;
  QVector<Picture> m_pictures;
};

}  // namespace quarn::reporting
