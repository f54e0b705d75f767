/*
 * Saves a map region as a JPEG or PNG picture and predicts the size, memory use and file size of
 * such a picture. generate() checks the request, has a zone layer's raster made first if needed,
 * gathers the inputs into a SnapshotJob and starts a UIProcess, whose task renders and saves on a
 * pool thread. onExportFinished() then reports the outcome by signal, and a refused request takes
 * the same path. JPEG predictions rest on m_jpegDensities, which background sample renders fill;
 * until a layer has its sample, FileSizeEstimator answers.
 */
#include "domain/export/services/SnapshotGenerator.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPointer>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "Common/utils/Log.h"
#include "Common/utils/System.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "domain/common/helpers/CoordinatesHelpers/RingsAndBoxes.h"
#include "domain/core/entities/Project.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/helpers/filesize/FileSizeEstimator.h"
#include "domain/core/models/AbstractLayerItemWithImage.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/BoundaryModel.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/services/FileDeletion.h"
#include "domain/core/services/FileService.h"
#include "domain/core/services/annotation/AnnotationBackend.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/overlay/MapOverlayController.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/core/services/uiprocess/UIProcess.h"
#include "domain/export/MapRenderer.h"
#include "domain/export/services/SnapshotScene.h"
#include "domain/export/services/SnapshotSizes.h"
#include "domain/export/utils/ExportPathBuilder.h"

using quarn::log::LogLevel;

namespace application::exports {

namespace {

constexpr const char* kPrefix = "Export: ";
// Of the progress bar: the render's steps; saving takes the rest.
constexpr float kRenderShare = 0.8F;
// Shared by the export and the sample renders, so the measured densities hold for the files really
// written.
constexpr int kJpegQuality = 80;
// Qt writes PNG files of this quality uncompressed.
constexpr int kPngQuality = 100;
// No JPEG sample is rendered larger.
constexpr double kMaxSamplePixels = 1.0e6;

std::uint64_t systemAvailableMemory() {
  // Multiplied in 64 bits: 4096 MB already gives 4,294,967,296 bytes, one more than 32 bits can
  // hold.
  return quarn::system::availableRAMMB() * std::uint64_t(1024 * 1024);
}

std::pair<double, double> extentM(const QGeoRectangle& region) {
  // Zero extents stand for an invalid region; refusalOf() turns them down as empty.
  if (!region.isValid()) return {0.0, 0.0};
  return helpers::coordinates::areaDimensionInMeters(region);
}

// An uncompressed PNG: four bytes a pixel, a filter byte a row and the
// chunks' own bytes.
double pngBytes(const QSize& size) {
  constexpr double kChunkShare = 0.002;
  // Computed in double, so large sizes do not overflow an int. For 1000 x 500 pixels: 4001 bytes a
  // row, 2,000,500 for all rows, and 2,004,501 with the chunks' share.
  return (4.0 * size.width() + 1.0) * size.height() * (1.0 + kChunkShare);
}

// The share of `region` that `box` covers, by their extents in degrees
// (snapshot regions are small enough for that).
double coveredShare(const QGeoRectangle& region, const QGeoRectangle& box) {
  // The overlap runs from the lower of the two north edges to the higher of the two south edges,
  // and likewise from west to east. With a region of 0 to 2 degrees both ways and a box of 1 to 3,
  // it is 1 x 1 of 4 square degrees, a share of 0.25.
  const double north = std::min(region.topLeft().latitude(), box.topLeft().latitude());
  const double south = std::max(region.bottomRight().latitude(), box.bottomRight().latitude());
  const double west = std::max(region.topLeft().longitude(), box.topLeft().longitude());
  const double east = std::min(region.bottomRight().longitude(), box.bottomRight().longitude());
  const double all = region.width() * region.height();
  // Boxes that do not meet give crossed edges. The negated comparison stops a division by zero and
  // also catches NaN.
  if (north <= south || east <= west || !(all > 0.0)) return 0.0;
  return std::min(1.0, (north - south) * (east - west) / all);
}

}  // namespace

// Everything the export task reads, gathered on the main thread.
struct SnapshotJob {
  QString layerId;  // text, for the log
  QString outputPath;
  // Handed to the image writer, which therefore does not go by the extension of the path.
  QByteArray format;  // "jpeg" or "png"
  int quality = kJpegQuality;
  // Not empty: the export fails with this message without rendering.
  QString refusal;
  // Without its layer, boundaries and annotations: those of the scene.
  MapRenderer::Settings settings;
  // Filled by prepare(); stays null in a refused job, so it must be checked before use outside the
  // render.
  std::unique_ptr<SnapshotScene> scene;
  // Not owned; start() sets it before the task can run.
  ProgressService* bar = nullptr;  // the process's
};

// An empty memory query is replaced by the system's, so m_availableMemory can be called without a
// check. The layers that the model holds now are watched and sampled at once.
SnapshotGenerator::SnapshotGenerator(Project* project, MapService* map, ProgressService& bar,
                                     NotificationService& notices, BusyStateController* busyState,
                                     MemoryQuery availableMemory)
    : m_project(project),
      m_map(map),
      m_bar(bar),
      m_notices(notices),
      m_busyState(busyState),
      m_fileSizeEstimator(std::make_unique<FileSizeEstimator>(project)),
      m_availableMemory(availableMemory ? std::move(availableMemory) : systemAvailableMemory) {
  // Connected before monitor() is called, so that a readiness reached during that call is passed
  // on as well.
  connect(m_fileSizeEstimator.get(), &FileSizeEstimator::isReadyChanged, this, [this] {
    if (m_fileSizeEstimator->isReady()) emit fileEstimatorReady();
  });
  QVector<AbstractLayerItem*> layers;
  // Without a project or a layers model the list stays empty, and nothing is sampled.
  if (LayersListModel* model = project ? project->layersModel() : nullptr) {
    for (int row = 0; row < model->numLayers(); ++row) layers.append(model->getLayer(row));
  }
  m_fileSizeEstimator->monitor(layers);
  for (AbstractLayerItem* layer : layers) sampleJpegDensity(layer);
}

SnapshotGenerator::~SnapshotGenerator() {
  // A sample's scene shares the project's raster register: ended here, while
  // the project still holds the register, the sample never frees it on its
  // pool thread, away from the objects connected to it.
  for (jobs::JobHandle& sample : m_samples) sample.cancel();
  // A second loop, so that all samples have been told to stop before the first wait; waiting in
  // the first loop would end them one after another.
  for (jobs::JobHandle& sample : m_samples) sample.waitForFinished();
  // Disconnected first, so that a process ending during its destruction does not call
  // onExportFinished() on an object being torn down.
  if (m_process) m_process->disconnect(this);
  m_process.reset();
  m_fileSizeEstimator.reset();
}

// Sizes and estimates.

QSize SnapshotGenerator::sizeLimit(const QGeoRectangle& region, const QUuid& layerId,
                                   bool upper) const {
  const auto [widthM, heightM] = extentM(region);
  // A ground resolution of 0.0 is passed on when there is no project.
  const double layerGsdM = m_project ? m_project->gatherImageInformationForLayer(layerId).gsd : 0.0;
  return upper ? snapshotSizes::upperSize(widthM, heightM, layerGsdM)
               : snapshotSizes::lowerSize(widthM, heightM, layerGsdM);
}

void SnapshotGenerator::calculateMaxSize(const QGeoRectangle& region, const QUuid& layerId,
                                         QObject*, const std::function<void(QSize)>& callback) {
  // Called before this function returns, not later; the QObject argument is not used.
  callback(sizeLimit(region, layerId, true));
}

void SnapshotGenerator::calculateMinSize(const QGeoRectangle& region, const QUuid& layerId,
                                         QObject*, const std::function<void(QSize)>& callback) {
  callback(sizeLimit(region, layerId, false));
}

SnapshotGenerator::OutputInfo SnapshotGenerator::calculateOutputInfo(
    const QGeoRectangle& region, const QUuid& layerId, QSize size, bool includeBasemap,
    bool isJpeg) const {
  const auto [widthM, heightM] = extentM(region);
  const snapshotSizes::OutputFigures figures = snapshotSizes::outputFigures(widthM, heightM, size);
  OutputInfo info;
  info.dimensions = figures.dimensions;
  // A negative width marks a size for which there are no figures; the other fields then keep their
  // defaults.
  if (figures.dimensions.width() < 0) return info;
  info.gsd = figures.gsdM;
  info.fileSize = isJpeg ? estimatedJpegBytes(region, layerId, figures, includeBasemap)
                         : pngBytes(figures.dimensions);
  info.ramUsage = figures.ramUsageBytes;
  return info;
}

double SnapshotGenerator::calculateRAMUsage(QSizeF size) {
  return snapshotSizes::ramUsageBytes(size);
}

// The export.

bool SnapshotGenerator::isGenerating() const {
  // m_preparing covers the time in which a zone layer's raster is made, when no process for this
  // export exists yet.
  return m_preparing || (m_process && m_process->isStarted());
}

namespace {

// The file an export to `destination` writes, or the message why there is
// none. A destination without file extension is a folder, in which the file
// is named after the layer; either way the file stays inside the folder the
// user chose.
struct OutputPath {
  // Exactly one of the two texts is filled.
  QString path;
  QString refusal;
};

OutputPath outputPath(const QUrl& destination, const QString& layerName, ImageFormat format) {
  const QString local = destination.isLocalFile() ? destination.toLocalFile() : QString();
  // Also reached by a URL that is not a file, since its local path was set to an empty text above.
  if (local.isEmpty()) {
    return {{}, SnapshotGenerator::tr("The destination \"%1\" is not a local file.")
                    .arg(destination.toDisplayString())};
  }
  // Only a whole ".." component is refused: "a/../b.png" is, "a..b.png" is not. A null character
  // would cut the path short in system calls, and in the message it is shown as "_".
  if (local.contains(QChar(0)) || local.split('/').contains(QStringLiteral(".."))) {
    return {{}, SnapshotGenerator::tr("The destination \"%1\" is not a plain file path.")
                    .arg(QString(local).replace(QChar(0), QChar('_')))};
  }
  // An extension makes this the full path of the file. The format written still comes from the
  // settings.
  if (!fileService::getFileExtension(local).isEmpty()) return {QDir::cleanPath(local), {}};
  const QString path =
      exportPathBuilder::buildExportPath(QDir::cleanPath(local), layerName, toFileExtension(format));
  // An empty path means that no file name could be formed from the layer's name.
  if (path.isEmpty()) {
    return {{}, SnapshotGenerator::tr("The layer name \"%1\" cannot be used as a file name.")
                    .arg(QString(layerName).replace(QChar(0), QChar('_')))};
  }
  return {path, {}};
}

// The reason the layer gives no picture, or an empty text: an image layer
// whose raster the project does not hold.
QString rasterRefusal(const AbstractLayerItem& layer, const std::shared_ptr<ImageManager>& images) {
  // A layer of another kind has no raster that could be missing, so it passes.
  if (!qobject_cast<const AbstractLayerItemWithImage*>(&layer)) return QString();
  // Both must hold: the layer reports its data as available, and the project's register returns an
  // image for its id.
  if (layer.dataItemAvailable() && images &&
      images->getGeoTiffImage(application::Uuid(layer.id()))) {
    return QString();
  }
  return SnapshotGenerator::tr("The raster of the layer \"%1\" is missing.")
      .arg(layer.displayName());
}

// The reason the export cannot run, or an empty text. A raster that is
// still to be rendered is not looked for.
QString refusalOf(const QGeoRectangle& region, const AbstractLayerItem* layer, const QSize& size,
                  const std::shared_ptr<ImageManager>& images, std::uint64_t freeBytes,
                  bool rasterRendered) {
  // The checks run in order and the first that fails gives the message. Later ones rely on earlier
  // ones: the raster check dereferences the layer, and the memory figure is taken from a size
  // already known to be in range.
  const auto [widthM, heightM] = extentM(region);
  // Written as negated comparisons so that a NaN extent is refused too.
  if (!region.isValid() || !(widthM > 0.0) || !(heightM > 0.0))
    return SnapshotGenerator::tr("The snapshot region is empty.");
  // A side of exactly kMaxSidePx pixels is still allowed.
  if (size.width() <= 0 || size.height() <= 0 || size.width() > snapshotSizes::kMaxSidePx ||
      size.height() > snapshotSizes::kMaxSidePx) {
    return SnapshotGenerator::tr("A snapshot of %1 x %2 pixels cannot be made.")
        .arg(size.width())
        .arg(size.height());
  }
  if (!layer) return SnapshotGenerator::tr("No layer is selected for the snapshot.");
  if (rasterRendered) {
    const QString missing = rasterRefusal(*layer, images);
    if (!missing.isEmpty()) return missing;
  }
  const double needed = snapshotSizes::ramUsageBytes(QSizeF(size));
  if (needed > double(freeBytes)) {
    // The free memory is capped for the message, because a value above the signed maximum could
    // turn negative in qint64.
    return SnapshotGenerator::tr(
               "A snapshot of %1 x %2 pixels needs %3 of memory, but only %4 is free.")
        .arg(size.width())
        .arg(size.height())
        .arg(helpers::formatDataSize(qint64(needed), 1))
        .arg(helpers::formatDataSize(qint64(std::min<std::uint64_t>(
                                         freeBytes, std::numeric_limits<qint64>::max())),
                                     1));
  }
  return QString();
}

// Writes the image whole or not at all: an existing file stays as it was
// when anything fails.
bool saveImage(const QImage& image, const QString& path, const QByteArray& format, int quality) {
  // Writes to a temporary file beside the target and puts it in the target's place only on
  // commit().
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QImageWriter writer(&file, format);
  writer.setQuality(quality);
  if (!writer.write(image)) {
    // Drops the temporary file; without it the unfinished data could still be committed.
    file.cancelWriting();
    return false;
  }
  // An earlier write error, such as a full disk, shows up here as false, so the result must be
  // passed on.
  return file.commit();
}

// The export task, on a pool thread: renders the scene and saves the file.
bool runExport(SnapshotJob& job, UIProcessTask& task) {
  // The refusal fails the task here rather than in generate(), so that its text reaches the user
  // through the process report like other failures.
  if (!job.refusal.isEmpty()) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << job.refusal.toStdString();
    task.failureMessages().push_back(job.refusal);
    return false;
  }
  SnapshotScene& scene = *job.scene;
  // Comes before the first use of the scene on this thread. The matching release() is in the task
  // that start() adds, so that it follows whichever return is taken here.
  scene.adopt();
  MapRenderer::Settings settings = job.settings;
  settings.layer = scene.layer();
  settings.boundaries = scene.boundaries();
  settings.annotations = scene.annotations();
  // The render covers kRenderShare of the process's bar; the process's
  // cancel stops it.
  float reported = 0.0F;
  // The renderer reports its total progress while the bar takes steps, so only the difference is
  // added: reports of 0.25 and then 0.5 move the bar by 0.2 each. A report that is not higher adds
  // nothing. Returning false asks the renderer to stop.
  const MapRenderProgress progress = [&task, &reported, bar = job.bar](float fraction) {
    if (fraction > reported) {
      bar->incrementProgress(kRenderShare * (fraction - reported));
      reported = fraction;
    }
    return !task.isCanceled();
  };
  const QImage image = scene.renderer().render(settings, progress);
  // A cancel that arrives after the last progress report is caught here, before the disk is
  // touched.
  if (image.isNull() || task.isCanceled()) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "Exporting to QImage failed for layer "
                               << job.layerId.toStdString();
    return false;
  }
  if (!saveImage(image, job.outputPath, job.format, job.quality)) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "Saving layer " << job.layerId.toStdString()
                               << " to image failed: path " << job.outputPath.toStdString();
    return false;
  }
  if (task.isCanceled()) {
    // The cancel came while the file was written: the user gets no file.
    fileService::deleteFile(job.outputPath);
    QUARN_LOG(LogLevel::NOTICE) << kPrefix << "Snapshot cancelled; " << job.outputPath.toStdString()
                                << " deleted";
    return false;
  }
  // Left for onExportFinished(), which deletes the file at this path if the process still ends as
  // cancelled.
  task.result = job.outputPath;
  QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Done saving layer " << job.layerId.toStdString()
                             << "to image with size " << image.sizeInBytes();
  return true;
}

}  // namespace

// JPEG estimates, which use the export's rendering.

double SnapshotGenerator::estimatedJpegBytes(const QGeoRectangle& region, const QUuid& layerId,
                                             const snapshotSizes::OutputFigures& output,
                                             bool includeBasemap) const {
  // A layer without a sample is estimated by FileSizeEstimator, so a figure is given at once and
  // may change when the sample arrives.
  const auto sampled = m_jpegDensities.constFind(layerId);
  if (sampled == m_jpegDensities.constEnd()) {
    return double(m_fileSizeEstimator->estimateSnapshotSize(region, layerId, output.megapixels,
                                                            includeBasemap, true));
  }
  // Outside the layer the picture is white, which takes next to nothing,
  // unless a basemap fills it.
  const AbstractLayerItem* layer = m_project ? m_project->abstractLayerItem(layerId) : nullptr;
  // A basemap covers the whole picture, so the share is 1.0; the same is taken when the layer is
  // not found. A region half inside the layer's box gives 0.5.
  const double share = includeBasemap || !layer ? 1.0 : coveredShare(region, layer->boundingBox());
  // Each side is converted before multiplying, which keeps the product from overflowing an int.
  const double pixels = double(output.dimensions.width()) * double(output.dimensions.height());
  return sampled->bytes(pixels, output.gsdM, share);
}

namespace {

// The JPEG bytes of `image` as a snapshot saves it; none when it cannot be encoded.
std::optional<double> jpegBytes(const QImage& image) {
  // Encodes into memory, so that measuring leaves no file behind.
  QBuffer buffer;
  if (image.isNull() || !buffer.open(QIODevice::WriteOnly)) return std::nullopt;
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(kJpegQuality);
  if (!writer.write(image)) return std::nullopt;
  return double(buffer.size());
}

// `size` made no larger than kMaxSamplePixels, keeping its shape.
QSize sampleSize(QSize size) {
  const double pixels = double(size.width()) * double(size.height());
  // The root spreads the reduction over both sides: 4000 x 1000 is four times the limit, so each
  // side is halved to 2000 x 500.
  if (pixels > kMaxSamplePixels) size *= std::sqrt(kMaxSamplePixels / pixels);
  return size;
}

}  // namespace

// Renders the whole layer at its smallest and largest snapshot sizes, capped by sampleSize(), and
// stores the JPEG bytes per pixel for both resolutions. Must run on the thread of the layer, since
// the scene is copied from it before the job starts.
void SnapshotGenerator::sampleJpegDensity(AbstractLayerItem* layer) {
  auto* withImage = qobject_cast<AbstractLayerItemWithImage*>(layer);
  // A layer whose raster has yet to be rendered into a file is skipped, as is one whose raster is
  // missing.
  if (!withImage || withImage->needsRenderIntoFile() || !m_project || !m_map ||
      !rasterRefusal(*layer, m_project->imageManager()).isEmpty()) {
    return;
  }
  const QGeoRectangle box = layer->boundingBox();
  const auto [widthM, heightM] = extentM(box);
  const QSize coarse = sampleSize(sizeLimit(box, layer->id(), false));
  const QSize fine = sampleSize(sizeLimit(box, layer->id(), true));
  if (coarse.isEmpty() || fine.isEmpty()) return;
  MapRenderer::Settings settings;
  // No basemap, boundaries or annotations: the density must describe the layer's own picture.
  settings.showBasemap = false;
  settings.fitAnnotations = false;
  settings.region = box;
  settings.backgroundColor = QColor(Qt::white);
  // Copied here, where the layer lives; drawn and dropped on the pool thread.
  auto scene = std::make_shared<SnapshotScene>(withImage, QVector<GeometryItem*>(),
                                               QVector<AnnotationItem*>(),
                                               m_project->imageManager(), *m_map);
  // The scene is shared into the job, which keeps it alive. The extents are captured under new
  // names because C++17 does not allow structured bindings to be captured directly.
  const auto work = [scene, settings, coarse, fine, widthM = widthM, heightM = heightM](
                        jobs::JobFeedback& feedback) -> std::optional<snapshotSizes::JpegDensity> {
    scene->adopt();
    MapRenderer::Settings drawn = settings;
    drawn.layer = scene->layer();
    // Bytes of the whole file over its pixels: 250,000 bytes for 1000 x 500 pixels give 0.5. A
    // render that gives no image leads to no value.
    const auto perPixel = [&](const QSize& size) -> std::optional<double> {
      drawn.imageSize = size;
      const QImage image =
          scene->renderer().render(drawn, [&feedback](float) { return !feedback.isCancelled(); });
      const std::optional<double> bytes = jpegBytes(image);
      return bytes ? std::optional<double>(*bytes / (double(size.width()) * size.height()))
                   : std::nullopt;
    };
    const std::optional<double> coarseBytes = perPixel(coarse);
    const std::optional<double> fineBytes = perPixel(fine);
    // Done before the results are checked, so that the scene is released on this thread after a
    // failed or cancelled render too.
    scene->release();
    // One 8 x 8 block of plain white takes hardly any data, so the size of its file stands for the
    // fixed part of each JPEG.
    QImage blank(8, 8, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const std::optional<double> header = jpegBytes(blank);
    if (!coarseBytes || !fineBytes || !header) return std::nullopt;
    const auto gsdOf = [&](const QSize& size) {
      return snapshotSizes::outputFigures(widthM, heightM, size).gsdM;
    };
    // The header counted once per file, not per pixel.
    const auto withoutHeader = [&](double bytes, const QSize& size) {
      // With 0.5 bytes a pixel at 1000 x 500 and a header of 1000 bytes, 0.002 is taken off and
      // 0.498 remains. Never below zero.
      return std::max(0.0, bytes - *header / (double(size.width()) * size.height()));
    };
    return snapshotSizes::JpegDensity{*header, gsdOf(coarse), withoutHeader(*coarseBytes, coarse),
                                      gsdOf(fine), withoutHeader(*fineBytes, fine)};
  };
  const QUuid id = layer->id();
  // The handle is kept because the destructor has to cancel the job and wait for it.
  m_samples.push_back(jobs::runJob(
      this, work, [this, id](jobs::JobResult<std::optional<snapshotSizes::JpegDensity>> result) {
        const std::optional<snapshotSizes::JpegDensity> density = result.valueOr(std::nullopt);
        // A failed or cancelled sample changes nothing: an earlier density, or else the estimator,
        // stays in use.
        if (!density) return;
        m_jpegDensities.insert(id, *density);
        // Tells listeners to ask again, as the estimate for this layer now comes from the sample.
        emit fileEstimatorReady();
      }));
  const std::shared_ptr<GeoTiffImage> image =
      m_project->imageManager()->getGeoTiffImage(application::Uuid(id));
  // A raster without overviews is sampled a second time when that state changes, and the new
  // density replaces the first.
  if (image && !image->hasOverviews()) {
    QPointer<AbstractLayerItem> target(layer);
    // The handle exists only after connect() returns, yet the slot needs it to disconnect itself;
    // the shared pointer is captured first and filled afterwards.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(image.get(), &GeoTiffImage::hasOverviewsChanged, this, [this, target, once] {
      // Runs once per connection; the new sample connects again if there are still no overviews.
      // The layer may have been deleted in the meantime, hence the guarded pointer.
      disconnect(*once);
      if (target) sampleJpegDensity(target);
    });
  }
}

// Returns before the file is written; the outcome comes with generationFinished. Refusals are
// collected in the job, and the job is started even then so that the message is delivered.
void SnapshotGenerator::generate(const QGeoRectangle& region, AbstractLayerItem* layer,
                                 const GenerationSettings& settings) {
  // Shared because both the callback and the process task hold it, and its unique scene pointer
  // makes it impossible to copy.
  auto job = std::make_shared<SnapshotJob>();
  const bool png = settings.imageFormat == ImageFormat::PNG;
  job->format = png ? QByteArrayLiteral("png") : QByteArrayLiteral("jpeg");
  job->quality = png ? kPngQuality : kJpegQuality;
  job->layerId = layer ? layer->idAsString() : QString();
  auto* withImage = qobject_cast<AbstractLayerItemWithImage*>(layer);
  const bool rendersFirst = withImage && withImage->needsRenderIntoFile();
  if (!m_project || !m_map) {
    job->refusal = tr("No project is open.");
  } else {
    // For a layer that is rendered first, the raster check is left out here and made in the
    // callback below.
    job->refusal = refusalOf(region, layer, settings.size, m_project->imageManager(),
                             m_availableMemory(), !rendersFirst);
  }
  // An empty refusal also means that the layer is not null, which the call below depends on.
  if (job->refusal.isEmpty()) {
    const OutputPath output = outputPath(settings.destination, layer->displayName(),
                                         settings.imageFormat);
    job->outputPath = output.path;
    job->refusal = output.refusal;
  }
  if (!job->refusal.isEmpty() || !rendersFirst) {
    if (job->refusal.isEmpty()) prepare(*job, region, layer, settings);
    start(job);
    return;
  }
  // A zone layer's raster is made on the main thread, where the layer lives,
  // before the scene copies it.
  m_preparing = true;
  // The callback may come after the generator or the layer is gone, so both are held by guarded
  // pointers. Region and settings are captured as copies, because the caller's references need not
  // last that long.
  QPointer<SnapshotGenerator> self(this);
  QPointer<AbstractLayerItem> target(layer);
  helpers::progress::Config ownBar;
  ownBar.bar = &m_bar;
  ownBar.notices = &m_notices;
  withImage->renderIntoFile(ownBar, [self, target, job, region, settings](bool rendered) {
    if (!self) return;
    self->m_preparing = false;
    // The project is tested again, since it may have closed while the zones were drawn.
    if (!rendered || !target || !self->m_project) {
      job->refusal = tr("The zones of the layer could not be drawn.");
    } else {
      // The check that was postponed: the raster must now be in the project's register.
      job->refusal = rasterRefusal(*target, self->m_project->imageManager());
    }
    if (job->refusal.isEmpty()) self->prepare(*job, region, target, settings);
    self->start(job);
  });
}

// Fills the render settings and copies the scene, on the main thread, where layers and models
// live. Call it only for a job without refusal: the project, the map and the layer are used
// unchecked.
void SnapshotGenerator::prepare(SnapshotJob& job, const QGeoRectangle& region,
                                AbstractLayerItem* layer, const GenerationSettings& settings) {
  MapRenderer::Settings& render = job.settings;
  render.showBasemap = settings.includeBasemap;
  // The region is what the user framed: not widened for labels.
  render.fitAnnotations = false;
  render.lineWidth = 2.3F;
  render.imageSize = settings.size;
  render.region = region;
  // JPEG has no transparency, so empty areas are made white; a PNG leaves them see-through.
  render.backgroundColor =
      settings.imageFormat == ImageFormat::JPEG ? QColor(Qt::white) : QColor(Qt::transparent);

  QVector<GeometryItem*> boundaries;
  const MapOverlayController* overlay = m_project->mapOverlayController();
  // Boundaries are drawn only while the map shows them; otherwise the list stays empty.
  if (overlay && overlay->boundariesVisible() && m_project->boundaryModel())
    boundaries = m_project->boundaryModel()->boundaryGeometries();
  if (const AnnotationBackend* annotations = m_project->annotationBackend())
    render.annotationDisplayState = annotations->annotationDisplayState();
  QVector<AnnotationItem*> annotations;
  // Only this layer's annotations are taken, not those of other layers.
  const AnnotationController* controller = layer->annotationController();
  if (controller && controller->annotationModel())
    annotations = controller->annotationModel()->annotations();
  // The cast gives null for a layer without a raster.
  job.scene = std::make_unique<SnapshotScene>(qobject_cast<AbstractLayerItemWithImage*>(layer),
                                              boundaries, annotations, m_project->imageManager(),
                                              *m_map);
}

// Replaces the previous process with a new one that has a single task, for refused jobs as well.
void SnapshotGenerator::start(std::shared_ptr<SnapshotJob> job) {
  UIProcessConfiguration configuration;
  configuration.busyStateController = m_busyState;
  configuration.message = tr("Exporting…");
  configuration.cancelNotificationCode = notification::Code::NONE;
  configuration.canCancel = true;
  configuration.busyState = BusyStateController::BLOCKED;
  configuration.bar = &m_bar;
  job->bar = &m_bar;
  // Cut off before it is replaced, so that a late end of the old process is not taken for the end
  // of the new one.
  if (m_process) m_process->disconnect(this);
  m_process = std::make_unique<UIProcess>(std::move(configuration));
  // Connected before the process starts, so that a quick end, as with a refused job, is not
  // missed.
  connect(m_process.get(), &UIProcess::uiProcessFinished, this,
          &SnapshotGenerator::onExportFinished);

  UITaskConfiguration task;
  // Zero, as runExport() moves the bar itself.
  task.progressFraction = 0.0F;
  task.isMandatoryTask = false;
  task.isCancellable = true;
  // The captured pointer keeps the job alive until the task is dropped, whatever happens to the
  // generator's other references.
  m_process->addTask(std::move(task), [job](UIProcessTask& running) {
    const bool done = runExport(*job, running);
    // Follows every outcome of runExport(), on the thread that adopted the scene; a refused job
    // has none.
    if (job->scene) job->scene->release();
    return done;
  });
  m_process->start();
}

// Turns the report of the ended process into one signal, and removes the file if the cancel came
// after the task had already succeeded.
void SnapshotGenerator::onExportFinished() {
  if (!m_process) return;
  // A reference into m_process, so the result code and the messages are copied out before the
  // signal is emitted.
  const UIProcessReport& report = m_process->report();
  const application::Result result = report.resultCode();
  if (result == application::Result::CANCELLED) {
    for (const UIProcessTask::Result& value : report.taskResults) {
      // A task result can hold other types, and a task that failed stored no path. The file test
      // keeps the deletion away from folders and from files already removed by runExport().
      const QString* path = std::get_if<QString>(&value);
      if (path && QFileInfo(*path).isFile()) fileService::deleteFile(*path);
    }
  }
  QStringList messages;
  for (const QString& message : report.failureMessages) messages.append(message);
  emit generationFinished(result, messages);
}

}  // namespace application::exports
