#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <Eigen/Core>

#include "Common/coordinates/GpsCoordinates.h"
#include "Common/image/Band.h"
#include "Common/image/Metadata.h"
#include "Common/utils/TaggedBool.h"

// Conversions between an image's metadata and its band descriptions, and the values derived from
// metadata (position, relative rotation, exposure factor). Pure functions, safe on any thread.

namespace quarn {

struct DiscardAllOnUnknownOrGarbageTag {};
using DiscardAllOnUnknownOrGarbage =
    utils::tagged_bool_ns::TaggedBool<DiscardAllOnUnknownOrGarbageTag>;

// The display name of the type ("Red edge", "Thermal IR", ...); "" for a value outside the enum.
std::string bandTypeToString(image::BandType type);

// The band type named by the text, compared without regard to case; also accepts "Rededge",
// "LWIR", "Panchro" and "IR". An unknown name gives CUSTOM when wavelength > 0, else UNKNOWN.
// Never gives a *_NARROW type.
image::BandType bandTypeFromString(const std::string& name, double wavelength);

// A key that identifies a band across images: "nm_<wavelength>_<bandwidth>" when the wavelength
// is known, else the name of a named CUSTOM band, else the display name of the type.
std::string bandHash(const image::Band& band);

// One display name per band (a CUSTOM band's own name, else the type's display name). Names
// whose first word is shared get "-<wavelength>" and, if that is not enough, "-<bandwidth>"
// appended, unless they already hold that number. With normalise, names are lower-cased with
// every run of other characters than a-z, 0-9 made one "_". Equal bands keep equal names.
std::vector<std::string> bandsCorrectedNames(const std::vector<image::Band>& bands, bool normalise);

// One band per name, with entry i of wavelengths and widths when both lists have one (else 0 and
// 0); RED, GREEN and BLUE of a width of 1 to 40 nm become their *_NARROW types. The bool is
// accepted for callers' sake and changes nothing.
std::vector<image::Band> bandsFromMetadata(const std::vector<std::string>& names,
                                           const std::vector<int>& wavelengths,
                                           const std::vector<int>& widths, double exposureFactor,
                                           bool unused);

// The bands of the metadata's band lists with its exposure factor.
std::vector<image::Band> bandsFromMetadata(const image::Metadata& metadata, bool unused);

// Replaces the target's bandNames, centralWavelengths and wavelengthFwhms by those of the bands,
// taken in `order` (band indices; an order shorter than the band list is replaced by 0..n-1,
// extra entries are ignored). An UNKNOWN or GARBAGE band with discard set empties all three
// lists. When any band other than UNKNOWN, GARBAGE or ALPHA lacks both wavelength and width,
// the two number lists are emptied. Other fields of the target are left alone.
// Throws std::runtime_error "Out of range in band id" for an order entry that is not a band
// index; the lists then hold what was added before it.
void metadataFromBands(const std::vector<image::Band>& bands, const std::vector<std::size_t>& order,
                       image::Metadata& target, DiscardAllOnUnknownOrGarbage discard);

// isoSpeed * exposureTime / fNumber^2 / 100; 0 without a positive f-number.
double exposureFactorFromMetadata(const image::Metadata& metadata);

// The position of the GPS tags, signed by their references; {NaN, NaN, 0} when latitude or
// longitude is missing or cannot be read.
GpsCoordinates coordinateFromMetadata(const image::Metadata& metadata);

// Degrees from "a/b c/d e/f" (degrees, minutes, seconds as rationals, separated by blanks);
// NaN unless the text is exactly six numbers.
double decimalFromWGS84Value(const std::string& text);

// Degrees from text such as 46deg 31' 12.34" (the seconds must have a decimal point); 0 for text
// of another form.
double getDecimalDegrees(const std::string& text);

// The three rig-relative angles (degrees) in their order; (0, 0, 0) unless there are exactly
// three.
Eigen::Vector3d getRelatives(const image::Metadata& metadata);

}  // namespace quarn
