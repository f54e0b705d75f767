/*
 * Turns the chosen image scale into a divisor and narrows a layer pointer to an image layer, so
 * that callers can skip other layers by testing for null.
 */
#include "domain/export/ExportHelpers.h"

#include "Common/utils/Log.h"
#include "domain/core/models/ImageLayerItem.h"

namespace application::exports {

double scaleFactor(ImageScale scale) {
  switch (scale) {
    case ImageScale::SCALE_25:
      return 4.0;
    case ImageScale::SCALE_50:
      return 2.0;
    case ImageScale::SCALE_100:
      return 1.0;
  }
  // Reached by a number outside the enumeration, which then means full size.
  return 1.0;
}

}  // namespace application::exports

namespace exportHelpers {

ImageLayerItem* toImageLayerItem(AbstractLayerItem* layer) {
  auto* image = qobject_cast<ImageLayerItem*>(layer);
  if (image == nullptr) {
    QUARN_LOG(quarn::log::LogLevel::INFO) << "exportHelpers: the layer is not an image layer";
  }
  return image;
}

}  // namespace exportHelpers
