/*
 * Turns the kind of layer and the setting that changed into one usage flag and sets it to true on
 * the PROJECT_CLOSED event. Combinations without a flag return before the recorder is touched.
 */
#include "domain/core/models/ColorMapAnalytics.h"

#include "domain/core/models/ImageLayerItem.h"

namespace application::mixpanel {

void updateMixpanelEventForChangedColorMapSettings(MixpanelRecorder& recorder,
                                                   const ImageLayerItem* layer,
                                                   ColorMapData::StoragePropertyType property) {
  if (!layer) return;
  using P = MixpanelProperty;
  using S = ColorMapData::StoragePropertyType;
  const bool index = layer->imageLayerType() == ImageLayerType::INDEX;
  // Past this test a false index can only mean DSM, which is why each case below chooses between
  // just two flags.
  if (!index && layer->imageLayerType() != ImageLayerType::DSM) return;
  P flag;
  switch (property) {
    case S::COLOR_MODE:
      flag = index ? P::INDEX_DEFAULT_COLOR_MODE_CHANGED : P::DSM_DEFAULT_COLOR_MODE_CHANGED;
      break;
    case S::EQUALIZATION_MODE:
      flag = index ? P::INDEX_DEFAULT_COLOR_MAP_EQUALIZATION_MODE_CHANGED
                   : P::DSM_DEFAULT_COLOR_MAP_EQUALIZATION_MODE_CHANGED;
      break;
    case S::OUT_OF_BOUNDS_MODE:
      flag = index ? P::INDEX_DEFAULT_COLOR_MAP_OUT_OF_BOUNDS_MODE_CHANGED
                   : P::DSM_DEFAULT_COLOR_MAP_OUT_OF_BOUNDS_MODE_CHANGED;
      break;
    case S::MIN_MAX_VALUE:
      flag = index ? P::INDEX_COLOR_MAP_MIN_MAX_CHANGED : P::DSM_COLOR_MAP_MIN_MAX_CHANGED;
      break;
    // Returning here also ensures that flag has been assigned whenever the recorder call is
    // reached.
    default:
      return;
  }
  recorder.updateMixpanelEvent(MixpanelEventType::PROJECT_CLOSED, flag, true, ValueSetMethod::SET);
}

}  // namespace application::mixpanel
