#include "domain/core/services/progress/ProgressQml.h"

#include <QQmlEngine>

#include "domain/core/services/progress/ProgressBackend.h"

// Outside any namespace, as the resource initialiser must be.
static void initProgressResources() { Q_INIT_RESOURCE(progress); }

namespace progress {

void registerQmlTypes() {
  initProgressResources();
  qmlRegisterUncreatableType<ProgressBackend>("com.velmora.Backend", 1, 0, "ProgressBackend",
                                              QString());
}

}  // namespace progress
