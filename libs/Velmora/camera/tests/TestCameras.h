/*
 * Supplies the table of lens models that tests iterate over, each entry pairing a printable name
 * and a camera factory with the pixel error allowed for a round trip. A test takes the vector from
 * allLensCases, calls make to get a camera and compares against the tolerance of the same entry.
 */
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Velmora/camera/lens/FisheyeCamera.h"
#include "Velmora/camera/lens/PerspectiveCamera.h"
#include "Velmora/camera/lens/SphericalCamera.h"

namespace velmora::test {

// One lens model of each kind and distortion variant, with realistic parameters, for the tests
// that run over all models.
struct LensCase {
  std::string name;
  // A factory rather than a finished camera: each call builds a new object, so changes made by one
  // test do not reach another.
  std::function<std::shared_ptr<AbstractCamera>()> make;
  double roundTripTolerancePx;  // how exactly back-projection followed by projection returns
};

// GoogleTest uses this operator to print a parameter value, so a failing case shows its name.
inline std::ostream& operator<<(std::ostream& os, const LensCase& c) { return os << c.name; }

inline std::vector<LensCase> allLensCases() {
  // Perspective undistortion accepts an inverse-polynomial estimate that reproduces the pixel
  // within 0.1 pixel without refining it.
  constexpr double kPerspectiveDistorted = 0.1;
  // Used for every model except the two perspective ones with distortion coefficients;
  // PerspectiveCamera0 has none to invert.
  constexpr double kExact = 1e-6;
  const double c3[] = {0.004, 0.03, -0.15};
  // The same values as c3 without its leading 0.004; c40 is derived from c4 in the same way.
  const double c30[] = {0.03, -0.15};
  const double c4[] = {0.004, 0.03, -0.15, 0.01};
  const double c40[] = {0.03, -0.15, 0.01};
  return {
      {"PerspectiveCamera0",
       [] { return std::make_shared<PerspectiveCamera0>(2400.0, 1010.5, 760.25, 2000, 1500); },
       kExact},
      {"PerspectiveCamera3",
       [] {
         return std::make_shared<PerspectiveCamera3>(2400.0, 1010.5, 760.25, -0.12, 0.05, -0.01,
                                                     2000, 1500);
       },
       kPerspectiveDistorted},
      {"PerspectiveCamera5",
       [] {
         // Takes the three coefficients of the previous entry plus two more, 0.0012 and -0.0007.
         return std::make_shared<PerspectiveCamera5>(2400.0, 1010.5, 760.25, -0.12, 0.05, -0.01,
                                                     0.0012, -0.0007, 2000, 1500);
       },
       kPerspectiveDistorted},
      {"FisheyeCamera3",
       [c3] {
         // The lambda captures the coefficient array by value, because the factories outlive this
         // function's local arrays. The unequal 1100 and 1090 with the nonzero 4 and -3 exercise
         // all four entries that the Symmetric variants replace by a single 1100.
         return std::make_shared<FisheyeCamera3>(c3, 1100.0, 4.0, -3.0, 1090.0, 1010.5, 760.25,
                                                 2000, 1500);
       },
       kExact},
      {"FisheyeCamera3Symmetric",
       [c3] {
         return std::make_shared<FisheyeCamera3Symmetric>(c3, 1100.0, 1010.5, 760.25, 2000, 1500);
       },
       kExact},
      {"FisheyeCamera30",
       [c30] {
         return std::make_shared<FisheyeCamera30>(c30, 1100.0, 4.0, -3.0, 1090.0, 1010.5, 760.25,
                                                  2000, 1500);
       },
       kExact},
      {"FisheyeCamera30Symmetric",
       [c30] {
         return std::make_shared<FisheyeCamera30Symmetric>(c30, 1100.0, 1010.5, 760.25, 2000, 1500);
       },
       kExact},
      {"FisheyeCamera4",
       [c4] {
         return std::make_shared<FisheyeCamera4>(c4, 1100.0, 4.0, -3.0, 1090.0, 1010.5, 760.25,
                                                 2000, 1500);
       },
       kExact},
      {"FisheyeCamera4Symmetric",
       [c4] {
         return std::make_shared<FisheyeCamera4Symmetric>(c4, 1100.0, 1010.5, 760.25, 2000, 1500);
       },
       kExact},
      {"FisheyeCamera40",
       [c40] {
         return std::make_shared<FisheyeCamera40>(c40, 1100.0, 4.0, -3.0, 1090.0, 1010.5, 760.25,
                                                  2000, 1500);
       },
       kExact},
      {"FisheyeCamera40Symmetric",
       [c40] {
         return std::make_shared<FisheyeCamera40Symmetric>(c40, 1100.0, 1010.5, 760.25, 2000, 1500);
       },
       kExact},
      {"SphericalCamera", [] { return std::make_shared<SphericalCamera>(4000, 2000); }, kExact},
  };
}

}  // namespace velmora::test
