#pragma once

// Records in the pending PROJECT_CLOSED usage event that the user changed a
// stored colour-map setting of an index or elevation layer. Any thread, as
// the recorder allows.

#include "domain/core/entities/image/ColorMapData.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

class ImageLayerItem;

namespace application::mixpanel {

// Sets the flag of the setting and the layer's kind; orthomosaics, layers of
// no kind and a null layer change nothing.
void updateMixpanelEventForChangedColorMapSettings(MixpanelRecorder& recorder,
                                                   const ImageLayerItem* layer,
                                                   ColorMapData::StoragePropertyType property);

}  // namespace application::mixpanel
