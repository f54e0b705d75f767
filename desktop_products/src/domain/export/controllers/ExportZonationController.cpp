/*
 * Writes each checked zonation layer into its own vector file in a folder made for the project,
 * and moves files to their final names only after the writing has ended. doExport checks the
 * preconditions, makes the folder, plans the names and asks before overwriting; startProcess has a
 * UIProcess write into a temporary folder; onExportFinished places the results. One export runs at
 * a time, since m_destination, m_outputs, m_staging and m_process describe the current one. The
 * usage event opened in doExport is closed by finishEvent with the final result.
 */
#include "domain/export/controllers/ExportZonationController.h"

#include <QFileInfo>
#include <QMetaEnum>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>

#include "Common/utils/Log.h"
#include "application/desktop_common/EnumConversions.h"
#include "domain/core/entities/Project.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/services/FileService.h"
#include "domain/core/services/VectorFiles.h"
#include "domain/core/services/notificationservice/NotificationHandler.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/uiprocess/UIProcess.h"
#include "domain/export/ExportTargets.h"
#include "domain/export/controllers/VectorExportTarget.h"
#include "domain/export/utils/ExportHelpers.h"
#include "domain/export/utils/ExportNotices.h"
#include "domain/export/utils/ExportPathBuilder.h"
#include "domain/export/utils/GeometryFileHelper.h"
#include "domain/zonation/entities/ZonationLayerItem.h"

namespace application::exports {
namespace {

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;
using quarn::log::LogLevel;

std::string formatName(GeometryFormat format) {
  return application::enumeratorName(format).toStdString();
}

}  // namespace

ExportZonationController::ExportZonationController(QObject* parent)
    : GeometryController(parent), m_layers(new CheckableItemModel(this)) {
  connect(this, &ExportZonationController::projectChanged, this,
          &ExportZonationController::refillChecklist);
}

// Defined here, where UIProcess and QTemporaryDir are complete types, as the unique_ptr members
// need in order to delete them.
ExportZonationController::~ExportZonationController() = default;

void ExportZonationController::setZipped(bool zipped) {
  if (m_zipped == zipped) return;
  m_zipped = zipped;
  emit zippedChanged();
}

// These names go into the usage event and the log; the file extension is chosen from the flag
// itself.
QString ExportZonationController::zippedStr() const {
  return m_zipped ? QStringLiteral("ZIP") : QStringLiteral("INDIVIDUAL_FILES");
}

void ExportZonationController::setProject(Project* project) {
  if (m_project == project) return;
  m_project = project;
  emit projectChanged();
}

void ExportZonationController::setBusyStateController(BusyStateController* controller) {
  if (controller == m_busyStateController) return;
  m_busyStateController = controller;
  emit busyStateControllerChanged();
}

void ExportZonationController::setProgressService(ProgressService* service) {
  if (service == m_progressService) return;
  m_progressService = service;
  emit progressServiceChanged();
}

void ExportZonationController::setNotificationService(NotificationService* notices) {
  if (notices == m_notices) return;
  m_notices = notices;
  emit notificationServiceChanged();
}

void ExportZonationController::setUsageEvents(
    application::mixpanel::MixpanelRecorder* usageEvents) {
  if (usageEvents == m_usageEvents) return;
  m_usageEvents = usageEvents;
  emit usageEventsChanged();
}

// Lists the zonation layers with data, all unchecked, and works out which row the panel should
// start on.
void ExportZonationController::refillChecklist() {
  if (m_project == nullptr) return;
  const AbstractLayerItem* selected = m_project->selectedLayer();
  const LayersListModel* layers = m_project->layersModel();
  QVector<CheckableItem> entries;
  int selectedRow = -1;
  for (int row = 0; row < layers->rowCount(); ++row) {
    AbstractLayerItem* layer = layers->getLayer(row);
    if (layer == nullptr || layer->layerType() != LayerType::ZONATION ||
        !layer->dataItemAvailable()) {
      continue;
    }
    // The size before the append is the row this layer is about to get. Checklist rows differ from
    // project rows: with an image layer in project row 0 and zonations in rows 1 and 2, a selected
    // row 2 becomes checklist row 1.
    if (selected != nullptr && selected->id() == layer->id()) selectedRow = entries.size();
    entries.append(CheckableItem(layer->displayName(), false,
                                 QVariant::fromValue(static_cast<QObject*>(layer)), true));
  }
  m_layers->setItems(entries);
  // With entries but no selected zonation among them, selectedRow is still -1 and max lifts it to
  // 0, the first row; -1 remains for an empty list only.
  m_initialSelectedLayerIndex = entries.isEmpty() ? -1 : std::max(selectedRow, 0);
}

void ExportZonationController::setExportSelectedLayerIndex(int index) {
  // The index is a checklist row, so the layer is fetched from the checklist and passed to the
  // project by id. A null item or a layer of another type changes nothing.
  const auto* layer = qobject_cast<AbstractLayerItem*>(m_layers->getItem(index));
  if (m_project != nullptr && layer != nullptr && layer->layerType() == LayerType::ZONATION) {
    m_project->setSelectedLayer(layer->id());
  }
}

void ExportZonationController::setExportGeometryFormat(GeometryFormat format) { m_format = format; }

// Fixes the target of each checked layer before anything is written, so that doExport can look for
// existing files first. The staged path stays empty until startProcess has made the temporary
// folder.
std::vector<ExportZonationController::Output> ExportZonationController::plannedOutputs(
    const QString& folder) const {
  const FileExtensionHelper::Extension extension =
      GeometryFileHelper::geometryFormatToExtension(m_format, m_zipped);
  const QString projectName = m_project->projectName();
  std::vector<Output> outputs;
  QSet<QString> taken;
  for (AbstractLayerItem* layer : exportHelpers::extractLayersToExport(m_layers)) {
    const auto* zones = qobject_cast<const ZonationLayerItem*>(layer);
    if (zones == nullptr) {
      QUARN_LOG(LogLevel::ERROR) << "Export: Cannot extract ZonationLayerItem.";
      continue;
    }
    const QString base = projectName + QLatin1Char('_') + zones->displayName();
    QString target = exportPathBuilder::buildExportPath(folder, base, extension);
    // Layers may share a display name, and each needs its own file. In a project "Farm", three
    // layers called "Zones" get the base names "Farm_Zones", "Farm_Zones (2)" and "Farm_Zones
    // (3)". Comparing in lower case keeps "zones" and "Zones" apart too, which a case-insensitive
    // file system would treat as one file.
    for (int copy = 2; taken.contains(target.toLower()); ++copy) {
      target =
          exportPathBuilder::buildExportPath(folder, base + QString(" (%1)").arg(copy), extension);
    }
    taken.insert(target.toLower());
    outputs.push_back({zones->geometryGroup(), QString(), target});
  }
  return outputs;
}

void ExportZonationController::doExport(QUrl destinationPath) {
  QUARN_LOG(LogLevel::NOTICE) << "Export: Starting export of type "
                              << application::exportTypeToString(ExportType::LAYERS).toStdString();
  if (m_project == nullptr || m_progressService == nullptr || m_notices == nullptr ||
      m_usageEvents == nullptr)
    return;
  // Comes before m_destination is changed, because the running export still reads it when it
  // finishes.
  if (refusedWhileRunning()) return;
  m_destination = destinationPath;
  // The types of the image layers with data, each named once: two layers of the same type add one
  // entry.
  QStringList notExported;
  const LayersListModel* layers = m_project->layersModel();
  for (int row = 0; row < layers->rowCount(); ++row) {
    const auto* image = qobject_cast<const ImageLayerItem*>(layers->getLayer(row));
    if (image != nullptr && image->dataItemAvailable()) {
      const QString type = application::enumeratorName(image->imageLayerType());
      if (!notExported.contains(type)) notExported << type;
    }
  }
  // The event opens with SUCCESS as a provisional result; finishEvent overwrites it with the real
  // one when the export fails, is declined or ends.
  vectorExport::startItemsExportedEvent(
      *m_usageEvents,
      {{MixpanelProperty::EXPORT_TYPE, QVariant::fromValue(ExportType::LAYERS)},
       {MixpanelProperty::EXPORTED_LAYER_TYPES, application::enumeratorName(LayerType::ZONATION)},
       {MixpanelProperty::LAYER_TYPES_NOT_EXPORTED, notExported},
       {MixpanelProperty::EXPORTED_SHAPEFILE_FORMAT,
        m_format == GeometryFormat::SHAPEFILE ? zippedStr() : QString()},
       {MixpanelProperty::EXPORTED_FORMATS, QStringList{application::enumeratorName(m_format)}},
       {MixpanelProperty::EXPORT_RESULT, application::enumeratorName(Result::SUCCESS)},
       {MixpanelProperty::LOW_DISK_SPACE_WARNED_LAYER_EXPORT, false},
       {MixpanelProperty::NEEDED_DISK_SPACE_LAYER_EXPORT, 0}});

  // Checked before the folder is made, so that nothing appears there.
  if (exportTargets::isInside(destinationPath.toLocalFile(), m_project->folders().dataFolder())) {
    refuse(tr("\"%1\" lies in the map storage folder; choose a folder outside it.")
               .arg(destinationPath.toLocalFile()));
    return;
  }
  const QString folder =
      exportPathBuilder::makeExportFolder(destinationPath.toLocalFile(), m_project->projectName());
  // From here m_destination is the project's own folder, not the one the user chose; startProcess
  // and onExportFinished rely on that.
  m_destination = folder.isEmpty() ? QUrl() : QUrl::fromLocalFile(folder);
  if (folder.isEmpty()) {
    QUARN_LOG(LogLevel::ERROR) << "Failed to create export destination path "
                               << destinationPath.toString().toStdString();
    m_notices->showNotification(notification::Type::ERROR, notification::Code::EXPORT_FAILED);
    finishEvent(Result::FAILED);
    return;
  }

  std::vector<Output> outputs = plannedOutputs(folder);
  // An empty plan has nothing to overwrite and goes on to startProcess without a question.
  const bool overwrites = std::any_of(outputs.begin(), outputs.end(), [](const Output& output) {
    return QFileInfo::exists(output.target);
  });
  if (!overwrites) {
    startProcess(std::move(outputs));
    return;
  }
  NotificationData question = m_notices->composeNotification(
      notification::Type::WARNING, notification::Code::CONFIRM_TO_OVERWRITE_FILES, 0);
  // Shared, so that copying the callback copies a pointer and not the geometries. The YES answer
  // moves the plan out, so it serves one answer only.
  auto planned = std::make_shared<std::vector<Output>>(std::move(outputs));
  const QPointer<ExportZonationController> self(this);
  const QUrl destination = m_destination;
  question.callbacks[notification::YES] = [self, planned, destination] {
    // The controller may be gone, or an export asked for later may have
    // started, between the question and the answer.
    if (!self || self->refusedWhileRunning()) return;
    // Another doExport may have changed m_destination while the question was open, so the folder
    // belonging to this plan is put back first.
    self->m_destination = destination;
    self->startProcess(std::move(*planned));
  };
  // No process was started, so the event is closed here; the existing files keep their contents.
  const auto declined = [self] {
    if (self) self->finishEvent(Result::CANCELLED);
  };
  question.callbacks[notification::NO] = declined;
  question.callbacks[notification::CANCEL] = declined;
  m_notices->show(question);
}

// True means that the caller must stop, and that the user has already been told why. Needs
// m_notices, which doExport has checked.
bool ExportZonationController::refusedWhileRunning() const {
  if (!m_process || !m_process->isStarted()) return false;
  notification::handler::showNotificationWithArgument(
      *m_notices, notification::Code::EXPORT_FAILED_WITH_MESSAGE,
      tr("An export is running; wait until it has ended."));
  return true;
}

// Closes the usage event as well, so it may be called only after doExport has opened one.
void ExportZonationController::refuse(const QString& reason) {
  notification::handler::showNotificationWithArgument(
      *m_notices, notification::Code::EXPORT_FAILED_WITH_MESSAGE, reason);
  finishEvent(Result::FAILED);
}

void ExportZonationController::startProcess(std::vector<Output> outputs) {
  const QString folder = m_destination.toLocalFile();
  // Made inside the export folder, so that staged files normally share a volume with their targets
  // and can be moved instead of copied. QTemporaryDir replaces the X's with random characters and
  // deletes the folder with its contents when destroyed.
  m_staging = std::make_unique<QTemporaryDir>(folder + QStringLiteral("/.export-XXXXXX"));
  if (!m_staging->isValid()) {
    m_staging.reset();
    refuse(tr("\"%1\" cannot be written.").arg(folder));
    return;
  }
  for (Output& output : outputs) {
    // The staged file keeps its target's name; plannedOutputs made the names distinct, so the
    // tasks do not write over each other's files.
    output.staged = m_staging->path() + QLatin1Char('/') + QFileInfo(output.target).fileName();
  }
  m_outputs = std::move(outputs);
  m_process = std::make_unique<UIProcess>(
      UIProcessConfiguration{m_busyStateController, tr("Exporting\u2026"), notification::Code::NONE,
                             true, BusyStateController::BLOCKED, m_progressService});
  connect(m_process.get(), &UIProcess::uiProcessFinished, this,
          &ExportZonationController::onExportFinished);
  // With nothing to write, one task that succeeds at once takes the place of the file tasks, so
  // the run still ends through onExportFinished.
  if (m_outputs.empty()) m_process->addTask([](UIProcessTask&) { return true; });
  // The shares add up to the whole bar: 4 files give 0.25 each. The test for empty avoids a
  // division by zero.
  const float share = m_outputs.empty() ? 0.0F : 1.0F / float(m_outputs.size());
  // Copied out of the members, so that a change in the panel while the tasks run does not reach
  // them.
  const GeometryFormat format = m_format;
  const std::string zipped = zippedStr().toStdString();
  for (const Output& output : m_outputs) {
    // Each task reads only its own copy of the zones and paths.
    m_process->addTask({share, false, true}, [this, output, format, zipped](UIProcessTask& task) {
      QUARN_LOG(LogLevel::DEBUG) << "Export: Exporting geometry group into"
                                 << output.target.toStdString() << " with geometry format "
                                 << formatName(format) << " and shapefile format " << zipped;
      const ResultWrapper written = writeGeometryGroup(output.zones, output.staged, format);
      // A write cut short by a cancel is expected and is not logged as an error.
      if (written != Result::SUCCESS && !task.isCanceled()) {
        QUARN_LOG(LogLevel::ERROR)
            << "Export: Exporting geometry group failed: " << output.target.toStdString()
            << " with format: " << formatName(format);
      }
      if (!written.message.isEmpty()) task.failureMessages().push_back(written.message);
      // The target path doubles as the mark of a whole file: onExportFinished collects these paths
      // and only they are placed. A failed task leaves no path.
      if (written == Result::SUCCESS) task.result = output.target;
      return written == Result::SUCCESS;
    });
  }
  m_process->start();
}

bool ExportZonationController::placeWrittenOutputs(const std::vector<QString>& written) {
  bool placed = true;
  for (const Output& output : m_outputs) {
    if (std::find(written.begin(), written.end(), output.target) == written.end()) continue;
    // The move stands left of && so that it is tried for each written file, even after one has
    // failed. If the second of three moves fails, the third is still made and the result is false.
    placed = exportTargets::moveIntoPlace(output.staged, output.target) && placed;
  }
  return placed;
}

void ExportZonationController::onExportFinished() {
  // A reference into m_process, which therefore has to stay alive here; it is also the sender of
  // the signal being handled. The next startProcess replaces it.
  const UIProcessReport& report = m_process->report();
  Result result = report.resultCode();
  // A cancel that came after the last task had ended, but before this
  // report, counts as well: the user asked to cancel and the bar has stopped.
  if (m_process->isCanceled()) result = Result::CANCELLED;
  std::vector<QString> written;
  for (const UIProcessTask::Result& value : report.taskResults) {
    // The result is a variant; tasks that left no path in it are passed over.
    if (const auto* path = std::get_if<QString>(&value)) written.push_back(*path);
  }
  std::vector<QString> messages = report.failureMessages;
  // After an incomplete run the files that were written are still placed. After a cancel or a
  // failure the condition stops at the result, nothing is moved, and earlier files stay as they
  // were.
  if ((result == Result::SUCCESS || result == Result::INCOMPLETE) &&
      !placeWrittenOutputs(written)) {
    result = Result::FAILED;
    messages = {tr("The files could not be moved into \"%1\".").arg(m_destination.toLocalFile())};
  }
  // Must follow the placing, which reads the staged files and m_outputs.
  m_staging.reset();  // removes whatever was not placed
  m_outputs.clear();
  finishEvent(result);

  if (result == Result::SUCCESS) {
    QUARN_LOG(LogLevel::NOTICE) << "Export layers finished successfully";
    exportNotices::showExportedTo(*m_notices, m_destination.toLocalFile());
    // The project is tested again because it can be set to null while the files are being written.
    if (m_project != nullptr) m_project->goToNextProjectState();
  }
  exportNotices::showFinishNotices(*m_notices, result,
                                   QVector<QString>(messages.begin(), messages.end()));
}

void ExportZonationController::finishEvent(Result result) const {
  // The update has to come before the finish, so that the event is closed with this result and not
  // the provisional one. Needs m_usageEvents, which doExport checked before the export began.
  m_usageEvents->updateMixpanelEvent(
      MixpanelEventType::ITEMS_EXPORTED, MixpanelProperty::EXPORT_RESULT,
      application::enumeratorName(result), application::mixpanel::ValueSetMethod::SET);
  m_usageEvents->finishMixpanelEvent(MixpanelEventType::ITEMS_EXPORTED);
}

ResultWrapper ExportZonationController::writeShapefile(const QString& path,
                                                       LatLngGroup group) const {
  return fileService::writeShapefile(path, std::move(group),
                                     fileService::WriteMode::ZONATION_EXPORT, QString());
}

}  // namespace application::exports
