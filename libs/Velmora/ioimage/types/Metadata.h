#pragma once

#include <iosfwd>
#include <optional>

#include "Velmora/ioimage/types/Georeference.h"
#include "Velmora/ioimage/types/ImageProperties.h"
#include "Velmora/ioimage/types/Point.h"

namespace velmora::ioimage {

// The description that travels with a read image.
struct Metadata {
  ImageProperties properties;                // of the pixels actually held
  Point topLeft;                             // corner of the held pixels in the full image
  std::optional<Georeference> georeference;  // empty unless asked for and present
};

// Equal properties and corner; the georeference is not compared.
bool operator==(const Metadata& a, const Metadata& b);

std::ostream& operator<<(std::ostream& os, const Metadata& metadata);

}  // namespace velmora::ioimage
