/*
 * Collects report pages as sections and paints them in order into one PDF. The add methods build a
 * section, copy the current defaults into it and queue it in m_sections; render() and finish()
 * both paint the queue from m_paintedSections onwards, so pages can be written in batches.
 * finish() and discard() set m_finished, after which accepting() turns new pages away. The
 * measuring methods build throwaway sections that are never queued, and those that need a painter
 * borrow the document's own.
 */
#include "UiToolkit/reporting/ReportWriter.h"

#include <QPageLayout>
#include <QPdfWriter>

#include <algorithm>

#include "Common/utils/Log.h"
#include "UiToolkit/reporting/ReportCustomSection.h"
#include "UiToolkit/reporting/ReportImageLayerSection.h"
#include "UiToolkit/reporting/ReportImageTableSection.h"

namespace quarn::reporting {

namespace {

using log::LogLevel;

std::string text(const QString& value) { return value.toUtf8().toStdString(); }

// The measuring page only needs the map's proportions; a blank picture larger
// than this is scaled down first, so that a huge size costs no memory.
constexpr qint64 kMaxMeasuringPixels = qint64(1) << 26;

// Returns a null size for an empty image, and scales anything above 2^26 pixels into a square of
// 8192 by 8192, which holds exactly that many. For example, 20000 x 10000 is 200 million pixels
// and becomes 8192 x 4096. The width is widened to 64 bits before multiplying, since the product
// of two large sides can overflow an int.
QSize measuringSize(const QSize& imageSize) {
  if (imageSize.isEmpty()) return QSize();
  const qint64 pixels = qint64(imageSize.width()) * imageSize.height();
  if (pixels <= kMaxMeasuringPixels) return imageSize;
  return imageSize.scaled(8192, 8192, Qt::KeepAspectRatio);
}

}  // namespace

// A failure here is only logged: the painter stays inactive, isOpen() is false, and painting and
// finish() then do nothing to the file.
ReportWriter::ReportWriter(const ReportTheme& theme, const QString& fileName,
                           const QString& creator)
    : m_theme(theme), m_file(fileName) {
  if (!m_file.open(QIODevice::WriteOnly)) {
    QUARN_LOG(LogLevel::ERROR) << "Export: cannot create the report file " << text(fileName)
                               << ": " << text(m_file.errorString());
    return;
  }
  m_document = std::make_unique<QPdfWriter>(&m_file);
  // Layout and resolution are set before the painter begins, because beginning opens the first
  // page with them.
  m_document->setPageLayout(QPageLayout(m_theme.pageSize, QPageLayout::Portrait,
                                        QMarginsF(0, 0, 0, 0), QPageLayout::Inch));
  m_document->setResolution(kResolution);
  if (!creator.isEmpty()) m_document->setCreator(creator);
  if (!m_painter.begin(m_document.get())) {
    QUARN_LOG(LogLevel::ERROR) << "Export: cannot paint into the report file " << text(fileName);
    m_file.cancelWriting();
  }
}

// Pages still pending are painted and written here. The result can't be returned, so a failure
// shows only in the log.
ReportWriter::~ReportWriter() {
  if (!m_finished) finish();
}

bool ReportWriter::isOpen() const { return m_painter.isActive(); }

// Tests only whether the report has ended, not whether it is open: with a file that could not be
// created, pages are still queued and counted but never painted.
bool ReportWriter::accepting() const {
  if (!m_finished) return true;
  QUARN_LOG(LogLevel::WARNING) << "Export: a page added after the report was finished is ignored";
  return false;
}

bool ReportWriter::finish() {
  if (m_finished) return m_completed;
  // Set before any work, so that a later call or the destructor returns the stored result instead
  // of painting and committing again.
  m_finished = true;
  if (!isOpen()) return false;
  paintPendingSections();
  // The painter has to end before the commit, since ending it writes the closing part of the PDF.
  // If ending fails, commit() is skipped and QSaveFile drops its temporary file on destruction.
  const bool ended = m_painter.end();
  m_completed = ended && m_file.commit();
  if (!m_completed) {
    QUARN_LOG(LogLevel::ERROR) << "Export: the report file " << text(m_file.fileName())
                               << " could not be written: " << text(m_file.errorString());
  }
  return m_completed;
}

// m_completed stays false, so a later finish() returns false. After finish() this does nothing,
// and the written file remains.
void ReportWriter::discard() {
  if (m_finished) return;
  m_finished = true;
  if (m_painter.isActive()) m_painter.end();
  m_file.cancelWriting();
}

void ReportWriter::render() {
  if (!m_finished) paintPendingSections();
}

// Sections before m_paintedSections are in the file already. If render() has painted three pages,
// the next call starts with the section at index 3, opens a new page for it and numbers it 4.
// Numbers are given out only here, so a page inserted among the pending ones shifts those behind
// it.
void ReportWriter::paintPendingSections() {
  if (!isOpen()) return;
  for (; m_paintedSections < m_sections.size(); ++m_paintedSections) {
    // the first page exists from the start
    if (m_nextPageNumber >= 2) m_document->newPage();
    ReportSection& section = *m_sections[m_paintedSections];
    section.setPageNumber(m_nextPageNumber++);
    section.render(&m_painter, kResolution);
  }
}

void ReportWriter::creatNewPageWithDefaultSectionValues(ReportSection* section) const {
  if (!section) return;
  section->setLogoIcon(m_logoIcon);
  section->setCompanyIcon(m_companyIcon);
  section->setUserContactDetails(m_userContactDetails);
  section->setProductAndVersionText(m_productAndVersionText);
}

void ReportWriter::defaultFillSection(ReportSection* section) const {
  creatNewPageWithDefaultSectionValues(section);
}

// The size after appending is the page's 1-based position, so the first page is recorded as 1. A
// key used again takes the later page's number.
void ReportWriter::append(const QSharedPointer<ReportSection>& section, const QString& pageKey) {
  m_sections.append(section);
  if (!pageKey.isEmpty()) m_pageNumberByKey[pageKey] = m_sections.size();
}

void ReportWriter::addOverviewPage(const QString& title, const QString& text,
                                   QSharedPointer<ReportTableModel> table, int index) {
  if (!accepting()) return;
  auto section = QSharedPointer<ReportCustomSection>::create(m_theme);
  defaultFillSection(section.data());
  section->setTitle(title);
  section->addText(text);
  // Two lines a cell: a layer's acquisition time gives its duration on the
  // second, and its centre's datum wraps there rather than being cut off.
  section->addTable(std::move(table), 2);
  // With five pages queued, index 5 appends silently and index 7 appends with a warning.
  if (index < 0 || index >= m_sections.size()) {
    if (index > m_sections.size()) {
      QUARN_LOG(LogLevel::WARNING) << "Export: overview page index " << index
                                   << " is past the last page; the page is appended";
    }
    m_sections.append(section);
    return;
  }
  // Pages already in the file cannot move.
  if (index < m_paintedSections) {
    QUARN_LOG(LogLevel::WARNING) << "Export: overview page index " << index
                                 << " is before pages already painted; the page goes after them";
  }
  // Painted sections must remain an unbroken run at the front of m_sections, because
  // m_paintedSections is only a count. With three pages painted, index 1 therefore becomes 3.
  m_sections.insert(std::max(index, m_paintedSections), section);
}

void ReportWriter::addMultipleTablePage(const QString& title, const QString& subtitle,
                                        const QVector<QSharedPointer<ReportTableModel>>& tables) {
  if (!accepting()) return;
  auto section = QSharedPointer<ReportCustomSection>::create(m_theme);
  defaultFillSection(section.data());
  section->setTitle(title);
  section->setSubtitle(subtitle);
  for (const auto& table : tables) section->addTable(table);
  append(section);
}

void ReportWriter::addImageLayerPage(PageDesign design, const QString& title,
                                     const QString& subtitle, const QImage& image,
                                     const QImage& legendImage, const QString& legendHeader,
                                     QSharedPointer<ReportTableModel> visualizationSettings,
                                     QSharedPointer<ReportTableModel> statistics,
                                     QSharedPointer<ReportTableModel> table,
                                     const QString& pageKey) {
  if (!accepting()) return;
  auto section = QSharedPointer<ReportImageLayerSection>::create(m_theme, design);
  defaultFillSection(section.data());
  section->setTitle(title);
  section->setSubtitle(subtitle);
  section->setMainImage(image);
  section->setLegendImageAndHeader(legendImage, legendHeader);
  section->setVisualizationSettings(std::move(visualizationSettings));
  section->setStatisticsTable(std::move(statistics));
  section->setTable(std::move(table));
  append(section, pageKey);
}

void ReportWriter::addImageSingleTablePage(const QString& title, const QString& subtitle,
                                           const QString& imageSubtitle, const QImage& image,
                                           QSharedPointer<ReportTableModel> table,
                                           const QString& pageKey) {
  if (!accepting()) return;
  auto section =
      QSharedPointer<ReportImageLayerSection>::create(m_theme, PageDesign::SingleColumn);
  defaultFillSection(section.data());
  section->setTitle(title);
  section->setSubtitle(subtitle);
  section->setMainImage(image);
  section->setMainImageSubtitle(imageSubtitle);
  section->setTable(std::move(table));
  append(section, pageKey);
}

// Each pass fills one page and carries the rows that did not fit over to the next. Ten rows at
// four a page leave six, then two, then none, which gives three pages. Without an open document
// there is no painter to measure with, so the rows go through placeFirstRowScaledToFit() with a
// null painter.
void ReportWriter::addAnnotationsPages(const QString& title, const QString& subtitle,
                                       const QVector<ReportDualTableRow>& rows) {
  if (!accepting()) return;
  QPainter* painter = isOpen() ? &m_painter : nullptr;
  QVector<ReportDualTableRow> remaining = rows;
  while (!remaining.isEmpty()) {
    auto section = QSharedPointer<ReportAnnotationsSection>::create(m_theme, title, subtitle);
    defaultFillSection(section.data());
    QVector<ReportDualTableRow> rest =
        painter ? section->tryFitRowsIntoTable(remaining, kResolution, painter) : remaining;
    // Every page must take something, or the loop would never end.
    if (rest.size() == remaining.size()) {
      QUARN_LOG(LogLevel::WARNING)
          << "Export: an annotation row does not fit on a page; it is shrunk onto a page of "
             "its own";
      rest = section->placeFirstRowScaledToFit(remaining, kResolution, painter);
    }
    remaining = rest;
    append(section);
  }
}

PageDesign ReportWriter::getOptimalImagePageDesign(
    const QSize& imageSize, const QImage& legendImage, const QString& legendHeader,
    QSharedPointer<ReportTableModel> visualizationSettings,
    QSharedPointer<ReportTableModel> statistics, QSharedPointer<ReportTableModel> table,
    QSize& optimalImageSize) const {
  // The initial design is only a starting value; getOptimalPageDesign() returns the choice and
  // fills optimalImageSize.
  ReportImageLayerSection section(m_theme, PageDesign::SingleColumn);
  section.setTable(std::move(table));
  section.setLegendImageAndHeader(legendImage, legendHeader);
  section.setVisualizationSettings(std::move(visualizationSettings));
  section.setStatisticsTable(std::move(statistics));
  // only its size matters
  QImage blank(measuringSize(imageSize), QImage::Format_Mono);
  // The mono format takes one bit a pixel, so even the largest blank needs about 8 MB. New image
  // memory is uninitialised, hence the fill.
  blank.fill(0);
  section.setMainImage(blank);
  return section.getOptimalPageDesign(kResolution, isOpen() ? &m_painter : nullptr,
                                      optimalImageSize);
}

QSize ReportWriter::getOptimalSingleTableImageSize(QSharedPointer<ReportTableModel> table) const {
  if (!isOpen()) return QSize();
  ReportImageSingleTableSection section(m_theme);
  section.setTable(std::move(table));
  return section.getOptimalImageSize(kResolution, &m_painter);
}

// Uses placeholder texts for the title and subtitle and, unlike the other measuring methods,
// passes no painter.
QSize ReportWriter::getOptimalDualTableImageSize() const {
  ReportAnnotationsSection section(m_theme, QStringLiteral("Title"), QStringLiteral("SubTitle"));
  return section.getOptimalImageSizeDots(kResolution);
}

}  // namespace quarn::reporting
