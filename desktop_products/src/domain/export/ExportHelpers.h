#pragma once

// What exports and shares of layers have in common: the image scale a user
// picks and its down-scaling factor, and telling image layers from others.

#include <QObject>

class AbstractLayerItem;
class ImageLayerItem;

namespace application::exports {
Q_NAMESPACE

enum class ImageScale : int { SCALE_25 = 0, SCALE_50 = 1, SCALE_100 = 2 };
Q_ENUM_NS(ImageScale)

// 4, 2 or 1: the divisor of the layer's width and height.
double scaleFactor(ImageScale scale);

}  // namespace application::exports

namespace exportHelpers {

// The layer as an image layer; null, with an INFO line, for any other layer
// (and for null).
ImageLayerItem* toImageLayerItem(AbstractLayerItem* layer);

}  // namespace exportHelpers
