/*
 * Exports the statistics of the ticked layers as CSV files: one with a line per layer, and one per
 * layer that has annotations. doExport checks the request and creates m_run, which holds all state
 * of the running export and is null between exports. awaitStatistics requests the computations,
 * and onStatisticsSettled runs at each one's end until none is left. The texts are then composed
 * on the controller's thread, because they read layer items, and written by a pool job that sees
 * finished bytes alone. Every started export ends in finish, unless the destructor comes first; a
 * cancel leads there directly or through the job's result.
 */
#include "domain/export/controllers/CsvController.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <QSaveFile>

#include <algorithm>

#include "Common/utils/Log.h"
#include "application/desktop_common/EnumConversions.h"
#include "domain/core/entities/Project.h"
#include "domain/core/helpers/statistics/AbstractAsyncStatistics.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/notificationservice/NotificationHandler.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/export/ExportTargets.h"
#include "domain/export/controllers/VectorExportTarget.h"
#include "domain/export/utils/CsvFormatter.h"
#include "domain/export/utils/CsvRows.h"
#include "domain/export/utils/ExportHelpers.h"
#include "domain/export/utils/ExportNotices.h"
#include "domain/export/utils/ExportPathBuilder.h"

namespace application::exports {
namespace {

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;
using quarn::log::LogLevel;

// composeFiles reserves this name, so that no annotation file can take it.
const QString kLayerStatisticsFile = QStringLiteral("layer-statistics.csv");
const QString kAnnotationStatisticsSuffix = QStringLiteral("-annotation-statistics.csv");
// The share of the bar that the statistics computations cover; writing the
// files takes the rest.
constexpr float kStatisticsShare = 0.9F;
// Written in pieces of this size, so that a cancel is noticed within one.
constexpr qint64 kWriteChunk = 256 * 1024;

// Decides which layers the list offers: elevation and index layers. Null and other kinds of layer
// give false.
bool isListed(const AbstractLayerItem* layer) {
  if (layer == nullptr || layer->layerType() != LayerType::IMAGE) return false;
  const auto* image = qobject_cast<const ImageLayerItem*>(layer);
  return image != nullptr && (image->imageLayerType() == ImageLayerType::DSM ||
                              image->imageLayerType() == ImageLayerType::INDEX);
}

// Null stands for a layer without annotations; callers then skip its annotation part.
AnnotationModel* annotationsOf(const ImageLayerItem& layer) {
  return layer.hasAnnotations() ? annotations::annotationModel(layer.annotationController())
                                : nullptr;
}

// The last line ends with a newline as well, so texts grow by plain appending.
QString line(const csv::Formatter& formatter, const QStringList& cells) {
  return cells.join(formatter.separator()) + QLatin1Char('\n');
}

// The annotation file's text: the header of the layer's kind, then one line
// per annotation that is not a line, in model order.
QString annotationText(const csv::Formatter& formatter, const ImageLayerItem& layer,
                       const AnnotationModel& model) {
  // Chosen once for header and rows, since the two kinds have different row types and the columns
  // must match.
  const bool dsm = layer.imageLayerType() == ImageLayerType::DSM;
  QString text = line(formatter, dsm ? formatter.header<csv::row::annotation::DsmRow>()
                                     : formatter.header<csv::row::annotation::IndexRow>());
  for (const AnnotationItem* annotation : model.annotations()) {
    // An annotation skipped here leaves no blank line; a model with nothing but lines still gives
    // a file with its header.
    if (annotation == nullptr || annotation->geometryType() == GeometryType::LINE) continue;
    text += line(formatter,
                 dsm ? formatter.toStrings(csv::row::annotation::makeDsmRow(layer, *annotation))
                     : formatter.toStrings(csv::row::annotation::makeIndexRow(layer, *annotation)));
  }
  return text;
}

// The statistics computations of a layer and of its eligible annotations
// that were requested and have not ended.
void collectRunning(const ImageLayerItem& layer,
                    std::vector<QPointer<AbstractAsyncStatistics>>& into) {
  // Computations that are ready or were never requested are left out: they have no end to wait
  // for, and would make the progress step too small.
  const auto add = [&into](AbstractAsyncStatistics* statistics) {
    if (statistics != nullptr && statistics->statisticsRequested() && !statistics->ready()) {
      into.emplace_back(statistics);
    }
  };
  add(layer.layerAsyncStatistics());
  add(layer.layerAsyncStatisticsVisible());
  if (const AnnotationModel* model = annotationsOf(layer)) {
    for (const AnnotationItem* annotation : model->annotations()) {
      if (annotation == nullptr || !annotation->isEligibleForStatistics()) continue;
      add(annotation->annotationAsyncStatistics());
      add(annotation->annotationAsyncStatisticsVisible());
    }
  }
}

// The pool thread's part: each file under a temporary name beside it, all
// renamed once every file was tried, none after a cancel (the bar's cancel
// reaches the job through onCancelled). Touches no item.
template <typename Outcome, typename Files>
Outcome writeFiles(const Files& files, const jobs::JobFeedback& feedback) {
  // Asked before each file and each piece, so that a cancel need not wait for the whole set.
  const auto stop = [&feedback] { return feedback.isCancelled(); };
  Outcome outcome;
  std::vector<std::unique_ptr<QSaveFile>> whole;
  for (const auto& file : files) {
    if (stop()) break;
    auto save = std::make_unique<QSaveFile>(file.target);
    bool written = save->open(QIODevice::WriteOnly);
    // A text of 614400 bytes goes out in pieces of 262144, 262144 and 90112 bytes. An empty text
    // skips the loop and still counts as written. A short write ends the loop and becomes a
    // failure.
    for (qint64 at = 0; written && at < file.content.size() && !stop(); at += kWriteChunk) {
      const qint64 size = std::min<qint64>(kWriteChunk, file.content.size() - at);
      written = save->write(file.content.constData() + at, size) == size;
    }
    // Must come before the look at written, which is still true when a cancel cut the loop short;
    // otherwise a partial file would join those to be renamed.
    if (stop()) break;
    if (written) {
      // Kept open and uncommitted: the target keeps its earlier contents until commit() renames
      // the temporary over it.
      whole.push_back(std::move(save));
    } else {
      outcome.failures << QCoreApplication::translate("application::exports::CsvController",
                                                      "\"%1\" could not be written: %2")
                              .arg(file.target, save->errorString());
      outcome.failedTargets << file.target;
    }
  }
  // The last look at the cancel. Once the renames begin they run to the end, so a cancel cannot
  // stop them halfway.
  if (stop()) {
    outcome.result = Result::CANCELLED;
    return outcome;  // the temporaries go with their QSaveFile objects
  }
  // A file that failed does not hold back the others. fileName() is the target, not the
  // temporary's name, so failedTargets can be compared with the paths that composeFiles made.
  for (const auto& save : whole) {
    if (!save->commit()) {
      outcome.failures << QCoreApplication::translate("application::exports::CsvController",
                                                      "\"%1\" could not be written: %2")
                              .arg(save->fileName(), save->errorString());
      outcome.failedTargets << save->fileName();
    }
  }
  if (!outcome.failures.isEmpty()) outcome.result = Result::FAILED;
  return outcome;
}

}  // namespace

CsvController::CsvController(QObject* parent) : QObject(parent) {
  connect(this, &CsvController::projectChanged, this, &CsvController::setLayersModel);
}

// The order matters: the job's temporaries lie in the export folder, so the folder can be found
// empty only once the job has ended.
CsvController::~CsvController() {
  if (!m_run) return;
  // Nothing is renamed after this: the files keep their earlier contents.
  m_run->writer.cancel();
  m_run->writer.waitForFinished();
  m_run->progress.reset();  // stops the bar
  removeFolderIfEmptied(*m_run);
}

void CsvController::removeFolderIfEmptied(const Run& run) {
  // A folder that was there before the export is kept even when empty. Hidden and system entries
  // count as contents, and rmdir itself refuses a folder that is not empty, so a file that turns
  // up in between is kept.
  if (run.folderMade &&
      QDir(run.folder)
          .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
    QDir().rmdir(run.folder);
  }
}

Project* CsvController::project() const { return m_project; }

void CsvController::setProject(Project* project) {
  if (m_project == project) return;
  m_project = project;
  emit projectChanged();
}

void CsvController::setBusyStateController(BusyStateController* controller) {
  if (controller == m_busyStateController) return;
  m_busyStateController = controller;
  emit busyStateControllerChanged();
}

void CsvController::setProgressService(ProgressService* service) {
  if (service == m_progressService) return;
  m_progressService = service;
  emit progressServiceChanged();
}

void CsvController::setNotificationService(NotificationService* notices) {
  if (notices == m_notificationService) return;
  m_notificationService = notices;
  emit notificationServiceChanged();
}

void CsvController::setUsageEvents(application::mixpanel::MixpanelRecorder* usageEvents) {
  if (usageEvents == m_usageEvents) return;
  m_usageEvents = usageEvents;
  emit usageEventsChanged();
}

// Runs on projectChanged and builds a fresh list from the layers that isListed accepts.
void CsvController::setLayersModel() {
  if (m_project == nullptr) return;
  const LayersListModel* layers = m_project->layersModel();
  const AbstractLayerItem* selected = m_project->selectedLayer();
  if (layers == nullptr || selected == nullptr) return;
  QVector<CheckableItem> entries;
  for (int row = 0; row < layers->numLayers(); ++row) {
    AbstractLayerItem* layer = layers->getLayer(row);
    if (!isListed(layer)) continue;
    // The index counts list entries, not the project's rows, and is taken before the append. With
    // an unlisted layer, an elevation layer and an index layer in rows 0 to 2, selecting the last
    // gives index 1.
    if (layer->id() == selected->id()) m_selectedLayerIndex = entries.size();
    entries.append(CheckableItem(layer->displayName(), false,
                                 QVariant::fromValue(static_cast<QObject*>(layer)), true));
  }
  auto model = std::make_unique<CheckableItemModel>(nullptr);
  // The object has no parent, so the QML engine might otherwise take it over and collect it, while
  // m_layersModel also owns it.
  QQmlEngine::setObjectOwnership(model.get(), QQmlEngine::CppOwnership);
  model->setItems(entries);
  // After the swap, model holds the former list, which therefore still exists while the signal is
  // handled.
  std::swap(m_layersModel, model);
  emit layersModelChanged();
  // A view may still read the old list until it has seen the change.
  if (model) model.release()->deleteLater();
  // Sent after the list's own signal, so that a view applies the index to the new entries.
  if (m_selectedLayerIndex != -1) emit selectedLayerIndexChanged();
}

void CsvController::setSelectedLayer(int layerIndex) {
  if (m_project == nullptr || m_layersModel == nullptr) return;
  // An entry that does not hold a layer leaves the project's selection as it is.
  const auto* layer = qobject_cast<AbstractLayerItem*>(m_layersModel->getItem(layerIndex));
  if (layer != nullptr) m_project->setSelectedLayer(layer->id());
}

// For requests turned down before a run exists. It uses the controller's notification service, so
// the caller must have checked that for null.
void CsvController::refuse(const QString& reason) {
  QUARN_LOG(LogLevel::ERROR) << "CSV: " << reason.toStdString();
  notification::handler::showNotificationWithArgument(
      *m_notificationService, notification::Code::EXPORT_FAILED_WITH_MESSAGE, reason);
}

// The refusals come before the folder is made and the run created, so a refused request leaves
// neither behind. decimalSeparator must be "." or ","; a ";" is refused, for instance.
void CsvController::doExport(QUrl destinationPath, QString decimalSeparator) {
  if (m_project == nullptr || m_progressService == nullptr || m_notificationService == nullptr ||
      m_usageEvents == nullptr) {
    return;
  }
  // One export at a time: the run stays set until finish takes it.
  if (m_run) {
    refuse(tr("An export is running; wait until it has ended."));
    return;
  }
  if (decimalSeparator != QLatin1String(".") && decimalSeparator != QLatin1String(",")) {
    refuse(tr("\"%1\" cannot separate decimals; choose \".\" or \",\".").arg(decimalSeparator));
    return;
  }
  // Held as QPointers because the export returns to the event loop while it waits, and a layer may
  // be deleted meanwhile.
  std::vector<QPointer<ImageLayerItem>> layers;
  if (m_layersModel != nullptr) {
    for (AbstractLayerItem* layer : exportHelpers::extractLayersToExport(m_layersModel.get())) {
      if (ImageLayerItem* image = exportHelpers::toImageLayerItem(layer)) layers.emplace_back(image);
    }
  }
  if (layers.empty()) {
    refuse(tr("No layer is ticked; tick the layers whose statistics to export."));
    return;
  }
  const QString destination = destinationPath.toLocalFile();
  // Checked before the folder is made, so that nothing appears there.
  if (!destination.isEmpty() &&
      exportTargets::isInside(destination, m_project->folders().dataFolder())) {
    refuse(
        tr("\"%1\" lies in the map storage folder; choose a folder outside it.").arg(destination));
    return;
  }
  const QString name = exportPathBuilder::toFileNameComponent(m_project->projectName());
  // Must be found out before makeExportFolder, after which the folder exists either way. For a
  // project "North", the destination "/out/North" counts as existing by its name, and "/out" does
  // if "/out/North" is a folder already. The answer decides whether the folder may be removed
  // after a cancel.
  const bool folderExisted = QDir(destination).dirName() == name ||
                             QFileInfo(QDir::cleanPath(destination + "/" + name)).isDir();
  const QString folder = exportPathBuilder::makeExportFolder(destination, m_project->projectName());
  if (folder.isEmpty()) {
    QUARN_LOG(LogLevel::ERROR) << "CSV: Failed to export into destination path "
                               << destination.toStdString();
    m_notificationService->showNotification(notification::Type::ERROR,
                                            notification::Code::EXPORT_FAILED);
    return;
  }
  QUARN_LOG(LogLevel::DEBUG) << "Selected csv decimal point separator: ["
                             << decimalSeparator.toStdString() << "]";

  // From here on an early return would leave m_run set and block later exports; the way out is
  // finish.
  m_run = std::make_unique<Run>();
  m_run->folder = folder;
  m_run->folderMade = !folderExisted;
  m_run->decimalSeparator = decimalSeparator;
  m_run->layers = std::move(layers);
  // Kept with the run, so that its closing notices go to the service it began with even if the
  // property changes.
  m_run->notices = m_notificationService;
  m_run->progress = std::make_unique<jobs::BarFeedback>(
      jobs::JobOptions{tr("Exporting\u2026"), true, notification::Code::CONFIRM_CANCEL_PROCESSING,
                       m_progressService});
  // Connected before the wait begins, so that a cancel is heard during the statistics as well as
  // the writing.
  connect(m_run->progress.get(), &jobs::BarFeedback::cancelled, this, &CsvController::onCancelled);
  if (BusyStateController* busy = m_busyStateController) {
    // The handle is stored in the run and so lives as long as the export does.
    m_run->busy = busy->createNewBusyStateHandle();
    m_run->busy->setBusyState(BusyStateController::BUSY);
  }
  awaitStatistics();
}

void CsvController::awaitStatistics() {
  m_run->progress->feedback().setMessage(tr("Exporting annotation statistics\u2026"));
  for (const QPointer<ImageLayerItem>& layer : m_run->layers) {
    // The requests come before collectRunning, which takes only computations already requested.
    if (layer->hasAnnotations()) layer->requestAnnotationStatisticsIfEligible();
    layer->requestLayerStatistics();
    collectRunning(*layer, m_run->awaited);
  }
  // Equal steps for all computations: six of them move the bar by 0.15 each, up to 0.9. With none,
  // the step is 0 instead of a division by zero.
  m_run->step = m_run->awaited.empty() ? 0.0F : kStatisticsShare / float(m_run->awaited.size());
  // Connected once the list is complete and the step known, so a computation that ends during the
  // requests above does not start the next stage early.
  for (const QPointer<AbstractAsyncStatistics>& statistics : m_run->awaited) {
    connect(statistics, &AbstractAsyncStatistics::readyChanged, this,
            &CsvController::onStatisticsSettled);
    // A deleted computation never becomes ready. Qt clears QPointers before it sends destroyed, so
    // the slot already finds a null entry.
    connect(statistics, &QObject::destroyed, this, &CsvController::onStatisticsSettled);
  }
  // Called directly because, with nothing to wait for, no signal would come and the export would
  // never go on.
  onStatisticsSettled();
}

void CsvController::onStatisticsSettled() {
  // A late signal may arrive after the run has ended or while its files are being written;
  // composing again would start a second job.
  if (!m_run || m_run->writing) return;
  auto& awaited = m_run->awaited;
  // The computations still running first, the settled ones after.
  const auto settled = std::stable_partition(
      awaited.begin(), awaited.end(), [](const QPointer<AbstractAsyncStatistics>& statistics) {
        // True means still running. A deleted computation, a ready one, and one whose request was
        // withdrawn all count as settled.
        return !statistics.isNull() && !statistics->ready() && statistics->statisticsRequested();
      });
  const auto count = std::distance(settled, awaited.end());
  for (auto it = settled; it != awaited.end(); ++it) {
    // An entry that leaves the list must not call again: a later recomputation or deletion is no
    // longer this export's concern.
    if (*it) disconnect(*it, nullptr, this, nullptr);
  }
  awaited.erase(settled, awaited.end());
  // One call may find several ended: with a step of 0.15 and two settled entries, the bar moves by
  // 0.30.
  if (count > 0) m_run->progress->feedback().advance(m_run->step * float(count));
  if (!awaited.empty()) return;

  m_run->progress->feedback().setMessage(tr("Exporting layer statistics\u2026"));
  QStringList missing;
  std::vector<FileText> files = composeFiles(missing);
  // If a layer vanished, no file is written at all, not even for the layers that remain, so the
  // export is never silently short of one.
  if (!missing.isEmpty()) {
    finish(Result::FAILED, missing);
    return;
  }
  startWriting(std::move(files));
}

// Returns targets and UTF-8 texts without touching the disk, and adds a message to missing for
// every deleted layer. It also fills the run's counts for the usage event.
std::vector<CsvController::FileText> CsvController::composeFiles(QStringList& missing) {
  const csv::Formatter formatter(m_run->decimalSeparator, ',', 4);
  std::vector<FileText> files;
  // Names are compared in lower case, since some file systems treat "Field" and "field" as one
  // file.
  QSet<QString> taken{kLayerStatisticsFile.toLower()};
  QString layerText = line(formatter, formatter.header<csv::row::layer::Row>());
  for (const QPointer<ImageLayerItem>& layer : m_run->layers) {
    if (layer.isNull()) {
      missing << tr("A layer was removed while its statistics were computed.");
      continue;
    }
    if (const AnnotationModel* model = annotationsOf(*layer)) {
      // Display names are the user's: one file-name component each, and two
      // layers of one name get " (2)" and up rather than one file.
      const QString base = layer->displayName();
      QString fileName = exportPathBuilder::toFileNameComponent(base + kAnnotationStatisticsSuffix);
      // Tries copies from 2 upwards until a name is free, so three layers called "North" get
      // "North", "North (2)" and "North (3)" before the suffix. The test uses the finished
      // component, because two different display names may turn into the same one.
      for (int copy = 2; taken.contains(fileName.toLower()); ++copy) {
        fileName = exportPathBuilder::toFileNameComponent(QString("%1 (%2)").arg(base).arg(copy) +
                                                          kAnnotationStatisticsSuffix);
      }
      taken.insert(fileName.toLower());
      files.push_back({m_run->folder + QLatin1Char('/') + fileName,
                       annotationText(formatter, *layer, *model).toUtf8()});
      m_run->annotationCount += model->rowCount(QModelIndex());
      // Kept per target, so that the share of a file that fails can be taken off the total later.
      m_run->annotationsPerFile.insert(files.back().target, model->rowCount(QModelIndex()));
      m_run->layerTypes.insert(application::enumeratorName(layer->imageLayerType()));
    }
    // Outside the branch above: a layer without annotations still has its line in the shared file.
    layerText += line(formatter, formatter.toStrings(csv::row::layer::make(*layer)));
  }
  files.push_back({m_run->folder + QLatin1Char('/') + kLayerStatisticsFile, layerText.toUtf8()});
  return files;
}

void CsvController::startWriting(std::vector<FileText> files) {
  // Set before the job starts. It shuts out further statistics signals and tells onCancelled to
  // leave the ending to the job's result.
  m_run->writing = true;
  m_run->writer = jobs::runJob(
      this,
      [files = std::move(files)](jobs::JobFeedback& feedback) {
        return writeFiles<WriteOutcome>(files, feedback);
      },
      [this](jobs::JobResult<WriteOutcome> written) {
        WriteOutcome outcome;
        // Without a value the job itself broke off; its error text is then the one failure
        // reported.
        if (written.hasValue()) {
          outcome = written.value();
        } else {
          outcome.result = Result::FAILED;
          outcome.failures << written.error();
        }
        // The usage event names the layer types only of a written layer file.
        if (outcome.failedTargets.contains(m_run->folder + QLatin1Char('/') +
                                           kLayerStatisticsFile)) {
          m_run->layerTypes.clear();
        }
        // ... and counts the annotations of the files written only.
        for (const QString& target : outcome.failedTargets) {
          // With 12 annotations counted and 5 of them in a failed file, 7 remain. The layer file
          // has no entry in the map, so value() gives 0 for it.
          m_run->annotationCount -= m_run->annotationsPerFile.value(target);
        }
        finish(outcome.result, outcome.failures);
      });
}

// Stops both kinds of work, the job and the layers' computations, whichever stage the run is in.
void CsvController::onCancelled() {
  if (!m_run) return;
  QUARN_LOG(LogLevel::NOTICE) << "Export cancelled";
  m_run->writer.cancel();
  for (const QPointer<ImageLayerItem>& layer : m_run->layers) {
    if (layer) layer->cancelAllAsyncRequests();
  }
  // Files being written end with the task; a wait for statistics ends now.
  if (!m_run->writing) finish(Result::CANCELLED, {});
}

void CsvController::finish(Result result, const QStringList& failures) {
  // Taken out first: m_run is null from here on, so late signals return at their checks. The run
  // itself lives until this method ends.
  std::unique_ptr<Run> run = std::move(m_run);
  for (const QPointer<AbstractAsyncStatistics>& statistics : run->awaited) {
    // After a cancel during the wait, computations are still connected; cut off here, they cannot
    // report to a later export.
    if (statistics) disconnect(statistics, nullptr, this, nullptr);
  }
  // A cancel outranks what the job returned, failures included, so the user who cancelled gets no
  // error notices.
  if (run->progress->feedback().isCancelled()) result = Result::CANCELLED;

  // Recorded for every ending, a cancel included, and before the notices.
  vectorExport::startItemsExportedEvent(
      *m_usageEvents,
      {{MixpanelProperty::EXPORT_TYPE, QStringLiteral("STATISTICS")},
       {MixpanelProperty::EXPORTED_LAYER_TYPES, QStringList(run->layerTypes.values())},
       {MixpanelProperty::EXPORT_ANNOTATION_COUNT, run->annotationCount},
       {MixpanelProperty::EXPORT_RESULT, application::enumeratorName(result)}});
  m_usageEvents->finishMixpanelEvent(MixpanelEventType::ITEMS_EXPORTED);

  switch (result) {
    case Result::CANCELLED:
      // The bar is not finished here, since the cancel came from it. The folder goes only if this
      // export made it and it holds nothing.
      removeFolderIfEmptied(*run);
      break;
    case Result::SUCCESS:
      run->progress->finish();
      exportNotices::showExportedTo(*run->notices, run->folder);
      break;
    default:
      // A file that could not be written still ends the bar as done.
      run->progress->finish();
      // One notice per failure, so that each file that could not be written is named with its
      // reason.
      for (const QString& failure : failures) {
        QUARN_LOG(LogLevel::ERROR) << "CSV: " << failure.toStdString();
        notification::handler::showNotificationWithArgument(
            *run->notices, notification::Code::EXPORT_FAILED_WITH_MESSAGE, failure);
      }
      break;
  }
  // Reached after every outcome, so a failed or cancelled export moves the project's state on just
  // as a successful one does.
  if (m_project != nullptr) m_project->goToNextProjectState();
}

}  // namespace application::exports
