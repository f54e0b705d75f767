#pragma once

// Makes zone layer items: from a stored ZONATION record when a project
// opens (registered with the layer service), and from freshly computed
// zones. Records name their files by bare file name in the Data folder; any
// other name is refused and that path never opened. No state; the items have
// no parent and belong to the caller.

#include <QString>
#include <QUuid>

#include <memory>
#include <vector>

#include "domain/core/services/project/LayerService.h"
#include "domain/zonation/entities/ZoneData.h"

class ZonationLayerItem;

class ZonationLayerFactory : public LayerService::LayerFactory {
 public:
  // Registers a factory with `layers`, which then loads every stored zone
  // layer through it.
  static void registerWith(LayerService& layers);

  application::LayerType layerType() const override { return application::LayerType::ZONATION; }

  // A missing zone file gives an item without zones and NONE (NOTICE line);
  // an unreadable or refused one no item and PARSE_SHAPE_FILE_ERROR; an
  // annotation file that cannot be read the item and
  // PARSE_ANNOTATION_FILE_FAILED.
  LoadResult loadLayer(const edition::Capabilities& capabilities, const QString& dataFolder,
                       const std::shared_ptr<ImageManager>& imageManager,
                       const data::storage::Layer& layer) override;

  // `capabilities` as in loadLayer.
  std::unique_ptr<ZonationLayerItem> createLayer(const edition::Capabilities& capabilities,
                                                 const ZoneData::LatLngGroup& zones,
                                                 const std::shared_ptr<ImageManager>& imageManager,
                                                 const QUuid& sourceLayerId, const QUuid& id,
                                                 const QString& fileName,
                                                 const QString& name) const;
  // From zones already measured (ZoneData::zoneDataFromGeometry).
  std::unique_ptr<ZonationLayerItem> createLayer(const edition::Capabilities& capabilities,
                                                 const std::vector<ZoneData>& zones,
                                                 const std::shared_ptr<ImageManager>& imageManager,
                                                 const QUuid& sourceLayerId, const QUuid& id,
                                                 const QString& fileName,
                                                 const QString& name) const;
};
