#include "domain/zonation/services/ZonationQml.h"

#include <QMetaType>

#include "domain/core/entities/image/MapImageData.h"
#include "domain/zonation/entities/MapZone.h"
#include "domain/zonation/entities/ZonationLayerItem.h"
#include "domain/zonation/services/ZonationBackend.h"
#include "domain/zonation/services/ZonationController.h"

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void initZonationResources() { Q_INIT_RESOURCE(zonation); }

namespace zonation {

void initQmlResources() {
  initZonationResources();
  qRegisterMetaType<ZonationController*>();
  qRegisterMetaType<ZonationBackend*>();
  qRegisterMetaType<ZonationLayerItem*>();
  qRegisterMetaType<MapZone*>();
  qRegisterMetaType<MapImageData*>();
}

}  // namespace zonation
