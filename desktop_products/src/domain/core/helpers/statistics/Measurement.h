#pragma once

namespace application {

// Mean, population standard deviation and area of a raster region. A value
// whose flag is false carries no meaning; the default record is all invalid.
struct Measurement {
  double mean = 0.0;  // pixel value (index value, or height in metres for a DSM)
  bool meanValid = false;
  double stddev = 0.0;
  bool stddevValid = false;
  double area = 0.0;  // square metres
  bool areaValid = false;
};

}  // namespace application
