/*
 * Makes the grid's C++ types known to QML under two import names; registerTypes has to run before
 * QML that imports them is loaded, or the import fails.
 */
#include "domain/usng/services/QmlRegistrator.h"

#include <QtQml>

#include "domain/usng/services/UsngControllerInterface.h"
#include "domain/usng/services/UsngQuickItem.h"
#include "domain/usng/services/UsngReferenceCodes.h"
#include "domain/usng/services/UsngRenderBackend.h"
#include "domain/usng/services/UsngUtils.h"

// Outside any namespace, as Q_INIT_RESOURCE wants.
static void initUsngResources() { Q_INIT_RESOURCE(usng); }

namespace usng {

void QmlRegistrator::registerTypes() {
  initUsngResources();  // the map overlay, "qrc:/usng/UsngMapOverlay.qml"
  qmlRegisterType<UsngQuickItem>("com.velmora.Backend", 1, 0, "UsngQuickItem");
  qmlRegisterType<UsngReferenceCodes>("com.velmora.Backend", 1, 0, "UsngReferenceCodes");
  // Uncreatable registration lets QML name the type and use an instance handed to it through a
  // property, while instances come from C++ alone.
  qmlRegisterUncreatableType<UsngRenderBackend>("com.velmora.Backend", 1, 0, "UsngRenderBackend",
                                                QString());
  qmlRegisterUncreatableType<UsngControllerInterface>("com.velmora.Backend", 1, 0,
                                                      "UsngControllerInterface", QString());
  // The engine calls the factory on first use and then owns the object it answers.
  qmlRegisterSingletonType<UsngUtils>("com.velmora.Usng", 1, 0, "UsngUtils",
                                      &UsngUtils::createQMLInstance);
}

}  // namespace usng
