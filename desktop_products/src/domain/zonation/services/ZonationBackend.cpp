/*
 * Turns the selected raster layer into a coloured zone layer and keeps it as a preview. A request
 * goes from computeZoneMap through the overviews callback to startComputation, which hands
 * computeZonation to a background job; the job's end callback, back in the backend, builds the
 * layer item and announces the result. The worker part reads the raster, computes zones in pixel
 * corners, places them on the ground, renders them to a file and registers that file with the
 * image manager. m_generation ties these asynchronous steps together: a callback that carries an
 * older number belongs to a superseded request. The rendering file and its registration belong to
 * the run until it succeeds, then to the preview, and finally to whoever takes the preview.
 */
#include "domain/zonation/services/ZonationBackend.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QPointer>

#include <cmath>
#include <limits>

#include "Common/geoimage/GeoImageTransform.h"
#include "Common/geoimage/GeolocatedImage.h"
#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/utils/Deferred.h"
#include "Common/utils/Log.h"
#include "Tillmark/zonation/Zonation.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/services/FileDeletion.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"
#include "domain/zonation/services/ZonationLayerFactory.h"
#include "domain/zonation/services/ZonationRenderer.h"

using application::Result;
using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;
using quarn::coordinates::LatLng;
using quarn::log::LogLevel;

#define BACKEND_LOG(level) QUARN_LOG(level) << "ZonationBackend: "

namespace {

template <typename E>
const char* nameOf(E value) {
  // valueToKey returns null for a value without an enumerator, and a null char pointer must not be
  // streamed into the log, so such a value is logged as empty text.
  const char* name = QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value));
  return name ? name : "";
}

}  // namespace

namespace zonationBackendInternal {

// Serves the failed run, the superseded run and the discarded preview alike. The clean-up guard
// can call it before anything was written, so the files need not exist yet.
void deleteZonationFiles(const QString& dataFolder, const QString& zoneFileName) {
  fileService::deleteFile(dataFolder + fileService::buildZonationRenderingFileName(zoneFileName));
  for (const QString& name : fileService::relatedFileNames(zoneFileName)) {
    fileService::deleteFile(dataFolder + name);
  }
}

namespace {

// The text must be a literal marked with QT_TRANSLATE_NOOP under this same context. Otherwise the
// lookup finds no translation and gives the source text back.
QString translated(const char* text) {
  return QCoreApplication::translate("zonationBackendInternal", text);
}

// The cast succeeds only if the image stores its pixels as T, so the result also tells the caller
// whether to try another type. `values` is left untouched when it returns false.
template <typename T>
bool copyLayers(const quarn::image::ImageBase& image, quarn::zonation::Raster& values) {
  const auto* typed = dynamic_cast<const quarn::image::Image<T>*>(&image);
  if (!typed || typed->layers.empty()) return false;
  values = typed->layers[0].data.template cast<float>();
  bool hasAlpha = false;
  for (const auto& band : image.bands()) hasAlpha |= band.type == quarn::image::BandType::ALPHA;
  // A second layer counts as alpha only when a band is declared as such; otherwise it is ignored
  // and the first layer is returned unchanged.
  if (hasAlpha && typed->layers.size() > 1) {
    const auto alpha = typed->layers[1].data.template cast<float>();
    // NaN compares unequal to 0, so a NaN alpha keeps the value.
    values = (alpha == 0.0f).select(std::numeric_limits<float>::quiet_NaN(), values);
  }
  return true;
}

// The first layer as floats, NaN where an alpha layer is 0; false for an
// image without raster data.
bool valuesOf(const quarn::image::ImageBase& image, quarn::zonation::Raster& values) {
  // Tries one pixel type after another and stops at the first match. An image of another pixel
  // type ends as false, which computeGuarded reports as an unreadable input.
  return copyLayers<float>(image, values) || copyLayers<unsigned short>(image, values) ||
         copyLayers<unsigned char>(image, values) || copyLayers<int>(image, values);
}

// Positive for a clockwise ring, east first and north second.
double orientationSum(const std::vector<Eigen::Vector2d>& ring) {
  // Adds up the signed trapezoids between each edge and the east axis. The clockwise ring (0,0),
  // (0,10), (10,10), (10,0), (0,0) gives 0 + 100 + 0 + 0 = 100, and the reversed ring gives -100.
  // No closing edge is added, so the ring has to repeat its first point at the end.
  double sum = 0.0;
  double correction = 0.0;
  // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an empty
  // ring.
  for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
    const Eigen::Vector2d& b = ring[i];
    const Eigen::Vector2d& a = ring[i + 1];
    const double term = 0.5 * (a.x() - b.x()) * (a.y() + b.y());
    // Compensated summation: `correction` holds what rounding cut off the last addition and is fed
    // into the next term. Far from the origin the terms are large and nearly cancel, so plain
    // addition could spoil the sum of a small ring, and with it the sign.
    const double corrected = term + correction;
    const double next = sum + corrected;
    correction = corrected - (next - sum);
    sum = next;
  }
  return sum;
}

// Makes outer rings clockwise and holes counter-clockwise, the same convention the ZoneData tests
// use. It has to run on metres, since orientationSum reads x as east and y as north. Reversing
// keeps a closed ring closed, and a ring whose sum is exactly 0 stays as it is.
void orientRings(quarn::geometry::GeometryGroup<Eigen::Vector2d>& group) {
  using quarn::geometry::GeometryType;
  for (auto& geometry : group.geometries) {
    if (geometry.type != GeometryType::Polygon && geometry.type != GeometryType::MultiPolygon) {
      continue;
    }
    for (auto& polygon : geometry.polygons) {
      if (polygon.outer.size() >= 2 && orientationSum(polygon.outer) < 0) {
        std::reverse(polygon.outer.begin(), polygon.outer.end());
      }
      for (auto& inner : polygon.inners) {
        if (inner.size() >= 2 && orientationSum(inner) > 0)
          std::reverse(inner.begin(), inner.end());
      }
    }
  }
}

// The steps under the clean-up guard, which deletes the files and stops the
// bar on every path but success, exceptions included.
Result computeGuarded(const QString& dataFolder, const QString& inputFileName,
                      const QString& zoneFileName,
                      const QUuid& layerId, const std::shared_ptr<ImageManager>& imageManager,
                      const quarn::config::Config& config,
                      quarn::zonation::LevelOfDetail levelOfDetail, int classCount,
                      jobs::JobFeedback& feedback, NotificationService* notices) {
  // Declared before the reader and the renderer, so it fires after both are destroyed. The names
  // are captured by value, but `feedback` by reference, which is sound because the caller's object
  // outlives this call.
  quarn::utils::Deferred cleanUp([dataFolder, zoneFileName, &feedback] {
    deleteZonationFiles(dataFolder, zoneFileName);
    feedback.markFailed();
  });
  {
    // The bar is shared out by step: reading takes it to 0.05, computing the zones to 0.80 and
    // rendering to 1.0. The ranges given to progressCallback below must keep joining up, or the
    // bar would jump.
    feedback.setProgress(0.01F);

    BACKEND_LOG(LogLevel::DEBUG) << "Reading image of input layer...";
    const std::string path =
        (dataFolder + inputFileName).toUtf8().toStdString();
    const quarn::imageio::GeoTiffReader reader(path, false, true);
    const double gsd = reader.getGeoImageTransform().gsdMeters();
    // Reduces fine rasters to pixels of about 1 m and leaves coarser ones alone. A gsd of 0.25 m
    // gives scale 4, while 2 m gives max(0.5, 1) = 1. The pixel size passed to computeZoneMap,
    // max(gsd, 1.0), follows the same rule, so the two must change together.
    const double scale = std::max(1.0 / gsd, 1.0);
    const std::unique_ptr<quarn::geoimage::GeolocatedImage> image =
        reader.read(0, 0, reader.rows(), reader.cols(), scale);
    quarn::zonation::Raster values;
    if (!image || !image->getImagePtr() || !valuesOf(*image->getImagePtr(), values)) {
      BACKEND_LOG(LogLevel::ERROR) << "Unable to read input image.";
      // An empty Result means failure, because its result member starts out as FAILED.
      return {};
    }

    feedback.setProgress(0.05F);
    BACKEND_LOG(LogLevel::DEBUG) << "Computing zone map...";
    feedback.setMessage(
        translated(QT_TRANSLATE_NOOP("zonationBackendInternal", "Computing Zonation…")));
    const quarn::zonation::ZoneGroup zones = quarn::zonation::computeZoneMap(
        values, static_cast<float>(std::max(gsd, 1.0)), static_cast<unsigned long>(classCount),
        levelOfDetail, ZoneData::AVG_VALUE_ATTRIBUTE_KEY, config,
        feedback.progressCallback(0.05F, 0.80F));
    // An empty group can mean a cancelled run or a raster without zones. The cancel flag tells
    // them apart, so that a stop by the user is not logged and returned as an error.
    if (zones.geometries.empty()) {
      if (feedback.isCancelled()) {
        BACKEND_LOG(LogLevel::NOTICE) << "Zonation computation cancelled";
        return {{}, {}, application::Result::CANCELLED};
      }
      BACKEND_LOG(LogLevel::ERROR) << "Zonation computation found no zone";
      return {};
    }

    BACKEND_LOG(LogLevel::DEBUG) << "Converting and ordering geometry...";
    // Zone points are (column, row) corners of the reduced raster's pixels.
    // They are placed through the full raster's transform, stretched by the
    // exact ratio of the two sizes: the reduced raster's whole pixels do not
    // span the full raster's extent, and its own transform would leave a
    // strip of the layer outside every zone (or zones beyond the layer).
    const quarn::geoimage::GeoImageTransform& transform = reader.getGeoImageTransform();
    // For example, 1003 rows reduced to 250 give 1003 / 250 = 4.012, so the bottom corner at row
    // 250 lands on row 1003. A plain factor of 4 would end at row 1000.
    const double rowScale = static_cast<double>(reader.rows()) /
                            static_cast<double>(image->getImagePtr()->rows());
    const double colScale = static_cast<double>(reader.cols()) /
                            static_cast<double>(image->getImagePtr()->cols());
    auto metres = quarn::geometry::convertGeometryGroup(
        zones, [&](const quarn::zonation::ZonePoint& point) {
          // Zone points hold the column first, whereas pixelToMeters takes the row first, hence
          // the swapped indices.
          return transform.pixelToMeters(static_cast<double>(point[1]) * rowScale,
                                         static_cast<double>(point[0]) * colScale);
        });
    // Must come before the conversion to latitude and longitude below, while the points are still
    // plain east and north metres.
    orientRings(metres);
    const quarn::coordinates::ProjectedCoordinates& local = transform.getLocalCS();
    Result result;
    result.zones = ZoneData::zoneDataFromGeometry(quarn::geometry::convertGeometryGroup(
        metres, [&local](const Eigen::Vector2d& point) { return local.toGPS(point); }));

    const QString renderingFileName = fileService::buildZonationRenderingFileName(zoneFileName);
    const QString renderingPath = dataFolder + renderingFileName;
    BACKEND_LOG(LogLevel::DEBUG) << "Rendering zonation to GeoTIFF file "
                                 << renderingFileName.toStdString() << "...";
    feedback.setMessage(
        translated(QT_TRANSLATE_NOOP("zonationBackendInternal", "Rendering Zonation…")));
    ZonationRenderer renderer(result.zones, QUuid::createUuid(), dataFolder, renderingFileName,
                              nullptr);
    const ZonationResultCode code =
        renderer.renderToFile(feedback.progressCallback(0.80F, 1.0F), notices);
    if (code != ZonationResultCode::SUCCESS) {
      BACKEND_LOG(LogLevel::ERROR) << "Rendering the zonation failed: " << nameOf(code);
      // Cancelling during rendering arrives as a result code, not as an exception, and is passed
      // on as CANCELLED. The guard deletes the partly written rendering in both cases.
      return {{},
              {},
              code == ZonationResultCode::CANCELED ? application::Result::CANCELLED
                                                   : application::Result::FAILED};
    }
    result.imageRenderData = renderer.imageRenderData();
    if (!result.imageRenderData.valid) {
      BACKEND_LOG(LogLevel::ERROR) << "Retrieving the ImageRenderData failed.";
      return {};
    }
    imageManager->addGeoTiffImage(application::Uuid(layerId), renderingPath);
    // Dismissed only after the raster is registered: if registering throws, the guard still
    // deletes the files. From here on the files belong to the returned result, and the job's end
    // callback has to keep or delete them.
    cleanUp.dismiss();
    result.result = application::Result::SUCCESS;
    return result;
  }
}

// Turns an exception into a FAILED result. By the time the handler runs, leaving computeGuarded
// has already triggered its guard, so the files are deleted and the bar is marked as failed.
Result computeZonation(const QString& dataFolder, const QString& inputFileName,
                       const QString& zoneFileName,
                       const QUuid& layerId, const std::shared_ptr<ImageManager>& imageManager,
                       const quarn::config::Config& config,
                       quarn::zonation::LevelOfDetail levelOfDetail, int classCount,
                       jobs::JobFeedback& feedback, NotificationService* notices) {
  try {
    return computeGuarded(dataFolder, inputFileName, zoneFileName, layerId, imageManager, config, levelOfDetail,
                          classCount, feedback, notices);
  } catch (const std::exception& e) {
    BACKEND_LOG(LogLevel::ERROR) << "Computing Zonation failed because of: " << e.what();
    return {};
  }
}

// The bar a computation shows from its start; its steps rename it.
jobs::JobOptions computationBar(ProgressService& bar) {
  return {translated(QT_TRANSLATE_NOOP("zonationBackendInternal", "Reading image…")), true,
          notification::Code::CONFIRM_CANCEL_PROCESSING, &bar};
}

}  // namespace
}  // namespace zonationBackendInternal

ZonationBackend::ZonationBackend(const quarn::config::Config& config,
                                 const std::shared_ptr<ImageManager>& imageManager,
                                 ProgressService& bar, NotificationService& notices,
                                 application::mixpanel::MixpanelRecorder& usageEvents,
                                 LayersListModel* layers, const QObject* selectedLayer,
                                 const application::paths::Folders& folders, QObject* parent)
    : QObject(parent),
      m_folders(folders),
      m_imageManager(imageManager),
      m_config(config),
      m_bar(bar),
      m_notices(notices),
      m_usageEvents(usageEvents) {
  // computingZonationFinished carries it, also through queued connections.
  qRegisterMetaType<application::Result>();
  // The position is the meaning: startComputation maps index 0 to Normal and 1 to High, so the
  // order here must match it.
  m_detailOptions << tr("Normal") << tr("High");
  int preselected = 0;
  if (layers) {
    for (int row = 0; row < layers->numLayers(); ++row) {
      auto* image = qobject_cast<ImageLayerItem*>(layers->getLayer(row));
      if (!image || image->layerType() != application::LayerType::IMAGE ||
          image->numberOfBands() != 1 || !image->dataItemAvailable()) {
        continue;
      }
      // The size before appending is the index this layer is about to get: with two layers already
      // listed, the selected one becomes index 2. Names and layers are appended together so that
      // one index serves both lists.
      if (image == selectedLayer) preselected = m_availableLayers.size();
      m_availableLayers.append(image);
      m_availableLayerNames.append(image->displayName());
    }
    // With no suitable layer this still sets index 0, which is outside the empty list, so
    // getSelectedLayer returns null. Without a layer model the index stays at -1, with the same
    // effect.
    setSelectedLayerIndex(preselected);
  }
  // A preview fits only the settings it was computed with, so a change to any of the three
  // selections discards it. The connections are made after the preselection above, which therefore
  // triggers no reset.
  connect(this, &ZonationBackend::selectedLayerIndexChanged, this,
          &ZonationBackend::resetGeneratedZonationLayerItem);
  connect(this, &ZonationBackend::selectedDetailIndexChanged, this,
          &ZonationBackend::resetGeneratedZonationLayerItem);
  connect(this, &ZonationBackend::selectedClassIndexChanged, this,
          &ZonationBackend::resetGeneratedZonationLayerItem);
}

ZonationBackend::~ZonationBackend() {
  // The worker is stopped and waited for first, then a preview that nobody took is deleted
  // together with its files. A preview already handed over is not affected.
  stopRunningComputation();
  resetGeneratedZonationLayerItem();
}

QStringList ZonationBackend::availableClasses() const {
  QStringList classes;
  for (int count : m_classNumbers) classes.append(QString::number(count));
  return classes;
}

void ZonationBackend::setSelectedLayerIndex(int index) {
  // Choosing the same entry again must not emit, because the signal discards the preview. The
  // index is stored unchecked; the getters deal with one that is out of range.
  if (index == m_selectedLayerIndex) return;
  m_selectedLayerIndex = index;
  emit selectedLayerIndexChanged();
}

void ZonationBackend::setSelectedDetailIndex(int index) {
  if (index == m_selectedDetailIndex) return;
  m_selectedDetailIndex = index;
  emit selectedDetailIndexChanged();
}

void ZonationBackend::setSelectedClassIndex(int index) {
  if (index == m_selectedClassIndex) return;
  m_selectedClassIndex = index;
  emit selectedClassIndexChanged();
}

ImageLayerItem* ZonationBackend::getSelectedLayer() const {
  if (m_selectedLayerIndex < 0 || m_selectedLayerIndex >= m_availableLayers.size()) return nullptr;
  return qobject_cast<ImageLayerItem*>(m_availableLayers[m_selectedLayerIndex]);
}

QString ZonationBackend::getSelectedDetail() const {
  return m_detailOptions.value(m_selectedDetailIndex);
}

int ZonationBackend::getSelectedClassNumber() const {
  // 0 stands for no valid choice, since the offered numbers run from 2 to 7: index 0 gives 2,
  // index 5 gives 7 and index 6 gives 0. Callers test for 0 before computing.
  return m_classNumbers.value(m_selectedClassIndex, 0);
}

bool ZonationBackend::isComputing() const { return m_computation.isWorking(); }

void ZonationBackend::stopRunningComputation() {
  if (!m_computation.isWorking()) return;
  // Cancelling only asks the worker to stop. The wait then blocks the calling thread until the run
  // has ended, so a following run does not overlap with it.
  m_computation.cancel();
  m_computation.waitForFinished();
}

void ZonationBackend::computeZoneMap(const QSet<QString>& existingLayerNames) {
  stopRunningComputation();
  // Raised before anything else can return, so even a refused request makes earlier ones stale. If
  // request 1 still waits for its overviews when request 2 arrives, its callback carries 1, finds
  // 2 here and gives up. Numbers are compared for equality only.
  const unsigned generation = ++m_generation;
  resetGeneratedZonationLayerItem();

  const ImageLayerItem* layer = getSelectedLayer();
  if (!layer || !layer->dataItemAvailable() || !m_imageManager ||
      !m_imageManager->hasGeoTiffImage(application::Uuid(layer->id()))) {
    BACKEND_LOG(LogLevel::ERROR) << "No layer selected to compute zone map";
    return;
  }
  if (getSelectedClassNumber() == 0) {
    BACKEND_LOG(LogLevel::ERROR) << "No number of zones selected to compute zone map";
    return;
  }
  // Copies what the later steps need, so the callbacks do not hold a pointer to a layer that may
  // be removed while the overviews are being built.
  const Input input{layer->id(), layer->fileName(), layer->capabilities()};
  const std::shared_ptr<GeoTiffImage> image =
      m_imageManager->getGeoTiffImage(application::Uuid(layer->id()));
  helpers::progress::Config progress;
  progress.mode = helpers::progress::Config::Mode::GLOBAL;
  progress.progressFraction = 1.0F;
  progress.bar = &m_bar;
  const QPointer<ZonationBackend> self(this);
  image->operateOnOverviews(
      progress,
      [self, input, existingLayerNames, generation](Result overviews) {
        // The null check has to come first: the QPointer is cleared when the backend is destroyed,
        // and reading m_generation through it would then crash.
        if (!self || generation != self->m_generation) return;  // superseded or gone
        if (overviews != application::Result::SUCCESS) {
          BACKEND_LOG(LogLevel::ERROR)
              << "Computing zonation failed due to failed overviews generation.";
          // The outcome is forwarded as it came, so listeners can still tell a cancelled overview
          // step from a failed one.
          emit self->computingZonationFinished(overviews);
          return;
        }
        self->startComputation(input, existingLayerNames, generation);
      },
      &m_notices);
}

void ZonationBackend::startComputation(const Input& input, const QSet<QString>& existingLayerNames,
                                       unsigned generation) {
  using zonationBackendInternal::Result;
  // The number of zones and the detail level are read now, after the overviews are done, while the
  // layer is the one recorded in `input`. The count is therefore tested again.
  const int classCount = getSelectedClassNumber();
  if (classCount == 0) {
    BACKEND_LOG(LogLevel::ERROR) << "No number of zones selected to compute zone map";
    emit computingZonationFinished(application::Result::FAILED);
    return;
  }
  auto level = quarn::zonation::LevelOfDetail::Normal;
  if (m_selectedDetailIndex == 1) {
    level = quarn::zonation::LevelOfDetail::High;
  } else if (m_selectedDetailIndex != 0) {
    BACKEND_LOG(LogLevel::ERROR) << "Cannot find LevelOfDetail: "
                                 << getSelectedDetail().toStdString();
  }
  const QString name = helpers::uniqueDisplayName(existingLayerNames, tr("Zonation"), false);
  // One id names the zone file, registers the rendering and identifies the layer item, which is
  // what lets a later reset find and remove all three.
  const QUuid id = QUuid::createUuid();
  const QString fileName = fileService::buildFileName(application::LayerType::ZONATION, id, {});
  // Local copies let the [=] lambda below do without members. Naming a member in it would capture
  // `this` and have the worker read the backend's state from another thread.
  const QString inputFileName = input.fileName;
  const std::shared_ptr<ImageManager> manager = m_imageManager;
  const quarn::config::Config config = m_config;
  NotificationService* notices = &m_notices;
  const QString dataFolder = m_folders.dataFolder();
  auto work = [=](jobs::JobFeedback& feedback) {
    return zonationBackendInternal::computeZonation(dataFolder, inputFileName, fileName, id, manager, config,
                                                    level, classCount, feedback, notices);
  };
  auto done = [this, dataFolder, input, name, id, fileName, generation](jobs::JobResult<Result> outcome) {
    // Cancelled before it began, the work gave no value.
    const Result r = outcome.valueOr(
        {{},
         {},
         outcome.cancelled() ? application::Result::CANCELLED : application::Result::FAILED});
    BACKEND_LOG(LogLevel::NOTICE) << "Computing zonation finished with result = "
                                  << nameOf(r.result);
    if (r.result == application::Result::SUCCESS) {
      // A successful run has dismissed its guard and registered its raster, so both have to be
      // undone by hand when the result is no longer wanted.
      if (generation != m_generation) {
        // A later computation was asked for meanwhile: this one's
        // rendering would be orphaned.
        m_imageManager->removeGeoTiffImage(application::Uuid(id));
        zonationBackendInternal::deleteZonationFiles(dataFolder, fileName);
        // Returns without a signal, as the result belongs to a request that has been replaced; the
        // newer one reports its own end.
        return;
      }
      // Adds 1 to a running count instead of setting it, so three successful runs add 3. It counts
      // computed zonations, including those whose preview is later discarded.
      m_usageEvents.updateMixpanelEvent(MixpanelEventType::PROJECT_CLOSED,
                                        MixpanelProperty::NUMBER_OF_CREATED_DATA_UNITS, QVariant(1),
                                        application::mixpanel::ValueSetMethod::ADD);
      std::unique_ptr<ZonationLayerItem> item = ZonationLayerFactory().createLayer(
          input.capabilities, r.zones, m_imageManager, input.layerId, id, fileName, name);
      item->setDataFolder(dataFolder);
      r.imageRenderData.fillMapImageData(item->mapImageData());
      // Comes after the data folder and the image data are filled in, because the setter emits at
      // once and listeners should find a complete item.
      setGeneratedZonationLayerItem(std::move(item));
    }
    // Emitted last, so on success a listener can already take the preview from inside its handler.
    emit computingZonationFinished(r.result);
  };
  // A run stopped for this one still hands back its end, as the backend's.
  m_computation.detach();
  m_computation = jobs::runJob(this, std::move(work), std::move(done),
                               zonationBackendInternal::computationBar(m_bar));
}

void ZonationBackend::resetGeneratedZonationLayerItem() {
  if (!m_generated) return;
  // Unregistered first, so that the manager does not keep a raster whose file is gone. The item is
  // released after both steps, since they read its id and file name.
  if (m_imageManager) m_imageManager->removeGeoTiffImage(application::Uuid(m_generated->id()));
  zonationBackendInternal::deleteZonationFiles(m_folders.dataFolder(), m_generated->fileName());
  m_generated.reset();
  emit generatedZonationLayerItemChanged();
}

void ZonationBackend::setGeneratedZonationLayerItem(std::unique_ptr<ZonationLayerItem> item) {
  // Setting the item already held, or null when there is none, emits nothing. Replacing an item
  // frees it without touching its files, so a previous preview has to be reset beforehand, as
  // computeZoneMap does.
  if (item.get() == m_generated.get()) return;
  m_generated = std::move(item);
  emit generatedZonationLayerItemChanged();
}

std::unique_ptr<ZonationLayerItem> ZonationBackend::takeGeneratedZonationLayerItem() {
  // Moving leaves m_generated null, so a later reset or the destructor returns early and the files
  // stay for the new owner.
  return std::move(m_generated);
}

void ZonationBackend::generateCalculatedMixpanelEvent() const {
  const ImageLayerItem* layer = getSelectedLayer();
  using application::mixpanel::PropertyValue;
  // The event is opened and finished in one go with a fixed processing time of 0. Without a
  // selected layer the source type is sent as an empty value.
  m_usageEvents.initMixpanelEvent(
      MixpanelEventType::ZONATION_CALCULATED,
      {PropertyValue{MixpanelProperty::SOURCE_LAYER_TYPE,
                     layer ? QVariant::fromValue(layer->imageLayerType()) : QVariant()},
       PropertyValue{MixpanelProperty::LEVEL_OF_ZONATION_DETAIL, getSelectedDetail()},
       PropertyValue{MixpanelProperty::ZONATION_CLASSES, getSelectedClassNumber()},
       PropertyValue{MixpanelProperty::PROCESSING_TIME, 0}});
  m_usageEvents.finishMixpanelEvent(MixpanelEventType::ZONATION_CALCULATED);
}
