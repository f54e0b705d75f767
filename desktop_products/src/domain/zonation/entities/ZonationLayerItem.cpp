/*
 * A map layer that owns its MapZone children, totals their area and amount, saves them as a
 * shapefile and renders them into a GeoTIFF in the same data folder. A render request queues its
 * callback; at most one job runs at a time, and its outcome sets m_renderState and answers every
 * waiting callback from the event loop. An image already on disk is used without rendering. Its
 * name derives from the data file's name, so saving under a new name has to move the image and its
 * registration with the ImageManager along.
 */
#include "domain/zonation/entities/ZonationLayerItem.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaEnum>
#include <QTimer>

#include <limits>

#include "Common/imageio/include/imageio/TiffRelatedFiles.h"
#include "Common/utils/Log.h"
#include "domain/core/entities/image/MapImageData.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/services/FileDeletion.h"
#include "domain/core/services/VectorFiles.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/zonation/services/ZonationRenderer.h"

using application::LayerType;
using quarn::log::LogLevel;

#define LAYER_LOG(level) QUARN_LOG(level) << "ZonationLayerItem: "

namespace {

template <typename E>
const char* nameOf(E value) {
  const char* name = QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value));
  // valueToKey returns null for a value without an enumerator, and streaming a null char pointer
  // is undefined.
  return name ? name : "";
}

}  // namespace

ZonationLayerItem::ZonationLayerItem(const data::storage::Layer& layer,
                                     const ZoneData::LatLngGroup& zones,
                                     const std::shared_ptr<ImageManager>& imageManager,
                                     const edition::Capabilities& capabilities, QObject* parent)
    : ZonationLayerItem(layer, ZoneData::zoneDataFromGeometry(zones), imageManager, capabilities,
                        parent) {}

ZonationLayerItem::ZonationLayerItem(const data::storage::Layer& layer,
                                     const std::vector<ZoneData>& zones,
                                     const std::shared_ptr<ImageManager>& imageManager,
                                     const edition::Capabilities& capabilities, QObject* parent)
    : AbstractLayerItemWithImage(imageManager, layer.getName(), layer.getId(), LayerType::ZONATION,
                                 layer.getCreationType(), layer.getFileName(),
                                 layer.getAnnotationFileName(), layer.getAnnotationDisplayState(),
                                 layer.metaData(), layer.getSourceLayerUuid(), capabilities,
                                 parent) {
  // Settled before the renderer is built, since imageFileName() derives from fileName().
  if (layer.getFileName().isEmpty()) {
    setFileName(fileService::buildFileName(LayerType::ZONATION, layer.getId(), QString()));
  }
  for (const ZoneData& zone : zones) {
    // Parented to the layer, which deletes it; m_zones only points to it.
    auto* mapZone = new MapZone(zone, this);
    m_zones.append(mapZone);
    // Read from the MapZone rather than the ZoneData, because its constructor fills in an area the
    // data lacks.
    m_totalArea += mapZone->area();
    // Connected after the zone has set its own amount, so that first value never reaches the slot.
    // The explicit calculateTotalAmount() below picks it up.
    connect(mapZone, &MapZone::amountChanged, this, &ZonationLayerItem::calculateTotalAmount);
  }

  // Each edge starts at the opposite extreme, so the first vertex replaces all four: 45.5, -73.2
  // gives top = bottom = 45.5 and left = right = -73.2. With no vertices top stays below bottom,
  // which QGeoRectangle treats as invalid.
  double top = -90.0;
  double left = 180.0;
  double bottom = 90.0;
  double right = -180.0;
  for (const ZoneData& zone : zones) {
    for (const auto& polygon : zone.geometry().polygons) {
      // Outer rings suffice, as holes lie inside them and can't widen the box.
      for (const auto& vertex : polygon.outer) {
        top = std::max(top, vertex.lat);
        bottom = std::min(bottom, vertex.lat);
        left = std::min(left, vertex.lng);
        right = std::max(right, vertex.lng);
      }
    }
  }
  setBoundingBox(QGeoRectangle(QGeoCoordinate(top, left), QGeoCoordinate(bottom, right)));

  calculateTotalAmount();
  m_renderer = new ZonationRenderer(zoneData(), id(), dataFolder(), imageFileName(), this);
  connect(MeasurementSystemHelper::instance(), &MeasurementSystemHelper::measurementSystemChanged,
          this, &ZonationLayerItem::areaTextsChanged);
}

// The job works on m_renderer, a child that QObject's destructor deletes after this body, so the
// job must have ended by then. Cancelling first keeps the blocking wait short.
ZonationLayerItem::~ZonationLayerItem() {
  if (m_render.isWorking()) {
    m_render.cancel();
    m_render.waitForFinished();
  }
}

QList<QObject*> ZonationLayerItem::zones() const {
  QList<QObject*> list;
  for (MapZone* zone : m_zones) list.append(zone);
  return list;
}

std::vector<ZoneData> ZonationLayerItem::zoneData() const {
  std::vector<ZoneData> data;
  data.reserve(static_cast<std::size_t>(m_zones.size()));
  for (const MapZone* zone : m_zones) data.push_back(zone->zoneData());
  return data;
}

ZoneData::LatLngGroup ZonationLayerItem::geometryGroup() const {
  ZoneData::LatLngGroup group;
  for (const MapZone* zone : m_zones) group.geometries.push_back(zone->zoneData().geometry());
  return group;
}

// One unit is chosen from all the areas together, so that the rows and the total can be compared
// and added up by eye.
MeasurementSystemHelper::AreaUnit ZonationLayerItem::areaUnit() const {
  QVector<double> areas;
  for (const MapZone* zone : m_zones) areas.append(zone->area());
  return MeasurementSystemHelper::columnAreaUnit(areas);
}

QString ZonationLayerItem::areaUnitText() const {
  return MeasurementSystemHelper::areaUnitText(areaUnit());
}

QStringList ZonationLayerItem::zoneAreaTexts() const {
  const MeasurementSystemHelper::AreaUnit unit = areaUnit();
  QStringList texts;
  for (const MapZone* zone : m_zones) {
    texts.append(
        MeasurementSystemHelper::areaInUnitToString(zone->area(), unit, false, areaPrecision()));
  }
  return texts;
}

QString ZonationLayerItem::totalAreaText() const {
  return MeasurementSystemHelper::areaInUnitToString(m_totalArea, areaUnit(), false,
                                                     areaPrecision());
}

QString ZonationLayerItem::totalAmountAsString() const {
  return MapZone::mapZoneToTruncatedString(m_totalAmount);
}

void ZonationLayerItem::calculateTotalAmount() {
  double sum = 0.0;
  // Summed afresh each time instead of adding differences, so rounding errors don't pile up over
  // many edits.
  for (const MapZone* zone : m_zones) sum += zone->amount();
  if (zoneValueChanged(m_totalAmount, sum)) {
    m_totalAmount = sum;
    emit totalAmountAsStringChanged();
  }
}

// False means either a bad index or an unchanged rate; a caller that must tell them apart has to
// check the index itself, as setStoredZoneRate does.
bool ZonationLayerItem::setZoneRate(int zoneIndex, double rate) {
  if (zoneIndex < 0 || zoneIndex >= m_zones.size()) return false;
  MapZone* zone = m_zones[zoneIndex];
  // Compares the request before rounding with the stored, rounded rate. With 123.457 per hectare
  // stored, a request for 123.4571 returns true although setRate then stores nothing new.
  if (!zoneValueChanged(zone->rate(), rate)) return false;
  zone->setRate(rate);
  return true;
}

// Changes the rate and the file together: true means that the file needs no further save for this
// request, false that the index was bad or the save failed.
bool ZonationLayerItem::setStoredZoneRate(int zoneIndex, double rate) {
  if (zoneIndex < 0 || zoneIndex >= m_zones.size()) return false;
  MapZone* zone = m_zones[zoneIndex];
  const double before = zone->rate();
  // The index is known to be good here, so false can only mean unchanged and there is nothing to
  // write.
  if (!setZoneRate(zoneIndex, rate)) return true;
  if (saveWithCurrentFileName()) return true;
  // Puts the old rate back in memory; setRate computes the amount from it again.
  zone->setRate(before);
  return false;
}

bool ZonationLayerItem::dataItemAvailable() const {
  // Zones held in memory are enough to render from, even if the base class finds no data item.
  return AbstractLayerItem::dataItemAvailable() || !m_zones.isEmpty();
}

void ZonationLayerItem::setDataFolder(const QString& folder) {
  AbstractLayerItem::setDataFolder(folder);
  // The renderer was given the folder when it was built and has to be told of a change as well.
  m_renderer->setDataFolder(folder);
}

bool ZonationLayerItem::hasDataFolder() const {
  if (!dataFolder().isEmpty()) return true;
  LAYER_LOG(LogLevel::ERROR) << "Zonation layer without a data folder: "
                             << idAsString().toStdString();
  return false;
}

QString ZonationLayerItem::imageFileName() const {
  return fileService::buildZonationRenderingFileName(fileName());
}

void ZonationLayerItem::answerLater(bool ok) {
  std::vector<std::function<void(bool)>> waiting;
  // Emptying the list first means that a request made from inside a callback joins a new list and
  // gets its own answer.
  waiting.swap(m_waitingForRendering);
  // The callbacks run after the caller has returned, never from within renderIntoFile. With this
  // as context Qt drops the call if the layer is destroyed first, and then they are not answered.
  QTimer::singleShot(0, this, [waiting = std::move(waiting), ok] {
    for (const auto& callback : waiting) {
      // Calling an empty std::function would throw, so a request may come without a callback.
      if (callback) callback(ok);
    }
  });
}

void ZonationLayerItem::renderIntoFile(const helpers::progress::Config& config,
                                       std::function<void(bool)> onFinished) {
  LAYER_LOG(LogLevel::DEBUG) << "Request to render zonation, render state = "
                             << nameOf(m_renderState) << ", data item available = "
                             << (dataItemAvailable() ? "true" : "false");
  // Queued before any check, so that each way out below answers through the same list.
  m_waitingForRendering.push_back(std::move(onFinished));
  if (m_render.isWorking()) return;  // answered when the running rendering ends

  // A failed rendering isn't tried again here: later requests are answered with false at once.
  if (m_renderState == RenderState::FAILED || !dataItemAvailable() || !hasDataFolder()) {
    LAYER_LOG(LogLevel::DEBUG) << "Ignoring request to render zonation";
    answerLater(false);
    return;
  }
  if (m_renderState == RenderState::SUCCESS) {
    answerLater(true);
    return;
  }
  const QString path = dataFolder() + imageFileName();
  // The image of an earlier session is taken as it is; only its registration and the MapImageData
  // are still needed.
  if (QFileInfo::exists(path)) {
    LAYER_LOG(LogLevel::DEBUG) << "Rendered zonation already exists, only calculating "
                                  "MapImageData.";
    const bool ok = updateZonationGeoTiffImage(path);
    m_renderState = ok ? RenderState::SUCCESS : RenderState::FAILED;
    answerLater(ok);
    return;
  }

  LAYER_LOG(LogLevel::DEBUG) << "Rendered zonation doesn't exist yet, rendering...";
  // The job captures these pointers instead of this or config, since it may run after the call has
  // returned and the config reference has ended. The notification service must outlive the job.
  ZonationRenderer* renderer = m_renderer;
  NotificationService* notices = config.notices;
  // Shown on the config's bar, as its own or a step of it, whose cancel
  // reaches the render through its job's feedback.
  m_render = jobs::runJob(
      this,
      [renderer, notices](jobs::JobFeedback& feedback) {
        const ZonationResultCode code = renderer->renderToFile(feedback.progressCallback(), notices);
        if (feedback.isCancelled()) LAYER_LOG(LogLevel::NOTICE) << "Canceling zonation rendering...";
        // Marks cancelled runs too. The code is returned as well, because finishRendering tells
        // cancelled from failed by it.
        if (code != ZonationResultCode::SUCCESS) feedback.markFailed();
        return code;
      },
      [this, path](jobs::JobResult<ZonationResultCode> outcome) {
        // Cancelled before it began, it renders again on the next request;
        // one that threw wrote no whole file.
        const ZonationResultCode unfinished = outcome.cancelled()
                                                  ? ZonationResultCode::CANCELED
                                                  : ZonationResultCode::FAILED_TO_WRITE_TILE;
        finishRendering(outcome.valueOr(unfinished), path);
      },
      jobs::barOptions(config,
                       QCoreApplication::translate("ZonationLayerItem", "Rendering Zonation…")));
}

void ZonationLayerItem::finishRendering(ZonationResultCode code, const QString& path) {
  LAYER_LOG(LogLevel::DEBUG) << "Rendering zonation complete, result = " << nameOf(code);
  bool ok = false;
  if (code == ZonationResultCode::SUCCESS) {
    // A written file isn't enough: the state becomes SUCCESS only if the renderer also has valid
    // image data for it.
    ok = updateZonationGeoTiffImage(path);
    m_renderState = ok ? RenderState::SUCCESS : RenderState::FAILED;
  } else if (code == ZonationResultCode::CANCELED) {
    m_renderState = RenderState::NOT_STARTED;  // a later request renders again
  } else {
    m_renderState = RenderState::FAILED;
  }
  // ok is still false after a cancel, so the waiting callers hear of no image although a later
  // request may succeed.
  answerLater(ok);
}

bool ZonationLayerItem::updateZonationGeoTiffImage(const QString& path) {
  const ZonationRendererHelpers::ImageRenderData data = m_renderer->imageRenderData();
  // Checked before anything is registered, so invalid data leaves both the ImageManager and the
  // MapImageData as they were.
  if (!data.valid) return false;
  const application::Uuid uuid(id());
  // Registers once per layer id and keeps an existing entry. Without an ImageManager the step is
  // skipped and the call can still succeed.
  if (imageManager() && !imageManager()->hasGeoTiffImage(uuid)) {
    imageManager()->addGeoTiffImage(uuid, path);
  }
  data.fillMapImageData(mapImageData());
  mapImageData()->setImageSource(QString());
  return true;
}

bool ZonationLayerItem::save(const QString& path) {
  // This doesn't stop the save; the write below goes ahead whatever it finds.
  fileService::warnWhenOverwritingExistingDataFile(path, dataFolder());
  // geometryGroup() copies the geometries with their attribute maps, so the current rates, areas
  // and amounts are written along with the shapes.
  if (fileService::writeShapefile(path, geometryGroup(), fileService::WriteMode::ZONATION,
                                  QString()) != application::Result::SUCCESS) {
    LAYER_LOG(LogLevel::ERROR) << "Saving zonation file failed: " << path.toStdString();
    return false;
  }
  return true;
}

bool ZonationLayerItem::saveWithCurrentFileName() {
  return hasDataFolder() && save(dataFolder() + fileName());
}

// Writes the new file before touching anything else, so a failed save leaves the layer with its
// old name and file. Once the data is saved, trouble with the image or the old file is only
// logged.
bool ZonationLayerItem::saveWithNewFileName() {
  if (!hasDataFolder()) return false;
  const QString folder = dataFolder();
  const QString newName =
      fileService::buildFileName(LayerType::ZONATION, QUuid::createUuid(), QString());
  if (!save(folder + newName)) return false;
  const QString oldName = fileName();
  // Must be read before setFileName, after which imageFileName() gives the new name.
  const QString oldImage = imageFileName();
  setFileName(newName);
  setModificationDate();
  const QString newImage = imageFileName();

  const application::Uuid uuid(id());
  const bool registered = imageManager() && imageManager()->hasGeoTiffImage(uuid);
  // Taken out before the rename, as the entry was added under a path that is about to go.
  if (registered) imageManager()->removeGeoTiffImage(uuid);
  // The empty first suffix stands for the image itself; the others are files kept beside it under
  // the same name.
  QStringList suffixes{QString()};
  for (const std::string& suffix : quarn::imageio::getTiffRelatedSuffixes()) {
    suffixes.append(QString::fromStdString(suffix));
  }
  for (const QString& suffix : suffixes) {
    // Not every related file need exist, and before the first rendering the image doesn't either.
    if (!QFileInfo::exists(folder + oldImage + suffix)) continue;
    if (!fileService::renameFile(folder, oldImage + suffix, newImage + suffix)) {
      LAYER_LOG(LogLevel::ERROR) << "Renaming zonation rendering file failed: "
                                 << (oldImage + suffix).toStdString();
    }
  }
  // Only a layer that was registered before is registered again; otherwise that is left to the
  // next render request.
  if (registered) imageManager()->addGeoTiffImage(uuid, folder + imageFileName());
  // Last of all, when the layer already uses the new file, so no step before it can leave the
  // layer without data.
  if (!oldName.isEmpty() && !fileService::deleteDataFile(folder, oldName)) {
    LAYER_LOG(LogLevel::ERROR) << "Deleting old zonation file failed: " << oldName.toStdString();
  }
  return true;
}
