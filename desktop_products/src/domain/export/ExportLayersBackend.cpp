/*
 * Takes an export from the picked layers to finished files as a chain of steps on the main thread.
 * The layers are first copied into m_jobs, then the folder and the target paths are fixed, and two
 * checks may pause the chain until a question is answered. After that each planned file gets an
 * entry in m_outputs and a task that reads its job and fills its temporary file. When the process
 * ends, the outputs are committed or dropped. A step that ends the chain early has to finish the
 * usage event opened at the start.
 */
#include "domain/export/ExportLayersBackend.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMetaEnum>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <exception>

#include "Common/image/Histogram.h"
#include "Common/imageio/include/imageio/RgbConverter.h"
#include "Common/imageio/include/imageio/TiffCopy.h"
#include "Common/utils/Log.h"
#include "Tillmark/agIndex/colorMap.h"
#include "Velmora/sys/FileReplacement.h"
#include "application/desktop_common/EnumConversions.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/entities/AbstractProject.h"
#include "domain/core/entities/image/ColorLookup.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/services/FileService.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/notificationservice/NotificationHandler.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/uiprocess/UIProcess.h"
#include "domain/export/ExportHistogramRenderer.h"
#include "domain/export/ExportLayersPlan.h"
#include "domain/export/utils/ExportNotices.h"
#include "domain/export/utils/ExportPathBuilder.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

using application::ImageLayerType;
using application::exports::LayerExportType;
using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;
using application::mixpanel::ValueSetMethod;
using quarn::log::LogLevel;

// What the tasks need of one layer, copied on the main thread.
struct ExportLayersBackend::Job {
  QString name;    // the display name, made unique among the exported layers
  QString source;  // the layer's data file
  // Decides which converter renders the layer and which of the fields below are filled.
  ImageLayerType kind = ImageLayerType::INVALID;
  // Orthomosaics: the display range of the RGB rendering.
  quarn::imageio::MinMaxValue range;
  // DSMs and index maps: the colour map as the map shows it.
  quarn::agIndex::ColorMap colorMap = quarn::agIndex::ColorMap::GrayScale;
  // Together with colorMap and outOfRange left at its default when only raw data is exported.
  quarn::image::Histogram<float> curve;
  quarn::agIndex::OutOfRangeProperties outOfRange;
  QImage legend;  // null unless a legend file is written
  // The paths stay empty until buildExportPaths runs, since they need the export folder;
  // legendPath stays empty without a legend.
  QString dataPath;
  QString rgbPath;
  QString legendPath;
};

// One file of the export: written by its task under the temporary name,
// put in place or dropped on the main thread at the end.
struct ExportLayersBackend::Output {
  QString target;
  QString temporary;
  // Owns the temporary file: destroying it without a commit drops that file, so clearing m_outputs
  // is enough to undo an export.
  std::unique_ptr<velmora::sys::file::FileReplacement> replacement;
  // Atomic because a task's thread sets it and the main thread reads it. An output still false at
  // the end is not committed.
  std::atomic<bool> written{false};
};

namespace {

// The one layer export whose process runs; main thread.
const ExportLayersBackend* g_running = nullptr;

// Gives the enumerator's name as declared, so renaming an enumerator changes what the usage events
// record. A value without an enumerator gives an empty string.
template <typename Enum>
QString keyName(Enum value) {
  return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(int(value)));
}

// The path with every existing part resolved (symbolic links, "..").
QString resolvedPath(const QString& path) {
  QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  QStringList missing;
  // canonicalFilePath() returns an empty string for a missing path, so the walk goes up to the
  // nearest existing folder and keeps the missing names. With /a/link pointing to /b, the path
  // /a/link/new/x.tif is cut back to /a/link, and the result is /b/new/x.tif.
  while (!QFileInfo::exists(existing)) {
    const QFileInfo info(existing);
    // The root is its own parent; without this exit the loop would not end there.
    if (info.absolutePath() == existing) break;
    missing.prepend(info.fileName());
    existing = info.absolutePath();
  }
  QString resolved = QFileInfo(existing).canonicalFilePath();
  if (resolved.isEmpty()) resolved = existing;
  for (const QString& part : missing) resolved += QLatin1Char('/') + part;
  return QDir::cleanPath(resolved);
}

// The folder itself counts as within. The added slash keeps a sibling apart: /p/Data2/x does not
// lie within /p/Data, though the text begins alike.
bool liesWithin(const QString& path, const QString& folder) {
  const QString resolved = resolvedPath(path);
  const QString root = resolvedPath(folder);
  return resolved == root || resolved.startsWith(root + QLatin1Char('/'));
}

// Writes a file the writers made by name through to the disk on the task's
// thread, so that putting it in place later on the main thread is quick.
bool syncToDisk(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // fsync works on the file, not on what this descriptor wrote, so opening it again for reading is
  // enough to flush the writer's data.
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

// The file-name key of a layer name: the file systems of the desktop ignore
// letter case.
QString nameKey(const QString& name) {
  // Starts from the file-name form rather than the display name, so two names that turn into the
  // same file name also collide here. An empty key means the name cannot be used.
  return exportPathBuilder::toFileNameComponent(name).toCaseFolded();
}

}  // namespace

quarn::imageio::OverviewsMode ExportLayersBackend::Settings::overviewsMode() const {
  return overviewsType == application::exports::OverviewsType::NONE
             ? quarn::imageio::OverviewsMode::NONE
             : quarn::imageio::OverviewsMode::INTERNAL;
}

ExportLayersBackend::ExportLayersBackend(AbstractProject* project, ProgressService& bar,
                                         NotificationService& notices,
                                         application::mixpanel::MixpanelRecorder& usageEvents,
                                         BusyStateController* busyState, QObject* parent)
    : QObject(parent),
      m_project(project),
      m_usageEvents(usageEvents),
      m_bar(bar),
      m_notices(notices),
      m_busyState(busyState) {}

ExportLayersBackend::~ExportLayersBackend() {
  // The process has to go first: its tasks hold plain pointers to jobs and outputs, and clearing
  // m_outputs earlier would take them away from a running task.
  if (m_process && m_process->isStarted()) {
    // Cancels the tasks and waits for them; the temporaries go with the outputs.
    m_process.reset();
    m_outputs.clear();
    g_running = nullptr;
  }
  // Also an export whose question was never answered: the next export
  // starts an event of its own.
  if (m_eventOpen) finishMixpanelEvent(application::Result::CANCELLED);
}

bool ExportLayersBackend::isExportRunning() { return g_running != nullptr; }

bool ExportLayersBackend::needsToExportImageLegendAsPNG(const ImageLayerItem* item) const {
  return item != nullptr && m_settings.exportImageLegendAsPNG &&
         (item->imageLayerType() == ImageLayerType::DSM ||
          item->imageLayerType() == ImageLayerType::INDEX);
}

// Uses m_exportFolder, which startExport clears and createExportFolder sets, so the result names a
// usable place only after that step.
QString ExportLayersBackend::buildExportPathForImageLayer(const QString& name,
                                                          ImageFileExportType type) const {
  return exportPathBuilder::buildExportPath(
      m_exportFolder, name, FileExtensionHelper::Extension::TIF,
      type == ImageFileExportType::RGB ? QStringLiteral(".rgb") : m_settings.dataFileSuffix);
}

void ExportLayersBackend::startExport(const QVector<AbstractLayerItem*>& layers,
                                      Settings&& settings) {
  // A second export would replace the running one's files under its hands;
  // its analytics event stays the running one's.
  if (isExportRunning()) {
    notification::handler::showNotificationWithArgument(
        m_notices, notification::Code::EXPORT_FAILED_WITH_MESSAGE,
        tr("Another export is still running. Wait until it has finished or cancel it."));
    return;
  }
  // The jobs of the previous export may be dropped from here on: the check above has ruled out
  // tasks that still point to them.
  m_settings = std::move(settings);
  m_exportFolder.clear();
  m_jobs.clear();
  QUARN_LOG(LogLevel::NOTICE)
      << "Export: Starting export of type "
      << application::exportTypeToString(application::ExportType::LAYERS).toStdString();
  QVector<ImageLayerItem*> images;
  for (AbstractLayerItem* layer : layers) {
    if (ImageLayerItem* image = exportHelpers::toImageLayerItem(layer)) images.append(image);
  }
  // Comes before the snapshot because a refusal there finishes the event, which must be open by
  // then.
  startMixpanelEvent(images);
  if (!snapshotLayers(images)) return;
  createExportFolder();
}

void ExportLayersBackend::startMixpanelEvent(const QVector<ImageLayerItem*>& images) {
  // Kinds are compared, not single layers: when a project has two DSMs and one is exported, DSM is
  // not listed as left out.
  QSet<int> exported;
  for (const ImageLayerItem* image : images) exported.insert(int(image->imageLayerType()));
  QStringList notExported;
  if (LayersListModel* model = m_project->layersModel()) {
    for (int row = 0; row < model->rowCount(); ++row) {
      // Zones and other kinds are listed too: no image kind, and no error.
      const auto* image = qobject_cast<const ImageLayerItem*>(model->getLayer(row));
      if (image == nullptr || exported.contains(int(image->imageLayerType()))) continue;
      const QString kind = keyName(image->imageLayerType());
      if (!notExported.contains(kind)) notExported.append(kind);
    }
  }
  // Tells the destructor that an event is waiting to be finished.
  m_eventOpen = true;
  // Several values are only starting points. exportLayers replaces the layer types with the real
  // kinds, finishMixpanelEvent replaces the result, and recordWritten adds each file's size to the
  // zero.
  m_usageEvents.initMixpanelEvent(
      MixpanelEventType::ITEMS_EXPORTED,
      {{MixpanelProperty::EXPORT_TYPE, QVariant::fromValue(application::ExportType::LAYERS)},
       {MixpanelProperty::LAYER_TYPES_NOT_EXPORTED, notExported},
       {MixpanelProperty::EXPORTED_LAYER_TYPES, keyName(application::LayerType::IMAGE)},
       {MixpanelProperty::EXPORTED_DATA_TYPES, keyName(m_settings.exportType)},
       {MixpanelProperty::EXPORTED_OVERVIEWS, keyName(m_settings.overviewsType)},
       {MixpanelProperty::IMAGE_SCALE,
        QString::number(application::exports::scaleFactor(m_settings.scaleType))},
       {MixpanelProperty::EXPORT_RESULT, keyName(application::Result::SUCCESS)},
       {MixpanelProperty::LOW_DISK_SPACE_WARNED_LAYER_EXPORT, false},
       {MixpanelProperty::NEEDED_DISK_SPACE_LAYER_EXPORT, 0}});
}

// A refusal can leave m_jobs partly filled; startExport then stops, and the next export clears the
// list.
bool ExportLayersBackend::snapshotLayers(const QVector<ImageLayerItem*>& images) {
  if (images.isEmpty()) {
    refuse(tr("No image layer is checked for export."));
    return false;
  }
  QSet<QString> takenNames;
  for (ImageLayerItem* image : images) {
    auto job = std::make_unique<Job>();
    job->kind = image->imageLayerType();
    job->source = m_project->folders().dataFolder() + image->fileName();
    if (nameKey(image->displayName()).isEmpty()) {
      refuse(tr("The layer name \"%1\" cannot be used as a file name.").arg(image->displayName()));
      return false;
    }
    if (!QFileInfo(job->source).isFile()) {
      refuse(tr("The file of the layer \"%1\" is missing.").arg(image->displayName()));
      return false;
    }
    job->name = image->displayName();
    // Each candidate is built from the display name, so suffixes do not pile up. Layers named
    // Field, field and Field become "Field", "field (2)" and "Field (3)": for the third, "Field
    // (2)" is already taken when case is ignored.
    for (int copy = 2; takenNames.contains(nameKey(job->name)); ++copy)
      job->name = QStringLiteral("%1 (%2)").arg(image->displayName()).arg(copy);
    // Suffixed names are entered too, so a later layer whose real name is "Field (2)" has to move
    // aside as well.
    takenNames.insert(nameKey(job->name));

    // A raw export copies the source file and needs no display values, so the layer does not have
    // to be loaded for it.
    if (m_settings.exportType != LayerExportType::DATA) {
      const std::shared_ptr<GeoTiffImage> raster =
          m_project->imageManager() ? m_project->imageManager()->getGeoTiffImage(image->id())
                                    : nullptr;
      // Orthomosaics are rendered without a colour map; for the other kinds a missing one would be
      // dereferenced below.
      if (!raster || (job->kind != ImageLayerType::ORTHOMOSAIC && !image->colorMapData())) {
        refuse(tr("The layer \"%1\" is not loaded.").arg(image->displayName()));
        return false;
      }
      if (job->kind == ImageLayerType::ORTHOMOSAIC) {
        job->range = {double(raster->minValue()), double(raster->maxValue())};
      } else {
        const ColorMapData& colours = *image->colorMapData();
        // Converted by number, so the two enumerations have to agree value for value.
        job->colorMap = quarn::agIndex::ColorMap(int(colours.mode()));
        // The curve is worked out here from the raster's histogram and the current colour
        // settings, so a later change to the layer's colours does not reach the running export.
        job->curve = helpers::histogram::recomputeHistogram(raster->histogram(), colours).first;
        job->outOfRange.minValue = colours.userSetMinValue();
        job->outOfRange.maxValue = colours.userSetMaxValue();
        job->outOfRange.mode =
            colours.outOfBoundsMode() == application::ColorMapOutOfBoundsMode::TRANSPARENT
                ? quarn::agIndex::OutOfRangeMode::Transparent
                : quarn::agIndex::OutOfRangeMode::Solid;
      }
    }
    // The legend is painted now because it reads the layer's data; its task merely saves the
    // finished image. In a raw export the colour map has not been checked and may be null, which
    // render() accepts.
    if (needsToExportImageLegendAsPNG(image)) {
      ExportHistogramRenderer renderer;
      if (job->kind == ImageLayerType::INDEX) renderer.withHistogram();
      if (m_settings.legendWithUserSetIndicator) renderer.withUserSetIndicator();
      renderer.setLegendColor(Qt::black);
      job->legend = renderer.render(image->histogramLegendData(), image->colorMapData(), 1000);
    }
    m_jobs.push_back(std::move(job));
  }
  return true;
}

void ExportLayersBackend::createExportFolder() {
  const QString chosen = m_settings.destinationUrl.toLocalFile();
  const QString dataFolder = m_project->folders().dataFolder();
  // Tested before the folder is made, so that a refused choice leaves no new folder among the
  // data. The path is empty when the URL is not a local file, and is then left to
  // makeExportFolder.
  if (!chosen.isEmpty() && liesWithin(chosen, dataFolder)) {
    refuse(tr("The export folder may not lie in the storage's Data folder."));
    return;
  }
  m_exportFolder = exportPathBuilder::makeExportFolder(chosen, m_project->projectName());
  if (m_exportFolder.isEmpty()) {
    QUARN_LOG(LogLevel::ERROR) << "Failed to create export destination path "
                               << chosen.toStdString();
    // This failure has a notice code of its own, so it does not go through refuse() and has to
    // finish the usage event itself.
    m_notices.showNotification(notification::Type::ERROR, notification::Code::EXPORT_FAILED);
    finishMixpanelEvent(application::Result::FAILED);
    return;
  }
  // A link in the chosen folder may still lead there.
  if (liesWithin(m_exportFolder, dataFolder)) {
    refuse(tr("The export folder may not lie in the storage's Data folder."));
    return;
  }
  m_settings.destinationUrl = QUrl::fromLocalFile(m_exportFolder);
  if (!buildExportPaths()) return;
  startExportAfterStorageCheck();
}

bool ExportLayersBackend::buildExportPaths() {
  // All sources are gathered before any target is tested, because the target of one layer may
  // resolve to the source of another. Both sides go through resolvedPath, otherwise a link and its
  // destination would compare as different.
  QVector<QString> sources;
  for (const auto& job : m_jobs) sources.append(resolvedPath(job->source));
  const QString dataFolder = m_project->folders().dataFolder();
  for (const auto& job : m_jobs) {
    // Both GeoTIFF paths are built even when just one is exported; the overwrite check looks at
    // both.
    job->dataPath = buildExportPathForImageLayer(job->name, ImageFileExportType::RAW);
    job->rgbPath = buildExportPathForImageLayer(job->name, ImageFileExportType::RGB);
    if (!job->legend.isNull())
      job->legendPath = QStringLiteral("%1/%2.png").arg(m_exportFolder, job->name + ".legend");
    for (const QString& path : {job->dataPath, job->rgbPath, job->legendPath}) {
      if (path.isEmpty()) continue;
      // A target that is a link to a data file would replace the data file.
      if (liesWithin(path, dataFolder) || sources.contains(resolvedPath(path))) {
        refuse(tr("The file %1 would replace a layer's own data.").arg(path));
        return false;
      }
    }
  }
  return true;
}

void ExportLayersBackend::startExportAfterStorageCheck() {
  const auto check =
      lowDiskSpaceChecker::hasSufficientDiskSpace(m_exportFolder, m_settings.estimatedFileSize);
  if (check.sufficient) {
    startExportAfterOverwriteCheck();
    return;
  }
  NotificationData notice = notification::handler::composeNotificationWithArguments(
      m_notices, notification::Type::WARNING, notification::Code::LOW_DISK_SPACE_FOR_LAYER_EXPORT,
      helpers::formatDataSize(m_settings.estimatedFileSize, 1),
      helpers::formatDataSize(check.availableBytes, 1));
  // The question may be answered after the backend is gone; the QPointer is null by then and the
  // answer does nothing.
  const QPointer<ExportLayersBackend> self(this);
  // Accepting the low space leads to the overwrite check, not straight to the export, so the user
  // may get two questions in a row.
  notice.callbacks[notification::YES] = [self] {
    if (self) self->startExportAfterOverwriteCheck();
  };
  notice.callbacks[notification::CANCEL] = [self] {
    if (self) self->stopWithoutExport();
  };
  // The chain stops here until an answer arrives. No process runs in the meantime, so
  // isExportRunning() does not report this export yet.
  m_notices.show(notice);
  m_usageEvents.updateMixpanelEvent(MixpanelEventType::ITEMS_EXPORTED,
                                    MixpanelProperty::LOW_DISK_SPACE_WARNED_LAYER_EXPORT);
}

void ExportLayersBackend::startExportAfterOverwriteCheck() {
  // Both GeoTIFF names of every layer, whatever is exported, and the legends
  // that will be written.
  bool exists = false;
  for (const auto& job : m_jobs) {
    exists = exists || QFileInfo::exists(job->dataPath) || QFileInfo::exists(job->rgbPath) ||
             (!job->legendPath.isEmpty() && QFileInfo::exists(job->legendPath));
  }
  if (!exists) {
    exportLayers();
    return;
  }
  // One question covers all existing files; there is no choice per file.
  NotificationData notice = m_notices.composeNotification(
      notification::Type::WARNING, notification::Code::CONFIRM_TO_OVERWRITE_FILES, 0);
  const QPointer<ExportLayersBackend> self(this);
  notice.callbacks[notification::YES] = [self] {
    if (self) self->exportLayers();
  };
  notice.callbacks[notification::NO] = [self] {
    if (self) self->stopWithoutExport();
  };
  m_notices.show(notice);
}

void ExportLayersBackend::exportLayers() {
  // Another backend may have started between the question and the answer.
  if (isExportRunning()) {
    refuse(tr("Another export is still running. Wait until it has finished or cancel it."));
    return;
  }
  // Holds one entry per job in the order of m_jobs, because the plan refers to layers by their
  // index in this list.
  QVector<bool> hasLegend;
  for (const auto& job : m_jobs) hasLegend.append(!job->legend.isNull());
  const QVector<layerExport::PlannedTask> plan =
      layerExport::planTasks(hasLegend, m_settings.exportType);
  m_outputs.clear();
  // Every target is tested and its temporary opened before the first task starts, so a target that
  // cannot be written refuses the whole export instead of failing halfway. Outputs are appended in
  // plan order: m_outputs[i] belongs to plan[i], and the task loop below relies on it.
  for (const layerExport::PlannedTask& planned : plan) {
    const Job& job = *m_jobs[std::size_t(planned.layer)];
    auto output = std::make_unique<Output>();
    output->target = planned.output == layerExport::Output::DATA  ? job.dataPath
                     : planned.output == layerExport::Output::RGB ? job.rgbPath
                                                                  : job.legendPath;
    const QFileInfo existing(output->target);
    if (existing.exists() && (!existing.isFile() || !existing.isWritable())) {
      // Drops the temporaries opened for earlier targets, so a refusal at the third file leaves
      // nothing of the first two.
      m_outputs.clear();
      refuse(
          tr("The file %1 cannot be replaced: it is read-only or not a file.").arg(output->target));
      return;
    }
    output->replacement =
        std::make_unique<velmora::sys::file::FileReplacement>(output->target.toStdString());
    if (!output->replacement->ok()) {
      const QString reason = QString::fromStdString(output->replacement->error());
      m_outputs.clear();
      refuse(tr("Cannot write %1: %2").arg(output->target, reason));
      return;
    }
    output->temporary = QString::fromStdString(output->replacement->newFilePath());
    m_outputs.push_back(std::move(output));
  }

  UIProcessConfiguration configuration;
  configuration.busyStateController = m_busyState;
  configuration.bar = &m_bar;
  configuration.message = tr("Exporting…");
  // The process gets no cancel notice, since onExportFinished shows the closing notices for every
  // result.
  configuration.cancelNotificationCode = notification::Code::NONE;
  configuration.canCancel = true;
  configuration.busyState = BusyStateController::BLOCKED;
  // A finished process is kept until the next export replaces it here. onExportFinished is called
  // by its signal and still reads from it, so it must not be destroyed there.
  m_process = std::make_unique<UIProcess>(std::move(configuration));
  connect(m_process.get(), &UIProcess::uiProcessFinished, this,
          &ExportLayersBackend::onExportFinished);

  QStringList kinds;
  for (int i = 0; i < plan.size(); ++i) {
    const layerExport::PlannedTask planned = plan[i];
    // The tasks keep these plain pointers. They stay valid because the vectors hold the objects
    // through unique_ptr and neither vector is changed until the process has ended.
    const Job* job = m_jobs[std::size_t(planned.layer)].get();
    Output* output = m_outputs[std::size_t(i)].get();
    UITaskConfiguration task{planned.share, false, true};
    switch (planned.output) {
      case layerExport::Output::DATA:
        // The pointers are captured by value; references to these loop variables would dangle once
        // the loop moves on.
        m_process->addTask(std::move(task), [this, job, output](UIProcessTask& t) {
          return exportRawImage(t, *job, *output);
        });
        break;
      case layerExport::Output::RGB:
        m_process->addTask(std::move(task), [this, job, output](UIProcessTask& t) {
          return exportRGBImage(t, *job, *output);
        });
        break;
      case layerExport::Output::LEGEND:
        m_process->addTask(std::move(task), [this, job, output](UIProcessTask& t) {
          return exportLegend(t, *job, *output);
        });
        break;
    }
    if (!kinds.contains(keyName(job->kind))) kinds.append(keyName(job->kind));
  }
  m_usageEvents.updateMixpanelEvent(MixpanelEventType::ITEMS_EXPORTED,
                                    MixpanelProperty::EXPORTED_LAYER_TYPES, kinds,
                                    ValueSetMethod::SET);
  // Set before start(), so that the end of the process, which clears it, cannot come first and
  // leave the flag standing.
  g_running = this;
  m_process->start();
}

// Runs on a pool thread. Exceptions are turned into a failed task here: the log gets the cause,
// the user a message naming the target rather than the temporary file.
bool ExportLayersBackend::exportRawImage(UIProcessTask& task, const Job& job,
                                         Output& output) const {
  try {
    // The scale is a divisor: SCALE_25 gives 4.0, so a raster of 4000 x 2000 pixels is written as
    // 1000 x 500.
    const bool copied = quarn::imageio::copyImageTiff(
        output.temporary.toStdString(), job.source.toStdString(), task.progressCallback(),
        application::exports::scaleFactor(m_settings.scaleType), m_settings.overviewsMode());
    return recordWritten(task, output, copied);
  } catch (const std::exception& error) {
    QUARN_LOG(LogLevel::ERROR) << "Export: Failed to convert and save raw file "
                               << job.source.toStdString() << " to location "
                               << output.target.toStdString() << " : " << error.what();
    task.failureMessages().push_back(tr("Could not write %1.").arg(output.target));
    return false;
  }
}

bool ExportLayersBackend::exportRGBImage(UIProcessTask& task, const Job& job,
                                         Output& output) const {
  const double scale = application::exports::scaleFactor(m_settings.scaleType);
  try {
    // An orthomosaic is converted with the display range alone. The other kinds get their colours
    // from the colour map, the curve and the out-of-range rule. Both branches write to the
    // temporary file and report whether they succeeded.
    const bool converted =
        job.kind == ImageLayerType::ORTHOMOSAIC
            ? quarn::imageio::convertToRGBAU8(
                  output.temporary.toStdString(), job.source.toStdString(), job.range,
                  task.progressCallback(), true, scale, m_settings.overviewsMode())
            : quarn::agIndex::colorMapFromIndex(
                  output.temporary.toStdString(), job.source.toStdString(), job.colorMap, job.curve,
                  task.progressCallback(), true, job.outOfRange, scale, m_settings.overviewsMode());
    return recordWritten(task, output, converted);
  } catch (const std::exception& error) {
    QUARN_LOG(LogLevel::ERROR) << "Export: Failed to convert and save RGB-version of GeoTIFF file "
                               << job.source.toStdString() << " to location "
                               << output.target.toStdString() << " : " << error.what();
    task.failureMessages().push_back(tr("Could not write %1.").arg(output.target));
    return false;
  }
}

bool ExportLayersBackend::exportLegend(UIProcessTask& task, const Job& job, Output& output) const {
  // Saving the image takes no progress callback through which a cancel could reach it, so the
  // cancel is checked beforehand.
  if (task.isCanceled()) return false;
  // The format is named because QImage would otherwise guess it from the suffix of the temporary
  // name.
  return recordWritten(task, output, job.legend.save(output.temporary, "PNG"));
}

// The tasks end here unless they threw or a legend was cancelled early. It is called on pool
// threads, possibly by several tasks at once, so it changes just its own task and output, besides
// the usage recorder.
bool ExportLayersBackend::recordWritten(UIProcessTask& task, Output& output, bool written) const {
  if (written && syncToDisk(output.temporary)) {
    // Set after the sync, so a file that did not reach the disk is treated as not written and is
    // not committed.
    output.written = true;
    task.result = output.target;
    // Sizes are summed over the tasks: files of 10 MB and 4 MB leave 14 MB in the event.
    m_usageEvents.updateMixpanelEvent(
        MixpanelEventType::ITEMS_EXPORTED, MixpanelProperty::NEEDED_DISK_SPACE_LAYER_EXPORT,
        fileService::fileSizeBytes(output.temporary), ValueSetMethod::ADD);
    return true;
  }
  // A writer also returns false when it was stopped by a cancel, which is not a failure to report.
  if (!task.isCanceled())
    task.failureMessages().push_back(tr("Could not write %1.").arg(output.target));
  return false;
}

// One failed commit does not stop the others, and files already in place stay there. The count
// lets the caller tell a partial failure from a total one.
QVector<QString> ExportLayersBackend::commitOutputs(int& committed) {
  QVector<QString> failures;
  committed = 0;
  for (const auto& output : m_outputs) {
    // The task of such an output has already left its own message where one is due, so none is
    // added here.
    if (!output->written) continue;
    if (output->replacement->commit()) {
      ++committed;
      continue;
    }
    QUARN_LOG(LogLevel::ERROR) << "Export: " << output->replacement->error();
    failures.append(tr("Could not write %1.").arg(output->target));
  }
  return failures;
}

void ExportLayersBackend::onExportFinished() {
  const UIProcessReport report = m_process->report();
  application::Result result = report.resultCode();
  // A cancel that came after the last task had ended, but before this
  // report, counts as well: the user asked to cancel and the bar has stopped.
  if (m_process->isCanceled()) result = application::Result::CANCELLED;
  QVector<QString> messages(report.failureMessages.begin(), report.failureMessages.end());
  if (result == application::Result::CANCELLED) {
    // Nothing of a cancelled export is put in place.
    m_outputs.clear();
  } else {
    int committed = 0;
    const QVector<QString> failures = commitOutputs(committed);
    messages += failures;
    // The result of the process stands unless a commit fails. With three written files and one
    // failed commit, committed is 2 and the result INCOMPLETE; with no file in place it is FAILED.
    if (!failures.isEmpty())
      result = committed > 0 ? application::Result::INCOMPLETE : application::Result::FAILED;
  }
  // Leftover temporaries go before the flag is cleared, so they are gone by the time another
  // export may start.
  m_outputs.clear();
  // Cleared before the notices and the project's next state, so code reached from there no longer
  // finds an export running.
  g_running = nullptr;
  finishMixpanelEvent(result);

  if (result == application::Result::SUCCESS) {
    QUARN_LOG(LogLevel::NOTICE) << "Export layers finished successfully";
    exportNotices::showExportedTo(m_notices, m_exportFolder);
    // An incomplete, failed or cancelled export leaves the project in its present state.
    m_project->goToNextProjectState();
  }
  exportNotices::showFinishNotices(m_notices, result, messages);
}

// Stops nothing by itself: callers have to return right after it. It is meant for the time before
// the process starts and leaves g_running alone.
void ExportLayersBackend::refuse(const QString& message) {
  QUARN_LOG(LogLevel::ERROR) << "Export: " << message.toStdString();
  notification::handler::showNotificationWithArgument(
      m_notices, notification::Code::EXPORT_FAILED_WITH_MESSAGE, message);
  finishMixpanelEvent(application::Result::FAILED);
}

// The questions come before any output is opened, so there is no temporary to drop; the export
// folder made earlier stays.
void ExportLayersBackend::stopWithoutExport() {
  finishMixpanelEvent(application::Result::CANCELLED);
}

void ExportLayersBackend::finishMixpanelEvent(application::Result result) {
  // Replaces the SUCCESS the event was opened with, so every way out has to pass its own result.
  m_usageEvents.updateMixpanelEvent(MixpanelEventType::ITEMS_EXPORTED,
                                    MixpanelProperty::EXPORT_RESULT, keyName(result),
                                    ValueSetMethod::SET);
  m_usageEvents.finishMixpanelEvent(MixpanelEventType::ITEMS_EXPORTED);
  // Keeps the destructor from finishing the same event a second time.
  m_eventOpen = false;
}
