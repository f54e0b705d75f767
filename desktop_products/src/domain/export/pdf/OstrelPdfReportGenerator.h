#pragma once

// The PDF report of the agriculture edition: for every exported layer, in
// list order, its layer or zone page and, when annotations are asked for,
// its annotation summary and pages; then the cover, the project summary
// pages with every layer's page range, placed at the front of the document.
// Threads as the base's: `generate` on a pool thread while the project is
// blocked, once the statistics it shows have settled on the main thread.

#include <QCoreApplication>
#include <QVector>

#include "domain/export/pdf/PdfReportGenerator.h"
#include "domain/export/pdf/SummaryPages.h"

class ZonationLayerItem;

class OstrelPdfReportGenerator : public PdfReportGenerator {
  Q_DECLARE_TR_FUNCTIONS(OstrelPdfReportGenerator)

 public:
  // Main thread: takes the project's summary facts and its layers with data.
  OstrelPdfReportGenerator(const AbstractProject& project, MapService& mapService,
                           ProgressService& bar, NotificationService& notices);

  ExportResult generate(const QVector<AbstractLayerItem*>& layers, const QPageSize& pageSize,
                        const QString& outputPath, std::shared_ptr<BusyStateHandle> busyState,
                        jobs::JobFeedback& feedback) const override;
  // The largest orthomosaic of `layers`, else of the project's layers, else
  // the largest image layer of `layers`.
  bool selectTitleLayer(const QVector<AbstractLayerItem*>& layers) override;
  // The image layer of most raster pixels (the earlier of equal ones); null
  // when none has a raster.
  ImageLayerItem* selectLargestImageLayer(const QVector<AbstractLayerItem*>& layers,
                                          bool orthomosaicOnly) const;

  bool renderImageLayerPages(ImageLayerItem& layer, quarn::reporting::ReportWriter& writer,
                             MapRenderer& renderer, jobs::JobFeedback& feedback,
                             float progressWeight) const;
  // The display name of the layer the zones were made from; empty when it
  // is no longer in the project.
  QString sourceLayerName(const ZonationLayerItem& layer) const;
  // `sourceName` goes under the map as what the zones were created from.
  bool renderZonationLayerPages(ZonationLayerItem& layer, const QString& sourceName,
                                quarn::reporting::ReportWriter& writer, MapRenderer& renderer,
                                jobs::JobFeedback& feedback, float progressWeight) const;
  bool renderCoverPage(const QVector<AbstractLayerItem*>& layers,
                       quarn::reporting::ReportWriter& writer, jobs::JobFeedback& feedback,
                       float progressWeight) const;

 private:
  // The summary and annotation builders for one layer, a quarter each.
  bool renderAnnotations(AbstractLayerItem& layer, quarn::reporting::ReportWriter& writer,
                         MapRenderer& renderer, jobs::JobFeedback& feedback,
                         float progressWeight) const;

  exportLayersPdf::ProjectSummaryData m_projectSummaryData;
  QVector<AbstractLayerItem*> m_availableLayers;  // the project's layer model owns them
};
