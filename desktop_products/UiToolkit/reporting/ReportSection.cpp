/*
 * Builds the header and footer common to the report pages and runs the passes that size, place and
 * draw a page's items. Subclasses append their own items to the shared list and override the
 * sizing or placing step, calling the base version first or last as they need. Pictures set
 * through the section live in a separate compressed store and are put into their items only for
 * the length of a pass. The footer texts are rebuilt at each painting, since their places depend
 * on the measured page number.
 */
#include "UiToolkit/reporting/ReportSection.h"

#include <QPainter>

#include <algorithm>

#include "UiToolkit/qthelpers/TextHelpers.h"
#include "UiToolkit/qthelpers/Units.h"

namespace quarn::reporting {

namespace {

using qthelpers::Anchor;
using qthelpers::PaintedImage;
using qthelpers::PaintedText;
using qthelpers::RelativeGeometry;

const QSize kLogoBoxPx(67, 53);
const QSize kCompanyIconBoxPx(47, 32);
const QSize kPageNumberBoxPx(28, 10);
constexpr int kLogoGapPx = 10;
constexpr int kFooterGapPx = 5;

QSharedPointer<PaintedImage> makeImage(const RelativeGeometry& geometry) {
  auto image = QSharedPointer<PaintedImage>::create();
  image->setRelativeGeometry(geometry);
  return image;
}

void makeHeaderText(PaintedText& text, const RelativeGeometry& geometry) {
  text.setRelativeGeometry(geometry);
  text.setFlags(Qt::AlignLeft | Qt::TextWordWrap);
  text.setMaxAllowedLines(2);
  text.setElideText(true);
}

}  // namespace

ReportSection::ReportSection(const ReportTheme& theme) : m_theme(&theme) {
  switch (theme.pageSize.id()) {
    case QPageSize::A4:
      m_marginsPx = QMargins(52, 52, 52, 52);
      // Both corners belong to the box, so it is 542 - 52 + 1 = 491 px wide and 682 - 135 + 1 =
      // 548 px tall.
      m_contentRectPx = QRect(QPoint(52, 135), QPoint(542, 682));
      break;
    case QPageSize::Letter:
      m_marginsPx = QMargins(52, 42, 52, 42);
      m_contentRectPx = QRect(QPoint(52, 135), QPoint(559, 682));
      break;
    default:
      // These corners make an empty rectangle of width and height 0. The margins stay 0 too, and
      // the header width below is clamped to 0.
      m_contentRectPx = QRect(QPoint(0, 0), QPoint(-1, -1));
      break;
  }

  m_logoIconItem = makeImage(
      {Anchor::TopRight, m_marginsPx.right(), m_marginsPx.top(), kLogoBoxPx});
  m_companyIconItem = makeImage(
      {Anchor::BottomLeft, m_marginsPx.left(), m_marginsPx.bottom(), kCompanyIconBoxPx});
  m_pageNumberItem = makeText(9);
  m_pageNumberItem->setRelativeGeometry(
      {Anchor::BottomRight, m_marginsPx.right(), m_marginsPx.bottom(), kPageNumberBoxPx});

  // The header texts keep clear of the logo box.
  const int headerWidth = kLogoBoxPx.width() > 0
                              ? std::max(0, contentWidthPx() - kLogoBoxPx.width() - kLogoGapPx)
                              : contentWidthPx();
  // On A4 the header texts get 491 - 67 - 10 = 414 px.
  m_titleItem = makeText(19);
  makeHeaderText(*m_titleItem,
                 {Anchor::TopLeft, m_marginsPx.left(), m_marginsPx.top(), QSize(headerWidth, 0)});
  m_subtitleItem = makeText(13);
  // The y of 0 holds only until doLayout() stacks the subtitle under the title.
  makeHeaderText(*m_subtitleItem, {Anchor::TopLeft, m_marginsPx.left(), 0, QSize(headerWidth, 0)});

  m_items = {m_logoIconItem, m_companyIconItem, m_pageNumberItem, m_titleItem, m_subtitleItem};
}

ReportSection::~ReportSection() = default;

QSharedPointer<PaintedText> ReportSection::makeText(int pointSize) const {
  return PaintedText::create(m_theme->textTheme, pointSize);
}

void ReportSection::setTitle(const QString& title) {
  m_titleItem->setText(qthelpers::convertToSingleLine(title));
}

void ReportSection::setSubtitle(const QString& subtitle) {
  m_subtitleItem->setText(qthelpers::convertToSingleLine(subtitle));
}

// The logo and company image are the writer's, shared by every page: kept as
// they are, so that the document embeds them once.
void ReportSection::setLogoIcon(const QImage& icon) { m_logoIconItem->setImage(icon); }

void ReportSection::setCompanyIcon(const QImage& icon) { m_companyIconItem->setImage(icon); }

void ReportSection::setPicture(const QSharedPointer<PaintedImage>& item, const QImage& image) {
  // The item gives up any image it holds, so that outside a pass only the compressed copy remains.
  item->setImage(QImage());
  for (Picture& picture : m_pictures) {
    if (picture.item == item) {
      // An item has at most one entry, so a new picture replaces the old one; a null image stays
      // as a null entry, for which hasPicture() returns false.
      picture.image = CompressedImage(image);
      return;
    }
  }
  m_pictures.append({item, CompressedImage(image)});
}

bool ReportSection::hasPicture(const QSharedPointer<PaintedImage>& item) const {
  for (const Picture& picture : m_pictures) {
    if (picture.item == item) return !picture.image.isNull();
  }
  // Covers items whose image was set directly and which have no entry in the store.
  return !item->empty();
}

void ReportSection::decodePictures() {
  for (Picture& picture : m_pictures) picture.item->setImage(picture.image.toImage());
}

void ReportSection::releasePictures() {
  for (Picture& picture : m_pictures) picture.item->setImage(QImage());
}

void ReportSection::removeItem(const QSharedPointer<qthelpers::PaintedItem>& item) {
  // The footer texts do not exist before the first painting, so a null item is passed over.
  if (item) m_items.removeAll(item);
}

void ReportSection::render(QPainter* painter, int dpi) {
  if (!painter) return;
  m_pageNumberItem->setText(QStringLiteral("%1").arg(m_pageNumber));
  // The contact details come first because the product line is placed relative to them, and both
  // need the page number's text for its height.
  setAndPositionUserContactDetailsItem(painter, dpi);
  setAndPositionProductAndVersionItem(painter, dpi);
  const QRect window = painter->window();
  // Decoding has to precede the sizing, which skips empty items; a picture still compressed would
  // get no size.
  decodePictures();
  computeFinalSizes(dpi, painter);
  doLayout(window, dpi, painter);
  // The footer texts were taken out and appended again above, so they are drawn after the other
  // items and do not pile up when a page is painted twice.
  for (const auto& item : m_items) {
    if (!item->empty()) item->draw(*painter, window, dpi);
  }
  releasePictures();
}

// The same passes as in render(), but the footer texts are left as they are. Without a painter the
// base measures nothing, and placing relies on the sizes from before.
void ReportSection::layout(const QRect& containerDots, int dpi, QPainter* painter) {
  decodePictures();
  computeFinalSizes(dpi, painter);
  doLayout(containerDots, dpi, painter);
  releasePictures();
}

void ReportSection::computeFinalSizes(int dpi, QPainter* painter) {
  if (!painter) return;
  for (const auto& item : m_items) {
    if (!item->empty()) item->computeFinalSize(*painter, dpi);
  }
}

void ReportSection::doLayout(const QRect&, int dpi, QPainter*) {
  // An override that leaves out this base step leaves the subtitle at its initial place.
  m_subtitleItem->stackUnder(*m_titleItem, dpi, 5);
}

void ReportSection::setAndPositionUserContactDetailsItem(QPainter* painter, int dpi) {
  removeItem(m_userContactDetailsItem);
  // Cleared before the early return, so that a page whose details are now empty does not keep the
  // old text and the product line sees that there is none.
  m_userContactDetailsItem.reset();
  if (m_userContactDetails.isEmpty() || !painter || !m_pageNumberItem) return;
  m_pageNumberItem->computeFinalSize(*painter, dpi);
  auto details = makeText(9);
  details->setText(m_userContactDetails);
  details->setRelativeAnchor(Anchor::BottomLeft);
  details->setRelativeX(m_marginsPx.left());
  // Leaves the page number's box free at the right: on A4 491 - 28 = 463 px.
  details->setRelativeSize(QSize(contentWidthPx() - kPageNumberBoxPx.width(), 0));
  details->computeFinalSize(*painter, dpi);
  // The first line sits level with the page number, the others run below it.
  const int lineFeeds = m_userContactDetails.count(QLatin1Char('\n'));
  // y counts up from the bottom edge, so more lines mean a smaller y. With the page number at 52
  // and 10 px tall, three lines (two line feeds) give 52 - 2 * 10 = 32.
  details->setRelativeY(m_pageNumberItem->relativeGeometryPx().y -
                        lineFeeds * m_pageNumberItem->finalSize(dpi).height());
  m_userContactDetailsItem = details;
  m_items.append(details);
}

void ReportSection::setAndPositionProductAndVersionItem(QPainter* painter, int dpi) {
  removeItem(m_productAndVersionItem);
  m_productAndVersionItem.reset();
  if (!painter || !m_pageNumberItem) return;
  m_pageNumberItem->computeFinalSize(*painter, dpi);
  auto product = makeText(9);
  product->setText(m_productAndVersionText);
  product->setRelativeAnchor(Anchor::BottomLeft);
  product->setRelativeX(m_marginsPx.left());
  product->setRelativeSize(QSize(contentWidthPx() - kPageNumberBoxPx.width(),
                                 m_pageNumberItem->finalSize(dpi).height()));
  product->computeFinalSize(*painter, dpi);
  product->setRelativeY(m_userContactDetailsItem
                            ? m_userContactDetailsItem->relativeGeometryPx().y -
                                  product->finalSize(dpi).height() - kFooterGapPx
                            : m_pageNumberItem->relativeGeometryPx().y);
  m_productAndVersionItem = product;
  m_items.append(product);
}

}  // namespace quarn::reporting
