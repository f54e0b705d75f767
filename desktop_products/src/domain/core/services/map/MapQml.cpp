#include "domain/core/services/map/MapQml.h"

#include <QGeoRectangle>
#include <QGeoShape>
#include <QMetaType>
#include <QtQml>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/services/gps/GpsPositioner.h"

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void initMapResources() { Q_INIT_RESOURCE(map); }

namespace map {

void initQmlResources() {
  initMapResources();
  // QML converts numbers only to enumerations known to the meta-type system.
  qRegisterMetaType<application::MapPosition>();
  qRegisterMetaType<application::MapType>();
  // The type the view declares the device position by.
  qmlRegisterUncreatableType<GpsPositioner>("com.velmora.Backend", 1, 0, "GpsPositioner",
                                            QString());
}

}  // namespace map
