/*
 * Supplies what a report needs around its pages: statistics to wait for, a map renderer, a themed
 * writer with logo and contact details, and the closing of the file. The renderer is created in
 * the constructor without a thread and handed over once, to the thread that calls makeMapRenderer.
 * A derived generator takes the renderer and the writer, fills the pages, and passes its result to
 * closeReport, which may still turn it into a failure.
 */
#include "domain/export/pdf/PdfReportGenerator.h"

#include <QDateTime>
#include <QImage>
#include <QLocale>
#include <QThread>

#include "Common/utils/Log.h"
#include "UiToolkit/reporting/ReportWriter.h"
#include "domain/cloud/UserInfo.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/AbstractProject.h"
#include "domain/core/helpers/statistics/AbstractAsyncStatistics.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/map/MapService.h"
#include "domain/export/MapRenderer.h"
#include "domain/export/contactdetails/UserContactDetails.h"
#include "domain/export/contactdetails/UserStaticDataController.h"
#include "domain/export/pdf/ReportThemeFactory.h"

namespace {

using quarn::log::LogLevel;

// A null image for an empty path, without Qt's warning about it.
QImage imageAt(const QString& path) { return path.isEmpty() ? QImage() : QImage(path); }

// Uses the system's locale and the local time of the call.
QString nowText() {
  return QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
}

}  // namespace

// The renderer is set up completely before it gives up its thread. Qt lets an object be moved only
// from its own thread, unless it has none; that exception is what allows makeMapRenderer to claim
// it later.
PdfReportGenerator::PdfReportGenerator(const AbstractProject& project, MapService& mapService,
                                       ProgressService& bar, NotificationService& notices)
    : m_imageManager(project.imageManager()),
      m_mapService(mapService),
      m_capabilities(project.capabilities()),
      m_identity(project.identity()),
      m_preparedRenderer(std::make_unique<MapRenderer>(m_imageManager, mapService)) {
  // The report's cancel comes from the bar, and reaches the zone layers'
  // renderings the report waits for.
  m_preparedRenderer->setZoneRendering(&bar, &notices);
  // Belongs to no thread until the generating thread pulls it in.
  m_preparedRenderer->moveToThread(nullptr);
}

PdfReportGenerator::~PdfReportGenerator() = default;

// Joins the fields that are present into at most two lines: name and address, then e-mail and
// phone, with a tab inside a line. A separator is written only when text precedes it, so a missing
// name leaves no leading tab.
QString PdfReportGenerator::contactDetailsToString(const UserContactDetails& details) {
  QString text;
  const auto append = [&text](const QString& field, QChar separator) {
    if (field.isEmpty()) return;
    if (!text.isEmpty()) text += separator;
    text += field;
  };
  append(details.name(), QChar());
  append(details.address(), '\t');
  append(details.emailAddress(), '\n');
  // The phone number follows the e-mail after a tab; without an e-mail it starts the second line
  // itself.
  append(details.phoneNumber(), details.emailAddress().isEmpty() ? '\n' : '\t');
  return text;
}

// Starts the calculations and returns those still running, so an empty result means there is
// nothing to wait for. The QPointers turn null if a statistics object is destroyed during the
// wait.
std::vector<QPointer<AbstractAsyncStatistics>> PdfReportGenerator::requestStatistics(
    const QVector<AbstractLayerItem*>& layers) {
  std::vector<QPointer<AbstractAsyncStatistics>> running;
  // Statistics that were not requested are left out, as waiting for them might never end.
  const auto add = [&running](AbstractAsyncStatistics* statistics) {
    if (statistics && statistics->statisticsRequested() && !statistics->ready())
      running.emplace_back(statistics);
  };
  for (AbstractLayerItem* layer : layers) {
    const auto* image = qobject_cast<ImageLayerItem*>(layer);
    if (!image) continue;
    // The requests come before the calls of add, which skips statistics that nobody has requested
    // yet.
    image->requestLayerStatistics();
    image->requestAnnotationStatisticsIfEligible();
    add(image->layerAsyncStatistics());
    add(image->layerAsyncStatisticsVisible());
    const AnnotationController* controller = image->annotationController();
    const AnnotationModel* model = controller ? controller->annotationModel() : nullptr;
    // Without a model the layer has no annotations to look through, but its own statistics are
    // already in the list.
    if (!model) continue;
    for (const AnnotationItem* annotation : model->annotations()) {
      if (!annotation || !annotation->isEligibleForStatistics()) continue;
      add(annotation->annotationAsyncStatistics());
      add(annotation->annotationAsyncStatisticsVisible());
    }
  }
  return running;
}

// Gives the renderer away, so a second call returns null. Call it on the thread that will render,
// because the renderer is moved to the current one.
std::unique_ptr<MapRenderer> PdfReportGenerator::makeMapRenderer() const {
  if (m_preparedRenderer) m_preparedRenderer->moveToThread(QThread::currentThread());
  return std::move(m_preparedRenderer);
}

std::unique_ptr<quarn::reporting::ReportWriter> PdfReportGenerator::makeReportWriter(
    const QPageSize& pageSize, const QString& outputPath) const {
  const QString creator =
      m_identity.name + QStringLiteral(" (") + QCoreApplication::applicationVersion() + ')';
  auto writer = std::make_unique<quarn::reporting::ReportWriter>(
      exportLayersPdf::makeTheme(pageSize), outputPath, creator);
  // The product's logo goes in first and stays unless the user's own replaces it below.
  writer->setLogoIcon(imageAt(m_identity.iconWithTextPath));

  if (m_useCustomizedContactDetails) {
    UserStaticDataController userData;
    userData.setAppLocalDataFolder(
        application::paths::Folders(m_mapService.settings()).appLocalDataFolder());
    // An invalid user id costs only the custom logo and contact details; the report itself goes
    // on.
    if (!userData.setUserId(cloud::entities::UserInfo::readFromSettings(m_identity.name).uuid())) {
      QUARN_LOG(LogLevel::WARNING)
          << "PDF report generation: could not initialize custom pdf report for an invalid "
             "user id, report will be generated without the user customized data.";
    } else {
      writer->setUserContactDetails(contactDetailsToString(*userData.userContactDetails()));
      const QImage logo = userData.logoImage();
      if (!logo.isNull()) writer->setLogoIcon(logo);
    }
  }

  // One pass: a title holding "%1" stays as typed.
  writer->setProductAndVersionText(
      tr("Generated in %1 %2 on %3, %4")
          .arg(m_identity.name, edition::buildVersion().toString(), nowText(), m_title));
  return writer;
}

// Settles the file and may change the result. SUCCESS and INCOMPLETE keep the report, other
// results discard it, and this comes last because the writer is finished or discarded here.
void PdfReportGenerator::closeReport(quarn::reporting::ReportWriter& writer, ExportResult& result,
                                     const QString& outputPath) {
  const bool keep = result.result == application::Result::SUCCESS ||
                    result.result == application::Result::INCOMPLETE;
  if (!keep) {
    writer.discard();
    return;
  }
  // Pages that rendered well can still fail to reach the disk; the result then becomes FAILED with
  // a message for the user and no pages.
  if (!writer.finish()) {
    QUARN_LOG(LogLevel::ERROR) << "Export: The report file could not be written: "
                               << outputPath.toStdString();
    result.result = application::Result::FAILED;
    result.messages.append(tr("The report could not be written to %1.").arg(outputPath));
    result.pagesCount = 0;
  }
}
