#include "domain/zonation/services/ZonationQml.h"

#include <QMetaType>
#include <QtQml>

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
  // Named, so that the pages declare the zonation and its zones by type.
  constexpr const char* kUri = "com.velmora.Backend";
  qmlRegisterUncreatableType<ZonationController>(kUri, 1, 0, "ZonationController", QString());
  qmlRegisterUncreatableType<ZonationLayerItem>(kUri, 1, 0, "ZonationLayerItem", QString());
  qRegisterMetaType<ZonationBackend*>();
  qRegisterMetaType<MapZone*>();
  qRegisterMetaType<MapImageData*>();
}

}  // namespace zonation
