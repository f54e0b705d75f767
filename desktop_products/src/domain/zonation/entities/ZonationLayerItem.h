#pragma once

// The layer item of a zone layer: one MapZone per zone (in the order and
// colours of ZoneData::zoneDataFromGeometry) with their totals, the zipped
// shapefile that stores them ("zon_<id>.zip" in the Data folder) and the
// colour raster the map shows (the same name with ".tif"), rendered on the
// global thread pool when the layer is first shown or reused when it exists.
//
// Main thread. Only the renderer's renderToFile runs on a pool thread; the
// destructor asks a running rendering to stop and waits for it, and the
// rendering's disk-space question is answered with Cancel once stopping has
// begun, so that wait always ends.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

#include "Common/coordinates/LatLng.h"
#include "Common/geometry/GeometryGroup.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "domain/core/models/AbstractLayerItemWithImage.h"
#include "domain/core/services/job/BackgroundJob.h"
#include "domain/storage/Layer.h"
#include "domain/zonation/entities/MapZone.h"
#include "domain/zonation/entities/ZoneData.h"
#include "domain/zonation/services/ZonationResultCode.h"

class ImageManager;
class ZonationRenderer;

class ZonationLayerItem : public AbstractLayerItemWithImage {
  Q_OBJECT
  Q_PROPERTY(QList<QObject*> zones READ zones CONSTANT)
  Q_PROPERTY(double totalArea READ totalArea CONSTANT)
  Q_PROPERTY(QString totalAmountAsString READ totalAmountAsString NOTIFY totalAmountAsStringChanged)
  Q_PROPERTY(int areaPrecision READ areaPrecision CONSTANT)
  Q_PROPERTY(QString areaUnitText READ areaUnitText NOTIFY areaTextsChanged)
  Q_PROPERTY(QStringList zoneAreaTexts READ zoneAreaTexts NOTIFY areaTextsChanged)
  Q_PROPERTY(QString totalAreaText READ totalAreaText NOTIFY areaTextsChanged)
  Q_PROPERTY(QUuid sourceLayerId READ sourceLayerId CONSTANT)

 public:
  enum class RenderState { NOT_STARTED = 0, FAILED = 1, SUCCESS = 2 };
  Q_ENUM(RenderState)

  // A record without file name gets "zon_<its id>.zip". For `capabilities`
  // see AbstractLayerItemWithImage.
  ZonationLayerItem(const data::storage::Layer& layer, const ZoneData::LatLngGroup& zones,
                    const std::shared_ptr<ImageManager>& imageManager,
                    const edition::Capabilities& capabilities, QObject* parent);
  // The zones as ZoneData::zoneDataFromGeometry measured and ordered them.
  ZonationLayerItem(const data::storage::Layer& layer, const std::vector<ZoneData>& zones,
                    const std::shared_ptr<ImageManager>& imageManager,
                    const edition::Capabilities& capabilities, QObject* parent);
  ~ZonationLayerItem() override;

  QVector<MapZone*> mapZones() const { return m_zones; }
  QList<QObject*> zones() const;
  // Every zone as it is now, attributes included, in zone order.
  std::vector<ZoneData> zoneData() const;
  ZoneData::LatLngGroup geometryGroup() const;

  // Square metres, summed when the item was made.
  double totalArea() const { return m_totalArea; }
  double totalAmount() const { return m_totalAmount; }
  QString totalAmountAsString() const;
  int areaPrecision() const { return MapZone::precision(); }
  // The zone areas as one column: a unit for all of them, in the user's
  // system (MeasurementSystemHelper::columnAreaUnit), and numbers without
  // unit text in zone order; the total in the same unit. Areas have the
  // decimals of the rates and amounts beside them (areaPrecision).
  MeasurementSystemHelper::AreaUnit areaUnit() const;
  QString areaUnitText() const;
  QStringList zoneAreaTexts() const;
  QString totalAreaText() const;

  // `rate` per square metre; false for a zone that does not exist or an
  // unchanged rate.
  Q_INVOKABLE bool setZoneRate(int zoneIndex, double rate);
  // For a layer of the project: sets the rate and writes the zones to the
  // layer's data file. When the file cannot be written the zone gets its old
  // rate back, so what is shown is what is stored; false then and for a zone
  // that does not exist. An unchanged rate writes nothing.
  Q_INVOKABLE bool setStoredZoneRate(int zoneIndex, double rate);

  bool dataItemAvailable() const override;
  // Also the folder the raster is rendered into.
  void setDataFolder(const QString& folder) override;
  QString imageFileName() const override;
  bool needsRenderIntoFile() const override { return true; }
  // Makes sure the raster exists and the map data is filled; `onFinished`
  // is called once, always later from the event loop. Requests made while a
  // rendering runs are answered when it ends. A short disk is asked about on
  // the config's notices, which must outlive the item; without them the
  // raster is rendered without asking.
  void renderIntoFile(const helpers::progress::Config& config,
                      std::function<void(bool)> onFinished) override;
  RenderState renderState() const { return m_renderState; }

  // Registers the raster at `path` under the layer id when it is not, and
  // places the map image; false when the zones cannot be placed.
  bool updateZonationGeoTiffImage(const QString& path);

  // Writes the zones as a zipped shapefile with layer "zonation"; a file it
  // replaces in the item's data folder is named in a WARNING line.
  bool save(const QString& path);
  // In the data folder; false with an ERROR line, writing nothing, while
  // the item has none.
  bool saveWithCurrentFileName();
  // Saves under a fresh data-file name, moves the raster and its side files
  // along and deletes the old data file; false as above without a folder.
  bool saveWithNewFileName();

  bool operator==(const ZonationLayerItem& other) const { return compareCommonData(other); }
  bool operator!=(const ZonationLayerItem& other) const { return !(*this == other); }

 public slots:
  void calculateTotalAmount();

 signals:
  void totalAmountAsStringChanged();
  // The user switched the measurement system.
  void areaTextsChanged();

 private:
  // False with an ERROR line while no data folder is set.
  bool hasDataFolder() const;
  void finishRendering(ZonationResultCode code, const QString& path);
  void answerLater(bool ok);

  QVector<MapZone*> m_zones;
  double m_totalArea = 0.0;
  double m_totalAmount = 0.0;
  RenderState m_renderState = RenderState::NOT_STARTED;
  ZonationRenderer* m_renderer = nullptr;
  jobs::JobHandle m_render;
  std::vector<std::function<void(bool)>> m_waitingForRendering;
};
