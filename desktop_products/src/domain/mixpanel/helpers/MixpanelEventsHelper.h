#pragma once

// Usage events built the same way wherever they are recorded, on the
// recorder handed in (any thread, as the recorder allows).

#include <QString>

#include "domain/mixpanel/services/MixpanelRecorder.h"

namespace application::mixpanel {

// PROJECT_CLOSED with its 44 declared properties, when a project is created.
void initCreationMixpanelEvent(MixpanelRecorder& recorder);
// PRESCRIPTION_SAVED, started and finished at once; `areaM2` in square metres.
void sendPrescriptionSavedEvent(MixpanelRecorder& recorder, const QString& projectId, double areaM2,
                                double amount);

}  // namespace application::mixpanel
