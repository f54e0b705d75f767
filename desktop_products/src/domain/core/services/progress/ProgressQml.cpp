#include "domain/core/services/progress/ProgressQml.h"

#include <QtCore/qglobal.h>

// Outside any namespace, as the resource initialiser must be.
static void initProgressResources() { Q_INIT_RESOURCE(progress); }

namespace progress {

void initQmlResources() { initProgressResources(); }

}  // namespace progress
