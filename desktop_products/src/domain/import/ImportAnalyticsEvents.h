#pragma once

// Open the usage events of an image import with every property at its
// starting value, so that an event sent early still carries them all. An
// event of the type already open on `recorder` keeps its values. Any
// thread.

#include <QList>
#include <QVariant>

#include "domain/mixpanel/services/MixpanelRecorder.h"

namespace application::mixpanel {

// IMPORTED_IMAGES_SCANNED: the cameras a dataset report found.
void initImportedImagesScannedMixpanelEvent(MixpanelRecorder& recorder);
// PROCESSING_FINISHED: the dataset, the settings and the outcome of a run,
// with the project's layer count and layer types before the import.
void initProcessingFinishedMixpanelEvents(MixpanelRecorder& recorder, int preexistingLayerCount,
                                          const QList<QVariant>& preexistingLayerTypes);

}  // namespace application::mixpanel
