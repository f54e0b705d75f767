#pragma once

#include <gdal_priv.h>

namespace quarn::stitching::testing {

// GDAL's drivers, registered once, for references used before the image library is set up.
inline void registerGdalDrivers() {
  static const bool registered = [] {
    GDALAllRegister();
    return true;
  }();
  (void)registered;
}

}  // namespace quarn::stitching::testing
