/*
 * Makes Result known to Qt's meta-type system for cross-thread signals.
 */
#include "domain/core/helpers/image/ReadImage.h"

namespace readImage {

void registerMetaTypes() { qRegisterMetaType<Result>("readImage::Result"); }

}  // namespace readImage
