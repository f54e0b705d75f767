#pragma once

// The base of the PDF report generators of the two editions: the user's
// report options, the project's images and the chosen title layer, and the
// two factories every report needs, the offscreen map renderer and the
// report writer with its theme, logo, contact details, creator and footer.
//
// Threads: made and configured on the main thread; `generate` runs once on a
// pool thread, where the factories are called. The map renderer is made at
// construction, because it reads the map service, and is handed to the
// thread that asks for it; so a generator serves one export. The contact
// details are read on the pool thread from the user's own files.

#include <QColor>
#include <QCoreApplication>
#include <QPageSize>
#include <QPointer>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/edition/EditionIdentity.h"
#include "domain/export/utils/ExportResult.h"

class AbstractAsyncStatistics;
class AbstractLayerItem;
class AbstractProject;
class BusyStateHandle;
class ImageLayerItem;
namespace jobs {
class JobFeedback;
}
class ImageManager;
class MapRenderer;
class MapService;
class NotificationService;
class ProgressService;
class UserContactDetails;

namespace quarn::reporting {
class ReportWriter;
}

class PdfReportGenerator {
  Q_DECLARE_TR_FUNCTIONS(PdfReportGenerator)

 public:
  virtual ~PdfReportGenerator();
  PdfReportGenerator(const PdfReportGenerator&) = delete;
  PdfReportGenerator& operator=(const PdfReportGenerator&) = delete;

  // Each stores its argument and nothing else.
  void setTitle(const QString& title) { m_title = title; }
  void setDescription(const QString& description) { m_description = description; }
  void withAnnotations(bool withAnnotations) { m_withAnnotations = withAnnotations; }
  void withBasemap(bool withBasemap) { m_withBasemap = withBasemap; }
  void setUseCustomizedContactDetails(bool use) { m_useCustomizedContactDetails = use; }
  void setAnnotationsColorVector(const QVector<QColor>& colors) {
    m_annotationsColorVector = colors;
  }

  // At most two lines of two tab-separated fields: name, tab, address, line
  // feed, e-mail, tab, phone. An empty field is left out with the separator
  // before it; the separator belongs to the field (the phone number's is a
  // line feed when there is no e-mail address).
  static QString contactDetailsToString(const UserContactDetails& details);

  // Main thread, before `generate`: starts the statistics of the image
  // layers and of their eligible annotations, and answers those still
  // computing. The statistics objects belong to the main thread, which
  // stores their results: `generate` only reads them, so the caller awaits
  // these there before it starts the report.
  static std::vector<QPointer<AbstractAsyncStatistics>> requestStatistics(
      const QVector<AbstractLayerItem*>& layers);

  // Writes the report of `layers` to outputPath, keeping `busyState` blocked
  // meanwhile, reporting its progress to `feedback` and stopping at its
  // cancel. SUCCESS and INCOMPLETE leave the report file; FAILED and
  // CANCELLED leave none.
  virtual ExportResult generate(const QVector<AbstractLayerItem*>& layers,
                                const QPageSize& pageSize, const QString& outputPath,
                                std::shared_ptr<BusyStateHandle> busyState,
                                jobs::JobFeedback& feedback) const = 0;
  // Chooses the title layer among `layers`; false when there is none.
  virtual bool selectTitleLayer(const QVector<AbstractLayerItem*>& layers) = 0;

  // The renderer made at construction, now an object of the calling thread;
  // null once it has been handed out.
  virtual std::unique_ptr<MapRenderer> makeMapRenderer() const;
  // A writer opened on outputPath with the report theme of the page size,
  // the creator "<product> (<application version>)", the product logo or
  // the user's, the user's contact details when asked for, and the footer
  // "Generated in <product> <version> on <now>, <title>".
  virtual std::unique_ptr<quarn::reporting::ReportWriter> makeReportWriter(
      const QPageSize& pageSize, const QString& outputPath) const;

 protected:
  // Main thread: takes the project's image manager and edition and makes
  // the renderer, whose zone layers render with `bar` (whose cancel reaches
  // them) and `notices`; both outlive the report.
  PdfReportGenerator(const AbstractProject& project, MapService& mapService, ProgressService& bar,
                     NotificationService& notices);

  // Ends the report after its pages were added. SUCCESS and INCOMPLETE keep
  // the file; when it cannot be completed the result becomes FAILED with a
  // message naming the path. Any other status discards it: no file is left.
  static void closeReport(quarn::reporting::ReportWriter& writer, ExportResult& result,
                          const QString& outputPath);

  bool m_withAnnotations = false;
  bool m_withBasemap = false;
  bool m_useCustomizedContactDetails = false;
  QString m_title;
  QString m_description;
  QVector<QColor> m_annotationsColorVector;
  std::shared_ptr<ImageManager> m_imageManager;
  MapService& m_mapService;
  const edition::Capabilities& m_capabilities;  // the project's edition's
  const edition::Identity m_identity;           // the project's edition's: name, logo
  ImageLayerItem* m_titleLayer = nullptr;  // the project's layer model owns it

 private:
  // Made on the main thread, belonging to no thread until handed out.
  mutable std::unique_ptr<MapRenderer> m_preparedRenderer;
};
