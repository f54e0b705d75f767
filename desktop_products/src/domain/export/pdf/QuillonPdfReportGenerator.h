#pragma once

// The PDF report of the emergency-response edition, built around one title
// layer (the first orthomosaic, else the first DSM of the export list): a
// title page with a map and the "Map details", the annotation summary, an
// elevation page for the first DSM when the report covers two layers or
// more, and the annotation pages. Threads as the base's: `generate` on a
// pool thread while the project is blocked.

#include <QCoreApplication>
#include <QString>

#include "domain/export/MapRenderer.h"
#include "domain/export/pdf/PdfReportGenerator.h"

class QuillonPdfReportGenerator : public PdfReportGenerator {
  Q_DECLARE_TR_FUNCTIONS(QuillonPdfReportGenerator)

 public:
  // Main thread: takes the project's name and description.
  QuillonPdfReportGenerator(const AbstractProject& project, MapService& mapService,
                            ProgressService& bar, NotificationService& notices);

  ExportResult generate(const QVector<AbstractLayerItem*>& layers, const QPageSize& pageSize,
                        const QString& outputPath, std::shared_ptr<BusyStateHandle> busyState,
                        jobs::JobFeedback& feedback) const override;
  // The first orthomosaic of `layers`, else the first DSM; index maps and
  // other layers never. False, with no title layer, when there is neither.
  bool selectTitleLayer(const QVector<AbstractLayerItem*>& layers) override;

  // Each consumes `progressWeight` of the job's progress; false when its
  // page could not be made.
  bool renderTitlePage(ImageLayerItem& layer, quarn::reporting::ReportWriter& writer,
                       MapRenderer& renderer, jobs::JobFeedback& feedback,
                       float progressWeight) const;
  bool renderAnnotationSummaryPage(AbstractLayerItem& layer, quarn::reporting::ReportWriter& writer,
                                   MapRenderer& renderer, jobs::JobFeedback& feedback,
                                   float progressWeight) const;
  bool renderDsmLayerPage(ImageLayerItem& layer, quarn::reporting::ReportWriter& writer,
                          MapRenderer& renderer, jobs::JobFeedback& feedback,
                          float progressWeight) const;
  bool renderAnnotationPages(AbstractLayerItem& layer, quarn::reporting::ReportWriter& writer,
                             MapRenderer& renderer, jobs::JobFeedback& feedback,
                             float progressWeight) const;

  // The map request of both map pages: the report's, with the annotations
  // drawn without their texts and the basemap as asked.
  static MapRenderer::Settings makePageMapSettings(bool withBasemap);

 private:
  QString m_projectName;
  QString m_projectDescription;
};
