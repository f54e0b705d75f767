#pragma once

#include "Common/coordinates/LatLng.h"
#include "Common/coordinates/ProjectedCoordinates.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// US National Grid references on WGS 84 / UTM, for example "18S UJ 23487 06483".
//
// Precision 0 is the grid zone designation alone ("18S"), 1 adds the 100 km
// square letters ("18S UJ"), and 2 to 6 add 1 to 5 digits per coordinate for
// cells of 10 km down to 1 m. Any precision above 6 acts as 6. Digits are
// truncated, so a reference names the south-west corner of its cell.
//
// Every zone is 6 degrees wide at all latitudes (no Norway or Svalbard
// exceptions). Failures give status codes, empty texts and empty lists; the
// only exception is CoordinatesError when the projection library cannot build
// a UTM system at all (its resources are missing).
namespace quarn::coordinates {

// The UTM projections used so far, one per zone and hemisphere, built on first
// use. Keep one between calls: building a projection costs far more than a
// conversion. A cache belongs to one thread at a time.
class UsngCache {
 public:
  UsngCache();
  ~UsngCache();
  UsngCache(const UsngCache&) = delete;
  UsngCache& operator=(const UsngCache&) = delete;

  // The WGS 84 / UTM projection of `zone` (1 to 60) in the given hemisphere.
  // The reference stays valid as long as the cache.
  const ProjectedCoordinates& projection(int zone, bool southern);

 private:
  // Keyed by +zone in the north and -zone in the south.
  std::unique_ptr<std::unordered_map<int, ProjectedCoordinates>> m_projections;
};

// Status codes of usngCheckString.
enum UsngStatus : int {
  USNG_VALID = 0,
  USNG_INVALID_STRING = 1,
  USNG_INVALID_ZONE = 2,
  USNG_INVALID_BAND = 3,
  USNG_INVALID_SQUARE = 4,
  USNG_INVALID_COORDINATES = 5,
  USNG_OUTSIDE_ZONE = 6,  // the cell lies wholly outside its grid zone
};

// The reference of a point at precision 6 or the given one; empty for a point
// south of 80 S, north of 84 N or with a coordinate that is not finite. The
// overloads without a cache build their projection on every call.
std::string usngString(const LatLng& point);
std::string usngString(const LatLng& point, UsngCache& cache);
std::string usngString(const LatLng& point, std::uint8_t precision);
std::string usngString(const LatLng& point, std::uint8_t precision, UsngCache& cache);

// Validates a reference: upper-case letters, spaces as the only separators,
// the digits either in two runs of equal length or in one even-length run.
// Returns a UsngStatus; codes 1 to 5 log a WARNING line with the text.
int usngCheckString(const std::string& reference, UsngCache& cache);

// The outline of the cell a reference names, clipped to its grid zone (south-west,
// south-east, north-east, north-west before clipping); a grid zone designation
// gives its whole zone rectangle. Empty when the reference is not valid.
std::vector<LatLng> usngCorners(const std::string& reference, UsngCache& cache);

// Every cell of the given precision that covers the rectangle from `northEast`
// to `southWest`, sorted byte-wise and without repeats. The latitudes may come
// in either order; when the west longitude is not less than the east one, the
// rectangle crosses the antimeridian. The rectangle is sampled every half cell
// (every zone at precision 0) up to one step beyond its east and north edges,
// so cells just beyond those edges may be listed too. The work grows with
// (rectangle size / cell size) squared: choose a precision whose cells are not
// much smaller than the rectangle. Empty for a corner that is not finite.
std::shared_ptr<std::vector<std::string>> usngRegion(const LatLng& northEast,
                                                     const LatLng& southWest,
                                                     std::uint8_t precision, UsngCache& cache);

}  // namespace quarn::coordinates
