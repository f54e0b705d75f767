#pragma once

namespace velmora::ioimage {

// The value map v -> scale * v + offset applied to samples.
struct LinearTransformation {
  double scale = 1.0;
  double offset = 0.0;

  // True when both terms lie within the double epsilon of the identity.
  bool isIdentity() const;
};

}  // namespace velmora::ioimage
