#pragma once

// The entry point of the paged PDF reports: pages are added as sections and
// painted at 300 dpi into one PDF file.

#include <QImage>
#include <QMap>
#include <QPainter>
#include <QSaveFile>
#include <QSharedPointer>
#include <QSize>
#include <QString>
#include <QVector>

#include <memory>

#include "UiToolkit/reporting/ReportAnnotationsSection.h"
#include "UiToolkit/reporting/ReportSection.h"
#include "UiToolkit/reporting/ReportTableModel.h"
#include "UiToolkit/reporting/ReportTheme.h"

class QPdfWriter;

namespace quarn::reporting {

// Writes one report. The document is written through a QSaveFile and
// replaces fileName only when finish() completes it: a report that could not
// be opened, failed while writing or was discarded leaves no file, and an
// earlier file of that name stays as it was. Destruction finishes a report
// that was neither finished nor discarded.
//
// Pages are kept as sections, in page order, until they are painted by
// render() or finish(); each page is painted once. Their pictures are held
// losslessly compressed until then. Defaults (logo, product line, contact
// details) reach the pages added after they are set. Sizes returned by the
// measuring operations are in dots at 300 dpi; they are invalid while the
// document is not open. One thread from construction to destruction (any
// thread: nothing here uses QPixmap or QIcon).
class ReportWriter {
 public:
  static constexpr int kResolution = 300;

  // Opens the document: portrait pages of the theme's size without margins,
  // 300 dpi, and the creator in the metadata when it is not empty.
  ReportWriter(const ReportTheme& theme, const QString& fileName, const QString& creator);
  ~ReportWriter();
  ReportWriter(const ReportWriter&) = delete;
  ReportWriter& operator=(const ReportWriter&) = delete;

  // Whether the file could be created and painting began on it.
  bool isOpen() const;
  // Paints the pages not painted yet, ends the document and replaces the file
  // with it; true when the file is complete. Later calls give the same answer.
  bool finish();
  bool isCompleted() const { return m_completed; }
  // Gives the report up: nothing more is painted and no file is left.
  void discard();
  // Paints the pages added since the last painting; nothing when not open.
  void render();

  int pageCount() const { return m_sections.size(); }
  const ReportTheme& theme() const { return m_theme; }
  // Page key to the page number recorded when its page was added.
  const QMap<QString, int>& pageNumberByKey() const { return m_pageNumberByKey; }

  void setLogoIcon(const QImage& icon) { m_logoIcon = icon; }
  void setCompanyIcon(const QImage& icon) { m_companyIcon = icon; }
  void setProductAndVersionText(const QString& text) { m_productAndVersionText = text; }
  void setUserContactDetails(const QString& details) { m_userContactDetails = details; }

  // Copy the defaults into a section made by the caller (both do the same).
  void creatNewPageWithDefaultSectionValues(ReportSection* section) const;
  void defaultFillSection(ReportSection* section) const;

  // A page with a title, a text and a table, appended for a negative index,
  // else inserted before that position. An index past the end appends; one
  // before a page already painted inserts after the painted pages.
  void addOverviewPage(const QString& title, const QString& text,
                       QSharedPointer<ReportTableModel> table, int index);
  void addMultipleTablePage(const QString& title, const QString& subtitle,
                            const QVector<QSharedPointer<ReportTableModel>>& tables);
  // A map layer's page; a non-empty key records its page number.
  void addImageLayerPage(PageDesign design, const QString& title, const QString& subtitle,
                         const QImage& image, const QImage& legendImage,
                         const QString& legendHeader,
                         QSharedPointer<ReportTableModel> visualizationSettings,
                         QSharedPointer<ReportTableModel> statistics,
                         QSharedPointer<ReportTableModel> table, const QString& pageKey);
  void addImageSingleTablePage(const QString& title, const QString& subtitle,
                               const QString& imageSubtitle, const QImage& image,
                               QSharedPointer<ReportTableModel> table, const QString& pageKey);
  // As many annotation pages as the entries need, none for no entries. A pair
  // that fits on no page gets a page of its own, shrunk to fit, and a warning.
  void addAnnotationsPages(const QString& title, const QString& subtitle,
                           const QVector<ReportDualTableRow>& rows);

  // The design that shows a map of imageSize pixels larger, and the box in
  // dots to render it for.
  PageDesign getOptimalImagePageDesign(const QSize& imageSize, const QImage& legendImage,
                                       const QString& legendHeader,
                                       QSharedPointer<ReportTableModel> visualizationSettings,
                                       QSharedPointer<ReportTableModel> statistics,
                                       QSharedPointer<ReportTableModel> table,
                                       QSize& optimalImageSize) const;
  QSize getOptimalSingleTableImageSize(QSharedPointer<ReportTableModel> table) const;
  QSize getOptimalDualTableImageSize() const;

 private:
  bool accepting() const;
  void append(const QSharedPointer<ReportSection>& section, const QString& pageKey = QString());
  void paintPendingSections();

  ReportTheme m_theme;
  QSaveFile m_file;
  std::unique_ptr<QPdfWriter> m_document;
  mutable QPainter m_painter;
  int m_nextPageNumber = 1;
  QImage m_logoIcon;
  QImage m_companyIcon;
  QString m_userContactDetails;
  QString m_productAndVersionText;
  QVector<QSharedPointer<ReportSection>> m_sections;
  QMap<QString, int> m_pageNumberByKey;
  int m_paintedSections = 0;
  bool m_finished = false;
  bool m_completed = false;
};

}  // namespace quarn::reporting
