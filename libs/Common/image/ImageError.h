#pragma once

#include <stdexcept>
#include <string>

namespace quarn::image {

// Base of the image model's errors. Neither class carries context: callers that catch them
// know which image and band they asked for.
class ImageError : public std::runtime_error {
 public:
  ImageError() : std::runtime_error("image error") {}

 protected:
  explicit ImageError(const std::string& message) : std::runtime_error(message) {}
};

// A band that an operation needs is not in the image.
class NonExistentBandError : public ImageError {
 public:
  NonExistentBandError() : ImageError("band not present in image") {}
};

}  // namespace quarn::image
