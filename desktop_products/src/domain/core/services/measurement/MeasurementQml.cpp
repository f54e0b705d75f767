#include "domain/core/services/measurement/MeasurementQml.h"

#include <QtGlobal>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void initMeasurementResources() { Q_INIT_RESOURCE(measurement); }

namespace measurement {

void initQmlResources() { initMeasurementResources(); }

}  // namespace measurement
