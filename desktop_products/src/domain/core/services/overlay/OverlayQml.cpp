#include "domain/core/services/overlay/OverlayQml.h"

#include <QMetaType>

#include "application/desktop_common/ApplicationEnums.h"

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void initOverlayResources() { Q_INIT_RESOURCE(overlay); }

namespace overlay {

void initQmlResources() {
  initOverlayResources();
  // The host closes a dialog with showDialog(-1): QML converts numbers only to
  // enumerations known to the meta-type system.
  qRegisterMetaType<application::OverlayControllerDialog>();
}

}  // namespace overlay
